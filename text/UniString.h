// UniString: the UTF-16 string through which all address text passes.
//
// A UniString holds 16-bit units terminated by a 0 unit, draws heap blocks
// from an Allocator, keeps texts of up to 23 units in a 48-byte buffer inside
// the record, and carries beside the text its class flags: the OR of the
// class words (text/CharClass.h) of its characters. Most operations consult
// the flags first: a search for a character the flags cannot hold answers -1
// at once, and strings without CC_SURROGATE are indexed directly.
//
//     QV::UniString word = QV::UniString::ConstructFromUnitsCounted(u"MAIN ST", 7);
//     if (word.GetClassFlags() & QV::CC_SPACE) { ... }
//     int at = word.FindChar(u' ', 0);                      // 4
//     QV::UniString head = QV::UniString::ConstructLeft(word, at);   // "MAIN"
//
// Conventions of every operation:
//   * Counts and indices are characters (a surrogate pair is one character)
//     unless units are named; searches answer -1 for absent; a count of -1
//     means the whole length.
//   * The unit at index GetUnitLength() is 0 and no 0 unit is inside the text
//     (callers never put one there); GetCharLength() is exact.
//   * A string derived from another is built on the source's allocator (the
//     default allocator when the source has none).
//   * A refused allocation throws QV::ZBRL::Exception::OutOfMemoryException
//     naming the allocator and the size; the string stays valid.
//   * Texts longer than kMaxUnitLength units are refused the same way.
//
// The operations are grouped by family, each family in a section below and in
// its own source file: the record, construction, copy, assignment and
// character access (UniString.cpp); search, counting, prefix tests and
// ordering (UniStringSearch.cpp); substrings, splitting and taking
// (UniStringSplit.cpp). The plain routines on terminated 16-bit and 8-bit
// texts are in UniStringPlainText.h.
//
// Thread-safety: a UniString has no lock; each belongs to one owner and is
// used by one thread at a time. EmptyUniString is constant and may be read
// by every thread.

#ifndef QV_TEXT_UNISTRING_H
#define QV_TEXT_UNISTRING_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/CharClass.h"

namespace QV {

class UniString {
 public:
  using Allocator = ZBRL::Allocator;

  // Size of the buffer inside the record: 23 units and the terminator.
  static constexpr std::uint32_t kInlineBytes = 48;
  static constexpr std::uint32_t kInlineUnits = kInlineBytes / 2;
  // Spare bytes added to every heap block.
  static constexpr std::uint32_t kHeapSlack = 32;
  // Longest text a string may hold; every size derived from it (with the
  // growth rule and the slack) fits the 32-bit capacity.
  static constexpr std::uint32_t kMaxUnitLength = 0x3FFFFFF0;

  // ===========================================================================
  // Construction, copy, assignment (UniString.cpp)
  // ===========================================================================

  // An empty string on the default allocator.
  UniString();
  // An empty string without an allocator of its own, built at compile time
  // (the form of EmptyUniString). It uses the default allocator when it
  // needs one.
  struct ConstantTag {};
  constexpr explicit UniString(ConstantTag)
      : m_allocator(nullptr), m_buffer(m_inlineBuffer), m_unitLength(0), m_charLength(0),
        m_capacity(kInlineBytes), m_classFlags(0), m_inlineBuffer{} {}
  // An empty string on `allocator` (the default allocator when null).
  explicit UniString(Allocator* allocator);
  // A copy on the source's allocator (CopyConstruct).
  UniString(const UniString& source);
  // A copy on `allocator` (the default allocator when null).
  UniString(Allocator* allocator, const UniString& source);
  // Takes over the source's text; the source is left empty on its inline
  // buffer and keeps its allocator.
  UniString(UniString&& source) noexcept;
  // Releases a heap block through the allocator (Destroy).
  ~UniString();

  // AssignOrClear.
  UniString& operator=(const UniString& source);
  // Takes over the source's heap block when both use the same allocator,
  // otherwise assigns a copy; the source is left empty.
  UniString& operator=(UniString&& source);

