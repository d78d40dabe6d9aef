// A dependent locality followed by a locality, each taken by this grammar.
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

// Level handed to the child when the hint mask holds no second level for it.
constexpr std::uint32_t kChildLevelUnstated = 0x80000000u;

// The first part must carry span flag 20 and the second flag 40. The second is taken as a suffix
// of what the first leaves, and `rest` must then be empty, so no unit may lie between the two.
bool RecognizeLocality17(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment first = TakeLocalityPrefix(rest);
  if (first.GetMatchText().IsEmpty() || !first.HasSpanFlag20()) return false;
  TextSegment second;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(second, LocalityGrammar, pass, false, true);
  if (!rest.HasNoUnits() || second.GetMatchText().IsEmpty() || !second.HasSpanFlag40()) return false;
  MarkLocalityWeighted(segment, C_LO2 | C_LO3, passValue);
  return true;
}

// Takes the first part off again and treats all that is left as the second. The hint mask gives
// the levels: the first hint found from C_LO2 on is the value's own, the next one the child's.
bool BuildLocality17(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  TextSegment rest(segment);
  const TextSegment first = TakeLocalityPrefix(rest);
  ElementHintMask mask = locality.GetHintMask();
  for (ElementHintMask hint : {C_LO2, C_LO3, C_LO4, C_LO5, C_LO6}) {
    if ((mask & hint) != 0) {
      locality.Level = LevelOfLocalityHint(hint);
      // Without this the second loop would find the same hint again. With C_LO2 and C_LO3 set, the
      // value takes C_LO2 and the child C_LO3.
      mask &= ~hint;
      break;
    }
  }
  AssignLocalityName(locality, first);
  ElementHintMask childHint = 0;
  for (ElementHintMask hint : {C_LO2, C_LO3, C_LO4, C_LO5, C_LO6}) {
    if ((mask & hint) != 0) {
      childHint = hint;
      break;
    }
  }
  AddLocalityChild(results, rest, childHint,
                   childHint != 0 ? LevelOfLocalityHint(childHint) : kChildLevelUnstated);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 17) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality17,
    &BuildLocality17};

}  // namespace QV
