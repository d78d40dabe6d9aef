// Writers of reference-database fixtures for the tests: the four header
// layouts, keyed indexes built with a perfect-hash builder per key type,
// sections at chosen places, and damage helpers.
//
//     QV::Testing::AddressFileWriter w;                 // F 2816, L 774
//     w.SetIndex(0, QV::Testing::BuildKeyIndex({"MAIN", "HIGH"}, 5));
//     w.Section(1012) = QV::Testing::U32s({7, 9, 11});  // the id table
//     std::string path = w.Write(temp, "DEU5BI.MD");
//
// Every writer lays its sections out one after another behind the header
// and the index tables, writes the section offsets (and counts, sizes,
// digest and checksum where the layout has them) and writes the file. The
// bytes stay available (Image()) for damage before writing.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_REFDBWRITER_H
#define QV_TESTS_SUPPORT_REFDB_REFDBWRITER_H

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Hash.h"
#include "base/HeapManager.h"
#include "refdata/DatabaseFileBase.h"
#include "tests/support/TempFile.h"
#include "text/UniString.h"

namespace QV::Testing {

using ByteVector = std::vector<std::uint8_t>;

// A string's units as 8-bit text (for comparisons), and the reverse.
inline std::string Narrow(const UniString& s) {
  std::string out;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) out += static_cast<char>(s.GetUnits()[i]);
  return out;
}
inline UniString Wide(const std::string& text) {
  UniString s;
  s.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

inline void Put8(ByteVector& b, std::size_t at, std::uint32_t v) {
  if (b.size() < at + 1) b.resize(at + 1);
  b[at] = static_cast<std::uint8_t>(v);
}
inline void Put16(ByteVector& b, std::size_t at, std::uint32_t v) {
  Put8(b, at, v >> 8);
  Put8(b, at + 1, v);
}
inline void Put32(ByteVector& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v >> 16);
  Put16(b, at + 2, v);
}
inline void PutN(ByteVector& b, std::size_t at, std::uint32_t v, int width) {
  if (width == 1) Put8(b, at, v);
  if (width == 2) Put16(b, at, v);
  if (width == 4) Put32(b, at, v);
}
inline void PutText(ByteVector& b, std::size_t at, const std::string& text) {
  if (b.size() < at + text.size()) b.resize(at + text.size());
  std::memcpy(b.data() + at, text.data(), text.size());
}
inline void Append(ByteVector& b, const ByteVector& more) { b.insert(b.end(), more.begin(), more.end()); }

// Big-endian 32-bit values, one after another.
inline ByteVector U32s(const std::vector<std::uint32_t>& values) {
  ByteVector b;
  for (std::uint32_t v : values) Put32(b, b.size(), v);
  return b;
}
inline ByteVector U16s(const std::vector<std::uint32_t>& values) {
  ByteVector b;
  for (std::uint32_t v : values) Put16(b, b.size(), v);
  return b;
}
inline ByteVector TextBytes(const std::string& text) { return ByteVector(text.begin(), text.end()); }

// A keyed index: the 74-byte descriptor (offsets filled by the file writer)
// and its three tables.
struct IndexTables {
  ByteVector descriptor = ByteVector(74);
  ByteVector first, second, check;
};

inline std::uint32_t KeyCheck(const std::string& key) {
  const auto* k = reinterpret_cast<const std::uint8_t*>(key.data());
  return static_cast<std::uint32_t>(key.size()) ^ ZBRL::PearsonHash16(k, key.size());
}

