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

class StreetPatternProbe : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  void SetStreetPatternFlag(bool on) { m_bStreetPatternFlag = on ? 1 : 0; }
};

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
    bool patterns;  // the input's street patterns were built
    bool vetoed;
  };
  for (const Case& k : {Case{"4", "RUE HENRI 4", "IV", "RUE HENRI IV", false, false},
                        Case{"4", "RUE HENRI 4", "5", "RUE HENRI 5", false, true},
                        Case{"4", "RUE HENRI 4", "4", "RUE HENRI 4", false, false},
                        // No number on the input side: vetoed only for an
                        // input of several words once the patterns exist.
                        Case{"4", "RUE HENRI 4", "", "RUE HENRI", true, true},
                        Case{"4", "RUE HENRI 4", "", "RUE HENRI", false, false},
                        Case{"4", "RUE HENRI 4", "", "HENRI", true, false}}) {
    SCOPED_TRACE(std::string(k.inputText) + (k.patterns ? ", patterns" : ""));
    auto p = std::make_unique<StreetPatternProbe>(Arguments(Country::kFRA, kProcessBatch));
    p->SetStreetPatternFlag(k.patterns);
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

TEST_F(FrenchTermMatchingTest, MatchCodesOfALinkedStreetTerm) {
  struct Case {
    const char* sType;
    const char* sTypeStandard;
    const char* sEntry;
    const char* sName;
    bool sMarked;
    const char* iType;
    const char* iTypeStandard;
    const char* iFull;
    const char* iName;
    bool iMarked;
    std::int32_t score;
    std::int32_t secondKind;
    std::int32_t nameCode, wordCode, markerCode, wordCount, penalty;
    std::int32_t want;
  };
  const Case cases[] = {
      // Same type word and name.
      {"RUE", "", "RUE DE LA PAIX", "DE LA PAIX", false, "RUE", "", "RUE DE LA PAIX", "DE LA PAIX",
       false, 900000, 0, 13, 13, 0, 1, 0, 900000},
      // The input has no type word: word code 8; the word found in its text.
      {"RUE", "", "RUE DE LA PAIX", "DE LA PAIX", false, "", "", "10 RUE DE LA PAIX", "DE LA PAIX",
       false, 900000, 0, 13, 8, 0, 1, 0, 900000},
      // The input's name carries a word in front of the reference's.
      {"RUE", "", "RUE DE LA PAIX", "DE LA PAIX", false, "", "", "ANCIENNE DE LA PAIX",
       "ANCIENNE DE LA PAIX", false, 900000, 0, 13, 8, 0, 0, 0, 900000},
      // The input's type word is in the reference's name, not the other way.
      {"RUE", "", "RUE DE L AVENUE", "DE L AVENUE", false, "AVENUE", "", "AVENUE DE L ARCHE",
       "DE L ARCHE", false, 999000, 0, 7, 8, 0, 0, 0, 999000},
      // Type words equal in their standard form.
      {"AV", "AVENUE", "AV DES LILAS", "DES LILAS", false, "AVENUE", "AVENUE", "AVENUE DES LILAS",
       "DES LILAS", false, 900000, 0, 13, 13, 0, 1, 0, 900000},
      // A marker on the reference side only.
      {"", "", "LILAS", "LILAS", true, "", "", "LILAS", "LILAS", false, 900000, 0, 13, 0, 8, 0, 0,
       900000},
      // Partial single-word name: 50,000 off, 0 at 349,999 or less.
      {"", "", "LILAS", "LILAS", false, "", "", "LILOS", "LILOS", false, 800000, 0, 7, 0, 0, 0, 1,
       750000},
      {"", "", "LILAS", "LILAS", false, "", "", "LILOS", "LILOS", false, 399999, 0, 7, 0, 0, 0, 1,
       0},
      {"", "", "DES LILAS", "DES LILAS", false, "", "", "DES ROSES", "DES ROSES", false, 800000, 0,
       7, 0, 0, 0, 1, 750000},
      // Only an article, a shortened first word or the blanks differ.
      {"", "", "DU MOULIN", "DU MOULIN", false, "", "", "LE MOULIN", "LE MOULIN", false, 800000, 0,
       7, 0, 0, 0, 0, 800000},
      {"", "", "GEN LECLERC", "GEN LECLERC", false, "", "", "GENERAL LECLERC", "GENERAL LECLERC", false,
       800000, 0, 7, 0, 0, 0, 0, 800000},
      {"", "", "VAL DEGRACE", "VAL DEGRACE", false, "", "", "VALDE GRACE", "VALDE GRACE", false,
       800000, 0, 7, 0, 0, 0, 0, 800000},
      // No penalty at 999,000 or for a row-0 link of second kind 14.
      {"", "", "LILAS", "LILAS", false, "", "", "LILOS", "LILOS", false, 999000, 0, 7, 0, 0, 0, 0,
       999000},
      {"", "", "LILAS", "LILAS", false, "", "", "LILOS", "LILOS", false, 800000, 14, 7, 0, 0, 0, 0,
       800000},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    SearchTerm search(&allocator);
    InputTerm input(&allocator);
    search.m_usLeadingDescriptor = Text(&allocator, k.sType);
    search.m_usLeadingDescriptorAlt = Text(&allocator, k.sTypeStandard);
    search.m_usEntryText = Text(&allocator, k.sEntry);
    search.m_usCleanText = Text(&allocator, k.sName);
    search.m_bExtraFlag = k.sMarked ? 1 : 0;
    input.m_usLeadingDescriptor = Text(&allocator, k.iType);
    input.m_usLeadingDescriptorAlt = Text(&allocator, k.iTypeStandard);
    input.m_usWorkingText = Text(&allocator, k.iFull);
    input.m_usCleanText = Text(&allocator, k.iName);
    input.m_usNormalizedText = Text(&allocator, k.iName);
    input.m_abFlags[0] = k.iMarked ? 1 : 0;
    search.m_pInputTerm = &input;
    search.m_i64InputTermRow = 0;
    search.m_mfMatch.m_ai32Counters[5] = k.secondKind;
    search.m_i32Score = k.score;
    p->IsNameParticle(search);
    const std::string got = std::to_string(search.m_ai32MatchCodes[0]) + "/" +
                            std::to_string(search.m_ai32MatchCodes[1]) + "/" +
                            std::to_string(search.m_ai32MatchCodes[2]) + "/" +
                            std::to_string(search.m_ai32MatchCodes[3]) + "/" +
                            std::to_string(search.m_ai32MatchCodes[4]);
    const std::string want = std::to_string(k.nameCode) + "/" + std::to_string(k.wordCode) + "/" +
                             std::to_string(k.markerCode) + "/" + std::to_string(k.wordCount) +
                             "/" + std::to_string(k.penalty);
    EXPECT_EQ(got, want) << k.sName << " / " << k.iName;
    EXPECT_EQ(search.m_i32Score, k.want) << k.sName << " / " << k.iName;
  }
  // An unlinked term is left alone.
  auto p = Make(kProcessBatch);
  SearchTerm alone(&allocator);
  alone.m_i32Score = 800000;
  p->IsNameParticle(alone);
  EXPECT_EQ(alone.m_i32Score, 800000);
  EXPECT_EQ(alone.m_ai32MatchCodes[0], 0);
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

// Two match states that differ only in their street-term snapshots give
// the same outcome when the French comparison finds the references
// equivalent (same codes, same last word); the base compares the term
// texts whole.
TEST_F(FrenchTermMatchingTest, EquivalentReferencesMakeTheSameOutcome) {
  struct Case {
    const char* second;
    std::int32_t code0, code1;
    bool same;
  };
  const Case cases[] = {
      {"AVENUE DE LA PAIX", 0, 0, true},
      {"AVENUE DE LA PAIX", 2, 0, false},   // first codes differ
      {"AVENUE DE LA PAIX", 0, 13, false},  // one second code 13
      {"RUE DES LILAS", 0, 0, false},
  };
  for (const Case& c : cases) {
    for (const std::int32_t country : {Country::kFRA, Country::kDEU}) {
      std::unique_ptr<CountryProcessor> p =
          country == Country::kFRA
              ? std::unique_ptr<CountryProcessor>(Make(kProcessBatch))
              : std::make_unique<CountryProcessor>(Arguments(country, kProcessBatch));
      MatchState m1(&allocator), m2(&allocator);
      m1.Reset();
      m2.Reset();
      CandidateReference r(&allocator);
      CandidateAttributes t1(&allocator), t2(&allocator);
      t1.m_ausTexts[0] = Text(&allocator, "RUE DE LA PAIX");
      t2.m_ausTexts[0] = Text(&allocator, c.second);
      t2.m_ai32Values[0] = c.code0;
      t2.m_ai32Values[1] = c.code1;
      EXPECT_EQ(p->IsSameMatchOutcome(r, m1, t1, r, m2, t2), country == Country::kFRA && c.same)
          << c.second << " " << c.code0 << " " << c.code1 << " " << country;
    }
  }
}

}  // namespace
}  // namespace QV
