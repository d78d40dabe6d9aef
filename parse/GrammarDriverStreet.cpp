// The default build of the street grammar: splits the parts of a street
// line that belong to other elements off into the result set and makes the
// rest the street name.
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::int32_t kHouseNumberRefusal = 16;
constexpr std::uint32_t kStreetOriginBit = 256;
constexpr std::int32_t kSplitHouseNumber = 0x40;

bool IsBlank(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

void AddHouseNumber(GrammarResultSet* results, const TokenRange& part, const StreetValue& street) {
  if (HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, part)) {
    v->Link = street.Link;
  }
}

// The street name from the segment's text; the value is marked built.
void AssignName(StreetValue& street, const TextSegment& segment, GeneralParser& parser) {
  const UniString none(parser.GetAllocator());
  street.AssignFields(none, none, segment.GetText(0), none, none, parser.GetAllocator(),
                      parser.GetCountryIndex());
  street.ExtraAttribute |= 1;
  street.Level = 1;
}

// Up to two sub-buildings cut from the end (pure, cut test).
void SplitTrailingSubBuildings(TextSegment& s, GrammarResultSet* results) {
  for (int i = 0; i < 2; ++i) {
    TextSegment part;
    std::uint32_t pass = 1;
    s.TakeLongestSuffixOf(part, SubBuildingGrammar, pass, true, false);
    if (part.HasNoUnits()) break;
    AddPart(results, &GrammarResultSet::SubBuildingList, part);
  }
}

// A house number cut at the front for AUS, CAN, FRA and NZL, at the end
// elsewhere; returns it (no units when none).
TextSegment CutHouseNumber(TextSegment& s, std::int32_t country) {
  TextSegment number;
  std::uint32_t pass = 1;
  if (country == Country::kAUS || country == Country::kCAN || country == Country::kFRA ||
      country == Country::kNZL) {
    s.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  } else {
    s.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, true);
  }
  return number;
}

void CountrySteps(TextSegment& s, StreetValue& street, GrammarResultSet* results,
                  ParseWorkspace* workspace, GeneralParser& parser) {
  const std::int32_t country = parser.GetCountryIndex();
  if (country == Country::kARG) {
    TextSegment marker =
        s.TakeLongestSuffixWhere(&IsHouseNumberMarkerToken, workspace, parser, 0, 1);
    if (!marker.HasNoUnits()) AddPart(results, &GrammarResultSet::SubBuildingList, marker);
  } else if (country == Country::kTUR) {
    TextSegment rest = CopyOf(s);
    TextSegment district;
    std::uint32_t pass = 1;
    rest.TakeLongestPrefixOf(district, LocalityGrammar, pass, false, true);
    if (!district.HasNoUnits() && district.HasSpanFlag40() &&
        IsMahalleToken(district, workspace, &parser)) {
      s = rest;
      if (results != nullptr) {
        if (LocalityToken* v = results->AddValue(results->LocalityList, district)) {
          v->Level = 4;
          v->SetRule(0, 0, C_LO3);
        }
      }
    }
  } else if (country == Country::kTWN) {
    auto takeSection = [&] {
      if (!IsBlank(street.Text6())) return;
      TextSegment part = s.TakeLongestPrefixWhere(&IsRoadSectionToken, workspace, parser, 0, 1);
      street.Text6() = part.HasNoUnits() ? UniString(parser.GetAllocator()) : part.GetText(0);
      if (!IsBlank(street.Text6())) return;
      part = s.TakeLongestSuffixWhere(&IsRoadSectionToken, workspace, parser, 0, 1);
      street.Text6() = part.HasNoUnits() ? UniString(parser.GetAllocator()) : part.GetText(0);
    };
    takeSection();
    TextSegment first;
    std::uint32_t pass = 1;
    s.TakeShortestPrefixOf(first, StreetGrammar, pass, false, true);
    if (!first.HasNoUnits()) AddStreetPart(results, first);
    takeSection();
  }
}

