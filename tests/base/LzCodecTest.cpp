// Tests of the LZ block formats, the run-length formats and the file tools.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/LzBlockCodec.h"
#include "base/LzFileTools.h"
#include "base/LzRunBlockCodec.h"
#include "base/LzRunLengthCodecs.h"

namespace QV::ZBRL {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Repeat(uint8_t value, size_t n) { return Bytes(n, value); }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The same arguments give the same bytes on every platform, because the output of mt19937 is fixed
// by the standard and is reduced with a plain remainder instead of a library distribution. A small
// alphabet makes repeats frequent, and the full 256 values make them rare.
Bytes RandomBytes(size_t n, uint32_t seed, uint32_t alphabet = 256) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (uint8_t& x : b) x = static_cast<uint8_t>(rng() % alphabet);
  return b;
}

// Text-like data with many repeats at short and long distances.
Bytes Repetitive(size_t n) {
  static const char* const kWords[] = {"STREET ", "ROAD ",         "12 ", "AVENUE ",
                                       "NORTH ",  "HAUPTSTRASSE ", "\n"};
  // With the fixed seed a shorter result is a prefix of a longer one, so the 255, 256 and 257 byte
  // cases differ only at their end.
  std::mt19937 rng(42);
  Bytes b;
  while (b.size() < n) {
    const char* w = kWords[rng() % std::size(kWords)];
    b.insert(b.end(), w, w + std::char_traits<char>::length(w));
  }
  // The last word usually runs past n, so the surplus is cut off.
  b.resize(n);
  return b;
}

// ---- LZ block format ------------------------------------------------------

Bytes EncodeBlock(const Bytes& source) {
  // The source must not exceed 65535 bytes, since its size is passed as 16 bits. The buffer has
  // room for the slack the encoder needs while it works and is cut to the reported size
  // afterwards.
  Bytes block(source.size() + kLzBlockEncodeSlack);
  uint16_t size = 0;
  EXPECT_TRUE(
      LzBlockEncode(source.data(), static_cast<uint16_t>(source.size()), block.data(), &size));
  block.resize(size);
  return block;
}

Bytes DecodeBlock(const Bytes& block, uint32_t capacity,
                  LzDecodeStatus expected = LzDecodeStatus::kOk) {
  Bytes out(capacity);
  // The odd start value shows whether the decoder sets the count on failure as well. If it were
  // left alone, the result would have 12345 bytes and the tests that expect an empty result would
  // fail.
  uint32_t produced = 12345;
  EXPECT_EQ(LzBlockDecode(block.data(), static_cast<uint32_t>(block.size()), out.data(), capacity,
                          &produced),
            expected);
  out.resize(produced);
  return out;
}

// A block is a 4-byte header followed by groups of a 16-bit little-endian control word and up to
// 16 items. Control bits are used from the lowest up: clear means a literal byte, set a two-byte
// copy. In 0F 10 the low nibble is the length minus 1, so 16, and the second byte holds the low
// bits of the distance, also 16. FE FF therefore announces one literal and 15 copies.
TEST(LzBlock, ThreeHundredEqualBytesGiveTheKnownBlock) {
  const Bytes source = Repeat(0x41, 300);
  Bytes expected = {0x00, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0x41, 0x0F, 0x01};
  // First group: a literal, a copy at distance 1, 14 copies at distance 16.
  for (int i = 0; i < 14; ++i) expected.insert(expected.end(), {0x0F, 0x10});
  // Second group: 3 copies at distance 16, then 11 literals of the last
  // 11 bytes (fewer than 16 remain).
  expected.insert(expected.end(), {0x07, 0x00, 0x0F, 0x10, 0x0F, 0x10, 0x0F, 0x10});
  // The first group yields 1 + 15 * 16 = 241 bytes and the three copies bring that to 289, which
  // leaves 11 of the 300.
  expected.insert(expected.end(), 11, 0x41);
  ASSERT_EQ(expected.size(), 56u);

  const Bytes block = EncodeBlock(source);
  EXPECT_EQ(block, expected);
  EXPECT_EQ(DecodeBlock(block, 300), source);
}

TEST(LzBlock, AFullLastGroupEndsRightAfterItsItems) {
  // 272 equal bytes: a first group of a literal and 15 copies (241 bytes),
  // then one copy and 15 literals fill the second group exactly; the control
  // word reserved after it is not part of the block.
  const Bytes source = Repeat(0x5A, 272);
  const Bytes block = EncodeBlock(source);
  // The size is 4 for the header, 2 + 1 + 30 for the first group and 2 + 2 + 15 for the second. A
  // trailing control word would make it 58, and the decoder refuses a control word without an
  // item.
  ASSERT_EQ(block.size(), 56u);
  Bytes tail = {0x01, 0x00, 0x0F, 0x10};
  tail.insert(tail.end(), 15, 0x5A);
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), block.end() - static_cast<long>(tail.size())));
  EXPECT_EQ(DecodeBlock(block, 272), source);
}

