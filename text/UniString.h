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
#include "text/charset/CharsetCodes.h"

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

  // ===========================================================================
  // Editing (UniStringEditing.cpp): case conversion, trimming and cutting,
  // appending and inserting, replacing and removing, collapsing and filtering.
  // Everything works in place; a lengthening operation grows the buffer by
  // the growth rule and, when it cannot, throws OutOfMemoryException with the
  // text unchanged. Each entry says how it keeps the class flags: recomputed
  // over the new text, added (OR of what was added) or kept (only where
  // nothing was removed whose bits could be missing afterwards).
  // Code points 0, above U+10FFFF, and (where a code point is replaced or
  // removed) U+D800-U+DFFF are refused by doing nothing, so that no operation
  // puts a 0 unit into the text or splits a surrogate pair.
  //
  //     word.ToUpperRange(0, -1);           // "straße" -> "STRAẞE"
  //     word.TrimSimple();                  // TrimFull itself with CC_WIDE_SPACE
  //     line.ReplaceAll(pattern, replacement);
  // ===========================================================================

  // --- Case conversion --------------------------------------------------------

  // Latin-1 upper-casing, for strings with CC_LOWER and without
  // CC_NON_LATIN1 (callers test both): a-z and U+00E0-U+00FE except U+00F7
  // lose 0x20, U+00B5 -> U+039C, U+00DF -> U+1E9E, U+00FF -> U+0178. Flags
  // flipped from CC_LOWER to CC_UPPER when every unit stayed below U+0100,
  // otherwise recomputed. Nothing without CC_LOWER; with CC_NON_LATIN1 it
  // does what ToUpperRange(0, -1) does.
  void ToUpper();
  // Upper-cases `count` characters from `start` (a negative count: to the
  // end; clipped at the end): a unit with CC_LOWER becomes its simple upper
  // case (CaseMap.h; U+00DF -> U+1E9E); everything else, supplementary
  // characters included, is unchanged. Nothing for an empty string, without
  // CC_LOWER, or for a start outside [0, length). Flags: flipped from
  // CC_LOWER to CC_UPPER when the whole string was converted and held no bit
  // outside 0x70040, otherwise recomputed.
  void ToUpperRange(std::int32_t start, std::int32_t count);
  // Lower-cases every unit with CC_UPPER to its simple lower case (U+1E9E ->
  // U+00DF, U+0130 -> U+0069). Nothing without CC_UPPER. Flags flipped from
  // CC_UPPER to CC_LOWER when they held no bit outside 0x70040, otherwise
  // recomputed.
  void ToLower();
  // ToLower, then upper-cases the first character of every word. A word
  // starts at the beginning and after each separator unit (U+0020-U+0026,
  // U+0028-U+002F, U+003A-U+0040, U+0060); any other unit ends the word
  // start: "NEW YORK-CITY" -> "New York-City", "o'neil" -> "O'neil", "1st"
  // stays. Flags recomputed.
  void Capitalize();

  // --- Trimming and cutting ---------------------------------------------------
  // White space is the set of IsWhiteSpaceCodePoint (the units with CC_SPACE).

  // Removes the leading white space; recomputes the flags when something was
  // removed (white space only: empty, flags 0).
  void TrimLeading();
  // Removes the trailing white space; recomputes the flags when something
  // was removed.
  void TrimTrailing();
  // For strings with CC_SPACE whose only white space is U+0020 (CC_WIDE_SPACE
  // clear): removes leading and trailing U+0020; when the length changed and
  // no U+0020 is left, clears CC_SPACE; keeps the other bits. Nothing without
  // CC_SPACE; with CC_WIDE_SPACE it does what TrimFull does.
  void TrimSimple();
  // Removes leading and trailing white space of the whole set; recomputes
  // the flags when something was removed (white space only: empty, flags 0).
  // Nothing without CC_SPACE.
  void TrimFull();
  // Removes the leading and trailing characters that occur in `set` (code
  // points compared, pairs whole); recomputes the flags when something was
  // removed. Nothing for an empty set.
  void TrimAnyOf(const UniString& set);
  // Keeps the first n characters; nothing when n < 0 or n is not below the
  // length. Flags recomputed.
  void Truncate(std::int32_t n);
  // Keeps the last n characters: n = 0 empties the string, n < 0 or n at or
  // above the length keeps it whole. Flags recomputed.
  void KeepRight(std::int32_t n);
  // On a non-empty string: n = 0, or start at or past the end, empties it; a
  // start <= 0 keeps the first n characters (all for a negative n); otherwise
  // keeps n characters from start (a negative n, or one that passes the end,
  // to the end). Flags recomputed.
  void KeepRange(std::int32_t start, std::int32_t n);
  // The source itself: KeepRange(start, n). Otherwise an empty source, or a
  // start (negative taken as 0) at or past its end, empties the string; else
  // n characters of the source from start (a negative n, or one that passes
  // the end, to the end) are assigned (AssignUnits).
  void AssignSubstring(const UniString& source, std::int32_t start, std::int32_t n);

  // --- Appending and inserting ------------------------------------------------
  // Counts n of 8-bit and 16-bit texts are units (bytes); a negative n, or
  // one above the text's length, means up to its terminating 0. A null text
  // counts as empty. Nothing happens for an empty addition.

  // Appends the source's units; lengths add, flags added. The source may be
  // the string itself (its text is then doubled).
  void Append(const UniString& source);
  // As Append, doing nothing when the source is the string itself or empty.
  UniString& AppendChecked(const UniString& source);
  // Appends each byte of the terminated text as U+0000-U+00FF; flags added.
  void AppendAscii(const char* text);
  // Appends at most n bytes of the text; flags added.
  void AppendAsciiN(const char* text, std::int32_t n);
  // Appends at most n units of the terminated 16-bit text (which may lie in
  // this string's own buffer); flags added, character length recounted.
  void AppendUtf16N(const char16_t* text, std::int32_t n);
  // Appends one unit, or a surrogate pair above U+FFFF; adds CharClassOf(cp).
  void AppendCodePoint(std::uint32_t cp);
  // Nothing for an empty source. When this string is non-empty and neither
  // its last unit nor the source's first unit is the separator, appends the
  // separator (unless it is 0) first; then appends the source: "A" and "B"
  // give "A B", "A " and "B" give "A B", "" and "B" give "B".
  void AppendWithSeparator(const UniString& source, char16_t separator);
  // Appends the source without its first k characters, k the largest count
  // (1 <= k <= the smaller length) such that this string ends with the
  // source's first k characters; nothing when there is no such k or either
  // string is empty: "ABC" and "BCD" give "ABCD", "ABC" and "XYZ" give "ABC".
  // Flags added over the appended units.
  void AppendOverlapping(const UniString& source);
  // Reserve(bytes) when the capacity is below `bytes`, then writes the
  // terminator again at the unit length (for code that fills the buffer
  // through GetBufferAndLengthField).
  void EnsureCapacity(std::uint32_t bytes);
  // Inserts the first n characters of the source (all for a negative n or
  // one not below its length) at the front; nothing when the source is the
  // string itself. Flags recomputed.
  void PrependN(const UniString& source, std::int32_t n);
  // Inserts at most n bytes of the text at the front; flags recomputed.
  void PrependAsciiN(const char* text, std::int32_t n);
  // Inserts at most n units of the terminated 16-bit text at the front; adds
  // the flags of the inserted units; character length recounted.
  void PrependUtf16N(const char16_t* text, std::int32_t n);
  // Inserts the first n units of the source (all for a negative n or one not
  // below its unit length) before the character at `index`; nothing when the
  // source is the string itself or index is outside [0, length]. Adds the
  // flags of the inserted units.
  void Insert(const UniString& source, std::int32_t index, std::int32_t n);
  // Inserts at most n bytes of the text before the character at `index`;
  // nothing when index is outside [0, length]. Flags recomputed.
  void InsertAsciiN(const char* text, std::int32_t index, std::int32_t n);

  // --- Replacing and removing -------------------------------------------------

  // Replaces the character at `index` by cp, moving the tail when one unit
  // and a pair are exchanged; the character length stays. Flags recomputed
  // when the old and new class words differ, otherwise kept. Nothing for an
  // index outside [0, length) or a refused code point.
  void SetCodePointAt(std::int32_t index, std::uint32_t cp);
  // Replaces every occurrence of oldCp by newCp (a pair matched whole);
  // flags recomputed when the two class words differ. True when something
  // was replaced; false (unchanged) for an empty string or a refused code
  // point.
  bool ReplaceCodePoint(std::uint32_t oldCp, std::uint32_t newCp);
  // Replaces every unit that occurs in `set` by `unit`. Nothing when either
  // string is empty, unit is 0, or the set's flags are non-zero and share no
  // bit with this string's. Flags (and the character length) recomputed
  // when a replaced unit's class word differs from the new unit's.
  void ReplaceAnyOf(const UniString& set, char16_t unit);
  // Replaces every occurrence of the pattern, left to right and without
  // overlap, the inserted text not searched again: in "aaa", "aa" -> "b"
  // gives "ba"; in "abc", "b" -> "bb" gives "abbc". An empty pattern is never
  // found. Flags recomputed (kept when a one-unit pattern and a one-unit
  // replacement have the same class word). True when something was replaced.
  // Either argument may be the string itself.
  bool ReplaceAll(const UniString& pattern, const UniString& replacement);
  // ReplaceAll when both strings are non-empty and the class word of the
  // pattern's first code point is 0 or within this string's flags; false
  // otherwise.
  bool ReplaceAllFast(const UniString& pattern, const UniString& replacement);
  // Removes every occurrence of the pattern, left to right and without
  // overlap. Nothing for an empty pattern, a pattern longer than the string
  // or one whose flags are not within this string's. Flags and character
  // length recomputed when something was removed.
  void RemoveAll(const UniString& pattern);
  // RemoveAll when neither string is empty and the pattern's flags are within
  // this string's.
  void RemoveAllFast(const UniString& pattern);
  // Removes every occurrence of cp (above U+FFFF matched as its whole pair);
  // flags recomputed when something was removed.
  void RemoveCodePoint(std::uint32_t cp);
  // With CC_SPACE: removes every white-space unit and clears CC_SPACE and
  // CC_WIDE_SPACE, keeping the other bits.
  void RemoveWhiteSpace();
  // With CC_NON_LATIN1: every character above U+00FF (a pair included)
  // becomes one U+0020; flags recomputed.
  void BlankNonLatin1();
  // Reverses the order of the characters (pairs stay pairs); flags kept.
  void Reverse();

  // --- Collapsing and filtering -----------------------------------------------

  // Replaces every run of two or more cp (pairs compared whole) by one cp.
  // Nothing for fewer than two characters or when CharClassOf(cp) is not
  // within the flags. Flags kept.
  void CollapseRuns(std::uint32_t cp);
  // Replaces every run of two or more equal characters (pairs compared
  // whole) by one. Flags kept.
  void CollapseRepeatedCharsAll();
  // Without CC_DIGIT: CollapseRepeatedCharsAll. Otherwise replaces every run
  // of two or more equal units by one, except runs of the digits 0-9, which
  // are kept: "1100  aab" -> "1100 ab". Flags kept.
  void CollapseRepeatedChars();
  // Reduces the text to the units its keep table keeps (StrictKeepTable when
  // strict, LenientKeepTable otherwise), every other unit below U+0100
  // becoming a space; units above U+00FF become spaces when blankNonLatin1 is
  // set and are kept otherwise. Flags recomputed when a unit changed; then
  // runs of spaces are collapsed and the ends trimmed (TrimFull with
  // CC_WIDE_SPACE, TrimSimple otherwise): "A-B_C.D" gives "A B C.D" (strict)
  // and "A B_C.D" (lenient).
  void KeepAlphanumeric(bool strict, bool blankNonLatin1);
  // As KeepAlphanumeric with Latin1KeepTable, keeping every unit above
  // U+00FF.
  void KeepLatin1Alphanumeric();
  // Conversion pass 18, then every unit other than A-Z, a-z, 0-9 and the
  // blank becomes a blank (with keepLeadingHash a "#" in the first position
  // stays; with both options a "-" after the first position that a digit
  // follows cuts the text there); runs of blanks collapse and the ends are
  // trimmed. True when the text changed.
  bool KeepAlphanumerics(bool keepLeadingHash, bool cutAtHyphenDigit);
  // The punctuation fold of element comparison: "," ";" "-" "_" and "'"
  // become blanks, runs of blanks collapse, white space is trimmed.
  void BlankPunctuation();
  // The comparison form of keyword tests, in place: full stops (unless
  // keepDots) and the keyword separators / , : ; _ - | ^ ( ) { } [ ] ' `
  // & # % \ " ? ! ~ become blanks, white space is trimmed, runs of blanks
  // collapse, the text is upper-cased and U+1E9E becomes U+00DF.
  // "st.-jean  (centre)" gives "ST JEAN CENTRE" ("ST. JEAN CENTRE" keeping
  // dots).
  void NormalizeForCompare(bool keepDots);
  // This string becomes the ASCII digits of `source` (by code point); it is
  // emptied when maxOther is not 0 and more than maxOther other characters
  // were met. `source` must not be this string.
  void AssignDigitsOf(const UniString& source, std::uint32_t maxOther);
  // `out` receives this word in the Latin comparison form of reference
  // lookups for `country`: the national-script pass (BGR, BLR, GRC, MKD, RUS,
  // THA, UKR), or the country's normalisation when the pass changed nothing
  // (JPN then also drops leading "0"s), filter pass 0 and the comparison
  // form. A side marker "_R" or "_L" at the end is set aside and put back.
  // `out` must not be this string.
  void TransliterateForCountry(UniString& out, std::int32_t country) const;

  // Keep tables, indexed by a unit below U+0100: a kept unit maps to itself,
  // every other unit from U+0001 up to U+0020 (the entry of U+0000 is 1).
  // StrictKeepTable keeps space, ' . 0-9 ? A-Z a-z; LenientKeepTable also
  // $ ( ) ^ _ | ~; Latin1KeepTable keeps those of StrictKeepTable and the
  // Latin-1 letters and signs U+00A1, U+00A3, U+00A5-U+00A6, U+00A9-U+00AC,
  // U+00AE-U+00AF, U+00B1, U+00B3, U+00B5-U+00B6, U+00B9-U+00BC,
  // U+00BE-U+00D6, U+00D8-U+00F6, U+00F8-U+00FE.
  static const std::array<std::uint8_t, 256> StrictKeepTable;
  static const std::array<std::uint8_t, 256> LenientKeepTable;
  static const std::array<std::uint8_t, 256> Latin1KeepTable;

 private:
  // --- Editing helpers (UniStringEditing.cpp) ---------------------------------

  // True when p points into this string's present buffer.
  bool PointsIntoBuffer(const char16_t* p) const;
  // Inserts n units before unit offset `at` (growth rule); lengths follow,
  // flags untouched. The units may lie in this string's buffer.
  void InsertUnits(std::uint32_t at, const char16_t* units, std::uint64_t n);
  // Inserts n bytes, widened to U+0000-U+00FF, before unit offset `at`.
  void InsertLatin1(std::uint32_t at, const char* bytes, std::uint64_t n);
  // Replaces every occurrence of the pattern units, left to right and
  // without overlap, by the replacement units; sets the unit length and the
  // terminator, leaves the character length and the flags to the caller.
  // Neither sequence may lie in this string's buffer. Returns the count.
  std::uint64_t ReplaceUnitSequence(const char16_t* pattern, std::uint32_t patternUnits,
                                    const char16_t* replacement,
                                    std::uint32_t replacementUnits);
  // Steps of KeepAlphanumeric after the choice of table.
  void KeepByTable(const std::array<std::uint8_t, 256>& table, bool blankNonLatin1);

 public:

  // ===========================================================================
  // Predicates and small searches (UniStringPredicates.cpp; ParseUnsignedCore
  // and AssignSignedNumber are with the number text in UniStringNumber.cpp)
  //
  // Character-range tests that classify a word, the punctuation separator
  // that turns a free-text line into space-delimited tokens, searches for one
  // of several units, a range comparison, Roman numerals and signed numbers
  // as text. A letter here is an ASCII letter or any character from U+00C0
  // up; a digit is 0-9 unless said otherwise; characters are code points
  // (pairs combined). Only IsLatinOrFullWidth, SeparatePunctuation and the
  // operations that build or lengthen a text allocate (OutOfMemoryException
  // on refusal); the others cannot fail.
  //
  //     line.SeparatePunctuation();            // "a,,b..c" -> "a , b . c"
  //     word.IsCapitalizedWord();              // "Smith" true, "SMITH" false
  //     UniString::ConstructRomanNumeral(nullptr, 1994);   // "MCMXCIV"
  // ===========================================================================

  // Some character is 0-9; false for an empty string.
  bool ContainsAsciiDigit() const;
  // False for an empty string; otherwise true when, after decoding character
  // references (filter pass 6) in a copy on the same allocator, every
  // character is at most U+024F or lies in U+FF00-U+FF5F.
  bool IsLatinOrFullWidth() const;
  // Some character is U+309B-U+309C, U+30A0-U+30FF or U+FF60-U+FF9F; false at
  // once when the flags lack the kana trigger of conversion pass 9.
  bool ContainsKatakana() const;
  // Counts adjacencies among the katakana (U+30A0-U+30FF, U+309B,
  // U+FF60-U+FF9F) of the string: walking the katakana indices i with the
  // previous one p (first 0), a run count c and a saved count s (both 0), an
  // index with i - p = 1 adds one to c, any other saves c in s and restarts
  // c at 0. The result is the larger of s and c (0 for an empty string).
  std::int32_t KatakanaAdjacencyCount() const;
  // Every character is U+0020, '-', '/', 0-9 or U+2160-U+217F; true for an
  // empty string.
  bool IsDigitsSpaceHyphenSlash() const;
  // Every character is U+0020, an ASCII letter or from U+00C0 up; true for an
  // empty string.
  bool IsLetterText() const;
  // Some character is 0-9, an ASCII letter, in U+2160-U+217F or above
  // U+00BF; false for an empty string.
  bool ContainsAlphanumeric() const;
  // The string holds a digit (0-9 or U+2160-U+217F) and a letter, in any
  // order. A character counts as a digit before it counts as a letter, so a
  // Roman numeral character alone is no letter.
  bool HasLettersAndDigits() const;
  // Whether a mixed word reads as a code of letters and digits rather than
  // a word and a number that belong apart. Digits are those of
  // IsDigitForPattern with `pattern`; letters are counted only among the
  // other characters. False when the digits and the letters differ in
  // number by more than one; false for a word of more than two characters
  // whose first half (indices below length / 2) holds no digit, whose last
  // character is a letter after a digit, whose first half holds at least as
  // many letters as the word has digits and which has fewer digits than
  // letters. Otherwise, when the first character is not a letter: true when
  // some letter follows the leading run of letters; when it is: true when
  // the last character is a letter or some letter lies outside the leading
  // run of letters.
  bool LooksLikeLetterDigitCode(char16_t pattern) const;
  // The first unit (the second after a leading U+0060) is an upper-case
  // letter (CC_UPPER) and the string holds a lower-case one (CC_LOWER):
  // "Smith" true, "SMITH" and "smith" false; false for an empty string.
  bool IsCapitalizedWord() const;
  // Some unit exceeds `limit`; false for an empty string, and at once when
  // the limit is at least U+00FF and the flags lack CC_NON_LATIN1. Every
  // unit is looked at, surrogates included.
  bool HasCharAbove(char16_t limit) const;
  // True when the string is exactly the one character cp (above U+FFFF: its
  // surrogate pair); false otherwise, also for an empty string.
  bool EqualsCodePoint(std::uint32_t cp) const;

  // Character index of the last character at or before `start` that holds
  // `unit`; -1 when the string is empty, unit is 0, start is outside
  // [0, length) or there is none.
  std::int32_t FindUnitBackward(char16_t unit, std::int32_t start) const;
  // Character index of the first character at or after `start` that holds
  // one of the units; -1 when the string is empty, u1 is 0, start is outside
  // [0, length) or there is none. A 0 among u2-u5 matches nothing.
  std::int32_t FindAnyOf3Units(char16_t u1, char16_t u2, char16_t u3, std::int32_t start) const;
  std::int32_t FindAnyOf5Units(char16_t u1, char16_t u2, char16_t u3, char16_t u4, char16_t u5,
                               std::int32_t start) const;
  // Index of the first character below U+10000 whose class word has
  // CC_DIGIT (ASCII, Thai and full-width digits); -1 when none or empty.
  std::int32_t FindFirstDigit() const;
  // Compares characters start..end (inclusive) with `other` by code point:
  // -1 when the string is empty or the range is not inside it (negative,
  // reversed, at or past the end); 1 when `other` is empty; otherwise the
  // first differing character decides, and with none a shorter range orders
  // first (-1), a longer one after (1), an equal length gives 0. On "ABC",
  // range 1..2 against "BC" gives 0, against "BCD" -1, against "B" 1.
  int CompareRange(const UniString& other, std::int32_t start, std::int32_t end) const;

  // Removes one trailing LF, then one trailing CR, then one trailing TAB,
  // each only when it is then the last character: "x\t\r\n" -> "x",
  // "x\n\r" -> "x\n". Flags recomputed when something was removed.
  UniString& TrimLineEnd();
  // Turns a line into space-separated tokens, in place: doubled line breaks
  // and punctuation collapse to one, line breaks and punctuation (not the
  // apostrophe) are set off by single spaces, runs of spaces collapse and
  // the ends are trimmed: "a,,b..c" -> "a , b . c", "x==y" -> "x = y",
  // "it's" stays, "a\r\nb" -> "a \r\n b". Nothing for an empty string.
  UniString& SeparatePunctuation();
  // When `separator` is CR LF, LF, CR, ';' or ',', replaces its doubled form
  // by the single one until none is left; any other separator: nothing.
  void CollapseDoubledSeparator(const UniString& separator);
  // The Roman numeral of `number` on `allocator` (the default allocator when
  // null): one M per thousand, then the hundreds, tens and units (9 as CM,
  // XC, IX; 4 as CD, XL, IV; 5-8 beginning with D, L, V). 0 gives an empty
  // string. Throws OutOfMemoryException when the text cannot be allocated.
  static UniString ConstructRomanNumeral(Allocator* allocator, std::uint32_t number);
  // As ToUnsigned up to its first digit (leading spaces and '0' skipped,
  // which must leave 1 to 10 characters, else 0 with the flag 0; a non-digit
  // first gives 0 with the flag 1), then up to 11 ASCII digits read into 64
  // bits without a range check.
  std::uint64_t ParseUnsignedCore(bool* success = nullptr) const;
  // Assigns the decimal text of `value`, '-' before a negative one
  // (-9223372036854775808 included).
  void AssignSignedNumber(std::int64_t value);

  // ===========================================================================
  // Charset boundary (UniStringCharset.cpp)
  //
  // Text enters as bytes (or 16-bit or 32-bit units) in a CharsetCode
  // (text/charset/CharsetCodes.h) and leaves as bytes in a caller buffer. Decoding
  // goes through the codec tables of text/charset/CharsetCodecs.h.
  //
  //     bool failed = false;
  //     UniString s = UniString::ConstructFromText("Z\xC3\xBCrich", 4, &failed);
  //     char out[16]; std::uint32_t size = sizeof out;
  //     int status = s.EncodeToBuffer(out, size, 9);   // 0; size = 7 with the 0 byte
  //
  // "ILLEGAL CHARSET": a constructor refused the charset code (a width it
  // does not read, or a code above 40) and built the 15-character marker text
  // "ILLEGAL CHARSET" instead; its failure flag is then not stored.
  // Failure flags are true when the decoder's status is not 0, 153, 154 or
  // 155 (text/charset/CharsetCodes.h, IsTextSuccess).
  // ===========================================================================

  // Zero-terminated text in `code` on the default allocator. Width 1: up to
  // the 0 byte; width 2: up to the 0 unit, which the 8-bit decoders do not
  // read (102: empty string, failure); width 4 or a code above 40: "ILLEGAL
  // CHARSET". A null text gives an empty string and success.
  static UniString ConstructFromText(const char* text, CharsetCode code, bool* failed = nullptr);
  // As above on `allocator` (the default allocator when null).
  static UniString ConstructFromTextWithAllocator(Allocator* allocator, const char* text,
                                                  CharsetCode code, bool* failed = nullptr);
  // n bytes in `code`, cut at the first 0 byte; a null text reads as empty.
  // Width 4 or a code above 40: "ILLEGAL CHARSET".
  static UniString ConstructFromCountedText(Allocator* allocator, const char* text,
                                            std::uint32_t n, CharsetCode code,
                                            bool* failed = nullptr);
  static UniString ConstructFromCountedTextDefault(const char* text, std::uint32_t n,
                                                   CharsetCode code, bool* failed = nullptr);
  // n bytes of 8-bit text, cut at the first 0 byte; any width other than 1
  // (a code above 40 included): "ILLEGAL CHARSET". With `decodeEntities`, the
  // character references of a non-empty result are decoded
  // (DecodeCharacterEntities, text/charset/CharsetEntities.h).
  static UniString ConstructFrom8BitText(const char* text, std::uint32_t n, CharsetCode code,
                                         bool decodeEntities, bool* failed = nullptr);
  static UniString ConstructFrom8BitTextWithAllocator(Allocator* allocator, const char* text,
                                                      std::uint32_t n, CharsetCode code,
                                                      bool decodeEntities,
                                                      bool* failed = nullptr);

  // Assigns n bytes in `code`; returns the failure flag. Code 9 widens every
  // byte directly, a 0 byte becoming U+0000 (it does not stop), keeping the
  // buffer when it is large enough; other codes release a heap buffer first
  // and go through AssignFromCountedBytes. n = 0 empties the string. A code
  // above 40 empties the string and fails.
  bool AssignFromBytes(const char* text, std::uint32_t n, CharsetCode code);
  // SetFromEncoded over the bytes before the first 0 byte (at most n).
  bool AssignFromCountedBytes(const char* text, std::uint32_t n, CharsetCode code);
  // Decodes `length` bytes with the 8-bit decoder of `code` into a buffer
  // sized once (one unit per byte, two for code 40); returns the failure
  // flag. Length 0 empties the string (inline buffer) with success. A decoder
  // that refuses (102) or a code above 40 leaves the string empty. Other
  // failing statuses keep what the decoder wrote (UTF-8 writes a space for
  // each invalid byte).
  bool SetFromEncoded(const char* text, std::uint32_t length, CharsetCode code);

  // 16-bit text through CharsetUnit16DecoderTable on the default allocator: n
  // units (n < 0: up to the 0 unit). A null or empty text gives an empty
  // string without decoding. A failing status (or 201 for a code above 40)
  // leaves the string empty; a positive n shorter than the decoded units cuts
  // them. `status` receives the decoder's status.
  static UniString ConstructFromUnits(const char16_t* text, CharsetCode code, std::int32_t n,
                                      int* status = nullptr);
  static UniString ConstructFromUnitsWithAllocator(Allocator* allocator, const char16_t* text,
                                                   CharsetCode code, std::int32_t n,
                                                   int* status = nullptr);
  // Zero-terminated native-order UTF-16 (code 3, n = -1).
  static UniString ConstructFromUtf16Text(Allocator* allocator, const char16_t* text,
                                          int* status = nullptr);
  // Zero-terminated 32-bit text through CharsetUnit32DecoderTable (0 and 5
  // byte-swapped UTF-32, 1 and 6 native); a positive n cuts the decoded units.
  // Otherwise as ConstructFromUnits.
  static UniString ConstructFromWideUnits(const char32_t* text, CharsetCode code, std::int32_t n,
                                          int* status = nullptr);
  static UniString ConstructFromWideUnitsWithAllocator(Allocator* allocator,
                                                       const char32_t* text, CharsetCode code,
                                                       std::int32_t n, int* status = nullptr);

  // Export into caller buffers. The string never changes. `size` is the
  // buffer's size in bytes. Statuses: 0, 153 (cut and terminated), 154 ('_'
  // written for a character without a form), 201 (code above 40, nothing
  // written).
  //
  // Encodes with CharsetEncoderTable and writes a terminator of one unit
  // width. A size below the width zeroes the `size` bytes given and answers
  // 153 (size unchanged); otherwise size becomes the bytes written including
  // the terminator.
  int EncodeToBuffer(char* buffer, std::uint32_t& size, CharsetCode code) const;
  // Code 9: ExportLatin1 (sizeOut first set to size, then updated by it);
  // other codes: EncodeToBuffer.
  int ExportToBuffer(char* buffer, std::uint32_t size, CharsetCode code,
                     std::uint32_t* sizeOut = nullptr) const;
  // Units as bytes, above U+00FF as '_' (still 0). Fits (units < size):
  // size = units + 1. Otherwise the first size - 1 units and a 0 byte (none
  // for size 0), size unchanged, 153.
  int ExportLatin1(char* buffer, std::uint32_t& size) const;
  // ExportToBuffer of the first n characters (n < 0: all) or of the last n
  // characters (n < 0 or above the length: all; 0: none).
  int EncodeLeftToBuffer(char* buffer, std::uint32_t& size, std::int32_t n,
                         CharsetCode code) const;
  int EncodeRightToBuffer(char* buffer, std::uint32_t& size, std::int32_t n,
                          CharsetCode code) const;
  // EncodeToBuffer, except that a string of more than 2k units is encoded
  // only up to unit k (the encoder is given the limit; the string itself is
  // not touched).
  int EncodeToBufferLimited(char* buffer, std::uint32_t size, std::uint32_t k, CharsetCode code,
                            std::uint32_t* sizeOut = nullptr) const;
  // Bytes of the units encoded one by one: 1 below U+0080, 2 below U+0800,
  // 3 otherwise (so a surrogate pair counts 6).
  std::uint64_t Utf8Length() const;

  // ===========================================================================
  // Number text (UniStringNumber.cpp)
  //
  // Reading numbers with their exact limits, classifying digit strings,
  // cutting numbers off words, and writing numbers and dates. Success flags
  // are optional (null: not wanted); a parser that fails returns 0.
  //
  //     bool ok = false;
  //     UniString::ConstructFromText("  0042", 9).ToUnsigned(&ok);   // 42, ok
  //     UniString::ConstructFromText("0", 9).ToUnsigned(&ok);        // 0, !ok
  // ===========================================================================

  // ASCII digits after leading U+0020 and '0' characters (a string of only
  // those fails, so "0" fails); at most 10 characters may remain; reading
  // stops at the first other character. A first remaining character that is
  // not a digit gives 0 with success. Values of 2^32 and more fail.
  std::uint32_t ToUnsigned(bool* success = nullptr) const;
  // As ToUnsigned with '-' also skipped (a second '-' fails; one makes the
  // value negative) and at most 11 characters remaining; a magnitude of 2^31
  // or more fails (so -2147483648 does too).
  std::int32_t ToInt(bool* success = nullptr) const;
  // Roman numeral of ASCII I V X L C D M (either case) and U+2160-U+2188
  // (U+2183 and U+2184 excepted). Subtraction only of I, X, C, ... before a
  // value five or ten times larger, never twice in a row; at most four equal
  // values in a row. "MCMXCIV" = 1994, "IIII" = 4, "IIV" = 5; "IIIII", "IC",
  // "VX" and "IXC" fail.
  std::uint32_t ParseRomanNumeral(bool* success = nullptr) const;
  // Characters [start, start + count) as decimal digits (ASCII or full-width;
  // any other character counts as 0), modulo 2^32. 0 for count <= 0; a range
  // reaching outside the string is cut to it.
  std::uint32_t ParseDigits(std::int32_t start, std::int32_t count) const;
  // The text (its first 33 characters as 8-bit text, above U+00FF as '_') read
  // as a base-10 number by the C library: leading white space and a sign
  // accepted, reading stops at the first non-digit. 0 for an empty string.
  std::int64_t ToLong() const;
  // ToLong, 0 for a null string.
  static std::int64_t ToLongOrZero(const UniString* text);

  // Every character an ASCII digit, a full-width digit or in U+2160-U+217F;
  // false for an empty string.
  bool IsAllDigits() const;
  // As IsAllDigits, '-' also allowed.
  bool IsDigitsOrHyphens() const;

  // Trailing ASCII digits right after an ASCII letter get one U+0020 between
  // them ("ABC12" -> "ABC 12"); true when inserted. Not for a string of digits
  // only, nor for a run starting with '1' after I, V, X, i, v or x that starts
  // the string or follows a space ("X12", "MAIN X1": a Roman numeral).
  bool SeparateTrailingNumber();
  // Strings of three or more characters: the trailing ASCII digits from index
  // 2 on move to `output` and the string keeps the text before them ("A123"
  // gives "A1" and "23"); true when any moved. None: `output` emptied, false.
  // Shorter strings: false, `output` untouched.
  bool SplitOffTrailingDigits(UniString& output);
  // Strings of three or more characters: leading ASCII digits followed by
  // white space move to `output`, the string keeping the text after that
  // white-space character; otherwise trailing ASCII digits (not counting the
  // first character) preceded by white space move, the string keeping the
  // text before it. True when a number moved; otherwise `output` emptied and
  // false. Shorter strings: false, `output` untouched.
  bool SplitOffNumberWord(UniString& output);

  // Decimal text of a value (no leading zeros, no separators; 0 is "0"),
  // built on `allocator` (the default allocator when null); the signed forms
  // write '-' and the magnitude.
  void AssignNumber(std::uint64_t value);
  static UniString ConstructFromNumber(Allocator* allocator, std::uint32_t value);
  static UniString ConstructFromNumber8(Allocator* allocator, std::uint8_t value);
  static UniString ConstructFromNumber16(Allocator* allocator, std::uint16_t value);
  static UniString ConstructFromNumber64(Allocator* allocator, std::uint64_t value);
  static UniString ConstructFromSigned8(Allocator* allocator, std::int8_t value);
  static UniString ConstructFromSigned16(Allocator* allocator, std::int16_t value);
  static UniString ConstructFromSigned32(Allocator* allocator, std::int32_t value);
  static UniString ConstructFromSigned64(Allocator* allocator, std::int64_t value);
  // "%04u-%02u-%02u" of the year and the low 8 bits of month and day:
  // (2024, 3, 7) gives "2024-03-07", (5, 300, 1) gives "0005-44-01".
  void AssignDate(std::uint32_t year, std::uint32_t month, std::uint32_t day);
  static UniString ConstructDate(Allocator* allocator, std::uint32_t year, std::uint32_t month,
                                 std::uint32_t day);

  // ---- Per-country normalisation (CountryNormalization.cpp) ----
  // Turns an address word or element value, in place, into the form compared
  // with reference data and keyword lists for `country` (a CountryIndex):
  // trimmed, Latin script by the country's conversion passes, accents folded
  // the country's way, upper case. In Chinese and Taiwanese values the
  // upper-case English words CITY, WEST, EAST, NORTH, SOUTH, ROAD, STREET,
  // AVENUE and AVE are first replaced, also inside longer words, by their
  // pinyin ("CHAOYANG ROAD" -> "CHAOYANG LU", "XICITY" -> "XISHI"). Any
  // country value, 0 and values outside 1-250 included, is accepted; those
  // without a sequence of their own take the common one. A refused allocation
  // throws OutOfMemoryException and leaves the string as the last completed
  // step made it.
  void NormalizeForCountry(std::int32_t country);
  // ---- end of per-country normalisation ----

  // ---- Numeral helpers (NumeralHelpers.cpp, NumberSplitting.cpp) ----
  // House, block and street numbers written with digits or kanji numerals.
  // Character sets (text/NumeralHelpers.h): a digit is 0-9, U+2160-U+217F or
  // U+FF10-U+FF19; a plain digit 0-9 or U+FF10-U+FF19; a zero U+0030 or
  // U+FF10; a kanji numeral U+FF10 or one of the thirteen KanjiNumerals.
  // Indices are characters; searches answer -1 for absent or for a start
  // outside the string. Strings built here are on the source's allocator.
  //
  //     UniString::ConstructFromKanjiNumeral(s, 0, 3);   // s = "二十三": "23"
  //     block.ConvertKanjiNumeralRun(0, false, false);   // "三丁目" -> "3丁目"
  //     word.SplitOffLeadingOrTrailingNumber(number);    // "12 MAIN": "12", "MAIN"

  // First digit at or after start.
  std::int32_t FindDigit(std::int32_t start) const;
  // Last digit of the run of digits that begins at start; -1 when start holds
  // no digit.
  std::int32_t DigitRunEnd(std::int32_t start) const;
  // First zero at or after start.
  std::int32_t FindZero(std::int32_t start) const;
  // First kanji numeral at or after start (-1 also for a negative start).
  std::int32_t FindKanjiNumeral(std::int32_t start) const;
  // First character of the run of kanji numerals that ends at pos - 1; -1
  // when pos <= 0, pos >= length (so a run that ends the string is not found
  // this way) or pos - 1 holds no kanji numeral.
  std::int32_t KanjiNumeralRunStartBefore(std::int32_t pos) const;
  // Last kanji numeral of the run that begins at start; -1 when start holds
  // none.
  std::int32_t KanjiNumeralRunEnd(std::int32_t start) const;

  // The decimal text of the kanji numeral run of `source` from start, read
  // up to end: 〇 (or U+FF10) to 九 are 0-9; 十, 百, 千 add 10, 100, 1000, or
  // multiply the digit numeral just before them (which is combined also when
  // the multiplier stands at end or beyond: the look-ahead is bounded by the
  // source's length only); digit numerals without a multiplier are summed.
  // 二十三 "23", 三百五 "305", 千二百 "1200", 一二 "3". "0" when start < 0,
  // start >= end or start >= the source's length. The sum is 32-bit and
  // wraps; the text is its signed value.
  static UniString ConstructFromKanjiNumeral(const UniString& source, std::int32_t start,
                                             std::int32_t end);
  // Empties this string, reads the plain digits of `source` from start while
  // the index is below end and the source's length (stopping at any other
  // character), sets the text to the decimal value and returns it (32-bit,
  // wrapping). start < 0: the string stays empty, 0. start >= end or start >=
  // the source's length: "0", 0.
  std::int32_t SetFromDigitRun(const UniString& source, std::int32_t start, std::int32_t end);
  // Replaces the kanji numeral run that ends at pos - 1 by its decimal text
  // (full-width digits with `fullWidth`), reading the value from the run's
  // start s over pos - lower characters. Callers give pos just after the run
  // and lower either 0 or the run's start. False, unchanged, when lower >=
  // pos, pos > length or KanjiNumeralRunStartBefore(pos) is -1.
  bool ReplaceNumeralWithDigits(std::int32_t lower, std::int32_t pos, bool fullWidth);
  // Replaces one kanji numeral run by its decimal text: the run that ends at
  // pos - 1 (backward), or the first run at or after pos; a run that ends the
  // string is converted too when searched forward. False, unchanged, when
  // there is no such run (pos at or past the end, forward).
  bool ConvertKanjiNumeralRun(std::int32_t pos, bool fullWidth, bool backward);

  // Full-width forms (ASCII + 0xFEE0), in place; true when something changed.
  // Letters are looked for only with CC_UPPER or CC_LOWER, digits only with
  // CC_DIGIT.
  bool ToFullWidthLetters();
  bool ToFullWidthDigits();
  // Copies of `source` with full-width digits (the second also reporting
  // whether a digit changed) or full-width letters.
  static UniString ConstructFullWidthDigits(const UniString& source);
  static UniString ConstructFullWidthDigitsReporting(const UniString& source, bool& changed);
  static UniString ConstructFullWidthLetters(const UniString& source);

  // Moves the leading run of digits into `out` (and, after two or more
  // digits, a U+0020 that follows it is dropped), or else the trailing run
  // (dropping a U+0020 just before it): "12 MAIN" -> "12" and "MAIN", "MAIN
  // ST 12" -> "12" and "MAIN ST". A string with no digit at either end keeps
  // its text and `out` is emptied. False, `out` untouched, only for an empty
  // string.
  bool SplitOffLeadingOrTrailingNumber(UniString& out);
  // When the last character is a digit, moves the trailing run of digits into
  // `out` and keeps the text before it; true. Otherwise false, nothing
  // changed.
  bool SplitOffTrailingNumber(UniString& out);
  // Splits at the first number separator (a dash character, U+0020 or other
  // white space) when it stands between two plain digits: left receives the
  // text before it, right the rest, without the separator unless `keep` is
  // set. With `keep`, a separator at index 0 is passed over for the next one.
  // "3-5" -> "3", "5" ("3", "-5" with keep); "A-5" false. Only the first
  // separator is tried; false leaves left and right untouched.
  bool SplitAtNumberSeparator(UniString& left, UniString& right, bool keep) const;
  // Removes a first character that is a dash character (white space is
  // none); true when removed.
  bool DropLeadingDash();
  // Inserts U+0020 before a digit that follows an ASCII capital letter and
  // one more character other than white space, then passes over the digits
  // and white space after it: "AB12" -> "AB 12", "ABC1D23" -> "ABC 1D2 3";
  // "A12" and "ab12" stay. False, unchanged, without CC_DIGIT, for a string
  // of digits only, or when no digit follows the first character.
  bool InsertSpaceBeforeNumbers();
  // Removes a zero that leads a number: at index 0, or from index 2 on after
  // a character that is no plain digit, when a plain digit other than zero
  // follows: "07" -> "7", "B-05" -> "B-5"; "007" stays. At most 101 zeros are
  // examined. True when a zero was removed.
  bool RemoveLeadingZeros();
  // Index of the first A-Z directly after an a-z, the a-z not first and the
  // A-Z not last, looking from max(start, 1): "MacDonald" gives 3.
  std::int32_t FindCaseBoundary(std::int32_t start) const;
  // ---- end of numeral helpers ----

  // ---- Kana helpers (KanaHelpers.cpp) ----
  // Small katakana ァィゥェォッャュョヮヶ to their full-size forms, or back;
  // true when a character was replaced.
  bool EnlargeSmallKatakana();
  bool ShrinkKatakana();
  // The first character occurs in one of the OrderingSymbolStrings
  // (text/KanaHelpers.h) that number sub-blocks (イ号, 甲); false when empty.
  bool StartsWithOrderingSymbol() const;
  // Two characters or more, the first の or ノ, the second a plain digit or a
  // kanji numeral (の三, ノ5).
  bool StartsWithNoBeforeNumeral() const;
  // ---- end of kana helpers ----

  // ---- Lookups in arrays of strings (StringArrayLookup.cpp) ----
  // Results are array indices, -1 when absent, for count < 1 or a null
  // array. Elements and character ranges are compared by code point, the
  // first difference deciding and a prefix ordering first (CompareRange).
  //
  // Binary search of `sorted[0..count)` for the element equal to characters
  // start..end (inclusive); -1 at once for a range that is reversed or not
  // inside the string.
  std::int32_t BinarySearchRange(const UniString* sorted, std::int32_t count,
                                 std::int32_t start, std::int32_t end) const;
  // Binary search comparing each element with as many last characters of
  // this string as the element has (all of them for a longer element); -1
  // for an empty string, and when the search meets an empty element.
  std::int32_t BinarySearchSuffix(const UniString* sorted, std::int32_t count) const;
  // The first element that this string ends with (EndsWith; an empty element
  // matches); -1 for an empty string.
  std::int32_t FindEndingIn(const UniString* array, std::int32_t count) const;
  // The index of the first of `count` list entries, tested in order, that
  // `word` ends with; -1 when none does, when count is 0, when the list is
  // null or when the word is empty. The readers of the romanised keyword
  // lists search them this way: the list order decides which index a word
  // with several matching endings gets, and the terminator past `count` is
  // never tested.
  //
  //     UniString::FindEndingInList(U("KITAJOU"), JoList::s_akusJoSortL,
  //                                 JoList::s_kstJoSortLCount);  // 1
  static std::int32_t FindEndingInList(const UniString& word, const UniString* list,
                                       std::uint64_t count);
  // ---- end of lookups in arrays of strings ----

  // ===========================================================================
  // Conversion passes (UniStringConversion.cpp)
  //
  // Whole-string conversions selected by number: the conversion passes of
  // text/passes/ConversionPasses.h (script to Latin, diacritics removed), each run
  // only when the flags show its script, and the filter passes of
  // text/charset/FilterPasses.h (escaping, line ends, comparison keys).
  //
  //     word.ApplyConversionPass(0, country);   // any script to Latin
  //     word.ApplyFilterPass(0);                // keep space, 0-9, A-Z, a-z
  // ===========================================================================

  // Runs conversion pass k with `argument` when the class flags share a bit
  // with ConversionPassTriggers[k], then recomputes the class flags (the pass
  // keeps the lengths right itself); otherwise nothing. The argument is a
  // CountryIndex for passes 0 and 1; most callers give 0 for the others. A
  // pass number outside 0-38 does nothing.
  void ApplyConversionPass(std::int32_t k, std::int32_t argument);
  // Runs filter k on a non-empty string; the class flags and the character
  // length are recomputed when the filter changed the text. Filter 0 runs
  // only when the flags hold CC_NON_ALNUM. A filter number outside 0-11, or
  // an empty string, does nothing.
  void ApplyFilterPass(std::int32_t k);
  // How the flags show the script of `country` (a CountryIndex): 0 for an
  // empty string, a country outside 8-221 or one without a script of its
  // own; otherwise by country: THA 2 with Thai; ARE, EGY, SAU 1 with the
  // Arabic bit (carried by no character, so always 0); BGR, BLR, KAZ, MKD,
  // RUS, UKR 1 with Cyrillic; CHN, HKG, MAC, TWN 1 with kana, CJK punctuation
  // or full-width forms, else 2 with ideographs of pass 7 or 8; CYP, GRC,
  // MLT 1 with Greek; IND 2 with the Indic bit (never); ISR 2 with Hebrew;
  // JPN 2 with kana, CJK punctuation or full-width forms, else 1 with
  // ideographs of pass 10; KOR, PRK 2 with Hangul.
  int CountryScriptLevel(std::int32_t country) const;
  // The walk over the script passes that pass 0 makes for `country`: the
  // passes 2, 9, 34, 7, 10, 13, C, 6, 15, 16, 17 in this order, C being 24
  // for UKR, 26 for MKD, 30 for BGR and 5 otherwise. A pass whose trigger the
  // flags do not meet is skipped. Entry 9 runs passes 10, 9 and 7, entry 34
  // passes 34, 13, 10 and 7, both then upper-casing; for JPN entry 7 runs as
  // entry 9 does (ideographs read as Japanese); entries 5, 24 and 26 run
  // the pass, then pass 1 with the country, upper-case and end the walk; any
  // other entry runs its pass. After an entry that ran, the walk ends when no
  // bit of kScriptPassBits is left. Upper-casing happens only for a non-empty
  // string with CC_LOWER (ToUpperRange over all with CC_NON_LATIN1, else
  // ToUpper). Passes run through ApplyConversionPass, argument 0.
  void RomanizeScripts(std::int32_t country);

  // ---- Record text helpers (UniStringRecordHelpers.cpp) ----
  // Gives a heap block back to the string's allocator with its capacity and
  // returns to the inline buffer (capacity 48); a non-empty text becomes
  // empty. Nothing for an empty string that never left its inline buffer.
  void Release();
  // TrimSimple, which trims only when the text holds white space (CC_SPACE),
  // by TrimFull when it holds white space other than U+0020 (CC_WIDE_SPACE).
  // Returns the string itself.
  UniString& TrimIfSpaced();
  // ---- end of record text helpers ----

  // ---- Whole-string pass buffers (LatinTransliteration.cpp) ----
  // For a conversion pass that builds its result in a new block: installs
  // `buffer`, `capacity` bytes taken from this string's own allocator
  // (GetAllocator()) and holding `unitLength` units followed by a 0 unit, in
  // place of the current buffer, whose heap block (never the inline buffer)
  // goes back to that allocator. The character length moves by the change in
  // units; the class flags are left to the pass dispatch.
  void InstallPassBuffer(char16_t* buffer, std::uint32_t capacity, std::uint32_t unitLength);
  // ---- end of whole-string pass buffers ----

  // ---- Word shape (UniStringWordShape.cpp) ----
  // Letter and digit tests of the word matchers: a letter is A-Z, a-z or any
  // character from U+00C0 up (a supplementary character reads as U+FFFF and
  // so counts as a letter), a digit is 0-9. All are false for an empty
  // string.
  bool IsAllLetters() const;
  bool IsAllLettersOrDigits() const;
  // Some character is a letter or a digit.
  bool HasLetterOrDigit() const;
  // Removes the upper-case vowels A, E, I, O, U but keeps a leading one:
  // "STRASSE" -> "STRSS", "AVENUE" -> "AVN", "OAK" -> "OK", "IOU" -> "I";
  // lower-case vowels stay. Nothing for an empty string.
  void RemoveVowelsAfterFirst();
  // Reduces the text to words of A-Z, a-z, 0-9 separated by single spaces:
  // accents are stripped (conversion pass 18), every other character becomes
  // a space (all its occurrences at once), runs of spaces collapse and the
  // ends are trimmed. With `keepHash` a '#' at the start stays, and so does a
  // '-' inside the text that is followed by an ASCII digit, unless
  // `cutAtNumberHyphen` is also set, in which case the text is cut there.
  // True when the text changed: "MAIN ST., #5" -> "MAIN ST 5"; "#12-14"
  // stays with keepHash and becomes "#12" with both flags.
  bool ReduceToAlphanumericWords(bool keepHash, bool cutAtNumberHyphen);
  // Removes a leading TAB, LF, FF, CR, ';' or ',', then, when at least two
  // characters remain, one such trailing character: ";A;" -> "A", ";;" ->
  // ";". True when anything was removed.
  bool StripOuterDelimiter();
  // True when both strings hold the same units (same unit length, each unit
  // equal): the exact comparison of word lists and separators.
  bool HasSameUnits(const UniString& other) const;
  // ---- end of word shape ----

  // ---- Word splitting (UniStringWordSplitting.cpp) ----
  // Helpers of the word splitting of StringList::SplitEx: a word that is not
  // in the unsplit-word table is cut into digit groups, and ideographs are
  // set apart as single words.
  //
  // The position + 1 of the word in the table of words that are never split,
  // or 0. A string of 0 or more than 28 characters gives 0. With `normalise`
  // the string itself is changed first: conversion pass 0 without a country,
  // then every space removed; a result of 0 or more than 28 characters gives
  // 0.
  std::uint32_t LookupUnsplitWord(bool normalise);
  // `out` becomes the string with one space wherever the kind of character
  // changes between digits (IsDigitForPattern with `digitMode`), the signs
  // '*', '+', U+00AA, U+00BA, and all others, trailing spaces removed:
  // "AB12CD" -> "AB 12 CD", "AB*12" -> "AB * 12". A string of at most three
  // characters, one that starts and ends with a digit, a word of the unsplit
  // table (looked up on a normalised copy) and a letter-digit code
  // (LooksLikeLetterDigitCode) are copied unchanged (nothing when `out` is
  // the string itself). Returns `out`, which may be the string itself.
  UniString& SpaceOutDigitGroups(UniString& out, char16_t digitMode) const;
  // `out` becomes the string with every ideograph (U+4E00-U+9FA5,
  // U+F900-U+FA2D) set apart by single spaces, trailing spaces removed:
  // "AB\u6F22\u5B57CD" -> "AB \u6F22 \u5B57 CD". An empty string gives an
  // empty `out`. Returns `out`, which may be the string itself.
  UniString& SpaceOutIdeographs(UniString& out) const;
  // ---- end of word splitting ----

  // ---- House-number characters and punctuation clean-up
  //      (UniStringNumberMarks.cpp, UniStringPunctuation.cpp) ----
  // True when every character is IsKanjiNumeral (〇-九, 十, 百, 千, U+FF10);
  // true for an empty string.
  bool IsAllKanjiNumerals() const;
  // Writes the first digit of the characters [from, end) as a kanji
  // numeral: from the first digit at or after `from`, every occurrence of
  // that same ASCII or full-width digit before `end` becomes the kanji digit
  // of its value (〇 for 0). False, unchanged, when from >= end, end is past
  // the length, no digit stands before end, or the character at end - 1 is
  // 0, U+FF10 or one of the kanji digits 〇-九; true otherwise (a Roman
  // numeral first leaves the range as it is). 1丁目 (0, 1) -> 一丁目.
  bool DigitToKanji(std::int32_t from, std::int32_t end);
  // Leading characters that are IsNumeralDigit (0-9, U+2160-U+217F,
  // U+FF10-U+FF19); 0 for an empty string.
  std::int32_t CountLeadingDigits() const;
  // Index of the first hyphen-like mark (U+002D, U+00AD, U+2010-U+2015,
  // U+2043, U+2212, U+FF0D), prolonged sound mark (U+30FC, U+FF70), の, ノ or
  // space (U+0020, U+00A0, U+2000-U+200B, U+202F, U+205F, U+3000, U+FEFF);
  // -1 when there is none.
  std::int32_t FindFirstSeparator() const;
  // Makes the punctuation and spacing of an element text regular, in place:
  // doubled marks and line breaks collapse, dashes become '-', operators,
  // commas, full stops, colons and similar marks are spaced where the output
  // expects it ("12.5" -> "12. 5", "a , b" -> "a, b"), brackets and quotes
  // become spaces (or, with padBrackets, stay and are spaced outward), a
  // solidus is spaced unless a digit follows the first one ("3/4" stays,
  // "A/B 3/4" -> "A / B 3 / 4"), runs of spaces collapse and the ends are
  // trimmed. With keepHashAndSemicolon, '#' and ';' are left as they are.
  // Returns the string itself; an empty string is returned unchanged.
  UniString& NormalizePunctuation(bool keepHashAndSemicolon, bool padBrackets);
  // Removes commas, full stops, colons, operators, brackets, quotes and
  // similar marks (and, unless keepHashAndSemicolon, ';' and '#'); keeps
  // '-', spaces, '`' and U+00B4. Returns the string itself.
  UniString& RemovePunctuation(bool keepHashAndSemicolon);
  // ---- end of house-number characters and punctuation clean-up ----

 private:
  // The units [from, to) of this string, read as code points, against the
  // whole of the non-empty `other`: below 0, 0 or above 0.
  int CompareUnitRange(const UniString& other, std::uint32_t from, std::uint32_t to) const;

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