  // The units of `units[0..n)` on the default allocator; a null pointer or
  // n = 0 gives an empty string. Units are copied as they are.
  static UniString ConstructFromUnitsCounted(const char16_t* units, std::uint32_t n);
  // As above on `allocator`.
  static UniString ConstructFromUnitsCountedWithAllocator(Allocator* allocator,
                                                          const char16_t* units,
                                                          std::uint32_t n);
  // The first n characters of the source (the whole source when n is not
  // below its length; empty for n = 0), on the source's allocator.
  static UniString ConstructFirstChars(const UniString& source, std::uint32_t n);
  // The first n characters; empty for n <= 0; the whole source when n is not
  // below its length. On the source's allocator.
  static UniString ConstructHead(const UniString& source, std::int32_t n);

  // Concatenations: lengths add, flags OR, parts copied in order.
  // On a's allocator (b's when a has none).
  static UniString ConstructConcat(const UniString& a, const UniString& b);
  static UniString ConstructConcatWithAllocator(Allocator* allocator, const UniString& a,
                                                const UniString& b);
  // On a's allocator unless that is the default allocator, then on b's.
  static UniString ConstructConcatNonDefault(const UniString& a, const UniString& b);
  static UniString ConstructConcat3(const UniString& a, const UniString& b,
                                    const UniString& c);
  static UniString ConstructConcat3WithAllocator(Allocator* allocator, const UniString& a,
                                                 const UniString& b, const UniString& c);
  static UniString ConstructConcat4(const UniString& a, const UniString& b,
                                    const UniString& c, const UniString& d);

  // Copies the source's units, length and flags. The present buffer is kept
  // when it holds 2 x units + 2 bytes, however large; otherwise a heap block
  // is released and a new buffer chosen by the sizing rule. Assigning the
  // string to itself changes nothing.
  void Assign(const UniString& source);
  // The assignment operator: nothing for the string itself; Assign for a
  // non-empty source; an empty source clears the string, keeping its buffer.
  void AssignOrClear(const UniString& source);
  // The n units at `units` (copied as they are; they may lie inside this
  // string's own buffer). n = 0 or a null pointer clears the string.
  void AssignUnits(const char16_t* units, std::uint32_t n);
  // The n bytes at `bytes`, each widened to U+0000-U+00FF. n = 0 or a null
  // pointer clears the string.
  void AssignLatin1(const char* bytes, std::uint32_t n);

  // ===========================================================================
  // Record, lengths, flags, character access (UniString.cpp)
  // ===========================================================================

  // The allocator of this string's heap blocks (the default allocator for a
  // string that has none, such as EmptyUniString).
  Allocator* GetAllocator() const;
  // The units; terminated by a 0 unit at GetUnitLength().
  const char16_t* GetUnits() const { return m_buffer; }
  std::uint32_t GetUnitLength() const { return m_unitLength; }
  std::uint32_t GetCharLength() const { return m_charLength; }
  // Size in bytes of the present buffer: 48 for the inline buffer.
  std::uint32_t GetCapacity() const { return m_capacity; }
  std::uint32_t GetClassFlags() const { return m_classFlags; }
  bool IsEmpty() const { return m_unitLength == 0; }
  bool UsesInlineBuffer() const { return m_buffer == m_inlineBuffer; }
  bool HasSurrogates() const { return (m_classFlags & CC_SURROGATE) != 0; }

