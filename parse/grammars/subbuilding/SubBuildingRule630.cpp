// Sub-building rule 630 (AUS): two or three sub-building designations one
// after the other ("UNIT 3 LEVEL 2"); each becomes a pending value.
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

bool RecognizeSubBuilding630(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment), first(segment), second(segment);
  TakePrefixPart(rest, first, SubBuildingGrammar, kSubBuildingBothPasses);
  if (first.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment whole(rest);
  if (whole.MatchSubGrammar8(kSubBuildingBothPasses, true)) {
    AddJointMark(segment, passValue, first, whole);
    return true;
  }
  TakePrefixPart(rest, second, SubBuildingGrammar, kSubBuildingBothPasses);
  if (second.HasNoUnits()) return false;
  if (rest.HasNoUnits()) {
    // Two parts: the empty third stands for the segment as it is.
    const TokenRange itself(segment);
    AddJointMark(segment, passValue, first, second);
    segment.AddHint(itself.GetHintMask(), itself.GetWeight());
    return true;
  }
  TextSegment third(rest);
  if (!third.MatchSubGrammar8(kSubBuildingBothPasses, true)) return false;
  AddJointMark(segment, passValue, first, second);
  segment.AddHint(third.GetHintMask(), third.GetWeight());
  return true;
}

// The longest sub-building prefix in pass 1, else in pass 2.
void TakePrefixEither(TextSegment& rest, TextSegment& part) {
  TakePrefixPart(rest, part, SubBuildingGrammar, 1);
  if (part.HasNoUnits()) TakePrefixPart(rest, part, SubBuildingGrammar, 2);
}

bool BuildSubBuilding630(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TextSegment rest(segment), first(segment), second(segment);
  TakePrefixEither(rest, first);
  TextSegment whole(rest);
  if (!rest.HasNoUnits() && whole.MatchSubGrammar8(kSubBuildingBothPasses, true)) {
    second = whole;
    rest.Clear();
  } else {
    TakePrefixEither(rest, second);
  }
  AddPendingSubBuilding(results, first);
  AddPendingSubBuilding(results, second);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 630) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding630, &BuildSubBuilding630};

}  // namespace QV
