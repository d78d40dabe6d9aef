#include "base/SortSearchHelpers.h"

#include <cstring>

namespace QV::ZBRL {

uint32_t IntegerSqrt(uint64_t a) {
  if (a == 0) return 0;
  // y = (a + x * x) / (2 * x). In 64 bits a + x * x wraps for large a (and
  // x * x as soon as x passes 2^32), which would send the steps astray; 128
  // bits hold every intermediate value, and give the same result wherever
  // 64 bits would not have wrapped.
  unsigned __int128 x = 1024;
  unsigned __int128 y = 0;
  for (int step = 0; step < 1025; ++step) {
    y = (static_cast<unsigned __int128>(a) + x * x) / (2 * x);
    if (y == x) return static_cast<uint32_t>(x);
    if (y == 0) return 0;
    x = y;
  }
  // Just below 2^64 the steps may end on 2^32, one above the largest root;
  // give the root that fits instead of letting it wrap to 0.
  return y > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(y);
}

void StoreBigEndian16(void* destination, uint16_t value) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(value >> 8),
                                  static_cast<unsigned char>(value)};
  std::memcpy(destination, bytes, sizeof bytes);
}

void StoreBigEndian32(void* destination, uint32_t value) {
  unsigned char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
  std::memcpy(destination, bytes, sizeof bytes);
}

void StoreBigEndian64(void* destination, uint64_t value) {
  unsigned char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(value >> (56 - 8 * i));
  std::memcpy(destination, bytes, sizeof bytes);
}

void Store16(void* destination, uint16_t value) { std::memcpy(destination, &value, sizeof value); }

void Store32(void* destination, uint32_t value) { std::memcpy(destination, &value, sizeof value); }

void StorePointer(void* destination, const void* value) {
  std::memcpy(destination, &value, sizeof value);
}

void NoOp() {}

}  // namespace QV::ZBRL