  // unitLength minus the units in U+DC00-U+DFFF. A character starts at every
  // unit that is not a low surrogate: a well-formed pair is one character, a
  // lone high surrogate is one, a lone low surrogate belongs to the character
  // before it.
  std::uint32_t CountCharacters() const;
  // Unit offset of character index i: walks i characters from the start, a
  // well-formed surrogate pair advancing by two. 0 for i <= 0; the unit
  // length for an index at or past the end.
  std::uint32_t UnitOffsetOf(std::int32_t i) const;
  // Code point of character i (a pair combined). Callers keep i below
  // GetCharLength(); an index outside gives 0, and a lone surrogate is
  // answered as its own unit.
  std::uint32_t CodePointAt(std::int32_t i) const {
    if ((m_classFlags & CC_SURROGATE) == 0) {
      return static_cast<std::uint32_t>(i) < m_unitLength ? m_buffer[i] : 0u;
    }
    return CodePointAtSlow(i);
  }
  // As CodePointAt, always walking the units.
  std::uint32_t CodePointAtSlow(std::int32_t i) const;
  // Code point of the first character; 0 for an empty string.
  std::uint32_t FirstCodePoint() const { return CodePointAtUnit(0); }
  // True when the terminated 8-bit text, each byte taken as U+0000-U+00FF,
  // equals the string unit for unit (terminator included). A null text
  // counts as empty.
  bool EqualsAscii(const char* text) const;
  // Keeps the first n characters when n is below the character length
  // (terminated, flags recomputed); nothing otherwise.
  void TruncateTo(std::uint32_t n);

  // ===========================================================================
  // Buffer growth (UniString.cpp), for the operations that lengthen a string
  // in place
  // ===========================================================================

  // Nothing when the capacity is at least n bytes; otherwise the buffer grows
  // to a heap block of n + 32 bytes, keeping the text: the allocator's
  // TryResize is offered first, else a new block receives the old one. On
  // refusal OutOfMemoryException carries n and the string keeps its text.
  void Reserve(std::uint32_t n);
  // The growth rule: when n = 2 x units + 2 bytes exceed the capacity,
  // Reserve((floor(5n / 4) + 33) with the lowest bit cleared, at least n).
  // A full inline string (23 units) grown by one unit gets 126 bytes.
  void GrowForUnits(std::uint64_t units);

  // ===========================================================================
  // Direct buffer access (UniString.cpp), for codecs and passes that write
  // the units themselves
  // ===========================================================================

  // Hands out the unit buffer and the address of the unit-length field for a
  // caller that fills the buffer itself. The caller keeps the text within
  // GetCapacity() bytes (terminator included) and then calls
  // RecomputeLengthsAndFlags.
  char16_t* GetBufferAndLengthField(std::uint32_t** lengthField);
  // Terminates the text at unitLength (cut to what the buffer holds) and
  // recomputes the class flags and the character length from the units.
  void RecomputeLengthsAndFlags();

  // ===========================================================================
  // Search and counting (UniStringSearch.cpp)
  // ===========================================================================

  // First occurrence of code point cp at or after character index start; -1
  // when the string is empty, start is not below the length (a negative start
  // included), cp is 0, or it is absent.
  std::int32_t FindChar(std::uint32_t cp, std::int32_t start) const;
  // First occurrence of the whole pattern at or after start; -1 when start <
  // 0, the string is empty, start + pattern length passes the length, the
  // pattern is empty, or it is absent.
  std::int32_t Find(const UniString& pattern, std::int32_t start) const;
  // Find for the terminated 8-bit text (bytes as U+0000-U+00FF; null counts
  // as empty). Builds the pattern on this string's allocator.
  std::int32_t FindAscii(const char* text, std::int32_t start) const;
  // Units equal to u.
  std::int32_t CountUnit(char16_t u) const;
  // Characters equal to cp (a pair compared whole).
  std::int32_t CountCodePoint(std::uint32_t cp) const;
  // Occurrences of the pattern, overlapping ones counted (each search starts
  // one character after the previous match); 0 for an empty pattern.
  std::int32_t CountOccurrences(const UniString& pattern) const;
  // Occurrences of the pattern that start before the first occurrence of
  // `stop` found from the first pattern position (all of them when `stop` is
  // absent); 0 when the pattern is absent.
  std::int32_t CountOccurrencesBefore(const UniString& pattern, const UniString& stop) const;
  // Maximal runs of characters outside the white-space set.
  std::int32_t CountWords() const;
  // As CountWords, with '-', '.' and '~' also separating words.
  std::int32_t CountWordsHyphenDot() const;

