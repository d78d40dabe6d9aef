// Building rule 21: a prefix unit followed by a joined number ("BLOCK
// 12-3", "PLOT 5 & 6").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

// Matches a segment that consists of a prefix unit and a joined number and nothing else. The
// recognizer cuts both off the segment itself, so it has no units left when the match is marked on
// it. The builder makes the same cuts in the same order on a copy; the predicates in the two
// methods must stay alike, or the stored texts would differ from the ones that were accepted.
bool RecognizeBuilding21(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  const TextSegment prefix = segment.TakeLongestPrefixWhere(IsBuildingPrefixUnit, workspace,
                                                            parser, kBuildingAnyLength, 1);
  if (!HasCharacters(prefix)) return false;
  const TextSegment number = segment.TakeLongestPrefixWhere(IsJoinedNumberSegment, workspace,
                                                            parser, kBuildingAnyLength, 1);
  // Units left after the number fail the rule, so a longer line is not matched by its beginning
  // alone.
  if (!HasCharacters(number) || !segment.HasNoUnits()) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding21(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment prefix = rest.TakeLongestPrefixWhere(IsBuildingPrefixUnit, workspace, parser,
                                                         kBuildingAnyLength, 1);
  const TextSegment number = rest.TakeLongestPrefixWhere(IsJoinedNumberSegment, workspace,
                                                         parser, kBuildingAnyLength, 1);
  // For BLOCK 12-3, Text3 gets BLOCK and Text2 gets 12-3.
  building.Text3() = prefix.GetText(0);
  building.Text2() = number.GetText(0);
  if (building.Level == 0) building.Level = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 21) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding21,
    &BuildBuilding21};

}  // namespace QV
