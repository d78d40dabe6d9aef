// A French number pair with "/" ("12/3"): a house and a building number.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Strips an optional sign from the segment and accepts exactly two numbers with "/" between them.
// The hint names both a building and a number, with a weight of 2.
bool RecognizeHouseNumberRule405(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  // The count is tested first, so "12/3/4" is refused before its tokens are looked at.
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0) || !IsNumberTokenAt(segment, 1)) {
    return false;
  }
  if (!SeparatorAfterIs(segment, 0, "/")) return false;
  AddHintAndScore(segment, passValue, D_BLDG | D_NR, 2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 405) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule405,
    &BuildSegmentSignAndNumber};

}  // namespace QV
