// Sub-building rule 362 (ESP): two two-letter parts joined by "-"
// ("AB-CD"): level 2, the second part a pending value on level 4.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding362(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDashPair(segment, workspace, parser, passValue, DashPair::kLetterPairs);
}

bool BuildSubBuilding362(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildDashPair(segment, static_cast<SubBuildingValue&>(value), results, workspace, parser,
                       DashPair::kLetterPairs);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 362) = {
    2, 20, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding362, &BuildSubBuilding362};

}  // namespace QV
