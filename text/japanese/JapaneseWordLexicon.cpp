// The Japanese word lexicon and its longest-word match (see
// JapaneseWordLexicon.h).

#include "text/japanese/JapaneseWordLexicon.h"

#include "text/LittleEndianBytes.h"
#include "text/japanese/KanjiReading.h"
#include "text/TextHash.h"

extern "C" {
// The generated lexicon, linked by JapaneseWordLexiconData.cpp.
extern const unsigned char qv_japanese_lexicon_data[];
extern const unsigned char qv_japanese_lexicon_data_end[];
}

namespace QV {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kGSize = 32768;
constexpr std::size_t kDSize = 256 * 4;
constexpr std::size_t kBlockEntry = 16;
constexpr std::size_t kNodeHead = 10;
constexpr std::uint32_t kVersion = 1;

}  // namespace

JapaneseWordLexicon::JapaneseWordLexicon(const unsigned char* data, std::size_t size) {
  if (data == nullptr || size < kHeaderSize + kGSize + kDSize) return;
  if (data[0] != 'Q' || data[1] != 'V' || data[2] != 'J' || data[3] != 'L') return;
  if (Read32(data + 4) != kVersion) return;
  const std::uint64_t nodes = Read32(data + 8);
  const std::uint64_t blocks = Read32(data + 16);
  if (blocks == 0 || blocks > 64) return;
  if (kHeaderSize + kGSize + kDSize + blocks * kBlockEntry > size) return;
  // The blocks cover the nodes in order and lie inside the blob.
  std::uint64_t next = 0;
  for (std::uint64_t b = 0; b < blocks; ++b) {
    const unsigned char* e = data + kHeaderSize + kGSize + kDSize + b * kBlockEntry;
    const std::uint64_t first = Read32(e), count = Read32(e + 4);
    const std::uint64_t offset = Read32(e + 8), bytes = Read32(e + 12);
    if (first != next || offset + bytes > size || count * 4 > bytes) return;
    next = first + count;
  }
  if (next != nodes) return;
  m_data = data;
  m_size = size;
  m_nodeCount = static_cast<std::uint32_t>(nodes);
  m_seed = Read32(data + 12);
  m_blockCount = static_cast<std::uint32_t>(blocks);
}

const JapaneseWordLexicon& JapaneseWordLexicon::Builtin() {
  static const JapaneseWordLexicon lexicon(
      qv_japanese_lexicon_data,
      static_cast<std::size_t>(qv_japanese_lexicon_data_end - qv_japanese_lexicon_data));
  return lexicon;
}

std::uint32_t JapaneseWordLexicon::SlotOf(const UniString& text, std::uint32_t start,
                                          std::uint16_t count) const {
  if (m_data == nullptr || count == 0) return 0;
  const std::uint32_t h = JenkinsLookup2HashOfRange(text, start, count, m_seed);
  const unsigned char* g = m_data + kHeaderSize;
  const unsigned char* d = g + kGSize;
  const std::uint32_t index = (h >> 18) ^ Read32(d + 4u * g[h & 0x7FFF]);
  return index < m_nodeCount ? index + 1 : 0;
}

bool JapaneseWordLexicon::FindNode(const UniString& text, std::uint32_t start, std::uint16_t count,
                                   Node& node) const {
  const std::uint32_t slot = SlotOf(text, start, count);
  if (slot == 0) return false;
  const std::uint32_t index = slot - 1;
  const unsigned char* blocks = m_data + kHeaderSize + kGSize + kDSize;
  for (std::uint32_t b = 0; b < m_blockCount; ++b) {
    const unsigned char* e = blocks + b * kBlockEntry;
    const std::uint32_t first = Read32(e), n = Read32(e + 4);
    if (index < first || index - first >= n) continue;
    const std::size_t offset = Read32(e + 8), bytes = Read32(e + 12);
    const unsigned char* base = m_data + offset;
    const std::size_t pool = 4u * n;
    const std::size_t at = pool + Read32(base + 4u * (index - first));
    // The node and its tail lie inside the block.
    if (at + kNodeHead > bytes) return false;
    const unsigned char* p = base + at;
    node.key[0] = static_cast<char16_t>(Read16(p));
    node.key[1] = static_cast<char16_t>(Read16(p + 2));
    node.wordValue = Read16(p + 4) | static_cast<std::uint32_t>(p[6] & 0x0F) << 16;
    node.continuation = static_cast<std::uint32_t>(p[6] >> 4) << 16 |
                        static_cast<std::uint32_t>(p[7]) << 8 | p[8];
    node.tailLength = p[9] >> 1;
    if (at + kNodeHead + 2u * node.tailLength > bytes) return false;
    node.tail = p + kNodeHead;
    return true;
  }
  return false;
}

