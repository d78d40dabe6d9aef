// Street rule 504 (CAN): house number, street keyword and name ("12 RUE
// PRINCIPALE") without a trailing unit, then an optional post-box phrase (a
// second street of level 2). A single word after a French particle stays
// in the name even when it reads as a unit.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Recognition and build work as a pair: this function peels a copy of the line from both ends and
// keeps only a yes or no, the hints and a score, so BuildStreet504 has to cut the line again from
// the start. For "12 RUE PRINCIPALE" the house number goes first, then the keyword, and
// "PRINCIPALE" is left to face the name checks. Whatever the name checks see has already lost the
// post-box phrase and a keyword at either end.
bool RecognizeStreet504(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  // The trailing keyword is cut before the leading one, so a lone keyword counts as trailing. "12
  // RUE" then leaves no leading keyword and is refused.
  const TextSegment trailing =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (leading.HasNoUnits()) return false;
  // With keywords at both ends, a leading "ST" is refused: "12 ST CLAIR AVE" does not pass where
  // "AVE" is a keyword.
  if (!trailing.HasNoUnits() && leading.GetMatchText().EqualsAscii("ST")) return false;
  if (rest.HasNoUnits()) return false;
  if (TextSegment(rest).MatchSubGrammar4(1, true)) return false;
  // The index of the last word is the count less one, which relies on the check above that the
  // name is not empty.
  const TextSegment last = TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1);
  if (IsPostBoxToken(last, workspace, &parser)) return false;
  if (rest.GetLastUnitToken().digitsOnly != 0) return false;
  // The unit is cut from a copy, so the name itself stays whole. If the words before the unit end
  // in a particle, the unit's first word is handed back. A one-word unit is then empty and the
  // line passes, while a longer one still has words left and refuses it.
  TextSegment before(rest);
  TextSegment unit = CutTrailingUnit(before, 1, false);
  if (!before.HasNoUnits() && EndsInParticle(before)) unit.DropFrontUnits(1);
  if (!unit.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 85, 0);
  return true;
}

// Repeats the cuts for the phrase, the number and the leading keyword, in the same order as
// RecognizeStreet504. A trailing keyword, which recognition cut only for its checks, is not cut
// here and so stays in the name.
bool BuildStreet504(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  Allocator* allocator = parser.GetAllocator();
  UniString name = rest.HasNoUnits() ? UniString(allocator) : rest.GetText(0);
  // The bracket becomes a blank and is not removed, so words on either side of it do not run
  // together.
  name.ReplaceCodePoint(u'(', u' ');
  // The second field takes the keyword and the third the name. The fourth, which rule 514 fills
  // with its post-descriptor, stays empty.
  street.AssignFields(UniString(allocator), keyword.GetText(0), name, UniString(allocator),
                      UniString(allocator), allocator, parser.GetCountryIndex());
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  // The number is no field of the street. It goes to the result set with the street it belongs to,
  // and the join flag below records that it stands before the name.
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 504) = {
    1, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet504, &BuildStreet504};

}  // namespace QV
