// Street rule 511 (CAN, second pass): a name with a trailing street keyword
// and no house number ("MAIN STREET"), then an optional post-box phrase (a
// second street of level 2). "CENTRE" is no keyword here; the name
// "STATION" passes although it reads as a delivery service.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Demands a keyword at the end and then tests what stands before it. "MAIN STREET" leaves "MAIN",
// which must not be empty, read as a delivery service or open with a house number. BuildStreet511
// cuts only the post-box phrase and the trailing keyword, so a leading keyword that passed here
// ends up as part of the name.
bool RecognizeStreet511(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (segment.HasSpanFlag4()) return false;
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  // Cutting the trailing keyword first makes a lone keyword count as trailing. "STREET" alone then
  // leaves an empty rest and is refused below.
  const TextSegment trailing =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (trailing.HasNoUnits()) return false;
  // Just nothing or a single blank may follow the keyword, so "MAIN STREET, PO BOX 5" is refused
  // for its comma. The last word may be read because the check above ruled out an empty segment.
  const UniString& after = trailing.GetLastUnitToken().trailingSeparators;
  if (!after.IsEmpty() && !after.EqualsAscii(" ")) return false;
  if (trailing.GetMatchText().EqualsAscii("CENTRE")) return false;
  // A leading keyword is optional, but when there is one it has to agree with the trailing one.
  if (!leading.HasNoUnits() && !LeadingAndTrailingTypesAgree(leading, trailing)) return false;
  if (rest.HasNoUnits()) return false;
  const bool station = rest.GetMatchText().EqualsAscii("STATION");
  if (!station && (TextSegment(rest).MatchSubGrammar4(1, true) || HasDeliveryServiceWord(rest))) {
    return false;
  }
  // Here a house number is a reason to refuse: "12 MAIN STREET" has "12 MAIN" left and fails. The
  // cut shortens the rest, so it comes after the other name checks.
  if (!CutLeadingHouseNumber(rest, true, 1).HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet511(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  // The keyword is cut from a copy, so the uncut text is still at hand for the particle case
  // below.
  TextSegment name(rest);
  const TextSegment keyword =
      name.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // A particle cannot stand as a name by itself. Where "LA" is a particle and "RUE" a keyword, "LA
  // RUE" becomes the name as a whole and no post-descriptor is set.
  if (IsNameParticle(name, workspace, &parser)) {
    AssignStreetParts(street, {.name = &rest}, parser);
  } else {
    AssignStreetParts(street, {.name = &name, .postDescriptor = &keyword}, parser);
  }
  if (IsFollowedByHyphen(name)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 511) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet511, &BuildStreet511};

}  // namespace QV
