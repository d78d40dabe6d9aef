// An Indian house number after its marker words ("H NO 12", "PLOT NO
// 12/A"): numbers, letters-then-digits or digits-then-letter, short words
// and Roman numerals.
#include <string>

#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// Digits and no letters, or letters then digits, or digits then a letter.
bool IsNumberLike(const UniString& text) {
  const std::uint32_t classes = text.GetClassFlags();
  if ((classes & CC_DIGIT) != 0 && (classes & (CC_UPPER | CC_LOWER)) == 0) return true;
  return IsLettersThenDigitsText(text) || IsDigitsThenLetterText(text);
}

bool RecognizeHouseNumberRule25(TextSegment& segment, ParseWorkspace*,
                                GeneralParser&, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  DropMarkerWords(rest);
  DropMarkerWords(rest);
  if (rest.IsEmpty()) return false;
  if (rest.GetLastToken().trailingSeparators.FindChar(u'.', 0) >= 0) return false;
  const std::uint64_t n = rest.GetCount();
  bool digits = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const TokenEntry& t = rest.GetToken(i);
    if (i + 1 < n && t.normalizedTrailingSeparators.FindChar(u',', 0) >= 0) return false;
    if (i > 0) {
      const TokenEntry& before = rest.GetToken(i - 1);
      if (before.digitsOnly != 0 && before.trailingSeparators.IsEmpty() &&
          t.leadingSeparators.IsEmpty() &&
          (t.matchText.EqualsAscii("ST") || t.matchText.EqualsAscii("ND") ||
           t.matchText.EqualsAscii("RD") || t.matchText.EqualsAscii("TH"))) {
        return false;
      }
    }
    digits = digits || t.hasDigits != 0;
  }
  if (!digits && !IsRomanNumeralText(rest.CopyMatchText())) return false;
  if (rest.FindAnyLexiconClass(true)) {
    for (std::uint64_t i = 0; i < n; ++i) {
      if (rest.GetToken(i).matchText.GetCharLength() > 1 &&
          TokenRange::ConstructSub(rest, i, 1).FindAnyLexiconClass(true)) {
        return false;
      }
    }
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    const UniString& cur = rest.GetToken(i).matchText;
    const std::uint32_t classes = cur.GetClassFlags();
    const bool hasDigit = (classes & CC_DIGIT) != 0;
    const bool hasLetter = (classes & (CC_UPPER | CC_LOWER)) != 0;
    if (hasDigit && !hasLetter) continue;
    if (hasDigit) {
      if (IsLettersThenDigitsText(cur) || IsDigitsThenLetterText(cur) || IsRomanNumeralText(cur)) {
        continue;
      }
      return false;
    }
    if (!hasLetter) return false;
    const std::uint32_t length = cur.GetCharLength();
    if (length > 3) return false;
    if (length >= 2) {
      const bool prevLike = i == 0 || IsNumberLike(rest.GetToken(i - 1).matchText);
      const bool nextLike = i + 1 == n || IsNumberLike(rest.GetToken(i + 1).matchText);
      if (prevLike && nextLike) return false;
    }
  }
  const std::int32_t score = n == 2 ? 70 : n == 3 ? 80 : n == 4 ? 90 : 100;
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), score, n >= 2 && n <= 4 ? 0 : 60);
  return true;
}

bool BuildHouseNumberRule25(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  DropMarkerWords(rest);
  DropMarkerWords(rest);
  if (rest.IsEmpty()) return false;
  const std::uint64_t k = segment.GetCount() - rest.GetCount();
  MarkerText(value) = TokenRange::ConstructSub(segment, 0, k).GetText(0);
  NumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 25) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule25,
    &BuildHouseNumberRule25};

}  // namespace QV
