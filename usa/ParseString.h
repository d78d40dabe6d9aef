// ParseString: the 8-bit working string of the US line parser and of the US
// word tables.
//
// A text of up to 49 characters lives in the 50-byte inline buffer; a longer
// one moves to a heap block of exactly its size plus 16 bytes, which the
// string keeps (never shrinking, never moving back) until it is destroyed.
// Characters dropped at the front only advance a front offset. The text is
// always 0-terminated, and front offset + length + 1 never exceeds the
// capacity. Edits take effect at once.
//
// Three character-class tests (all letters, all digits, letters and digits
// with at least one digit) are cached: every change of the characters clears
// the three "computed" bytes; only the case conversions keep them.
//
//     ParseString word(allocator, "Main St.");
//     word.ToUpper();                 // "MAIN ST."
//     word.Trim();                    // "MAIN ST"
//     ParseString first(allocator), rest(allocator);
//     word.SplitAtChar(&first, &rest, ' ');   // "MAIN", "ST"
//
// Failure: a refused block throws OutOfMemoryException (allocator name and
// size asked for) and leaves the string as it was. A text that would pass
// INT32_MAX - 17 characters is refused the same way. No other error exists:
// out-of-range indexes and counts are handled as each operation states.
//
// Thread-safety: none. A string is used by one thread at a time; the class
// tests write the cache of the string they examine. A constant ParseString
// (the keyword table) may be read by every thread.

#ifndef QV_USA_PARSESTRING_H
#define QV_USA_PARSESTRING_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

class ByteString;
struct UsKeywordSet;

class ParseString {
 public:
  static constexpr std::uint32_t kInlineBytes = 50;
  // Spare bytes of a heap block beyond the text.
  static constexpr std::uint32_t kHeapSlack = 16;
  // The characters that separate the words of a US text.
  static constexpr const char* kSeparators = " /-.,";

  // --- Construction (front offset 0, nothing cached) -----------------------
  // An empty text in the inline buffer on `allocator` (the default allocator
  // when null).
  explicit ParseString(ZBRL::Allocator* allocator = nullptr);
  // The C string on the default allocator; null or empty gives an empty text.
  explicit ParseString(const char* text);
  // The C string on `allocator` (the default allocator when null). Up to 49
  // characters stay inline; 50 or more go to a block of length + 16 at once.
  ParseString(ZBRL::Allocator* allocator, const char* text);
  // On the ByteString's allocator, its buffer up to the first 0 (its length
  // field is not read); a ByteString without buffer gives an empty text.
  explicit ParseString(const ByteString& source);
  // The characters of `source` on its allocator (no front offset, no cache).
  ParseString(const ParseString& source);
  // The same on `allocator` (the default allocator when null).
  ParseString(ZBRL::Allocator* allocator, const ParseString& source);
  // `prefix` (not null) followed by `rest`, on rest's allocator.
  ParseString(const char* prefix, const ParseString& rest);
  // Gives the heap block, if any, back with its capacity.
  ~ParseString();

  // Assign.
  ParseString& operator=(const ParseString& source) { return Assign(source); }

  // --- Reading ---------------------------------------------------------------
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const char* GetText() const { return m_text; }
  std::int32_t GetLength() const { return m_length; }
  bool IsEmpty() const { return m_length == 0; }
  std::uint32_t GetCapacity() const { return m_capacity; }
  std::uint32_t GetFrontOffset() const { return m_frontOffset; }
  // The heap block; null while the text is in the inline buffer.
  const char* GetHeapBlock() const { return m_heapBlock; }
  // The character at `index`; 0 outside the text.
  char CharAt(std::int32_t index) const {
    return index >= 0 && index < m_length ? m_text[index] : '\0';
  }
  char LastChar() const { return m_length > 0 ? m_text[m_length - 1] : '\0'; }
  // Equal lengths and equal bytes; two empty strings are equal.
  bool Equals(const ParseString& other) const;
  // Equal to the C string (null counts as empty).
  bool EqualsCString(const char* text) const;
  bool StartsWith(const char* prefix) const;
  bool EndsWith(const char* suffix) const;
  // Index of the first occurrence of `c` at or after `start`; -1 when absent.
  std::int32_t FindChar(char c, std::int32_t start = 0) const;
  // Index of the first occurrence of `pattern` (not empty); -1 when absent.
  std::int32_t Find(const char* pattern) const;

