// Number-word helpers: the last or first word of a text read as a house
// number, a kilometre distance in metres, and the search for a second
// number word, plus the compact form of postal codes.

#include "processors/base/CountryProcessor.h"

#include <limits>

#include "processors/terms/TermBase.h"

namespace QV {
namespace {

constexpr std::uint32_t kDigitClass = 0x80000;

bool IsAsciiDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }

// Digits but for the last character; a word holding a character above
// U+00FF and no digit of the class table never qualifies.
bool IsNumberWord(const UniString& word) {
  const std::uint32_t n = word.GetUnitLength();
  const char16_t* u = word.GetUnits();
  bool wide = false;
  for (std::uint32_t i = 0; i < n; ++i) wide = wide || u[i] > 0xFF;
  if (wide && (word.GetClassFlags() & kDigitClass) == 0) return false;
  // The last unit is not tested, so 12A passes and 1A2 fails; an empty word also passes. Writing i
  // + 1 < n instead of n - 1 avoids unsigned wraparound when n is 0.
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    if (!IsAsciiDigitUnit(u[i])) return false;
  }
  return true;
}

// Only the two ends are tested, so 12-14 qualifies and 12A does not.
bool IsDigitWord(const UniString& word) {
  const std::uint32_t n = word.GetUnitLength();
  return n != 0 && IsAsciiDigitUnit(word.GetUnits()[0]) && IsAsciiDigitUnit(word.GetUnits()[n - 1]);
}

bool AllAsciiDigits(const UniString& word) {
  if (word.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < word.GetUnitLength(); ++i) {
    if (!IsAsciiDigitUnit(word.GetUnits()[i])) return false;
  }
  return true;
}

// The decimal value of an all-digit text, held at the largest 32-bit value.
std::uint64_t ValueOf(const UniString& digits) {
  // The subtraction below does not check its input, so callers must pass ASCII digits only.
  // Capping inside the loop keeps v small enough that the next step cannot overflow 64 bits,
  // however long the text is.
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t v = 0;
  for (std::uint32_t i = 0; i < digits.GetUnitLength(); ++i) {
    v = v * 10 + static_cast<std::uint64_t>(digits.GetUnits()[i] - u'0');
    if (v > kMax) return kMax;
  }
  return v;
}

}  // namespace

bool CountryProcessor::SplitTrailingNumberWord(const UniString& text, UniString& rest, UniString& word,
                                               bool allowSingle) const {
  if (text.FindChar(u' ', 0) < 0 && !(allowSingle && text.GetCharLength() <= 1)) return false;
  rest.Assign(text);
  // From here on rest and word are overwritten even if the result is false, so a caller must check
  // the result before using them.
  word = UniString::TakeTailAt(u' ', rest);
  return IsNumberWord(word);
}

bool CountryProcessor::SplitLeadingNumberWord(const UniString& text, UniString& rest, UniString& word,
                                              bool /*allowSingle*/) const {
  // At least three words are required, and a shorter text leaves rest and word untouched.
  if (text.CountWords() < 3) return false;
  rest.Assign(text);
  word = UniString::TakeHeadAt(u' ', rest);
  return IsNumberWord(word);
}

// Zero stands for text that is no distance, and also for a distance of zero; values too large for
// 32 bits are held at the maximum.
std::uint32_t CountryProcessor::ParseKilometreValue(const UniString& text) const {
  UniString t(text);
  t.NormalizeForCompare(false);
  const std::int32_t words = t.CountWords();
  if (t.IsEmpty() || words > 2) return 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  if (words <= 1) {
    // A single word is whole kilometres, so 12 gives 12000. Full-width digits are accepted here,
    // but not in the two-word form.
    for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
      const char16_t u = t.GetUnits()[i];
      if (!IsAsciiDigitUnit(u) && !(u >= u'\uFF10' && u <= u'\uFF19')) return 0;
    }
    const std::uint64_t v =
        static_cast<std::uint64_t>(t.ParseDigits(0, static_cast<std::int32_t>(t.GetCharLength()))) * 1000;
    return static_cast<std::uint32_t>(v > kMax ? kMax : v);
  }
  UniString fraction(t);
  const UniString km = UniString::TakeHeadAt(u' ', fraction);
  if (!AllAsciiDigits(km) || !AllAsciiDigits(fraction)) return 0;
  // Digits beyond metres are dropped, not rounded: "3 4567" gives 3456. The cut also keeps the
  // length a valid index into kScale.
  if (fraction.GetUnitLength() > 3) fraction.Truncate(3);
  static constexpr std::uint64_t kScale[] = {0, 100, 10, 1};
  // The scale depends on how many digits the fraction has, so leading zeros count: "12 5" gives
  // 12500 and "12 05" gives 12050.
  const std::uint64_t v = ValueOf(km) * 1000 + kScale[fraction.GetUnitLength()] * ValueOf(fraction);
  return static_cast<std::uint32_t>(v > kMax ? kMax : v);
}

// Words are moved from the front of rest, at most ten of them. "Route 12 km 5 north" ends with
// prefix "Route km", number 12, word 5 and rest "north". If number is already filled on entry, the
// first digit word found ends the search.
bool CountryProcessor::FindSecondNumberWord(UniString& prefix, UniString& number, UniString& word,
                                            UniString& rest) const {
  if (rest.FindChar(u' ', 0) < 0) return false;
  for (int i = 0; i < 10; ++i) {
    word = UniString::TakeHeadAt(u' ', rest);
    if (IsDigitWord(word)) {
      if (!number.IsEmpty()) return true;
      number.Assign(word);
    } else {
      prefix.AppendWithSeparator(word, u' ');
    }
    // The last word is not examined, so a second number counts only when more text follows it.
    // After a false result the arguments keep whatever was moved so far.
    if (rest.FindChar(u' ', 0) < 0) return false;
  }
  return false;
}

void CountryProcessor::CleanPostalCodeText(UniString& text, bool dropHyphens) {
  UniString t(text);
  if (t.FindChar(u' ', 0) >= 0 || t.FindChar(u'\t', 0) >= 0) t.TrimFull();
  t.RemoveCodePoint(u' ');
  t.ToUpper();
  UniString clean(m_pAllocator);
  // Anything but ASCII letters and digits is dropped, apart from hyphens and slashes when
  // dropHyphens is false: "ab-12 3" becomes AB-123, or AB123 with the flag set.
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
    const char16_t u = t.GetUnits()[i];
    const bool keep = IsAsciiDigitUnit(u) || (u >= u'A' && u <= u'Z') ||
                      (!dropHyphens && (u == u'-' || u == u'/'));
    if (keep) clean.AppendCodePoint(u);
  }
  // The flag is set only on a real change, which includes a mere change of case, and is not reset
  // here, so it stays set across calls.
  if (SameUnits(clean, text)) return;
  m_bTextReformatted = 1;
  text.AssignOrClear(clean);
}

}  // namespace QV
