// The country comparison of a reference term's house number with an input
// term's, through its slot: India's scores, the missing or unequal number of
// Malaysia, Singapore, Korea, Colombia, Armenia and France, nothing
// elsewhere.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Runs the country comparison of house numbers through ScorePostBox, which despite its name
// receives a street term of each side. SetNumbers places the numbers and extras, and the call then
// reports whether it settled the matter, with a score and a flag as output arguments. It also has
// side effects that the tests follow: it can lower the reference term's score, refill the street
// match, write a number into the input term and set a status digit. India grades the numbers,
// while the other countries covered either settle on score 0 or leave the score alone.
class NumberProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bNumberTestFlag;
  using CountryProcessor::m_elementStatusCodes;
  using CountryProcessor::m_i32UnitCheckValue;
  using CountryProcessor::ScorePostBox;
};

using HouseNumberComparisonTest = CountryProcessorFixture;

struct Numbers {
  const char* reference;
  const char* referenceExtra;
  const char* input;
  const char* inputExtra;
};

// The number lies in a different field on each side, m_usDetailText in the reference term and
// m_usNumberText in the input term, while the extras share one field name.
void SetNumbers(SearchTerm& r, InputTerm& i, const Numbers& n) {
  r.m_usDetailText = Text(n.reference);
  r.m_usNumberExtra = Text(n.referenceExtra);
  i.m_usNumberText = Text(n.input);
  i.m_usNumberExtra = Text(n.inputExtra);
}

