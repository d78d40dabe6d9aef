// The country and situation rules of the early tie cascade on prepared
// comparison records: which pairs stay side by side, and the totals and
// best score the firing rules adjust.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/ranking/RankingProcessorProbe.h"
#include "tests/processors/ranking/RankingTestSupport.h"
#include "processors/terms/InputTerm.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::ComparedCandidate;
using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::RankingProcessorProbe;
using ProcessorTesting::Text;

class EarlyTieCascadeTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RankingProcessorProbe> Make(std::int32_t country) {
    AddParseCandidates(2);
    return std::make_unique<RankingProcessorProbe>(Arguments(country, kProcessBatch));
  }
  // The codes of two candidates that agree in area and element results.
  static void AgreeingArea(CandidateComparison& c) {
    c.m_eLocality1 = c.m_eLocality2 = c.m_eLocality3 = c.m_eResult2 = c.m_eLocalitySame = 1;
    c.m_ePostal = c.m_eHouseNumber = c.m_eResults = 1;
  }
};

// Two good streets of one input term that end in the term's key word (in
// any case) tie; a key word too short for the street texts does not. A's
// street scores 1,000,000, so no name score can stand in for the word.
TEST_F(EarlyTieCascadeTest, StreetsEndingInTheKeyWordTie) {
  struct Case {
    const char* streetA;
    const char* streetB;
    bool tie;
  };
  const Case cases[] = {{"Alte Hauptstrasse", "Neue Hauptstrasse", true},
                        {"Alte Muehlen Hauptstrasse", "Neue Muehlen Hauptstrasse", false}};
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU);
    InputTerm term(&allocator);
    term.m_usKey = Text(&allocator, "HAUPTSTRASSE");
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    a.Set(kTermStreet, 7, 4, 1000000, c.streetA).m_pInputTerm = &term;
    b.Set(kTermStreet, 7, 4, 920000, c.streetB).m_pInputTerm = &term;
    AgreeingArea(a.cmp);
    a.cmp.m_eStreetSame = a.cmp.m_eStreet = 2;
    a.cmp.m_eBuilding = 1;
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), c.tie) << c.streetA;
    EXPECT_EQ(b.cmp.m_bTie, c.tie ? 1 : 0);
  }
}

// Two candidates without street texts on the same good building with an
// exact number tie; an inexact number on one side does not.
TEST_F(EarlyTieCascadeTest, EmptyStreetsOnTheSameBuildingTie) {
  for (const std::int32_t numberCode : {13, 12}) {
    auto p = Make(Country::kDEU);
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    a.Set(kTermBuilding, 7, 4, 900000, "HAUS A").m_mfMatch.m_ai32Counters[0] = 13;
    b.Set(kTermBuilding, 7, 4, 900000, "HAUS A").m_mfMatch.m_ai32Counters[0] = numberCode;
    AgreeingArea(a.cmp);
    a.cmp.m_eStreetSame = a.cmp.m_eStreet = 1;
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), numberCode == 13) << numberCode;
  }
}

