// A Canadian civic number behind a number sign ("# 12", "NO 12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule506(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (TakeNumberSign(segment, workspace, parser).HasNoUnits() || segment.HasNoUnits()) return false;
  if (segment.GetCount() >= 2 || !IsNumberTokenAt(segment, 0)) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 506) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule506,
    &BuildSegmentSignAndNumber};

}  // namespace QV
