// Street rule 219 (TUR, second pass): a street name, a street keyword, a
// building name and a house number at the end ("ATATURK CADDESI GUL APT
// 12"); 50 in the second pass. The build names the street with the name and
// keyword and hands the building parts and the house number to the result
// set.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet219(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutSuffix(rest, SubBuildingGrammar, 1, false, true).HasNoUnits()) return false;
  const TextSegment number = CutSuffix(rest, HouseNumberGrammar, kStreetBothPasses, false, true);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment front(rest);
  if (!front.TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  const KeywordSplit split = SplitAtFirstKeyword(rest, workspace, parser);
  if (split.keyword.HasNoUnits() || split.name.HasNoUnits() || split.rest.HasNoUnits()) {
    return false;
  }
  TextSegment building(split.rest);
  if (!CutPrefix(building, HouseNumberGrammar, kStreetBothPasses, false, true).HasNoUnits()) {
    return false;
  }
  if (!SplitAtFirstKeyword(split.rest, workspace, parser).keyword.HasNoUnits()) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST | D_BLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
  return true;
}

bool BuildStreet219(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results,
                         CutSuffix(rest, HouseNumberGrammar, kStreetBothPasses, false, true),
                         street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  KeywordSplit split = SplitAtFirstKeyword(rest, workspace, parser);
  AddPart(results, &GrammarResultSet::BuildingList,
          CutShortestPrefix(split.rest, LocalityGrammar, kStreetBothPasses, true));
  AddPart(results, &GrammarResultSet::BuildingList, split.rest);
  AssignStreetParts(street, {.name = &split.name, .postDescriptor = &split.keyword}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 219) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet219, &BuildStreet219};

}  // namespace QV
