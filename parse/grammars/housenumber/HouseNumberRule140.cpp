// A Taiwanese number after a number sign ("N°5", "N 5").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Drops a number sign, a literal "N" and a lexicon-class prefix in that order, and accepts if
// exactly one number token is left. None of the three is required, so a plain "5" passes too.
bool RecognizeHouseNumberRule140(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.IsEmpty()) return false;
  if (rest.GetToken(0).matchText.EqualsAscii("N")) {
    rest.DropFront(1);
    // A lone "N" has no number after it and stops here.
    if (rest.IsEmpty()) return false;
  }
  rest.TakeLongestPrefixWhere(&IsLexiconClass8Segment, workspace, parser, 0, 1);
  if (rest.GetCount() != 1 || !IsNumberTokenAt(rest, 0)) return false;
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 140) = {
    1, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule140,
    &BuildRangeSignAndNumber};

}  // namespace QV
