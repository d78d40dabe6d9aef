// Building rule 721: a building followed by a sub-building ("SUNRISE
// TOWER FLAT 5"), rule 621 without its number test. Both go on as values
// of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding721(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeBuildingThenUnit(segment, passValue, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 721) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding721, &BuildBuildingThenUnit};

}  // namespace QV
