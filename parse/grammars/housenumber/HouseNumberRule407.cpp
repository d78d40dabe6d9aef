// A French number and one letter ("12 C"); a repetition suffix is left to
// rule 410, and an "R" before a word that is no street type ("12 R DE
// LA PAIX") reads as the street's abbreviation.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Street-type words of the dictionary.
constexpr std::uint32_t kStreetTypeClass = 0x800;

bool RecognizeHouseNumberRule407(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  TextSegment probe(segment);
  if (!probe.TakeLongestPrefixWhere(&IsNumberBisTerSegment, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0)) return false;
  const bool sameOrigin = segment.IsSameOriginAt(1);
  if (sameOrigin && (!IsWordTokenAt(segment, 1) || TokenLengthAt(segment, 1) > 1)) return false;
  if (sameOrigin && segment.GetToken(1).matchText.EqualsAscii("R") && segment.IsSameOriginAt(2) &&
      (segment.GetWordInfoAt(2, 1).classBits & kStreetTypeClass) == 0) {
    return false;
  }
  if (!IsBlankSeparator(segment.GetToken(0).trailingSeparators) &&
      !SeparatorAfterIs(segment, 0, "-")) {
    return false;
  }
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 407) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule407,
    &BuildSegmentSignAndNumber};

}  // namespace QV
