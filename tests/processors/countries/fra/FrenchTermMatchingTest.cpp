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

TEST_F(FrenchTermMatchingTest, CommonStreetTypeWordsCut) {
  UniString x(&allocator), y(&allocator);
  EXPECT_TRUE(CountryProcessorFRA::CutCommonStreetTypeWords(x, y, Text("RUE DU MOULIN VERT"),
                                                            Text("AVENUE DU MOULIN VERT")));
  // Without the strict test the French articles count as street-type
  // words, so "DU" goes too.
  EXPECT_EQ(Narrow(x), "MOULIN VERT");
  EXPECT_EQ(Narrow(y), "MOULIN VERT");
  // Too few words, or a first pair that is not two street-type words.
  EXPECT_FALSE(CountryProcessorFRA::CutCommonStreetTypeWords(x, y, Text("RUE PAIX"), Text("RUE DE PAIX")));
  EXPECT_FALSE(CountryProcessorFRA::CutCommonStreetTypeWords(x, y, Text("LES MOULINS VERTS"),
                                                             Text("RUE DU MOULIN VERT")));
}

TEST_F(FrenchTermMatchingTest, TermScoreCorrections) {
  struct Case {
    const char* search;
    const char* input;
    std::int32_t kind, secondKind, score;
    std::int32_t want;
    bool wordDifference;
  };
  const Case cases[] = {
      // Behind common street-type words the names are equal: left alone.
      {"AVENUE DU MOULIN VERT", "RUE DU MOULIN VERT", 15, 0, 700000, 700000, false},
      // Otherwise 20,000 off a partial score, nothing off an exact one or
      // a very low one, or when the second kind is 15.
      {"AVENUE DU MOULIN VERT", "RUE DU MOULIN VERT", 0, 0, 700000, 680000, false},
      {"RUE DES LILAS", "RUE DES LILOS", 0, 0, 990000, 990000, false},
      {"RUE DES LILAS", "RUE DES LILOS", 0, 0, 19999, 19999, false},
      {"RUE DES LILAS", "RUE DES LILOS", 0, 15, 720000, 720000, false},
      {"RUE DES LILAS", "RUE DES LILOS", 0, 0, 720000, 700000, false},
      // Same first letter, another last one: differing heads cost 20,000.
      {"RUE DES LILAS", "RUE DES LILAC", 0, 0, 720000, 700000, false},
      {"RUE DES LILAS", "RUE DES LIMAC", 0, 0, 720000, 680000, true},
      // Different first letters: 40,000.
      {"AVENUE DE BRETAGNE", "AVENUE DE NORMANDIE", 0, 0, 720000, 660000, true},
      // Outside 500,000 to 899,999 the last words are not compared.
      {"AVENUE DE BRETAGNE", "AVENUE DE NORMANDIE", 0, 0, 920000, 900000, false},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    SearchTerm search(&allocator);
    InputTerm input(&allocator);
    search.m_usCleanText = Text(&allocator, k.search);
    search.m_usNormalizedText = Text(&allocator, k.search);
    input.m_usCleanText = Text(&allocator, k.input);
    input.m_usNormalizedText = Text(&allocator, k.input);
    MatchFlags details;
    details.m_ai32Counters[4] = k.kind;
    details.m_ai32Counters[5] = k.secondKind;
    std::int32_t score = k.score;
    p->AdjustTermScore(search, input, details, score);
    EXPECT_EQ(score, k.want) << k.search << " / " << k.input << " " << k.score;
    EXPECT_EQ(search.m_bMatchFlag1 != 0, k.wordDifference) << k.search << " / " << k.input;
  }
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
