// ByteString: the 8-bit (Latin-1) string of the US certified path: every
// text of the CassProcessor, the US line parser, the CASS matcher and checks,
// every UsStringConstants entry and the value behind every LazyByteString.
//
//     ByteString street(allocator, "  n main st ");
//     street.Trim().ToUpper();                 // "N MAIN ST"
//     street.Replace(UsStrings()[3], dash);    // every blank by a dash
//     if (street.Equals(other)) ...
//
// Storage. A string that never held text has no buffer (text pointer null,
// length 0, capacity 0); every operation, and every caller that wants the
// text as a C string, tests the length first. A text of up to 7 bytes takes
// the 8-byte inline area when the string has no buffer yet; longer texts take
// a heap block from the string's allocator with 16 bytes of slack (a text of
// n bytes: n + 1 + 16). A buffer, once taken, is kept for shorter texts too:
// no operation shrinks it. A 0 byte always follows the text.
//
// Lazy trim and case. Writes set two flags: m_bTrimPending (the text may
// carry blanks at its ends) and m_bCasePending (it may hold lower-case
// letters). Trim and ToUpper do their work only while their flag is set, so
// a string that was trimmed and upper-cased once and only read afterwards is
// never scanned again. A blank, for trimming, is any byte whose low seven
// bits are 0x20 (the space and the no-break space 0xA0); for the word
// operations a blank is the space 0x20 only.
//
// Comparisons and searches treat the text as bytes 0x00-0xFF compared
// unsigned, so Latin-1 letters sort after ASCII; an empty string orders
// before every non-empty one and no comparison reads the buffer of an empty
// string. Searches answer kNotFound (the u32 with all bits set) when they
// find nothing.
//
// Failures. The only failure is a refused allocation, thrown as
// OutOfMemoryException with the allocator's name and the size asked for. A
// refused fresh buffer leaves the string empty without buffer (both flags
// set); a refused growth of an existing buffer leaves the string as it was.
// Out-of-range indexes and counts are handled by each operation's own rule;
// nothing reads or writes outside the buffer.
//
// Thread-safety: none inside the class. A string belongs to one request; the
// constant strings (UsStringConstants, the shared empty strings) are written
// only while the library loads and may be read by every thread afterwards.

#ifndef QV_USA_BYTESTRING_H
#define QV_USA_BYTESTRING_H

#include <cstddef>
#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class UniString;

class ByteString {
 public:
  static constexpr std::uint32_t kInlineBytes = 8;
  static constexpr std::uint32_t kHeapSlack = 16;
  static constexpr std::uint32_t kNotFound = 0xFFFFFFFFu;

  // ===========================================================================
  // Construction and destruction (ByteString.cpp)
  // ===========================================================================

  // An empty string on `allocator` (the default allocator when null): no
  // buffer, length 0, capacity 0, both flags clear.
  explicit ByteString(ZBRL::Allocator* allocator = nullptr);
  // ByteString::ConstructFromCStringWithAllocator: the 0-terminated text on
  // `allocator` (the default allocator when null); null or "" gives an empty
  // string without buffer.
  ByteString(ZBRL::Allocator* allocator, const char* text);
  // ByteString::ConstructFromCharsWithAllocator: exactly n bytes of `text`
  // (the caller guarantees n readable bytes) and a terminator; empty when the
  // pointer is null, its first byte is 0 or n is 0.
  ByteString(ZBRL::Allocator* allocator, const char* text, std::uint32_t n);
  // ByteString::CopyConstruct: a copy on the source's allocator.
  ByteString(const ByteString& source);
  // ByteString::CopyConstructWithAllocator: a copy on `allocator`.
  ByteString(ZBRL::Allocator* allocator, const ByteString& source);
  // Takes over the source's heap block (an inline text is copied); the
  // source is left without buffer on its allocator.
  ByteString(ByteString&& source) noexcept;
  // Gives a heap block back to the allocator with the capacity as its size.
  ~ByteString();

  // ByteString::Assign.
  ByteString& operator=(const ByteString& source) { return Assign(source); }
  ByteString& operator=(ByteString&& source) { return Assign(source); }

  static ByteString ConstructFromCString(const char* text) { return ByteString(nullptr, text); }
  static ByteString ConstructFromCStringWithAllocator(ZBRL::Allocator* allocator,
                                                     const char* text) {
    return ByteString(allocator, text);
  }
  static ByteString ConstructFromChars(const char* text, std::uint32_t n) {
    return ByteString(nullptr, text, n);
  }
  static ByteString ConstructFromCharsWithAllocator(ZBRL::Allocator* allocator, const char* text,
                                                    std::uint32_t n) {
    return ByteString(allocator, text, n);
  }
  static ByteString CopyConstruct(const ByteString& source) { return ByteString(source); }
  static ByteString CopyConstructWithAllocator(ZBRL::Allocator* allocator,
                                               const ByteString& source) {
    return ByteString(allocator, source);
  }
  // An empty string on the default allocator.
  static ByteString ConstructEmpty() { return ByteString(nullptr); }
  // A copy of the source on its allocator with DropFirstWord applied.
  static ByteString ConstructDropFirstWord(const ByteString& source);

