// Sub-building rule 361 (ESP): a letter and a number joined by "-" ("A-3"):
// level 1, the second part a pending value on level 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SpanishFloorDoorSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding361(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeDashPair(segment, workspace, parser, passValue, DashPair::kLetterNumber);
}

bool BuildSubBuilding361(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildDashPair(segment, static_cast<SubBuildingValue&>(value), results, workspace, parser,
                       DashPair::kLetterNumber);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 361) = {
    2, 20, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding361, &BuildSubBuilding361};

}  // namespace QV