  // ===========================================================================
  // Prefix and suffix tests (UniStringSearch.cpp). False for an empty string
  // unless said otherwise. A count n larger than the other operand's length
  // answers false.
  // ===========================================================================

  // The first n code points of `other` (n = -1: all of it) start this string;
  // false for n <= 0 (so an empty other string gives false).
  bool StartsWith(const UniString& other, std::int32_t n = -1) const;
  // The first n bytes of the terminated text (n = -1: its strlen), as
  // U+0000-U+00FF, start this string; false for n <= 0.
  bool StartsWithAscii(const char* text, std::int32_t n = -1) const;
  // The first n units of the terminated text (n = -1: its length) start this
  // string; false for n < 1.
  bool StartsWithUnits(const char16_t* text, std::int32_t n = -1) const;
  // `other` ends this string; true for an empty other string (also when this
  // string is empty).
  bool EndsWith(const UniString& other) const;
  // The last n bytes of the terminated text (n = -1: its strlen) end this
  // string; false for n < 1.
  bool EndsWithAscii(const char* text, std::int32_t n = -1) const;
  // The last n units of the terminated text (n = -1: its length) end this
  // string; false for n <= 0.
  bool EndsWithUnits(const char16_t* text, std::int32_t n = -1) const;
  // True when the string is the word, or starts with it followed by white
  // space, or ends with it preceded by white space.
  bool StartsOrEndsWithWord(const UniString& word) const;

  // ===========================================================================
  // Ordering by code point (UniStringSearch.cpp). The empty string orders
  // first; a proper prefix orders before the longer string.
  // ===========================================================================

  bool IsLess(const UniString& other) const;            // this < other
  bool IsLessOrEqual(const UniString& other) const;     // this <= other
  bool IsGreater(const UniString& other) const;         // !(this <= other)
  bool IsGreaterOrEqual(const UniString& other) const;  // !(this < other)

  // ===========================================================================
  // Substrings, splitting, taking (UniStringSplit.cpp). New strings are built
  // on the source's allocator; caller strings that receive results may be the
  // source itself.
  // ===========================================================================

  // The first min(n, length) characters; n < 0 takes all; empty for n = 0.
  static UniString ConstructLeft(const UniString& source, std::int32_t n);
  // The last n characters; n < 0 or n > length takes all; empty for n = 0.
  static UniString ConstructRight(const UniString& source, std::int32_t n);
  // n characters from start (start < 0 counts as 0); empty when start is at
  // or past the end or n = 0; a negative n, or one that passes the end, takes
  // the rest.
  static UniString ConstructSubstring(const UniString& source, std::int32_t start,
                                      std::int32_t n);

  // Cuts at the first occurrence of the pattern: true with before = text
  // ahead of it, after = text behind it (pattern excluded). Absent: false,
  // before = a copy of the string, after = empty.
  bool SplitAtString(const UniString& pattern, UniString& before, UniString& after) const;
  // Cuts at character index k: true with left = the first k characters,
  // right = the rest. k < 0 or k > length: false, left = copy, right = empty.
  bool SplitAt(std::int32_t k, UniString& left, UniString& right) const;
  // As SplitAtString, searching from position + 1; position receives the
  // index found (-1 when absent).
  bool SplitAtNextOccurrence(const UniString& pattern, UniString& before, UniString& after,
                             std::int32_t& position) const;

  // Take operations: the result is the text on one side of the cut, the
  // source keeps the other side (flags recomputed); the separator belongs to
  // neither. When the separator is absent the result is the whole text and
  // the source becomes empty.
  // Cut at the first occurrence of cp; result = text ahead of it.
  static UniString TakeHeadAt(std::uint32_t cp, UniString& source);
  // Cut at the last occurrence of cp; result = text behind it.
  static UniString TakeTailAt(std::uint32_t cp, UniString& source);
  // Cut at the first white-space character; result = text ahead of it.
  static UniString TakeFirstWord(UniString& source);
  // Cut at the last white-space character; result = text behind it.
  static UniString TakeLastWord(UniString& source);

