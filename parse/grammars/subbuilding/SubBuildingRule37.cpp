// Sub-building rule 37 (no list): two or three sub-building designations in
// a row, cut from the end ("BLOCK A FLOOR 3 UNIT 5"); the build hands them
// over as pending values, the last one first.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// The designations from the end: A last, then B, then what is left (C).
bool SplitDesignations(TextSegment& rest, TextSegment& a, TextSegment& b, TextSegment* hintsOfB) {
  TakeSuffixPartEither(rest, a, SubBuildingGrammar);
  if (a.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment whole;
  if (SubBuildingReadsWhole(rest, &whole)) {
    b = rest;
    if (hintsOfB != nullptr) *hintsOfB = whole;
    rest.Clear();
    return true;
  }
  TakeSuffixPartEither(rest, b, SubBuildingGrammar);
  if (b.HasNoUnits()) return false;
  if (hintsOfB != nullptr) *hintsOfB = b;
  return rest.HasNoUnits() || SubBuildingReadsWhole(rest);
}

bool RecognizeSubBuilding37(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), a, b, bHints;
  if (!SplitDesignations(rest, a, b, &bHints)) return false;
  ElementHintMask hints = a.GetHintMask() | bHints.GetHintMask();
  std::int32_t weight = a.GetWeight() + bHints.GetWeight();
  TextSegment c;
  if (!rest.HasNoUnits() && SubBuildingReadsWhole(rest, &c)) {
    hints |= c.GetHintMask();
    weight += c.GetWeight();
  }
  segment.AddHint(hints, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding37(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TextSegment rest(segment), a, b;
  if (!SplitDesignations(rest, a, b, nullptr)) return true;
  AddPendingSubBuilding(results, a);
  AddPendingSubBuilding(results, b);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 37) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding37, &BuildSubBuilding37};

}  // namespace QV
