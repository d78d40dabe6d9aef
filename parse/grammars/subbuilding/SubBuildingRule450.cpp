// Sub-building rule 450 (FRA): a sub-building designation followed by a
// name particle ("ESC A DU"); scores 60, 20 in pass 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Accepts a span whose front already matches the sub-building grammar itself and whose remainder
// is used up by a name particle. The inner match is cut from a copy, and its hints are then passed
// up to the whole segment.
bool RecognizeSubBuilding450(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), unit(segment);
  TakePrefixPart(rest, unit, SubBuildingGrammar, 1);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  rest.TakeLongestPrefixWhere(IsNameParticle, workspace, parser, 0, 1);
  // The particle must reach the end: in "ESC A DU" nothing may follow DU, or the rule fails.
  if (!rest.HasNoUnits()) return false;
  // Hint mask and weight come from the inner designation, so the longer span is described as that
  // unit was.
  segment.AddHint(unit.GetHintMask(), unit.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 60, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 450) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding450, &BuildPrefixAndRestParts};

}  // namespace QV
