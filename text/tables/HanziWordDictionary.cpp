/*
 * Reads a packed binary trie of Chinese words and finds the longest word at the start of a run of
 * UTF-16 units. The constructor checks the header and sizes, and only then records where the
 * entries, the reading pool and the nodes begin; the other methods read through those offsets.
 * FindLongest descends one trie level per unit and yields an entry number, which WordClass,
 * EntryFlag and ReadingOffset turn into the fields of that entry. Data that fails a check leaves
 * the counts at 0, so lookups find nothing.
 */
#include "text/tables/HanziWordDictionary.h"

#include "text/LittleEndianBytes.h"

extern "C" {
// The generated trie, linked by HanziWordData.cpp.
extern const unsigned char qv_hanzi_word_data[];
extern const unsigned char qv_hanzi_word_data_end[];
}

namespace QV {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kNodeSize = 8;
constexpr std::uint32_t kVersion = 2;
// The bound is 851,968 and 20 bits hold up to 1,048,575, so raising kNodeBound past 2^20 would
// break the packed link of a node.
static_assert(HanziWordDictionary::kNodeBound <= (1u << 20), "first child in 20 bits");

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

// Members are assigned only after the last check, so an early return keeps their zero defaults and
// the dictionary stays empty.
HanziWordDictionary::HanziWordDictionary(const unsigned char* data, std::size_t size) {
  if (data == nullptr || size < kHeaderSize) return;
  if (data[0] != 'Q' || data[1] != 'V' || data[2] != 'H' || data[3] != 'Z') return;
  if (Read32(data + 4) != kVersion) return;
  const std::uint64_t nodes = Read32(data + 8);
  const std::uint64_t firstLevel = Read32(data + 12);
  const std::uint64_t entries = Read32(data + 16);
  const std::uint64_t pool = Read32(data + 20);
  if (nodes > kNodeBound || firstLevel > nodes) return;
  // The sum is taken in 64 bits, so large 32-bit counts cannot wrap and slip past the size test.
  // With 10 entries, a pool of 50 bytes and 100 nodes it is 32 + 120 + 50 + 800 = 1,002; the pool
  // then starts at 152 and the nodes at 202.
  const std::uint64_t need = kHeaderSize + entries * kEntrySize + pool + nodes * kNodeSize;
  if (need > size) return;
  m_data = data;
  m_entryCount = static_cast<std::uint32_t>(entries);
  m_poolSize = static_cast<std::uint32_t>(pool);
  m_entries = kHeaderSize;
  m_pool = m_entries + entries * kEntrySize;
  m_nodes = m_pool + pool;
  m_firstLevelCount = static_cast<std::uint32_t>(firstLevel);
  m_nodeCount = static_cast<std::uint32_t>(nodes);
}

const HanziWordDictionary& HanziWordDictionary::Builtin() {
  static const HanziWordDictionary dictionary(
      qv_hanzi_word_data, static_cast<std::size_t>(qv_hanzi_word_data_end - qv_hanzi_word_data));
  return dictionary;
}

bool HanziWordDictionary::NodeAt(std::uint32_t index, Node& node) const {
  if (index >= m_nodeCount) return false;
  const unsigned char* p = m_data + m_nodes + std::size_t{index} * kNodeSize;
  node.unit = static_cast<char16_t>(Read16(p));
  node.childCount = Read16(p + 2);
  // The first child takes the low 20 bits (indices stay below kNodeBound),
  // the entry the high 12.
  const std::uint32_t link = Read32(p + 4);
  // A link of 0x00300010 gives first child 16 and entry 3.
  node.firstChild = link & 0xFFFFF;
  node.entry = link >> 20;
  return true;
}

// Does no range check; callers test the entry number before they compute the offset.
std::uint32_t HanziWordDictionary::Field(std::size_t offset) const {
  return Read32(m_data + offset);
}

std::uint32_t HanziWordDictionary::WordClass(std::uint32_t entry) const {
  if (entry == 0 || entry >= m_entryCount) return 0;
  return Field(m_entries + std::size_t{entry} * kEntrySize);
}

std::uint32_t HanziWordDictionary::EntryFlag(std::uint32_t entry) const {
  if (entry == 0 || entry >= m_entryCount) return 0;
  return Field(m_entries + std::size_t{entry} * kEntrySize + 4);
}

std::uint32_t HanziWordDictionary::ReadingOffset(std::uint32_t entry) const {
  if (entry == 0 || entry >= m_entryCount) return 0;
  return Field(m_entries + std::size_t{entry} * kEntrySize + 8);
}

std::uint8_t HanziWordDictionary::ReadingByte(std::uint32_t offset) const {
  return offset < m_poolSize ? m_data[m_pool + offset] : 0;
}

void HanziWordDictionary::FindLongest(const char16_t* units, std::size_t count,
                                      std::uint32_t& length, std::uint32_t& entry) const {
  length = 0;
  entry = 0;
  std::uint64_t first = 0, end = m_firstLevelCount;  // the current child range
  for (std::size_t i = 0; i < count && i < kMaxWordLength; ++i) {
    const char16_t unit = units[i];
    // Checking the end of the range here keeps each index of the search below the node count,
    // which is why the result of NodeAt can be ignored.
    if (IsSurrogate(unit) || end > m_nodeCount) return;
    std::uint64_t lo = first, hi = end;
    Node node;
    bool found = false;
    while (lo < hi) {
      const std::uint64_t mid = lo + (hi - lo) / 2;
      NodeAt(static_cast<std::uint32_t>(mid), node);
      if (node.unit < unit) {
        lo = mid + 1;
      } else if (node.unit > unit) {
        hi = mid;
      } else {
        found = true;
        break;
      }
    }
    if (!found) return;
    // The walk goes on after a hit, since a longer word may follow. If entries end at units 2 and
    // 4 and the fifth unit has no node, the result is length 4; if only unit 2 has an entry, the
    // deeper nodes leave length 2 in place.
    if (node.entry != 0 && node.entry < m_entryCount) {
      length = static_cast<std::uint32_t>(i + 1);
      entry = node.entry;
    }
    // A node without children gives an empty range, so the next unit is not found and the walk
    // ends with the last hit.
    first = node.firstChild;
    end = first + node.childCount;
  }
}

void FindLongestHanziWord(const UniString& text, std::int32_t start, std::uint32_t& length,
                          std::uint32_t& entry) {
  length = 0;
  entry = 0;
  if (start < 0 || static_cast<std::uint32_t>(start) >= text.GetCharLength()) return;
  // The start counts characters but the trie reads units, and the two differ once a surrogate pair
  // comes earlier in the text.
  const std::uint32_t at = text.UnitOffsetOf(start);
  const std::uint32_t units = text.GetUnitLength();
  if (at >= units) return;
  HanziWordDictionary::Builtin().FindLongest(text.GetUnits() + at, units - at, length, entry);
}

}  // namespace QV