  // --- Storage ---------------------------------------------------------------
  // While inline: n <= 49 moves the text to the buffer's start (front offset
  // 0); n >= 50 moves it to a new block of n + 16 bytes.
  void Reserve(std::uint32_t n);
  // While on the heap: makes the capacity at least front offset + n + 16,
  // trying an in-place resize first; the text stays where it is.
  void ReserveOnHeap(std::uint32_t n);

  // --- Assignment (the allocator stays the string's own) -------------------
  // Empty text at the start of the current storage; a heap block stays.
  void Clear();
  // Copies the source's characters; self-assignment changes nothing.
  ParseString& Assign(const ParseString& source);
  // A null text leaves the string unchanged (not cleared).
  ParseString& AssignCString(const char* text);
  // Length + 1 bytes from the ByteString's buffer, its length field deciding.
  ParseString& AssignByteString(const ByteString& source);
  // `count` bytes from `chars`, then a terminator; 0 gives an empty text.
  ParseString& AssignChars(const char* chars, std::uint64_t count);

  // --- Appending (each clears the cache) ------------------------------------
  ParseString& Append(const ParseString& other);
  // `text` must not be null.
  ParseString& AppendCString(const char* text);
  ParseString& AppendChars(const char* chars, std::uint64_t count);
  // Appends `c`; 0 changes nothing.
  ParseString& AppendChar(char c);
  // Appends `c` even when it is 0 (which then ends the C-string view early).
  void PushBack(char c);

  // --- Cached class tests -----------------------------------------------------
  // Non-empty and A-Z/a-z only.
  bool IsAllLetters();
  // Non-empty and 0-9 only.
  bool IsAllDigits();
  // Non-empty, letters and digits only, at least one digit.
  bool IsAlnumWithDigit();

  // --- Edits (nothing allocates) --------------------------------------------
  // 0 <= index < length: sets the character; c = 0 cuts the text there.
  void SetCharAt(std::int32_t index, char c);
  // Clears and makes the text the single character c (whatever c is).
  void AssignChar(char c);
  // Removes insignificant characters at both ends (significant: # $ % 0-9
  // A-Z _ a-z and 0xA7).
  void Trim();
  // The length that Trim would leave, without editing the text; *first
  // (when given) receives the index of the first character kept.
  std::int32_t TrimmedLength(std::int32_t* first = nullptr) const;
  // a-z to A-Z; true when a character changed. The cache stays valid.
  bool ToUpper();
  // A-Z to a-z; true for any non-empty text. The cache stays valid.
  bool ToLower();
  // Drops leading zeros of a number and the separators after each; a text
  // of zeros becomes "0". False, unchanged, unless the text begins with "0".
  bool StripLeadingZeros();
  // Removes every `c`; when there is none the cache stays valid.
  void RemoveChar(char c);
  // Keeps digits, "$", 0xA7, consonants (and blanks unless dropBlanks) and
  // at most one vowel: the first letter, when keepLeadingVowel and it is one.
  void ReduceToConsonants(bool dropBlanks, bool keepLeadingVowel);
  // Optionally removes all blanks, then reduces each run of equal characters
  // to one, except runs of a character in `exempt` (may be null). True when
  // the reduction removed a character.
  bool CollapseRepeats(bool removeBlanks, const char* exempt);
  void Reverse();

  // --- Pieces (destinations are other strings than the source) -------------
  // Called on the destination: the source's characters [start, start+count)
  // within its text, 0 characters skipped. A null source changes nothing.
  ParseString& AssignSubstring(const ParseString* source, std::uint32_t start,
                               std::uint32_t count);
  // Called on the source: as AssignSubstring into `destination`; an empty
  // source or a null destination leaves the destination unchanged.
  ParseString* CopySubstringTo(ParseString* destination, std::uint32_t start,
                               std::uint32_t count) const;
  // Left gets the first n characters, right the rest (both cleared first);
  // false when the text is shorter than n, or n <= 0 and the text is empty.
  bool SplitAt(ParseString* left, ParseString* right, std::int32_t n) const;
  // Left gets the text before the first `c`, right the text after it; false
  // for an empty text or the text `c` alone.
  bool SplitAtChar(ParseString* left, ParseString* right, char c) const;
  // The first blank-separated word; false when there is none.
  bool FirstWord(ParseString& destination) const;
  // Called on the lead: cuts `source` where its digits meet its letters.
  // A source beginning with a digit gives its leading digits (a "-" followed
  // by a digit continues them) and the rest ("12-34B": "12-34", "B"); one
  // beginning with another character and ending in a digit gives the text
  // before its first digit and the text from there ("BOX12": "BOX", "12").
  // Lead and `rest` are cleared first; false for an empty source and for a
  // source that begins with a non-digit and does not end in a digit.
  bool SplitAtDigitBoundary(ParseString* rest, const ParseString& source);
  // The three whole-text converters of the number-converter table;
  // destination and source may be the same string.
  static const ParseString* AssignPlain(ParseString& destination, const ParseString& source);
  // Adds "ST", "ND", "RD" or "TH" after the last digit ("11" gives "11ST").
  static const ParseString* AssignWithOrdinalSuffix(ParseString& destination,
                                                    const ParseString& source);
  // Removes a digit's "ST"/"ND"/"RD"/"TH" (any case), upper-casing the rest.
  static const ParseString* AssignWithoutOrdinalSuffix(ParseString& destination,
                                                       const ParseString& source);

