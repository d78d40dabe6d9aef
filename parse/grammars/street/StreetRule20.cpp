// Street rule 20 (CHN): two sub-buildings, then a street ("BLOCK 3 ROOM 5
// NANJING ROAD"), or a sub-building joined to the street by a hyphen. The
// build hands the parts to the result set; the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Two layouts are tried in a fixed order, first a unit and a street split at a hyphen, then two
// leading units with a street behind them. The recognizer merges the hints of the parts into the
// segment, with a weight equal to their number, 2 or 3. The build tries the layouts in the same
// order and so reaches the same split. "BLOCK 3 ROOM 5 NANJING ROAD" gives "BLOCK 3", "ROOM 5" and
// the street "NANJING ROAD".
bool RecognizeStreet20(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutPrefix(rest, DeliveryServiceGrammar, 1, true, true).HasNoUnits()) return false;
  TextSegment unit, street;
  if (SplitUnitAtFirstHyphen(segment, unit, street)) {
    SetHintAndWeight(segment, street.GetHintMask() | unit.GetHintMask(), 2);
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
    return true;
  }
  const TextSegment first = CutLeadingUnit(rest);
  // Each cut must leave something behind, and a unit whose weight is not 1 refuses the line.
  if (first.HasNoUnits() || rest.HasNoUnits() || first.GetWeight() != 1) return false;
  const TextSegment second = CutLeadingUnit(rest);
  if (second.HasNoUnits() || rest.HasNoUnits() || second.GetWeight() != 1) return false;
  // Besides checking the remainder, this fills street, whose hints are merged below.
  if (!ReadsAsStreetOnly(rest, street)) return false;
  SetHintAndWeight(segment, street.GetHintMask() | first.GetHintMask() | second.GetHintMask(), 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet20(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment unit, street;
  if (SplitUnitAtFirstHyphen(segment, unit, street)) {
    AddPart(results, &GrammarResultSet::SubBuildingList, unit);
    AddStreetWithLevel(results, street, 0);
    return true;
  }
  TextSegment rest(segment);
  // Each call consumes the front of rest, so the two units enter the list in line order and the
  // remainder is the street.
  AddPart(results, &GrammarResultSet::SubBuildingList, CutLeadingUnit(rest));
  AddPart(results, &GrammarResultSet::SubBuildingList, CutLeadingUnit(rest));
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 20) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet20, &BuildStreet20};

}  // namespace QV
