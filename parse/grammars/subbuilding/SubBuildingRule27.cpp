// Sub-building rule 27 (IND): a sub-building designation, an optional
// second one and a building name ("FLAT 5 SUNRISE APARTMENTS"); the build
// hands the designations to the pending list and the name to the building
// list.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Cuts a segment into one or two designations and a building name, and carries the scores, hints
// and weights of the parts over to the segment. Recognition and build both go through
// SplitUnitsAndBuilding, each on a copy, because the cut consumes its input. Recognition cuts with
// the pass it was called for, the build with both passes. The build leaves its value alone, since
// the parts go to the result lists.
bool SplitUnitsAndBuilding(TextSegment& rest, TextSegment& a, TextSegment& b, TextSegment& c,
                           std::uint32_t passFlags) {
  TakePrefixPart(rest, a, SubBuildingGrammar, passFlags);
  if (a.HasNoUnits() || !HasOnlyHints(a, D_SBLDG)) return false;
  // The name comes off the back before the second designation is sought, so whatever lies between
  // them must end up in c or the split fails.
  TakeSuffixPart(rest, b, BuildingGrammar, passFlags);
  if (b.HasNoUnits() || !HasOnlyHints(b, D_BLDG)) return false;
  TakePrefixPart(rest, c, SubBuildingGrammar, passFlags);
  if (!c.HasNoUnits() && !HasOnlyHints(c, D_SBLDG)) return false;
  return rest.HasNoUnits();
}

bool RecognizeSubBuilding27(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), a, b, c;
  if (!SplitUnitsAndBuilding(rest, a, b, c, passValue)) return false;
  // An empty second designation counts with the segment's own score.
  const bool second = !c.HasNoUnits();
  // The divisor stays three. With 90 for a, 80 for b, 60 on the segment and no c, the mean is (90
  // + 60 + 80) / 3 = 76.
  const std::int32_t mean =
      (a.GetScore() + (second ? c.GetScore() : segment.GetScore()) + b.GetScore()) / 3;
  segment.AddHint(a.GetHintMask() | b.GetHintMask() | (second ? c.GetHintMask() : 0),
                  a.GetWeight() + b.GetWeight() + (second ? c.GetWeight() : 0));
  segment.SetScore(static_cast<std::int32_t>(passValue), mean, 0);
  return true;
}

bool BuildSubBuilding27(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TextSegment rest(segment), a, b, c;
  if (!SplitUnitsAndBuilding(rest, a, b, c, kSubBuildingBothPasses)) return false;
  for (const TextSegment* unit : {&a, &c}) {
    // Only c can be empty here, as the split fails on an empty a.
    if (unit->HasNoUnits()) continue;
    AddPendingSubBuilding(results, *unit);
    // Raises the weight by one for the part handed over and adds no hint bits.
    segment.AddHint(0, 1);
  }
  AddPart(results, &GrammarResultSet::BuildingList, b);
  segment.AddHint(0, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 27) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding27, &BuildSubBuilding27};

}  // namespace QV
