// Sub-building rule 401 (FRA): marker words and a single letter ("APT B");
// not "ET" and a letter.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding401(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits() || marker.CopyMatchText().EqualsAscii("ET")) {
    return false;
  }
  if (rest.GetUnitCount() != 1) return false;
  const TokenEntry& letter = rest.GetUnitToken(0);
  if (letter.lettersOnly == 0 || letter.text.GetCharLength() > 1) return false;
  MarkFloorMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 401) = {
    4, GrammarRule::kNoLimit, 2, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding401, &BuildMarkerAndNumber};

}  // namespace QV
