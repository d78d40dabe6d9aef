// Three byte-oriented run-length formats, companions of the LZ block formats.
// Each is a sequence of codes, each code starting with a code byte c; 16-bit
// counts are little-endian.
//
// Space format (RunLengthEncodeSpace / RunLengthDecodeSpace):
//   0, n            n zero bytes
//   1..127, bytes   c literal bytes
//   128, n, v       n copies of v
//   129, lo, hi, v  n copies of v, n 16-bit
//   130, n          n spaces (0x20)
//   131..255, v     (c & 127) copies of v
// Zero format (RunLengthEncodeZero / RunLengthDecodeZero):
//   0, n, v  (n != 0)   n copies of v
//   0, 0, lo, hi, v     n copies of v, n 16-bit
//   1..127, bytes       c literal bytes
//   128, lo, hi         n zero bytes, n 16-bit
//   129, n              n zero bytes
//   130..255            (c & 127) zero bytes
// Bit-byte format (RunLengthEncodeBits / RunLengthDecodeBits):
//   0..7                the single byte 1 << c
//   8..127, bytes       c - 7 literal bytes
//   128, lo, hi         n zero bytes, n 16-bit
//   129, k (0..253)     k + 127 zero bytes
//   129, 254, n, v      n copies of v
//   129, 255, lo, hi, v n copies of v, n 16-bit
//   130..255            (c - 1) & 127 zero bytes
//
// The encoders split a run of more than 65535 equal bytes into several runs.
// Thread-safety: no state is kept; all functions may run on any number of
// threads over different buffers.
#ifndef QV_ZBRL_BASE_LZ_RUN_LENGTH_CODECS_H
#define QV_ZBRL_BASE_LZ_RUN_LENGTH_CODECS_H

#include <cstdint>

#include "base/LzDecodeStatus.h"

namespace QV::ZBRL {

// The longest source the run-length encoders take, so that their worst-case
// output (RunLengthEncodeBound) fits the 32-bit output size.
inline constexpr uint32_t kRunLengthMaxSource = 0x7FFFFFFF;

// A destination of this many bytes always holds the encoding of `length`
// source bytes, in any of the three formats.
constexpr uint64_t RunLengthEncodeBound(uint32_t length) {
  return 2 * static_cast<uint64_t>(length) + 2;
}

// Each encoder writes the codes of `length` bytes of `source` to
// `destination`, which must hold RunLengthEncodeBound(length) bytes, and stores
// their size in *outSize (0 for an empty source). Returns false, writing
// nothing and with *outSize = 0, when length exceeds kRunLengthMaxSource.
bool RunLengthEncodeSpace(const uint8_t* source, uint32_t length, uint8_t* destination,
                          uint32_t* outSize);
bool RunLengthEncodeZero(const uint8_t* source, uint32_t length, uint8_t* destination,
                         uint32_t* outSize);
bool RunLengthEncodeBits(const uint8_t* source, uint32_t length, uint8_t* destination,
                         uint32_t* outSize);

// Each decoder writes the bytes of the `codeLength` bytes of `codes` to
// `destination`, which holds `capacity` bytes, and stores their number in
// *outSize. Refuses, with *outSize = 0 and the destination partly written:
// kTruncatedBlock when a code is cut by the end of the codes, kOutputOverflow
// when the bytes would not fit in `capacity`.
LzDecodeStatus RunLengthDecodeSpace(const uint8_t* codes, uint32_t codeLength, uint8_t* destination,
                                    uint32_t capacity, uint32_t* outSize);
LzDecodeStatus RunLengthDecodeZero(const uint8_t* codes, uint32_t codeLength, uint8_t* destination,
                                   uint32_t capacity, uint32_t* outSize);
LzDecodeStatus RunLengthDecodeBits(const uint8_t* codes, uint32_t codeLength, uint8_t* destination,
                                   uint32_t capacity, uint32_t* outSize);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_LZ_RUN_LENGTH_CODECS_H
