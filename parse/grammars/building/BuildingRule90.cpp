// Building rule 90 (PRT): a number, "PORTA" and a number ("12 PORTA 3");
// the first number and the word are the descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Peels a number run off each end and compares what is left with the word. For "12 PORTA 3" the
// front cut takes "12", the back cut takes "3" and `middle` ends as "PORTA"; "12 PORTA B 3" leaves
// "PORTA B" and is refused.
bool RecognizeBuilding90(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment middle(segment);
  const TextSegment first = middle.TakeLongestPrefixWhere(IsNumberSequenceSegment, workspace,
                                                          parser, kBuildingAnyLength, 1);
  // A line that is one number run, such as "12 3", is used up by the front cut and stops here,
  // before the back cut is tried on nothing.
  if (!HasCharacters(first) || middle.HasNoUnits()) return false;
  const TextSegment last = middle.TakeLongestSuffixWhere(IsNumberSequenceSegment, workspace,
                                                         parser, kBuildingAnyLength, 1);
  if (!HasCharacters(last) || middle.HasNoUnits()) return false;
  if (!middle.CopyMatchText().EqualsAscii("PORTA")) return false;
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildBuilding90(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  // One cut from the back is enough: "PORTA" is no digits token, so the run stops behind it, as in
  // RecognizeBuilding90. "12 PORTA" then stays in one piece for Text3.
  TextSegment before(segment);
  const TextSegment last = before.TakeLongestSuffixWhere(IsNumberSequenceSegment, workspace,
                                                         parser, kBuildingAnyLength, 1);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text3() = before.GetText(0);
  building.Text2() = last.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 90) = {
    7, 20, 3, 3, RULE_KIND_ANY, 1,
    &RecognizeBuilding90, &BuildBuilding90};

}  // namespace QV
