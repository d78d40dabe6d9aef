// Sub-building rule 240 (BRA, TWN): a house number followed by a
// sub-building designation ("120 APTO 5"); the house number goes on.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Asks the house number grammar for a prefix and the sub-building grammar for what follows, and
// accepts the segment when the two cover it completely. The build sets nothing on its own value:
// it emits the house number as a separate part and the remainder as a pending sub-building.
bool RecognizeSubBuilding240(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), number(segment), unit(segment);
  rest = segment;
  TakePrefixPart(rest, number, HouseNumberGrammar, kSubBuildingBothPasses);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  TakePrefixPart(rest, unit, SubBuildingGrammar, kSubBuildingBothPasses);
  if (unit.HasNoUnits() || !rest.HasNoUnits()) return false;
  // The mark is made from both parts, so it must come after both were read.
  AddJointMark(segment, passValue, number, unit);
  return true;
}

bool BuildSubBuilding240(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TextSegment rest(segment), number(segment);
  rest = segment;
  TakePrefixPart(rest, number, HouseNumberGrammar, kSubBuildingBothPasses);
  AddHouseNumberPart(results, number);
  // Recognition showed that one designation fills this remainder, so it is handed on uncut: "120
  // APTO 5" passes on "APTO 5".
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 240) = {
    3, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding240, &BuildSubBuilding240};

}  // namespace QV
