// KanaWords: a dictionary of katakana words (readings of place, company and
// institution names) kept as a compact trie, its lookups on kana text and on
// the kana-code lists that JapaneseNormalizer::EncodeKanaRun writes, and two
// rewrites of such a list in place: upper-case Hepburn romaji with macron
// vowels, and full-width katakana.
//
//     TextCursorBuffer stream(allocator);
//     JapaneseNormalizer::EncodeKanaRun(text, 0, stream);   // とうきょう
//     JapaneseNormalizer::RomanizeKanaRun(stream);          // TŌKYŌ
//
// The trie is read in place: one node per word, depth first; a node is its
// parent's offset (3 bytes, big-endian, 0 for a root), the number of codes
// its word shares with the parent's word, its label length and the label
// (kana codes). Children follow their parent in decreasing shared length.
// The array begins with 3 bytes holding the offset of its last node, an
// empty root. The built-in data is generated (tools/japanese/gen_kana_words.py);
// a trie may also be made over any bytes of that layout (tests do).
//
// Thread-safety: constant tables; the rewrites change only the stream given.

#ifndef QV_TEXT_JAPANESE_KANAWORDS_H
#define QV_TEXT_JAPANESE_KANAWORDS_H

#include <cstddef>
#include <cstdint>

#include "text/TextCursorBuffer.h"

namespace QV {

// Codes 93-102 stand for the digits 0-9 inside trie words; the
// classification of characters never gives them.
inline constexpr std::uint32_t kKanaCodeDigitZero = 93;
inline constexpr std::uint32_t kKanaRomajiCodes = 102;

class KanaWordTrie {
 public:
  static constexpr std::size_t kRootCount = 103;
  static constexpr std::size_t kPairRootCount = 81 * 81 + 7;

  // `trie` of `size` bytes; `roots` kRootCount and `pairRoots`
  // kPairRootCount offsets (pairRoots may be null: every lookup then starts
  // at a root). Nothing is copied.
  KanaWordTrie(const std::uint8_t* trie, std::size_t size, const std::uint32_t* roots,
               const std::uint32_t* pairRoots);

  static const KanaWordTrie& Builtin();

  std::size_t Size() const { return m_size; }
  // The root of the words that begin with `code` (1-103), 0 when none or
  // when it does not lie inside the trie.
  std::uint32_t Root(std::uint32_t code) const;
  // The node at which the words beginning with codes a, b (1-80) start.
  std::uint32_t PairRoot(std::uint32_t a, std::uint32_t b) const;

  // A node's fields; false when its head or label would lie beyond the trie.
  struct Node {
    std::uint32_t parent = 0;
    std::uint32_t shared = 0;
    std::uint32_t labelLength = 0;
    const std::uint8_t* label = nullptr;
    std::uint32_t next = 0;  // offset of the node after it
  };
  bool ReadNode(std::uint32_t offset, Node& node) const;

 private:
  const std::uint8_t* m_trie = nullptr;
  std::size_t m_size = 0;
  const std::uint32_t* m_roots = nullptr;
  const std::uint32_t* m_pairRoots = nullptr;
};

namespace JapaneseNormalizer {

// The kana code of the first character of the 0-ended `text`, a following
// sound mark composed into it; 0 when it has none.
std::uint32_t FirstKanaCode(const char16_t* text);

// How many of the `n` codes of `label` the 0-ended `text` matches from its
// start; `consumed` receives the text units they took (a sound mark written
// after its kana counts with it).
std::uint32_t MatchKanaLabel(const char16_t* text, const std::uint8_t* label, std::uint32_t n,
                             std::uint16_t& consumed);

// The node of the word the 0-ended `text` begins with, 0 when none; `length`
// receives the text units the word spans (0 when none).
std::uint32_t FindKanaWord(const char16_t* text, std::uint16_t& length,
                           const KanaWordTrie& trie = KanaWordTrie::Builtin());

// The same on the kana-code list at the stream's position (its start mark).
// Found: the list is cut after the word (the code of the next entry becomes
// 0, mark A is left on it) and `length` is the end offset of the word's last
// entry. Not found: 0, `length` the end offset of the first entry, mark A
// after that entry.
std::uint32_t FindKanaWordInRun(TextCursorBuffer& stream, std::uint16_t& length,
                                const KanaWordTrie& trie = KanaWordTrie::Builtin());

// The list at the start mark overwritten with its romaji (upper case,
// Ō Ū Ā for long vowels) ended by a 0 unit: the start mark is left on that
// 0 unit and mark A on the entry that ended the list.
void RomanizeKanaRun(TextCursorBuffer& stream);

// The same with one full-width katakana per entry.
void KanaRunToKatakana(TextCursorBuffer& stream);

// The romaji records of `code` (1-102) in the romanisation table: the
// counts of one- and two-follower variants, then the records; null for any
// other code.
const std::uint16_t* KanaRomajiRecords(std::uint32_t code);

}  // namespace JapaneseNormalizer
}  // namespace QV

#endif  // QV_TEXT_JAPANESE_KANAWORDS_H
