// Sub-building rule 250: a sub-building designation, then a building name
// ("FLAT 5 PARK VIEW").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Passes recognition and build to the helpers shared with rule 251, which handles the opposite
// order. The flag true stands for the designation coming first.
bool RecognizeSubBuilding250(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  return RecognizeUnitAndBuildingName(segment, true, passValue);
}

bool BuildSubBuilding250(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  // The flag has to equal the one used in recognition, or the build would look for the parts in
  // the wrong order.
  return BuildUnitAndBuildingName(segment, true, results);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 250) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding250, &BuildSubBuilding250};

}  // namespace QV
