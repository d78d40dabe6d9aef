// Street rule 19: a name followed by a street keyword ("QUEEN STREET"). A
// line the locality grammar reads whole is left to the locality while the
// parse holds no locality yet.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr ElementHintMask kAnyLocality = C_LO6 | C_LO5 | C_LO4 | C_LO3 | C_LO2 | C_LO1;

bool RecognizeStreet19(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!parser.FormattedLinesHaveHint(kAnyLocality) &&
      TextSegment(segment).MatchSubGrammar9(kStreetBothPasses, true)) {
    return false;
  }
  TokenRange rest(segment);
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  MarkStreetMatch(segment, passValue);
  return true;
}

bool BuildStreet19(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const TokenRange keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 19) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet19, &BuildStreet19};

}  // namespace QV
