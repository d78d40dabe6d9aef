// The LZ block format of the engine's built-in tables (LZRW1 with a stored
// fallback).
//
// A block of B bytes:
//   offset 0     flag: 1 = stored, anything else = compressed (the encoder
//                writes 0)
//   offset 1..3  unused (not written, not read)
//   offset 4..   stored: the source bytes; compressed: the item stream
// The item stream is a sequence of groups: a 16-bit little-endian control
// word, then up to 16 items, bit 0 describing the first. A 0 bit is a literal
// byte; a 1 bit a copy of two bytes b0 b1: distance (b0 >> 4) * 256 + b1,
// length (b0 & 15) + 1, copied byte by byte from that far back in the output
// (so a copy may overlap what it produces). Only the last group may be short,
// it is never empty, and the block ends exactly where its last item ends.
//
// Built-in tables are streams of such blocks, each preceded by its 16-bit
// little-endian length (see LzFileTools.h).
//
// Example:
//   std::vector<uint8_t> block(n + kLzBlockEncodeSlack);
//   uint16_t blockSize;
//   if (LzBlockEncode(data, n, block.data(), &blockSize)) { ... }
//   uint32_t produced;
//   if (LzBlockDecode(block.data(), blockSize, out, outCapacity, &produced) == LzDecodeStatus::kOk)
//   ...
//
// Thread-safety: LzBlockEncode keeps a process-wide table of recent source
// positions and must not run on two threads at once. LzBlockDecode keeps no
// state and may run on any number of threads over different buffers.
#ifndef QV_ZBRL_BASE_LZ_BLOCK_CODEC_H
#define QV_ZBRL_BASE_LZ_BLOCK_CODEC_H

#include <cstdint>

#include "base/LzDecodeStatus.h"

namespace QV::ZBRL {

// Size of the block header (flag and three unused bytes).
inline constexpr uint32_t kLzBlockHeaderSize = 4;
// Values of the flag byte.
inline constexpr uint8_t kLzBlockCompressed = 0;
inline constexpr uint8_t kLzBlockStored = 1;
// The destination of LzBlockEncode must hold the source length plus this: a
// group started within the source size may run up to 34 bytes past it before
// the encoder falls back to the stored form.
inline constexpr uint32_t kLzBlockEncodeSlack = 34;
// The longest source whose stored block (source + header) still has a size
// that fits 16 bits.
inline constexpr uint32_t kLzBlockMaxStoredSource = 0xFFFF - kLzBlockHeaderSize;

// Encodes `length` bytes of `source` into `destination`, which must hold
// length + kLzBlockEncodeSlack bytes, and stores the block size in *outSize.
// The compressed form is chosen only when it is not larger than the source;
// otherwise the block is stored (length + 4 bytes). Fewer than 6 bytes are
// always stored.
// Returns false, with *outSize = 0, only when the block would be a stored block
// whose size does not fit 16 bits (an incompressible source of more than
// kLzBlockMaxStoredSource bytes); the destination content is then unspecified.
bool LzBlockEncode(const uint8_t* source, uint16_t length, uint8_t* destination, uint16_t* outSize);

// Decodes the `blockSize` bytes of `block` into `destination`, which holds
// `capacity` bytes, and stores the number of bytes produced in *outSize.
// Refuses, with *outSize = 0 and the destination partly written:
//   kTruncatedBlock  a block shorter than its 4-byte header, or a control word
//                    or copy item cut by the end of the block, or a control
//                    word with no item after it;
//   kBadDistance     a copy of distance 0 or reaching before the output start;
//   kOutputOverflow  decoded data longer than `capacity`.
// A block of exactly 4 bytes decodes to nothing.
LzDecodeStatus LzBlockDecode(const uint8_t* block, uint32_t blockSize, uint8_t* destination,
                             uint32_t capacity, uint32_t* outSize);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_LZ_BLOCK_CODEC_H
