// Sub-building rule 46: a number and marker words after it ("3 FLOOR",
// "N° 5 ETAGE"); in Canada not before "CH".
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Splits a span from its end: the marker words are cut off as a suffix, number signs are dropped
// from the front, and one digit token must be left. The recogniser only marks the segment. The
// builder makes the same suffix cut again, because no split is carried over from recognition.
bool RecognizeSubBuilding46(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange marker = rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace,
                                                        parser, kSubBuildingAnyLength, 1);
  // Both sides must be present: marker words alone leave nothing in the range, and a bare number
  // gives no marker.
  if (marker.IsEmpty() || rest.IsEmpty()) return false;
  if (parser.GetCountryIndex() == Country::kCAN && marker.GetMatchText().EqualsAscii("CH")) {
    return false;
  }
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  // "N° 5 ETAGE" is down to 5 here; "3 4 FLOOR" still has two tokens and fails.
  if (rest.GetCount() != 1 || rest.GetFirstToken().digitsOnly == 0) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

// The number sign is not dropped here, so "N° 5 ETAGE" gives ETAGE in Text4 and "N° 5" in Text2.
bool BuildSubBuilding46(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text4() = rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 46) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding46, &BuildSubBuilding46};

}  // namespace QV
