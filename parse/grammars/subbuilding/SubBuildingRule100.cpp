// Sub-building rule 100 (ARE, ARG, AUT, CHN, HKG, NZL): marker words, an
// optional number sign and a number, possibly with a short letter code
// ("APT 12", "APT № 12", "APT 12 A"); in China nothing may follow the number
// but the letters.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding100(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The call removes the marker words from the range, and something must be left after them for
  // the number.
  if (!TakeMarkerWords(rest, workspace, parser) || rest.IsEmpty()) return false;
  // Called only for its effect of shortening the range; the sign is optional, so an empty result
  // is fine.
  const TokenRange sign =
      rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  (void)sign;
  // Emptiness is tested again because the sign may have been the last token, as in "APT №". At
  // most the number and one further token may remain.
  if (rest.IsEmpty() || rest.GetCount() > 2 || rest.GetToken(0).digitsOnly == 0) return false;
  // For China any separator after the number refuses the match, so "12A" can pass where "12 A"
  // cannot.
  if (parser.GetCountryIndex() == Country::kCHN &&
      !rest.GetToken(0).normalizedTrailingSeparators.IsEmpty()) {
    return false;
  }
  if (rest.GetCount() == 2) {
    const TokenEntry& letters = rest.GetToken(1);
    // The code after the number is limited to two letters: "12 AB" passes, "12 ABC" does not.
    if (letters.lettersOnly == 0 || letters.text.GetCharLength() > 2) return false;
  }
  // Adds the difference to 1, so the weight ends at 1 whatever it was before.
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding100(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text3() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  // Takes everything after the marker words as one text, so "APT 12 A" gives "APT" and "12 A". A
  // number sign is not cut separately here, unlike in the recognizer.
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 100) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding100, &BuildSubBuilding100};

}  // namespace QV