  // --- Cutting, replacing, splitting ----------------------------------------
  // Inserts before the text; null or empty changes nothing.
  ParseString& PrependCString(const char* text);
  ParseString& Prepend(const ParseString* other);
  // Drops n characters at the front, then the separators now at the front;
  // n < 0 or n >= length empties the text.
  ParseString& DropFront(std::int32_t n);
  ParseString& DropFrontLengthOfCString(const char* text);
  ParseString& DropFrontLengthOf(const ParseString& other);
  // Drops n characters at the end, then the separators now at the end.
  ParseString& DropBack(std::uint32_t n);
  ParseString& DropBackLengthOfCString(const char* text);
  ParseString& DropBackLengthOf(const ParseString& other);
  // Replaces every occurrence of `pattern`, left to right, without overlap.
  // False (unchanged) for a null argument, an empty pattern or text, or no
  // occurrence.
  bool ReplaceAll(const char* pattern, const char* replacement);
  // Non-empty pieces between `delimiters` go to first, second, ... (null
  // outputs skipped); the piece given to the last output ends the split.
  // True when the first output (not null) is not empty.
  bool SplitFromFront(const char* delimiters, ParseString* first, ParseString* second,
                      ParseString* third, ParseString* fourth) const;
  // The same from the back, filling the last given output first.
  bool SplitFromBack(const char* delimiters, ParseString* first, ParseString* second,
                     ParseString* third, ParseString* fourth) const;

  // --- Keyword lookups ----------------------------------------------------
  // The pair number k whose key equals the prepared word, or -1; the
  // partner is list entry 2k + 1 (usa/UsKeywordSearch.h).
  std::int32_t FindKeywordPair(const UsKeywordSet& set) const;

  // The word's classes among `mask` (usa/WordClassTests.h): 0, 2, 0x80 or
  // the whole mask. Nothing is cached.
  std::uint32_t TestWordClass(std::uint32_t mask) const;

  // --- Key length limit ----------------------------------------------------
  // Cuts a text of at least n characters to n - t, t being the length of its
  // final run of "$"/0xA7 markers (1 when there is none).
  void LimitLengthKeepingMarkers(std::int32_t n);

 private:
  void InitEmpty();
  void InitFromChars(const char* chars, std::uint64_t count);
  char* Storage() { return m_heapBlock != nullptr ? m_heapBlock : m_inlineBuffer; }
  // Makes room for `extra` characters after the text (growth rule).
  void GrowFor(std::uint64_t extra);
  // Replaces the heap block by one of `newCapacity` bytes, keeping the bytes.
  void MoveHeapBlock(std::uint64_t newCapacity);
  bool AnswerEmpty();
  void ClearCache() {
    m_lettersComputed = false;
    m_digitsComputed = false;
    m_alnumComputed = false;
  }
  void SetLength(std::int32_t length) {
    m_length = length;
    m_text[length] = '\0';
  }

  ZBRL::Allocator* m_allocator;
  char* m_text;
  char* m_heapBlock;
  char m_inlineBuffer[kInlineBytes];
  std::uint32_t m_frontOffset;
  std::int32_t m_length;
  std::uint32_t m_capacity;
  bool m_lettersComputed;
  bool m_lettersResult;
  bool m_digitsComputed;
  bool m_digitsResult;
  bool m_alnumComputed;
  bool m_alnumResult;
};

}  // namespace QV

#endif  // QV_USA_PARSESTRING_H