// Builds an index of `type` (0-5) in which key i has record number i + 1.
// Seeds are tried until the keys take distinct first-level slots and, for
// types 0-3, no key hashes to 0. Widths: w1 first level, wc check, w2
// second level (1, 2 or 4; a width stored as 0 means 2).
inline IndexTables BuildKeyIndex(const std::vector<std::string>& keys, int type, int w1 = 4,
                                 int wc = 2, int w2 = 4, bool storeZeroWidths = false,
                                 std::uint32_t minSlots = 2) {
  IndexTables t;
  const std::uint32_t n = static_cast<std::uint32_t>(keys.size());
  // Enough first-level slots (about n squared) that a seed giving distinct
  // slots turns up quickly. Past 2^31 slots the count would wrap and the
  // loop never end: such a list takes the two-level layout.
  const std::uint64_t wanted = std::uint64_t{n} * n;
  if (wanted > (std::uint64_t{1} << 31) || minSlots > (1u << 31)) {
    throw std::runtime_error("too many keys for a one-level index");
  }
  std::uint32_t slots = 2;
  while (slots < minSlots || slots < wanted) slots *= 2;
  const std::uint32_t slotMask = slots - 1;
  const int valueWidth = type <= 1 ? w1 : w2;
  const std::uint32_t shift = 32 - 8 * valueWidth;
  const std::uint32_t xorMask = valueWidth == 4 ? 0xFFFFFFFFu : (1u << (8 * valueWidth)) - 1;
  std::uint32_t seed = 1;
  std::vector<std::uint32_t> slotOf(n), valueHash(n);
  for (;; ++seed) {
    if (seed > 1000000) throw std::runtime_error("no seed found");
    std::vector<bool> used(slots, false);
    bool ok = true;
    for (std::uint32_t i = 0; i < n && ok; ++i) {
      const auto* k = reinterpret_cast<const std::uint8_t*>(keys[i].data());
      if (type <= 3) {
        const std::uint32_t h = ZBRL::JenkinsLookup2Hash(k, keys[i].size(), seed, true);
        if (h == 0) ok = false;
        slotOf[i] = h & slotMask;
        valueHash[i] = h >> shift;
      } else {
        std::uint32_t state[8];
        for (std::uint32_t& w : state) w = seed;
        ZBRL::BlockHash256(k, keys[i].size(), state);
        slotOf[i] = state[1] & slotMask;
        valueHash[i] = state[2] & xorMask;
      }
      if (ok && used[slotOf[i]]) ok = false;
      if (ok) used[slotOf[i]] = true;
    }
    if (ok) break;
  }
  t.first.assign(static_cast<std::size_t>(slots) * w1, 0);
  if (type >= 2) t.second.assign(static_cast<std::size_t>(n) * w2, 0);
  for (std::uint32_t i = 0; i < n; ++i) {
    if (type <= 1) {
      PutN(t.first, slotOf[i] * w1, valueHash[i] ^ i, w1);
    } else {
      PutN(t.first, slotOf[i] * w1, i, w1);
      PutN(t.second, i * w2, valueHash[i] ^ i, w2);
    }
  }
  if (type == 1 || type == 3 || type == 5) {
    t.check.assign(static_cast<std::size_t>(n + 1) * wc, 0);
    for (std::uint32_t i = 0; i < n; ++i) PutN(t.check, (i + 1) * wc, KeyCheck(keys[i]), wc);
  }
  ByteVector& d = t.descriptor;
  Put8(d, 1, type);
  Put8(d, 3, storeZeroWidths && w1 == 2 ? 0 : w1);
  Put8(d, 4, storeZeroWidths && wc == 2 ? 0 : wc);
  Put8(d, 5, storeZeroWidths && w2 == 2 ? 0 : w2);
  Put32(d, 6, n);
  Put32(d, 14, seed);
  Put32(d, 18, shift);
  Put32(d, 26, 2);  // xor word
  Put32(d, 30, 1);  // bucket word
  Put32(d, 34, type <= 3 ? slotMask : xorMask);
  Put32(d, 38, slotMask);
  return t;
}

// A type-5 index for many keys (a national file): the keys fall into
// buckets of about two; each bucket's second-level value v moves its keys
// to the record numbers h ^ v + 1 (h the key's hash under the mask), chosen
// so that no two keys share one. The record numbers run over a power of two
// above the key count; `recordOf[i]` is key i's record number, the others
// are left without a key (their check value 0).
struct LargeIndexTables {
  IndexTables tables;
  std::vector<std::uint32_t> recordOf;
  std::uint32_t recordCount = 0;
};

