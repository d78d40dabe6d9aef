// Street rule 139 (CHN): house number, directional, street keyword and
// name ("12 NORTH ROAD ZHONGSHAN").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Reads a line strictly from left to right: house number, directional and keyword are cut from the
// front in turn, and the remainder becomes the name. RecognizeStreet139 requires a match at each
// cut and something left after it. BuildStreet139 repeats the cuts on its own copy without these
// tests, so it depends on the segment having been accepted before.
bool RecognizeStreet139(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  // The directional must follow the number directly; for "12 NORTH ROAD ZHONGSHAN" this leaves
  // "ROAD ZHONGSHAN".
  if (rest.TakeLongestPrefixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                  kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // The second test keeps a name mandatory: "12 NORTH ROAD" has nothing left after the keyword and
  // is refused.
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet139(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // The order of these three cuts must match the recognizer's, because each one starts where the
  // one before it ended. Only after the last of them does rest hold just the name.
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment direction = rest.TakeLongestPrefixWhere(
      IsLexiconClass200000Value1Token, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // Both the directional and the keyword are stored as parts that precede the name, in line with
  // their place in the text.
  AssignStreetParts(
      street, {.preDirectional = &direction, .preDescriptor = &keyword, .name = &rest}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 139) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet139, &BuildStreet139};

}  // namespace QV
