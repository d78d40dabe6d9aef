// Locality rule 25: a Philippine dependent-locality name followed by
// "CITY" written as two units; the name is read at level 3 and the rest
// handed on as the dependent locality.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality25(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment first = TakeLocalityPrefix(rest);
  if (HasNoCharacters(first) || !first.HasSpanFlag20()) return false;
  if (rest.GetUnitCount() != 2 || !rest.GetMatchText().EqualsAscii("CITY")) return false;
  MarkLocalityWeighted(segment, C_LO2 | C_LO3, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 25) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality25,
    &BuildLocalityAndRest<0x4, C_LO2, 0x2>};

}  // namespace QV
