// Sub-building rule 725 (NZL): a sub-building designation and marker words after it
// ("FLAT 3 REAR").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {
namespace {

// The recognizer and the builder hand the shared helpers the same fixed true, which picks the
// order with the designation first; rule 726 passes false for the reverse order.
bool RecognizeSubBuilding725(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeUnitAndMarker(segment, true, workspace, parser, passValue);
}

bool BuildSubBuilding725(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  // The flag must stay equal to the recognizer's, or the builder would read the segment in the
  // other order. The result set goes along as well, while the workspace and the parser are not
  // needed here.
  return BuildUnitAndMarker(segment, true, static_cast<SubBuildingValue&>(value), results);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 725) = {
    4, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding725, &BuildSubBuilding725};

}  // namespace QV
