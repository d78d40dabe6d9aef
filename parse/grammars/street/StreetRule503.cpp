// Street rule 503 (CAN): house number, street name, street-type word,
// directional and a unit ("12 MAIN ST W APT 5"), optionally followed by a
// post-office-box phrase, which becomes a second street value of level 2.
// A line opening with an ordinal is refused; a unit phrase that swallowed
// the word after a French particle gives it back to the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Takes the parts off a copy from the outside in: 12 MAIN ST W APT 5 loses APT 5, then 12, then W,
// then ST, and leaves MAIN. Each cut looks only at one end of what remains, so a changed order
// would hide the later parts.
bool RecognizeStreet503(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutTrailingUnit(rest, 1, true, false);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  // Has to run before the directional and keyword are cut: a word given back by the unit rejoins
  // the end of rest, and the suffix searches below must see it there.
  if (!GiveBackParticleWord(rest, unit, true)) return false;
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment direction = rest.TakeLongestSuffixWhere(
      IsLexiconClass200000Value1Token, workspace, parser, kStreetAnyUnits, 1);
  // The directional is required here, and something must remain before it to hold the keyword.
  if (direction.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // Taken only to be compared with the trailing type; rest is not read again after this cut.
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.HasNoUnits()) return false;
  // Only nothing or one blank may stand between keyword and directional, so "ST, W" is refused.
  // Unlike rule 501, there is no exception for "ST.".
  const UniString& after = keyword.GetLastUnitToken().trailingSeparators;
  if (!after.IsEmpty() && !after.EqualsAscii(" ")) return false;
  if (!leading.HasNoUnits() && !LeadingAndTrailingTypesAgree(leading, keyword)) return false;
  MarkStreetDirect(segment, D_SBLDG | D_ST | D_NR, 2, passValue, 100);
  return true;
}

// Repeats the recogniser's cuts with the same predicates and the same unit arguments, so both
// split the line at the same places. The results are not tested again, which presumes an accepted
// segment.
bool BuildStreet503(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // Cut first because it lies behind the unit, but held back and added to the results only after
  // the street's own parts are assigned.
  const TextSegment box =
      rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutTrailingUnit(rest, 1, true, false);
  // The return value is ignored because the recogniser has already refused the lines for which
  // this step fails. The unit is added only afterwards, without any word it gave back.
  GiveBackParticleWord(rest, unit, false);
  AddCivicUnit(results, unit);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment direction = rest.TakeLongestSuffixWhere(
      IsLexiconClass200000Value1Token, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street,
                    {.name = &rest, .postDescriptor = &keyword, .postDirectional = &direction},
                    parser);
  // By now rest holds the name together with any leading keyword, which this method never cuts
  // off.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddStreetWithLevel(results, box, 2);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 503) = {
    10, GrammarRule::kNoLimit, 5, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet503, &BuildStreet503};

}  // namespace QV
