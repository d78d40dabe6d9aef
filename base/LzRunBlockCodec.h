// A second LZ block format, with long runs of one byte.
//
// A block of B bytes:
//   offset 0   0x80 = stored, anything else = compressed (the encoder writes
//              0x40)
//   offset 1.. stored: the source bytes; compressed: the item stream
// The item stream is a sequence of groups: a 16-bit big-endian control word,
// then up to 16 items, the most significant bit describing the first. A 0 bit
// is a literal byte. A 1 bit is a two-byte item b0 b1 with
// x = (b0 << 4) | (b1 >> 4):
//   x 1..4095  a copy of distance x and length (b1 & 15) + 3, byte by byte;
//   x = 0      a run: two more bytes b2 v follow, and the output gets
//              (b1 & 15) * 256 + b2 + 16 copies of v.
// The last group may be short and is never empty; the block ends where its
// last item ends. Decoded data is at most 65535 bytes.
//
// Thread-safety: both functions keep no state between calls and may run on
// any number of threads over different buffers.
#ifndef QV_ZBRL_BASE_LZ_RUN_BLOCK_CODEC_H
#define QV_ZBRL_BASE_LZ_RUN_BLOCK_CODEC_H

#include <cstdint>

#include "base/LzDecodeStatus.h"

namespace QV::ZBRL {

inline constexpr uint8_t kLzRunBlockCompressed = 0x40;
inline constexpr uint8_t kLzRunBlockStored = 0x80;
// The destination of LzRunBlockEncode must hold the source length plus this.
inline constexpr uint32_t kLzRunBlockEncodeSlack = 6;
// The most bytes a block decodes to (output positions are 16-bit).
inline constexpr uint32_t kLzRunBlockMaxDecoded = 0xFFFF;

// Encodes `length` bytes of `source` into `destination`, which must hold
// length + kLzRunBlockEncodeSlack bytes, and stores the block size in *outSize.
// Falls back to the stored form (length + 1 bytes) when the compressed form
// would be larger than the source, and always for 0 to 2 bytes.
void LzRunBlockEncode(const uint8_t* source, uint16_t length, uint8_t* destination,
                      uint32_t* outSize);

// Decodes the `blockSize` bytes of `block` into `destination`, which holds
// `capacity` bytes, and stores the number of bytes produced in *outSize.
// Refuses, with *outSize = 0 and the destination partly written:
//   kTruncatedBlock  an empty block (no header), or a control word or item cut
//                    by the end of the block, or a control word with no item
//                    after it;
//   kBadDistance     a copy reaching before the output start;
//   kOutputOverflow  decoded data longer than `capacity` or than
//                    kLzRunBlockMaxDecoded.
// A compressed block of just its header byte decodes to nothing.
LzDecodeStatus LzRunBlockDecode(const uint8_t* block, uint32_t blockSize, uint8_t* destination,
                                uint32_t capacity, uint32_t* outSize);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_LZ_RUN_BLOCK_CODEC_H
