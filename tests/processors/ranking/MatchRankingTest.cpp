// Candidate points, the ranking of match states, the checks over a state and
// the small text helpers.

#include <gtest/gtest.h>

#include "processors/base/ProcessorHelpers.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

TEST(MatchRankingTest, TrailingNumbersOrderTexts) {
  UniString a = Text("A12");
  EXPECT_EQ(MatchWorkspace::ParseTrailingNumber(a), 12u);
  EXPECT_EQ(Narrow(a), "A");
  EXPECT_EQ(MatchWorkspace::ParseTrailingNumber(a), 0u);
  UniString z = Text("09");
  EXPECT_EQ(MatchWorkspace::ParseTrailingNumber(z), 9u);
  EXPECT_TRUE(z.IsEmpty());
  EXPECT_TRUE(MatchWorkspace::IsTextBeforeNumberAware(Text("ROAD 9"), Text("ROAD 10")));
  EXPECT_FALSE(MatchWorkspace::IsTextBeforeNumberAware(Text("ROAD 10"), Text("ROAD 9")));
  EXPECT_TRUE(MatchWorkspace::IsTextBeforeNumberAware(Text("ROAD 10"), Text("ROADS 9")));
  EXPECT_FALSE(MatchWorkspace::IsTextBeforeNumberAware(Text("9"), Text("09")));
  EXPECT_FALSE(MatchWorkspace::IsTextBeforeNumberAware(Text("09"), Text("9")));
}

class RankingStateTest : public ::testing::Test {
 protected:
  MatchState& Saved(std::int32_t score) {
    work.m_matchStates.Reserve(8);  // references stay valid
    MatchState& s = work.m_matchStates.AppendNew();
    s.Reset();
    s.m_i32Score = score;
    work.m_stSavedStatesInUse = work.m_matchStates.Count();
    return s;
  }
  // The workspace's state, reset for the first candidate, with `rows`
  // levels and an exact street, locality and postal code.
  MatchState& ExactAddressState(std::uint64_t rows) {
    MatchState& state = work.m_matchState;
    state.Reset();
    state.m_stCurrentCandidate = 0;
    while (state.m_rows.Count() < rows) state.m_rows.AppendNew();
    for (ElementMatch* m : {&state.m_emPostalCode, &state.m_rows[0].m_aMatches[kTermLocality],
                            &state.m_rows[0].m_aMatches[kTermStreet]}) {
      m->m_i32Kind = 6;
      m->m_i32Quality = 13;
      m->m_i32Score = 1000000;
      m->m_mfMatch.m_i32Weight = 1;
    }
    return state;
  }
  // An exact address state whose street matched nothing, with no locality
  // or street term typed yet: the terms of another reading are added to it.
  MatchState& StateWithoutItsStreet() {
    MatchState& state = ExactAddressState(1);
    ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
    street.m_i32Kind = 0;
    street.m_i32Quality = 0;
    street.m_i32Score = 0;
    work.m_inputTermRows[kTermLocality].Clear();
    work.m_inputTermRows[kTermStreet].Clear();
    return state;
  }
  // The candidate score of a file that checks and emphasises every element.
  std::int32_t ScoreCheckingAll(MatchState& state, std::uint32_t summary, bool useRows) {
    work.m_ui32TermSummary = summary;
    work.matchingOptionWord = 0x0757;
    work.m_ui16ElementOptions = 0x000F;
    return work.ComputeCandidateScore(state, useRows, 0);
  }
  TestAllocator allocator;
  TestWorkspace work{&allocator, Country::kDEU};
};

TEST_F(RankingStateTest, EqualStatesArePreferredNeitherWay) {
  MatchState& a = Saved(700000);
  MatchState& b = Saved(700000);
  EXPECT_FALSE(work.IsPreferredMatchState(a, b));
  EXPECT_FALSE(work.IsPreferredMatchState(b, a));
  EXPECT_TRUE(MatchWorkspace::IsSameOutcome(a, b));
  b.m_i32Score = 800000;
  EXPECT_TRUE(work.IsBetterScoredMatchState(b, a));
  EXPECT_FALSE(MatchWorkspace::IsSameOutcome(a, b));
}