  // Gives a string without buffer a heap block of n + 16 bytes. A refusal
  // leaves it empty without buffer, both flags set, and throws
  // OutOfMemoryException with the size n + 16. A string that already has a
  // buffer is left alone.
  void AllocateBuffer(std::uint32_t n);

  // ===========================================================================
  // Record
  // ===========================================================================

  ZBRL::Allocator* GetAllocator() const { return m_pAllocator; }
  // The text; null for a string that never held text.
  const char* GetBuffer() const { return m_pchText; }
  std::uint32_t GetLength() const { return m_ui32Length; }
  std::uint32_t GetCapacity() const { return m_ui32Capacity; }
  bool IsEmpty() const { return m_ui32Length == 0; }
  bool UsesInlineBuffer() const { return m_pchText == m_achInline; }
  bool IsTrimPending() const { return m_bTrimPending != 0; }
  bool IsCasePending() const { return m_bCasePending != 0; }
  // The byte at `index`; 0 when the index is not below the length.
  std::uint8_t GetCharAt(std::uint64_t index) const {
    return index < m_ui32Length ? static_cast<std::uint8_t>(m_pchText[index]) : 0;
  }

  // ===========================================================================
  // Assignment and appending (ByteString.cpp). Each returns the string.
  // ===========================================================================

  // The string itself: unchanged. An empty source: Clear. Otherwise the
  // source's text, both flags set. Into a string without buffer the inline
  // area is taken when the source's capacity is at most 8, else a block of
  // the source's capacity + 16 bytes.
  ByteString& Assign(const ByteString& source);
  // Assign from a LazyByteString field's value (an unset field reads as the
  // shared empty string).
  template <class Field>
  ByteString& AssignLazy(const Field& field) {
    return Assign(field.Get());
  }
  // null: unchanged; "": Clear; otherwise the text, both flags set.
  ByteString& AssignCString(const char* text);
  // `count` bytes of `source` from index `start` (kept within the source's
  // length). An empty source or count 0: Clear. The source is this string
  // and count is not 0: unchanged.
  ByteString& AssignSubstring(const ByteString& source, std::uint32_t start, std::uint32_t count);
  // A byte other than 0: the one-byte text; 0: Clear.
  ByteString& AssignChar(std::uint8_t byte);
  // A non-empty string: length 0, a 0 in the first byte, both flags
  // cleared, buffer kept. An empty string is left as it is, flags included.
  ByteString& Clear();

  // Appends the source's text; nothing when the source is this string or
  // empty.
  ByteString& Append(const ByteString& source);
  template <class Field>
  ByteString& AppendLazy(const Field& field) {
    return Append(field.Get());
  }
  // null or "": unchanged.
  ByteString& AppendCString(const char* text);
  // One byte behind the text (room for length + 2).
  ByteString& AppendChar(std::uint8_t byte);

  // ===========================================================================
  // Comparison (ByteString.cpp)
  // ===========================================================================

  // False when the lengths differ; true when both are empty; else whether
  // the texts are equal.
  bool Equals(const ByteString& other) const;
  template <class Field>
  bool EqualsLazy(const Field& field) const {
    return Equals(field.Get());
  }
  bool Differs(const ByteString& other) const { return !Equals(other); }
  bool Less(const ByteString& other) const;
  bool Greater(const ByteString& other) const;
  bool LessOrEqual(const ByteString& other) const;
  bool GreaterOrEqual(const ByteString& other) const;

  // ===========================================================================
  // Trim and case (ByteString.cpp)
  // ===========================================================================

  // Removes trailing blanks; flags unchanged.
  ByteString& TrimRight();
  // Removes leading blanks, moving the rest to the front; flags unchanged.
  ByteString& TrimLeft();
  // While m_bTrimPending is set: TrimRight, then TrimLeft. Clears the flag.
  ByteString& Trim();
  // While m_bCasePending is set: a-z and the Latin-1 small letters (0xE0-0xF6,
  // 0xF8-0xFE) to capitals; 0xDF, 0xF7 and 0xFF stay. Clears the flag.
  ByteString& ToUpper();
  // While m_bCasePending is set: A-Z and 0xC0-0xDE other than 0xD7 to small
  // letters. Clears the flag.
  ByteString& ToLower();

