// Sub-building rule 26 (IND): two sub-building designations in a row, each
// read by the grammar with nothing but the sub-building hint; the pair
// scores the mean of the two, and the build hands both over as pending
// values.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// The longest prefix the grammar reads under the pass flags, when its
// hints are the sub-building hint alone.
bool TakeDesignation(TextSegment& rest, TextSegment& part, std::uint32_t passFlags) {
  part.AssignRange(rest);
  part.Clear();
  rest.TakeLongestPrefixOf(part, SubBuildingGrammar, passFlags, false, true);
  const ElementHintMask hints = part.GetHintMask();
  return !part.HasNoUnits() && hints != 0 && (hints & ~static_cast<ElementHintMask>(D_SBLDG)) == 0;
}

bool RecognizeSubBuilding26(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), first, second;
  if (!TakeDesignation(rest, first, passValue) || !TakeDesignation(rest, second, passValue) ||
      !rest.HasNoUnits()) {
    return false;
  }
  segment.AddHint(first.GetHintMask(), 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue),
                   (first.GetScore() + second.GetScore()) / 2, 0);
  return true;
}

bool BuildSubBuilding26(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TextSegment rest(segment), first, second;
  const bool found = TakeDesignation(rest, first, kSubBuildingBothPasses) &&
                     TakeDesignation(rest, second, kSubBuildingBothPasses);
  if (found && rest.HasNoUnits()) {
    AddPendingSubBuilding(results, first);
    AddPendingSubBuilding(results, second);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 26) = {
    3, 15, 2, 5, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding26, &BuildSubBuilding26};

}  // namespace QV
