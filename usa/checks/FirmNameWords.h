// FirmNameWords: the normalised form of a firm name for the firm-suite
// stage, and the (designator, number) pairs the suite search collects.
//
// A firm name is cleaned of punctuation, cut into at most nine words, runs
// of one-letter words are joined ("I B M" is "IBM"), every word takes its
// standard form from the firm-word table (abbreviations and numerals
// become full words, stop words disappear) and the surviving words are
// sorted in byte order.
//
//     FirmNameWords w(allocator);
//     ByteString name(allocator, "A & B PLUMBING, INC.");
//     w.Build(name, false);              // output words: AB, PLUMBING
//     ByteString joined = w.JoinWords(0);
//
// Word counts are bounded by the fixed arrays: nine split, merged and
// output words and 45 pairs; the rest of a longer name is ignored.
// Failures: a string that cannot grow throws OutOfMemoryException.
//
// Thread-safety: the tables are constant; an object belongs to one call.

#ifndef QV_USA_CHECKS_FIRMNAMEWORDS_H
#define QV_USA_CHECKS_FIRMNAMEWORDS_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/ByteString.h"

namespace QV {

struct FirmNameWords {
  static constexpr std::uint32_t kMaxWords = 9;
  static constexpr std::uint32_t kMaxPairs = 45;

  explicit FirmNameWords(ZBRL::Allocator* allocator);
  FirmNameWords(const FirmNameWords&) = delete;
  FirmNameWords& operator=(const FirmNameWords&) = delete;

  // Trims, upper-cases, turns the punctuation of firm names into blanks,
  // collapses runs of blanks and keeps only letters, digits and blanks. A
  // blank made at either end stays.
  static void Clean(ByteString& text);
  // Appends the words of a non-empty text (at most nine split words in
  // all); 0 for an empty text, else 1.
  int SplitWords(const ByteString& text);
  // Merges runs of one-character words, then gives each merged word its
  // standard form; forms of fewer than two characters are dropped.
  void StandardiseWords();
  // Sorts the output words in byte order (the index, not the strings).
  void SortWords();
  // Clean, optionally drop the first word, then split, standardise and
  // sort; 0 when nothing is left to split.
  int Build(ByteString& text, bool dropFirstWord);
  // Empties the word lists; the pairs stay.
  void ClearWords();
  // The output words from `start` on, each followed by a blank, trimmed.
  ByteString JoinWords(std::uint32_t start) const;

  const ByteString& OutputWord(std::uint32_t i) const { return *m_pOutputIndex[i]; }
  std::uint32_t OutputCount() const { return m_ui32OutputCount; }

  // Appends a pair (only while fewer than 45 are held).
  void AppendPair(const ByteString& designator, const ByteString& number);

  // The output words are on the object's allocator; the pairs, split and
  // merged words on the default allocator.
  ZBRL::Allocator* m_pAllocator;
  ByteString m_aOutputWords[10];
  ByteString* m_pOutputIndex[kMaxWords];
  std::uint32_t m_ui32OutputCount = 0;
  ByteString m_aDesignators[46];
  ByteString m_aNumbers[46];
  std::uint32_t m_ui32PairCount = 0;
  std::uint32_t m_ui32SplitCount = 0;
  ByteString m_aSplitWords[10];
  ByteString m_aMergedWords[10];
  std::uint32_t m_ui32MergedCount = 0;
};

// The position (1 to the table's count) of a key in the firm-word table,
// or 0; keys of 1 to 12 bytes are looked up.
std::uint32_t FindFirmWord(const std::uint8_t* bytes, std::uint32_t length);
// The position of a key in the firm stop-word set, or 0; keys of 2 to 12
// bytes are looked up.
std::uint32_t FindFirmStopWord(const std::uint8_t* bytes, std::uint32_t length);
// The standard form of one word: its replacement (empty when that is a
// stop word), empty for a stop word, else the word itself.
ByteString StandardiseFirmWord(const ByteString& word);
// 16 capital letters for 8 bytes: each byte's high half, then its low
// half, 0 to 15 written A to P.
void EncodeBytesAsLetters(const std::uint8_t bytes[8], ByteString& out);

}  // namespace QV

#endif  // QV_USA_CHECKS_FIRMNAMEWORDS_H