  // ===========================================================================
  // UTF-16 conversion (ByteStringUniString.cpp)
  // ===========================================================================

  // One byte per character: the code unit when it is at most 0xFF, else a
  // blank (a surrogate pair counts as one character, so it gives one blank).
  // A UniString without units: Clear.
  ByteString& AssignUniString(const UniString& source);
  // The same bytes appended; nothing for a UniString without characters.
  ByteString& AppendUniString(const UniString& source);

  // ===========================================================================
  // Search (ByteStringText.cpp); none changes the string
  // ===========================================================================

  // Index of the first occurrence of the byte; kNotFound when absent or
  // when the string is empty.
  std::uint32_t FindChar(std::uint8_t byte) const;
  // Index of the first occurrence of the pattern at or after `start`;
  // kNotFound when the string or the pattern is empty, start is not below the
  // length, start + pattern length exceeds the length, or there is none.
  std::uint32_t Find(const ByteString& pattern, std::uint32_t start) const;
  // Occurrences of the pattern, overlapping ones counted ("AAA" holds "AA"
  // twice).
  std::uint32_t CountOccurrences(const ByteString& pattern) const;
  // Find of the concatenated parts, built in a temporary string on this
  // string's allocator.
  std::uint32_t FindConcat(const ByteString& first, const ByteString& second,
                           std::uint32_t start) const;
  std::uint32_t FindConcat3(const ByteString& first, const ByteString& second,
                            const ByteString& third, std::uint32_t start) const;
  std::uint32_t FindConcat4(const ByteString& first, const ByteString& second,
                            const ByteString& third, const ByteString& fourth,
                            std::uint32_t start) const;

  // ===========================================================================
  // Replace and remove (ByteStringText.cpp)
  // ===========================================================================

  // Replaces every occurrence of the pattern, left to right, in one pass;
  // replaced text is not searched again. Sets both flags once the text and
  // the pattern are non-empty.
  ByteString& Replace(const ByteString& pattern, const ByteString& replacement);
  // Replace while the pattern occurs (two blanks by one collapses every run
  // of blanks). The work is bounded: a replacement that holds the pattern
  // itself is applied once, and at most length + 1 rounds are run.
  ByteString& ReplaceRepeatedly(const ByteString& pattern, const ByteString& replacement);
  // Removes the pattern: a one-byte pattern everywhere in one pass; a longer
  // one occurrence by occurrence, the search resuming where the removed
  // occurrence began ("AABB" without "AB" is "AB").
  ByteString& RemoveAll(const ByteString& pattern);
  ByteString& RemoveChar(std::uint8_t byte);

  // ===========================================================================
  // Cuts and padding (ByteStringText.cpp)
  // ===========================================================================

  // Cuts the text to its first n bytes when 0 <= n < length; sets
  // m_bTrimPending on any non-empty string.
  ByteString& Truncate(std::int32_t n);
  // n = 0: Clear; 0 < n < length: the last n bytes; otherwise nothing.
  ByteString& KeepRight(std::int32_t n);
  // count bytes from start (count < 0: to the end); see ByteStringText.cpp.
  ByteString& KeepSubstring(std::int32_t start, std::int32_t count);
  // Removes the leading bytes that occur in `set`.
  ByteString& TrimLeftAnyOf(const ByteString& set);
  // Appends blanks until the length is at least n.
  ByteString& PadRight(std::uint32_t n);

  // ===========================================================================
  // Words, separated by the blank 0x20 (ByteStringText.cpp)
  // ===========================================================================

  // 0 for an empty text, 1 for one byte, else (2 + T) / 2 where T counts the
  // neighbouring byte pairs of which exactly one is a blank.
  std::uint16_t CountWords() const;
  ByteString& DropFirstWord();
  ByteString& KeepFirstWord();
  ByteString& DropLastWord();
  ByteString& KeepLastWord();

  // ===========================================================================
  // Character-class tests (ByteStringText.cpp). A letter is A-Z, a-z or a
  // byte from 0xC0 up; a digit 0-9; a blank the space 0x20.
  // ===========================================================================

  bool IsDigitsOrBlanks() const;     // empty: true
  bool IsLettersOrBlanks() const;    // empty: true
  bool HasLettersAndDigits() const;  // empty: false
  bool IsDigitsOrDashes() const;     // empty: false
  bool EndsWithOddDigit() const;
  bool EndsWithEvenDigit() const;

  // ===========================================================================
  // Filters, in place; an empty string is left alone (ByteStringText.cpp)
  // ===========================================================================

