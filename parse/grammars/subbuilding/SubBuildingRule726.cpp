// Sub-building rule 726 (NZL): marker words and a sub-building designation after
// them ("REAR FLAT 3").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

namespace QV {
namespace {

// Only the order flag separates this rule from rule 725: false stands for marker words in front,
// so "REAR FLAT 3" belongs here and "FLAT 3 REAR" there.
bool RecognizeSubBuilding726(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeUnitAndMarker(segment, false, workspace, parser, passValue);
}

bool BuildSubBuilding726(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  // This false has to change together with the one in the recognizer, since the two calls must
  // agree on which end holds the marker. The cast is unchecked and relies on the value being a
  // SubBuildingValue.
  return BuildUnitAndMarker(segment, false, static_cast<SubBuildingValue&>(value), results);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 726) = {
    4, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding726, &BuildSubBuilding726};

}  // namespace QV
