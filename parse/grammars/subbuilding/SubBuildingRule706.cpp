// Sub-building rule 706 (NZL, certified): marker words and one unit of at
// most eight characters that is not letters only ("FLAT 12B").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kMostUnitChars = 8;

bool RecognizeSubBuilding706(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser, false)) return false;
  if (rest.GetUnitCount() != 1) return false;
  const TokenEntry& unit = rest.GetUnitToken(0);
  if (unit.lettersOnly != 0 || unit.text.GetCharLength() > kMostUnitChars) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 706) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding706, &BuildMarkerUnitsAndNumber};

}  // namespace QV
