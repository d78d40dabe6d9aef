// Street rule 550 (CAN, second pass): a house number (first pass of the
// house-number grammar) before any street ("12 CHEMIN DU LAC"), then an
// optional post-box phrase (a second street of level 2).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Splits a line into a house number and a name, after setting aside an optional post-box phrase at
// the end. The name is not examined: whatever follows the number is accepted as long as it is not
// empty, and a line starting with an ordinal is refused at once. The build makes the same cuts in
// the same order, then links the number to the street value that holds the name.
bool RecognizeStreet550(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  // The number is cut first, and the second test then sees what it left: a line holding only a
  // number, or a number and a post-box phrase, is refused.
  if (CutLeadingHouseNumber(rest, true, 1).HasNoUnits() || rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet550(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  // The arguments must match those in the recognise, or the build could split the line at another
  // place. "12 CHEMIN DU LAC" gives the number "12" and the name "CHEMIN DU LAC".
  const TextSegment number = CutLeadingHouseNumber(rest, true, 1);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 550) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet550, &BuildStreet550};

}  // namespace QV
