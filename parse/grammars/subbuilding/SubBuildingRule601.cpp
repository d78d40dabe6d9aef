// Sub-building rule 601 (AUS): marker words and one letter ("UNIT B").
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

bool RecognizeSubBuilding601(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser, false)) return false;
  if (rest.GetUnitCount() != 1) return false;
  const TokenEntry& letter = rest.GetUnitToken(0);
  if (letter.lettersOnly == 0 || letter.text.GetCharLength() != 1) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 601) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding601, &BuildMarkerUnitsAndNumber};

}  // namespace QV
