// Sub-building rule 28 (IND): a sub-building designation at the front and a
// locality at the end, with any text between ("FLAT 12 VIJAY NAGAR"); the
// build hands the designation and the middle to the pending list and the
// locality to the locality list.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr ElementHintMask kLocalityBits = C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6;

bool SplitUnitAndLocality(TextSegment& rest, TextSegment& unit, TextSegment& locality,
                          std::uint32_t passFlags, bool testWeight) {
  TakeSuffixPart(rest, locality, LocalityGrammar, passFlags);
  if (locality.HasNoUnits() || !HasOnlyHints(locality, kLocalityBits)) return false;
  TakePrefixPart(rest, unit, SubBuildingGrammar, passFlags);
  if (unit.HasNoUnits() || !HasOnlyHints(unit, D_SBLDG)) return false;
  return !testWeight || unit.GetWeight() <= 1;
}

bool RecognizeSubBuilding28(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), unit, locality;
  if (!SplitUnitAndLocality(rest, unit, locality, passValue, true)) return false;
  // The middle carries what the segment had on entry.
  const std::int32_t mean = (unit.GetScore() + segment.GetScore() + locality.GetScore()) / 3;
  segment.AddHint(unit.GetHintMask() | locality.GetHintMask(),
                  unit.GetWeight() + locality.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), mean, 0);
  return true;
}

bool BuildSubBuilding28(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TextSegment rest(segment), unit, locality;
  if (!SplitUnitAndLocality(rest, unit, locality, kSubBuildingBothPasses, false)) return false;
  for (const TextSegment* part : {&unit, &rest}) {
    if (part->HasNoUnits()) continue;
    AddPendingSubBuilding(results, *part);
    segment.AddHint(0, 1);
  }
  AddPart(results, &GrammarResultSet::LocalityList, locality);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 28) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding28, &BuildSubBuilding28};

}  // namespace QV