inline LargeIndexTables BuildLargeKeyIndex(const std::vector<std::string>& keys) {
  LargeIndexTables out;
  const std::uint32_t n = static_cast<std::uint32_t>(keys.size());
  std::uint32_t slots = 2;
  while (slots < n + n / 4 + 1) slots *= 2;
  std::uint32_t buckets = 1;
  while (buckets < n / 2) buckets *= 2;
  std::vector<std::uint32_t> bucketOf(n), hashOf(n), values(buckets, 0);
  std::uint32_t seed = 1;
  for (;; ++seed) {
    if (seed > 64) throw std::runtime_error("no seed found");
    for (std::uint32_t i = 0; i < n; ++i) {
      std::uint32_t state[8];
      for (std::uint32_t& w : state) w = seed;
      ZBRL::BlockHash256(reinterpret_cast<const std::uint8_t*>(keys[i].data()), keys[i].size(), state);
      bucketOf[i] = state[1] & (buckets - 1);
      hashOf[i] = state[2] & (slots - 1);
    }
    std::vector<std::vector<std::uint32_t>> members(buckets);
    for (std::uint32_t i = 0; i < n; ++i) members[bucketOf[i]].push_back(i);
    std::vector<std::uint32_t> order(buckets);
    for (std::uint32_t b = 0; b < buckets; ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(), [&members](std::uint32_t a, std::uint32_t b) {
      return members[a].size() > members[b].size();
    });
    std::vector<bool> used(slots, false);
    out.recordOf.assign(n, 0);
    bool ok = true;
    for (std::uint32_t b : order) {
      const std::vector<std::uint32_t>& m = members[b];
      if (m.empty()) break;
      bool placed = false;
      for (std::uint32_t v = 0; v < slots && !placed; ++v) {
        placed = true;
        for (std::size_t j = 0; j < m.size() && placed; ++j) {
          const std::uint32_t x = hashOf[m[j]] ^ v;
          if (used[x]) placed = false;
          for (std::size_t k = 0; k < j && placed; ++k) placed = (hashOf[m[k]] ^ v) != x;
        }
        if (placed) {
          values[b] = v;
          for (std::uint32_t i : m) {
            used[hashOf[i] ^ v] = true;
            out.recordOf[i] = (hashOf[i] ^ v) + 1;
          }
        }
      }
      if (!placed) {
        ok = false;
        break;
      }
    }
    if (ok) break;
  }
  IndexTables& t = out.tables;
  t.first.assign(static_cast<std::size_t>(buckets) * 4, 0);
  t.second.assign(static_cast<std::size_t>(buckets) * 4, 0);
  for (std::uint32_t b = 0; b < buckets; ++b) {
    Put32(t.first, b * 4, b);
    Put32(t.second, b * 4, values[b]);
  }
  t.check.assign(static_cast<std::size_t>(slots + 1) * 2, 0);
  for (std::uint32_t i = 0; i < n; ++i) Put16(t.check, out.recordOf[i] * 2, KeyCheck(keys[i]));
  ByteVector& d = t.descriptor;
  Put8(d, 1, 5);
  Put8(d, 3, 4);
  Put8(d, 4, 2);
  Put8(d, 5, 4);
  Put32(d, 6, slots);
  Put32(d, 14, seed);
  Put32(d, 26, 2);  // xor word
  Put32(d, 30, 1);  // bucket word
  Put32(d, 34, slots - 1);
  Put32(d, 38, buckets - 1);
  out.recordCount = slots;
  return out;
}

// Appends the index's tables to `file`, writes their offsets and sizes into
// the descriptor and the descriptor at `at`.
inline void PlaceIndex(ByteVector& file, std::size_t at, IndexTables index) {
  auto place = [&file](const ByteVector& table, std::size_t offsetField, ByteVector& d) {
    Put32(d, offsetField, table.empty() ? 0 : static_cast<std::uint32_t>(file.size()));
    Put32(d, offsetField + 4, static_cast<std::uint32_t>(table.size()));
    Append(file, table);
  };
  place(index.first, 42, index.descriptor);
  place(index.check, 50, index.descriptor);
  place(index.second, 58, index.descriptor);
  if (file.size() < at + 74) file.resize(at + 74);
  std::memcpy(file.data() + at, index.descriptor.data(), 74);
}

inline void WriteFile(const std::string& path, const ByteVector& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The digest the library computes over [offset, offset + length) of `bytes`.
inline void LibraryDigest(const ByteVector& bytes, std::uint64_t offset, std::uint64_t length,
                          std::uint8_t out[16]) {
  TempFiles temp;
  const std::string path = temp.Write("digest.bin", bytes);
  ZBRL::HeapManager heap(1 << 20, "Digest");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 0);
  if (ref.Get() == nullptr || ComputeFileDigest(ref.Get(), offset, length, out) != 0) {
    throw std::runtime_error("digest");
  }
}

// Sections in the order they are laid out, each by its header offset.
class SectionWriter {
 public:
  ByteVector& Section(int offset) { return m_sections[offset]; }
  bool Has(int offset) const { return m_sections.count(offset) != 0; }
  // Appends the sections of `order` to `file` and records their offsets.
  void Lay(ByteVector& file, const std::vector<int>& order) {
    for (int s : order) {
      while (file.size() % 4 != 0) file.push_back(0);
      m_offsets[s] = static_cast<std::uint32_t>(file.size());
      Append(file, m_sections[s]);
    }
  }
  std::uint32_t OffsetOf(int s) const { return m_offsets.at(s); }
  std::uint32_t SizeOf(int s) const {
    auto it = m_sections.find(s);
    return it == m_sections.end() ? 0 : static_cast<std::uint32_t>(it->second.size());
  }

