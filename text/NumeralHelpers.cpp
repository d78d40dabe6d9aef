// Numeral tables and character sets; digit and kanji-numeral search, the
// conversion of kanji numerals to decimal text, and full-width forms.

#include "text/NumeralHelpers.h"

#include <utility>

#include "text/constants/ConstStringTable.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

static UniString FromUtf8(const char* text) { return UniString::ConstructFromText(text, 4); }

const std::array<UniString, kKanjiNumeralCount>& KanjiNumerals() {
  static const std::array<UniString, kKanjiNumeralCount> table = {
      FromUtf8("\u3007"), FromUtf8("\u4E00"), FromUtf8("\u4E8C"), FromUtf8("\u4E09"),
      FromUtf8("\u56DB"), FromUtf8("\u4E94"), FromUtf8("\u516D"), FromUtf8("\u4E03"),
      FromUtf8("\u516B"), FromUtf8("\u4E5D"), FromUtf8("\u5341"), FromUtf8("\u767E"),
      FromUtf8("\u5343"), UniString()};
  return table;
}

const std::array<UniString, kGeoDirectionWordCount>& GeoDirectionWords() {
  static const std::array<UniString, kGeoDirectionWordCount> table = {
      FromUtf8("\u5317"), FromUtf8("\u6771"), FromUtf8("\u897F"), FromUtf8("\u5357"),
      FromUtf8("KITA"),   FromUtf8("HIGASHI"), FromUtf8("NISHI"), FromUtf8("MINAMI"),
      FromUtf8("\u4E1C"), UniString()};
  return table;
}

// The program's constant "-" (a global constant string, so read only once
// the library has loaded).
const UniString& HyphenString() { return ConstString(ConstStringPos::usHYPHEN); }

// The tables exist before any exported function runs; asking for them first
// from here keeps them independent of the order in which files initialise.
[[maybe_unused]] static const bool s_numeralTablesBuilt =
    (KanjiNumerals(), GeoDirectionWords(), true);

// ---------------------------------------------------------------------------
// Character sets
// ---------------------------------------------------------------------------

static constexpr std::int32_t kMultiplierValues[] = {10, 100, 1000};

std::int32_t KanjiNumeralValue(std::uint32_t cp) {
  if (cp == 0xFF10) return 0;
  const auto& numerals = KanjiNumerals();
  for (std::size_t k = 0; k + 1 < kKanjiNumeralCount; ++k) {
    const UniString& entry = numerals[k];
    if (entry.GetCharLength() != 1 || entry.FirstCodePoint() != cp) continue;
    return k < kFirstKanjiMultiplier ? static_cast<std::int32_t>(k)
                                     : kMultiplierValues[k - kFirstKanjiMultiplier];
  }
  return -1;
}

// の and ノ, the one-character constant strings.
static std::uint32_t NoHiragana() {
  return kConstStringTable[ConstStringPos::usNO_HIRAGANA].value[0];
}
static std::uint32_t NoKatakana() {
  return kConstStringTable[ConstStringPos::usNO_KATAKANA].value[0];
}

bool IsDashCharacter(std::uint32_t cp) {
  switch (cp) {
    case 0x2D: case 0xAD: case 0x2043: case 0x2212: case 0xFF0D: case 0xFF70: case 0x30FC:
      return true;
    default:
      break;
  }
  if (cp >= 0x2010 && cp <= 0x2015) return true;
  return cp == NoHiragana() || cp == NoKatakana();
}

bool IsNumberSeparator(std::uint32_t cp) {
  return IsWhiteSpaceCodePoint(cp) || IsDashCharacter(cp);
}

// ---------------------------------------------------------------------------
// Digit and kanji-numeral search
// ---------------------------------------------------------------------------

// First index at or after start whose character passes `test`; -1 when start
// is outside the string or there is none.
template <typename Test>
static std::int32_t FindFrom(const UniString& s, std::int32_t start, Test test) {
  const std::int32_t length = static_cast<std::int32_t>(s.GetCharLength());
  if (start < 0 || start >= length) return -1;
  for (std::int32_t i = start; i < length; ++i) {
    if (test(s.CodePointAt(i))) return i;
  }
  return -1;
}

