// Street rule 115 (CAN): a house number, a street type that takes a number
// and that number ("12 HIGHWAY 7"), or a road whose number is its name
// ("52022 RANGE ROAD 232", "23 SIDEROAD 10", "12 CONCESSION 5": road-class
// words before a street type, or a type that numbers the road by itself).
// With the house number given elsewhere the line must come from the input's
// Street element. A highway's type becomes the pre-descriptor and its
// number the name; every other numbered road keeps its words with the
// number as the name, as the rural range and concession lines write it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/NumberedRoadNames.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The house number, unless house numbers are off; false when it is needed
// and missing or when nothing follows it.
bool CutNumber115(TextSegment& rest, TextSegment& number, const GrammarRunState& state) {
  if (HouseNumbersOff(state)) return StartsInStreetElement(rest);
  number = CutLeadingHouseNumber(rest);
  return !number.HasNoUnits() && !rest.HasNoUnits();
}

// "HWY 7": a numbered street type (dictionary value 0x200) and one number,
// the type cut from `rest`.
bool CutHighwayType(TextSegment& rest, TextSegment& type, ParseWorkspace* workspace,
                    GeneralParser& parser) {
  TextSegment tail(rest);
  type = tail.TakeLongestPrefixWhere(IsLexiconClass800Value200Token, workspace, parser,
                                     kStreetAnyUnits, 1);
  if (type.HasNoUnits() || tail.GetUnitCount() != 1 || tail.GetFirstUnitToken().digitsOnly == 0) {
    return false;
  }
  rest = tail;
  return true;
}

// "RANGE ROAD 232": a numbered road's name and one number.
bool IsNumberedRoad(const TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  const std::uint64_t units = rest.GetUnitCount();
  if (units < 2 || rest.GetLastUnitToken().digitsOnly == 0) return false;
  return IsNumberedRoadName(TextSegment::ConstructSub(rest, 0, units - 1), workspace, parser);
}

bool RecognizeStreet115(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (!CutNumber115(rest, number, state)) return false;
  TextSegment type;
  if (!CutHighwayType(rest, type, workspace, parser) && !IsNumberedRoad(rest, workspace, parser)) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet115(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  TextSegment type;
  if (!CutHighwayType(rest, type, workspace, parser)) {
    AssignStreetParts(street, {.name = &rest}, parser);
    return true;
  }
  AssignStreetParts(street, {.preDescriptor = &type, .name = &rest}, parser);
  if (IsFollowedByHyphen(type)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 115) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet115, &BuildStreet115};

}  // namespace QV