// A stored block is the 4-byte header and then the source unchanged, so even an empty source gives
// 4 bytes.
TEST(LzBlock, FewerThanSixBytesAreStored) {
  for (size_t n = 0; n < 6; ++n) {
    const Bytes source = Repeat(0x41, n);
    const Bytes block = EncodeBlock(source);
    ASSERT_EQ(block.size(), n + 4) << n;
    EXPECT_EQ(block[0], kLzBlockStored);
    EXPECT_TRUE(std::equal(source.begin(), source.end(), block.begin() + 4));
    EXPECT_EQ(DecodeBlock(block, static_cast<uint32_t>(n)), source);
  }
}

TEST(LzBlock, IncompressibleDataIsStored) {
  const Bytes source = RandomBytes(1000, 7);
  const Bytes block = EncodeBlock(source);
  // The stored form caps the cost of data without repeats at the 4 header bytes.
  ASSERT_EQ(block.size(), 1004u);
  EXPECT_EQ(block[0], kLzBlockStored);
  EXPECT_EQ(DecodeBlock(block, 1000), source);
}

// A header alone is a valid compressed block of no bytes. The second block shows that the input
// may end after any item: its control word has 15 bits left over, and they are ignored.
TEST(LzBlock, FourByteCompressedBlockDecodesToNothing) {
  EXPECT_TRUE(DecodeBlock({0, 0, 0, 0}, 16).empty());
  // Any flag other than 1 means compressed.
  EXPECT_EQ(DecodeBlock({7, 0, 0, 0, 0x00, 0x00, 'x'}, 16), Bytes{'x'});
}

