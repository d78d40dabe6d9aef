// Element match summaries of a candidate, their status characters, points
// and combination, and the candidate score.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;

FreeformMatch Record(std::uint8_t FreeformMatch::*flag, std::int32_t score) {
  FreeformMatch m;
  m.*flag = 1;
  m.m_i32Score = score;
  return m;
}

TEST(MatchSummaryTest, StatusCharactersAndPoints) {
  FreeformMatch both = Record(&FreeformMatch::m_bExact, 10000);
  both.m_bEquivalent = 1;
  FreeformMatch contained = Record(&FreeformMatch::m_bContained, 9700);
  FreeformMatch containedWithOrigin = contained;
  containedWithOrigin.m_u8Origin = 1;
  FreeformMatch vetoedSimilar = Record(&FreeformMatch::m_bSimilar, 9500);
  vetoedSimilar.m_bVetoed = 1;
  const struct {
    FreeformMatch source;
    char result;
    char input;
    std::int32_t points;
  } cases[] = {
      {both, 'E', '5', 180},
      {Record(&FreeformMatch::m_bExact, 10000), 'F', '6', 190},
      {contained, '7', '4', 180},  // summarised as similar and contained
      {containedWithOrigin, 'F', '6', 180},
      {Record(&FreeformMatch::m_bNoMatch, 1), '3', '3', -43},
      {vetoedSimilar, '7', '4', 40},  // the similar class wins
      {Record(&FreeformMatch::m_bVetoed, 0), '4', '2', -1},
      {Record(&FreeformMatch::m_bElementEmpty, 0), '8', '0', -113},
      {Record(&FreeformMatch::m_bProbeEmpty, 0), '6', '5', -17},
      {Record(&FreeformMatch::m_bSimilar, 9000), '7', '4', 21},
      {FreeformMatch{}, '0', '0', 0},
  };
  for (const auto& c : cases) {
    const FreeformMatch s = FreeformMatch::Summarize(c.source);
    EXPECT_EQ(s.ResultStatusDigit(), c.result) << c.result << c.input;
    EXPECT_EQ(s.InputStatusDigit(), c.input) << c.result << c.input;
    EXPECT_EQ(s.Points(), c.points) << c.result << c.input;
  }
  // Combining: a vetoed alternative outweighs an exact one.
  const FreeformMatch pair[] = {Record(&FreeformMatch::m_bVetoed, 0),
                                Record(&FreeformMatch::m_bExact, 10000)};
  const FreeformMatch combined = FreeformPreparation::CombineMatches(pair, 2);
  EXPECT_EQ(combined.ResultStatusDigit(), '4');
  EXPECT_EQ(combined.InputStatusDigit(), '2');
  EXPECT_EQ(combined.m_i32Score, 0);
}

class CandidateSummaryTest : public EngineFixture {
 protected:
  FreeformElementSet& Candidate() {
    if (Engine().Work().CandidateCount() == 0) Engine().Work().AppendCandidate();
    return Engine().Work().Candidate(0).m_Elements;
  }
  void Add(FreeformElementBlock& block, const char* text, const FreeformMatch& m) {
    block.AddAlternative(Text(text), 1, false, 1, false);
    block.MutableMatch(block.Count(), 1) = m;
  }
};

TEST_F(CandidateSummaryTest, ReaderRules) {
  FreeformElementSet& c = Candidate();
  // An alternative past the count reads cleared.
  EXPECT_EQ(Engine().GetLocalityMatch(0, 1).ResultStatusDigit(), '0');
  // Equivalent postal code: exact and certain; an equivalent locality keeps
  // its class and score.
  Add(c.m_PostalCode, "400050", Record(&FreeformMatch::m_bEquivalent, 9520));
  Add(c.m_Locality, "BANDRA", Record(&FreeformMatch::m_bEquivalent, 9520));
  EXPECT_EQ(Engine().GetPostalCodeMatch(0, 1).ResultStatusDigit(), 'F');
  EXPECT_EQ(Engine().GetPostalCodeMatch(0, 1).m_i32Score, 10000);
  EXPECT_EQ(Engine().GetLocalityMatch(0, 1).ResultStatusDigit(), 'E');
  EXPECT_EQ(Engine().GetLocalityMatch(0, 1).m_i32Score, 9520);
  // An exact house number without text reads cleared.
  Add(c.m_HouseNumber, "12", Record(&FreeformMatch::m_bExact, 10000));
  c.m_HouseNumber.PutText(1, 1, Text(""));
  EXPECT_EQ(Engine().GetHouseNumberMatch(0, 1).m_i32Score, 0);
  EXPECT_EQ(Engine().GetHouseNumberMatch(0, 1).ResultStatusDigit(), '0');
}

// The candidate's streets are the input's two in the other order: the
// similar first street becomes exact once read, and stays so.
TEST_F(CandidateSummaryTest, CrossedStreetsBecomeExact) {
  FreeformElementSet& c = Candidate();
  Input().m_Street.AddAlternative(Text("MG ROAD"), 1, false, 1, false);
  Input().m_Street.AddAlternative(Text("LINK ROAD"), 1, false, 1, false);
  Add(c.m_Street, "Link Road", Record(&FreeformMatch::m_bSimilar, 7000));
  Add(c.m_Street, "MG ROAD", Record(&FreeformMatch::m_bSimilar, 7000));
  const FreeformMatch s = Engine().GetStreetMatch(0, 1);
  EXPECT_EQ(s.m_bExact, 1);
  EXPECT_EQ(s.m_bSimilar, 0);
  EXPECT_EQ(s.m_i32Score, 10000);
  EXPECT_EQ(c.m_Street.Match(1, 1).m_bExact, 1);
}

TEST_F(CandidateSummaryTest, Scores) {
  const struct {
    std::int32_t first;
    std::int32_t second;
    std::int32_t expected;
  } cases[] = {{10000, 8000, 9000}, {9999, 1, 5001}, {0, 0, 10000}};
  for (const auto& k : cases) {
    Engine().Work().DropLastCandidate();
    FreeformElementSet& c = Candidate();
    if (k.first != 0) Add(c.m_Locality, "BANDRA", Record(&FreeformMatch::m_bSimilar, k.first));
    if (k.second != 0) Add(c.m_Street, "MG ROAD", Record(&FreeformMatch::m_bSimilar, k.second));
    Engine().ScoreCandidate(0);
    EXPECT_EQ(Engine().Work().Candidate(0).m_i32Score, k.expected) << k.first << " " << k.second;
  }
  // An equivalent alternative counts in n but takes nothing off.
  Engine().Work().DropLastCandidate();
  FreeformElementSet& c = Candidate();
  Add(c.m_Locality, "BANDRA", Record(&FreeformMatch::m_bEquivalent, 9520));
  Add(c.m_Street, "MG ROAD", Record(&FreeformMatch::m_bSimilar, 8000));
  Engine().ScoreCandidate(0);
  EXPECT_EQ(Engine().Work().Candidate(0).m_i32Score, 9000);
}

}  // namespace
}  // namespace QV
