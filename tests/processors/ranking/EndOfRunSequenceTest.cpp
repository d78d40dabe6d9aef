// The end of a run over the saved candidate states: the live states, the
// late penalty, the outcome level of the best state and the result records
// built from it; and candidate states recorded from kept matches.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;

class FinishProbe : public RecordProbe {
 public:
  using RecordProbe::RecordProbe;
  using CountryProcessor::AddCurrentCandidate;
  using CountryProcessor::FinishRun;
  using CountryProcessor::m_aResultSource;
  using CountryProcessor::m_i32AcceptScore;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_results;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui64BestCandidate;
  using CountryProcessor::m_ui16MatchOptionFlags;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_ui64LiveStates;
  using CountryProcessor::ResultLevel;
  using CountryProcessor::StatesInUse;
};

class EndOfRunSequenceTest : public ReferenceRecordFixture {
 protected:
  std::unique_ptr<FinishProbe> Finisher(std::int32_t country = Country::kDEU,
                                        std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    result.MaxResultCount = 1;
    return std::make_unique<FinishProbe>(Arguments(country, mode));
  }
  // Appends a saved state with one row, its context and its extra record.
  static MatchState& AddState(FinishProbe& p, std::int32_t score) {
    if (p.m_stSavedStatesInUse == 0) p.m_matchStates.Clear();  // the constructor's empty state
    MatchState& s = p.m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = score;
    // Exact postal code, locality and street: the confirmation rules find
    // nothing to doubt, and only the scores decide.
    for (ElementMatch* m : {&s.m_emPostalCode, &s.m_rows[0].m_aMatches[kTermLocality],
                            &s.m_rows[0].m_aMatches[kTermStreet]}) {
      m->m_i32Kind = 6;
      m->m_i32Quality = 13;
      m->m_i32Score = 1000000;
    }
    p.m_stSavedStatesInUse = p.m_matchStates.Count();
    while (p.m_savedReferences.Count() < p.m_matchStates.Count()) p.m_savedReferences.AppendNew();
    while (p.m_savedAttributes.Count() < p.m_matchStates.Count()) p.m_savedAttributes.AppendNew();
    if (score > p.m_i32BestScore) p.m_i32BestScore = score;
    return s;
  }
};

// The outcome level of a single best state (accept score 720,000): exact
// at 1,000,000 (and above 999,996), 1 when only the house number is exact,
// 2 below the accept score from 650,000; results are built in every case
// but the rejected one, each from state 0.
TEST_F(EndOfRunSequenceTest, OutcomeLevelOfTheBestState) {
  struct Case {
    std::int32_t score, houseNumberScore;
    std::int32_t level, finalScore;
    bool built;
  };
  const Case cases[] = {
      {1000000, 0, 0, 1000000, true},
      {999997, 0, 0, 1000000, true},
      {800000, 1000000, 1, 800000, true},
      {720000, 1000000, 1, 720000, true},
      {719999, 1000000, 2, 719999, true},
      {650000, 0, 2, 650000, true},
      {300000, 0, 4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    auto p = Finisher();
    ASSERT_EQ(p->m_i32AcceptScore, 720000);
    MatchState& s = AddState(*p, c.score);
    s.m_aResults[0].m_i32Score = c.houseNumberScore;
    if (!c.built) {
      // Nothing exact about the areas: rejected.
      s.m_emPostalCode.m_i32Kind = 4;
      s.m_rows[0].m_aMatches[kTermLocality].m_i32Kind = 4;
    }
    p->FinishRun();
    EXPECT_EQ(p->ResultLevel(), c.level);
    if (c.built) {
      EXPECT_EQ(p->m_matchStates[0].m_i32Score, c.finalScore);
      ASSERT_GE(p->m_results.Count(), 1u);
      EXPECT_EQ(p->m_aResultSource[0], 0u);
      EXPECT_EQ(p->m_ui64LiveStates, 1u);
    } else {
      // Rejected without a saved earlier state: nothing is built.
      EXPECT_EQ(p->m_results.Count(), 0u);
    }
  }
}

// A best state below the accept score is confirmed only when it is not
// weak: with the postal code checked (bit 0x4 of the matching settings'
// option word) a locality matched no better than quality 6 makes it weak,
// and BATCH rejects it; the outcome options play no part in that test.
TEST_F(EndOfRunSequenceTest, WeakBestStateByTheMatchingOptionWord) {
  struct Case {
    std::uint16_t matchOptions, outcomeOptions;
    bool built;
  };
  const Case cases[] = {{0x0757, 0, false}, {0x0004, 0, false}, {0, 0x0004, true}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.matchOptions) + " " + std::to_string(c.outcomeOptions));
    auto p = Finisher();
    p->m_ui16MatchOptionFlags = c.matchOptions;
    p->m_ui16OutcomeOptions = c.outcomeOptions;
    MatchState& s = AddState(*p, 700000);
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 6;
    p->FinishRun();
    EXPECT_EQ(p->m_results.Count() != 0, c.built);
    EXPECT_EQ(p->ResultLevel(), c.built ? 2 : 4);
  }
}