TEST_F(RankingStateTest, WorstAndBestSavedStates) {
  Saved(900000);
  MatchState& second = Saved(700000);
  Saved(700000);
  second.m_emPostalCode.m_usText = Text(&allocator, "10115");
  work.m_matchStates[2].m_emPostalCode.m_usText = Text(&allocator, "20095");
  // State 1 is preferred to state 2, so state 2 is the worse.
  EXPECT_EQ(work.ChooseWorstSavedState(), 2u);
  ZBRL::BitSet flagged(&allocator, 128, 128, 1);
  EXPECT_EQ(work.ChooseBestFlaggedSavedState(flagged), -1);
  flagged.Words()[0] = 0x6;
  EXPECT_EQ(work.ChooseBestFlaggedSavedState(flagged), 1);
  flagged.Words()[0] = 0x7;
  EXPECT_EQ(work.ChooseBestFlaggedSavedState(flagged), 0);
}

TEST(MatchRankingTest, TaiwanPrefersAnExactStreetToABareExactDistrict) {
  TestAllocator allocator;
  TestWorkspace work{&allocator, Country::kTWN};
  work.m_matchStates.Reserve(2);
  MatchState& bare = work.m_matchStates.AppendNew();
  MatchState& street = work.m_matchStates.AppendNew();
  for (MatchState* s : {&bare, &street}) {
    s->Reset();
    s->m_rows.AppendNew();
    s->m_i32Score = 800000;
  }
  // Without the country rule the postal-code texts would put the bare state
  // first.
  bare.m_emPostalCode.m_usText = Text(&allocator, "100");
  street.m_emPostalCode.m_usText = Text(&allocator, "200");
  street.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 13;
  bare.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 13;  // the city alone is no rule
  EXPECT_TRUE(work.IsPreferredMatchState(bare, street));
  bare.m_rows[1].m_aMatches[kTermLocality].m_i32Quality = 13;
  EXPECT_FALSE(work.IsPreferredMatchState(bare, street));
  EXPECT_TRUE(work.IsPreferredMatchState(street, bare));
}

// A Japanese completion list names the wards of a city before the town
// areas of any ward (名古屋市北区 before 名古屋市中村区名駅, which the ward
// texts alone would put first), and keeps the wards when town areas of the
// same total fill the ranking; elsewhere the texts decide.
TEST(MatchRankingTest, JapaneseCompletionNamesWardsBeforeTownAreas) {
  const struct {
    std::int32_t country, mode;
    bool wardFirst;
  } cases[] = {{Country::kJPN, 2, true}, {Country::kJPN, 0, false}, {Country::kDEU, 2, false}};
  auto Japanese = [](const char* utf8) { return UniString::ConstructFromText(utf8, 4); };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "country " << c.country << " mode " << c.mode);
    TestAllocator allocator;
    TestWorkspace work{&allocator, c.country, c.mode};
    work.m_matchStates.Reserve(2);
    MatchState& ward = work.m_matchStates.AppendNew();
    MatchState& area = work.m_matchStates.AppendNew();
    for (MatchState* s : {&ward, &area}) {
      s->Reset();
      while (s->m_rows.Count() < 3) s->m_rows.AppendNew();
      s->m_i32Score = 900000;
      s->m_rows[0].m_aMatches[kTermLocality].m_usText = Japanese("名古屋市");
    }
    ward.m_rows[1].m_aMatches[kTermLocality].m_usText = Japanese("北区");
    area.m_rows[1].m_aMatches[kTermLocality].m_usText = Japanese("中村区");
    area.m_rows[2].m_aMatches[kTermLocality].m_usText = Japanese("名駅");
    work.m_stSavedStatesInUse = 2;
    EXPECT_EQ(work.IsPreferredMatchState(ward, area), c.wardFirst);
    EXPECT_EQ(work.IsPreferredMatchState(area, ward), !c.wardFirst);
    EXPECT_EQ(work.ChooseWorstSavedState(), c.wardFirst ? 1u : 0u);
  }
}

