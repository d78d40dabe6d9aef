// A Qatari number with an optional single letter ("12", "12B").
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Refuses a segment that begins with an ordinal, then strips the number sign and accepts either
// one number or a number with a one-letter word, such as "12B". BuildWholeTextNumber makes the
// value.
bool RecognizeHouseNumberRule148(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The ordinal test takes tokens off its range, so it runs on a copy.
  TextSegment probe(segment);
  if (!probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  if (!StripNumberSign(segment, workspace, parser) || segment.GetUnitCount() > 2) return false;
  if (segment.GetCount() == 1) {
    if (!IsNumberTokenAt(segment, 0)) return false;
  } else if (segment.GetCount() == 2) {
    if (!IsNumberTokenAt(segment, 0) ||
        segment.GetToken(0).normalizedTrailingSeparators.FindChar(u' ', 0) >= 0 ||
        !IsWordTokenAt(segment, 1) || TokenLengthAt(segment, 1) != 1) {
      return false;
    }
  } else {
    return false;
  }
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 148) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule148,
    &BuildWholeTextNumber};

}  // namespace QV
