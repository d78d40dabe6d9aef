// Street rule 152: a name followed by a house number ("KERKSTRAAT 12",
// "BAKER 221B"). A weak reading, tried in the second pass: the name may not
// begin with a building word, end with an organisation-unit word, begin
// with a sub-building (BRA and HRV keep some in the name), be a building on
// its own or be digits only.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The sub-building rule whose match may begin the name.
constexpr std::int32_t kNameSubBuildingRule = 55;

struct NumberCut {
  TextSegment number;
  TextSegment rest;
};

NumberCut CutTrailingNumber(const TextSegment& segment, std::uint32_t passFlags) {
  NumberCut cut{TextSegment(), TextSegment(segment)};
  cut.number = CutTrailingHouseNumber(cut.rest, passFlags);
  return cut;
}

// SGP: "# 12" is a unit number, not a house number after a name.
bool RestEndsWithNumberSign(const NumberCut& cut) {
  return cut.rest.GetCountryIndex() == Country::kSGP && !cut.rest.HasNoUnits() &&
         cut.rest.GetUnitMatchText(cut.rest.GetUnitCount() - 1).EqualsAscii("#");
}

// The pass-2 cut wins only when it takes strictly more units.
NumberCut ChooseNumberCut(const TextSegment& segment) {
  NumberCut first = CutTrailingNumber(segment, 1);
  NumberCut second = CutTrailingNumber(segment, 2);
  return second.number.GetUnitCount() > first.number.GetUnitCount() ? second : first;
}

bool HasDeliveryServiceAtAnEnd(const TextSegment& segment) {
  TextSegment part;
  std::uint32_t pass = 1;
  TextSegment front(segment);
  front.TakeShortestPrefixOf(part, DeliveryServiceGrammar, pass, false, false);
  if (!part.HasNoUnits()) return true;
  TextSegment back(segment);
  pass = 1;
  back.TakeShortestSuffixOf(part, DeliveryServiceGrammar, pass, false, false);
  return !part.HasNoUnits();
}

bool RecognizeStreet152(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (HasDeliveryServiceAtAnEnd(segment)) return false;
  NumberCut first = CutTrailingNumber(segment, 1);
  if (RestEndsWithNumberSign(first)) return false;
  NumberCut second = CutTrailingNumber(segment, 2);
  if (RestEndsWithNumberSign(second)) return false;
  if (first.number.HasNoUnits() && second.number.HasNoUnits()) return false;
  NumberCut& cut = second.number.GetUnitCount() > first.number.GetUnitCount() ? second : first;
  TextSegment& rest = cut.rest;
  if (!rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits() ||
      !rest.TakeLongestSuffixWhere(IsLexiconClass200Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  const TextSegment marker =
      rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1);
  if (!marker.HasNoUnits() && rest.HasNoUnits()) return false;
  const TextSegment beforeSubBuilding(rest);
  TextSegment subBuilding;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(subBuilding, SubBuildingGrammar, pass, false, true);
  if (!subBuilding.HasNoUnits() && subBuilding.GetRuleId() != kNameSubBuildingRule) {
    const std::int32_t country = segment.GetCountryIndex();
    if (country == Country::kHRV && subBuilding.GetJoinedToken().hasDigits != 0) return false;
    if (country != Country::kBRA && country != Country::kHRV) return false;
    rest = beforeSubBuilding;
  }
  const TokenEntry name = rest.GetJoinedToken();
  if (name.hasLetters == 0 && name.hasDigits == 0) return false;
  if (rest.TestSubGrammar0(kStreetBothPasses, false)) return false;
  if (cut.number.HasNoUnits() || rest.HasNoUnits() || name.digitsOnly != 0) return false;
  segment.AddHint(cut.number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet152(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  const NumberCut cut = ChooseNumberCut(segment);
  AssignStreetParts(street, {.name = &cut.rest}, parser);
  AddLinkedHouseNumber(results, cut.number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 152) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet152, &BuildStreet152};

}  // namespace QV