TEST_F(RankingStateTest, ElementPoints) {
  TestWorkspace::AddCandidates(work.first, 2, true);
  MatchState& state = work.m_matchState;
  state.Reset();
  EXPECT_EQ(work.CountElementPoints(0, false), 1u);
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  street.m_i64InputTermRow = 0;
  street.m_bsCandidates.Words()[0] = 0x1;
  street.m_i32Quality = 7;
  street.m_i32Score = 880000;
  street.m_i32Kind = 4;
  street.m_usText = Text(&allocator, "HAUPTSTR");
  EXPECT_EQ(work.CountElementPoints(0, false), 3u);
  street.m_i32Score = 879999;
  EXPECT_EQ(work.CountElementPoints(0, false), 2u);
  EXPECT_EQ(work.CountElementPoints(1, false), 1u);
  street.m_i32Quality = 8;
  EXPECT_EQ(work.CountElementPoints(0, false), 1u);
  EXPECT_EQ(work.CountElementPoints(0, true), 2u);

  work.m_abRunBits[0].Words()[0] = 0x3;
  work.ChooseCandidateByPoints();
  EXPECT_EQ(state.m_stCurrentCandidate, 0u);
  work.m_abRunBits[0].Words()[0] = 0x2;
  work.ChooseCandidateByPoints();
  EXPECT_EQ(state.m_stCurrentCandidate, 1u);
}

// Of two candidates with as many points, a British one whose street of the
// first level carries the exactly matched house number is taken before one
// whose street has none ("12 MARKET COURT, HIGH STREET": the copy that gives
// 12 to HIGH STREET, not the reading that leaves it with MARKET COURT).
TEST(CandidatePointsTest, BritishTieGoesToTheStreetWithTheHouseNumber) {
  struct Case {
    std::int32_t country;
    std::int32_t numberQuality;  // of the house-number slot
    std::uint64_t chosen;
  };
  for (const Case& c : {Case{Country::kGBR, 13, 1}, Case{Country::kGBR, 7, 0},
                        Case{Country::kDEU, 13, 0}}) {
    TestAllocator allocator;
    TestWorkspace work{&allocator, c.country};
    TestWorkspace::AddCandidates(work.first, 2, true);
    for (std::uint64_t i = 0; i < 2; ++i) {
      CandidateRecord& record = work.first[i];
      const std::uint64_t street = record.AddStreetEntry(0x1, 0, 0);
      record.SetStreetElementListText(street, 2, Text(&allocator, "HIGH STREET"));
      const std::uint64_t other = record.AddStreetEntry(0x2, 0, 0);
      record.SetStreetElementListText(other, 2, Text(&allocator, "MARKET COURT"));
      const std::uint64_t numbered = i == 1 ? street : other;
      record.SetStreetPartElementListText(numbered, record.AddStreetPart(numbered, 0, 0), 0,
                                          Text(&allocator, "12"));
    }
    MatchState& state = work.m_matchState;
    state.Reset();
    ElementMatch& match = state.m_rows[0].m_aMatches[kTermStreet];
    match.m_i64InputTermRow = 0;
    match.m_bsCandidates.Words()[0] = 0x3;
    match.m_i32Kind = 4;
    match.m_i32Quality = 7;
    match.m_i32Score = 880000;
    match.m_usText = Text(&allocator, "HIGH STREET");
    state.m_aResults[0].m_i32Quality = c.numberQuality;
    ASSERT_EQ(work.CountElementPoints(0, true), work.CountElementPoints(1, true));
    work.m_abRunBits[0].Words()[0] = 0x3;
    work.ChooseCandidateByPoints();
    EXPECT_EQ(state.m_stCurrentCandidate, c.chosen) << c.country << " " << c.numberQuality;
  }
}

