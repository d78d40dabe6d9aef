// Street rule 462 (FRA, second pass): a name and a trailing street keyword
// ("VICTOR HUGO AVENUE"), not after a post-box phrase; it scores 60 in the
// first pass and 20 in the second.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The keyword comes off the end first, so the post-box test and the empty test see only the words
// before it.
bool RecognizeStreet462(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // Nothing may be taken here: a post-box word at the front refuses the line, and otherwise the
  // name stays whole. The empty test then refuses a keyword standing alone, such as "AVENUE".
  if (!rest.TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 60, 0);
  return true;
}

// Cuts the keyword with the same predicate as the recognise step. What remains in the range is the
// name, so the cut must come before the parts are assigned.
bool BuildStreet462(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  // The name stands before the keyword here, so the hyphen between them is looked for after the
  // name.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 462) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet462, &BuildStreet462};

}  // namespace QV
