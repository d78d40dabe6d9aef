// Sub-building rule 15: two or three sub-building designations in a row
// ("APT 12 FLOOR 3"), each read by the grammar itself; the build leaves the
// value empty and hands each part over as a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// The shortest prefix the grammar reads, in pass 1, else in pass 2, into
// `part` (filled in place: a copy would lose its hints and weight).
void TakeShortestDesignation(TextSegment& segment, TextSegment& part) {
  for (std::uint32_t pass : {1u, 2u}) {
    part.AssignRange(segment);
    part.Clear();
    segment.TakeShortestPrefixOf(part, SubBuildingGrammar, pass, false, true);
    if (!part.HasNoUnits()) return;
  }
}

// The grammar reads the whole segment (every pass).
bool ReadsWhole(const TextSegment& segment, bool acceptAny, TextSegment* match) {
  if (segment.HasNoUnits()) return false;
  TextSegment copy(segment);
  if (!copy.MatchSubGrammar(SubBuildingGrammar, kSubBuildingBothPasses, acceptAny)) return false;
  if (match != nullptr) *match = copy;
  return true;
}

bool RecognizeSubBuilding15(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), first;
  TakeShortestDesignation(rest, first);
  if (first.HasNoUnits() || rest.HasNoUnits()) return false;
  ElementHintMask hints = first.GetHintMask();
  std::int32_t weight = first.GetWeight();
  TextSegment whole;
  if (ReadsWhole(rest, false, &whole)) {
    hints |= whole.GetHintMask();
    weight += whole.GetWeight();
  } else {
    TextSegment second;
    TakeShortestDesignation(rest, second);
    if (second.HasNoUnits()) return false;
    hints |= second.GetHintMask();
    weight += second.GetWeight();
    if (!rest.HasNoUnits()) {
      TextSegment third;
      if (!ReadsWhole(rest, true, &third)) return false;
      hints |= third.GetHintMask();
      weight += third.GetWeight();
    }
  }
  segment.AddHint(hints, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding15(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TextSegment rest(segment), part;
  TakeShortestDesignation(rest, part);
  AddPendingSubBuilding(results, part);
  if (ReadsWhole(rest, true, nullptr)) {
    AddPendingSubBuilding(results, rest);
    return true;
  }
  TakeShortestDesignation(rest, part);
  AddPendingSubBuilding(results, part);
  if (!rest.HasNoUnits()) AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 15) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding15, &BuildSubBuilding15};

}  // namespace QV
