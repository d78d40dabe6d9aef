// UniString search, counting, prefix and suffix tests, ordering.

#include <cstring>

#include "text/UniString.h"
#include "text/UniStringPlainText.h"

namespace QV {

// The class-bit quick reject: the string can hold a character only when it
// has every class bit of that character.
static bool MayHold(std::uint32_t stringFlags, std::uint32_t classBits) {
  // Each class bit the string lacks survives the mask, so one missing bit proves absence. A true
  // result proves nothing: the string may hold other characters of the same classes, and a search
  // must still follow.
  return (classBits & ~stringFlags) == 0;
}

// Serves equality only. The sign of memcmp would follow byte order rather than unit order, so
// ordering goes through CompareCountedUnits instead. With n at 0 the pointers are not looked at.
static bool UnitsEqual(const char16_t* a, const char16_t* b, std::uint32_t n) {
  return n == 0 || std::memcmp(a, b, 2 * std::size_t{n}) == 0;
}

// ---------------------------------------------------------------------------
// Search and counting
// ---------------------------------------------------------------------------

std::int32_t UniString::FindChar(std::uint32_t cp, std::int32_t start) const {
  // The cast turns a negative start into a huge value, so one comparison rejects both ends of the
  // range. Code point 0 is never reported as found.
  if (m_unitLength == 0 || static_cast<std::uint32_t>(start) >= m_charLength || cp == 0) {
    return -1;
  }
  if (start == 0 && !MayHold(m_classFlags, CharClassOf(cp))) return -1;
  // Without surrogates each character is one unit, so start serves directly as a unit offset and
  // the pointer difference is already the character index.
  if (cp < 0x10000 && (m_classFlags & CC_SURROGATE) == 0) {
    const char16_t* at = FindUnitN(m_buffer + start, static_cast<char16_t>(cp),
                                   m_unitLength - static_cast<std::uint32_t>(start));
    return at == nullptr ? -1 : static_cast<std::int32_t>(at - m_buffer);
  }
  // Here the two positions drift apart: at counts units, index counts characters. For U+1F600
  // followed by 'A', searching 'A' from 0 moves at from 0 to 2 but index from 0 to 1, and 1 is
  // returned.
  std::uint32_t at = UnitOffsetOf(start);
  for (std::int32_t index = start; at < m_unitLength; ++index) {
    if (CodePointAtUnit(at) == cp) return index;
    at += UnitsOfCharAt(at);
  }
  return -1;
}

// Takes and returns character indexes but compares units in between, hence the conversions on
// entry and exit. A negative start, an empty pattern and a pattern longer than the rest all give
// -1.
std::int32_t UniString::Find(const UniString& pattern, std::int32_t start) const {
  if (start < 0 || m_unitLength == 0) return -1;
  // The sum is formed in 64 bits so that it cannot wrap. Passing this test also means start is at
  // most the character length, which UnitOffsetOf relies on below.
  if (std::uint64_t{static_cast<std::uint32_t>(start)} + pattern.m_charLength > m_charLength) {
    return -1;
  }
  if (start == 0 && !MayHold(m_classFlags, pattern.m_classFlags)) return -1;
  if (pattern.m_charLength == 1) return FindChar(pattern.FirstCodePoint(), start);
  // An empty pattern passes the length and flag tests above, so it has to be turned away here. The
  // counting loops depend on this -1 to end.
  if (pattern.m_unitLength == 0) return -1;
  const std::uint32_t from = UnitOffsetOf(start);
  if (pattern.m_unitLength > m_unitLength - from) return -1;
  // Number of unit offsets at which the whole pattern still fits: 10 units, a pattern of 3 and
  // from at 2 give 6 starts, offsets 2 to 7. The test before keeps this subtraction from going
  // below zero.
  const std::uint32_t starts = m_unitLength - pattern.m_unitLength - from + 1;
  const char16_t* at = SearchUnits(m_buffer + from, starts, pattern.m_buffer);
  if (at == nullptr) return -1;
  return CharIndexOfUnit(static_cast<std::uint32_t>(at - m_buffer));
}

// Wraps the text in a temporary pattern that uses this string's allocator. A null text leaves the
// pattern empty, so the result is -1.
std::int32_t UniString::FindAscii(const char* text, std::int32_t start) const {
  UniString pattern(GetAllocator());
  if (text != nullptr) {
    const std::size_t length = std::strlen(text);
    pattern.AssignLatin1(text, length > UINT32_MAX ? UINT32_MAX
                                                   : static_cast<std::uint32_t>(length));
  }
  return Find(pattern, start);
}

// Counts raw units, so a surrogate value passed in is matched against the halves of pairs too.
// CountCodePoint therefore uses it only when the string has no surrogates.
std::int32_t UniString::CountUnit(char16_t u) const {
  std::int32_t n = 0;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) n += m_buffer[i] == u ? 1 : 0;
  return n;
}