TEST_F(RankingStateTest, CandidateScoreOfAnExactPostalCode) {
  MatchState& state = work.m_matchState;
  state.Reset();
  state.m_emPostalCode.m_mfMatch.m_i32Weight = 1;
  state.m_emPostalCode.m_i32Score = 1000000;
  work.m_ui32TermSummary = 0x20;
  work.matchingOptionWord = 0x4;
  EXPECT_EQ(work.ComputeCandidateScore(state, false, 0), 1000000);
}

// The score checks the elements of the matching settings' option word and
// weighs those of the element-option word more. An exact postal code and
// locality beside a street matched at 100,000: with the street not
// emphasised the shares are 30/40/30 (730,000, above the acceptance of
// 720,000), with the street emphasised 30/30/40 (640,000). An option word
// that checks only the area and the postal code leaves the street out, one
// that checks nothing leaves only the first locality level (always
// counted): both give this state 1,000,000.
TEST_F(RankingStateTest, CandidateScoreChecksTheMatchingOptionWord) {
  struct Case {
    std::uint16_t matchingOptions, elementOptions;
    std::int32_t score;
  } cases[] = {
      {0x0757, 0x000F, 730000},
      {0x0757, 0x0757, 640000},
      {0x0757, 0x00CF, 640000},
      {0x0000, 0x0757, 1000000},
      {0x0007, 0x0757, 1000000},
  };
  for (const Case& c : cases) {
    MatchState& state = work.m_matchState;
    state.Reset();
    auto set = [](ElementMatch& m, std::int32_t score) {
      m.m_i32Kind = 1;
      m.m_i32Quality = 7;
      m.m_i32Score = score;
      m.m_mfMatch.m_i32Weight = 1;
    };
    set(state.m_emPostalCode, 1000000);
    set(state.m_rows[0].m_aMatches[kTermLocality], 1000000);
    set(state.m_rows[0].m_aMatches[kTermStreet], 100000);
    work.m_ui32TermSummary = 0x4 | 0x20 | 0x40;
    work.matchingOptionWord = c.matchingOptions;
    work.m_ui16ElementOptions = c.elementOptions;
    EXPECT_EQ(work.ComputeCandidateScore(state, false, 0), c.score)
        << std::hex << c.matchingOptions << " " << c.elementOptions;
  }
}

// A complete text gives several readings, and the term rows hold the terms
// of them all. A delivery service that only another reading holds (a number
// of the text read as a box) does not weigh in the score of a state whose
// own reading has none: its exact street, locality and postal code score
// 1,000,000, as the same address in lines does. The state's own delivery
// service, left unmatched, still lowers it.
TEST_F(RankingStateTest, CandidateScoreLeavesOutTheElementsOfAnotherReading) {
  for (const std::uint32_t readings : {0x2u, 0x1u, 0x3u}) {
    const bool own = (readings & 0x1) != 0;
    MatchState& state = ExactAddressState(1);
    if (own) {
      ElementMatch& service = state.m_rows[0].m_aMatches[kTermDeliveryService];
      service.m_i32Quality = 8;
      service.m_mfMatch.m_i32Weight = 1;
    }
    work.m_inputTermRows[kTermDeliveryService].Clear();
    work.AddTerm(kTermDeliveryService, 1, readings, "PF");
    const std::int32_t score = ScoreCheckingAll(state, 0x4 | 0x10 | 0x20 | 0x40, false);
    if (own) {
      EXPECT_LT(score, 1000000) << readings;
    } else {
      EXPECT_EQ(score, 1000000) << readings;
    }
  }
}

