// A Ukrainian pair of numbers joined by a tilde in one token ("12~14").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// The postal-code grammar takes the segment with a score above 89.
bool IsLikelyPostalCode(const TextSegment& segment) {
  TextSegment code(segment);
  return code.MatchSubGrammar12(1, true) && code.GetScore() > 89;
}

// Trimmed, not empty and nothing but decimal digits.
bool IsDigitPart(UniString part) {
  part.TrimIfSpaced();
  if (part.IsEmpty()) return false;
  const std::int32_t n = static_cast<std::int32_t>(part.GetCharLength());
  for (std::int32_t k = 0; k < n; ++k) {
    const std::uint32_t cp = part.CodePointAt(k);
    if (cp > 0xFFFF || CharClassOf(cp) != CharClassOf('0')) return false;
  }
  return true;
}

bool RecognizeHouseNumberRule113(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (IsLikelyPostalCode(segment)) return false;
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.GetCount() != 1) return false;
  UniString t = rest.GetText(0);
  t.TrimIfSpaced();
  const std::int32_t i = t.FindChar(u'~', 0);
  if (i < 1) return false;
  if (!IsDigitPart(UniString::ConstructSubstring(t, 0, i)) ||
      !IsDigitPart(UniString::ConstructSubstring(t, i + 1, -1))) {
    return false;
  }
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 113) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule113,
    &BuildRangeSignAlwaysAndNumber};

}  // namespace QV
