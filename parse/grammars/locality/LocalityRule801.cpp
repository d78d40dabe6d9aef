// Locality rule 801: two Thai localities one after the other; the first is
// read as the dependent locality, the second handed on as the locality.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::int32_t kDependentTable = 2;

bool RecognizeLocality801(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // A whole dependent-locality keyword is left to rule 803.
  if (IsThaiKeywordSegment(segment, parser, kDependentTable)) return false;
  TextSegment rest(segment);
  const TextSegment first = TakeLocalityPrefix(rest);
  if (HasNoCharacters(first) || HasNoCharacters(rest)) return false;
  if (!rest.MatchSubGrammar9(1, true)) return false;
  MarkLocalityWeighted(segment, C_LO1 | C_LO2, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 801) = {
    4, 50, 2, 6, RULE_KIND_ANY, 1, &RecognizeLocality801, &BuildLocalityAndRest<0x2, C_LO1, 0x1>};

}  // namespace QV