  // Keeps ASCII letters, digits and blanks.
  ByteString& StripPunctuation();
  ByteString& KeepDigits();
  // Upper-cases a-z, drops a letter equal to the byte kept before it and
  // every byte other than letters, digits and blanks ("BOOKKEEPER" is
  // "BOKEPER"). Flags unchanged.
  ByteString& SquashForCompare();
  // Drops A, E, I, O and U from the second byte on ("AVENUE" is "AVN").
  ByteString& RemoveVowels();
  // Each Latin-1 accented letter becomes one plain letter; flags unchanged.
  ByteString& FoldAccents();

  // ===========================================================================
  // Copy-out into caller buffers (ByteStringText.cpp); the size is passed in
  // and out
  // ===========================================================================

  // An empty string: *size becomes 0 and a buffer with room for one byte
  // receives "". A size of 0 (or a null buffer): nothing is written. Length
  // < size: the text and a 0, *size = length + 1. Otherwise the first
  // size - 1 bytes and a 0, *size unchanged.
  void CopyToBuffer(char* buffer, std::uint32_t* size) const;
  // CopyToBuffer of the first n bytes (n < 0 or n >= length: all; 0: none).
  void CopyFirstToBuffer(char* buffer, std::uint32_t* size, std::int32_t n) const;
  // CopyToBuffer of the last n bytes (n < 0 or n >= length: all; 0: none).
  void CopyLastToBuffer(char* buffer, std::uint32_t* size, std::int32_t n) const;

  // ===========================================================================
  // Word-class lookup (UsKeywordDictionaries.cpp)
  // ===========================================================================

  // The text as key of the plain US word dictionary: its 16 class bits and,
  // through `entry` (may be null), its entry number; 0 when absent or when
  // the length (before normalising) is outside 1-28. With `normalise` the
  // string is first upper-cased in place and its blanks removed.
  std::uint16_t LookupUsPlainWordClass(bool normalise, std::uint32_t* entry);

  // ===========================================================================
  // Splitting (ByteStringText.cpp)
  // ===========================================================================

  // Searches the separator from index start + 1 (-1 searches from the
  // first byte). Found at f: left = the first f bytes, right = the text
  // after the separator (cleared when none), true. Otherwise left = the
  // whole text, right cleared, false. Either part may be this string.
  bool SplitAt(const ByteString& separator, ByteString& left, ByteString& right,
               std::int32_t start) const;

 private:
  // Makes room for `need` bytes (text and terminator) by the growth rule.
  void Reserve(std::uint64_t need);
  // Gives a string without buffer a heap block of `size` bytes; a refusal
  // leaves it empty with both flags set and throws OutOfMemoryException.
  void TakeFreshBlock(std::uint64_t size);
  // Sets length and terminator after a write and sets both flags.
  void FinishWrite(std::uint32_t length);
  // Cuts the text to `length` bytes (length <= current) and terminates it.
  void SetLength(std::uint32_t length) {
    m_ui32Length = length;
    m_pchText[length] = '\0';
  }
  char* Text() { return m_pchText; }
  void SetBothFlags() {
    m_bTrimPending = 1;
    m_bCasePending = 1;
  }

  ZBRL::Allocator* m_pAllocator;
  char* m_pchText;
  std::uint32_t m_ui32Length;
  std::uint32_t m_ui32Capacity;
  std::uint8_t m_bTrimPending;
  std::uint8_t m_bCasePending;
  char m_achInline[kInlineBytes];
};

// ResizeInlineBuffer: the buffer to use for `newSize` bytes, given the
// current buffer (may be null), an inline area of `inlineSize` bytes (may be
// null) and the capacity (in and out). Null when an allocation was refused;
// the old buffer and the capacity are then unchanged.
char* ResizeInlineBuffer(ZBRL::Allocator* allocator, char* buffer, std::uint64_t newSize,
                         char* inlineArea, std::uint32_t inlineSize, std::uint32_t* capacity);

// Whether every byte of the 0-terminated text is a digit or a blank; null is
// false, "" true.
bool IsDigitsOrBlanksText(const char* text);

// Writes blanks into the 0-terminated text in `buffer` (of `bufferSize`
// bytes) from its end up to index width - 1, never past the buffer, and no
// terminator (the caller uses the result as a fixed-width field). A null
// buffer gives null; returns the buffer.
char* PadWithBlanks(char* buffer, std::size_t bufferSize, std::uint32_t width);

// UniString::ConstructFromByteString: a UniString on the ByteString's
// allocator holding the text read as Latin-1 (each byte the character of the
// same value); an empty ByteString gives an empty UniString without touching
// its buffer.
UniString ConstructUniStringFromByteString(const ByteString& source);

}  // namespace QV

#endif  // QV_USA_BYTESTRING_H