std::int32_t UniString::CountCodePoint(std::uint32_t cp) const {
  if (cp < 0x10000 && (m_classFlags & CC_SURROGATE) == 0) {
    return CountUnit(static_cast<char16_t>(cp));
  }
  std::int32_t n = 0;
  // Steps by whole characters, so half of a pair is not mistaken for a code point of its own.
  for (std::uint32_t at = 0; at < m_unitLength; at += UnitsOfCharAt(at)) {
    n += CodePointAtUnit(at) == cp ? 1 : 0;
  }
  return n;
}

// The search resumes one character after each match, not after its end, so overlapping matches
// count: "aa" occurs twice in "aaa".
std::int32_t UniString::CountOccurrences(const UniString& pattern) const {
  if (pattern.IsEmpty()) return 0;
  std::int32_t n = 0;
  for (std::int32_t at = Find(pattern, 0); at >= 0; at = Find(pattern, at + 1)) ++n;
  return n;
}

// Counts the matches that start before the stop text. In "a,b,c;d," with pattern "," and stop ";"
// the matches at 1 and 3 count and the one at 7 does not, giving 2. Overlapping matches count here
// as well.
std::int32_t UniString::CountOccurrencesBefore(const UniString& pattern,
                                               const UniString& stop) const {
  if (IsEmpty()) return 0;
  const std::int32_t first = Find(pattern, 0);
  if (first < 0) return 0;
  // The stop is looked for from the first match onward, so a stop text standing earlier is
  // ignored. One at the very position of the first match gives 0, and without a stop all matches
  // count.
  const std::int32_t stopAt = Find(stop, first);
  std::int32_t n = 0;
  for (std::int32_t at = first; at >= 0 && (stopAt < 0 || at < stopAt);
       at = Find(pattern, at + 1)) {
    ++n;
  }
  return n;
}

// Counts the changes from separator to word, so runs of separators and separators at either end
// add nothing. "12-14 A.B" gives 2 words, or 4 with the extra separators.
static std::int32_t CountRuns(const char16_t* units, std::uint32_t count, bool extraSeparators) {
  std::int32_t words = 0;
  bool inWord = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const char16_t u = units[i];
    bool separator = IsWhiteSpaceCodePoint(u);
    if (extraSeparators && (u == u'-' || u == u'.' || u == u'~')) separator = true;
    if (separator) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      ++words;
    }
  }
  return words;
}

std::int32_t UniString::CountWords() const {
  // Without the space flag there is nothing to separate words, so a text that isn't empty is one
  // word and needs no scan.
  if ((m_classFlags & CC_SPACE) == 0) return IsEmpty() ? 0 : 1;
  return CountRuns(m_buffer, m_unitLength, false);
}

// Has no shortcut on CC_SPACE, because a hyphen, dot or tilde splits words in a text without any
// white space.
std::int32_t UniString::CountWordsHyphenDot() const {
  return CountRuns(m_buffer, m_unitLength, true);
}

// ---------------------------------------------------------------------------
// Prefix and suffix tests
// ---------------------------------------------------------------------------

bool UniString::StartsWith(const UniString& other, std::int32_t n) const {
  // n counts characters, and -1 stands for all of other. An empty prefix is answered with false,
  // whereas EndsWith answers true for an empty suffix.
  if (n == -1) n = static_cast<std::int32_t>(other.m_charLength);
  if (n <= 0) return false;
  const std::uint32_t count = static_cast<std::uint32_t>(n);
  if (count > m_charLength || count > other.m_charLength) return false;
  // Other's flags describe all of it: they reject only when all of it is
  // compared.
  if (count == other.m_charLength && !MayHold(m_classFlags, other.m_classFlags)) return false;
  // Both strings must be free of surrogates before the character count can be used as a unit
  // count.
  if (((m_classFlags | other.m_classFlags) & CC_SURROGATE) == 0) {
    return UnitsEqual(m_buffer, other.m_buffer, count);
  }
  std::uint32_t at = 0;
  std::uint32_t otherAt = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (CodePointAtUnit(at) != other.CodePointAtUnit(otherAt)) return false;
    at += UnitsOfCharAt(at);
    otherAt += other.UnitsOfCharAt(otherAt);
  }
  return true;
}

// n is a count of bytes, each compared with one unit. The bytes are read as unsigned, so byte 0xE9
// matches U+00E9 instead of a negative value. A null or empty text gives false.
bool UniString::StartsWithAscii(const char* text, std::int32_t n) const {
  if (text == nullptr) text = "";
  if (n == -1) {
    const std::size_t length = std::strlen(text);
    n = length > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(length);
  }
  if (n <= 0 || static_cast<std::uint32_t>(n) > m_charLength) return false;
  // The text's terminator differs from every unit of the string, so a text
  // shorter than n ends the loop before it is read past its end.
  for (std::int32_t i = 0; i < n; ++i) {
    if (m_buffer[i] != static_cast<unsigned char>(text[i])) return false;
  }
  return true;
}

// Unlike StartsWith, n counts units here and is checked against the unit length, so a prefix may
// end between the halves of a surrogate pair.
bool UniString::StartsWithUnits(const char16_t* text, std::int32_t n) const {
  if (text == nullptr) text = u"";
  if (n == -1) n = static_cast<std::int32_t>(UnitStringLength(text));
  if (n < 1 || static_cast<std::uint32_t>(n) > m_unitLength) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    if (m_buffer[i] != text[i]) return false;
  }
  return true;
}

