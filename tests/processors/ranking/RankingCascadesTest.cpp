// The early tie cascade and the preference cascade on prepared comparison
// records: which pairs tie, what the rules change, and the rewrites that
// stay in the match states.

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

// The probe with the candidate-set store opened up.
class CandidateSetRankingProbe : public RankingProcessorProbe {
 public:
  using RankingProcessorProbe::RankingProcessorProbe;
  using CountryProcessor::m_candidateSets;
};

class RankingCascadesTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RankingProcessorProbe> Make(std::int32_t country,
                                              std::int32_t mode = kProcessBatch) {
    AddParseCandidates(2);
    return std::make_unique<RankingProcessorProbe>(Arguments(country, mode));
  }
  // Two weak candidates of the same area with postal codes of quality 7.
  static void MakeAllWeakPair(ComparedCandidate& a, ComparedCandidate& b) {
    for (ComparedCandidate* x : {&a, &b}) {
      x->state.m_emPostalCode.m_i32Quality = 7;
      x->state.m_emPostalCode.m_i32Score = 800000;
      x->Build();
    }
    a.cmp.m_eAreaSame = 1;
  }
};

TEST_F(RankingCascadesTest, WeakPostalPairTiesOutsideFastCompletionAndJapan) {
  struct Case {
    std::int32_t country, mode;
    bool tie;
  };
  const Case cases[] = {{Country::kDEU, kProcessBatch, true},
                        {Country::kDEU, kProcessFastCompletion, false},
                        {Country::kJPN, kProcessBatch, false}};
  for (const Case& c : cases) {
    auto p = Make(c.country, c.mode);
    ComparedCandidate a(&allocator, c.country, c.mode), b(&allocator, c.country, c.mode);
    MakeAllWeakPair(a, b);
    EXPECT_EQ(p->IsEarlyTiePair(a.cmp, b.cmp), c.tie) << c.country << " " << c.mode;
    EXPECT_EQ(a.cmp.m_bTie, c.tie ? 1 : 0);
    EXPECT_EQ(b.cmp.m_bTie, c.tie ? 1 : 0);
  }
  // A postal score above 850,000 on one side breaks the tie.
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  MakeAllWeakPair(a, b);
  b.state.m_emPostalCode.m_i32Score = 850001;
  EXPECT_FALSE(p->IsEarlyTiePair(a.cmp, b.cmp));
}

TEST_F(RankingCascadesTest, UndecidedPairChangesNothing) {
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  a.state.m_i32Score = 900000;
  b.state.m_i32Score = 880000;
  a.Set(kTermStreet, 7, 4, 900000, "CHAUSSEESTRASSE");
  b.Set(kTermStreet, 7, 4, 880000, "INVALIDENSTRASSE");
  const std::int32_t best = p->m_i32BestScore;
  EXPECT_FALSE(p->IsEarlyTiePair(a.cmp, b.cmp));
  EXPECT_EQ(a.state.m_i32Score, 900000);
  EXPECT_EQ(b.state.m_i32Score, 880000);
  EXPECT_EQ(p->m_i32BestScore, best);
  EXPECT_EQ(a.cmp.m_bTie + b.cmp.m_bTie, 0);
  EXPECT_EQ(p->RankCandidatePair(a.cmp, b.cmp, false), 0);
}

// Two different candidates on different exact streets that agree in
// everything else tie; a perfect total on one side makes both perfect.
TEST_F(RankingCascadesTest, DifferentStreetsWithTheSameRestTie) {
  for (const bool perfect : {false, true}) {
    auto p = Make(Country::kDEU);
    ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
    a.state.m_stCurrentCandidate = 0;
    b.state.m_stCurrentCandidate = 1;
    a.state.m_i32Score = perfect ? 1000000 : 950000;
    b.state.m_i32Score = 950000;
    a.Set(kTermStreet, 13, 6, 1000000, "CHAUSSEESTRASSE");
    b.Set(kTermStreet, 13, 6, 1000000, "INVALIDENSTRASSE");
    b.M(kTermStreet).m_i32Score = 990000;
    CandidateComparison& c = a.cmp;
    c.m_eLocality1 = c.m_eLocality2 = c.m_eLocality3 = c.m_eResult2 = c.m_eLocalitySame = 1;
    c.m_ePostal = c.m_eHouseNumber = c.m_eResults = c.m_eBuilding = 1;
    c.m_eStreet = 2;
    c.m_eStreetSame = 2;
    EXPECT_TRUE(p->IsEarlyTiePair(a.cmp, b.cmp)) << perfect;
    EXPECT_EQ(a.cmp.m_bTie, 1);
    EXPECT_EQ(b.cmp.m_bTie, 1);
    EXPECT_EQ(b.state.m_i32Score, perfect ? 1000000 : 950000);
    EXPECT_EQ(b.M(kTermStreet).m_i32Score, perfect ? 1000000 : 990000);
    // A street that ends with the other's is no different street.
    b.M(kTermStreet).m_usText = ProcessorTesting::Text(&allocator, "ALTE CHAUSSEESTRASSE");
    a.cmp.m_bTie = b.cmp.m_bTie = 0;
    EXPECT_FALSE(p->IsEarlyTiePair(a.cmp, b.cmp));
  }
}

