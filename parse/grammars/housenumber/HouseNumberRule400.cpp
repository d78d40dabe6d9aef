// A plain French house number, after optional number words ("N° 12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Strips the sign and then leading lexicon words from the segment itself, and accepts it if
// exactly one number remains. Building is left to a helper shared with rule 405.
bool RecognizeHouseNumberRule400(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  segment.TakeLongestPrefixWhere(&IsLexiconClass8Segment, workspace, parser, 0, 1);
  // A text made up of sign and words alone ends here, before its tokens are read.
  if (segment.HasNoUnits()) return false;
  if (segment.GetCount() != 1 || !IsNumberTokenAt(segment, 0)) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 400) = {
    1, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule400,
    &BuildSegmentSignAndNumber};

}  // namespace QV
