// Prefix, containment and common-start scores; the string comparisons.

#include <gtest/gtest.h>

#include <cstdint>

#include "support/MatchTestSupport.h"
#include "match/compare/ContainmentScores.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// The loop index is also the table index, so both tables show what the score is read by: the
// smaller of the two lengths when the last flag is clear, the first argument alone when it is set.
// Lengths 7 and 8 score alike because the first table has reached its top. The third argument adds
// 30,000, but a score of 0 stays 0 and is not lifted to 30,000.
TEST(ContainmentScoresTest, PrefixScoreTables) {
  const std::int32_t byShorter[] = {0, 780000, 830000, 840000, 860000, 880000, 900000, 920000, 920000};
  for (std::uint32_t n = 0; n <= 8; ++n) {
    EXPECT_EQ(PrefixScore(n, 20, false, false), byShorter[n]) << n;
    EXPECT_EQ(PrefixScore(20, n, true, false), n == 0 ? 0 : byShorter[n] + 30000) << n;
  }
  const std::int32_t byFirst[] = {0, 0, 0, 600000, 650000, 700000, 800000, 850000, 900000, 900000};
  for (std::uint32_t n = 0; n <= 9; ++n) {
    EXPECT_EQ(PrefixScore(n, 1, false, true), byFirst[n]) << n;
    EXPECT_EQ(PrefixScore(n, 1, true, true), byFirst[n] == 0 ? 0 : byFirst[n] + 30000) << n;
  }
}

TEST(ContainmentScoresTest, CompareStringsTable) {
  CountingAllocator allocator;
  struct Case {
    const char* a;
    const char* b;
    std::int32_t mode;
    // The mode 2 rows with unequal texts equal the prefix table plus 30,000: ST gives 830,000 +
    // 30,000, MAIN gives 860,000 + 30,000 and ABCDE gives 880,000 + 30,000.
    std::int32_t expected;
  } cases[] = {
      {"MAIN", "MAIN", 1, 1000000},        {"MAIN", "MAIN", 2, 1000000},
      {"ST", "STREET", 1, 860000},         {"ST", "STREET", 2, 860000},
      {"MAIN", "MAINSTREET", 2, 890000},   {"MAIN", "MAINSTREET", 1, 854000},
      {"BAHNHOF", "HAUPTBAHNHOF", 1, 861000}, {"HOFSTR", "BAHNHOFSTR", 1, 869000},
      {"ABCX", "ABCY", 1, 0},              {"AB C", "AB CD", 1, 929000},
      {"", "", 1, 1000000},                {"ABCDE", "ABCDEFGHIJKLMNOPQ", 2, 910000},
  };
  for (const Case& c : cases) {
    const bool strict = c.mode == 2;
    EXPECT_EQ(CompareStrings8(&allocator, Str(c.a), Str(c.b), c.mode, strict), c.expected)
        << c.a << "/" << c.b;
    // The texts are exchanged here, so the row also requires the same score in either order.
    EXPECT_EQ(CompareStrings16(&allocator, Str(c.b), Str(c.a), c.mode, strict), c.expected);
    EXPECT_EQ(CompareStrings32(&allocator, Str(c.a), Str(c.b), c.mode, strict), c.expected);
  }
  // One check after the loop is enough: a working copy left behind by any of the three widths
  // would still be counted here.
  EXPECT_FALSE(allocator.IsInUse());
}

TEST(ContainmentScoresTest, BlankInCommonStartOnlyCountsWhenStrict) {
  CountingAllocator allocator;
  // The shared start is "AB CD" and the last letter differs, so the blank inside it decides
  // between 0 and a positive score.
  EXPECT_EQ(CompareStrings8(&allocator, Str("AB CDX"), Str("AB CDY"), 1, false), 0);
  EXPECT_GT(CompareStrings8(&allocator, Str("AB CDX"), Str("AB CDY"), 1, true), 0);
}