TEST_F(RankingCascadesTest, ExactPostalCodeWithASlightlyLowerStreetTies) {
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  a.SetReferenceText("A\xA4S");
  b.SetReferenceText("B\xA4S");
  a.state.m_emPostalCode.m_i32Quality = 13;
  b.state.m_emPostalCode.m_i32Quality = 7;
  a.Set(kTermStreet, 7, 4, 900000, "CHAUSSEESTRASSE");
  b.Set(kTermStreet, 7, 4, 949999, "CHAUSSEESTR");
  a.Build();
  b.Build();
  a.cmp.m_eResults = a.cmp.m_eLocalitySame = 1;
  EXPECT_EQ(p->RankCandidatePair(a.cmp, b.cmp, false), 0);
  EXPECT_EQ(a.cmp.m_bTie, 1);
  // 50,000 behind is too far: the tie rule stays out.
  b.M(kTermStreet).m_i32Score = 950000;
  a.cmp.m_bTie = 0;
  p->RankCandidatePair(a.cmp, b.cmp, false);
  EXPECT_EQ(a.cmp.m_bTie, 0);
}

// A weak sub-building (quality 1) counts as one a rule accepted; the
// rewrite stays after the comparison. The all-weak candidate passes the
// all-weak step and comes back to the same-street guard.
TEST_F(RankingCascadesTest, WeakSubBuildingIsRewrittenAndStays) {
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  a.SetReferenceText("A\xA4S");
  b.SetReferenceText("B\xA4S");
  a.Set(kTermSubBuilding, 1, 2, 100000, "APT 1");
  b.Set(kTermSubBuilding, 1, 2, 100000, "APT 1");
  a.Build();
  b.Build();
  ASSERT_EQ(a.cmp.m_bAllWeak, 1);
  CandidateComparison& c = a.cmp;
  c.m_ePostal = c.m_eLocalitySame = c.m_eStreetSame = c.m_eResults = 1;
  c.m_eBuilding = c.m_eResult2 = 1;
  b.M(kTermSubBuilding).m_i32Quality = 7;
  EXPECT_EQ(p->RankCandidatePair(a.cmp, b.cmp, false), 0);
  EXPECT_EQ(a.M(kTermSubBuilding).m_i32Quality, 4);
  EXPECT_EQ(b.M(kTermSubBuilding).m_i32Quality, 7);
  // The rival's weak sub-building is rewritten the same way; equal
  // qualities are left alone.
  a.M(kTermSubBuilding).m_i32Quality = 7;
  b.M(kTermSubBuilding).m_i32Quality = 1;
  p->RankCandidatePair(a.cmp, b.cmp, false);
  EXPECT_EQ(b.M(kTermSubBuilding).m_i32Quality, 4);
  a.M(kTermSubBuilding).m_i32Quality = 1;
  b.M(kTermSubBuilding).m_i32Quality = 1;
  p->RankCandidatePair(a.cmp, b.cmp, false);
  EXPECT_EQ(a.M(kTermSubBuilding).m_i32Quality, 1);
}

TEST_F(RankingCascadesTest, ExactOrganizationWinsTheCascade) {
  auto p = Make(Country::kDEU);
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  a.SetReferenceText("A\xA4O");
  b.SetReferenceText("B\xA4O");
  a.Set(kTermOrganization, 13, 6, 1000000, "ACME");
  b.Set(kTermOrganization, 7, 4, 800000, "ACME GMBH");
  a.state.m_emPostalCode.m_i32Quality = b.state.m_emPostalCode.m_i32Quality = 13;
  a.Build();
  b.Build();
  a.cmp.m_eLocality1 = b.cmp.m_eLocality1 = 1;
  EXPECT_EQ(p->RankCandidatePair(a.cmp, b.cmp, false), 1);
  EXPECT_EQ(p->RankCandidatePair(b.cmp, a.cmp, false), 2);
}

TEST_F(RankingCascadesTest, OrganizationValueOfTheReferenceText) {
  auto p = Make(Country::kDEU);
  p->m_inputTermRows[kTermOrganization].AppendNew();
  p->organizationScore = [](const std::string& value) {
    return value == "ACME" ? 900001 : value == "BETA" ? 899999 : value == "GAMMA" ? 900000 : 0;
  };
  const UniString second = ProcessorTesting::Text(&allocator, "Haupt|Acme|10115\xA4SOP");
  const UniString beta = ProcessorTesting::Text(&allocator, "Beta\xA4O");
  const UniString gamma = ProcessorTesting::Text(&allocator, "Gamma\xA4O");
  const UniString none = ProcessorTesting::Text(&allocator, "Haupt|10115\xA4SP");
  EXPECT_EQ(p->ScoreReferenceOrganization(second), 900001);  // the second value
  EXPECT_EQ(p->ScoreReferenceOrganization(none), 0);
  EXPECT_TRUE(p->IsOrganizationBetter(second, beta));
  EXPECT_FALSE(p->IsOrganizationBetter(second, gamma));  // 900,000 is not below
  EXPECT_FALSE(p->IsOrganizationBetter(gamma, beta));    // nor above
}

