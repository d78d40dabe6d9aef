// A Canadian civic number and a single letter, glued or apart ("12A",
// "12 A"), with nothing but white space after the letter.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule501(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0)) return false;
  if (TokenLengthAt(segment, 1) > 1 || !IsWordTokenAt(segment, 1)) return false;
  UniString after(segment.GetToken(1).trailingSeparators);
  after.TrimIfSpaced();
  if (!after.IsEmpty()) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 501) = {
    1, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule501,
    &BuildWholeTextNumber};

}  // namespace QV
