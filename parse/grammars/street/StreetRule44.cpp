// Street rule 44 (IND): a sub-building, a house number, then the street
// ("FLAT 4 12 MG ROAD"). The build hands the sub-building to the result set
// and the house number with the street after it as one street part; the
// rule's own street value stays empty. The recognise replaces the range's
// hints and keeps the score it had.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TextSegment CutLeading(TextSegment& rest, std::int32_t g, std::uint32_t passFlags) {
  TextSegment part;
  rest.TakeLongestPrefixOf(part, g, passFlags, false, true);
  return part;
}

bool RecognizeStreet44(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutLeading(rest, SubBuildingGrammar, passValue);
  const TextSegment number = CutLeading(rest, HouseNumberGrammar, passValue);
  if (unit.HasNoUnits() || number.HasNoUnits() || rest.HasNoUnits()) return false;
  segment.SetHintMask(0);
  SetHintAndWeight(segment, D_SBLDG | D_ST, 2);
  return true;
}

bool BuildStreet44(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment unit = CutLeading(rest, SubBuildingGrammar, 1);
  if (unit.HasNoUnits()) unit = CutLeading(rest, SubBuildingGrammar, 2);
  TextSegment numberAndStreet = CutLeading(rest, HouseNumberGrammar, 1);
  if (unit.HasNoUnits() || numberAndStreet.HasNoUnits() || rest.HasNoUnits()) return false;
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  if (!numberAndStreet.AppendAdjacent(rest)) return false;
  AddStreetWithLevel(results, numberAndStreet, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 44) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet44, &BuildStreet44};

}  // namespace QV
