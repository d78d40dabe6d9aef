// UniString predicates, punctuation separation and small searches.

#include <cstdint>
#include <string>

#include "text/passes/ConversionPasses.h"
#include "text/constants/GlobalConstants.h"
#include "text/UniString.h"
#include "text/UniStringPlainText.h"

namespace QV {

namespace {

// A letter of these predicates: an ASCII letter or any character from U+00C0.
constexpr bool IsLetter(std::uint32_t cp) { return IsAsciiLetter(cp) || cp >= 0xC0; }
constexpr bool IsRomanNumeralBlock(std::uint32_t cp) { return cp >= 0x2160 && cp <= 0x217F; }

// The filter pass that decodes character references.
constexpr std::int32_t kEntityFilterPass = 6;

// Walks the characters of a string: a well-formed pair is one code point, and
// lone low surrogates belong to the character before them, as the character
// length counts them.
class CharCursor {
 public:
  explicit CharCursor(const UniString& s) : m_units(s.GetUnits()), m_length(s.GetUnitLength()) {}
  bool AtEnd() const { return m_at >= m_length; }
  std::uint32_t CodePoint() const {
    const char16_t u = m_units[m_at];
    // The terminator follows the text, so the unit after m_at can be read.
    if (IsHighSurrogate(u) && IsLowSurrogate(m_units[m_at + 1])) {
      return CombineSurrogates(u, m_units[m_at + 1]);
    }
    return u;
  }
  std::int32_t Index() const { return m_index; }
  void Next() {
    ++m_at;
    while (m_at < m_length && IsLowSurrogate(m_units[m_at])) ++m_at;
    ++m_index;
  }

