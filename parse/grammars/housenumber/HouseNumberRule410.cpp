// A French number with a repetition suffix ("12 BIS", "12B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts a segment that the number-and-suffix test covers in full, after a leading number sign
// has been stripped.
bool RecognizeHouseNumberRule410(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  // The prefix is taken from the segment itself, not from a probe copy as in rule 407, so whatever
  // is left afterwards shows what the suffix form did not cover.
  segment.TakeLongestPrefixWhere(&IsNumberBisTerSegment, workspace, parser, 0, 1);
  if (!segment.GetMatchText().IsEmpty() && !segment.HasNoUnits()) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 410) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule410,
    &BuildSegmentSignAndNumber};

}  // namespace QV