 private:
  std::map<int, ByteVector> m_sections;
  std::map<int, std::uint32_t> m_offsets;
};

// AddressDatabaseFile layout: 12,288-byte header, three descriptors, then
// the index tables and the sections in table order.
class AddressFileWriter : public SectionWriter {
 public:
  std::uint16_t format = 2816;
  std::uint16_t layout = 774;
  bool checksum = true;
  bool digest = true;
  bool trailingSection = false;  // S1052 (table 22) from Section(1052)
  IndexTables indexes[3];
  // Header bytes written before the layout (offset, bytes).
  std::map<std::size_t, ByteVector> headerBytes;

  void SetIndex(int k, IndexTables index) { indexes[k] = std::move(index); }

  // Lays the file out; the image can still be damaged before Write.
  ByteVector& Build() {
    m_image.assign(12288 + 3 * 74, 0);
    Put16(m_image, 2, format);
    Put16(m_image, 4, layout);
    for (auto& [at, bytes] : headerBytes) PutText(m_image, at, std::string(bytes.begin(), bytes.end()));
    for (int k = 0; k < 3; ++k) PlaceIndex(m_image, 12288 + 74 * k, indexes[k]);
    // S1020 < S1024 and S1040 < S1044 must hold: those sections never stay
    // empty.
    if (Section(1020).empty()) Section(1020).assign(8, 0);
    if (Section(1040).empty()) Section(1040).assign(16, 0);
    std::vector<int> order = {1008, 1012, 1016, 1020, 1024, 1028, 1040, 1044, 1048, 1032, 1036};
    if (trailingSection) order.push_back(1052);
    Lay(m_image, order);
    for (int s : order) Put32(m_image, s, OffsetOf(s));
    if (!trailingSection) Put32(m_image, 1052, 0);
    const std::uint32_t refSize = format < 2816 ? 16 : 20;
    Put32(m_image, 1056, SizeOf(1020) / 8);
    Put32(m_image, 1060, SizeOf(1024) / 8);
    Put32(m_image, 1064, SizeOf(1028) / 8);
    Put32(m_image, 1068, SizeOf(1032) / 16);
    Put32(m_image, 1072, SizeOf(1036) / refSize);
    Put32(m_image, 1076, SizeOf(1040) / 16);
    Put32(m_image, 1080, SizeOf(1044) / 16);
    Put32(m_image, 1084, SizeOf(1048) / 16);
    Put32(m_image, 1144, SizeOf(1048));
    Put32(m_image, 1148, trailingSection ? SizeOf(1052) : 0);
    Seal();
    return m_image;
  }
  // Rewrites size, digest and checksum after changes to the image.
  void Seal() {
    if (layout >= 774) Put32(m_image, 1152, static_cast<std::uint32_t>(m_image.size()));
    if (digest && layout >= 774) {
      std::uint8_t d[16];
      LibraryDigest(m_image, 12288, m_image.size() - 12288, d);
      std::memcpy(m_image.data() + 12256, d, 16);
    }
    Put32(m_image, 12284, checksum ? ZBRL::PearsonHash16(m_image.data(), 12272) : 0);
  }
  ByteVector& Image() { return m_image; }
  std::string Write(TempFiles& temp, const std::string& name) {
    if (m_image.empty()) Build();
    return temp.Write(name, m_image);
  }

 private:
  ByteVector m_image;
};

// GeoDatabaseFile (six descriptors) and AddressCodeDatabaseFile (three)
// layouts: 12,288-byte header, 16-bit checksum at 12286.
class GeoFileWriter : public SectionWriter {
 public:
  explicit GeoFileWriter(int indexCount = 6, int lastSection = 1044)
      : m_indexCount(indexCount), m_lastSection(lastSection) {}
  std::uint16_t format = 2816;
  std::uint16_t layout = 0;
  bool checksum = true;
  IndexTables indexes[6];
  std::map<std::size_t, ByteVector> headerBytes;
  std::map<int, std::uint32_t> counts;  // C1056.. when layout != 0

