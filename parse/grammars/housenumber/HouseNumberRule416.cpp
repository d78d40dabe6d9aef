// A French number and letter on both sides of "/" ("12A/3B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts exactly four tokens, two pairs of a number and a one-letter word with "/" between the
// pairs, once a leading number sign has been stripped.
bool RecognizeHouseNumberRule416(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 4 || TokenLengthAt(segment, 1) > 1 || !IsNumberTokenAt(segment, 0) ||
      !IsWordTokenAt(segment, 1)) {
    return false;
  }
  // Index 1 is the first letter: in "12A/3B" the slash follows "A". The gaps inside the two pairs
  // are not tested.
  if (!SeparatorAfterIs(segment, 1, "/")) return false;
  if (TokenLengthAt(segment, 3) > 1 || !IsNumberTokenAt(segment, 2) || !IsWordTokenAt(segment, 3)) {
    return false;
  }
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 416) = {
    4, 10, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule416,
    &BuildSegmentSignAndNumber};

}  // namespace QV