// ---------------------------------------------------------------------------
// Number text: buffer formatters and hexadecimal units (UniStringNumber.cpp)
//
// The formatters write digits '0'-'9', then 'a'-'z' for bases above 10,
// and a 0 byte into a caller buffer large enough for the digits, a sign and
// the terminator (66 bytes hold any 64-bit value in base 2); they return the
// buffer. Bases are 2 to 36 (any other base is taken as 10).
// ---------------------------------------------------------------------------

char* FormatUnsignedBase(std::uint32_t value, char* buffer, std::uint32_t base);
char* FormatUnsigned64Base(std::uint64_t value, char* buffer, std::uint32_t base);
// With `negative`, '-' and the digits of the two's-complement negation.
char* FormatInteger64Base(std::uint64_t value, char* buffer, std::uint32_t base, bool negative);
// With `negative`, '-' and the digits of the 32-bit magnitude (0 - value).
char* FormatInteger32Base(std::uint32_t value, char* buffer, std::uint32_t base, bool negative);
// Base 10: a negative value as '-' and its magnitude; other bases: the value
// read unsigned (-5 in base 16 is "fffffffb").
char* FormatInt32Base(std::int32_t value, char* buffer, std::uint32_t base);
char* FormatUnsigned16Decimal(std::uint16_t value, char* buffer);

// Value of a zero-terminated text of hexadecimal digits ('0'-'9', 'a'-'f',
// 'A'-'F'): each shifts the value left by 4 and adds its digit (another
// character adds 0). 0 for an empty or null text.
std::uint32_t ParseHexUnits(const char16_t* text);

// ---------------------------------------------------------------------------
// Predicates and small searches: free routines (UniStringPredicates.cpp)
// ---------------------------------------------------------------------------

// True when cp is 0-9, or a full-width digit (U+FF10-U+FF19) and the pattern
// character is '*' or 'n'.
bool IsDigitForPattern(std::uint32_t cp, char16_t pattern);
// Upper-cases a-z to A-Z in place in the zero-terminated 8-bit text; other
// bytes stay. Nothing for a null text.
void UpperCaseAsciiText(char* text);

// The program-wide empty string (inline buffer, default allocator). Constant
// from load until exit; only read.
extern const UniString EmptyUniString;

}  // namespace QV

#endif  // QV_TEXT_UNISTRING_H
