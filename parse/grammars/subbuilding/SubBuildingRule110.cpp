// Sub-building rule 110 (ROU): marker words and a number or a Roman
// numeral ("AP 12", "ET IV").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a segment made of marker words, an optional number sign and exactly one closing token
// that is a number or a Roman numeral, then splits it into value texts. The recogniser works on a
// copy of the range, so the cuts leave the segment whole for its hint and score. The build cuts
// the marker words again and checks nothing itself, so it relies on a segment that the recogniser
// has accepted.
bool RecognizeSubBuilding110(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeMarkerWords(rest, workspace, parser) || rest.IsEmpty()) return false;
  // The sign is optional, so its range is dropped unused; the call matters because it shortens
  // rest before the count below.
  const TokenRange sign =
      rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  (void)sign;
  if (rest.GetCount() != 1) return false;
  const TokenEntry& number = rest.GetToken(0);
  // "AP 12" passes on its digits; "ET IV" has none and passes because the numeral parses to
  // something other than zero.
  if (number.digitsOnly == 0 && number.matchText.ParseRomanNumeral(nullptr) == 0) return false;
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding110(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text4() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  // The number sign was not cut here, so Text2 holds it along with the number.
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 110) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding110, &BuildSubBuilding110};

}  // namespace QV
