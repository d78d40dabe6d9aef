// Building rule 59 (ARE): a text holding a building word, then a
// sub-building (in the second pass a delivery service) ("SUNRISE TOWER
// FLAT 5"); both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool StartsWithOf(const UniString& text) {
  return text.GetCharLength() >= 3 && text.CodePointAt(0) == u'O' &&
         text.CodePointAt(1) == u'F' && text.CodePointAt(2) == u' ';
}

bool Cut(const TextSegment& segment, TextSegment& building, TextSegment& unit) {
  building = segment;
  TakeGrammarSuffix(building, unit, SubBuildingGrammar, 1);
  if (unit.HasNoUnits()) TakeGrammarSuffix(building, unit, DeliveryServiceGrammar, 2);
  if (unit.HasNoUnits() || building.HasNoUnits()) return false;
  return HasBuildingWord(building) && !StartsWithOf(unit.CopyMatchText());
}

bool RecognizeBuilding59(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment building(segment), unit(segment);
  if (!Cut(segment, building, unit)) return false;
  MarkJoinedParts(segment, passValue, building, unit);
  return true;
}

bool BuildBuilding59(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TextSegment building(segment), unit(segment);
  if (!Cut(segment, building, unit)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 59) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding59, &BuildBuilding59};

}  // namespace QV
