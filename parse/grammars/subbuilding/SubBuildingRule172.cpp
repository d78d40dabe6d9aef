// Sub-building rule 172 (CAN): number markers, a word, then a dotted pair of numbers and an
// optional dashed third ("APT A 12.3-4").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding172(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeWordAndDottedPair(segment, true, workspace, parser, passValue);
}

bool BuildSubBuilding172(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  return BuildWordAndDottedPair(segment, true, static_cast<SubBuildingValue&>(value), results,
                                workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 172) = {
    5, 1024, 2, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding172, &BuildSubBuilding172};

}  // namespace QV