// The same for a match the matching linked to the other reading's term: the
// ward written alone ("東京都新宿区2-8-1") is also read as a town area, and
// the file's town area of the postal code, scored weakly against that
// reading's word, does not lower the state whose reading names no town area.
// Linked to the state's own town-area term it still does.
TEST_F(RankingStateTest, CandidateScoreLeavesOutAMatchLinkedToAnotherReadingsTerm) {
  for (const std::uint32_t readings : {0x2u, 0x3u}) {
    const bool own = (readings & 0x1) != 0;
    MatchState& state = ExactAddressState(3);
    work.m_inputTermRows[kTermLocality].Clear();
    work.AddTerm(kTermLocality, 1, 0x3, "SHINJUKU");
    work.AddTerm(kTermLocality, 3, readings, "SHINJUKU");
    ElementMatch& town = state.m_rows[2].m_aMatches[kTermLocality];
    town.m_i32Kind = 3;
    town.m_i32Quality = 7;
    town.m_i32Score = 350000;
    town.m_mfMatch.m_i32Weight = 1;
    town.m_i64InputTermRow = kTermLocality;
    town.m_i64InputTermColumn = 1;
    const std::int32_t score = ScoreCheckingAll(state, 0x4 | 0x20 | 0x40 | 0x400, true);
    if (own) {
      EXPECT_LT(score, 900000) << readings;
    } else {
      EXPECT_EQ(score, 1000000) << readings;
    }
  }
}

// A postal code only another reading holds: "Avenida Sete de Setembro 1000,
// Salvador - BA" read as one text gives a reading with 1000 as the postal
// code beside the one with 1000 as the house number. The code the reference
// adds to the latter (no correction, 700,000) leaves its score at
// 1,000,000, as for the same address in lines; a postal code of the state's
// own reading left unmatched still lowers it.
TEST_F(RankingStateTest, CandidateScoreLeavesOutAPostalCodeOfAnotherReading) {
  for (const std::uint32_t readings : {0x2u, 0x3u}) {
    const bool own = (readings & 0x1) != 0;
    MatchState& state = ExactAddressState(1);
    ElementMatch& postal = state.m_emPostalCode;
    postal.m_i32Kind = 0;
    postal.m_i32Quality = 8;
    postal.m_i32Score = 700000;
    work.m_inputTermRows[kTermPostalCode].Clear();
    work.AddTerm(kTermPostalCode, 0, readings, "1000");
    const std::int32_t score = ScoreCheckingAll(state, 0x4 | 0x20 | 0x40, false);
    if (own) {
      EXPECT_LT(score, 1000000) << readings;
    } else {
      EXPECT_EQ(score, 1000000) << readings;
    }
  }
}

// A town's name alone as one complete text ("Belo Horizonte") is also read
// as a street BELO and a town HORIZONTE. That street does not weigh in the
// score of the state whose own reading takes the whole name for its town:
// the exact town scores 1,000,000, as the same line does. A street of
// another reading whose words this reading's town does not hold, or a
// street of the state's own reading, left unmatched, still lowers it.
TEST_F(RankingStateTest, CandidateScoreLeavesOutAStreetTheOwnTownHolds) {
  const struct {
    const char* town;
    const char* street;
    std::uint32_t streetReadings;
    bool leftOut;
  } cases[] = {
      {"BELO HORIZONTE", "BELO", 0x2, true},
      {"LYON", "SAINT MARTIN", 0x2, false},
      {"BELO HORIZONTE", "BELO", 0x3, false},
  };
  for (const auto& c : cases) {
    MatchState& state = StateWithoutItsStreet();
    work.AddTerm(kTermLocality, 1, 0x1, c.town);
    work.AddTerm(kTermLocality, 1, 0x2, "HORIZONTE");
    work.AddTerm(kTermStreet, 1, c.streetReadings, c.street);
    const std::int32_t score = ScoreCheckingAll(state, 0x4 | 0x40, false);
    if (c.leftOut) {
      EXPECT_EQ(score, 1000000) << c.town << " / " << c.street;
    } else {
      EXPECT_LT(score, 1000000) << c.town << " / " << c.street;
    }
  }
}

