// Sub-building rule 360 (ESP): a floor number and a door letter joined by
// "-" ("3-A"): the floor on level 1, the door a pending value on level 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding360(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDashPair(segment, workspace, parser, passValue, DashPair::kNumberLetter);
}

bool BuildSubBuilding360(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildDashPair(segment, static_cast<SubBuildingValue&>(value), results, workspace, parser,
                       DashPair::kNumberLetter);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 360) = {
    2, 20, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding360, &BuildSubBuilding360};

}  // namespace QV
