// Locality rule 301: two Korean localities one after the other, each read
// by this grammar; both are handed on as children without a level.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kNoLevel = 0x80000000u;

// The longest locality prefix that ends at an allowed cut into `first`;
// true when the grammar reads the rest as a whole (its marks kept on
// `rest`).
bool SplitTwoLocalities(const TextSegment& segment, TextSegment& first, TextSegment& rest) {
  rest = segment;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(first, LocalityGrammar, pass, true, false);
  return !first.IsEmpty() && rest.MatchSubGrammar9(1, false);
}

bool RecognizeLocality301(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  TextSegment first, rest;
  if (!SplitTwoLocalities(segment, first, rest)) return false;
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  segment.AddHint(first.GetHintMask() | rest.GetHintMask(),
                  first.GetWeight() + rest.GetWeight() - segment.GetWeight());
  return true;
}

bool BuildLocality301(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment first, rest;
  if (!SplitTwoLocalities(segment, first, rest)) return false;
  AddChildValue(results, &GrammarResultSet::LocalityList, first, kNoLevel);
  AddChildValue(results, &GrammarResultSet::LocalityList, rest, kNoLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 301) = {
    1, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality301, &BuildLocality301};

}  // namespace QV