  // Non-destructive twins of the take operations (the whole text when the
  // separator is absent).
  static UniString ConstructBeforeFirst(const UniString& source, std::uint32_t cp);
  static UniString ConstructAfterLast(const UniString& source, std::uint32_t cp);
  static UniString ConstructFirstWord(const UniString& source);
  static UniString ConstructLastWord(const UniString& source);

 private:
  // --- Buffer management -----------------------------------------------------

  // For a fresh string (no heap block): the inline buffer when n <= 48,
  // otherwise a heap block of n + 32 bytes. On refusal the string is made a
  // valid empty string and OutOfMemoryException carries n.
  void AllocateBuffer(std::uint64_t n);
  // Releases a heap block and returns to the (empty) inline buffer.
  void ReleaseToInline();
  // Makes sure the buffer holds `units` units and the terminator, by the
  // sizing rule of assignments: the present buffer is kept when it is large
  // enough, otherwise released and chosen anew (contents lost).
  void PrepareBufferForUnits(std::uint32_t units);
  // Empties the text, keeping the buffer.
  void Clear();

  // --- Lengths and flags -----------------------------------------------------

  // Character length of the units by the surrogate rule of `flags`.
  static std::uint32_t CharLengthOf(const char16_t* units, std::uint32_t count,
                                    std::uint32_t flags);
  // Code point at unit offset `at` (a well-formed pair combined).
  std::uint32_t CodePointAtUnit(std::uint32_t at) const;
  // Unit length of the character at unit offset `at` (1 or 2).
  std::uint32_t UnitsOfCharAt(std::uint32_t at) const;
  // Character index of unit offset `at`.
  std::int32_t CharIndexOfUnit(std::uint32_t at) const;
  // Sets the text to the given units (already sized), terminated, lengths and
  // flags computed.
  void SetUnits(const char16_t* units, std::uint32_t n);
  // Fills a fresh string with the concatenation of `parts`.
  void SetConcat(const UniString* const* parts, int count);
  // Fresh copy of source (buffer by the sizing rule).
  void CopyConstruct(const UniString& source);
  // Releases a heap block.
  void Destroy();

  // --- Search helpers (UniStringSearch.cpp) ----------------------------------

  // Unit offset of the first (last) occurrence of cp, or -1. cp above U+FFFF
  // is searched as its surrogate pair.
  std::int64_t FindUnitOffsetOf(std::uint32_t cp) const;
  std::int64_t FindLastUnitOffsetOf(std::uint32_t cp) const;
  // Unit offset of the first (last) white-space unit, or -1.
  std::int64_t FindFirstWhiteSpaceUnit() const;
  std::int64_t FindLastWhiteSpaceUnit() const;
  // Keeps units [from, to) of the text, recomputing lengths and flags.
  void KeepUnitRange(std::uint32_t from, std::uint32_t to);
  // A new string of the source's units [from, to), on the source's allocator.
  static UniString ConstructUnitRange(const UniString& source, std::uint32_t from,
                                      std::uint32_t to);
  // Code-point order of two strings: -1, 0 or 1.
  static int CompareCodePoints(const UniString& a, const UniString& b);

  Allocator* m_allocator;
  char16_t* m_buffer;
  std::uint32_t m_unitLength;
  std::uint32_t m_charLength;
  std::uint32_t m_capacity;
  std::uint32_t m_classFlags;
  char16_t m_inlineBuffer[kInlineUnits];
};

// The program-wide empty string (inline buffer, default allocator). Constant
// from load until exit; only read.
extern const UniString EmptyUniString;

}  // namespace QV

#endif  // QV_TEXT_UNISTRING_H
