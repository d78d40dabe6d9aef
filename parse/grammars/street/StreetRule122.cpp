// Street rule 122: a name, a street-type word and a house number at the end
// ("MAIN STREET 12", "Berliner Straße 12"). The line may not begin with a
// delivery-service phrase nor with a sub-building other than an ordinal or
// a Roman numeral, and the name may not be a street line of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// A leading sub-building is let through only when it is an ordinal word or a
// Roman numeral ("II"); in TUR no building may follow it either.
bool LeadingPartsAllowed(const TextSegment& segment, ParseWorkspace* workspace,
                         GeneralParser& parser) {
  TextSegment rest(segment);
  TextSegment part;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(part, SubBuildingGrammar, pass, false, true);
  if (!part.HasNoUnits() && !IsOrdinalNumberToken(part, workspace, &parser)) {
    bool roman = false;
    part.CopyMatchText().ParseRomanNumeral(&roman);
    if (!roman) return false;
  }
  if (segment.GetCountryIndex() != Country::kTUR) return true;
  TextSegment building;
  std::uint32_t both = kStreetBothPasses;
  rest.TakeLongestPrefixOf(building, BuildingGrammar, both, false, true);
  return building.HasNoUnits();
}

bool RecognizeStreet122(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  const std::int32_t country = segment.GetCountryIndex();
  {
    TextSegment rest(segment);
    TextSegment delivery;
    std::uint32_t pass = 1;
    rest.TakeShortestPrefixOf(delivery, DeliveryServiceGrammar, pass, false, false);
    if (!delivery.HasNoUnits()) return false;
  }
  if (country == Country::kESP) {
    TextSegment rest(segment);
    if (!rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
             .HasNoUnits()) {
      return false;
    }
  }
  if (!LeadingPartsAllowed(segment, workspace, parser)) return false;
  TokenRange rest(segment);
  TextSegment number;
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutTrailingHouseNumber(rest);
    if (country == Country::kSGP && !number.HasNoUnits()) {
      TokenRange sign(number);
      if (!sign.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, 0, 1).IsEmpty()) {
        return false;
      }
    }
    if (number.HasNoUnits() || rest.IsEmpty()) return false;
  }
  const TextSegment keyword = TextSegment::ConstructFromRange(
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1));
  if (keyword.HasNoUnits() || rest.IsEmpty()) return false;
  if (country == Country::kCOL && keyword.GetUnitCount() == 1 &&
      IsCalleAbbreviationToken(keyword, workspace, &parser)) {
    return false;
  }
  // "C P" reads as a postal abbreviation, not a street type.
  if (keyword.GetMatchText().EqualsAscii("P") && keyword.IsUnitOffsetInText(-1) &&
      keyword.GetTokenAt(-1, true).matchText.EqualsAscii("C")) {
    return false;
  }
  TextSegment name = TextSegment::ConstructFromRange(rest);
  if (name.MatchSubGrammar7(1, true)) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet122(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  LinkTrailingHouseNumber(rest, street, results, state);
  const TokenRange keyword = rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 122) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet122, &BuildStreet122};

}  // namespace QV
