// Sub-building rule 502 (CAN): marker words before a street ("APT MAIN
// ST"); the street goes on.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Splits marker words from the front and requires the remainder to match a sub-grammar. The
// builder makes its own split, stores the marker as descriptor and hands the remainder on as a
// separate street part.
bool RecognizeSubBuilding502(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser)) return false;
  if (!rest.MatchSubGrammar7(kSubBuildingBothPasses, true)) return false;
  // The hint names both street and sub-building, because the span covers the two of them.
  segment.AddHint(D_ST | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding502(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  TextSegment rest(segment);
  // This call also shortens rest, so it has to come before AddStreetPart; otherwise "APT MAIN ST"
  // would pass on APT as part of the street.
  const TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
  static_cast<SubBuildingValue&>(value).Text3() = marker.GetText(0);
  AddStreetPart(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 502) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding502, &BuildSubBuilding502};

}  // namespace QV
