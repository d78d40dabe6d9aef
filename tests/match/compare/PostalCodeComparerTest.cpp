// Postal code similarity.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/MatchTestSupport.h"
#include "match/compare/PostalCodeComparer.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// Uses a new allocator and comparer for each pair, so no state passes between rows, and checks
// that the comparison gave its memory back. Blanks and hyphens are removed before the codes are
// compared, which is why AB1 2CD equals AB12CD in the table.
std::int32_t Compare(const char* a, const char* b, std::int32_t country) {
  CountingAllocator allocator;
  PostalCodeComparer comparer(&allocator);
  comparer.country = static_cast<std::uint32_t>(country);
  const std::int32_t score = ComparePostalCodes(comparer, Str(a), Str(b));
  EXPECT_FALSE(allocator.IsInUse());
  return score;
}

// A code missing its leading zero is treated mildly: 2345 against 02345 scores 950,000, against
// 12345 only 800,000. For 12 against 1234567 the five extra units cost 150,000, which leaves
// 840,000 of 990,000.
TEST(PostalCodeComparerTest, ScoreTable) {
  struct Case {
    const char* a;
    const char* b;
    std::int32_t country;
    std::int32_t expected;
  } cases[] = {
      {"12345", "12345", Country::kDEU, 1000000}, {"AB1 2CD", "AB12CD", Country::kGBR, 1000000},
      {"12345", "1234", Country::kDEU, 960000},   {"1234", "12345", Country::kDEU, 960000},
      {"D-12345", "12345", Country::kDEU, 960000}, {"2345", "02345", Country::kDEU, 950000},
      {"2345", "12345", Country::kDEU, 800000},   {"12", "1234567", Country::kDEU, 840000},
      {"12345", "12354", Country::kDEU, 913570},  {"10115", "10117", Country::kDEU, 852142},
      {"12345", "13245", Country::kDEU, 802141},  {"12345", "21345", Country::kDEU, 782142},
      {"AB12CD", "AB12CE", Country::kGBR, 870000}, {"K1A 0B1", "K1A 0B2", Country::kCAN, 870000},
      {"234", "12345", Country::kDEU, 327857},    {"12345", "54321", Country::kDEU, 0},
      {"12345", "54321", Country::kGBR, 0},       {"ABCDEF", "AXYZWV", Country::kDEU, 0},
      {"ABCDEF", "AXYZWV", Country::kGBR, 100000}, {"ABCDEF", "AXYZWV", Country::kMLT, 100000},
      {"-", "12345", Country::kDEU, 0},           {"12345", " - ", Country::kGBR, 0},
      {"10117", "10115", Country::kDEU, 852142},  {"20115", "10115", Country::kDEU, 617857},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Compare(c.a, c.b, c.country), c.expected) << c.a << " / " << c.b;
  }
}

TEST(PostalCodeComparerTest, ContainmentIsNotSymmetric) {
  // A first code that ends the second: 800,000; a second code that ends the
  // first: 990,000 less 30,000 per extra unit.
  EXPECT_EQ(Compare("2345", "12345", Country::kDEU), 800000);
  EXPECT_EQ(Compare("12345", "2345", Country::kDEU), 960000);
  // 1234 lies in the middle and is neither start nor end of the first code. That scores 840,000,
  // less than the 930,000 that two extra units would leave by the rule above.
  EXPECT_EQ(Compare("912345", "1234", Country::kDEU), 840000);
}

TEST(PostalCodeComparerTest, MuchLongerFirstCodeScoresZeroNotBelow) {
  const std::string longCode = std::string(40, '9') + "12345";
  // Forty extra units at 30,000 each come to 1,200,000, more than the 990,000 they are taken from,
  // so the score is held at 0.
  EXPECT_EQ(Compare(longCode.c_str(), "12345", Country::kDEU), 0);
}

TEST(PostalCodeComparerTest, LongCodesSkipPieceMatching) {
  std::string a(70, '1'), b(70, '1');
  b[69] = '2';
  // One differing unit in 70 scores 0 because codes beyond 64 units are not matched piece by
  // piece. The equality and containment rules have no such limit, as the next two checks show.
  EXPECT_EQ(Compare(a.c_str(), b.c_str(), Country::kDEU), 0);
  b = a;
  EXPECT_EQ(Compare(a.c_str(), b.c_str(), Country::kDEU), 1000000);
  b = a.substr(0, 69);
  EXPECT_EQ(Compare(a.c_str(), b.c_str(), Country::kDEU), 960000);
  // 64 units are still piece-matched.
  std::string c(64, '1'), d(64, '1');
  d[63] = '2';
  EXPECT_GT(Compare(c.c_str(), d.c_str(), Country::kDEU), 0);
}

TEST(PostalCodeComparerTest, EncodeRemovesBlanksAndHyphens) {
  CountingAllocator allocator;
  PostalCodeComparer comparer(&allocator);
  UnitString8 units(&allocator, 1);
  // The Greek letter has no 8-bit form and becomes an underscore, so it still takes up a place in
  // the code.
  ASSERT_TRUE(EncodePostalCode(comparer, Str16(u"K1A-0 B\x0394"), units));
  // Built from pointer and count, so the check does not depend on a terminator after the units.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(units.Items()), units.Count()), "K1A0B_");
  // False means that no unit is left after the removal. In the score table such a code, a lone
  // hyphen, scores 0.
  EXPECT_FALSE(EncodePostalCode(comparer, Str(" - "), units));
  // The range reaches far past the content, and the count must end at 0 without wrapping.
  BlankRange(units, 1, 100);
  EXPECT_EQ(units.Count(), 0u);
}

}  // namespace