// Compares raw units from the end, with no need to decode characters. The length test comes before
// the subtraction, which would otherwise wrap.
bool UniString::EndsWith(const UniString& other) const {
  if (other.m_unitLength == 0) return true;
  if (other.m_unitLength > m_unitLength) return false;
  if (!MayHold(m_classFlags, other.m_classFlags)) return false;
  return UnitsEqual(m_buffer + (m_unitLength - other.m_unitLength), other.m_buffer,
                    other.m_unitLength);
}

// n selects the last n bytes of the text, not its first: "Road" with n = 2 tests for the ending
// "ad". An n beyond the text's length is refused, since the tail pointer would then lie before the
// text.
bool UniString::EndsWithAscii(const char* text, std::int32_t n) const {
  const std::size_t length = text == nullptr ? 0 : std::strlen(text);
  if (n == -1) n = length > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(length);
  if (n < 1 || static_cast<std::size_t>(n) > length) return false;
  if (static_cast<std::uint32_t>(n) > m_charLength) return false;
  const char16_t* tail = m_buffer + (m_unitLength - static_cast<std::uint32_t>(n));
  const char* textTail = text + (length - static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    if (tail[i] != static_cast<unsigned char>(textTail[i])) return false;
  }
  return true;
}

// As in EndsWithAscii, a given n takes the tail of the text, and an empty text gives false.
bool UniString::EndsWithUnits(const char16_t* text, std::int32_t n) const {
  const std::uint32_t length = UnitStringLength(text);
  if (n == -1) n = static_cast<std::int32_t>(length > INT32_MAX ? INT32_MAX : length);
  if (n <= 0 || static_cast<std::uint32_t>(n) > length) return false;
  if (static_cast<std::uint32_t>(n) > m_charLength) return false;
  return UnitsEqual(m_buffer + (m_unitLength - static_cast<std::uint32_t>(n)),
                    text + (length - static_cast<std::uint32_t>(n)),
                    static_cast<std::uint32_t>(n));
}

// True when the word is the whole string, or stands at one end with white space next to it. "Main
// Street" accepts "Main" (index 4 is a space) and "Street" (11 - 6 - 1 = 4, the same space), while
// "Mainly" does not accept "Main".
bool UniString::StartsOrEndsWithWord(const UniString& word) const {
  const std::uint32_t length = m_charLength;
  const std::uint32_t wordLength = word.m_charLength;
  if (length < wordLength) return false;
  if (length == wordLength) {
    return m_unitLength == word.m_unitLength && UnitsEqual(m_buffer, word.m_buffer, m_unitLength);
  }
  const auto k = static_cast<std::int32_t>(wordLength);
  if (IsWhiteSpaceCodePoint(CodePointAt(k)) && StartsWith(word)) return true;
  // The string is longer than the word at this point, so the subtraction cannot go below zero.
  const auto before = static_cast<std::int32_t>(length - wordLength - 1);
  return IsWhiteSpaceCodePoint(CodePointAt(before)) && EndsWith(word);
}

// ---------------------------------------------------------------------------
// Ordering
// ---------------------------------------------------------------------------

int UniString::CompareCodePoints(const UniString& a, const UniString& b) {
  // Unit order equals code point order only without surrogates. U+FF21 sorts before U+1F600, yet
  // its unit 0xFF21 is greater than the lead surrogate 0xD83D, so such texts are decoded below.
  if (((a.m_classFlags | b.m_classFlags) & CC_SURROGATE) == 0) {
    return CompareCountedUnits(a.m_buffer, a.m_unitLength, b.m_buffer, b.m_unitLength);
  }
  std::uint32_t atA = 0;
  std::uint32_t atB = 0;
  while (atA < a.m_unitLength && atB < b.m_unitLength) {
    const std::uint32_t cpA = a.CodePointAtUnit(atA);
    const std::uint32_t cpB = b.CodePointAtUnit(atB);
    if (cpA != cpB) return cpA < cpB ? -1 : 1;
    atA += a.UnitsOfCharAt(atA);
    atB += b.UnitsOfCharAt(atB);
  }
  // At least one string is used up and all compared characters were equal. The one with characters
  // left sorts later, so "AB" comes before "ABC".
  const bool moreA = atA < a.m_unitLength;
  const bool moreB = atB < b.m_unitLength;
  if (moreA == moreB) return 0;
  return moreA ? 1 : -1;
}

bool UniString::IsLess(const UniString& other) const {
  return CompareCodePoints(*this, other) < 0;
}

bool UniString::IsLessOrEqual(const UniString& other) const {
  return CompareCodePoints(*this, other) <= 0;
}

// The comparison is a total order, so the two greater tests are the plain negations of the less
// tests.
bool UniString::IsGreater(const UniString& other) const { return !IsLessOrEqual(other); }

bool UniString::IsGreaterOrEqual(const UniString& other) const { return !IsLess(other); }

}  // namespace QV
