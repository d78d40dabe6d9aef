// Sub-building rule 400 (France's alternative lists): marker words, an
// optional number sign and a number, or two numbers joined by "-"
// ("APT 12", "APT 12-14").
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

bool RecognizeSubBuilding400(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeMarkerWords(rest, workspace, parser) || rest.IsEmpty()) return false;
  TakeNumberSigns(rest, workspace, parser);
  const std::uint64_t n = rest.GetCount();
  if (n < 1 || n > 2 || rest.GetToken(0).digitsOnly == 0) return false;
  if (n == 2 && !TrimmedSeparator(rest.GetToken(0)).EqualsAscii("-")) return false;
  MarkFloorMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 400) = {
    2, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding400, &BuildMarkerAndNumber};

}  // namespace QV