// A perfect best state whose street, postal code and locality all came
// from reference records (state flags 0x04, 0x20 and 0x40): with outcome
// option 0x4 the status-digit confirmation takes it before the perfect
// score would make it exact, so it stays at level 2 with its postal code and
// street confirmed (7); without the option, or without the street word, it
// is exact (level 0) and nothing is confirmed.
TEST_F(EndOfRunSequenceTest, OutcomeOptionConfirmsAPerfectStateAtTheInputLevel) {
  struct Case {
    std::uint16_t outcomeOptions;
    std::int32_t flags;
    std::int32_t level, digit;
  };
  const Case cases[] = {{0, 0x64, 0, 0}, {0x0004, 0x64, 2, 7}, {0x0004, 0x60, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outcomeOptions) + " " + std::to_string(c.flags));
    auto p = Finisher();
    p->AddInput(kTermStreet, "TORSTRASSE");
    p->m_ui16OutcomeOptions = c.outcomeOptions;
    MatchState& s = AddState(*p, 1000000);
    s.m_i32OutcomeFlags = c.flags;
    s.m_rows[0].m_aMatches[kTermStreet].m_usText = ProcessorTesting::Text("TORSTRASSE");
    p->FinishRun();
    EXPECT_EQ(p->ResultLevel(), c.level);
    ASSERT_GE(p->m_results.Count(), 1u);
    const MatchState& b = p->m_matchStates[0];
    EXPECT_EQ(b.m_emPostalCode.m_i32ResolutionCode, c.digit);
    EXPECT_EQ(b.m_rows[0].m_aMatches[kTermStreet].m_i32ResolutionCode, c.digit);
  }
}

// 999,996 is not raised; with an inexact house number the clean-score test
// decides (no candidate counts as complete yet: level 1).
TEST_F(EndOfRunSequenceTest, ScoreJustBelowExactStays) {
  {
    // A house number scored 500,000 keeps the result scores from being
    // clean, so only the raise above 999,996 could make the state exact.
    auto p = Finisher();
    AddState(*p, 999996).m_aResults[0].m_i32Score = 500000;
    p->FinishRun();
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, 999996);
    EXPECT_EQ(p->ResultLevel(), 1);
  }
  // A complete state with clean result scores is exact.
  auto p = Finisher();
  AddState(*p, 999996);
  p->FinishRun();
  EXPECT_EQ(p->m_matchStates[0].m_i32Score, 1000000);
  EXPECT_EQ(p->ResultLevel(), 0);
}

// Negative and zero scores are not live; the first live state is the best
// judged; state code 3 forces 400,000 (then rejected in BATCH without a
// matched street); the late penalty takes 80,000 from a weak state of
// 650,000 and leaves one of 649,999 alone.
TEST_F(EndOfRunSequenceTest, LiveStatesAndTheirScores) {
  {
    auto p = Finisher();
    AddState(*p, -5);
    AddState(*p, 0);
    AddState(*p, 1000000).m_stCurrentCandidate = 0;
    p->FinishRun();
    EXPECT_EQ(p->m_ui64LiveStates, 1u);
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, 0);
    EXPECT_EQ(p->ResultLevel(), 0);
    ASSERT_GE(p->m_results.Count(), 1u);
    EXPECT_EQ(p->m_aResultSource[0], 2u);
  }
  {
    auto p = Finisher();
    AddState(*p, 900000).m_i32Mark = 3;
    p->FinishRun();
    EXPECT_EQ(p->ResultLevel(), 4);
    EXPECT_EQ(p->m_results.Count(), 0u);
  }
  // CERTIFIED: the weak best state is refused by the confirmation, which
  // leaves the states as they are.
  for (const std::int32_t score : {650000, 649999}) {
    SCOPED_TRACE(score);
    auto p = Finisher(Country::kDEU, kProcessCertified);
    MatchState& s = AddState(*p, score);
    s.m_emPostalCode.m_i32Kind = 3;
    s.m_emPostalCode.m_i32Quality = 7;
    s.m_emPostalCode.m_i32Score = 400000;
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Kind = 4;
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 7;
    s.m_rows[0].m_aMatches[kTermLocality].m_i32Score = 300000;
    // A second live state, no locality leader, keeps the first from being
    // confirmed alone.
    ElementMatch& locality = AddState(*p, 640000).m_rows[0].m_aMatches[kTermLocality];
    locality.m_i32Quality = 7;
    locality.m_i32Score = 300000;
    // An unconfirmed house number (code 7) leaves the state incomplete.
    s.m_aResults[0].m_i32Quality = 7;
    p->FinishRun();
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, score == 650000 ? 570000 : 649999);
    EXPECT_EQ(p->ResultLevel(), 4);
    EXPECT_EQ(p->m_results.Count(), 0u);
  }
}