bool CommonPath(TextSegment& s, StreetValue& street, GrammarResultSet* results,
                ParseWorkspace* workspace, GeneralParser& parser, GrammarRunState& state) {
  // a. A house number in front, unless the text came as a street element,
  // numbers are refused, or its front reads as a street-name number.
  bool frontNumber = s.GetFirstToken().originFlags != kStreetOriginBit &&
                     !state.IsRefused(kHouseNumberRefusal);
  if (frontNumber) {
    TextSegment copy = CopyOf(s);
    frontNumber =
        copy.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).HasNoUnits();
  }
  if (frontNumber) {
    TextSegment number;
    std::uint32_t both = 3;
    s.TakeLongestPrefixOf(number, HouseNumberGrammar, both, false, true);
    if (!number.HasNoUnits()) AddHouseNumber(results, number, street);
  }
  // b. Sub-buildings at the end.
  SplitTrailingSubBuildings(s, results);
  // c. A sub-building of two units or more in front, except for BRA.
  if (parser.GetCountryIndex() != Country::kBRA) {
    TextSegment rest = CopyOf(s);
    TextSegment part;
    std::uint32_t pass = 1;
    rest.TakeLongestPrefixOf(part, SubBuildingGrammar, pass, true, false);
    if (part.GetUnitCount() >= 2) {
      AddPart(results, &GrammarResultSet::SubBuildingList, part);
      s = rest;
    }
  }
  // d. A delivery service at the end, unless it is the whole line.
  {
    TextSegment rest = CopyOf(s);
    TextSegment part;
    std::uint32_t pass = 1;
    rest.TakeLongestSuffixOf(part, DeliveryServiceGrammar, pass, false, false);
    if (part.GetUnitCount() != s.GetUnitCount()) {
      s = rest;
      if (!part.HasNoUnits()) AddPart(results, &GrammarResultSet::DeliveryServiceList, part);
    }
  }
  if (s.HasNoUnits()) {
    street.Level = 1;
    return true;
  }
  AssignName(street, s, parser);
  return true;
}

bool FrenchPath(TextSegment& s, StreetValue& street, GrammarResultSet* results,
                GeneralParser& parser, GrammarRunState& state) {
  SplitTrailingSubBuildings(s, results);
  TextSegment buildings[3];  // B1 last in the text, then B2, B3
  for (TextSegment& b : buildings) {
    std::uint32_t pass = 1;
    s.TakeLongestSuffixOf(b, BuildingGrammar, pass, true, false);
  }
  TextSegment x;
  std::uint32_t pass = 1;
  s.TakeLongestPrefixOf(x, StreetGrammar, pass, true, false);
  const bool refused = state.IsRefused(kHouseNumberRefusal);
  const bool restIsStreetElement =
      !s.HasNoUnits() && s.GetFirstToken().originFlags == kStreetOriginBit;
  const std::int32_t country = parser.GetCountryIndex();
  if (x.HasNoUnits() || restIsStreetElement) {
    if (!refused) {
      TextSegment number = CutHouseNumber(s, country);
      if (!number.HasNoUnits()) {
        AddHouseNumber(results, number, street);
        street.Attribute |= kSplitHouseNumber;
      }
    }
    AssignName(street, s, parser);
  } else {
    // The street prefix stays the street name even when numbers are
    // refused; only the number cut is skipped then.
    if (!refused) {
      TextSegment number = CutHouseNumber(x, country);
      if (!number.HasNoUnits()) {
        AddHouseNumber(results, number, street);
        street.Attribute |= kSplitHouseNumber;
      }
    }
    AssignName(street, x, parser);
    if (!s.HasNoUnits()) AddPart(results, &GrammarResultSet::BuildingList, s);
  }
  for (int i = 2; i >= 0; --i) {
    if (!buildings[i].HasNoUnits()) AddPart(results, &GrammarResultSet::BuildingList, buildings[i]);
  }
  street.Level = 1;
  return true;
}

}  // namespace

bool RunSubGrammar7Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment s = CopyOf(segment);
  if (s.HasNoUnits()) return false;
  // A line the postal-code grammar takes whole is a postal code.
  {
    TextSegment whole = CopyOf(s);
    if (whole.MatchSubGrammar12(1, true)) {
      AddPart(results, &GrammarResultSet::PostalCodeList, s);
      return true;
    }
  }
  CountrySteps(s, street, results, workspace, parser);
  const std::int32_t country = parser.GetCountryIndex();
  if ((country == Country::kFRA || country == Country::kTUR) && parser.GetParserVariant() != 0) {
    return FrenchPath(s, street, results, parser, state);
  }
  return CommonPath(s, street, results, workspace, parser, state);
}

}  // namespace QV