// Last index of the run of characters passing `test` that begins at start;
// -1 when start is outside the string or its character fails.
template <typename Test>
static std::int32_t RunEndFrom(const UniString& s, std::int32_t start, Test test) {
  const std::int32_t length = static_cast<std::int32_t>(s.GetCharLength());
  if (start < 0 || start >= length || !test(s.CodePointAt(start))) return -1;
  std::int32_t i = start;
  while (i + 1 < length && test(s.CodePointAt(i + 1))) ++i;
  return i;
}

std::int32_t UniString::FindDigit(std::int32_t start) const {
  return FindFrom(*this, start, IsNumeralDigit);
}

std::int32_t UniString::DigitRunEnd(std::int32_t start) const {
  return RunEndFrom(*this, start, IsNumeralDigit);
}

std::int32_t UniString::FindZero(std::int32_t start) const {
  return FindFrom(*this, start, IsZeroDigit);
}

std::int32_t UniString::FindKanjiNumeral(std::int32_t start) const {
  return FindFrom(*this, start, IsKanjiNumeral);
}

std::int32_t UniString::KanjiNumeralRunStartBefore(std::int32_t pos) const {
  if (IsEmpty() || pos <= 0 || pos >= static_cast<std::int32_t>(m_charLength)) return -1;
  if (!IsKanjiNumeral(CodePointAt(pos - 1))) return -1;
  std::int32_t first = pos - 1;
  while (first > 0 && IsKanjiNumeral(CodePointAt(first - 1))) --first;
  return first;
}

std::int32_t UniString::KanjiNumeralRunEnd(std::int32_t start) const {
  return RunEndFrom(*this, start, IsKanjiNumeral);
}

// ---------------------------------------------------------------------------
// Conversion of numbers
// ---------------------------------------------------------------------------

UniString UniString::ConstructFromKanjiNumeral(const UniString& source, std::int32_t start,
                                               std::int32_t end) {
  const std::int32_t length = static_cast<std::int32_t>(source.m_charLength);
  // 32-bit arithmetic that wraps instead of overflowing.
  std::uint32_t sum = 0;
  if (start >= 0 && start < end && start < length) {
    std::int32_t i = start;
    for (;;) {
      const std::int32_t value = KanjiNumeralValue(source.CodePointAt(i));
      if (value < 0) break;
      if (value >= 10) {
        sum += static_cast<std::uint32_t>(value);
        i += 1;
      } else {
        // The multiplier may stand at end or beyond: only the source's
        // length bounds the look-ahead.
        const std::int32_t next =
            i + 1 < length ? KanjiNumeralValue(source.CodePointAt(i + 1)) : -1;
        if (next >= 10) {
          sum += static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(next);
          i += 2;
        } else {
          sum += static_cast<std::uint32_t>(value);
          i += 1;
        }
      }
      if (i >= end || i >= length) break;
    }
  }
  return ConstructFromSigned32(source.GetAllocator(), static_cast<std::int32_t>(sum));
}

std::int32_t UniString::SetFromDigitRun(const UniString& source, std::int32_t start,
                                        std::int32_t end) {
  if (start < 0) {
    AssignUnits(nullptr, 0);
    return 0;
  }
  // Read before writing: the source may be this string.
  const std::int32_t length = static_cast<std::int32_t>(source.m_charLength);
  std::uint32_t value = 0;  // wraps instead of overflowing
  for (std::int32_t i = start; i < end && i < length; ++i) {
    const std::uint32_t cp = source.CodePointAt(i);
    if (!IsPlainDigit(cp)) break;
    value = value * 10 + (cp >= 0xFF10 ? cp - 0xFF10 : cp - 0x30);
  }
  const std::int32_t result = static_cast<std::int32_t>(value);
  AssignSignedNumber(result);
  return result;
}

