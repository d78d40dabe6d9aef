// Locality rule 8: a dependent-locality name followed by a locality name
// ("MOUNT EDEN AUCKLAND"); the locality is handed on as a child.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool RecognizeLocality8(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (IsThaiSegment(segment, parser)) return false;
  TextSegment rest(segment);
  const TextSegment first = TakeLocalityPrefix(rest);
  if (HasNoCharacters(first) || !first.HasSpanFlag20()) return false;
  if (!rest.MatchSubGrammar9(1, true) || !rest.HasSpanFlag10()) return false;
  MarkLocalityWeighted(segment, C_LO1 | C_LO2, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 8) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality8,
    &BuildLocalityAndRest<0x2, C_LO1, 0x1>};

}  // namespace QV
