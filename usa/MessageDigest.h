// Message digests of the US check stages: SHA-256 and SHA-1 exactly as
// FIPS 180-4 defines them, behind small incremental interfaces, and two
// fixed-length digests. A key built from an address is digested and bits or
// records chosen by the digest bytes are looked up in reference tables.
//
//     Sha256Context c;
//     std::uint8_t digest[32];
//     Sha256Reset(&c);
//     Sha256Input(&c, bytes, n);
//     Sha256Result(&c, digest);
//
// SHA-256 result codes: 0 success, 1 missing context or data (or a message
// over 2^64 - 1 bits), 3 state error (input after the digest was finished,
// a bad bit count); a context keeps its error and returns it from every
// later call. Contexts live on the caller's stack; nothing is shared, so any
// number of threads digest at once. No allocation.

#ifndef QV_USA_MESSAGEDIGEST_H
#define QV_USA_MESSAGEDIGEST_H

#include <cstdint>

namespace QV {

struct Sha256Context {
  std::uint32_t m_aui32Hash[8];
  std::uint32_t m_ui32LengthLow;   // message length in bits
  std::uint32_t m_ui32LengthHigh;
  std::int16_t m_i16BlockIndex;
  std::uint8_t m_aui8Block[64];
  std::int16_t m_i16Computed;
  std::int16_t m_i16Corrupted;
};

struct Sha1Context {
  std::uint32_t m_aui32Hash[5];  // the digest, big-endian bytes, after Sha1Final
  std::uint32_t m_ui32LengthHigh;
  std::uint32_t m_ui32LengthLow;
  std::uint8_t m_aui8Block[64];
  int m_iBlockFill;
};

// A whole SHA-1 digest or the first 20 bytes of a SHA-256 digest.
struct Digest20 {
  std::uint8_t bytes[20];
};

int Sha256Reset(Sha256Context* context);
int Sha256Input(Sha256Context* context, const std::uint8_t* bytes, std::uint32_t length);
// Appends the `bitCount` (1-7) most significant bits of `bits` and finishes.
int Sha256FinalBits(Sha256Context* context, std::uint8_t bits, std::uint32_t bitCount);
int Sha256Result(Sha256Context* context, std::uint8_t digest[32]);

void Sha1Init(Sha1Context* context);
void Sha1Update(Sha1Context* context, const std::uint8_t* bytes, std::uint64_t length);
// Pads, compresses and leaves the 20 digest bytes at the start of the
// context (SHA1Digest reads them). Returns 0.
int Sha1Final(Sha1Context* context);
// The 20 digest bytes of a finished SHA-1 context.
void Sha1Digest(const Sha1Context* context, std::uint8_t digest[20]);

int Sha1Of48Bytes(Digest20* out, const std::uint8_t bytes[48]);
int Sha256Of48Bytes(Digest20* out, const std::uint8_t bytes[48]);

// Reverses the byte order of each of n 32-bit words in place.
void SwapWordBytes(std::uint32_t* words, std::uint32_t n);
// Adds `amount` to the 64-bit count held as low and high halves.
void AddToBitCount(std::uint32_t* low, std::uint32_t* high, std::uint32_t amount);

}  // namespace QV

#endif  // QV_USA_MESSAGEDIGEST_H
