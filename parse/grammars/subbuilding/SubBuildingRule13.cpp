// Sub-building rule 13: a designator of the lexicon and a code that is not
// letters only ("LOT 12", "BAL 3B").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts designator words matched through the lexicon, followed by exactly one unit that is not
// made of letters alone. The recogniser and the build cut the designator with the same predicate
// and limits, so they agree on where the code begins. The build fills the designator and code
// texts and sets a level flag as well as the numbered flag.
bool RecognizeSubBuilding13(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(IsLexiconClass400Value10000Token, workspace,
                                                       parser, kSubBuildingAnyLength, 1);
  if (word.HasNoUnits() || rest.GetUnitCount() != 1) return false;
  // "LOT 12" and "BAL 3B" pass, since a digit anywhere keeps the unit from being letters only; a
  // plain word after the designator fails.
  if (rest.GetUnitToken(0).lettersOnly != 0) return false;
  // The explicit 1, 90 and 50 replace the default arguments of the helper.
  MarkSubBuildingMatch(segment, passValue, 1, 90, 50);
  return true;
}

bool BuildSubBuilding13(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(IsLexiconClass400Value10000Token, workspace,
                                                       parser, kSubBuildingAnyLength, 1);
  sub.Text3() = word.GetText(0);
  // The flags are added with OR, so bits already set in the value are kept.
  sub.Level |= kSubBuildingDesignatorLevel;
  sub.Attribute |= kSubBuildingNumbered;
  sub.Text2() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 13) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding13, &BuildSubBuilding13};

}  // namespace QV