namespace JapaneseNormalizer {

std::uint32_t WordLexiconSlot(const UniString& text, std::uint32_t start, std::uint16_t length,
                              const JapaneseWordLexicon& lexicon) {
  return lexicon.SlotOf(text, start, length);
}

std::uint32_t MatchLexiconWord(const UniString& text, std::uint32_t start, std::uint16_t& length,
                               const JapaneseWordLexicon& lexicon) {
  length = 0;
  const std::uint32_t n = text.GetCharLength();
  if (start >= n) return 0;
  const std::uint32_t limit = n - start;  // the longest prefix there is
  std::uint32_t a = start + 1 < n ? 2 : 1;
  // Lengths tried, one bit per length (a prefix never exceeds 64 here: the
  // longest stored word has 27 characters, and the walk stops at the text).
  std::uint64_t tried = 0;
  auto mark = [&](std::uint32_t len) { if (len < 64) tried |= std::uint64_t{1} << len; };
  auto wasTried = [&](std::uint32_t len) { return len < 64 && (tried >> len & 1) != 0; };
  std::uint32_t bestValue = 0;
  std::uint16_t bestLength = 0;
  for (std::uint32_t guard = 0; guard < 2 * 64; ++guard) {
    bool miss = true;
    mark(a);
    JapaneseWordLexicon::Node node{};
    if (a <= limit && a < 64 &&
        lexicon.FindNode(text, start, static_cast<std::uint16_t>(a), node)) {
      bool keyOk = true;
      for (std::uint32_t k = 0; k < 2 && keyOk; ++k) {
        if (node.key[k] == 0) {
          keyOk = k >= a;
        } else {
          keyOk = k < a && text.CodePointAt(static_cast<std::int32_t>(start + k)) == node.key[k];
        }
      }
      if (keyOk) {
        const std::uint32_t v = node.wordValue, c = node.continuation, L = node.tailLength;
        if (c == 0) {
          if (v != 0) {
            length = static_cast<std::uint16_t>(a);
            return v;
          }
        } else if (L == 0) {
          length = static_cast<std::uint16_t>(a);
          return c;
        } else {
          std::uint32_t m = 0;
          while (m < L && start + a + m < n &&
                 text.CodePointAt(static_cast<std::int32_t>(start + a + m)) ==
                     static_cast<std::uint32_t>(node.tail[2 * m] | node.tail[2 * m + 1] << 8)) {
            ++m;
          }
          if (m == L) {
            length = static_cast<std::uint16_t>(a + L);
            return c;
          }
          if (v != 0) {
            bestValue = v;
            bestLength = static_cast<std::uint16_t>(a);
          }
          if (m > 0) {
            a += m;
            miss = false;
          } else if (start + a < n) {
            a += 1;
            miss = false;
          } else if (bestValue != 0) {
            length = bestLength;
            return bestValue;
          }
        }
      }
    }
    if (!miss) continue;
    if (bestValue != 0) {
      length = bestLength;
      return bestValue;
    }
    while (a > 1 && wasTried(a)) --a;
    if (a < 1 || wasTried(a)) return 0;
  }
  return 0;
}

std::uint32_t MatchWordLength(const UniString& text, std::uint32_t start, std::uint16_t& length,
                              const JapaneseWordLexicon& lexicon) {
  const std::uint32_t v = MatchLexiconWord(text, start, length, lexicon);
  if (v != 0) return v;
  length = 0;
  if (start >= text.GetCharLength()) return 0;
  const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(start));
  if (KanjiReadingRow(cp) >= 0) length = 1;
  return length;
}

}  // namespace JapaneseNormalizer
}  // namespace QV
