// Tests of the hash functions over UniString characters.

#include "text/TextHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Hash.h"
#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::Make;

// The low 8 bits of each character (pairs decoded), the bytes the text
// functions stand for.
std::vector<std::uint8_t> LowBytes(const std::u16string& s) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::uint32_t cp = s[i];
    if (IsHighSurrogate(cp) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
      cp = CombineSurrogates(cp, s[++i]);
    }
    bytes.push_back(static_cast<std::uint8_t>(cp));
  }
  return bytes;
}

std::vector<std::uint8_t> Utf16LittleEndian(const std::u16string& s) {
  std::vector<std::uint8_t> bytes;
  for (char16_t u : s) {
    bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  return bytes;
}

TEST(TextHashTest, VectorsOnAbc) {
  const UniString abc = Make(u"abc");
  EXPECT_EQ(PearsonHash16OfText(abc), 0xB7B3u);
  EXPECT_EQ(JenkinsLookup2HashOfText(abc, 0), 0x251E4793u);
  EXPECT_EQ(JenkinsLookup2HashOfRange(abc, 0, 3, 0), 0x83AC5D59u);
  EXPECT_EQ(JenkinsLookup2HashOfRange(abc, 0, 2, 0), 0x65FE5B6Fu);

  std::uint32_t state[8];
  for (auto& w : state) w = 0x9E3779B9u;
  BlockHash256OfText(abc, state);
  const std::uint32_t expected[8] = {0x317155D9, 0x4D1391E6, 0x8F57055F, 0xF3210D3A,
                                     0x9FDBF7CE, 0xE1E1D909, 0x4D68DC89, 0x7D95ADA1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(state[i], expected[i]) << "word " << i;
}

TEST(TextHashTest, EmptyText) {
  const UniString empty;
  EXPECT_EQ(PearsonHash16OfText(empty), 0u);
  EXPECT_EQ(JenkinsLookup2HashOfText(empty, 7), ZBRL::JenkinsLookup2Hash(nullptr, 0, 7, true));
}

// The text functions equal the byte functions over the low bytes of the
// characters, across the block boundaries of lookup2 (12) and BlockHash256
// (32), and with surrogate pairs decoded first.
TEST(TextHashTest, MatchesByteFunctionsOverLowBytes) {
  std::vector<std::u16string> texts;
  for (std::size_t n : {1u, 11u, 12u, 13u, 28u, 31u, 32u, 33u, 40u}) {
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char16_t>(0x0101 * (i + 1) + 0x30);
    texts.push_back(s);
  }
  texts.push_back(u"x\U0001F600y\U00020041z");  // pairs: low bytes 0x00 and 0x41
  for (const std::u16string& s : texts) {
    SCOPED_TRACE(s.size());
    const UniString text = Make(s);
    const std::vector<std::uint8_t> bytes = LowBytes(s);
    EXPECT_EQ(PearsonHash16OfText(text), ZBRL::PearsonHash16(bytes.data(), bytes.size()));
    EXPECT_EQ(JenkinsLookup2HashOfText(text, 0x1234),
              ZBRL::JenkinsLookup2Hash(bytes.data(), bytes.size(), 0x1234, true));
    std::uint32_t a[8], b[8];
    for (int i = 0; i < 8; ++i) a[i] = b[i] = 0x3C6EF372u + i;
    BlockHash256OfText(text, a);
    ZBRL::BlockHash256(bytes.data(), bytes.size(), b);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a[i], b[i]);
  }
}

// Without pairs a range hashes as lookup2 over its UTF-16LE bytes, for every
// tail length and from an inner start.
TEST(TextHashTest, RangeIsLookup2OverUtf16LittleEndianBytes) {
  const std::u16string s = u"AB\u00C4\u4E2D\uFF21cdefghijklmn";
  const UniString text = Make(s);
  for (std::uint16_t first : {0, 3}) {
    for (std::uint16_t count = 0; count <= 13 && first + count <= s.size(); ++count) {
      const std::vector<std::uint8_t> key = Utf16LittleEndian(s.substr(first, count));
      for (std::uint32_t seed : {0xECC69356u, 0xDAA66D2Bu}) {
        EXPECT_EQ(JenkinsLookup2HashOfRange(text, first, count, seed),
                  ZBRL::JenkinsLookup2Hash(key.data(), key.size(), seed, true))
            << "first " << first << " count " << count;
      }
    }
  }
}

// With pairs, a supplementary character adds its whole code point in the
// first half of a word and its low 16 bits (shifted) in the second; indices
// count characters.
TEST(TextHashTest, RangeWithPairsUsesCodePoints) {
  const UniString text = Make(u"a\U0001F600b");  // characters a, U+1F600, b
  ASSERT_EQ(text.GetCharLength(), 3u);
  // Reference: lookup2 of two characters, a = golden + w, c = seed + 4.
  auto pairHash = [](std::uint32_t c0, std::uint32_t c1, std::uint32_t seed) {
    std::uint32_t a = 0x9E3779B9u + c0 + (c1 << 16), b = 0x9E3779B9u, c = seed + 4;
    a -= b; a -= c; a ^= (c >> 13);
    b -= c; b -= a; b ^= (a << 8);
    c -= a; c -= b; c ^= (b >> 13);
    a -= b; a -= c; a ^= (c >> 12);
    b -= c; b -= a; b ^= (a << 16);
    c -= a; c -= b; c ^= (b >> 5);
    a -= b; a -= c; a ^= (c >> 3);
    b -= c; b -= a; b ^= (a << 10);
    c -= a; c -= b; c ^= (b >> 15);
    return c;
  };
  EXPECT_EQ(JenkinsLookup2HashOfRange(text, 0, 2, 5), pairHash('a', 0x1F600, 5));
  EXPECT_EQ(JenkinsLookup2HashOfRange(text, 1, 2, 5), pairHash(0x1F600, 'b', 5));
}

TEST(TextHashTest, RangePastTheEndReadsZeros) {
  const UniString text = Make(u"ab");
  const std::uint8_t key[8] = {'a', 0, 'b', 0, 0, 0, 0, 0};
  EXPECT_EQ(JenkinsLookup2HashOfRange(text, 0, 4, 9), ZBRL::JenkinsLookup2Hash(key, 8, 9, true));
  const std::uint8_t zeros[4] = {0, 0, 0, 0};
  EXPECT_EQ(JenkinsLookup2HashOfRange(text, 100, 2, 9), ZBRL::JenkinsLookup2Hash(zeros, 4, 9, true));
}

}  // namespace
}  // namespace QV
