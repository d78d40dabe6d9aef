// Sub-building rule 403 (RUS; France's alternative lists): marker words, a
// letter and a digit in either order ("KV A 1", "KV 1 A").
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

bool RecognizeSubBuilding403(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .HasNoUnits() ||
      rest.GetCount() != 2) {
    return false;
  }
  const TokenEntry& a = rest.GetToken(0);
  const TokenEntry& b = rest.GetToken(1);
  if (a.text.GetCharLength() > 1 || b.text.GetCharLength() > 1) return false;
  const bool letterFirst = a.lettersOnly != 0 && b.digitsOnly != 0;
  const bool digitFirst = a.digitsOnly != 0 && b.lettersOnly != 0;
  if (!letterFirst && !digitFirst) return false;
  MarkFloorMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 403) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding403, &BuildMarkerAndNumber};

}  // namespace QV
