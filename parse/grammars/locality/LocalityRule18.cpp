// A level-3 locality followed by a dependent locality.
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

// The reverse order of rule 17: the part with span flag 40 comes first and the one with flag 20
// after it, but both rules set the same two hints. An empty rest is refused before the grammar is
// tried on it.
bool RecognizeLocality18(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment first = TakeLocalityPrefix(rest);
  if (first.GetMatchText().IsEmpty() || !first.HasSpanFlag40()) return false;
  TextSegment second(rest);
  if (rest.HasNoUnits() || !second.MatchSubGrammar9(1, true) || !rest.HasSpanFlag20()) return false;
  MarkLocalityWeighted(segment, C_LO2 | C_LO3, passValue);
  return true;
}

// The arguments follow the order of the text: 0x4 for the leading locality, then C_LO2 and 0x2 for
// the dependent one after it.
bool BuildLocality18(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  return BuildTwoLocalities(segment, static_cast<LocalityValue&>(value), results, 0x4, C_LO2, 0x2);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 18) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality18,
    &BuildLocality18};

}  // namespace QV
