// Pieces shared by the two LZ block formats (LzBlockCodec.h and
// LzRunBlockCodec.h): the hash that finds earlier three-byte matches while
// encoding, and the byte-by-byte back-copy of the decoders.
//
// Thread-safety: pure functions over the caller's buffers.
#ifndef QV_ZBRL_BASE_LZ_BLOCK_COMMON_H
#define QV_ZBRL_BASE_LZ_BLOCK_COMMON_H

#include <cstdint>

namespace QV::ZBRL {

// Slots of an encoder's table of recent positions, one per hash value.
inline constexpr uint32_t kLzHashSlots = 4096;

// The slot (0..4095) of the three bytes at p.
inline uint32_t LzHashThreeBytes(const uint8_t* p) {
  const uint32_t mixed =
      (static_cast<uint32_t>(p[0]) << 8) ^ (static_cast<uint32_t>(p[1]) << 4) ^ p[2];
  return ((mixed * 40543u) >> 4) & (kLzHashSlots - 1);
}

// Appends `length` bytes copied from `distance` bytes back in `destination`
// at `*out`, byte by byte, so that a copy overlapping what it produces
// repeats its pattern. The caller checked 0 < distance <= *out and the room.
inline void LzCopyBack(uint8_t* destination, uint32_t* out, uint32_t distance, uint32_t length) {
  uint32_t o = *out;
  for (uint32_t k = 0; k < length; ++k, ++o) destination[o] = destination[o - distance];
  *out = o;
}

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_LZ_BLOCK_COMMON_H
