// The delivery-service decision by the country's delivery mode, the
// second-word test of two streets and the country rules of the late tie
// test, on prepared comparison records.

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

class DeliveryDecisionTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RankingProcessorProbe> Make(std::int32_t country) {
    AddParseCandidates(2);
    return std::make_unique<RankingProcessorProbe>(Arguments(country, kProcessBatch));
  }
};

// Mode 2: the better scored delivery service with a delivery number of kind
// 4 or more wins and is marked, unless its postal code or locality is weak
// and worse than the rival's.
TEST_F(DeliveryDecisionTest, ModeTwoPrefersTheDeliveryNumberAndMarksTheWinner) {
  struct Case {
    const char* name;
    std::int32_t scoreA, scoreB, kindA, kindB;
    std::int32_t postalQA, postalCodeA;    // A's postal quality and code
    std::int32_t localityKB, localityCodeB;  // B's locality kind and code
    std::int32_t decision, markA, markB;
  };
  const Case cases[] = {
      {"A better", 900000, 800000, 4, 3, 13, 1, 0, 0, 1, 10, 0},
      {"A better, weak worse postal", 900000, 800000, 4, 3, 7, 3, 0, 0, 0, 0, 0},
      {"both numbered", 900000, 800000, 4, 4, 13, 1, 0, 0, 0, 0, 0},
      {"B better", 800000, 900000, 3, 4, 13, 1, 0, 0, 2, 0, 10},
      {"B better, weak worse locality", 800000, 900000, 3, 4, 13, 1, 3, 3, 0, 0, 0},
      {"B better, unnumbered", 800000, 900000, 3, 3, 13, 1, 0, 0, 0, 0, 0},
      {"equal scores, B numbered", 900000, 900000, 3, 4, 13, 1, 0, 0, 2, 0, 10},
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU);
    p->m_rankingSwitches.m_i32DeliveryMode = 2;
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    a.SetReferenceText("A\xA4" "D");
    b.SetReferenceText("B\xA4" "D");
    a.Set(kTermDeliveryService, 7, 4, c.scoreA, "POSTFACH");
    b.Set(kTermDeliveryService, 7, 4, c.scoreB, "POSTFACH");
    a.R(2).m_i32Kind = c.kindA;
    b.R(2).m_i32Kind = c.kindB;
    a.state.m_emPostalCode.m_i32Quality = c.postalQA;
    b.Set(kTermLocality, 7, c.localityKB, 900000, "BERLIN");
    a.cmp.m_ePostal = c.postalCodeA;
    b.cmp.m_eLocality1 = c.localityCodeB;
    EXPECT_EQ(p->DecideByDeliveryMode(a.cmp, b.cmp), c.decision) << c.name;
    EXPECT_EQ(a.M(kTermDeliveryService).m_i32ExtendedCode, c.markA) << c.name;
    EXPECT_EQ(b.M(kTermDeliveryService).m_i32ExtendedCode, c.markB) << c.name;
  }
}

