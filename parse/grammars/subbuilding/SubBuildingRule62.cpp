// Sub-building rule 62 (CHN, pass 2): two sub-building designations and a
// building after them; the build hands the designations to the pending
// list and the building to the building list.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingWordClass = 0x2000;

bool SplitTwoUnitsAndBuilding(TokenRange& rest, TokenRange& b, TokenRange& c) {
  std::uint32_t passFlags = kSubBuildingBothPasses;
  b = TokenRange::ConstructSub(rest, 0, 0);
  rest.TakeLongestPrefixOf(b, SubBuildingGrammar, passFlags, false, false);
  if (b.IsEmpty() || rest.IsEmpty()) return false;
  passFlags = kSubBuildingBothPasses;
  c = TokenRange::ConstructSub(rest, 0, 0);
  rest.TakeLongestPrefixOf(c, SubBuildingGrammar, passFlags, false, false);
  if (c.IsEmpty() || rest.IsEmpty()) return false;
  TextSegment building = TextSegment::ConstructFromRange(rest);
  if (building.HasNoUnits()) return true;
  TextSegment copy(building);
  if (copy.MatchSubGrammar(BuildingGrammar, kSubBuildingBothPasses, true)) return true;
  return building.FindLexiconClass(kBuildingWordClass, 0, false, 0, TokenRange::kWholeRange);
}

bool RecognizeSubBuilding62(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment), b, c;
  if (!SplitTwoUnitsAndBuilding(rest, b, c)) return false;
  segment.AddHint(c.GetHintMask() | b.GetHintMask() | D_BLDG, c.GetWeight() + b.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding62(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TokenRange rest(segment), b, c;
  if (!SplitTwoUnitsAndBuilding(rest, b, c)) return false;
  AddPendingSubBuilding(results, b);
  AddPendingSubBuilding(results, c);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 62) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding62, &BuildSubBuilding62};

}  // namespace QV
