// A delivery-point bit table of the CASS files set from the keys of given
// addresses: each key's SHA-256 prefix sets its nine bits.
//
//     ByteVector t = Testing::DeliveryPointBitTable(&allocator, {{"627011234", "123"}});
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_USA_DELIVERYPOINTBITTABLE_H
#define QV_TESTS_SUPPORT_USA_DELIVERYPOINTBITTABLE_H

#include <cstdint>
#include <vector>

#include "tests/support/refdb/RefDbWriter.h"
#include "usa/MessageDigest.h"
#include "usa/checks/DeliveryPointTables.h"

namespace QV::Testing {

// An address of a table: ZIP+4, number, unit designator, unit number.
struct DeliveryPointAddress {
  const char* zip4;
  const char* number;
  const char* designator = "";
  const char* unit = "";
};

// A table of `size` bytes (a power of two) holding the keys of `addresses`.
inline ByteVector DeliveryPointBitTable(ZBRL::Allocator* allocator,
                                        const std::vector<DeliveryPointAddress>& addresses,
                                        std::uint32_t size = 1024) {
  const DeliveryPointTables keys(nullptr);
  ByteVector table(size, 0);
  auto text = [allocator](const char* t) { return ByteString(allocator, t); };
  for (const DeliveryPointAddress& a : addresses) {
    std::uint8_t mapped = 0, key[8];
    keys.BuildKey(allocator, nullptr, text(a.zip4), text(a.number), text(a.designator),
                  text(a.unit), &mapped, key);
    Digest20 d;
    DigestSha256PrefixOf8(&d, key);
    for (int k = 0; k <= 16; k += 2) {
      const std::uint32_t w = (std::uint32_t{d.bytes[k]} << 24) | (d.bytes[k + 1] << 16) |
                              (d.bytes[k + 2] << 8) | d.bytes[k + 3];
      table[w & (size - 1)] |= static_cast<std::uint8_t>(0x80u >> (d.bytes[k] >> 5));
    }
  }
  return table;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_DELIVERYPOINTBITTABLE_H
