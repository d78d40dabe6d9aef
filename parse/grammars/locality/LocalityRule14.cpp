// A rule of India's locality list that accepts no segment; it keeps its
// place in the list.
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

bool RecognizeLocality14(TextSegment&, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t) {
  return false;
}

bool BuildLocality14(TextSegment&, ParseToken&, GrammarBuildContext*, GrammarResultSet*,
                     ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  return false;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 14) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality14,
    &BuildLocality14};

}  // namespace QV