  ByteVector& Build() {
    m_image.assign(12288 + static_cast<std::size_t>(m_indexCount) * 74, 0);
    Put16(m_image, 2, format);
    Put16(m_image, 4, layout);
    for (auto& [at, bytes] : headerBytes) PutText(m_image, at, std::string(bytes.begin(), bytes.end()));
    for (int k = 0; k < m_indexCount; ++k) PlaceIndex(m_image, 12288 + 74 * k, indexes[k]);
    std::vector<int> order;
    for (int s = 1008; s <= m_lastSection; s += 4) order.push_back(s);
    Lay(m_image, order);
    for (int s : order) Put32(m_image, s, OffsetOf(s));
    for (auto& [at, value] : counts) Put32(m_image, at, value);
    Seal();
    return m_image;
  }
  void Seal() { Put16(m_image, 12286, checksum ? ZBRL::PearsonHash16(m_image.data(), 12272) : 0); }
  ByteVector& Image() { return m_image; }
  std::string Write(TempFiles& temp, const std::string& name) {
    if (m_image.empty()) Build();
    return temp.Write(name, m_image);
  }

 private:
  int m_indexCount;
  int m_lastSection;
  ByteVector m_image;
};

// UsDatabaseFile layout: the short header with six descriptors at 300, the
// index tables, the Z-byte table, then the sections S170 to S234.
class UsFileWriter : public SectionWriter {
 public:
  std::uint16_t format = 525;
  IndexTables indexes[6];
  ByteVector byteTable;  // table 19
  ByteVector dataTable;  // table 20: the bytes between table 19 and the sections
  ByteVector headerTexts = ByteVector(64);  // the field at 20
  std::map<std::size_t, ByteVector> headerBytes;

  ByteVector& Build() {
    m_image.assign(744, 0);
    Put16(m_image, 0, format);
    PutText(m_image, 20, std::string(headerTexts.begin(), headerTexts.end()));
    for (auto& [at, bytes] : headerBytes) PutText(m_image, at, std::string(bytes.begin(), bytes.end()));
    for (int k = 0; k < 6; ++k) PlaceIndex(m_image, 300 + 74 * k, indexes[k]);
    // The byte table starts where the last check table ends.
    std::uint32_t x = 0;
    for (int k = 0; k < 6; ++k) {
      const std::uint32_t off = (m_image[300 + 74 * k + 50] << 24) | (m_image[300 + 74 * k + 51] << 16) |
                                (m_image[300 + 74 * k + 52] << 8) | m_image[300 + 74 * k + 53];
      const std::uint32_t size = (m_image[300 + 74 * k + 54] << 24) | (m_image[300 + 74 * k + 55] << 16) |
                                 (m_image[300 + 74 * k + 56] << 8) | m_image[300 + 74 * k + 57];
      if (off != 0) x = off + size;
    }
    if (x == 0) x = static_cast<std::uint32_t>(m_image.size());
    m_image.resize(x);
    m_byteTableOffset = x;
    Append(m_image, byteTable);
    Put32(m_image, 242, static_cast<std::uint32_t>(byteTable.size()));
    Append(m_image, dataTable);
    std::vector<int> order;
    for (int s = 170; s <= 234; s += 4) order.push_back(s);
    Lay(m_image, order);
    for (int s : order) Put32(m_image, s, OffsetOf(s));
    Put32(m_image, 238, static_cast<std::uint32_t>(m_image.size()));
    return m_image;
  }
  ByteVector& Image() { return m_image; }
  // Where table 19 starts (X), known once Build ran.
  std::uint32_t ByteTableOffset() const { return m_byteTableOffset; }
  std::string Write(TempFiles& temp, const std::string& name) {
    if (m_image.empty()) Build();
    return temp.Write(name, m_image);
  }

 private:
  ByteVector m_image;
  std::uint32_t m_byteTableOffset = 0;
};

// Appends `text` to an offset-addressed character table that starts at
// file offset `base`, and its 8-byte slot (offset, length) to `slots`.
inline void AddLookupText(ByteVector& slots, ByteVector& characters, std::uint32_t base,
                          const std::string& text) {
  Put32(slots, slots.size(), base + static_cast<std::uint32_t>(characters.size()));
  Put32(slots, slots.size(), static_cast<std::uint32_t>(text.size()));
  characters.insert(characters.end(), text.begin(), text.end());
}

// A slot table with its own character table.
struct LookupStrings {
  ByteVector slots;
  ByteVector characters;
  void Add(std::uint32_t base, const std::string& text) {
    AddLookupText(slots, characters, base, text);
  }
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_REFDBWRITER_H
