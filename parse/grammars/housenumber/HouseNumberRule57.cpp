// A Bhutanese house number behind its marker words ("H NO 12", "PLOT NO
// 12 A").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool IsOrdinalSuffix(const UniString& text) {
  return text.EqualsAscii("ST") || text.EqualsAscii("ND") || text.EqualsAscii("RD") ||
         text.EqualsAscii("TH");
}

// Empty, digits, letters then digits, or digits then one letter.
bool IsEmptyOrNumberShape(const UniString& text) {
  return text.IsEmpty() || IsDigitText(text) || IsLettersThenDigitsText(text) ||
         IsDigitsThenLetterText(text);
}

bool RecognizeHouseNumberRule57(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  for (int turn = 0; turn < 2; ++turn) {
    DropMarkerWords(rest);
    if (rest.IsEmpty()) return false;
  }
  if (rest.GetLastToken().trailingSeparators.FindChar(u'.', 0) >= 0) return false;
  const std::uint64_t n = rest.GetCount();
  for (std::uint64_t i = 0; i + 1 < n; ++i) {
    const TokenEntry& t = rest.GetToken(i);
    if (t.normalizedTrailingSeparators.FindChar(u',', 0) >= 0) return false;
    if (t.digitsOnly != 0 && t.trailingSeparators.IsEmpty() &&
        IsOrdinalSuffix(rest.GetToken(i + 1).matchText)) {
      return false;
    }
  }
  const TokenEntry& last = rest.GetLastToken();
  if (rest.IsSameOriginAt(static_cast<std::int32_t>(n)) && last.digitsOnly != 0 &&
      last.trailingSeparators.IsEmpty() &&
      IsOrdinalSuffix(rest.GetTokenAt(static_cast<std::int32_t>(n), true).matchText)) {
    return false;
  }
  bool digits = false;
  for (std::uint64_t i = 0; i < n; ++i) digits = digits || rest.GetToken(i).hasDigits != 0;
  if (!digits && !IsRomanNumeralText(rest.GetMatchText())) return false;
  if (rest.FindAnyLexiconClass(true)) {
    for (std::uint64_t i = 0; i < n; ++i) {
      if (rest.GetToken(i).matchText.GetCharLength() > 1 &&
          TokenRange::ConstructSub(rest, i, 1).FindAnyLexiconClass(true)) {
        return false;
      }
    }
  }
  UniString previous;
  for (std::uint64_t i = 0; i < n; ++i) {
    const UniString& current = rest.GetToken(i).matchText;
    if (!IsShortLetterText(current) && !IsDigitText(current) && !IsLettersThenDigitsText(current) &&
        !IsDigitsThenLetterText(current) && !IsRomanNumeralText(current)) {
      return false;
    }
    if (IsShortLetterText(current) && current.GetCharLength() == 3) {
      const UniString next = i + 1 < n ? rest.GetToken(i + 1).matchText : UniString();
      if (IsEmptyOrNumberShape(previous) && IsEmptyOrNumberShape(next)) return false;
    }
    previous = current;
  }
  const std::int32_t score = n == 2 ? 70 : n == 3 ? 80 : n == 4 ? 90 : 100;
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, n >= 2 && n <= 4 ? 0 : 60);
  return true;
}

bool BuildHouseNumberRule57(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  DropMarkerWords(rest);
  if (rest.IsEmpty()) return false;
  DropMarkerWords(rest);
  const std::uint64_t k = segment.GetCount() - rest.GetCount();
  MarkerText(value) = TokenRange::ConstructSub(segment, 0, k).GetText(0);
  NumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 57) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule57,
    &BuildHouseNumberRule57};

}  // namespace QV
