// JapaneseWordLexicon: Japanese place and organisation words, stored as
// prefix nodes reached through a minimal perfect hash of a text prefix
// (JenkinsLookup2HashOfRange). A node holds the value of the word equal to
// its prefix and one continuation: a longer word given by its tail.
//
//     std::uint16_t length = 0;
//     JapaneseNormalizer::MatchLexiconWord(text, 0, length);  // 東京都港区: a value, length 3
//     JapaneseNormalizer::MatchWordLength(text, i, length);   // a word, or 1 for a Kanji
//
// The built-in data is generated (tools/japanese/gen_japanese_lexicon.py);
// a lexicon may also be made over any blob of that layout, and a blob whose
// header or sizes do not hold gives an empty lexicon.
//
// Thread-safety: read-only data; lookups may run on any number of threads.

#ifndef QV_TEXT_JAPANESE_JAPANESEWORDLEXICON_H
#define QV_TEXT_JAPANESE_JAPANESEWORDLEXICON_H

#include <cstddef>
#include <cstdint>

#include "text/UniString.h"

namespace QV {

class JapaneseWordLexicon {
 public:
  JapaneseWordLexicon(const unsigned char* data, std::size_t size);
  JapaneseWordLexicon(const JapaneseWordLexicon&) = delete;
  JapaneseWordLexicon& operator=(const JapaneseWordLexicon&) = delete;

  static const JapaneseWordLexicon& Builtin();

  std::uint32_t NodeCount() const { return m_nodeCount; }

  struct Node {
    char16_t key[2];
    std::uint32_t wordValue;
    std::uint32_t continuation;
    std::uint32_t tailLength;
    const unsigned char* tail;  // tailLength little-endian units
  };
  // The node of the prefix of `count` characters at `start`; false when the
  // index names no node or the node's bytes do not lie inside its block.
  bool FindNode(const UniString& text, std::uint32_t start, std::uint16_t count, Node& node) const;
  // 1 + the index the hash gives the prefix of `count` characters at
  // `start`, 0 when it names no node; the node is not compared with the text.
  std::uint32_t SlotOf(const UniString& text, std::uint32_t start, std::uint16_t count) const;

 private:
  const unsigned char* m_data = nullptr;
  std::size_t m_size = 0;
  std::uint32_t m_nodeCount = 0;
  std::uint32_t m_seed = 0;
  std::uint32_t m_blockCount = 0;
};

namespace JapaneseNormalizer {

// The value (20 bits, 0 when none) of the longest lexicon word at `start`,
// with its length in characters in `length` (0 when none); 0 and 0 for a
// start at or past the end.
std::uint32_t MatchLexiconWord(const UniString& text, std::uint32_t start, std::uint16_t& length,
                               const JapaneseWordLexicon& lexicon = JapaneseWordLexicon::Builtin());
// MatchLexiconWord; without a word, length and answer are 1 when the
// character at `start` has a single-Kanji reading, else 0.
std::uint32_t MatchWordLength(const UniString& text, std::uint32_t start, std::uint16_t& length,
                              const JapaneseWordLexicon& lexicon = JapaneseWordLexicon::Builtin());

// The lexicon slot of the range of `length` characters at `start`: 1 + its
// hash index, 0 when the index names no node.
std::uint32_t WordLexiconSlot(const UniString& text, std::uint32_t start, std::uint16_t length,
                              const JapaneseWordLexicon& lexicon = JapaneseWordLexicon::Builtin());

}  // namespace JapaneseNormalizer
}  // namespace QV

#endif  // QV_TEXT_JAPANESE_JAPANESEWORDLEXICON_H
