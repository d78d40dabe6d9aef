// Street rule 5 (AUS, BMU, GBR, KNA, NZL; second pass): a name, a street
// keyword and a directional ("HIGH STREET NORTH").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The phrase is peeled from the back on a copy, so segment keeps its full extent for the marking.
// The directional has to go first, because the keyword is looked for only at the very end: HIGH
// STREET NORTH loses NORTH, then STREET, and leaves HIGH.
bool RecognizeStreet5(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutsTrailingDirectional(rest, workspace, parser)) return false;
  // The second test sees rest after the keyword is cut, so STREET NORTH, with no name in front, is
  // refused.
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

// Repeats the recogniser's cuts in the same order but does not test them, so it relies on a
// segment that RecognizeStreet5 accepted.
bool BuildStreet5(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                  GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &keyword, .postDirectional = &direction}, parser);
  // Only the name is left in rest here, so the hyphen asked about is the one after the name, not
  // one after the keyword.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 5) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet5, &BuildStreet5};

}  // namespace QV