// A kept match becomes a saved candidate state through the conflict step:
// the working state is scored and ranked, and kept as the first saved
// state with its element matches.
TEST_F(EndOfRunSequenceTest, TheCurrentMatchBecomesACandidateState) {
  auto p = Finisher();
  ASSERT_EQ(p->m_stSavedStatesInUse, 0u);
  MatchState& s = p->m_matchState;
  if (s.m_rows.Count() == 0) s.m_rows.AppendNew();
  ElementMatch& locality = s.m_rows[0].m_aMatches[kTermLocality];
  locality.m_usText = ProcessorTesting::Text("BERLIN");
  locality.m_i32Score = 1000000;
  locality.m_i64InputTermColumn = 0;
  locality.ClassifyScore(false);
  p->AddCurrentCandidate();
  ASSERT_EQ(p->m_stSavedStatesInUse, 1u);
  EXPECT_TRUE(p->m_matchStates[0].m_rows[0].m_aMatches[kTermLocality].m_usText.EqualsAscii("BERLIN"));
}

// A live state whose delivery service the conflict step marked and whose
// delivery-service number is present but unmatched (code 4) keeps its
// delivery-service match at its level.
TEST_F(EndOfRunSequenceTest, MarkedDeliveryServiceHeldToItsLevel) {
  struct Case {
    std::int32_t flags;
    std::int32_t numberQuality;
    std::int32_t levelMark;
  };
  for (const Case& c : {Case{MatchState::kDeliveryServiceInPlay, 4, 1}, Case{0, 4, 0},
                        Case{MatchState::kDeliveryServiceInPlay, 7, 0}}) {
    auto p = Finisher();
    MatchState& s = AddState(*p, 1000000);
    s.m_i32OutcomeFlags = c.flags;
    s.m_aResults[2].m_i32Quality = c.numberQuality;
    p->FinishRun();
    EXPECT_EQ(p->m_matchStates[0].m_rows[0].m_aMatches[kTermDeliveryService].m_i32ExtendedCode, c.levelMark)
        << c.flags << " " << c.numberQuality;
  }
}

// Great Britain: a state on a rule copy of a candidate (bit 3 of its first
// flag byte) with a fair building and an empty, unscored sub-building
// loses that sub-building; the copy takes back the address of the nearest
// earlier candidate without the bit, and the state moves to it. Elsewhere
// the state stays on the copy.
TEST_F(EndOfRunSequenceTest, BritishRuleCopyTakesBackItsOriginal) {
  for (const std::int32_t country : {Country::kGBR, Country::kDEU}) {
    SCOPED_TRACE(country);
    auto p = Finisher(country);
    p->m_candidates.Clear();
    for (const char* street : {"HIGH STREET", "HIGH STREET FLAT", "HIGH ST"}) {
      AddressRecord record(&allocator);
      record.SetStreetElementListText(record.AddStreetEntry(0x1, 0, 0), 2, ProcessorTesting::Text(street));
      p->m_candidates.AppendNew(record);
    }
    p->m_candidates[1].m_abState[0] = 0x8;
    p->m_candidates[2].m_abState[0] = 0x8;
    MatchState& s = AddState(*p, 1000000);
    s.m_stCurrentCandidate = 2;
    ElementMatch& building = s.m_rows[0].m_aMatches[kTermBuilding];
    building.m_i32Kind = 4;
    building.m_i32Quality = 7;
    s.m_rows[0].m_aMatches[kTermSubBuilding].m_i32Kind = 2;
    p->FinishRun();
    const bool gbr = country == Country::kGBR;
    EXPECT_EQ(p->m_ui64BestCandidate, gbr ? 0u : 2u);
    UniString text(&allocator);
    p->m_candidates[2].GetStreetText(0, text, false, false);
    EXPECT_TRUE(text.EqualsAscii(gbr ? "HIGH STREET" : "HIGH ST"));
  }
}

}  // namespace
}  // namespace QV
