// Sub-building rule 251: a building name, then a sub-building designation
// ("PARK VIEW FLAT 5").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Mirrors rule 250 through the same two helpers, with the flag false because the building name
// comes before the designation.
bool RecognizeSubBuilding251(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  return RecognizeUnitAndBuildingName(segment, false, passValue);
}

bool BuildSubBuilding251(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  // Recognition and build have to pass the same flag; changing one alone would make them disagree
  // on which end holds the designation.
  return BuildUnitAndBuildingName(segment, false, results);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 251) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding251, &BuildSubBuilding251};

}  // namespace QV