TEST_F(HouseNumberComparisonTest, IndianNumbersAndExtras) {
  struct Case {
    Numbers numbers;
    std::int32_t score;
    std::int32_t referenceScore;  // the reference term's score afterwards
  };
  // With a number missing on one side the score is 800,000, and differing extras take 40,000 off,
  // giving 760,000. With equal numbers differing extras leave the score at 1,000,000 and lower the
  // reference term to 999,999 instead.
  const Case cases[] = {
      {{"12", "A", "12", "A"}, 1000000, 0},
      {{"12", "A", "12", "B"}, 1000000, 999999},  // only the extras differ
      {{"12", "", "", ""}, 800000, 0},             // one side without number
      {{"12", "A", "", "B"}, 760000, 0},
  };
  for (const Case& c : cases) {
    NumberProbe p(Arguments(Country::kIND, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, "MG ROAD");
    SearchTerm& reference = p.Term(kTermStreet, 0, "MG ROAD");
    // Quality code 13 is what lets the Indian comparison run; with 7 it declines, as the next test
    // shows.
    reference.m_i32QualityCode = 13;
    SetNumbers(reference, input, c.numbers);
    p.Match(kTermStreet, 0);
    std::int32_t score = -1;
    std::int32_t flag = -1;
    EXPECT_TRUE(p.ScorePostBox(score, reference, input, flag)) << c.numbers.input;
    EXPECT_EQ(score, c.score) << c.numbers.reference << "/" << c.numbers.input;
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(reference.m_i32Score, c.referenceScore) << c.numbers.input;
    const ElementMatch& street = p.Match(kTermStreet, 0);
    // Only the row that lowers the reference term also refills the street match, with quality 11
    // and kind 5. In the other rows the match keeps quality 0.
    if (c.referenceScore == 999999) {
      EXPECT_EQ(street.m_i32Score, 999999);
      EXPECT_EQ(street.m_i32Quality, 11);
      EXPECT_EQ(street.m_i32Kind, 5);
      EXPECT_EQ(Narrow(street.m_usText), "MG ROAD");
    } else {
      EXPECT_EQ(street.m_i32Quality, 0);
    }
  }
}

TEST_F(HouseNumberComparisonTest, IndianSimilarNumbersAndTheSplitOfTheStreet) {
  NumberProbe p(Arguments(Country::kIND, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "MG ROAD");
  SearchTerm& reference = p.Term(kTermStreet, 0, "MG ROAD");
  reference.m_i32QualityCode = 13;
  SetNumbers(reference, input, {"124", "", "125", ""});
  std::int32_t same = 0, differ = 0, flag = 0;
  ASSERT_TRUE(p.ScorePostBox(same, reference, input, flag));
  input.m_usNumberExtra = Text("B");
  // Take a similarity of 800,000 as an example: equal extras give (800,000 + 1,000,000) / 2 =
  // 900,000, differing ones 780,000. The gap is more than 20,000 for any similarity below
  // 1,000,000, so the check does not depend on the library's exact value.
  ASSERT_TRUE(p.ScorePostBox(differ, reference, input, flag));
  // Equal extras average the similarity with 1,000,000; differing ones take
  // 20,000 off it.
  EXPECT_GT(same, differ + 20000);
  EXPECT_LT(same, 1000000);

  // Without a number of its own the input's street gives one.
  InputTerm& bare = p.AddInput(kTermStreet, "12 MG ROAD");
  SetNumbers(reference, bare, {"12", "", "", ""});
  std::int32_t score = 0;
  // The call changes the input term: the leading 12 of its street becomes its number, which then
  // equals the reference number and scores 1,000,000.
  ASSERT_TRUE(p.ScorePostBox(score, reference, bare, flag));
  EXPECT_EQ(score, 1000000);
  EXPECT_EQ(Narrow(bare.m_usNumberText), "12");
  EXPECT_EQ(Narrow(PostDescriptor(bare)), "STREET");

  // A reference number that is not exact is left to the street step.
  reference.m_i32QualityCode = 7;
  score = -1;
  EXPECT_FALSE(p.ScorePostBox(score, reference, input, flag));
  EXPECT_EQ(score, -1);
}

TEST_F(HouseNumberComparisonTest, MissingOrUnequalNumbers) {
  struct Case {
    const char* label;
    Country::Index country;
    Numbers numbers;
    std::int32_t unitValue;
    std::uint8_t numberFlag;
    bool settled;  // true: score 0, flag 1, status digit 6 is 3
    int digit6;
  };
  // In Singapore a unit value of 40 stops the comparison from settling but still leaves status
  // digit 6 at 3, while 101 settles it like any unequal pair. If only the reference has a number,
  // the French result depends on the number test flag. Colombia compares the extras too, so 12 A
  // against 12 B counts as unequal.
  const Case cases[] = {
      {"equal numbers", Country::kFRA, {"12", "", "12", ""}, 0, 0, false, 0},
      {"unequal numbers", Country::kFRA, {"12", "", "14", ""}, 0, 0, true, 3},
      {"input without number", Country::kMYS, {"", "", "14", ""}, 0, 0, true, 3},
      {"neither has one", Country::kKOR, {"", "", "", ""}, 0, 0, true, 3},
      {"only the reference, test off", Country::kFRA, {"12", "", "", ""}, 0, 0, false, 0},
      {"only the reference, test on", Country::kFRA, {"12", "", "", ""}, 0, 1, true, 3},
      {"SGP checked unit", Country::kSGP, {"12", "", "14", ""}, 40, 0, false, 3},
      {"SGP value out of range", Country::kSGP, {"12", "", "14", ""}, 101, 0, true, 3},
      {"COL equal extras", Country::kCOL, {"12", "A", "12", "A"}, 0, 0, false, 0},
      {"COL other extras", Country::kCOL, {"12", "A", "12", "B"}, 0, 0, true, 3},
      {"ARM unequal", Country::kARM, {"3", "", "5", ""}, 0, 0, true, 3},
      {"other country", Country::kDEU, {"12", "", "14", ""}, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    NumberProbe p(Arguments(c.country, kProcessBatch));
    p.m_i32UnitCheckValue = c.unitValue;
    p.m_bNumberTestFlag = c.numberFlag;
    InputTerm& input = p.AddInput(kTermStreet, c.numbers.input);
    SearchTerm& reference = p.Term(kTermStreet, 0, "RUE");
    SetNumbers(reference, input, c.numbers);
    FullText(input) = Text(c.numbers.reference);  // the number test's text
    std::int32_t score = -1;
    std::int32_t flag = -1;
    EXPECT_EQ(p.ScorePostBox(score, reference, input, flag), c.settled) << c.label;
    // The flag is written in both outcomes, 0 when unsettled, whereas the score keeps its -1
    // unless the call settles.
    EXPECT_EQ(flag, c.settled ? 1 : 0) << c.label;
    EXPECT_EQ(score, c.settled ? 0 : -1) << c.label;
    EXPECT_EQ(p.m_elementStatusCodes.GetDigit1(6), c.digit6) << c.label;
  }
}

// Colombia: equal or crossing section ranges leave the numbers alone.
TEST_F(HouseNumberComparisonTest, ColombianSectionRanges) {
  struct Case {
    std::int64_t rLow, rHigh, iLow, iHigh;
    bool settled;
  };
  // The numbers 12 and 14 differ in each row, so the ranges alone decide. 10 to 20 and 15 to 30
  // share 15 to 20 and nothing is settled; 21 to 30 starts just past 20, and the unequal numbers
  // count.
  const Case cases[] = {
      {10, 20, 10, 20, false},
      {10, 20, 15, 30, false},
      {10, 20, 21, 30, true},
  };
  for (const Case& c : cases) {
    NumberProbe p(Arguments(Country::kCOL, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, "CALLE 10");
    SearchTerm& reference = p.Term(kTermStreet, 0, "CALLE 10");
    SetNumbers(reference, input, {"12", "", "14", ""});
    reference.m_i64SectionLow = c.rLow;
    reference.m_i64SectionHigh = c.rHigh;
    input.m_i64SectionLow = c.iLow;
    input.m_i64SectionHigh = c.iHigh;
    std::int32_t score = -1, flag = -1;
    EXPECT_EQ(p.ScorePostBox(score, reference, input, flag), c.settled) << c.iLow;
  }
}

}  // namespace
}  // namespace QV
