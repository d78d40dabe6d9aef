// A French number, "/", a number and a letter ("12/3B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts exactly three tokens (number, number, one-letter word) with "/" after the first, once a
// leading number sign has been stripped.
bool RecognizeHouseNumberRule415(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 3 || !IsNumberTokenAt(segment, 0)) return false;
  if (!SeparatorAfterIs(segment, 0, "/")) return false;
  // The letter may be one character at most, so "12/3B" passes and "12/3BC" fails. The gap between
  // "3" and "B" is not tested.
  if (TokenLengthAt(segment, 2) > 1 || !IsNumberTokenAt(segment, 1) || !IsWordTokenAt(segment, 2)) {
    return false;
  }
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 415) = {
    4, 8, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule415,
    &BuildSegmentSignAndNumber};

}  // namespace QV
