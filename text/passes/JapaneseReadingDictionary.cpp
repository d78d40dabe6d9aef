// The Japanese reading dictionary (see JapaneseReadingDictionary.h).

#include "text/passes/JapaneseReadingDictionary.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "base/KeyFilter.h"
#include "text/LittleEndianBytes.h"
#include "text/japanese/KanjiReading.h"

extern "C" {
// The generated dictionary, linked by JapaneseReadingData.cpp.
extern const unsigned char qv_japanese_reading_data[];
extern const unsigned char qv_japanese_reading_data_end[];
}

namespace QV {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kIndexSize = 1u << 18;

std::uint64_t Padded(std::uint64_t n) { return (n + 3) & ~std::uint64_t{3}; }
std::uint64_t Padded8(std::uint64_t n) { return (n + 7) & ~std::uint64_t{7}; }

}  // namespace

JapaneseReadingDictionary::JapaneseReadingDictionary(const unsigned char* data,
                                                     std::size_t size) {
  if (data == nullptr || size < kHeaderSize) return;
  if (data[0] != 'Q' || data[1] != 'V' || data[2] != 'J' || data[3] != 'R') return;
  if (Read32(data + 4) != kVersion) return;
  const std::uint64_t n = Read32(data + 8);
  const std::uint64_t poolUnits = Read32(data + 16);
  const std::uint64_t index = kHeaderSize;
  const std::uint64_t displacement = index + kIndexSize;
  const std::uint64_t length8 = displacement + 256 * 4;
  const std::uint64_t check16 = length8 + Padded(n + 1);
  const std::uint64_t check32 = check16 + Padded(2 * (n + 1));
  const std::uint64_t entries = check32 + 4 * (n + 1);
  const std::uint64_t pool = entries + 4 * (n + 1);
  if (n == 0 || n >= (1u << 24) || pool + 2 * poolUnits > size) return;
  // The key filter after the pool, when the header gives its size.
  const std::uint32_t filterBits = Read32(data + 28);
  const std::uint64_t filter = Padded8(pool + 2 * poolUnits);
  if (filterBits != 0 &&
      (filterBits < 6 || filterBits > 31 || filter + (std::uint64_t{1} << filterBits) / 8 > size)) {
    return;
  }
  // The tables are read in place as arrays: the blob is little-endian and
  // its tables lie on 4-byte offsets of a 4-byte aligned start.
  if constexpr (std::endian::native != std::endian::little) return;
  if (reinterpret_cast<std::uintptr_t>(data) % 4 != 0) return;
  // Every entry's reading lies inside the pool.
  for (std::uint64_t e = 1; e <= n; ++e) {
    const std::uint32_t w = Read32(data + entries + 4 * e);
    if ((w >> 8) + (w & 0xFF) > poolUnits) return;
  }
  m_data = data;
  m_entryCount = static_cast<std::uint32_t>(n);
  m_poolUnits = static_cast<std::uint32_t>(poolUnits);
  m_entries = entries;
  m_pool = pool;
  // The filter is read in place as 64-bit words; a blob whose filter does
  // not lie on an 8-byte address is searched without it (the same entries,
  // every key hashed).
  if (filterBits != 0 && reinterpret_cast<std::uintptr_t>(data + filter) % 8 == 0) {
    m_filter = reinterpret_cast<const std::uint64_t*>(data + filter);
    m_filterBits = filterBits;
  }
  PerfectHashDictionary& d = m_dictionary;
  d.form = PerfectHashForm::kBlock;
  d.fullLength = true;
  d.seed = Read32(data + 12);
  d.tabBits = 18;
  d.shift = 0;
  d.n = m_entryCount;
  d.minLength = kMinKeyBytes;
  d.maxLength = kMaxKeyBytes;
  d.tab8 = data + index;
  d.tab16 = nullptr;
  d.scramble16 = nullptr;
  d.scramble32 = reinterpret_cast<const std::uint32_t*>(data + displacement);
  d.check16 = reinterpret_cast<const std::uint16_t*>(data + check16);
  d.check32 = reinterpret_cast<const std::uint32_t*>(data + check32);
  d.length8 = data + length8;
  d.check32Full = true;
}

const JapaneseReadingDictionary& JapaneseReadingDictionary::Builtin() {
  static const JapaneseReadingDictionary dictionary(
      qv_japanese_reading_data,
      static_cast<std::size_t>(qv_japanese_reading_data_end - qv_japanese_reading_data));
  return dictionary;
}

std::uint32_t JapaneseReadingDictionary::FindReadingEntry(const std::uint8_t* key,
                                                          std::uint32_t length) const {
  if (m_data == nullptr || !MayHoldKey(key, length)) return 0;
  return PerfectHashLookup(m_dictionary, key, length);
}

const unsigned char* JapaneseReadingDictionary::ReadingOf(std::uint32_t e,
                                                          std::uint32_t& units) const {
  units = 0;
  if (m_data == nullptr || e == 0 || e > m_entryCount) return nullptr;
  const std::uint32_t w = Read32(m_data + m_entries + 4u * e);
  units = w & 0xFF;
  return units == 0 ? nullptr : m_data + m_pool + 2u * (w >> 8);
}

