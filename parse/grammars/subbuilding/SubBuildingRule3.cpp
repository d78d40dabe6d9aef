// Sub-building rule 3: two runs of marker words ("BASEMENT FLAT"); the
// second becomes a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Splits a segment after its longest run of marker words and requires the remainder to be marker
// words too. The build repeats the split, keeps the first run in Text4 and puts the second on the
// pending list.
bool RecognizeSubBuilding3(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  // The remainder must pass, as a whole, the same predicate that chose the front part.
  if (marker.HasNoUnits() || !IsHouseNumberMarkerToken(rest, workspace, &parser)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding3(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet* results, ParseWorkspace* workspace,
                       GeneralParser& parser, GrammarRunState&) {
  TextSegment rest(segment);
  // Predicate and limits must stay the same as in recognition, or the cut moves and Text4 gets
  // other words. The result is not tested again, so the build relies on recognition having passed.
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  static_cast<SubBuildingValue&>(value).Text4() = marker.GetText(0);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 3) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeSubBuilding3,
    &BuildSubBuilding3};

}  // namespace QV
