// Test builders of the US word tables: tiny perfect-hash key sets in the
// direct form, and built-in table blobs (stored, compressed or damaged) for
// an EmbeddedTables built from descriptors.

#ifndef QV_TESTS_SUPPORT_USA_USTABLEBUILDERS_H
#define QV_TESTS_SUPPORT_USA_USTABLEBUILDERS_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/Hash.h"
#include "base/LzBlockCodec.h"
#include "usa/EmbeddedTables.h"
#include "usa/UsKeywordDictionaries.h"

namespace QV::UsTableTesting {

// A key set in the direct form whose keys each take a bucket of their own:
// entry i + 1 for keys[i]. Keys whose buckets coincide make Build fail.
struct TinyKeySet {
  std::vector<std::uint16_t> d;
  std::vector<std::uint32_t> c32;
  std::vector<std::uint16_t> c16;
  std::vector<std::uint16_t> classes;
  UsKeySet set{};

  bool Build(const std::vector<std::string>& keys, const std::vector<std::uint16_t>& bits,
             std::uint32_t seed, bool oneTo28Only) {
    const std::uint32_t lowMask = 0xFFF;
    const std::uint32_t shift = 20;
    d.assign(lowMask + 1, 0);
    c32.assign(keys.size() + 1, 0xFFFFFFFFu);
    c16.assign(keys.size() + 1, 0xFFFFu);
    classes.assign(keys.size() + 1, 0);
    std::vector<bool> taken(lowMask + 1, false);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto* k = reinterpret_cast<const std::uint8_t*>(keys[i].data());
      const std::uint64_t n = keys[i].size();
      const std::uint32_t h = ZBRL::JenkinsLookup2Hash(k, n, seed, false);
      if (taken[h & lowMask]) return false;
      taken[h & lowMask] = true;
      d[h & lowMask] = static_cast<std::uint16_t>((h >> shift) ^ i);
      c32[i + 1] = ZBRL::PearsonHash32(k, static_cast<std::uint32_t>(n < 28 ? n : 28));
      c16[i + 1] = static_cast<std::uint16_t>(n ^ ZBRL::PearsonHash16(k, n));
      classes[i + 1] = i < bits.size() ? bits[i] : 0;
    }
    set = UsKeySet{seed,      static_cast<std::uint32_t>(keys.size()),
                   lowMask,   shift,
                   nullptr,   d.data(),
                   c32.data(), c16.data(),
                   classes.data(), oneTo28Only};
    return true;
  }
};

// One table's stored form and its descriptor.
struct TableBlob {
  std::vector<std::uint8_t> stored;
  std::uint32_t length = 0;
  std::uint32_t checksum = 0;
  EmbeddedTableSource Source() const {
    return EmbeddedTableSource{static_cast<std::uint32_t>(stored.size()), length, checksum,
                               stored.empty() ? nullptr : stored.data()};
  }
};

inline void AppendChunk(std::vector<std::uint8_t>* stored, const std::uint8_t* block,
                        std::uint16_t size) {
  stored->push_back(static_cast<std::uint8_t>(size & 0xFF));
  stored->push_back(static_cast<std::uint8_t>(size >> 8));
  stored->insert(stored->end(), block, block + size);
}

// The data in chunks of at most `chunkSize` bytes, each compressed (or
// stored when `storedOnly`).
inline TableBlob PackTable(const std::vector<std::uint8_t>& data, bool storedOnly,
                           std::uint32_t chunkSize = 65531) {
  TableBlob blob;
  blob.length = static_cast<std::uint32_t>(data.size());
  blob.checksum = ZBRL::ShiftXorHash(data.data(), blob.length);
  for (std::size_t at = 0; at < data.size(); at += chunkSize) {
    const std::uint16_t n =
        static_cast<std::uint16_t>(data.size() - at < chunkSize ? data.size() - at : chunkSize);
    std::vector<std::uint8_t> block(n + ZBRL::kLzBlockEncodeSlack);
    std::uint16_t size = 0;
    if (storedOnly) {
      block.assign(ZBRL::kLzBlockHeaderSize, 0);
      block[0] = ZBRL::kLzBlockStored;
      block.insert(block.end(), data.begin() + at, data.begin() + at + n);
      size = static_cast<std::uint16_t>(block.size());
    } else {
      ZBRL::LzBlockEncode(data.data() + at, n, block.data(), &size);
    }
    AppendChunk(&blob.stored, block.data(), size);
  }
  return blob;
}

// A text that compresses well: "MAIN ST 1", "MAIN ST 2", ...
inline std::vector<std::uint8_t> SampleTable(std::size_t length, int seed) {
  std::string text;
  for (int i = 0; text.size() < length; ++i) text += "MAIN ST " + std::to_string(i * seed) + "\n";
  return std::vector<std::uint8_t>(text.begin(), text.begin() + length);
}

}  // namespace QV::UsTableTesting

#endif  // QV_TESTS_SUPPORT_USA_USTABLEBUILDERS_H