namespace {

// The reading of the units [first, last) of the source, the characters
// start to start + count, empty when they are no word (a single ideograph
// falls back to its romaji). `key` holds `keyBytes` bytes of the source's
// units from `first` on, at least up to `last` when that fits a key; `keys`
// is made over it when a window first passes the key filter.
void ReadingOfUnits(UniString& result, const UniString& source, std::uint32_t start,
                    std::uint32_t count, std::uint32_t first, std::uint32_t last,
                    const JapaneseReadingDictionary& dictionary, const std::uint8_t* key,
                    std::uint32_t keyBytes, std::optional<PerfectHashPrefixes>& keys) {
  result.AssignUnits(nullptr, 0);
  const std::uint32_t units = last - first;
  if (units * 2 >= JapaneseReadingDictionary::kMinKeyBytes &&
      units * 2 <= JapaneseReadingDictionary::kMaxKeyBytes) {
    std::uint32_t e = 0;
    if (dictionary.MayHoldKey(key, units * 2)) {
      if (!keys) keys.emplace(dictionary.KeyTable(), key, keyBytes);
      e = keys->Find(units * 2);
    }
    std::uint32_t readingUnits = 0;
    const unsigned char* reading = dictionary.ReadingOf(e, readingUnits);
    if (reading != nullptr) {
      char16_t buffer[256];
      for (std::uint32_t i = 0; i < readingUnits; ++i) {
        buffer[i] = static_cast<char16_t>(Read16(reading + 2 * i));
      }
      result.AssignUnits(buffer, readingUnits);
      return;
    }
  }
  if (count == 1) {
    result = JapaneseNormalizer::KanjiReading(source.GetAllocator(),
                                              source.CodePointAt(static_cast<std::int32_t>(start)));
  }
}

}  // namespace

void LookupLongestReading(UniString& result, const UniString& source, ReadingWindow& window,
                          const JapaneseReadingDictionary& dictionary) {
  result.AssignUnits(nullptr, 0);
  const std::uint32_t n = source.GetCharLength();
  if (window.start >= n || window.count == 0) return;
  if (window.count > n - window.start) window.count = n - window.start;
  // The unit offset of the window's start and of each character end inside
  // it, found in one walk (in a text with surrogates each offset would
  // otherwise walk the text from its start). A character starts at every
  // unit that is no low surrogate; the text's end closes the last one.
  const std::uint32_t first = source.UnitOffsetOf(static_cast<std::int32_t>(window.start));
  const std::uint32_t unitLength = source.GetUnitLength();
  const char16_t* units = source.GetUnits();
  const bool surrogates = (source.GetClassFlags() & CC_SURROGATE) != 0;
  auto nextStart = [&](std::uint32_t at) {
    if (at >= unitLength) return unitLength;
    ++at;
    if (surrogates) {
      while (at < unitLength && IsLowSurrogate(units[at])) ++at;
    }
    return at;
  };
  // Only the first kMaxKeyBytes / 2 units can make a word: longer windows
  // are no word (and not one character), whatever their exact end.
  constexpr std::uint32_t kMaxKeyUnits = JapaneseReadingDictionary::kMaxKeyBytes / 2;
  std::uint32_t ends[kMaxKeyUnits + 1];
  std::uint32_t known = 0;  // ends[0 .. known-1]: the ends of 1 .. known characters
  for (std::uint32_t at = first; known < window.count && known <= kMaxKeyUnits;) {
    at = nextStart(at);
    ends[known++] = at;
  }
  // The longest window that can be a word, as one key: each shorter window
  // is a prefix of it, tested against the key filter and, when it passes,
  // hashed from what the prefixes share.
  std::uint8_t key[JapaneseReadingDictionary::kMaxKeyBytes];
  std::uint32_t keyUnits = 0;
  if (known > 0) {
    keyUnits = std::min(ends[std::min(window.count, known) - 1] - first, kMaxKeyUnits);
    for (std::uint32_t i = 0; i < keyUnits; ++i) {
      key[2 * i] = static_cast<std::uint8_t>(units[first + i] & 0xFF);
      key[2 * i + 1] = static_cast<std::uint8_t>(units[first + i] >> 8);
    }
  }
  // A window past the known ends holds more than kMaxKeyUnits units and
  // more than one character: no reading. The search starts at the longest
  // window that can have one (a window of the whole rest of a long text
  // would otherwise step down through every such length, for every
  // character of the text).
  if (window.count > known) window.count = known;
  std::optional<PerfectHashPrefixes> keys;
  for (;;) {
    ReadingOfUnits(result, source, window.start, window.count, first, ends[window.count - 1],
                   dictionary, key, 2 * keyUnits, keys);
    if (!result.IsEmpty() || window.count <= 1) break;
    --window.count;
  }
  // A tag after U+00A4 is no part of the reading.
  const std::int32_t tag = result.FindUnitBackward(0x00A4, static_cast<std::int32_t>(result.GetCharLength()) - 1);
  if (tag >= 0) result.Truncate(tag);
}

}  // namespace QV
