// SHA-256 and SHA-1 against the FIPS 180-4 examples, and the state rules of
// the SHA-256 interface.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "usa/MessageDigest.h"

namespace QV {
namespace {

// Compares SHA-256 and SHA-1 digests with published examples and checks which call orders the
// SHA-256 functions accept. Sha256Of and Sha1Of run a whole text through reset, input and result,
// and Hex turns the digest bytes into lower-case text for comparison. A SHA-256 context must be
// reset before it can be used again after a result or an error. Further tests cover input in
// pieces, digests of 48 bytes and the byte-order and bit-count helpers.
std::string Hex(const std::uint8_t* bytes, int n) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

std::string Sha256Of(const std::string& text) {
  Sha256Context c;
  std::uint8_t digest[32];
  EXPECT_EQ(Sha256Reset(&c), 0);
  EXPECT_EQ(Sha256Input(&c, reinterpret_cast<const std::uint8_t*>(text.data()),
                        static_cast<std::uint32_t>(text.size())),
            0);
  EXPECT_EQ(Sha256Result(&c, digest), 0);
  return Hex(digest, 32);
}

// Sha1Final must come before Sha1Digest, which copies out the finished value.
std::string Sha1Of(const std::string& text) {
  Sha1Context c;
  std::uint8_t digest[20];
  Sha1Init(&c);
  Sha1Update(&c, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  EXPECT_EQ(Sha1Final(&c), 0);
  Sha1Digest(&c, digest);
  return Hex(digest, 20);
}

// Has 56 bytes. With the padding byte and the 8-byte length that makes 65, one more than a 64-byte
// block, so the padding needs a second block.
const std::string k56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

TEST(MessageDigestTest, FipsExamples) {
  EXPECT_EQ(Sha256Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Of(k56), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Sha1Of("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Sha1Of(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Sha1Of(k56), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  // A million bytes fill exactly 15,625 blocks, so the padding stands in a block of its own.
  EXPECT_EQ(Sha256Of(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(MessageDigestTest, PiecewiseInputEqualsOneInput) {
  Sha256Context c;
  std::uint8_t digest[32];
  Sha256Reset(&c);
  // Single bytes make the context collect a block over many calls, which must not change the
  // digest.
  for (char ch : k56) Sha256Input(&c, reinterpret_cast<const std::uint8_t*>(&ch), 1);
  Sha256Result(&c, digest);
  EXPECT_EQ(Hex(digest, 32), Sha256Of(k56));
}

TEST(MessageDigestTest, StateRules) {
  const std::uint8_t byte = 'a';
  // A null context is accepted when there is nothing to add, and refused with 1 as soon as there
  // is a byte.
  EXPECT_EQ(Sha256Input(nullptr, &byte, 0), 0);
  EXPECT_EQ(Sha256Input(nullptr, &byte, 1), 1);
  EXPECT_EQ(Sha256Reset(nullptr), 1);
  Sha256Context c;
  std::uint8_t digest[32];
  Sha256Reset(&c);
  // Zero final bits change nothing, so more input is still accepted afterwards.
  EXPECT_EQ(Sha256FinalBits(&c, 0xFF, 0), 0);
  EXPECT_EQ(Sha256Input(&c, &byte, 1), 0);
  EXPECT_EQ(Sha256Result(&c, digest), 0);
  // The result closes the context: further input and a second result both return 3.
  EXPECT_EQ(Sha256Input(&c, &byte, 1), 3);
  EXPECT_EQ(Sha256Result(&c, digest), 3);
  Sha256Reset(&c);
  // Final bits must be fewer than a whole byte. The refusal is kept in the context, so the valid
  // input after it also returns 3 until the next reset.
  EXPECT_EQ(Sha256FinalBits(&c, 0xFF, 8), 3);
  EXPECT_EQ(Sha256Input(&c, &byte, 1), 3);
  // Five bits of 0x68 (01101) finish the FIPS one-byte-less example.
  Sha256Reset(&c);
  EXPECT_EQ(Sha256FinalBits(&c, 0x68, 5), 0);
  EXPECT_EQ(Sha256Result(&c, digest), 0);
  EXPECT_EQ(Hex(digest, 32), "d6d3e02a31a84a8caa9718ed6c2057be09db45e7823eb5079ce7a573a3760f95");
}

TEST(MessageDigestTest, FixedLengthDigests) {
  std::uint8_t bytes[48];
  for (int i = 0; i < 48; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  Digest20 d;
  Sha256Of48Bytes(&d, bytes);
  const std::string full = Sha256Of(std::string(reinterpret_cast<char*>(bytes), 48));
  // The SHA-256 digest is shortened to its first 20 bytes, which are 40 hex digits.
  EXPECT_EQ(Hex(d.bytes, 20), full.substr(0, 40));
  Sha1Of48Bytes(&d, bytes);
  EXPECT_EQ(Hex(d.bytes, 20), Sha1Of(std::string(reinterpret_cast<char*>(bytes), 48)));
  std::uint32_t words[2] = {0x01020304, 0xA0B0C0D0};
  SwapWordBytes(words, 2);
  EXPECT_EQ(words[0], 0x04030201u);
  EXPECT_EQ(words[1], 0xD0C0B0A0u);
  std::uint32_t low = 0xFFFFFFF8u;
  std::uint32_t high = 0;
  // 0xFFFFFFF8 + 16 passes 32 bits, so the low word keeps 8 and 1 is carried into the high word.
  AddToBitCount(&low, &high, 16);
  EXPECT_EQ(low, 8u);
  EXPECT_EQ(high, 1u);
}

}  // namespace
}  // namespace QV
