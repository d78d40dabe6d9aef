// Building rule 621: a building followed by a sub-building ("SUNRISE
// TOWER FLAT 5"); a building read across a split word is refused when the
// sub-building ends in a number. Both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding621(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeBuildingThenUnit(segment, passValue, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 621) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding621, &BuildBuildingThenUnit};

}  // namespace QV