TEST(ContainmentScoresTest, EightBitCopyMergesCharactersAboveLatin1) {
  CountingAllocator allocator;
  const UniString a = Str16(u"AB\x0394\x03A9");
  const UniString b = Str16(u"AB\x03A3\x03A6");
  // The four Greek letters do not fit in 8 bits and become the same unit, so two different texts
  // score as equal. The 16-bit copy keeps them apart and is left with the common start AB, which
  // scores 0.
  EXPECT_EQ(CompareStrings8(&allocator, a, b, 1, false), 1000000);
  EXPECT_EQ(CompareStrings16(&allocator, a, b, 1, false), 0);
  UnitString8 units(&allocator, 1);
  // A return value other than 0 does not mean that nothing was written: the four units are still
  // there.
  EXPECT_EQ(EncodeUnits8(a, units), 154);
  EXPECT_EQ(units.Count(), 4u);
  UnitString32 points(&allocator, 1);
  EXPECT_EQ(EncodeUnits32(Str16(u"A\xD83D\xDE00"), points), 0);
  ASSERT_EQ(points.Count(), 2u);
  // The surrogate pair becomes one unit: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  EXPECT_EQ(points[1], 0x1F600u);
}

TEST(ContainmentScoresTest, LongCommonStartDoesNotFallBelowZero) {
  CountingAllocator allocator;
  // Four shared letters stand against 200 extra ones, enough for a deduction by length to pass
  // zero if it were not held there.
  const std::string longer = "ABCD" + std::string(200, 'Z');
  EXPECT_EQ(CompareStrings8(&allocator, Str("ABCDE"), Str(longer.c_str()), 1, false), 0);
}

TEST(ContainmentScoresTest, TokenContainment) {
  struct Case {
    const char* a;
    std::uint8_t flagsA;
    const char* b;
    std::int32_t mode;
    // A row without a match expects offset -1, because 0 is a real offset: a match at the start of
    // the longer form. BAHNHOF starts at 5 in HAUPTBAHNHOF.
    ContainmentResult expected;
  } cases[] = {
      {"ST", 0x01, "STREET", 1, {864000, 1, 2, 2, 0}},
      {"ST", 0x05, "STREET", 1, {864000, 2, 2, 2, 0}},
      {"STR", 0x05, "STRASSE", 1, {874000, 3, 2, 3, 0}},
      {"MAIN", 0x04, "MAINS", 1, {854000 + 75000, 5, 2, 4, 0}},
      {"MAIN", 0x04, "MAINSTREET", 2, {890000, 1, 2, 4, 0}},
      {"MAIN", 0x04, "MAIN", 1, {1000000, 5, 1, 4, 0}},
      {"BAHNHOF", 0x04, "HAUPTBAHNHOF", 1, {861000, 5, 16, 7, 5}},
      {"BAHN", 0x04, "XBAHNHOF", 1, {919000 - 2500 - 40000 - 15000, 5, 8, 4, 1}},
      {"ABCX", 0x04, "ABCY", 1, {0, 0, 0, 0, -1}},
      {"ABC", 0x04, "XABC", 1, {0, 0, 0, 0, -1}},
      {"ABCDX", 0x04, "ABCDY", 1, {959000 - 198000 - 13000, 5, 4, 4, 0}},
  };
  for (const Case& c : cases) {
    const ContainmentResult r = CompareTokenContainment(Form8(c.a, c.flagsA), Form8(c.b), c.mode);
    EXPECT_EQ(r.score, c.expected.score) << c.a << "/" << c.b;
    EXPECT_EQ(r.kind, c.expected.kind) << c.a << "/" << c.b;
    EXPECT_EQ(r.form, c.expected.form) << c.a << "/" << c.b;
    EXPECT_EQ(r.matchLength, c.expected.matchLength) << c.a << "/" << c.b;
    EXPECT_EQ(r.offset, c.expected.offset) << c.a << "/" << c.b;
  }
  // An empty form is refused with an exception, unlike the string comparison, where two empty
  // texts score 1,000,000.
  EXPECT_THROW(CompareTokenContainment(Form8(""), Form8("A"), 1), QV_TokenListException);
}

}  // namespace
