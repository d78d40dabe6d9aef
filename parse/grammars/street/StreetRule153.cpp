// Street rule 153: a street-type word before the name ("RUE VICTOR HUGO",
// "CALLE MAYOR"). The leading type word "ST" is refused, since it reads as
// SAINT more often than as STREET.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet153(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (ReadsAsLocalityOutsideStreet(segment)) return false;
  TextSegment rest(segment);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.HasNoUnits() || keyword.GetMatchText().EqualsAscii("ST") || rest.HasNoUnits()) {
    return false;
  }
  MarkStreetMatch(segment, passValue);
  return true;
}

bool BuildStreet153(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  auto& street = static_cast<StreetValue&>(value);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 153) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet153, &BuildStreet153};

}  // namespace QV