// Great Britain: an exact postal code with a weak building against a near
// postal code with a good building keeps both, the rival's total raised to
// 2,000 below; a perfect total comes down with it, and so does a perfect
// best score when the two totals end equal.
TEST_F(EarlyTieCascadeTest, BritishBuildingPairKeepsBothWithinTwoThousand) {
  struct Case {
    std::int32_t totalA, rivalBuildingScore;
    bool tie;
    std::int32_t endA, endB, best;
  };
  const Case cases[] = {{1000000, 960000, true, 998000, 998000, 998000},
                        {990000, 960000, true, 990000, 988000, 1000000},
                        {1000000, 950000, false, 1000000, 900000, 1000000}};
  for (const Case& c : cases) {
    auto p = Make(Country::kGBR);
    p->m_i32BestScore = 1000000;
    ComparedCandidate a(&allocator, Country::kGBR, 1), b(&allocator, Country::kGBR, 1);
    a.state.m_i32Score = c.totalA;
    b.state.m_i32Score = 900000;
    a.state.m_emPostalCode.m_i32Quality = 13;
    b.state.m_emPostalCode.m_i32Quality = 7;
    b.state.m_emPostalCode.m_i32Score = 800000;
    a.Set(kTermBuilding, 4, 2, 500000, "UNIT 4");
    b.Set(kTermBuilding, 7, 4, c.rivalBuildingScore, "UNIT 4");
    a.R(0).m_i32Quality = 8;
    CandidateComparison& x = a.cmp;
    x.m_ePostal = x.m_eLocalitySame = x.m_eStreetSame = x.m_eResult2 = 1;
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), c.tie) << c.totalA << " " << c.rivalBuildingScore;
    EXPECT_EQ(a.cmp.m_bTie + b.cmp.m_bTie, c.tie ? 2 : 0);
    EXPECT_EQ(a.state.m_i32Score, c.endA);
    EXPECT_EQ(b.state.m_i32Score, c.endB);
    EXPECT_EQ(p->m_i32BestScore, c.best);
  }
}

// An exact postal code with a weak locality against an exact locality with
// a near postal code ties, with the totals brought within 2,000; in Japan
// a weak third level on the exact postal code's side answers no, though
// both records stay marked as tied.
TEST_F(EarlyTieCascadeTest, PostalAgainstLocalityPairAndTheJapaneseThirdLevel) {
  struct Case {
    std::int32_t country, thirdLevelQuality;
    bool answer;
  };
  const Case cases[] = {{Country::kJPN, 7, false},
                        {Country::kJPN, 10, true},
                        {Country::kDEU, 7, true}};
  for (const Case& c : cases) {
    auto p = Make(c.country);
    ComparedCandidate a(&allocator, c.country, 1, 3), b(&allocator, c.country, 1, 3);
    a.state.m_i32Score = 900000;
    b.state.m_i32Score = 950000;
    a.state.m_emPostalCode.m_i32Quality = 13;
    b.state.m_emPostalCode.m_i32Quality = 7;
    a.Set(kTermLocality, 7, 4, 800000, "CHUO");
    a.Set(kTermLocality, 7, 4, 800000, "NIHONBASHI", 2);
    a.Set(kTermLocality, c.thirdLevelQuality, 4, 800000, "1CHOME", 3);
    b.Set(kTermLocality, 13, 6, 1000000, "CHUO");
    b.Set(kTermLocality, 13, 6, 1000000, "KYOBASHI", 3);
    CandidateComparison& x = a.cmp;
    x.m_ePostal = x.m_eLocalitySame = x.m_eStreet = x.m_eResults = x.m_eBuilding = 1;
    x.m_eStreetSame = 2;
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), c.answer)
        << c.country << " " << c.thirdLevelQuality;
    EXPECT_EQ(a.cmp.m_bTie + b.cmp.m_bTie, 2);
    EXPECT_EQ(a.state.m_i32Score, 948000);
    EXPECT_EQ(b.state.m_i32Score, 950000);
  }
}

// Taiwan and China: an exact street with a weak second locality against an
// exact second locality without a reference text ties; the weak side's
// total and the best score rise to the rival's total.
TEST_F(EarlyTieCascadeTest, SecondLocalityPairRaisesTheBestScoreInTaiwanAndChina) {
  for (const std::int32_t country : {Country::kTWN, Country::kCHN, Country::kDEU}) {
    const bool rule = country != Country::kDEU;
    auto p = Make(country);
    p->m_i32BestScore = 850000;
    ComparedCandidate a(&allocator, country, 1, 2), b(&allocator, country, 1, 2);
    a.SetReferenceText("A\xA4S");
    a.state.m_i32Score = 800000;
    b.state.m_i32Score = 900000;
    a.Set(kTermStreet, 13, 6, 1000000, "ZHONGSHAN RD");
    a.Set(kTermLocality, 7, 3, 500000, "DA AN", 2);
    b.Set(kTermLocality, 13, 6, 1000000, "XINYI", 2);
    CandidateComparison& x = a.cmp;
    x.m_ePostal = x.m_eLocalitySame = x.m_eBuilding = 1;
    x.m_eStreetSame = x.m_eStreet = 2;
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), rule) << country;
    EXPECT_EQ(a.state.m_i32Score, rule ? 900000 : 800000);
    EXPECT_EQ(p->m_i32BestScore, rule ? 900000 : 850000);
  }
}