// The same for a town that opens with a number word ("SEVEN HILLS NSW" as
// one text): the other reading reads the town as the street SEVEN HILLS,
// whose terms name it SEVEN, 7 (the word in digits) and, with 7 taken for
// the house number, nothing (its text HILLS). None of them weighs in the
// score of the state whose reading is the whole town; a street of other
// words or digits ("8", "HILLS ROAD") still does, and so does every street
// beside a town without a number word.
TEST_F(RankingStateTest, CandidateScoreLeavesOutAStreetOfANumberedTownsWords) {
  const struct {
    const char* town;
    const char* name;  // the street term's name (its entry text)
    const char* text;  // the street term's whole text
    bool leftOut;
  } cases[] = {
      {"SEVEN HILLS", "SEVEN", "SEVEN HILLS", true},
      {"SEVEN HILLS", "7", "7 HILLS", true},
      {"SEVEN HILLS", "", "HILLS", true},
      {"SEVENTEEN MILE ROCKS", "17", "17 MILE ROCKS", true},
      {"SEVEN HILLS", "8", "8 HILLS", false},
      {"SEVEN HILLS", "", "HILLS ROAD", false},
      {"SURRY HILLS", "", "HILLS", false},
      {"SURRY HILLS", "7", "7 HILLS", false},
  };
  for (const auto& c : cases) {
    MatchState& state = StateWithoutItsStreet();
    work.AddTerm(kTermLocality, 1, 0x1, c.town);
    InputTerm& term = work.AddTerm(kTermStreet, 1, 0x2, c.name);
    term.m_usNormalizedText = Text(term.GetAllocator(), c.text);
    const std::int32_t score = ScoreCheckingAll(state, 0x4 | 0x40, false);
    if (c.leftOut) {
      EXPECT_EQ(score, 1000000) << c.town << " / " << c.text;
    } else {
      EXPECT_LT(score, 1000000) << c.town << " / " << c.text;
    }
  }
}

TEST_F(RankingStateTest, CountValuesAndWeakStates) {
  MatchState& state = work.m_matchState;
  state.Reset();
  ElementMatch& locality = state.m_rows[0].m_aMatches[kTermLocality];
  ElementMatch& province = state.m_rows[0].m_aMatches[kTermProvince];
  locality.m_i32CountValue = 3;
  province.m_i32CountValue = 2;
  work.ClearAreaCountValues(state);
  EXPECT_EQ(locality.m_i32CountValue, 0);
  EXPECT_EQ(province.m_i32CountValue, 0);

  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  ElementMatch& building = state.m_rows[0].m_aMatches[kTermBuilding];
  ElementMatch& organization = state.m_rows[0].m_aMatches[kTermOrganization];
  street.m_i32CountValue = 5;
  building.m_i32CountValue = 3;
  organization.m_i32CountValue = 3;
  organization.m_i32Kind = 4;
  work.NormaliseCountValues(state);
  EXPECT_EQ(street.m_i32CountValue, 5);
  EXPECT_EQ(building.m_i32CountValue, 0);
  EXPECT_EQ(organization.m_i32CountValue, 1);

  work.m_ui32TermSummary = 0x20;
  state.m_emPostalCode.m_i32Quality = 13;
  EXPECT_FALSE(work.IsStateWeak(state));
  work.m_ui32TermSummary = 0x60;
  state.m_emPostalCode.m_i32Kind = 3;
  state.m_aResults[0].m_i32Kind = 3;
  EXPECT_TRUE(work.IsStateWeak(state));
}

TEST_F(RankingStateTest, NoSavedStateIsNotConclusive) {
  EXPECT_FALSE(work.IsBestStateConclusive());
  Saved(950000);
  EXPECT_TRUE(work.IsBestStateConclusive());
}

TEST(TextHelpersTest, BracketsAndLastWords) {
  UniString out;
  RemoveBracketedPart(out, Text("MAIN ST (REAR)"));
  EXPECT_EQ(Narrow(out), "MAIN ST");
  RemoveBracketedPart(out, Text("A (B) C"));
  EXPECT_EQ(Narrow(out), "A  C");
  RemoveBracketedPart(out, Text("(A) B"));
  EXPECT_TRUE(out.IsEmpty());
  UniString t = Text("12 A");
  JoinLastWord(t);
  EXPECT_EQ(Narrow(t), "12A");
  UniString u = Text("12A");
  JoinLastWord(u);
  EXPECT_EQ(Narrow(u), "12A");
  EXPECT_TRUE(IsWordSeparator(u'/'));
  EXPECT_FALSE(IsWordSeparator(u'.'));
}

}  // namespace
}  // namespace QV