// The decimal text of the kanji numeral run of `source` from start up to
// end, in full-width digits when asked.
static UniString DigitsOfKanjiRun(const UniString& source, std::int32_t start, std::int32_t end,
                                  bool fullWidth) {
  UniString digits = UniString::ConstructFromKanjiNumeral(source, start, end);
  if (fullWidth) digits.ToFullWidthDigits();
  return digits;
}

bool UniString::ReplaceNumeralWithDigits(std::int32_t lower, std::int32_t pos, bool fullWidth) {
  if (lower >= pos || pos > static_cast<std::int32_t>(m_charLength)) return false;
  const std::int32_t s = KanjiNumeralRunStartBefore(pos);
  if (s < 0) return false;
  const std::int64_t wanted = std::int64_t{pos} - lower;
  const std::int32_t pieceLength = wanted > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(wanted);
  const UniString piece = ConstructSubstring(*this, s, pieceLength);
  const UniString digits = DigitsOfKanjiRun(piece, 0, pos, fullWidth);
  UniString result = ConstructConcat3(ConstructLeft(*this, s), digits,
                                      ConstructSubstring(*this, pos, -1));
  *this = std::move(result);
  return true;
}

bool UniString::ConvertKanjiNumeralRun(std::int32_t pos, bool fullWidth, bool backward) {
  const std::int32_t length = static_cast<std::int32_t>(m_charLength);
  std::int32_t start;
  if (backward) {
    start = KanjiNumeralRunStartBefore(pos);
  } else {
    if (pos >= length) return false;
    start = FindKanjiNumeral(pos);
  }
  if (start < 0) return false;
  const std::int32_t last = KanjiNumeralRunEnd(start);
  if (last < 0) return false;
  if (last + 1 < length) return ReplaceNumeralWithDigits(start, last + 1, fullWidth);
  // The run ends the string.
  const UniString digits = DigitsOfKanjiRun(*this, start, length, fullWidth);
  UniString result = ConstructConcat(ConstructLeft(*this, start), digits);
  *this = std::move(result);
  return true;
}

// ---------------------------------------------------------------------------
// Full-width forms
// ---------------------------------------------------------------------------

static constexpr char16_t kFullWidthOffset = 0xFEE0;

// Adds the full-width offset to every unit in [first, last]; true when one
// changed. The units keep their count, so only the flags need recomputing.
static bool ShiftToFullWidth(UniString& s, char16_t first, char16_t last, char16_t first2,
                             char16_t last2) {
  std::uint32_t* lengthField = nullptr;
  char16_t* units = s.GetBufferAndLengthField(&lengthField);
  const std::uint32_t n = *lengthField;
  bool changed = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = units[i];
    if ((u >= first && u <= last) || (u >= first2 && u <= last2)) {
      units[i] = static_cast<char16_t>(u + kFullWidthOffset);
      changed = true;
    }
  }
  if (changed) s.RecomputeLengthsAndFlags();
  return changed;
}

bool UniString::ToFullWidthLetters() {
  if ((m_classFlags & (CC_UPPER | CC_LOWER)) == 0) return false;
  return ShiftToFullWidth(*this, u'A', u'Z', u'a', u'z');
}

bool UniString::ToFullWidthDigits() {
  if ((m_classFlags & CC_DIGIT) == 0) return false;
  return ShiftToFullWidth(*this, u'0', u'9', u'0', u'9');
}

UniString UniString::ConstructFullWidthDigits(const UniString& source) {
  UniString copy(source);
  copy.ToFullWidthDigits();
  return copy;
}

UniString UniString::ConstructFullWidthDigitsReporting(const UniString& source, bool& changed) {
  UniString copy(source);
  changed = copy.ToFullWidthDigits();
  return copy;
}

UniString UniString::ConstructFullWidthLetters(const UniString& source) {
  UniString copy(source);
  copy.ToFullWidthLetters();
  return copy;
}

}  // namespace QV