// Two different candidates on different streets of the same locality: a
// candidate set that holds only the one with the shorter street text
// decides for the other, whichever set of the store it is.
TEST_F(RankingCascadesTest, ACandidateSetHoldingOnlyOneSideDecides) {
  AddParseCandidates(2);
  CandidateSetRankingProbe p(Arguments(Country::kDEU, kProcessBatch));
  ComparedCandidate a(&allocator, Country::kDEU, 1), b(&allocator, Country::kDEU, 1);
  b.state.m_stCurrentCandidate = 1;
  a.Set(kTermStreet, 7, 4, 900000, "AM HOF");
  b.Set(kTermStreet, 7, 4, 900000, "AM HOFGARTEN");
  a.cmp.m_eLocalitySame = a.cmp.m_eStreet = 1;
  a.cmp.m_eStreetSame = 2;
  // The first set holds both candidates, the second only a.
  CandidateSet& both = p.m_candidateSets.PostalFirstSets().AppendNew();
  both.Append(1, 1);
  SetBit(both.info.candidates, 0);
  SetBit(both.info.candidates, 1);
  CandidateSet& onlyA = p.m_candidateSets.PostalFirstSets().AppendNew();
  onlyA.Append(2, 2);
  SetBit(onlyA.info.candidates, 0);
  EXPECT_EQ(p.RankCandidatePair(a.cmp, b.cmp, false), 2);
  // Held by no set alone, the pair goes on to the record rules (a's record
  // word is clear and its total not lower: a wins).
  SetBit(onlyA.info.candidates, 1);
  EXPECT_EQ(p.RankCandidatePair(a.cmp, b.cmp, false), 1);
}

// Japan's house-number token rule needs only the same street, building and
// second result; elsewhere it also needs the same postal code and
// locality.
TEST_F(RankingCascadesTest, JapaneseTokenRuleNeedsOnlyTheStreetGuard) {
  for (const std::int32_t country : {Country::kJPN, Country::kDEU}) {
    auto p = Make(country);
    ComparedCandidate a(&allocator, country, 1), b(&allocator, country, 1);
    b.state.m_stCurrentCandidate = 1;
    a.Set(kTermStreet, 7, 4, 900000, "A");
    b.Set(kTermStreet, 7, 4, 900000, "A");
    SetBit(a.R(0).m_bsTokens, 0);
    a.cmp.m_eStreetSame = a.cmp.m_eBuilding = a.cmp.m_eResult2 = 1;
    EXPECT_EQ(p->RankCandidatePair(a.cmp, b.cmp, false), country == Country::kJPN ? 1 : 0)
        << country;
  }
}

// Two exact matches of one typed street, both with the typed text: B is
// preferred, unless both are the one street entry of one locality (a
// street over two postal codes), where the cascade goes on and, nothing
// else telling them apart, prefers neither. Only one text equal to the
// typed one still decides.
TEST_F(RankingCascadesTest, ExactTypedStreetOfOneEntryKeepsBothPostalCodes) {
  struct Case {
    const char* textA;
    const char* textB;
    std::int32_t lookupB, localityB, expected;
  };
  const Case cases[] = {
      {"Kurf\xFCrstendamm", "Kurf\xFCrstendamm", 28, 7, 0},  // one entry under two codes
      {"Kurf\xFCrstendamm", "Kurf\xFCrstendamm", 29, 7, 2},  // another entry
      {"Kurf\xFCrstendamm", "Kurf\xFCrstendamm", 28, 8, 2},  // another locality
      {"Kurf\xFCrstendamm", "Kurfuerstendamm", 28, 7, 1},      // only A's text is the typed one
      {"Kurfuerstendamm", "Kurf\xFCrstendamm", 28, 7, 2},      // only B's
  };
  for (const Case& k : cases) {
    auto p = Make(Country::kDEU, kProcessInteractive);
    InputTerm term(&allocator);
    term.m_usEntryText = ProcessorTesting::Text(&allocator, "Kurf\xFCrstendamm");
    ComparedCandidate a(&allocator, Country::kDEU, kProcessInteractive),
        b(&allocator, Country::kDEU, kProcessInteractive);
    a.Set(kTermStreet, 13, 6, 1000000, k.textA).m_pInputTerm = &term;
    b.Set(kTermStreet, 13, 6, 1000000, k.textB).m_pInputTerm = &term;
    a.M(kTermLocality).m_i32Index = 7;
    b.M(kTermLocality).m_i32Index = k.localityB;
    a.reference.m_i32LookupId = 28;
    b.reference.m_i32LookupId = k.lookupB;
    CandidateComparison& c = a.cmp;
    c.m_ePostal = c.m_eLocalitySame = c.m_eLocality2 = c.m_eBuilding = c.m_eResult2 = 1;
    c.m_eResults = 1;
    EXPECT_EQ(p->RankCandidatePair(a.cmp, b.cmp, false), k.expected)
        << k.textA << " / " << k.textB << " " << k.lookupB << " " << k.localityB;
  }
}

}  // namespace
}  // namespace QV