 private:
  const char16_t* m_units;
  std::uint32_t m_length;
  std::uint32_t m_at = 0;
  std::int32_t m_index = 0;
};

template <typename Test>
bool AnyChar(const UniString& s, Test test) {
  for (CharCursor c(s); !c.AtEnd(); c.Next()) {
    if (test(c.CodePoint())) return true;
  }
  return false;
}

template <typename Test>
bool EveryChar(const UniString& s, Test test) {
  for (CharCursor c(s); !c.AtEnd(); c.Next()) {
    if (!test(c.CodePoint())) return false;
  }
  return true;
}

// Katakana of KatakanaAdjacencyCount.
constexpr bool IsAdjacencyKatakana(std::uint32_t cp) {
  return (cp >= 0x30A0 && cp <= 0x30FF) || cp == 0x309B || (cp >= 0xFF60 && cp <= 0xFF9F);
}

using namespace ConstStringPos;

// A punctuation character with its spaced form.
struct SpacedPair {
  Position single;
  Position spaced;
};

// The characters set off by spaces, in this order (the apostrophe is not).
constexpr SpacedPair kSpacedPunctuation[] = {
    {usEQUALS, usSPACED_EQUALS},       {usPLUS, usSPACED_PLUS},
    {usHYPHEN, usSPACED_HYPHEN_2},     {usSLASH, usSPACED_SLASH},
    {usBACKSLASH, usSPACED_BACKSLASH}, {usLPAREN, usSPACED_LPAREN},
    {usRPAREN, usSPACED_RPAREN},       {usLBRACKET, usSPACED_LBRACKET},
    {usRBRACKET, usSPACED_RBRACKET},   {usLBRACE, usSPACED_LBRACE},
    {usRBRACE, usSPACED_RBRACE},       {usCOMMA, usSPACED_COMMA},
    {usSEMICOLON, usSPACED_SEMICOLON}, {usDOT, usSPACED_DOT},
    {usCOLON, usSPACED_COLON},         {usQUOTE, usSPACED_QUOTE},
    {usGRAVE, usSPACED_GRAVE},         {usACUTE, usSPACED_ACUTE},
    {usHASH, usSPACED_HASH},           {usDEGREE, usSPACED_DEGREE},
    {usTILDE, usSPACED_TILDE},         {usTAB, usSPACED_TAB},
    {usLESS, usSPACED_LESS},           {usGREATER, usSPACED_GREATER},
};

// The characters whose doubled runs collapse, after CR and LF, in this order.
constexpr char16_t kCollapsedPunctuation[] = {
    u'=', u'+', u'-', u'/', u'\\', u'(', u')', u'[', u']', u'{', u'}', u',', u';',
    u'.', u':', u'\'', u'"', u'`', u'\u00B4', u'#', u'\u00B0', u'~', u'\t', u'<', u'>',
};

// Replaces every CR LF CR LF by CR LF until none is left.
void CollapseDoubledLineBreaks(UniString& s) {
  while (s.ReplaceAllFast(ConstString(usDOUBLE_CRLF), ConstString(usCRLF))) {
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Predicates
// ---------------------------------------------------------------------------

bool IsDigitForPattern(std::uint32_t cp, char16_t pattern) {
  if (IsAsciiDigit(cp)) return true;
  return cp >= 0xFF10 && cp <= 0xFF19 && (pattern == u'*' || pattern == u'n');
}

bool UniString::ContainsAsciiDigit() const {
  if ((m_classFlags & CC_DIGIT) == 0) return false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (IsAsciiDigit(m_buffer[i])) return true;
  }
  return false;
}

bool UniString::IsLatinOrFullWidth() const {
  if (IsEmpty()) return false;
  // Character references may name characters of any script: decode them in
  // a copy (filter pass 6) before testing.
  UniString decoded(GetAllocator(), *this);
  decoded.ApplyFilterPass(kEntityFilterPass);
  return EveryChar(decoded, [](std::uint32_t cp) {
    return cp <= 0x024F || (cp >= 0xFF00 && cp <= 0xFF5F);
  });
}

bool UniString::ContainsKatakana() const {
  if ((m_classFlags & ConversionPassTriggers[kKanaPass]) == 0) return false;
  return AnyChar(*this, [](std::uint32_t cp) {
    return cp == 0x309B || cp == 0x309C || (cp >= 0x30A0 && cp <= 0x30FF) ||
           (cp >= 0xFF60 && cp <= 0xFF9F);
  });
}

std::int32_t UniString::KatakanaAdjacencyCount() const {
  std::int32_t previous = 0;
  std::int32_t count = 0;
  std::int32_t saved = 0;
  for (CharCursor c(*this); !c.AtEnd(); c.Next()) {
    if (!IsAdjacencyKatakana(c.CodePoint())) continue;
    const std::int32_t i = c.Index();
    if (i - previous == 1) {
      ++count;
    } else {
      saved = count;
      count = 0;
    }
    previous = i;
  }
  return saved > count ? saved : count;
}

bool UniString::IsDigitsSpaceHyphenSlash() const {
  return EveryChar(*this, [](std::uint32_t cp) {
    return cp == u' ' || cp == u'-' || cp == u'/' || IsAsciiDigit(cp) || IsRomanNumeralBlock(cp);
  });
}

bool UniString::IsLetterText() const {
  return EveryChar(*this, [](std::uint32_t cp) { return cp == u' ' || IsLetter(cp); });
}

bool UniString::ContainsAlphanumeric() const {
  return AnyChar(*this, [](std::uint32_t cp) {
    return IsAsciiDigit(cp) || IsAsciiLetter(cp) || IsRomanNumeralBlock(cp) || cp > 0xBF;
  });
}

bool UniString::HasLettersAndDigits() const {
  bool letter = false;
  bool digit = false;
  for (CharCursor c(*this); !c.AtEnd() && !(letter && digit); c.Next()) {
    const std::uint32_t cp = c.CodePoint();
    if (IsAsciiDigit(cp) || IsRomanNumeralBlock(cp)) {
      digit = true;
    } else if (IsLetter(cp)) {
      letter = true;
    }
  }
  return letter && digit;
}

bool UniString::LooksLikeLetterDigitCode(char16_t pattern) const {
  const std::int32_t half = static_cast<std::int32_t>(m_charLength / 2);
  std::int32_t digits[2] = {0, 0};
  std::int32_t letters[2] = {0, 0};
  std::int32_t leadingLetters = 0;
  bool inLeadingRun = true;
  bool firstIsLetter = false;
  bool lastIsLetter = false;
  bool beforeLastIsDigit = false;
  bool lastIsDigit = false;
  for (CharCursor c(*this); !c.AtEnd(); c.Next()) {
    const std::uint32_t cp = c.CodePoint();
    const int side = c.Index() < half ? 0 : 1;
    const bool isDigit = IsDigitForPattern(cp, pattern);
    const bool isLetter = !isDigit && IsLetter(cp);
    if (isDigit) ++digits[side];
    if (isLetter) ++letters[side];
    if (inLeadingRun && isLetter) {
      ++leadingLetters;
    } else {
      inLeadingRun = false;
    }
    if (c.Index() == 0) firstIsLetter = isLetter;
    beforeLastIsDigit = lastIsDigit;
    lastIsDigit = isDigit;
    lastIsLetter = isLetter;
  }
  const std::int32_t totalDigits = digits[0] + digits[1];
  const std::int32_t totalLetters = letters[0] + letters[1];
  if (totalDigits - totalLetters > 1 || totalLetters - totalDigits > 1) return false;
  if (m_charLength > 2 && digits[0] == 0 && lastIsLetter && beforeLastIsDigit &&
      letters[0] >= totalDigits && totalDigits < totalLetters) {
    return false;
  }
  if (!firstIsLetter) return totalLetters != leadingLetters;
  return lastIsLetter || totalLetters != leadingLetters;
}

bool UniString::IsCapitalizedWord() const {
  if (IsEmpty()) return false;
  // The terminator (class word 0) stands after a lone U+0060.
  const char16_t first = m_buffer[0] == u'`' ? m_buffer[1] : m_buffer[0];
  return (CharClassTable[first] & CC_UPPER) != 0 && (m_classFlags & CC_LOWER) != 0;
}

// Every unit is looked at, also those after a surrogate pair, so that a
// character above the limit at the end of a string with pairs is found.
bool UniString::HasCharAbove(char16_t limit) const {
  if (IsEmpty()) return false;
  if (limit >= 0xFF && (m_classFlags & CC_NON_LATIN1) == 0) return false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (m_buffer[i] > limit) return true;
  }
  return false;
}

bool UniString::EqualsCodePoint(std::uint32_t cp) const {
  if (cp == 0 || cp > 0x10FFFF) return false;
  if (cp < 0x10000) return m_unitLength == 1 && m_buffer[0] == cp;
  return m_unitLength == 2 && m_buffer[0] == HighSurrogateOf(cp) &&
         m_buffer[1] == LowSurrogateOf(cp);
}

// ---------------------------------------------------------------------------
// Searches and comparison
// ---------------------------------------------------------------------------

std::int32_t UniString::FindUnitBackward(char16_t unit, std::int32_t start) const {
  if (IsEmpty() || unit == 0 || start < 0 || static_cast<std::uint32_t>(start) >= m_charLength) {
    return -1;
  }
  if ((CharClassTable[unit] & ~m_classFlags) != 0) return -1;
  for (std::uint32_t i = UnitOffsetOf(start) + 1; i > 0; --i) {
    if (m_buffer[i - 1] == unit) return CharIndexOfUnit(i - 1);
  }
  return -1;
}

std::int32_t UniString::FindAnyOf3Units(char16_t u1, char16_t u2, char16_t u3,
                                        std::int32_t start) const {
  return FindAnyOf5Units(u1, u2, u3, 0, 0, start);
}

std::int32_t UniString::FindAnyOf5Units(char16_t u1, char16_t u2, char16_t u3, char16_t u4,
                                        char16_t u5, std::int32_t start) const {
  if (IsEmpty() || u1 == 0 || start < 0 || static_cast<std::uint32_t>(start) >= m_charLength) {
    return -1;
  }
  // The scan stops before the terminator, so a 0 among the units matches
  // nothing.
  for (std::uint32_t i = UnitOffsetOf(start); i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    if (u == u1 || u == u2 || u == u3 || u == u4 || u == u5) return CharIndexOfUnit(i);
  }
  return -1;
}

// Surrogate units carry no digit bit, so a unit scan skips supplementary
// characters.
std::int32_t UniString::FindFirstDigit() const {
  if ((m_classFlags & CC_DIGIT) == 0) return -1;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if ((CharClassTable[m_buffer[i]] & CC_DIGIT) != 0) return CharIndexOfUnit(i);
  }
  return -1;
}

int UniString::CompareRange(const UniString& other, std::int32_t start, std::int32_t end) const {
  if (IsEmpty() || end < start || start < 0 || static_cast<std::uint32_t>(end) >= m_charLength) {
    return -1;
  }
  if (other.IsEmpty()) return 1;
  const std::uint32_t rangeLength = static_cast<std::uint32_t>(end - start) + 1;
  if (((m_classFlags | other.m_classFlags) & CC_SURROGATE) == 0) {
    return CompareCountedUnits(m_buffer + start, rangeLength, other.m_buffer, other.m_unitLength);
  }
  return CompareUnitRange(other, UnitOffsetOf(start), UnitOffsetOf(end + 1));
}

int UniString::CompareUnitRange(const UniString& other, std::uint32_t from, std::uint32_t to) const {
  std::uint32_t at = from;
  std::uint32_t otherAt = 0;
  while (at < to && otherAt < other.m_unitLength) {
    const std::uint32_t a = CodePointAtUnit(at);
    const std::uint32_t b = other.CodePointAtUnit(otherAt);
    if (a != b) return a < b ? -1 : 1;
    at += UnitsOfCharAt(at);
    otherAt += other.UnitsOfCharAt(otherAt);
  }
  const bool moreRange = at < to;
  const bool moreOther = otherAt < other.m_unitLength;
  if (moreRange == moreOther) return 0;
  return moreRange ? 1 : -1;
}

// ---------------------------------------------------------------------------
// Editing and text construction
// ---------------------------------------------------------------------------

UniString& UniString::TrimLineEnd() {
  std::uint32_t to = m_unitLength;
  if (to > 0 && m_buffer[to - 1] == u'\n') --to;
  if (to > 0 && m_buffer[to - 1] == u'\r') --to;
  if (to > 0 && m_buffer[to - 1] == u'\t') --to;
  if (to != m_unitLength) KeepUnitRange(0, to);
  return *this;
}

UniString& UniString::SeparatePunctuation() {
  if (IsEmpty()) return *this;

  // Doubled line breaks and punctuation become single.
  CollapseRuns(u'\r');
  CollapseRuns(u'\n');
  CollapseDoubledLineBreaks(*this);
  for (const char16_t u : kCollapsedPunctuation) CollapseRuns(u);

  // Line breaks stand between single spaces, CR LF as one token.
  ReplaceAllFast(ConstString(usCR), ConstString(usSPACED_CR));
  ReplaceAllFast(ConstString(usLF), ConstString(usSPACED_LF));
  CollapseRuns(u' ');
  ReplaceAllFast(ConstString(usCR_SPACE_LF), ConstString(usCRLF));
  ReplaceAllFast(ConstString(usCRLF), ConstString(usSPACED_CRLF));

  // Punctuation is set off by spaces.
  for (const SpacedPair& pair : kSpacedPunctuation) {
    ReplaceAllFast(ConstString(pair.single), ConstString(pair.spaced));
  }

  CollapseRuns(u' ');
  // Trimmed only when the text holds white space, by the kind it holds.
  TrimSimple();
  return *this;
}

void UniString::CollapseDoubledSeparator(const UniString& separator) {
  if (separator.m_unitLength == 2 && separator.m_buffer[0] == u'\r' &&
      separator.m_buffer[1] == u'\n') {
    CollapseDoubledLineBreaks(*this);
    return;
  }
  if (separator.m_unitLength != 1) return;
  const char16_t u = separator.m_buffer[0];
  if (u == u'\n' || u == u'\r' || u == u';' || u == u',') CollapseRuns(u);
}

UniString UniString::ConstructRomanNumeral(Allocator* allocator, std::uint32_t number) {
  // The digits 0-9 of one decimal place, written with the place's one, five
  // and ten letters.
  static constexpr const char* kPlace[10] = {"",   "a",  "aa",  "aaa",  "ab",
                                             "b",  "ba", "baa", "baaa", "ac"};
  static constexpr char kLetters[3][3] = {{'C', 'D', 'M'}, {'X', 'L', 'C'}, {'I', 'V', 'X'}};
  std::string text(number / 1000, 'M');
  const std::uint32_t places[3] = {number / 100 % 10, number / 10 % 10, number % 10};
  for (int p = 0; p < 3; ++p) {
    for (const char* d = kPlace[places[p]]; *d != 0; ++d) text += kLetters[p][*d - 'a'];
  }
  UniString result(allocator);
  result.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return result;
}

void UpperCaseAsciiText(char* text) {
  if (text == nullptr) return;
  for (; *text != 0; ++text) {
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
  }
}

}  // namespace QV
