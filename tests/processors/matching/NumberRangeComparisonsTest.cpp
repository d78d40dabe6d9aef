// Number and range comparisons of terms.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Checks how a CountryProcessor compares house numbers and number ranges, with results that depend
// on the country and the process mode. Make adds a parse candidate and builds a processor from the
// fixture's arguments, and the tests then call the comparison methods directly. Most of these
// report through a quality argument that is both read and written, so each test seeds it before
// the call.
class NumberRangeComparisonsTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<CountryProcessor> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    return std::make_unique<CountryProcessor>(Arguments(country, mode));
  }
};

TEST_F(NumberRangeComparisonsTest, HouseNumberInRange) {
  struct Case {
    std::int32_t country;
    const char* number;
    const char* range;
    bool in;
    std::int32_t quality;
  };
  // A bound may be missing above but not below: 12 lies in "10-" but not in "-20". Taiwan grades
  // by parity after "-": in 11-21 the odd 13 gets 15 and the even 12 only 2.
  const Case cases[] = {
      {Country::kDEU, "12", "12", true, 15},  // equal texts
      {Country::kDEU, "12", "10-", true, 15},
      {Country::kDEU, "25", "10-20", false, -1},
      {Country::kDEU, "9", "10+20", false, -1},
      {Country::kDEU, " 15 ", "10~20", true, 15},
      {Country::kDEU, "12", "-20", false, -1},
      {Country::kDEU, "12A", "10-20", false, -1},
      {Country::kDEU, "12", "1A-20", false, -1},
      {Country::kDEU, "99999999999999999999", "10-", true, 15},  // held at the 32-bit maximum
      {Country::kDEU, "12", "99999999999999999999-", false, -1},
      {Country::kTWN, "12", "11-21", true, 2},
      {Country::kTWN, "13", "11-21", true, 15},
      {Country::kTWN, "13", "10~20", true, 2},
      {Country::kTWN, "12", "10~20", true, 15},
      {Country::kTHA, "12", "10-20", false, -1},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    UniString number = Text(c.number);
    // Stays -1 when the number is rejected, which shows that a failed comparison does not touch
    // the quality.
    std::int32_t quality = -1;
    EXPECT_EQ(p->IsHouseNumberInRange(number, Text(c.range), quality), c.in) << c.number << " " << c.range;
    EXPECT_EQ(quality, c.quality) << c.number << " " << c.range;
  }
}

TEST_F(NumberRangeComparisonsTest, RangedTermTexts) {
  auto p = Make(Country::kTWN);
  std::int32_t quality = 0;
  EXPECT_TRUE(p->MatchRangedTermText(Text("LANE 10-20"), Text("LN 12"), Text(""), quality));
  EXPECT_EQ(quality, 15);
  quality = 0;
  EXPECT_TRUE(p->MatchRangedTermText(Text("LANE 11-21"), Text("LN, 12"), Text("LANE"), quality));
  EXPECT_EQ(quality, 2);  // Taiwan: an even number in an odd-first range
  // 12 lies in 10-20, but the word ALLEY does not occur in the ranged text, so the match fails.
  EXPECT_FALSE(p->MatchRangedTermText(Text("LANE 10-20"), Text("LN 12"), Text("ALLEY"), quality));
  EXPECT_FALSE(p->MatchRangedTermText(Text("20-30"), Text("12"), Text(""), quality));  // differs at 0
  EXPECT_FALSE(p->MatchRangedTermText(Text("LANE 10"), Text("LANE 10"), Text(""), quality));
  EXPECT_FALSE(p->MatchRangedTermText(Text("LANE A"), Text("LANE B"), Text(""), quality));
}

TEST_F(NumberRangeComparisonsTest, TermNumberRanges) {
  struct Case {
    std::uint64_t lo, hi, v, w;
    std::int32_t mode;
    std::int32_t before, after;
  };
  // A zero stands for a missing number. 12-14 lies inside 10-20 and gives 13; 12-24 runs past the
  // end and gives 4 in batch mode or 7 in interactive mode. A quality of 13 already held is not
  // lowered by that weaker result.
  const Case cases[] = {
      {10, 20, 12, 14, kProcessBatch, 0, 13},
      {10, 20, 12, 24, kProcessBatch, 0, 4},
      {10, 20, 12, 24, kProcessInteractive, 0, 7},
      {10, 20, 12, 24, kProcessBatch, 13, 13},
      {10, 0, 10, 0, kProcessBatch, 0, 13},
      {0, 20, 5, 0, kProcessBatch, 0, 13},
      {0, 0, 5, 0, kProcessInteractive, 0, 4},
      {10, 20, 0, 0, kProcessBatch, 9, 9},  // no input number: nothing
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU, c.mode);
    std::int32_t quality = c.before;
    p->CompareTermNumberRanges(c.lo, c.hi, c.v, c.w, quality);
    EXPECT_EQ(quality, c.after) << c.lo << "-" << c.hi << " " << c.v << "-" << c.w;
  }
}

TEST_F(NumberRangeComparisonsTest, OneDifferenceInPositionsTwoToFour) {
  EXPECT_TRUE(CountryProcessor::DiffersInOneOfPositions2To4(Text("ABCDE"), Text("ABXDE")));
  // Two characters differ here, C and D, and one is the limit. In the next line only one differs,
  // but it is the first, outside the positions allowed.
  EXPECT_FALSE(CountryProcessor::DiffersInOneOfPositions2To4(Text("ABCDE"), Text("ABXYE")));
  EXPECT_FALSE(CountryProcessor::DiffersInOneOfPositions2To4(Text("ABCDE"), Text("XBCDE")));
}

}  // namespace
}  // namespace QV
