// Street rule 53: a sub-building, then a street ("FLAT 4 MAIN STREET"), or
// a sub-building joined to the street by a hyphen ("4-MAIN STREET"). Only
// the first hyphen of the line is tried. The build hands both parts to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeStreet53(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutPrefix(rest, DeliveryServiceGrammar, 1, true, true).HasNoUnits()) return false;
  TextSegment unit, street;
  if (SplitUnitAtFirstHyphen(segment, unit, street)) {
    SetHintAndWeight(segment, unit.GetHintMask() | street.GetHintMask(), 2);
    segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
    return true;
  }
  unit = CutLeadingUnit(rest);
  if (unit.HasNoUnits() || rest.HasNoUnits() || unit.GetWeight() != 1) return false;
  if (segment.GetCountryIndex() == Country::kGBR) {
    street = rest;
    if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  } else if (!ReadsAsStreetOnly(rest, street)) {
    return false;
  }
  SetHintAndWeight(segment, unit.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet53(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment unit, street;
  if (!SplitUnitAtFirstHyphen(segment, unit, street)) {
    street = segment;
    unit = CutLeadingUnit(street);
  }
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  AddStreetWithLevel(results, street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 53) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet53, &BuildStreet53};

}  // namespace QV