TEST(LzBlock, RoundTrips) {
  struct Case {
    const char* name;
    Bytes data;
  };
  const Case cases[] = {
      {"6 bytes", Repeat(0x20, 6)},
      {"255 repetitive", Repetitive(255)},
      {"256 repetitive", Repetitive(256)},
      {"257 repetitive", Repetitive(257)},
      {"4 KiB repetitive", Repetitive(4096)},
      {"64 KiB repetitive", Repetitive(65535)},
      {"random small alphabet", RandomBytes(20000, 3, 4)},
      {"random", RandomBytes(3000, 11)},
      {"mixed",
       Concat({RandomBytes(500, 1), Repeat(0, 5000), Repetitive(3000), RandomBytes(700, 2)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes block = EncodeBlock(c.data);
    // This bound holds for every source here because the encoder falls back to the stored form
    // when compression does not pay.
    EXPECT_LE(block.size(), c.data.size() + 4);
    EXPECT_EQ(DecodeBlock(block, static_cast<uint32_t>(c.data.size())), c.data);
  }
}

TEST(LzBlock, PositionsLeftByAnEarlierCallNeverCorruptABlock) {
  // The encoder keeps its table of positions between calls. Encoding new
  // data in the same buffer leaves entries that point into it with stale
  // contents; they must be checked, not trusted.
  Bytes buffer = Repetitive(8000);
  const Bytes first = EncodeBlock(buffer);
  EXPECT_EQ(DecodeBlock(first, 8000), buffer);
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    const Bytes fresh = RandomBytes(8000, seed, 3);
    // The copy keeps the buffer's address, so positions remembered from the previous round still
    // point into it but now see other bytes. The alphabet of three values makes chance matches
    // with them likely.
    std::copy(fresh.begin(), fresh.end(), buffer.begin());
    const Bytes block = EncodeBlock(buffer);
    EXPECT_EQ(DecodeBlock(block, 8000), fresh) << seed;
  }
}

// The size is returned in 16 bits and includes the 4 header bytes, which puts the limit for a
// stored block at 65531 source bytes. The limit depends on the content: a longer source is
// accepted if it compresses.
TEST(LzBlock, StoredBlockSizeMustFitSixteenBits) {
  // 65531 incompressible bytes make the largest stored block, 65535 bytes.
  Bytes source = RandomBytes(kLzBlockMaxStoredSource, 5);
  Bytes block(source.size() + kLzBlockEncodeSlack);
  uint16_t size = 0;
  ASSERT_TRUE(
      LzBlockEncode(source.data(), static_cast<uint16_t>(source.size()), block.data(), &size));
  EXPECT_EQ(size, 0xFFFF);
  EXPECT_EQ(block[0], kLzBlockStored);

  // One more byte would need a size of 65536: refused rather than wrapped.
  source = RandomBytes(kLzBlockMaxStoredSource + 1, 5);
  block.resize(source.size() + kLzBlockEncodeSlack);
  // A nonzero start value proves that a refused call sets the size to 0 itself.
  size = 77;
  EXPECT_FALSE(
      LzBlockEncode(source.data(), static_cast<uint16_t>(source.size()), block.data(), &size));
  EXPECT_EQ(size, 0);

  // A compressible source of 65535 bytes still encodes.
  source = Repetitive(0xFFFF);
  block.resize(source.size() + kLzBlockEncodeSlack);
  ASSERT_TRUE(LzBlockEncode(source.data(), 0xFFFF, block.data(), &size));
  block.resize(size);
  EXPECT_EQ(DecodeBlock(block, 0xFFFF), source);
}

TEST(LzBlock, MalformedBlocksAreRefused) {
  struct Case {
    const char* name;
    Bytes block;
    uint32_t capacity;
    LzDecodeStatus status;
  };
  // Each block breaks one rule and is otherwise well formed. For example, 02 00 'a' 0F 01 is a
  // literal and a copy of 16 bytes at distance 1, so it needs 17 bytes and fails with a capacity
  // of 16. F2 FF asks for distance 4095 when only one byte has been written.
  const Case cases[] = {
      {"empty", {}, 16, LzDecodeStatus::kTruncatedBlock},
      {"header cut", {1, 0, 0}, 16, LzDecodeStatus::kTruncatedBlock},
      {"control word cut", {0, 0, 0, 0, 0x00}, 16, LzDecodeStatus::kTruncatedBlock},
      {"control word without item", {0, 0, 0, 0, 0x00, 0x00}, 16, LzDecodeStatus::kTruncatedBlock},
      {"copy item cut", {0, 0, 0, 0, 0x02, 0x00, 'a', 0x00}, 16, LzDecodeStatus::kTruncatedBlock},
      {"copy before any output",
       {0, 0, 0, 0, 0x01, 0x00, 0x0F, 0x01},
       16,
       LzDecodeStatus::kBadDistance},
      {"copy of distance 0",
       {0, 0, 0, 0, 0x02, 0x00, 'a', 0x02, 0x00},
       16,
       LzDecodeStatus::kBadDistance},
      {"copy reaching past output start",
       {0, 0, 0, 0, 0x04, 0x00, 'a', 'b', 0x02, 0x03},
       16,
       LzDecodeStatus::kBadDistance},
      {"far distance", {0, 0, 0, 0, 0x02, 0x00, 'a', 0xF2, 0xFF}, 16, LzDecodeStatus::kBadDistance},
      {"copy past capacity",
       {0, 0, 0, 0, 0x02, 0x00, 'a', 0x0F, 0x01},
       16,
       LzDecodeStatus::kOutputOverflow},
      {"literal past capacity",
       {0, 0, 0, 0, 0x00, 0x00, 'a', 'b', 'c'},
       2,
       LzDecodeStatus::kOutputOverflow},
      {"stored past capacity", {1, 0, 0, 0, 'a', 'b', 'c'}, 2, LzDecodeStatus::kOutputOverflow},
      // 16 literals, then the next group's control word is missing a byte.
      {"second control word cut", Concat({{0, 0, 0, 0, 0x00, 0x00}, Repeat('q', 16), {0x00}}), 64,
       LzDecodeStatus::kTruncatedBlock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty result means that the decoder reports 0 bytes on failure, even where literals were
    // decoded before the fault.
    EXPECT_TRUE(DecodeBlock(c.block, c.capacity, c.status).empty());
  }
}

TEST(LzBlock, DecodeFillsCapacityExactly) {
  // A copy that ends exactly at the capacity is fine; one byte less is not.
  const Bytes block = {0, 0, 0, 0, 0x02, 0x00, 'a', 0x0F, 0x01};  // 'a' then 16 x 'a'
  // The distance of 1 is shorter than the length of 16, so the copy reads bytes it has just
  // written. It has to run forward byte by byte, or act as if it did, to repeat the 'a'.
  EXPECT_EQ(DecodeBlock(block, 17), Repeat('a', 17));
  DecodeBlock(block, 16, LzDecodeStatus::kOutputOverflow);
}

// ---- LZ format with long runs ---------------------------------------------

Bytes EncodeRunBlock(const Bytes& source) {
  Bytes block(source.size() + kLzRunBlockEncodeSlack);
  // The size is 32 bits wide here because a stored block of 65535 source bytes takes 65536 with
  // its one-byte header.
  uint32_t size = 0;
  LzRunBlockEncode(source.data(), static_cast<uint16_t>(source.size()), block.data(), &size);
  block.resize(size);
  return block;
}

Bytes DecodeRunBlock(const Bytes& block, uint32_t capacity,
                     LzDecodeStatus expected = LzDecodeStatus::kOk) {
  Bytes out(capacity);
  uint32_t produced = 12345;
  EXPECT_EQ(LzRunBlockDecode(block.data(), static_cast<uint32_t>(block.size()), out.data(),
                             capacity, &produced),
            expected);
  out.resize(produced);
  return out;
}

// The header is one byte, 80 for stored and 40 for compressed. Control words are big-endian and
// are used from the highest bit down, the reverse of the other LZ format. A copy item is a 16-bit
// big-endian word of distance * 16 + length - 3. Distance 0 marks a run instead: the low nibble
// and the next byte hold the length minus 16, and the repeated value follows.
TEST(LzRunBlock, KnownBlocks) {
  struct Case {
    const char* name;
    Bytes source;
    Bytes block;
  };
  const Bytes eightLetters = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  const Case cases[] = {
      {"0 bytes", {}, {0x80}},
      {"1 byte", {'x'}, {0x80, 'x'}},
      {"2 bytes", {'x', 'x'}, {0x80, 'x', 'x'}},
      // One run item of 4095: 00, (4079 >> 8), (4079 & 255), v.
      {"4095 equal bytes", Repeat('v', 4095), {0x40, 0x80, 0x00, 0x00, 0x0F, 0xEF, 'v'}},
      {"4096 equal bytes", Repeat('v', 4096), {0x40, 0x80, 0x00, 0x00, 0x0F, 0xEF, 'v', 'v'}},
      // 8 literals, then a copy of distance 8, length 16: 8 * 16 + 13 = 0x8D.
      {"repeated pattern", Concat({eightLetters, eightLetters, eightLetters}),
       Concat({{0x40, 0x00, 0x80}, eightLetters, {0x00, 0x8D}})},
      // A run shorter than 16 is no run item: a literal, then a copy of
      // distance 1 and length 14 (1 * 16 + 11 = 0x1B).
      {"short run", Repeat('r', 15), {0x40, 0x40, 0x00, 'r', 0x00, 0x1B}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes block = EncodeRunBlock(c.source);
    EXPECT_EQ(block, c.block);
    EXPECT_EQ(DecodeRunBlock(block, static_cast<uint32_t>(c.source.size())), c.source);
  }
}

TEST(LzRunBlock, RoundTrips) {
  struct Case {
    const char* name;
    Bytes data;
  };
  const Case cases[] = {
      {"3 bytes", {'a', 'b', 'a'}},
      {"repetitive", Repetitive(20000)},
      {"small alphabet", RandomBytes(30000, 9, 3)},
      {"random", RandomBytes(5000, 13)},
      {"runs", Concat({Repeat(0, 10000), RandomBytes(100, 4), Repeat(7, 17), Repeat(8, 4096),
                       Repeat(9, 16)})},
      {"65535 bytes", Concat({Repetitive(30000), Repeat(1, 35535)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes block = EncodeRunBlock(c.data);
    // The stored form adds only its header byte, so no source here grows by more than 1.
    EXPECT_LE(block.size(), c.data.size() + 1);
    EXPECT_EQ(DecodeRunBlock(block, static_cast<uint32_t>(c.data.size())), c.data);
  }
}

TEST(LzRunBlock, MalformedBlocksAreRefused) {
  struct Case {
    const char* name;
    Bytes block;
    uint32_t capacity;
    LzDecodeStatus status;
  };
  // Worked examples: 00 1F after one literal is distance 1 and length 18, which would end at byte
  // 19 of 10. 00 20 is distance 2 with only one byte written. A run item of 00 00 00 'v' has the
  // shortest length, 16, and so misses a capacity of 15 by one.
  const Case cases[] = {
      {"empty", {}, 16, LzDecodeStatus::kTruncatedBlock},
      {"control word cut", {0x40, 0x00}, 16, LzDecodeStatus::kTruncatedBlock},
      {"control word without item", {0x40, 0x00, 0x00}, 16, LzDecodeStatus::kTruncatedBlock},
      {"copy item cut", {0x40, 0x40, 0x00, 'a', 0x00}, 16, LzDecodeStatus::kTruncatedBlock},
      {"run item cut", {0x40, 0x80, 0x00, 0x00, 0x00, 0x00}, 64, LzDecodeStatus::kTruncatedBlock},
      {"copy before any output", {0x40, 0x80, 0x00, 0x00, 0x10}, 16, LzDecodeStatus::kBadDistance},
      {"copy reaching past output start",
       {0x40, 0x40, 0x00, 'a', 0x00, 0x20},
       16,
       LzDecodeStatus::kBadDistance},
      {"copy past capacity",
       {0x40, 0x40, 0x00, 'a', 0x00, 0x1F},
       10,
       LzDecodeStatus::kOutputOverflow},
      {"run past capacity",
       {0x40, 0x80, 0x00, 0x00, 0x00, 0x00, 'v'},
       15,
       LzDecodeStatus::kOutputOverflow},
      {"literal past capacity", {0x40, 0x00, 0x00, 'a', 'b'}, 1, LzDecodeStatus::kOutputOverflow},
      {"stored past capacity", {0x80, 'a', 'b'}, 1, LzDecodeStatus::kOutputOverflow},
      // 17 run items of 4095 bytes: past the 65535 bytes a block may hold.
      {"past 65535 bytes",
       [] {
         // FF FF marks all 16 items of the first group as runs, which give 16 * 4095 = 65520
         // bytes. The run in the second group passes 65535 while the capacity of 100000 still has
         // room, so only the block limit can refuse it.
         Bytes b = {0x40, 0xFF, 0xFF};
         for (int i = 0; i < 16; ++i) b.insert(b.end(), {0x00, 0x0F, 0xEF, 'z'});
         b.insert(b.end(), {0x80, 0x00, 0x00, 0x0F, 0xEF, 'z'});
         return b;
       }(),
       100000, LzDecodeStatus::kOutputOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(DecodeRunBlock(c.block, c.capacity, c.status).empty());
  }
  // A compressed block of only its header decodes to nothing.
  EXPECT_TRUE(DecodeRunBlock({0x40}, 4).empty());
}

// ---- Run-length formats ------------------------------------------------------

using Encoder = bool (*)(const uint8_t*, uint32_t, uint8_t*, uint32_t*);
using Decoder = LzDecodeStatus (*)(const uint8_t*, uint32_t, uint8_t*, uint32_t, uint32_t*);

// One record per format lets the same helpers and tables run over all three, which share their
// function signatures.
struct RunLengthFormat {
  const char* name;
  Encoder encode;
  Decoder decode;
};

// Codes of this format: 0 n is n zeros, 1 to 127 is that many literals, 128 n v is a run with a
// byte count, 129 takes a 16-bit little-endian count, 130 n is n spaces, and 131 to 255 is a run
// of code - 128. So 133 'x' is five times 'x'.
const RunLengthFormat kSpace = {"space", RunLengthEncodeSpace, RunLengthDecodeSpace};
// Here the short codes go to zeros: 130 and above is code - 128 zeros, 129 n and 128 with a 16-bit
// count cover longer stretches. Other runs start with 0 and a byte count, and a count of 0 there
// means that a 16-bit count follows.
const RunLengthFormat kZero = {"zero", RunLengthEncodeZero, RunLengthDecodeZero};
// Codes 0 to 7 are a byte with just that bit set, and 8 to 127 announce code - 7 literals. From
// 130 on the code stands for code - 129 zeros. 129 n is n + 127 zeros up to n = 253, as 254 and
// 255 there introduce runs of another value with an 8-bit or 16-bit count.
const RunLengthFormat kBits = {"bits", RunLengthEncodeBits, RunLengthDecodeBits};

Bytes RunLengthEncode(const RunLengthFormat& f, const Bytes& source) {
  Bytes codes(RunLengthEncodeBound(static_cast<uint32_t>(source.size())));
  uint32_t size = 0;
  EXPECT_TRUE(f.encode(source.data(), static_cast<uint32_t>(source.size()), codes.data(), &size));
  // Every encode in these tests passes through this check, so it is what holds the encoders to the
  // bound for their output buffer.
  EXPECT_LE(size, codes.size());
  codes.resize(size);
  return codes;
}

Bytes RunLengthDecode(const RunLengthFormat& f, const Bytes& codes, uint32_t capacity,
                      LzDecodeStatus expected = LzDecodeStatus::kOk) {
  Bytes out(capacity);
  uint32_t produced = 12345;
  EXPECT_EQ(
      f.decode(codes.data(), static_cast<uint32_t>(codes.size()), out.data(), capacity, &produced),
      expected);
  out.resize(produced);
  return out;
}

// 121 bytes that are neither 0, a single bit, nor runs.
Bytes PlainLiterals(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i % 2 == 0 ? 0x03 : 0x05);
  return b;
}

TEST(RunLength, KnownCodes) {
  struct Case {
    const char* name;
    const RunLengthFormat& format;
    Bytes source;
    Bytes codes;
  };
  // 127 is the longest literal run of the space format. The bits format stops at 120 because its
  // first eight codes are taken by single-bit bytes.
  const Bytes lit127 = PlainLiterals(127);
  const Bytes lit120 = PlainLiterals(120);
  const Case cases[] = {
      {"space: five spaces", kSpace, Repeat(' ', 5), {130, 5}},
      {"space: two spaces are literals", kSpace, Repeat(' ', 2), {2, ' ', ' '}},
      {"space: zero run", kSpace, Repeat(0, 4), {0, 4}},
      {"space: short run", kSpace, Repeat('x', 5), {133, 'x'}},
      {"space: byte-count run", kSpace, Repeat('x', 200), {128, 200, 'x'}},
      {"space: 16-bit run", kSpace, Repeat('x', 300), {129, 0x2C, 0x01, 'x'}},
      {"space: 300 spaces", kSpace, Repeat(' ', 300), {129, 0x2C, 0x01, ' '}},
      {"space: literal run closes at 127", kSpace, Concat({lit127, {'z'}}),
       Concat({{127}, lit127, {1, 'z'}})},
      {"space: literals around a run",
       kSpace,
       {'a', 'b', 'b', 'b', 'c'},
       {1, 'a', 131, 'b', 1, 'c'}},
      {"zero: two zeros", kZero, Repeat(0, 2), {0x82}},
      {"zero: byte-count zeros", kZero, Repeat(0, 200), {129, 200}},
      {"zero: 16-bit zeros", kZero, Repeat(0, 300), {128, 0x2C, 0x01}},
      {"zero: three equal bytes are literals", kZero, Repeat('x', 3), {3, 'x', 'x', 'x'}},
      {"zero: four equal bytes", kZero, Repeat('x', 4), {0, 4, 'x'}},
      {"zero: 16-bit run", kZero, Repeat('x', 300), {0, 0, 0x2C, 0x01, 'x'}},
      {"zero: single zero is a literal", kZero, {'a', 0, 'b'}, {3, 'a', 0, 'b'}},
      {"bits: a single bit, a zero, a literal", kBits, {0x80, 0x00, 0x41}, {7, 0x82, 8, 0x41}},
      {"bits: single bits", kBits, {0x01, 0x10}, {0, 4}},
      {"bits: 126 zeros", kBits, Repeat(0, 126), {255}},
      {"bits: 127 zeros", kBits, Repeat(0, 127), {129, 0}},
      {"bits: 380 zeros", kBits, Repeat(0, 380), {129, 253}},
      {"bits: 381 zeros", kBits, Repeat(0, 381), {128, 0x7D, 0x01}},
      {"bits: three equal bytes are literals", kBits, Repeat(0x41, 3), {10, 0x41, 0x41, 0x41}},
      {"bits: four equal bytes", kBits, Repeat(0x41, 4), {129, 254, 4, 0x41}},
      {"bits: 16-bit run", kBits, Repeat(0x41, 300), {129, 255, 0x2C, 0x01, 0x41}},
      {"bits: literal run splits at 120", kBits, Concat({lit120, {0x07}}),
       Concat({{127}, lit120, {8, 0x07}})},
  };
  // Each row is checked both ways, and decoding gets exactly the source size as its capacity, so a
  // decoder that needs spare room would fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes codes = RunLengthEncode(c.format, c.source);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(RunLengthDecode(c.format, codes, static_cast<uint32_t>(c.source.size())), c.source);
  }
}

TEST(RunLength, EmptySourceGivesNoCodes) {
  // An empty source is valid and has no header or end mark, so zero codes must decode to zero
  // bytes even with no capacity.
  for (const RunLengthFormat* f : {&kSpace, &kZero, &kBits}) {
    SCOPED_TRACE(f->name);
    EXPECT_TRUE(RunLengthEncode(*f, {}).empty());
    EXPECT_TRUE(RunLengthDecode(*f, {}, 0).empty());
  }
}

TEST(RunLength, RoundTripsWithinTheWorstCaseBound) {
  const Bytes sources[] = {
      RandomBytes(5000, 21),
      RandomBytes(5000, 22, 2),
      RandomBytes(5000, 23, 4),
      // Bytes that make every format switch between literals and runs.
      [] {
        // The pattern puts a lone zero between literals, then three spaces and a single-bit byte,
        // so that codes stay short and literal runs keep being broken off.
        Bytes b;
        for (int i = 0; i < 1000; ++i)
          b.insert(b.end(), {0x03, 0x00, 0x05, 0x20, 0x20, 0x20, 0x01});
        return b;
      }(),
      Concat({Repeat(0, 70000), Repeat(0x20, 70000), Repeat('q', 70001), Repetitive(3000)}),
  };
  for (const RunLengthFormat* f : {&kSpace, &kZero, &kBits}) {
    for (size_t i = 0; i < std::size(sources); ++i) {
      SCOPED_TRACE(std::string(f->name) + " source " + std::to_string(i));
      const Bytes codes = RunLengthEncode(*f, sources[i]);
      EXPECT_EQ(RunLengthDecode(*f, codes, static_cast<uint32_t>(sources[i].size())), sources[i]);
    }
  }
}

TEST(RunLength, RunsLongerThan65535AreSplit) {
  // 70000 zeros: a 16-bit run of 65535 and one of 4465.
  EXPECT_EQ(RunLengthEncode(kZero, Repeat(0, 70000)), (Bytes{128, 0xFF, 0xFF, 128, 0x71, 0x11}));
  // The two bytes left after the run of 65535 are too few for a run code and become literals.
  EXPECT_EQ(RunLengthEncode(kSpace, Repeat('x', 65537)),
            (Bytes{129, 0xFF, 0xFF, 'x', 2, 'x', 'x'}));
}

TEST(RunLength, MalformedCodesAreRefused) {
  struct Case {
    const char* name;
    const RunLengthFormat& format;
    Bytes codes;
    uint32_t capacity;
    LzDecodeStatus status;
  };
  // The cut cases stop before the count or value that their code announces. The overflow cases
  // miss by one byte: zero code 200 means 72 zeros against a capacity of 71, and bits code 129 0
  // means 127 against 126.
  const Case cases[] = {
      {"space: zero run cut", kSpace, {0}, 64, LzDecodeStatus::kTruncatedBlock},
      {"space: literals cut", kSpace, {3, 'a', 'b'}, 64, LzDecodeStatus::kTruncatedBlock},
      {"space: 128 cut", kSpace, {128, 5}, 64, LzDecodeStatus::kTruncatedBlock},
      {"space: 129 cut", kSpace, {129, 5, 0}, 64, LzDecodeStatus::kTruncatedBlock},
      {"space: spaces cut", kSpace, {130}, 64, LzDecodeStatus::kTruncatedBlock},
      {"space: short run cut", kSpace, {131}, 64, LzDecodeStatus::kTruncatedBlock},
      {"space: run past capacity",
       kSpace,
       {129, 0x00, 0x01, 'x'},
       255,
       LzDecodeStatus::kOutputOverflow},
      {"space: literals past capacity",
       kSpace,
       {3, 'a', 'b', 'c'},
       2,
       LzDecodeStatus::kOutputOverflow},
      {"zero: count cut", kZero, {0}, 64, LzDecodeStatus::kTruncatedBlock},
      {"zero: value cut", kZero, {0, 5}, 64, LzDecodeStatus::kTruncatedBlock},
      {"zero: 16-bit run cut", kZero, {0, 0, 5, 0}, 64, LzDecodeStatus::kTruncatedBlock},
      {"zero: 16-bit zeros cut", kZero, {128, 5}, 64, LzDecodeStatus::kTruncatedBlock},
      {"zero: 129 cut", kZero, {129}, 64, LzDecodeStatus::kTruncatedBlock},
      {"zero: zeros past capacity", kZero, {200}, 71, LzDecodeStatus::kOutputOverflow},
      {"zero: 16-bit zeros past capacity",
       kZero,
       {128, 0xFF, 0xFF},
       65534,
       LzDecodeStatus::kOutputOverflow},
      {"bits: literals cut", kBits, {10, 1, 2}, 64, LzDecodeStatus::kTruncatedBlock},
      {"bits: 128 cut", kBits, {128, 1}, 64, LzDecodeStatus::kTruncatedBlock},
      {"bits: 129 cut", kBits, {129}, 64, LzDecodeStatus::kTruncatedBlock},
      {"bits: 129 254 cut", kBits, {129, 254, 3}, 64, LzDecodeStatus::kTruncatedBlock},
      {"bits: 129 255 cut", kBits, {129, 255, 3, 0}, 64, LzDecodeStatus::kTruncatedBlock},
      {"bits: single byte past capacity", kBits, {0, 1}, 1, LzDecodeStatus::kOutputOverflow},
      {"bits: zeros past capacity", kBits, {129, 0}, 126, LzDecodeStatus::kOutputOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(RunLengthDecode(c.format, c.codes, c.capacity, c.status).empty());
  }
}

// ---- File tools ---------------------------------------------------------------

class LzFileToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("lz_file_tools_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left behind by an earlier process with the same id would otherwise bring old
    // files into the test.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  static void Write(const std::string& path, const Bytes& data) {
    // The stream closes when the function returns, so the data is in the file before a tool opens
    // it. Opening also empties an existing file, which lets loops reuse one path.
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  static Bytes Read(const std::string& path) {
    // A file that cannot be opened reads as empty, so the tool's return value has to be checked
    // before an empty result means anything.
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir_;
};

TEST_F(LzFileToolsTest, RoundTripAndStreamLayout) {
  // Three incompressible chunks, then compressible data.
  const Bytes data = Concat({RandomBytes(3 * kLzFileChunkSize, 17), Repetitive(100000)});
  // The random part is a whole number of chunks, so no block mixes it with the compressible part
  // and the first three blocks are certain to be stored.
  Write(Path("plain"), data);
  ASSERT_EQ(LzCompressFile(Path("plain").c_str(), Path("packed").c_str()), kLzFileOk);

  // Walk the stream: 16-bit little-endian lengths, each block decoding to
  // at most one chunk; incompressible chunks are stored blocks of 65535.
  const Bytes stream = Read(Path("packed"));
  size_t pos = 0;
  Bytes joined;
  std::vector<uint32_t> blockSizes;
  while (pos < stream.size()) {
    // Both length bytes must be present before they are read, and the check further down does the
    // same for the block itself. These are ASSERTs because going on would read past the end of the
    // stream.
    ASSERT_LE(pos + 2, stream.size());
    const uint32_t size = stream[pos] | (uint32_t{stream[pos + 1]} << 8);
    pos += 2;
    ASSERT_LE(pos + size, stream.size());
    const Bytes block(stream.begin() + static_cast<long>(pos),
                      stream.begin() + static_cast<long>(pos + size));
    // With one chunk as the capacity, a block that holds more than a chunk fails here.
    const Bytes decoded = DecodeBlock(block, kLzFileChunkSize);
    joined.insert(joined.end(), decoded.begin(), decoded.end());
    blockSizes.push_back(size);
    pos += size;
  }
  EXPECT_EQ(joined, data);
  // The loop below indexes the first three sizes, so a wrong count has to stop the test. A stored
  // chunk fills 65535 bytes including its 4-byte header, so a chunk is 65531 bytes and the last
  // 100000 split into 65531 and 34469.
  ASSERT_EQ(blockSizes.size(), 5u);  // 3 random chunks, 100000 bytes in two
  for (int i = 0; i < 3; ++i) EXPECT_EQ(blockSizes[i], 0xFFFFu) << i;

  ASSERT_EQ(LzDecompressFile(Path("packed").c_str(), Path("unpacked").c_str()), kLzFileOk);
  EXPECT_EQ(Read(Path("unpacked")), data);
}

TEST_F(LzFileToolsTest, EmptyFileGivesEmptyStream) {
  Write(Path("plain"), {});
  ASSERT_EQ(LzCompressFile(Path("plain").c_str(), Path("packed").c_str()), kLzFileOk);
  EXPECT_TRUE(Read(Path("packed")).empty());
  ASSERT_EQ(LzDecompressFile(Path("packed").c_str(), Path("unpacked").c_str()), kLzFileOk);
  EXPECT_TRUE(Read(Path("unpacked")).empty());
}

TEST_F(LzFileToolsTest, FilesThatCannotBeOpened) {
  Write(Path("plain"), {1, 2, 3});
  const std::string missing = Path("missing");
  // The parent directory does not exist, so creating the file fails whatever rights the test runs
  // with.
  const std::string unwritable = Path("no-such-dir/out");
  EXPECT_EQ(LzCompressFile(missing.c_str(), Path("out").c_str()), kLzFileCannotOpen);
  EXPECT_EQ(LzCompressFile(Path("plain").c_str(), unwritable.c_str()), kLzFileCannotOpen);
  EXPECT_EQ(LzDecompressFile(missing.c_str(), Path("out").c_str()), kLzFileCannotOpen);
  // The three bytes of the plain file are no valid stream, yet the result is about opening: the
  // destination is opened before the content is judged.
  EXPECT_EQ(LzDecompressFile(Path("plain").c_str(), unwritable.c_str()), kLzFileCannotOpen);
}

TEST_F(LzFileToolsTest, SourceThatCannotBeRewound) {
  // A FIFO opens but cannot be positioned. A writer thread opens its end so
  // that the tool's open returns, then closes it.
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (auto tool : {LzCompressFile, LzDecompressFile}) {
    // Opening a FIFO for reading blocks until some writer opens it, so the writer needs a thread
    // of its own. In the same thread the two opens would wait for each other.
    std::thread writer([&] {
      const int fd = ::open(fifo.c_str(), O_WRONLY);
      if (fd >= 0) ::close(fd);
    });
    EXPECT_EQ(tool(fifo.c_str(), Path("out").c_str()), kLzFileCannotRewind);
    // The join ends this round's writer before the next tool uses the FIFO. A thread destroyed
    // without it would terminate the program.
    writer.join();
  }
}

TEST_F(LzFileToolsTest, CorruptStreamsAreRefused) {
  // The length 7 counts the 4-byte header and the three letters. Each case puts this block first
  // so that the output shows how far the tool got.
  const Bytes good = {7, 0, 1, 0, 0, 0, 'a', 'b', 'c'};  // a stored block of "abc"
  struct Case {
    const char* name;
    Bytes stream;
  };
  // The faults lie in the framing or in the block. An odd byte is half a length, the cut block
  // promises 9 bytes and has 5, and a length of 0 cannot hold even a header. The bad copy is the
  // first item of its block, so there is nothing to copy from.
  const Case cases[] = {
      {"odd trailing byte", Concat({good, {5}})},
      {"block cut short", Concat({good, {9, 0, 1, 0, 0, 0, 'x'}})},
      {"zero-length block", Concat({good, {0, 0}})},
      {"bad copy distance", Concat({good, {8, 0, 0, 0, 0, 0, 0x01, 0x00, 0x0F, 0x01}})},
      {"block larger than 65535 bytes",
       [] {
         // A literal and 5119 copies of 16 bytes: 81905 bytes.
         Bytes b = {0, 0, 0, 0, 0xFE, 0xFF, 'a'};
         for (int g = 0; g < 320; ++g) {
           // The first group's control word is already in the initial bytes, with its lowest bit
           // clear for the literal. Later groups consist of copies only, hence FF FF.
           if (g > 0) b.insert(b.end(), {0xFF, 0xFF});
           for (int i = (g == 0 ? 1 : 0); i < 16; ++i) b.insert(b.end(), {0x0F, 0x01});
         }
         Bytes s = {7, 0, 1, 0, 0, 0, 'a', 'b', 'c'};
         // The block is 7 + 30 + 319 * 34 = 10883 bytes long, written as 83 2A. Its length is
         // therefore valid, and only the 81905 bytes it would decode to are too many.
         s.insert(s.end(),
                  {static_cast<uint8_t>(b.size() & 0xFF), static_cast<uint8_t>(b.size() >> 8)});
         s.insert(s.end(), b.begin(), b.end());
         return s;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(Path("packed"), c.stream);
    EXPECT_EQ(LzDecompressFile(Path("packed").c_str(), Path("unpacked").c_str()),
              kLzFileCorruptStream);
    // The blocks before the fault were written.
    EXPECT_EQ(Read(Path("unpacked")), (Bytes{'a', 'b', 'c'}));
  }
}

}  // namespace
}  // namespace QV::ZBRL
