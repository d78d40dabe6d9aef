// Encoder and decoder of the LZ format with long runs; see LzRunBlockCodec.h.
#include "base/LzRunBlockCodec.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/LzBlockCommon.h"

namespace QV::ZBRL {

static constexpr uint16_t kNoPosition = 0xFFFF;
// The distance field has 12 bits, and its value 0 is reserved to mark a run.
static constexpr uint32_t kMaxDistance = 4095;
static constexpr uint32_t kMinRun = 16;
static constexpr uint32_t kMaxRun = 4095;
static constexpr uint32_t kMinMatch = 3;
// The length field has 4 bits and holds the length minus 3, so 15 stands for 18.
static constexpr uint32_t kMaxMatch = 18;
static constexpr uint32_t kItemsPerGroup = 16;

static void WriteControlWord(uint8_t* at, uint32_t control) {
  at[0] = static_cast<uint8_t>((control >> 8) & 0xFFu);
  at[1] = static_cast<uint8_t>(control & 0xFFu);
}

// This copies from the source again and overwrites the block from its header on, so the encoder
// can give up at any point. The two buffers must not overlap, since memcpy is used.
static void WriteStored(const uint8_t* source, uint32_t n, uint8_t* destination,
                        uint32_t* outSize) {
  destination[0] = kLzRunBlockStored;
  if (n > 0) std::memcpy(destination + 1, source, n);
  *outSize = n + 1;
}

// Works greedily in one pass: at each position it tries a long run, then a copy from the last
// position recorded for the same three-byte hash, then falls back to a literal. Control bits are
// collected in `control` and written into a gap reserved ahead of the group's items.
void LzRunBlockEncode(const uint8_t* source, uint16_t length, uint8_t* destination,
                      uint32_t* outSize) {
  const uint32_t n = length;
  destination[0] = kLzRunBlockCompressed;
  if (n <= 2) return WriteStored(source, n, destination, outSize);

  // Positions are below n <= 65535, so 0xFFFF never names one.
  uint16_t positions[kLzHashSlots];
  std::fill(std::begin(positions), std::end(positions), kNoPosition);

  uint32_t controlPos = 1;
  // Byte 0 is the header, and bytes 1 and 2 are kept for the first control word.
  uint32_t out = 3;
  uint32_t control = 0;  // first item of the group in the highest bit used
  uint32_t items = 0;
  uint32_t i = 0;
  for (;;) {
    const uint8_t c = source[i];
    bool coded = false;
    if (i + 1 < n && source[i + 1] == c) {
      uint32_t run = 2;
      while (run < kMaxRun && i + run < n && source[i + run] == c) ++run;
      if (run >= kMinRun) {
        // The run count minus 16 is at most 4079 (0x0FEF), so its high byte stays below 16 and the
        // 12-bit distance field reads as 0. A run of 300 gives 284 = 0x011C, written as 00 01 1C
        // and the byte; the decoder gets 1 * 256 + 28 + 16 = 300.
        destination[out++] = 0;
        destination[out++] = static_cast<uint8_t>((run - kMinRun) >> 8);
        destination[out++] = static_cast<uint8_t>((run - kMinRun) & 0xFFu);
        destination[out++] = c;
        i += run;
        coded = true;
      }
    }
    if (!coded && i + 2 < n) {
      const uint32_t h = LzHashThreeBytes(source + i);
      const uint32_t q = positions[h];
      // Only positions that reach this point are recorded; those covered by a run, or inside a
      // copy, are not.
      positions[h] = static_cast<uint16_t>(i);
      if (q != kNoPosition && i - q <= kMaxDistance) {
        // Equal hashes do not prove equal bytes, so the bytes are compared. q + k may pass i,
        // which gives an overlapping copy that repeats bytes just produced.
        uint32_t k = 0;
        while (k < kMaxMatch && i + k < n && source[q + k] == source[i + k]) ++k;
        if (k >= kMinMatch) {
          // Distance 5 and length 7 give 5 * 16 + 4 = 84, written as 00 54. The distance is at
          // least 1, so a copy is never taken for a run.
          const uint32_t v = (i - q) * 16 + k - kMinMatch;
          destination[out++] = static_cast<uint8_t>(v >> 8);
          destination[out++] = static_cast<uint8_t>(v & 0xFFu);
          i += k;
          coded = true;
        }
      }
    }
    if (coded) {
      control = (control << 1) | 1u;
    } else {
      destination[out++] = c;
      ++i;
      control <<= 1;
    }
    ++items;

    if (i >= n) break;
    // This check also bounds the writes: from out <= n, a new control word adds 2 bytes and the
    // longest item 4, which is the 6 bytes of kLzRunBlockEncodeSlack.
    if (out > n) return WriteStored(source, n, destination, outSize);
    if (items == kItemsPerGroup) {
      WriteControlWord(destination + controlPos, control);
      // A new group is opened only while source bytes remain, so no control word is left without
      // an item.
      controlPos = out;
      out += 2;
      control = 0;
      items = 0;
    }
  }
  // A short group is shifted up so that its first item lands in bit 15: with 3 items the shift is
  // 13.
  WriteControlWord(destination + controlPos, control << (kItemsPerGroup - items));
  if (out > n) return WriteStored(source, n, destination, outSize);
  *outSize = out;
}

LzDecodeStatus LzRunBlockDecode(const uint8_t* block, uint32_t blockSize, uint8_t* destination,
                                uint32_t capacity, uint32_t* outSize) {
  *outSize = 0;
  if (blockSize == 0) return LzDecodeStatus::kTruncatedBlock;
  const uint32_t limit = std::min(capacity, kLzRunBlockMaxDecoded);

  if (block[0] == kLzRunBlockStored) {
    const uint32_t size = blockSize - 1;
    if (size > limit) return LzDecodeStatus::kOutputOverflow;
    if (size > 0) std::memcpy(destination, block + 1, size);
    *outSize = size;
    return LzDecodeStatus::kOk;
  }

  uint32_t in = 1;
  uint32_t out = 0;
  uint32_t control = 0;
  uint32_t bitsLeft = 0;
  // `in` never passes blockSize and `out` never passes limit, so the subtractions in the checks
  // below cannot wrap. Control bits left over when the input ends are ignored.
  while (in < blockSize) {
    if (bitsLeft == 0) {
      // A control word must be whole and have an item after it.
      if (blockSize - in <= 2) return LzDecodeStatus::kTruncatedBlock;
      control = (static_cast<uint32_t>(block[in]) << 8) | block[in + 1];
      in += 2;
      bitsLeft = kItemsPerGroup;
    }
    if (control & 0x8000u) {
      if (blockSize - in < 2) return LzDecodeStatus::kTruncatedBlock;
      const uint32_t b0 = block[in];
      const uint32_t b1 = block[in + 1];
      in += 2;
      const uint32_t x = (b0 << 4) | (b1 >> 4);
      if (x == 0) {
        if (blockSize - in < 2) return LzDecodeStatus::kTruncatedBlock;
        const uint32_t run = (b1 & 15u) * 256 + block[in] + kMinRun;
        const uint8_t v = block[in + 1];
        in += 2;
        if (run > limit - out) return LzDecodeStatus::kOutputOverflow;
        std::memset(destination + out, v, run);
        out += run;
      } else {
        const uint32_t length = (b1 & 15u) + kMinMatch;
        // A distance equal to `out` is still valid and starts at the first output byte.
        if (x > out) return LzDecodeStatus::kBadDistance;
        if (length > limit - out) return LzDecodeStatus::kOutputOverflow;
        LzCopyBack(destination, &out, x, length);
      }
    } else {
      if (out == limit) return LzDecodeStatus::kOutputOverflow;
      destination[out++] = block[in++];
    }
    control <<= 1;
    --bitsLeft;
  }
  *outSize = out;
  return LzDecodeStatus::kOk;
}

}  // namespace QV::ZBRL
