// Sub-building rule 9: an ordinal, marker words and a number ("2ND FLOOR
// 12").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Cuts two prefixes in turn and leaves the remainder in `rest`: "2ND FLOOR 12" gives "2ND",
// "FLOOR" and "12". On true both prefixes are non-empty, but `rest` may be empty, so the caller
// has to check it.
bool Cut(TextSegment& rest, TextSegment& ordinal, TextSegment& marker, ParseWorkspace* workspace,
         GeneralParser& parser) {
  ordinal = rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser,
                                        kSubBuildingAnyLength, 1);
  if (ordinal.HasNoUnits() || rest.HasNoUnits()) return false;
  marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                       kSubBuildingAnyLength, 1);
  return !marker.HasNoUnits();
}

bool RecognizeSubBuilding9(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), ordinal, marker;
  if (!Cut(rest, ordinal, marker, workspace, parser)) return false;
  // The count is tested before token 0 is read, which keeps an empty remainder from being indexed.
  // One token of digits alone is required, so "2ND FLOOR 12A" is refused.
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  // Only the hint weight depends on the country, 2 in Britain and 1 elsewhere; the scores keep
  // their defaults of 100 and 60.
  MarkSubBuildingMatch(segment, passValue, parser.GetCountryIndex() == Country::kGBR ? 2 : 1);
  return true;
}

bool BuildSubBuilding9(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment), ordinal, marker;
  // The answer is ignored because the recognizer already made this cut with success on the same
  // segment. Changes to Cut therefore reach both sides at once.
  Cut(rest, ordinal, marker, workspace, parser);
  sub.Text4() = marker.GetText(0);
  sub.Text1() = ordinal.GetText(0);
  sub.Text2() = rest.GetText(0);
  // OR keeps attribute flags that are already set.
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 9) = {
    3, GrammarRule::kNoLimit, 2, 6, RULE_KIND_ANY, 1, &RecognizeSubBuilding9, &BuildSubBuilding9};

}  // namespace QV
