// SHA-256 and SHA-1 of FIPS 180-4, byte-oriented, big-endian words.
#include "usa/MessageDigest.h"

#include <cstring>

namespace QV {

namespace {

// State before the first block. Sha256Reset copies it into the context, so a context must be reset
// before any input.
constexpr std::uint32_t kSha256Initial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
// Sha256ProcessBlock adds entry t in round t, so the order of the entries matters as much as their
// values.
constexpr std::uint32_t kSha256K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
    0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
    0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
    0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
    0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
    0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
    0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
    0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
    0xc67178f2};
constexpr std::uint32_t kSha1Initial[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                           0xC3D2E1F0};

constexpr int kOk = 0;
constexpr int kNull = 1;
constexpr int kStateError = 3;

// n must stay between 1 and 31, because shifting a 32-bit value by 32 is undefined; the callers
// pass constants in that range.
std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
std::uint32_t Rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
// Each byte is widened to unsigned 32 bits before its shift, so a first byte of 0x80 or more
// cannot reach the sign bit of an int. Shifts give the same word on any host byte order.
std::uint32_t LoadBE(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}
void StoreBE(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

// Mixes the 64 buffered bytes into the hash words, then sets the block index to 0 so that the next
// byte starts a new block. The buffer must be full, by input or by padding.
void Sha256ProcessBlock(Sha256Context* c) {
  std::uint32_t w[64];
  for (int t = 0; t < 16; ++t) w[t] = LoadBE(c->m_aui8Block + 4 * t);
  for (int t = 16; t < 64; ++t) {
    const std::uint32_t s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    const std::uint32_t s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  // The rounds work on a copy because the old hash words are still needed for the addition at the
  // end.
  std::uint32_t h[8];
  std::memcpy(h, c->m_aui32Hash, sizeof h);
  for (int t = 0; t < 64; ++t) {
    const std::uint32_t s1 = Rotr(h[4], 6) ^ Rotr(h[4], 11) ^ Rotr(h[4], 25);
    const std::uint32_t ch = (h[4] & h[5]) ^ (~h[4] & h[6]);
    const std::uint32_t t1 = h[7] + s1 + ch + kSha256K[t] + w[t];
    const std::uint32_t s0 = Rotr(h[0], 2) ^ Rotr(h[0], 13) ^ Rotr(h[0], 22);
    const std::uint32_t maj = (h[0] & h[1]) ^ (h[0] & h[2]) ^ (h[1] & h[2]);
    const std::uint32_t t2 = s0 + maj;
    // After this shift h[4] holds the former h[3], to which t1 is added. t1 and t2 must be
    // computed first, from the unshifted words.
    for (int k = 7; k > 0; --k) h[k] = h[k - 1];
    h[4] += t1;
    h[0] = t1 + t2;
  }
  for (int k = 0; k < 8; ++k) c->m_aui32Hash[k] += h[k];
  c->m_i16BlockIndex = 0;
}

// Adds 8 bits of message length; a length past 2^64 - 1 bits is an error.
bool CountByte(Sha256Context* c) {
  const std::uint32_t before = c->m_ui32LengthLow;
  c->m_ui32LengthLow += 8;
  // A sum below the old value means the low half wrapped, as when 0xFFFFFFF8 plus 8 gives 0. Only
  // then is the high half raised; if it becomes 0 too, the 64-bit count is exhausted.
  if (c->m_ui32LengthLow < before && ++c->m_ui32LengthHigh == 0) {
    c->m_i16Corrupted = kNull;
    return false;
  }
  return true;
}

// padByte carries the 1 bit that must follow the message, preceded by up to 7 last message bits
// when Sha256FinalBits calls. The index is below 64 on entry, since Sha256Input processes a block
// as soon as it fills.
void Sha256Finish(Sha256Context* c, std::uint8_t padByte) {
  // Bytes 56 to 63 are kept for the length. A 55-byte message puts its pad byte at index 55 and
  // fits one block; a 56-byte message puts it at 56, so the length moves to a second block.
  if (c->m_i16BlockIndex >= 56) {
    c->m_aui8Block[c->m_i16BlockIndex++] = padByte;
    while (c->m_i16BlockIndex < 64) c->m_aui8Block[c->m_i16BlockIndex++] = 0;
    Sha256ProcessBlock(c);
  } else {
    c->m_aui8Block[c->m_i16BlockIndex++] = padByte;
  }
  while (c->m_i16BlockIndex < 56) c->m_aui8Block[c->m_i16BlockIndex++] = 0;
  StoreBE(c->m_aui8Block + 56, c->m_ui32LengthHigh);
  StoreBE(c->m_aui8Block + 60, c->m_ui32LengthLow);
  Sha256ProcessBlock(c);
  std::memset(c->m_aui8Block, 0, sizeof c->m_aui8Block);
  c->m_ui32LengthLow = 0;
  c->m_ui32LengthHigh = 0;
  // From now on Sha256Input reports a state error, while Sha256Result skips the padding and can be
  // called repeatedly for the same digest.
  c->m_i16Computed = 1;
}

void Sha1ProcessBlock(Sha1Context* c) {
  std::uint32_t w[80];
  for (int t = 0; t < 16; ++t) w[t] = LoadBE(c->m_aui8Block + 4 * t);
  for (int t = 16; t < 80; ++t) w[t] = Rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  std::uint32_t a = c->m_aui32Hash[0], b = c->m_aui32Hash[1], cc = c->m_aui32Hash[2],
                d = c->m_aui32Hash[3], e = c->m_aui32Hash[4];
  for (int t = 0; t < 80; ++t) {
    std::uint32_t f;
    std::uint32_t k;
    if (t < 20) {
      f = (b & cc) | (~b & d);
      k = 0x5A827999;
    } else if (t < 40) {
      f = b ^ cc ^ d;
      k = 0x6ED9EBA1;
    } else if (t < 60) {
      f = (b & cc) | (b & d) | (cc & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ cc ^ d;
      k = 0xCA62C1D6;
    }
    // Uses the old a and e, so it has to come before the five words move along.
    const std::uint32_t temp = Rotl(a, 5) + f + e + k + w[t];
    e = d;
    d = cc;
    cc = Rotl(b, 30);
    b = a;
    a = temp;
  }
  c->m_aui32Hash[0] += a;
  c->m_aui32Hash[1] += b;
  c->m_aui32Hash[2] += cc;
  c->m_aui32Hash[3] += d;
  c->m_aui32Hash[4] += e;
  c->m_iBlockFill = 0;
}

}  // namespace

int Sha256Reset(Sha256Context* c) {
  if (c == nullptr) return kNull;
  std::memset(c, 0, sizeof *c);
  std::memcpy(c->m_aui32Hash, kSha256Initial, sizeof kSha256Initial);
  return kOk;
}

int Sha256Input(Sha256Context* c, const std::uint8_t* bytes, std::uint32_t length) {
  // Zero length succeeds before any check, so the pointers may then be null and the context is not
  // touched.
  if (length == 0) return kOk;
  if (c == nullptr || bytes == nullptr) return kNull;
  if (c->m_i16Corrupted != 0) return c->m_i16Corrupted;
  if (c->m_i16Computed != 0) {
    c->m_i16Corrupted = kStateError;
    return kStateError;
  }
  for (std::uint32_t i = 0; i < length; ++i) {
    c->m_aui8Block[c->m_i16BlockIndex++] = bytes[i];
    if (!CountByte(c)) return c->m_i16Corrupted;
    if (c->m_i16BlockIndex == 64) Sha256ProcessBlock(c);
  }
  return kOk;
}

// With a bit count of 0 the digest is not finished here; Sha256Result then pads as usual.
int Sha256FinalBits(Sha256Context* c, std::uint8_t bits, std::uint32_t bitCount) {
  if (bitCount == 0) return kOk;
  if (c == nullptr) return kNull;
  if (c->m_i16Corrupted != 0) return c->m_i16Corrupted;
  if (c->m_i16Computed != 0 || bitCount >= 8) {
    c->m_i16Corrupted = kStateError;
    return kStateError;
  }
  const std::uint32_t before = c->m_ui32LengthLow;
  c->m_ui32LengthLow += bitCount;
  if (c->m_ui32LengthLow < before) ++c->m_ui32LengthHigh;
  // For bitCount 3 the mask is 0xE0, which keeps the top three bits, and the marker is 0x10, the 1
  // bit right behind them.
  const std::uint8_t mask = static_cast<std::uint8_t>(0xFF00u >> bitCount);
  const std::uint8_t marker = static_cast<std::uint8_t>(0x80u >> bitCount);
  Sha256Finish(c, static_cast<std::uint8_t>((bits & mask) | marker));
  return kOk;
}

int Sha256Result(Sha256Context* c, std::uint8_t digest[32]) {
  if (c == nullptr || digest == nullptr) return kNull;
  if (c->m_i16Corrupted != 0) return c->m_i16Corrupted;
  // Pads only if Sha256FinalBits or an earlier call has not done so; a second padding would change
  // the digest.
  if (c->m_i16Computed == 0) Sha256Finish(c, 0x80);
  for (int k = 0; k < 8; ++k) StoreBE(digest + 4 * k, c->m_aui32Hash[k]);
  return kOk;
}

void Sha1Init(Sha1Context* c) {
  std::memset(c, 0, sizeof *c);
  std::memcpy(c->m_aui32Hash, kSha1Initial, sizeof kSha1Initial);
}

void Sha1Update(Sha1Context* c, const std::uint8_t* bytes, std::uint64_t length) {
  for (std::uint64_t i = 0; i < length; ++i) {
    // A full block is processed only when another byte arrives, so the buffer may hold 64 bytes on
    // return. Sha1Final therefore makes the same test before it writes its pad byte.
    if (c->m_iBlockFill == 64) Sha1ProcessBlock(c);
    c->m_aui8Block[c->m_iBlockFill++] = bytes[i];
    AddToBitCount(&c->m_ui32LengthLow, &c->m_ui32LengthHigh, 8);
  }
}

int Sha1Final(Sha1Context* c) {
  if (c->m_iBlockFill == 64) Sha1ProcessBlock(c);
  c->m_aui8Block[c->m_iBlockFill++] = 0x80;
  // The pad byte is already counted here: 55 message bytes give a fill of 56 and one block, 56
  // give 57 and need a second.
  if (c->m_iBlockFill > 56) {
    while (c->m_iBlockFill < 64) c->m_aui8Block[c->m_iBlockFill++] = 0;
    Sha1ProcessBlock(c);
  }
  while (c->m_iBlockFill < 56) c->m_aui8Block[c->m_iBlockFill++] = 0;
  StoreBE(c->m_aui8Block + 56, c->m_ui32LengthHigh);
  StoreBE(c->m_aui8Block + 60, c->m_ui32LengthLow);
  Sha1ProcessBlock(c);
  // The chaining words become the digest bytes in place.
  std::uint8_t digest[20];
  for (int k = 0; k < 5; ++k) StoreBE(digest + 4 * k, c->m_aui32Hash[k]);
  // The words no longer serve as hash state on a little-endian host, so the context needs Sha1Init
  // before it is used again.
  std::memcpy(c->m_aui32Hash, digest, sizeof digest);
  return 0;
}

void Sha1Digest(const Sha1Context* c, std::uint8_t digest[20]) {
  std::memcpy(digest, c->m_aui32Hash, 20);
}

// 48 bytes, the pad byte, zeros and the length fit into 64 bytes, so this takes a single
// compression.
int Sha1Of48Bytes(Digest20* out, const std::uint8_t bytes[48]) {
  Sha1Context c;
  Sha1Init(&c);
  Sha1Update(&c, bytes, 48);
  Sha1Final(&c);
  Sha1Digest(&c, out->bytes);
  return 0;
}

int Sha256Of48Bytes(Digest20* out, const std::uint8_t bytes[48]) {
  Sha256Context c;
  std::uint8_t digest[32];
  Sha256Reset(&c);
  Sha256Input(&c, bytes, 48);
  Sha256Result(&c, digest);
  std::memcpy(out->bytes, digest, 20);
  return 0;
}

// Works in place, so a second call with the same n restores the words.
void SwapWordBytes(std::uint32_t* words, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n; ++i) words[i] = __builtin_bswap32(words[i]);
}

void AddToBitCount(std::uint32_t* low, std::uint32_t* high, std::uint32_t amount) {
  const std::uint32_t before = *low;
  *low += amount;
  // amount has 32 bits, so at most one carry can occur: 0xFFFFFFF8 plus 8 leaves 0 in the low half
  // and raises the high half by one.
  if (*low < before) ++*high;
}

}  // namespace QV