TEST_F(DeliveryDecisionTest, SameSecondStreetWord) {
  struct Case {
    const char* name;
    const char* termText;
    const char* extraText;
    const char* streetX;
    const char* streetY;
    std::int32_t partX, numberCode;
    bool sameTerm, same;
  };
  const Case cases[] = {
      {"same second word", "HAUPTSTR", "H", "ALTE HAUPT STRASSE", "NEUE HAUPT WEG", 15, 0, true,
       true},
      {"other second word", "HAUPTSTR", "H", "ALTE HAUPT STRASSE", "NEUE NEBEN WEG", 15, 0, true,
       false},
      {"no third word", "HAUPTSTR", "H", "ALTE HAUPT", "NEUE HAUPT", 15, 0, true, false},
      {"term with a blank", "HAUPT STR", "H", "ALTE HAUPT STRASSE", "NEUE HAUPT WEG", 15, 0,
       true, false},
      {"no extra text", "HAUPTSTR", "", "ALTE HAUPT STRASSE", "NEUE HAUPT WEG", 15, 0, true,
       false},
      {"short term", "HAUPT", "H", "ALTE HAUPT STRASSE", "NEUE HAUPT WEG", 15, 0, true, false},
      {"other part code", "HAUPTSTR", "H", "ALTE HAUPT STRASSE", "NEUE HAUPT WEG", 1, 0, true,
       false},
      {"other terms", "HAUPTSTR", "H", "ALTE HAUPT STRASSE", "NEUE HAUPT WEG", 15, 0, false,
       false},
      {"number codes 12", "HAUPT STR", "", "A", "B", 15, 12, true, true},
  };
  auto p = Make(Country::kDEU);
  for (const Case& c : cases) {
    InputTerm term(&allocator), other(&allocator);
    term.m_usEntryText = Text(&allocator, c.termText);
    term.m_usExtraText1 = Text(&allocator, c.extraText);
    ElementMatch x(&allocator), y(&allocator);
    x.m_i32Quality = y.m_i32Quality = 7;
    x.m_usText = Text(&allocator, c.streetX);
    y.m_usText = Text(&allocator, c.streetY);
    x.m_mfMatch.m_ai32Counters[2] = c.partX;
    y.m_mfMatch.m_ai32Counters[2] = 15;
    x.m_mfMatch.m_ai32Counters[0] = y.m_mfMatch.m_ai32Counters[0] = c.numberCode;
    x.m_pInputTerm = &term;
    y.m_pInputTerm = c.sameTerm ? &term : &other;
    EXPECT_EQ(p->HaveSameSecondStreetWord(x, y), c.same) << c.name;
  }
}

// South Africa keeps two candidates of the same street, postal code and
// province side by side after the pair decision; the same pair elsewhere
// goes to the country rules and is not kept.
TEST_F(DeliveryDecisionTest, SouthAfricanLateTie) {
  for (const std::int32_t country : {Country::kZAF, Country::kDEU}) {
    auto p = Make(country);
    ComparedCandidate a(&allocator, country, 1), b(&allocator, country, 1);
    a.state.m_i32Score = 900000;
    b.state.m_i32Score = 880000;
    a.Set(kTermLocality, 13, 6, 1000000, "SOWETO");
    b.Set(kTermLocality, 13, 6, 1000000, "SOWETO");
    CandidateComparison& x = a.cmp;
    x.m_eBuilding = x.m_eResult2 = x.m_eResults = x.m_ePostal = x.m_eStreetSame = 1;
    const bool kept = country == Country::kZAF;
    EXPECT_EQ(p->IsLateTiePair(a.cmp, b.cmp), kept) << country;
    EXPECT_EQ(a.cmp.m_bTie + b.cmp.m_bTie, kept ? 2 : 0);
  }
}

// France keeps an agreeing pair when the organisations are equal, or both
// weak without a good one among them.
TEST_F(DeliveryDecisionTest, FrenchLateTieByTheOrganizations) {
  struct Case {
    std::int32_t qa, sa, qb, sb;
    bool kept;
  };
  const Case cases[] = {{7, 900000, 7, 900000, true},
                        {8, 0, 6, 400000, true},
                        {7, 900000, 8, 0, false},
                        {13, 1000000, 0, 0, false}};
  for (const Case& c : cases) {
    auto p = Make(Country::kFRA);
    ComparedCandidate a(&allocator, Country::kFRA, 1), b(&allocator, Country::kFRA, 1);
    a.state.m_i32Score = 900000;
    b.state.m_i32Score = 880000;
    a.Set(kTermOrganization, c.qa, 4, c.sa, "MAIRIE");
    b.Set(kTermOrganization, c.qb, 4, c.sb, "MAIRIE");
    CandidateComparison& x = a.cmp;
    x.m_eStreet = x.m_ePostal = x.m_eResults = x.m_eLocality1 = x.m_eLocality2 = 1;
    x.m_eBuilding = x.m_eResult2 = 1;
    EXPECT_EQ(p->IsLateTiePair(a.cmp, b.cmp), c.kept) << c.qa << "/" << c.qb;
    // The French rule needs every code of the pair at 1.
    x.m_eLocality2 = 0;
    EXPECT_FALSE(p->IsLateTiePair(a.cmp, b.cmp));
  }
}

}  // namespace
}  // namespace QV