// Spain: two good streets of one input term with the same last word tie
// when their postal texts differ; with the same postal text they tie unless
// the first word on which they part is the term's key word.
TEST_F(EarlyTieCascadeTest, SpanishStreetsWithTheSameLastWord) {
  struct Case {
    const char* streetB;
    const char* postalB;
    const char* key;
    bool tie;
  };
  const Case cases[] = {{"AVENIDA MAYOR", "28002", "CALLE", true},
                        {"AVENIDA MAYOR", "28001", "PLAZA", true},
                        {"AVENIDA MAYOR", "28001", "CALLE", false},
                        {"CALLE MAYOR", "28001", "PLAZA", false},
                        {"CALLE MENOR", "28002", "PLAZA", false}};
  for (const Case& c : cases) {
    auto p = Make(Country::kESP);
    InputTerm term(&allocator);
    term.m_usKey = Text(&allocator, c.key);
    ComparedCandidate a(&allocator, Country::kESP, 1), b(&allocator, Country::kESP, 1);
    a.Set(kTermStreet, 7, 4, 900000, "CALLE MAYOR").m_pInputTerm = &term;
    b.Set(kTermStreet, 7, 4, 900000, c.streetB).m_pInputTerm = &term;
    a.state.m_emPostalCode.m_usText = Text(&allocator, "28001");
    b.state.m_emPostalCode.m_usText = Text(&allocator, c.postalB);
    AgreeingArea(a.cmp);
    a.cmp.m_eStreetSame = a.cmp.m_eStreet = 2;
    a.cmp.m_eBuilding = 1;
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), c.tie) << c.streetB << " " << c.key;
  }
}

// Colombia: a street term read in two parts against a rival without a
// reference text ties when the street's third part code is 1 or 6; the
// candidate's total rises to the rival's.
TEST_F(EarlyTieCascadeTest, ColombianTwoPartStreetTermTies) {
  struct Case {
    std::int32_t country, partCode;
    bool tie;
  };
  const Case cases[] = {{Country::kCOL, 6, true}, {Country::kCOL, 1, true},
                        {Country::kCOL, 2, false}, {Country::kDEU, 6, false}};
  for (const Case& c : cases) {
    auto p = Make(c.country);
    InputTerm term(&allocator);
    term.m_usExtraText4 = Text(&allocator, "CARRERA");
    term.m_usExtraText5 = Text(&allocator, "10");
    ComparedCandidate a(&allocator, c.country, 1), b(&allocator, c.country, 1);
    a.SetReferenceText("A\xA4S");
    a.state.m_i32Score = 800000;
    b.state.m_i32Score = 900000;
    ElementMatch& street = a.Set(kTermStreet, 7, 4, 900000, "CARRERA 10");
    street.m_pInputTerm = &term;
    street.m_mfMatch.m_ai32Counters[4] = c.partCode;
    a.Build();
    b.Build();
    a.cmp.m_eLocality1 = a.cmp.m_eLocality2 = a.cmp.m_eLocality3 = 1;
    a.cmp.m_eResult2 = a.cmp.m_eLocalitySame = a.cmp.m_ePostal = 1;
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), c.tie) << c.country << " " << c.partCode;
    EXPECT_EQ(a.state.m_i32Score, c.tie ? 900000 : 800000);
  }
}

}  // namespace
}  // namespace QV
