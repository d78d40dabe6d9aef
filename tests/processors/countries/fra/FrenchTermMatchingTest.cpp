// French term matching and ranking answers: postal codes by department and
// office digits, numbered street names with Roman numerals, long
// near-identical names, the locality demotion and the ranking margin.

#include <string>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class FrenchTermMatchingTest : public FrenchProcessorFixture {};

TEST_F(FrenchTermMatchingTest, PostalCodesByDepartmentAndOffice) {
  auto p = Make(kProcessBatch);
  struct Case {
    const char* reference;
    std::int32_t score;
  };
  for (const Case& k : {Case{"75018", 990000}, Case{"75108", 990000}, Case{"75118", 900000},
                        Case{"75", 950000}, Case{"75008", 900000}}) {
    std::int32_t score = -1;
    EXPECT_TRUE(p->ScorePostalCodeMatch(Text(k.reference), Text("75008"), score));
    EXPECT_EQ(score, k.score) << k.reference;
  }
  // Another department: the comparison (at least 450,000) less 200,000.
  std::int32_t other = -1;
  p->ScorePostalCodeMatch(Text("92100"), Text("75008"), other);
  std::int32_t plain = -1;
  p->ScorePostalCodeMatch(Text("92100"), Text("7500"), plain);  // not five characters: no cut
  EXPECT_GE(plain, 450000);
  EXPECT_EQ(other, std::max(plain, 450000) - 200000);
  // A code starting with 0 needs five characters on the reference side.
  std::int32_t zero = -1;
  p->ScorePostalCodeMatch(Text("01"), Text("01000"), zero);
  EXPECT_GE(zero, 450000);
  EXPECT_LT(zero, 950000);
}

TEST_F(FrenchTermMatchingTest, NumberedStreetNamesAndRomanNumerals) {
  struct Case {
    const char* searchNumber;
    const char* searchText;
    const char* inputNumber;
    const char* inputText;
    bool vetoed;
  };
  for (const Case& k : {Case{"4", "RUE HENRI 4", "IV", "RUE HENRI IV", false},
                        Case{"4", "RUE HENRI 4", "5", "RUE HENRI 5", true},
                        Case{"4", "RUE HENRI 4", "4", "RUE HENRI 4", false}}) {
    auto p = Make(kProcessBatch);
    SearchTerm search(&allocator);
    InputTerm input(&allocator);
    search.m_usDetailText = Text(&allocator, k.searchNumber);
    search.m_usCleanText = Text(&allocator, k.searchText);
    search.m_usLeadingDescriptor = Text(&allocator, "RUE");
    input.m_usNumberText = Text(&allocator, k.inputNumber);
    input.m_usCleanText = Text(&allocator, k.inputText);
    std::int32_t score = 800000;
    std::int32_t flag = 0;
    EXPECT_EQ(p->ScorePostBox(score, search, input, flag), k.vetoed) << k.inputNumber;
    EXPECT_EQ(flag, k.vetoed ? 1 : 0);
    EXPECT_EQ(score, k.vetoed ? 0 : 800000);
    EXPECT_EQ(std::string(p->StatusCodes().GetText1()),
              k.vetoed ? "00000030000000000000" : "00000000000000000000");
  }
}

TEST_F(FrenchTermMatchingTest, LongNearIdenticalNames) {
  auto p = Make(kProcessBatch);
  SearchTerm search(&allocator);
  InputTerm input(&allocator);
  search.m_usCleanText = Text(&allocator, "MONTMARTRE");
  input.m_usCleanText = Text(&allocator, "MONTMATRE");
  std::int32_t score = 0;
  std::int32_t flag = 0;
  EXPECT_TRUE(p->ScorePostBox(score, search, input, flag));
  EXPECT_GE(score, 900000);
  EXPECT_EQ(flag, 0);
  input.m_usCleanText = Text(&allocator, "BELLEVILLE");
  score = 0;
  EXPECT_FALSE(p->ScorePostBox(score, search, input, flag));
}

TEST_F(FrenchTermMatchingTest, RankingMargin) {
  {
    auto p = Make(kProcessFastCompletion);
    std::int32_t margin = 5;
    EXPECT_FALSE(p->AdjustRankingMargin(margin, false));
    EXPECT_EQ(margin, 200000);
    margin = 5;
    EXPECT_FALSE(p->AdjustRankingMargin(margin, true));
    EXPECT_EQ(margin, 5);
  }
  auto p = Make(kProcessBatch);
  std::int32_t margin = 5;
  EXPECT_TRUE(p->AdjustRankingMargin(margin, false));  // street quality 0
  EXPECT_EQ(margin, 5);
}

}  // namespace
}  // namespace QV
