// Sub-building rule 363 (ESP): marker words and two two-letter parts joined
// by "-" ("APT AB-CD"): level 2, the second part a pending value on level 4.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding363(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDashPair(segment, workspace, parser, passValue, DashPair::kMarkerLetterPairs);
}

bool BuildSubBuilding363(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildDashPair(segment, static_cast<SubBuildingValue&>(value), results, workspace, parser,
                       DashPair::kMarkerLetterPairs);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 363) = {
    4, 20, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding363, &BuildSubBuilding363};

}  // namespace QV
