// Sub-building rule 500 (CAN): marker words alone ("APT", "PENTHOUSE").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Takes the marker words off the front of a copy and accepts the span only if that uses it up. The
// builder can therefore store the whole segment as descriptor without splitting it again.
bool RecognizeSubBuilding500(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
  // The marker must exist, nothing may remain after it, and it must pass the long-marker check.
  // "APT 12" fails on the second test, as 12 is left over.
  if (marker.HasNoUnits() || !rest.HasNoUnits() || !PassesLongMarkerCheck(marker)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding500(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text3() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 500) = {
    1, 1024, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding500, &BuildSubBuilding500};

}  // namespace QV
