// A French number and letter, "/" and a number ("12B/3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts exactly three tokens (number, word, number) with "/" between the last two, after
// stripping a leading number sign, and marks the segment as both building and number.
bool RecognizeHouseNumberRule408(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 3 || !IsNumberTokenAt(segment, 0) || !IsWordTokenAt(segment, 1) ||
      !IsNumberTokenAt(segment, 2)) {
    return false;
  }
  // Index 1 is the word, so in "12B/3" this looks between "B" and "3"; the gap after "12" is not
  // tested.
  if (!SeparatorAfterIs(segment, 1, "/")) return false;
  AddHintAndScore(segment, passValue, D_BLDG | D_NR, 2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 408) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule408,
    &BuildSegmentSignAndNumber};

}  // namespace QV
