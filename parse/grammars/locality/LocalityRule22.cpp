// Words ending in a locality-type word of the lexicon, a level-5 locality
// (second pass).
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

// The last word alone decides, looked up for the segment's country; the words before it are not
// examined. The test for zero units must come first, as `units - 1` would wrap. The hint and score
// are fixed and do not depend on earlier values.
bool RecognizeLocality22(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  const std::uint64_t units = segment.GetUnitCount();
  if (units == 0 || !IsLocalityTypeWord(segment.GetUnitToken(units - 1).matchText,
                                        segment.GetCountryIndex())) {
    return false;
  }
  segment.AddHint(C_LO5, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Fills just the name: C_LO5 was set as a hint by recognition, and no level is written to the
// value here.
bool BuildLocality22(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 22) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeLocality22,
    &BuildLocality22};

}  // namespace QV
