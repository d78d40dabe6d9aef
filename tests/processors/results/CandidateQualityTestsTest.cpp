// The locality-chain tests and the convincing-candidate tests over the
// saved candidate states.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

class CandidateQualityTestsTest : public ReferenceRecordFixture {
 protected:
  static ElementMatch& Locality(MatchState& s, std::uint64_t row) {
    return s.m_rows[row].m_aMatches[kTermLocality];
  }
  // A saved state with `rows` rows, score and an exact row-0 locality.
  static MatchState& AddState(RecordProbe& p, std::uint64_t rows, std::int32_t score) {
    if (p.m_stSavedStatesInUse == 0) p.m_matchStates.Clear();  // the constructor's empty state
    MatchState& s = p.m_matchStates.AppendNew();
    for (std::uint64_t r = 0; r < rows; ++r) s.m_rows.AppendNew();
    s.m_i32Score = score;
    Locality(s, 0).m_i32Quality = 13;
    Locality(s, 0).m_i32Score = 1000000;
    p.m_stSavedStatesInUse = p.m_matchStates.Count();
    return s;
  }
};

TEST_F(CandidateQualityTestsTest, LocalityChainExact) {
  struct Case {
    std::int32_t row1Quality, row1Kind;
    bool relaxed;
    std::int32_t provinceQuality;
    bool expected;
  };
  const Case cases[] = {
      {0, 0, false, 0, true},   // no dependent locality
      {6, 1, false, 0, false},
      {6, 1, true, 0, true},    // code 6 passes while the relaxed byte is set
      {10, 6, false, 0, true},  // a final code always passes
      {9, 4, true, 0, false},
      {0, 0, false, 7, false},  // a province of code 7
      {0, 0, false, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row1Quality << " " << c.relaxed << " " << c.provinceQuality);
    auto p = Probe(Country::kDEU);
    MatchState& s = AddState(*p, 2, 800000);
    Locality(s, 1).m_i32Quality = c.row1Quality;
    Locality(s, 1).m_i32Kind = c.row1Kind;
    s.m_rows[0].m_aMatches[kTermProvince].m_i32Quality = c.provinceQuality;
    p->m_bRelaxedMatch = c.relaxed ? 1 : 0;
    EXPECT_EQ(p->IsLocalityChainExact(s), c.expected);
  }
  auto p = Probe(Country::kDEU);
  MatchState& s = AddState(*p, 1, 800000);
  Locality(s, 0).m_i32Quality = 7;
  EXPECT_FALSE(p->IsLocalityChainExact(s));
}

TEST_F(CandidateQualityTestsTest, LocalityChainFinalNeedsAnExactPostalCodeUnderOption4) {
  auto p = Probe(Country::kDEU);
  MatchState& s = AddState(*p, 1, 800000);
  s.m_emPostalCode.m_i32Quality = 7;
  EXPECT_TRUE(p->IsLocalityChainFinal(s));
  EXPECT_EQ(p->m_bLocalityFinal, 1);
  p->m_ui16OutcomeOptions = 0x4;
  EXPECT_FALSE(p->IsLocalityChainFinal(s));
  EXPECT_EQ(p->m_bLocalityFinal, 0);
  s.m_emPostalCode.m_i32Quality = 13;
  EXPECT_TRUE(p->IsLocalityChainFinal(s));
}

TEST_F(CandidateQualityTestsTest, ConvincingCandidateByScoreAndEvidence) {
  struct Case {
    std::int32_t score, margin;
    std::int32_t localityScore, localityQuality, postalScore, postalQuality;
    bool expected;
  };
  const Case cases[] = {
      {720000, 0, 1000000, 13, 0, 0, true},
      {719999, 0, 1000000, 13, 0, 0, false},
      {769999, 50000, 1000000, 13, 0, 0, false},
      {770000, 50000, 1000000, 13, 0, 0, true},
      {800000, 0, 799999, 7, 689999, 7, false},  // no evidence
      {800000, 0, 799999, 7, 690000, 7, true},   // the postal code
      {800000, 0, 500000, 8, 0, 8, true},        // both only referenced
      {800000, 0, 900000, 8, 600000, 7, false},  // a referenced locality is no evidence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " " << c.margin << " " << c.localityScore);
    auto p = Probe(Country::kDEU);
    MatchState& s = AddState(*p, 1, c.score);
    Locality(s, 0).m_i32Score = c.localityScore;
    Locality(s, 0).m_i32Quality = c.localityQuality;
    s.m_emPostalCode.m_i32Score = c.postalScore;
    s.m_emPostalCode.m_i32Quality = c.postalQuality;
    EXPECT_EQ(p->HasConvincingCandidate(c.margin), c.expected);
    if (c.margin == 0) {
      EXPECT_EQ(p->LacksConvincingCandidate(), !c.expected);
    }
  }
}

TEST_F(CandidateQualityTestsTest, EmptyStatesAndTheJapanesePostalByte) {
  auto p = Probe(Country::kDEU);
  EXPECT_FALSE(p->HasConvincingCandidate(0));
  EXPECT_TRUE(p->LacksConvincingCandidate());
  EXPECT_TRUE(p->ConfirmStrongCandidates());

  auto jpn = Probe(Country::kJPN);
  MatchState& first = AddState(*jpn, 1, 900000);
  first.m_emPostalCode.m_i32Quality = 8;
  AddState(*jpn, 1, 900000);  // convincing, but never looked at
  EXPECT_TRUE(jpn->HasConvincingCandidate(0));
  jpn->m_bJapanesePostal = 1;
  EXPECT_FALSE(jpn->HasConvincingCandidate(0));
  EXPECT_TRUE(jpn->LacksConvincingCandidate());
  // A rejected state (state code 2) does not qualify.
  first.m_i32Mark = 2;
  EXPECT_TRUE(jpn->HasConvincingCandidate(0));
}

// At a convincing state the answer is the country's (slot 50): Turkey's
// rule flag while its rule counter is at most 3, which also clears the
// second flag; every other country, and Turkey past the counter, false.
TEST_F(CandidateQualityTestsTest, ConvincingStateTakesTheCountryAnswer) {
  struct Case {
    Country::Index country;
    std::uint8_t flag;
    std::int32_t counter;
    bool lacks;
  };
  const Case cases[] = {
      {Country::kTUR, 1, 3, true},
      {Country::kTUR, 1, 4, false},
      {Country::kTUR, 0, 0, false},
      {Country::kDEU, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << int(c.flag) << " " << c.counter);
    auto p = Probe(c.country);
    AddState(*p, 1, 900000);
    p->m_bTurkishRuleFlag = c.flag;
    p->m_bTurkishSecondFlag = 1;
    p->m_i32TurkishRuleCounter = c.counter;
    EXPECT_EQ(p->LacksConvincingCandidate(), c.lacks);
    EXPECT_EQ(p->m_bTurkishSecondFlag, c.lacks ? 0 : 1);
  }
}

}  // namespace
}  // namespace QV
