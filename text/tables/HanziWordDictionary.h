// HanziWordDictionary: the static Chinese word dictionary, a trie over UTF-16
// units, with the entry record of each word: its word class (bits that other
// subsystems test: 0x2 a province-level name, 0x10000 a prefecture-level
// name, ...), a flag and an optional special reading (pinyin with a tone digit
// after each syllable, "chong2qing4" for 重庆).
//
// A node holds its unit, the index of its first child, the number of its
// children (contiguous, ascending by unit) and its entry (0: no word ends
// here), packed in 8 bytes. Node indices stay below kNodeBound; words are 1 to 23 characters of
// the Basic Multilingual Plane. The built-in dictionary is generated at build
// time (tools/gen_hanzi_words.py) and linked into the library as binary data;
// a dictionary over other bytes serves tests.
//
//     std::uint32_t length = 0, entry = 0;
//     FindLongestHanziWord(text, 0, length, entry);   // "北京市..." -> 3
//     HanziWordDictionary::Builtin().WordClass(entry);
//
// Data that fails the header and size checks gives an empty dictionary (no
// node, no word). Constant data: may be read from any thread.

#ifndef QV_TEXT_HANZIWORDDICTIONARY_H
#define QV_TEXT_HANZIWORDDICTIONARY_H

#include <cstddef>
#include <cstdint>

#include "text/UniString.h"

namespace QV {

class HanziWordDictionary {
 public:
  static constexpr std::uint32_t kNodeBound = 13u * 65536u;
  static constexpr std::uint32_t kMaxWordLength = 23;

  struct Node {
    char16_t unit = 0;
    std::uint32_t firstChild = 0;
    std::uint32_t childCount = 0;
    std::uint32_t entry = 0;
  };

  // A dictionary over `size` bytes at `data` (the generator's layout), which
  // must outlive it.
  HanziWordDictionary(const unsigned char* data, std::size_t size);
  HanziWordDictionary(const HanziWordDictionary&) = delete;
  HanziWordDictionary& operator=(const HanziWordDictionary&) = delete;

  // The dictionary linked into the library.
  static const HanziWordDictionary& Builtin();

  bool IsEmpty() const { return m_nodeCount == 0; }
  std::uint32_t NodeCount() const { return m_nodeCount; }
  // Nodes 0 to FirstLevelCount() - 1 are the first characters of words.
  std::uint32_t FirstLevelCount() const { return m_firstLevelCount; }
  std::uint32_t EntryCount() const { return m_entryCount; }

  // The node at `index`; false (node untouched) at or above the node count
  // or kNodeBound.
  bool NodeAt(std::uint32_t index, Node& node) const;

  // The fields of an entry record; 0 for entry 0 or an entry out of range.
  std::uint32_t WordClass(std::uint32_t entry) const;
  std::uint32_t EntryFlag(std::uint32_t entry) const;
  std::uint32_t ReadingOffset(std::uint32_t entry) const;
  // A byte of the reading pool; 0 past its end.
  std::uint8_t ReadingByte(std::uint32_t offset) const;

  // The longest word with an entry at the start of `count` units (matching
  // stops at a surrogate): its length in units, which are characters, and
  // its entry; 0 and 0 when there is none.
  void FindLongest(const char16_t* units, std::size_t count, std::uint32_t& length,
                   std::uint32_t& entry) const;

 private:
  std::uint32_t Field(std::size_t offset) const;

  const unsigned char* m_data = nullptr;
  std::uint32_t m_nodeCount = 0;
  std::uint32_t m_firstLevelCount = 0;
  std::uint32_t m_entryCount = 0;
  std::uint32_t m_poolSize = 0;
  std::size_t m_entries = 0;
  std::size_t m_pool = 0;
  std::size_t m_nodes = 0;
};

// The longest word of the built-in dictionary that begins at character
// `start` of `text` and carries an entry: its length in characters and its
// entry; 0 and 0 when there is none, when `start` is outside the text, or
// when the character there is above U+FFFF.
void FindLongestHanziWord(const UniString& text, std::int32_t start, std::uint32_t& length,
                          std::uint32_t& entry);

}  // namespace QV

#endif  // QV_TEXT_HANZIWORDDICTIONARY_H
