// Sub-building rule 408 (France's alternative lists): a number and marker
// words after it ("12 APT"); a number sign stays in the number.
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

bool RecognizeSubBuilding408(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  TakeNumberSigns(rest, workspace, parser);
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  MarkFloorMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 408) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding408, &BuildNumberAndTrailingMarkers};

}  // namespace QV
