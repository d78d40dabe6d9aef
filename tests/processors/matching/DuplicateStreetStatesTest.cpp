// Dropping match states that repeat a street-only state with a building.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class StatesProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;

  // A state with score `score`, street "MAIN ST" of quality 13, a building
  // of quality `building` (0: none), an organization of quality 8 and
  // house-number quality `number` pointing at `span` of the reference's
  // element values "12|14".
  MatchState& Add(std::int32_t score, std::int32_t building, std::int32_t number = 7,
                  std::int64_t span = 0, const char* street = "MAIN ST") {
    if (m_stSavedStatesInUse == 0) {
      m_matchStates.Clear();
      m_savedReferences.Clear();
    }
    MatchState& s = m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = score;
    ElementMatch& st = s.m_rows[0].m_aMatches[kTermStreet];
    st.m_i32Quality = 13;
    st.m_usText = Text(street);
    ElementMatch& b = s.m_rows[0].m_aMatches[kTermBuilding];
    b.m_i32Quality = building;
    b.m_i32Kind = building == 0 ? 0 : 5;
    s.m_rows[0].m_aMatches[kTermOrganization].m_i32Quality = 8;
    s.m_aResults[0].m_i32Quality = number;
    s.m_aResults[0].m_i64Value = span;
    s.m_aResults[0].m_i64Count = 2;
    CandidateReference& r = m_savedReferences.AppendNew();
    r.m_ausTexts[kReferenceElementValues] = Text("12|14");
    m_stSavedStatesInUse = m_matchStates.Count();
    return s;
  }
  std::vector<std::int32_t> Scores() {
    std::vector<std::int32_t> out;
    for (std::uint64_t i = 0; i < m_matchStates.Count(); ++i) out.push_back(m_matchStates[i].m_i32Score);
    return out;
  }
};

using V = std::vector<std::int32_t>;

class DuplicateStreetStatesTest : public CountryProcessorFixture {};

TEST_F(DuplicateStreetStatesTest, OneRepeatReplacesTheStreetOnlyState) {
  const struct {
    std::int64_t repeatSpan;  // 0 the same number text as the base, 3 another
    std::int32_t number;
    V scores;
  } cases[] = {
      {0, 7, {0, 900}},    // same number text: the repeat tells it better
      {3, 7, {800, 900}},  // another number text: both stay
      {3, 4, {0, 900}},    // the base's number was not fairly matched
  };
  for (const auto& k : cases) {
    StatesProbe p(Arguments(Country::kSGP, kProcessBatch));
    p.Add(800, 0, k.number, 0);
    MatchState& repeat = p.Add(900, 8, k.number, k.repeatSpan);
    repeat.m_rows[0].m_aMatches[kTermBuilding].m_bUnmatched = 1;
    p.DropDuplicateStreetStates();
    EXPECT_EQ(p.Scores(), k.scores);
    EXPECT_EQ(repeat.m_rows[0].m_aMatches[kTermBuilding].m_bUnmatched, 0);
  }
}

TEST_F(DuplicateStreetStatesTest, SeveralRepeatsGiveWayToTheStreetOnlyState) {
  StatesProbe p(Arguments(Country::kAUS, kProcessBatch));
  p.Add(800, 0);
  for (int i = 0; i < 3; ++i) p.Add(900, 8);
  p.DropDuplicateStreetStates();
  EXPECT_EQ(p.Scores(), V({800, 0, 0, 0}));
  // The base state's organization match of quality 8 is released.
  const ElementMatch& o = p.m_matchStates[0].m_rows[0].m_aMatches[kTermOrganization];
  EXPECT_EQ(o.m_i32Quality, 0);
  EXPECT_EQ(o.m_bUnmatched, 1);
  EXPECT_EQ(o.m_i32OriginCode, 1);
  EXPECT_EQ(p.m_matchStates[0].m_rows[0].m_aMatches[kTermBuilding].m_i32OriginCode, 1);
}

TEST_F(DuplicateStreetStatesTest, NothingChangesWhenTheStatesDoNotFit) {
  const struct {
    std::int32_t country;
    std::int32_t mode;
    bool twoBases;
    const char* otherStreet;
  } cases[] = {
      {Country::kSGP, kProcessBatch, true, "MAIN ST"},       // two street-only states
      {Country::kSGP, kProcessBatch, false, "HIGH ST"},      // another street
      {Country::kHKG, kProcessFastCompletion, false, "MAIN ST"},
      {Country::kNZL, kProcessBatch, false, "MAIN ST"},      // not a listed country
      {Country::kSGP, kProcessFastCompletion, false, "MAIN ST"},  // several repeats kept in mode 2
  };
  for (const auto& k : cases) {
    StatesProbe p(Arguments(k.country, k.mode));
    p.Add(800, 0);
    if (k.twoBases) p.Add(700, 0);
    p.Add(900, 8, 7, 0, k.otherStreet);
    p.Add(900, 8, 7, 0, k.otherStreet);
    const V before = p.Scores();
    p.DropDuplicateStreetStates();
    EXPECT_EQ(p.Scores(), before) << k.country << " " << k.otherStreet;
  }
}

TEST_F(DuplicateStreetStatesTest, CzechBaseWithoutAStreetOnlyState) {
  StatesProbe p(Arguments(Country::kCZE, kProcessBatch));
  p.Add(800, 8);
  p.Add(900, 8);
  p.Add(950, 8);
  p.DropDuplicateStreetStates();
  // The first strong state is the base; it repeats itself, so all three are
  // repeats: its own building match is released and the others dropped.
  EXPECT_EQ(p.Scores(), V({800, 0, 0}));
  EXPECT_EQ(p.m_matchStates[0].m_rows[0].m_aMatches[kTermBuilding].m_bUnmatched, 1);
}

}  // namespace
}  // namespace QV
