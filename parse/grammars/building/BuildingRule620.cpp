// Building rule 620: a sub-building followed by a building ("FLAT 5
// SUNRISE TOWER"), cut by the longest sub-building prefix, else by the
// longest building suffix; both go on as values of their own at level 1.
// Rule 720 is the same rule under a second id.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding620(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeUnitAndBuildingEitherOrder(segment, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 620) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding620, &BuildUnitAndBuildingEitherOrder};

}  // namespace QV
