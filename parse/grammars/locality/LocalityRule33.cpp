// Locality rule 33: a Malaysian section, "SEKSYEN" with an optional number
// ("SEKSYEN 13"), read as a level-3 locality.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality33(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (segment.HasNoUnits() || !segment.GetFirstToken().matchText.EqualsAscii("SEKSYEN")) {
    return false;
  }
  TextSegment rest(segment);
  rest.DropFrontUnits(1);
  // A number after the word ends the section; any other word may follow.
  if (!HasNoCharacters(rest) && rest.GetFirstToken().digitsOnly != 0) {
    rest.DropFrontUnits(1);
    if (!HasNoCharacters(rest)) return false;
  }
  MarkLocality(segment, C_LO3, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 33) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality33,
    &BuildNameAtLevel<0x4>};

}  // namespace QV
