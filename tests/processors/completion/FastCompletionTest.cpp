// FASTCOMPLETION: the completion ranking of a candidate, the weak-state
// test and the selection of the ranked states that become results.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/base/WideTextSupport.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

class CompletionProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::CompletesTypedPlace;
  using CountryProcessor::ComputeCandidateScore;
  using CountryProcessor::HasStrongPlaceTerm;
  using CountryProcessor::IsMatchStateIncomplete;
  using CountryProcessor::IsWeakMatchState;
  using CountryProcessor::m_bResultsCut;
  using CountryProcessor::m_bSkipImproveCheck;
  using CountryProcessor::m_tlPostalKeys;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_results;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_tlCompletionPrefixes;
  using CountryProcessor::m_ui16SearchKinds;
  using CountryProcessor::CollectCompletionPrefixes;
  using CountryProcessor::m_stDistinctMatchCount;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_ui64BestCandidate;
  using CountryProcessor::RankCompletionCandidate;
  using CountryProcessor::ResultLevel;
  using CountryProcessor::SelectResultMatchStates;
  using CountryProcessor::StoreCurrentCandidate;

  // Every element counts towards the total.
  std::uint16_t GetMatchingOptionWord() const override { return 0xFFFF; }

  static void Set(ElementMatch& m, std::int32_t kind, std::int32_t quality, std::int32_t score) {
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
  ElementMatch& Level1(int slot) { return *m_matchState.MatchAt(0, slot); }
  // An input term of `row` that holds `candidate`.
  void AddTerm(std::int64_t row, std::uint64_t candidate = 0) {
    SetBit(m_inputTermRows[row].AppendNew().m_bsCandidates, candidate);
  }

  // Saves the current state as ranked state `slot` with total `total` for
  // candidate `candidate`, its street entry told apart by the slot.
  void Rank(std::uint64_t slot, std::int32_t total, std::uint64_t candidate = 0) {
    m_matchState.m_i32Score = total;
    m_matchState.m_stCurrentCandidate = candidate;
    Level1(kTermStreet).m_i32Index = static_cast<std::int32_t>(100 + slot);
    StoreCurrentCandidate(slot, false);
    if (m_stSavedStatesInUse < slot + 1) m_stSavedStatesInUse = slot + 1;
  }
  // A state that counts as strong: exact street, postal code and locality.
  void MakeStrong() {
    m_matchState.Reset();
    Set(Level1(kTermStreet), 4, 13, 1000000);
    Set(Level1(kTermLocality), 4, 13, 1000000);
    Set(m_matchState.m_emPostalCode, 4, 13, 1000000);
    m_matchState.m_i32Score = 900000;
  }
  // A weak state (a locality of kind 3 without a postal code) whose street
  // is exact.
  void MakeWeak() {
    MakeStrong();
    Set(Level1(kTermLocality), 3, 7, 800000);
    Set(m_matchState.m_emPostalCode, 0, 8, 0);
  }
};

class FastCompletionTest : public CountryProcessorFixture {
 protected:
  CompletionProbe& Make(int candidates = 1) {
    AddParseCandidates(candidates);
    probe = std::make_unique<CompletionProbe>(Arguments(Country::kDEU, kProcessFastCompletion));
    probe->m_matchState.Reset();
    return *probe;
  }
  std::unique_ptr<CompletionProbe> probe;
};

// The step ends before scoring (the total stays as it was) for a weak
// postal code unless another element is present and scores above 600,000.
TEST_F(FastCompletionTest, WeakPostalCodeNeedsAStrongElement) {
  struct Case {
    std::int32_t postalQuality, postalScore, streetQuality, streetScore;
    bool scored;
  } cases[] = {
      {7, 550000, 8, 0, false},       // at the limit, nothing else
      {7, 550000, 8, 900000, false},  // a street score without a present street
      {7, 550000, 7, 600000, false},  // not above 600,000
      {7, 550000, 7, 600001, true},
      {9, 550001, 8, 0, true},        // above the limit
      {8, 900000, 8, 0, false},       // not matched
  };
  for (const Case& c : cases) {
    CompletionProbe& p = Make();
    CompletionProbe::Set(p.m_matchState.m_emPostalCode, 4, c.postalQuality, c.postalScore);
    CompletionProbe::Set(p.Level1(kTermStreet), 4, c.streetQuality, c.streetScore);
    p.m_matchState.m_i32Score = -1;
    p.RankCompletionCandidate();
    EXPECT_EQ(p.m_matchState.m_i32Score != -1, c.scored)
        << c.postalQuality << " " << c.postalScore << " " << c.streetScore;
  }
}

// A house number of 250,000 beside an exact street is scored as 500,000
// and keeps its own score; an unmatched locality is read as 900,000.
TEST_F(FastCompletionTest, CompletionReadingsOfNumberAndLocality) {
  CompletionProbe& p = Make();
  CompletionProbe::Set(p.m_matchState.m_emPostalCode, 4, 13, 1000000);
  CompletionProbe::Set(p.Level1(kTermStreet), 4, 13, 1000000);
  CompletionProbe::Set(p.Level1(kTermLocality), 0, 8, 0);
  p.m_matchState.m_aResults[0].m_i32Score = 250000;
  p.RankCompletionCandidate();
  EXPECT_EQ(p.m_matchState.m_aResults[0].m_i32Score, 250000);
  EXPECT_EQ(p.Level1(kTermLocality).m_i32Score, 900000);
}

// An incomplete state whose outcome the input does not allow loses
// 150,000, unless its candidate was read on its place alone.
TEST_F(FastCompletionTest, IncompleteStateLosesUnlessPlaceOnly) {
  std::int32_t totals[2] = {};
  for (const bool streetTerm : {false, true}) {
    CompletionProbe& p = Make();
    p.m_ui32TermSummary = 0x6C;      // street, house number, locality
    p.m_ui16OutcomeOptions = 0x400;  // the street outcome is not allowed
    if (streetTerm) p.AddTerm(kTermStreet);
    p.MakeStrong();
    p.m_matchState.m_aResults[0].m_i32Quality = 8;  // the number not matched
    p.m_matchState.m_aResults[0].m_i32Score = 900000;
    ASSERT_NE(p.IsMatchStateIncomplete(p.m_matchState), 0);
    p.RankCompletionCandidate();
    totals[streetTerm ? 1 : 0] = p.m_matchState.m_i32Score;
  }
  EXPECT_GE(totals[1], 250000);
  EXPECT_EQ(totals[0] - totals[1], 150000);
}

TEST_F(FastCompletionTest, WeakStates) {
  CompletionProbe& p = Make();
  auto weak = [&p] { return p.IsWeakMatchState(p.m_matchState); };
  // A street of quality 7 that scored nothing, nothing else strong.
  p.MakeStrong();
  CompletionProbe::Set(p.Level1(kTermStreet), 4, 7, 0);
  EXPECT_TRUE(weak());
  CompletionProbe::Set(p.Level1(kTermBuilding), 4, 7, 800000);
  EXPECT_FALSE(weak());  // a strong building
  // A locality of kind 3: weak with an unmatched postal code, or one of
  // quality 7 below 690,000.
  p.MakeStrong();
  CompletionProbe::Set(p.Level1(kTermLocality), 3, 7, 900000);
  CompletionProbe::Set(p.m_matchState.m_emPostalCode, 4, 7, 689999);
  EXPECT_TRUE(weak());
  p.m_matchState.m_emPostalCode.m_i32Score = 690000;
  EXPECT_FALSE(weak());
  // Otherwise by the total.
  p.MakeStrong();
  p.m_matchState.m_i32Score = 400000;
  EXPECT_TRUE(weak());
  p.m_matchState.m_i32Score = 400001;
  EXPECT_FALSE(weak());
  // A typed street left without any match beside an exact place is weak
  // however high the total; without a typed street the total decides.
  p.MakeStrong();
  p.m_matchState.m_i32Score = 1000000;
  CompletionProbe::Set(p.Level1(kTermStreet), 0, 0, 0);
  p.m_ui32TermSummary = 0x64;
  EXPECT_TRUE(weak());
  p.m_ui32TermSummary = 0x60;
  EXPECT_FALSE(weak());
}

// The gap code: the summary bits of the level-1 street side that the state
// left unmatched (an element without a match, or one of quality 8; a house
// number of quality 8).
TEST_F(FastCompletionTest, GapCodeOfAnIncompleteState) {
  CompletionProbe& p = Make();
  struct Case {
    std::uint32_t summary;
    std::int32_t streetKind, streetQuality, numberQuality;
    std::int32_t gap;
  };
  const Case cases[] = {
      {0x64, 4, 13, 0, 0},       // the typed street matched
      {0x64, 0, 0, 0, 0x4},      // matched on the place alone
      {0x64, 4, 8, 0, 0x4},      // street text present, not matched
      {0x60, 0, 0, 0, 0},        // no street typed
      {0x6C, 4, 13, 13, 0},      // street and house number matched
      {0x6C, 4, 13, 8, 0x8},     // the house number not matched
      {0x7D, 0, 0, 8, 0x1D},     // organisation, street, number, delivery service
  };
  for (const Case& c : cases) {
    p.MakeStrong();
    CompletionProbe::Set(p.Level1(kTermStreet), c.streetKind, c.streetQuality, 900000);
    p.m_matchState.m_aResults[0].m_i32Quality = c.numberQuality;
    p.m_ui32TermSummary = c.summary;
    EXPECT_EQ(p.IsMatchStateIncomplete(p.m_matchState), c.gap)
        << std::hex << c.summary << " " << c.streetKind << " " << c.streetQuality;
  }
}

// A state matched on the place alone ranks beside the completed street: the
// street state is the only result and the level is strong.
// So it does where the street was read for the street state's reading
// alone (the place state's reading holds no street term).
TEST_F(FastCompletionTest, PlaceOnlyStateGivesWayToTheStreet) {
  for (const bool streetOfReading1 : {false, true}) {
    CompletionProbe& p = Make(2);
    p.m_ui32TermSummary = 0x64;
    if (streetOfReading1) p.AddTerm(kTermStreet, 1);
    p.MakeStrong();
    CompletionProbe::Set(p.Level1(kTermStreet), 0, 0, 0);
    p.Rank(0, 850000, 0);
    p.MakeStrong();
    CompletionProbe::Set(p.Level1(kTermStreet), 4, 7, 941000);
    p.Rank(1, 860000, 1);
    p.m_i32BestScore = 860000;
    p.SelectResultMatchStates();
    EXPECT_EQ(p.ResultLevel(), 5) << streetOfReading1;
    EXPECT_EQ(p.m_ui64BestCandidate, 1u) << streetOfReading1;
    EXPECT_EQ(p.m_matchStates[0].m_i32Score, 0) << streetOfReading1;  // unselected
    EXPECT_EQ(p.m_results.Count(), 1u) << streetOfReading1;
  }
}

// A complete text read both as a place and as a street of the place's name
// puts a street in the run's summary; a state of the place reading is
// judged by its own terms: no typed street is missing from it. A state of
// a reading that holds the street term still lacks it. The same holds for
// the other street-side groups.
TEST_F(FastCompletionTest, StateIsJudgedByTheTermsOfItsReading) {
  struct Case {
    std::uint64_t stateReading;
    std::int64_t row;                     // the term row of one term
    std::vector<std::uint64_t> readings;  // the readings that term holds
    std::uint32_t summary;
    std::int32_t gap;
    bool weak;
  } cases[] = {
      {0, kTermStreet, {1}, 0xC4, 0, false},       // the place reading beside the street one
      {1, kTermStreet, {1}, 0xC4, 0x4, true},      // the street reading, its street unmatched
      {0, kTermStreet, {0, 1}, 0xC4, 0x4, true},   // both readings hold the street
      {0, kTermStreet, {}, 0xC4, 0x4, true},       // no term: the summary alone decides
      {0, kTermStreet, {1}, 0xCC, 0, false},       // nor is its house number missing
      {0, kTermDeliveryService, {1}, 0xD0, 0, false},
      {1, kTermDeliveryService, {1}, 0xD0, 0x10, false},
      {0, kTermBuilding, {1}, 0xC2, 0, false},
  };
  for (const Case& c : cases) {
    CompletionProbe& p = Make(2);
    p.m_ui32TermSummary = c.summary;
    InputTerm& term = p.m_inputTermRows[c.row].AppendNew();
    for (const std::uint64_t r : c.readings) SetBit(term.m_bsCandidates, r);
    p.MakeStrong();
    p.m_matchState.m_i32Score = 1000000;
    CompletionProbe::Set(p.Level1(kTermStreet), 0, 0, 0);
    p.m_matchState.m_aResults[0].m_i32Quality = 8;
    p.m_matchState.m_stCurrentCandidate = c.stateReading;
    EXPECT_EQ(p.IsMatchStateIncomplete(p.m_matchState), c.gap)
        << c.stateReading << " " << c.row << " " << std::hex << c.summary;
    EXPECT_EQ(p.IsWeakMatchState(p.m_matchState), c.weak) << c.stateReading << " " << c.row;
  }
}

// The place reading's state, the only one ranked, is a strong result.
TEST_F(FastCompletionTest, PlaceReadingBesideAStreetReadingIsStrong) {
  CompletionProbe& p = Make(2);
  p.m_ui32TermSummary = 0xC4;
  p.AddTerm(kTermStreet, 1);
  p.MakeStrong();
  CompletionProbe::Set(p.Level1(kTermStreet), 0, 0, 0);
  p.Rank(0, 900000, 0);
  p.m_i32BestScore = 900000;
  p.SelectResultMatchStates();
  EXPECT_EQ(p.ResultLevel(), 5);
  EXPECT_EQ(p.m_results.Count(), 1u);
  EXPECT_EQ(p.m_matchStates[0].m_i32Score, 900000);
}

// In WIDE, a strong first state whose postal code matched weakly (quality
// 7) beside an exact-enough street and an unmatched locality narrows the
// search to its postal code; otherwise the postal keys stay as they are.
TEST_F(FastCompletionTest, WidePostalPromotionOfTheFirstState) {
  for (const bool wide : {false, true}) {
    process.OptimizationLevel = wide ? kOptimizationLevelWide : 0;
    CompletionProbe& p = Make();
    p.m_ui32TermSummary = 0x64;
    p.MakeStrong();
    CompletionProbe::Set(p.Level1(kTermStreet), 4, 7, 900000);
    CompletionProbe::Set(p.Level1(kTermLocality), 0, 8, 0);
    CompletionProbe::Set(p.m_matchState.m_emPostalCode, 4, 7, 800000);
    p.m_matchState.m_emPostalCode.m_usText = Testing::Wide("10115");
    p.Rank(0, 900000);
    p.m_i32BestScore = 900000;
    p.SelectResultMatchStates();
    ASSERT_EQ(p.m_tlPostalKeys.Count(), wide ? 1u : 0u);
    EXPECT_EQ(p.m_bSkipImproveCheck, wide ? 1 : 0);
    if (wide) {
      EXPECT_EQ(ProcessorTesting::Narrow(p.m_tlPostalKeys[0]->m_usText), "10115");
    }
    EXPECT_EQ(p.m_results.Count(), 1u) << wide;  // the state stays selected
  }
}

// The promotion also takes a final locality (a code above 9), but never a
// state whose reference is of kind 0x20.
TEST_F(FastCompletionTest, WidePostalPromotionNeedsAnUnmatchedOrFinalLocality) {
  struct Case {
    const char* what;
    std::int32_t localityKind;
    std::int32_t localityQuality;
    std::int32_t localityScore;
    std::uint32_t referenceKind;
    bool promoted;
  };
  const Case cases[] = {
      {"locality unmatched", 0, 8, 0, 0, true},
      {"locality exact", 6, 13, 1000000, 0, true},
      {"locality settled by a country rule", 5, 10, 900000, 0, true},
      {"locality only good", 4, 7, 900000, 0, false},
      {"a reference of kind 0x20", 0, 8, 0, 0x20, false},
  };
  process.OptimizationLevel = kOptimizationLevelWide;
  for (const Case& c : cases) {
    CompletionProbe& p = Make();
    p.m_ui32TermSummary = 0x64;
    p.MakeStrong();
    CompletionProbe::Set(p.Level1(kTermStreet), 4, 7, 900000);
    CompletionProbe::Set(p.Level1(kTermLocality), c.localityKind, c.localityQuality,
                         c.localityScore);
    CompletionProbe::Set(p.m_matchState.m_emPostalCode, 4, 7, 800000);
    p.m_matchState.m_emPostalCode.m_usText = Testing::Wide("10115");
    p.m_matchState.m_ui32ReferenceKind = c.referenceKind;
    p.Rank(0, 900000);
    p.m_i32BestScore = 900000;
    p.SelectResultMatchStates();
    EXPECT_EQ(p.m_tlPostalKeys.Count(), c.promoted ? 1u : 0u) << c.what;
  }
}

// Without a ranked state the level is 8 ("nothing"), no result is built
// and the best candidate stays as it was.
TEST_F(FastCompletionTest, NoRankedStateSelectsNothing) {
  CompletionProbe& p = Make();
  p.m_ui64BestCandidate = 5;
  p.SelectResultMatchStates();
  EXPECT_EQ(p.ResultLevel(), 8);
  EXPECT_EQ(p.m_results.Count(), 0u);
  EXPECT_EQ(p.m_ui64BestCandidate, 5u);
}

// A strong selected state gives level 5; of two equal best totals the
// earlier is the best; the results stop at the result limit.
TEST_F(FastCompletionTest, StrongStatesBestFirstUpToTheLimit) {
  CompletionProbe& p = Make(3);
  result.MaxResultCount = 2;
  for (std::uint64_t k = 0; k < 3; ++k) {
    p.MakeStrong();
    p.Rank(k, k == 0 ? 800000 : 900000, k);
  }
  p.m_i32BestScore = 900000;
  p.SelectResultMatchStates();
  EXPECT_EQ(p.ResultLevel(), 5);
  EXPECT_EQ(p.m_ui64BestCandidate, 1u);
  EXPECT_EQ(p.m_results.Count(), 2u);
}

// The selection counts the reference entries its states name: states of
// one street, locality and postal-code entry count once (two readings of
// the input that matched one entry), entries of one text twice (one street
// under two postal codes, two places of one name); a place reached without
// its code is the entry of the state that holds its code; a state left
// unselected does not count, and each selection counts afresh.
TEST_F(FastCompletionTest, SelectionCountsTheDistinctReferenceEntries) {
  struct Entry {
    std::int32_t street, locality, postal, total;
  };
  struct Case {
    const char* what;
    std::vector<Entry> states;
    std::uint64_t distinct;
  };
  const Case cases[] = {
      {"one street", {{7, 1, 15, 900000}}, 1},
      {"one entry read two ways", {{7, 1, 15, 900000}, {7, 1, 15, 900000}}, 1},
      {"one street under two postal codes", {{7, 1, 15, 900000}, {7, 1, 16, 900000}}, 2},
      {"two places of one name", {{-1, 3, -1, 900000}, {-1, 4, -1, 900000}, {-1, 3, -1, 900000}}, 2},
      {"a place alone and under its code", {{-1, 3, -1, 900000}, {-1, 3, 20, 900000}}, 1},
      {"a place alone and under two codes", {{-1, 3, 20, 900000}, {-1, 3, -1, 900000}, {-1, 3, 21, 900000}}, 2},
      {"a state left unselected", {{7, 1, 15, 900000}, {8, 1, 15, 0}}, 1},
      {"nothing ranked", {}, 0},
  };
  for (const Case& c : cases) {
    CompletionProbe& p = Make(3);
    result.MaxResultCount = 5;
    // A count left over from an earlier selection of the run.
    p.m_stDistinctMatchCount = 9;
    for (std::uint64_t k = 0; k < c.states.size(); ++k) {
      const Entry& e = c.states[k];
      p.MakeStrong();
      // Every state reads alike: only the entries tell them apart.
      p.Level1(kTermStreet).m_usText = Testing::Wide("MAIN ST");
      p.Level1(kTermLocality).m_usText = Testing::Wide("SPRINGFIELD");
      p.Rank(k, e.total, k);
      MatchState& ranked = p.m_matchStates[k];
      ranked.MatchAt(0, kTermStreet)->m_i32Index = e.street;
      ranked.MatchAt(0, kTermLocality)->m_i32Index = e.locality;
      ranked.m_emPostalCode.m_i32Index = e.postal;
    }
    p.m_i32BestScore = 900000;
    p.SelectResultMatchStates();
    EXPECT_EQ(p.m_stDistinctMatchCount, c.distinct) << c.what;
  }
}

// Weak states beside street-side input: the level becomes 7 and the
// state's total is raised by 150,000, never past 1,000,000 — unless the
// state's candidate holds no street-side term (it was read on its place
// alone).
TEST_F(FastCompletionTest, WeakStateIsRaisedUpToTheTop) {
  struct Case {
    std::int32_t total;
    bool streetSideTerm;
    std::int32_t raised;
  };
  const Case cases[] = {
      {500000, true, 650000}, {900000, true, 1000000}, {500000, false, 500000}};
  for (const Case& c : cases) {
    CompletionProbe& p = Make();
    p.m_ui32TermSummary = 0x1;
    if (c.streetSideTerm) p.AddTerm(kTermOrganization);
    p.AddTerm(kTermLocality);
    p.m_ui16OutcomeOptions = 0x400;  // the street-only outcome is not allowed
    p.MakeWeak();
    p.Rank(0, c.total);
    p.m_i32BestScore = c.total;
    p.SelectResultMatchStates();
    EXPECT_EQ(p.ResultLevel(), 7);
    EXPECT_EQ(p.m_matchStates[0].m_i32Score, c.raised) << c.total << " " << c.streetSideTerm;
  }
}

// A state completes the place typed alone when its locality begins with
// the typed letters, case, accents, separators and SAINT against ST aside
// (the last typed word may be cut short: SAINT goes on as SAINTES); a
// street-side term or a postal code in the input makes it no place typed
// alone. Such a state is listed beside the exact name, whatever its total.
TEST_F(FastCompletionTest, StateCompletesThePlaceTypedAlone) {
  struct Case {
    const char16_t* typed;
    const char16_t* locality;
    std::uint32_t summary;
    bool completes;
  };
  const Case cases[] = {
      {u"STONE", u"STONE", 0x40, true},
      {u"STONE", u"STONEHAVEN", 0x40, true},
      {u"Stone", u"STONEY STANTON", 0x40, true},
      {u"FORD", u"FORD END", 0x40, true},
      {u"ASHTON UNDER", u"ASHTON-UNDER-LYNE", 0x40, true},
      {u"acara", u"ACARA\u00DA", 0x40, true},
      {u"SAINT-LEONARD", u"ST LEONARD DE NOBLAT", 0x40, true},
      {u"ST LEONARD", u"SAINT LEONARD DES BOIS", 0x40, true},
      {u"STE ANNE", u"SAINTE-ANNE-DES-MONTS", 0x40, true},
      {u"SAINT", u"SAINTES", 0x40, true},
      {u"STONE", u"STOKE", 0x40, false},
      {u"STONEHAVEN", u"STONE", 0x40, false},
      {u"SAINT LEONARD", u"SAINTES", 0x40, false},
      {u"-", u"STONE", 0x40, false},
      {u"STONE", u"STONEHAVEN", 0x40 | 0x1, false},
      {u"STONE", u"STONEHAVEN", 0x40 | 0x20, false},
  };
  for (const Case& c : cases) {
    CompletionProbe& p = Make();
    InputTerm& term = p.m_inputTermRows[kTermLocality].AppendNew();
    term.m_usNormalizedText = ProcessorTesting::Wide(c.typed);
    ElementMatch& locality = p.Level1(kTermLocality);
    locality.m_usText = ProcessorTesting::Wide(c.locality);
    locality.m_pInputTerm = &term;
    p.m_ui32TermSummary = c.summary;
    EXPECT_EQ(p.CompletesTypedPlace(p.m_matchState), c.completes) << "case " << (&c - cases);
  }
}

// With a cut candidate count every total loses 80,000, but none falls
// below 0.
TEST_F(FastCompletionTest, CutCountLowersTotalsDownToZero) {
  CompletionProbe& p = Make();
  result.MaxResultCount = 1;
  p.m_bResultsCut = 1;
  p.MakeStrong();
  CompletionProbe::Set(p.Level1(kTermStreet), 4, 7, 900000);
  p.Rank(0, 50000);
  p.Rank(1, 900000);
  p.m_i32BestScore = 900000;
  p.SelectResultMatchStates();
  EXPECT_EQ(p.m_matchStates[0].m_i32Score, 0);
  EXPECT_EQ(p.m_matchStates[1].m_i32Score, 820000);
}

// Only a locality or postal-code term rated above 2 is a strong place.
TEST_F(FastCompletionTest, StrongPlaceTerms) {
  const struct {
    std::int64_t row;
    std::uint8_t strength;
    bool strong;
  } cases[] = {
      {kTermLocality, 3, true},   {kTermPostalCode, 3, true}, {kTermLocality, 2, false},
      {kTermPostalCode, 0, false}, {kTermProvince, 3, false}, {kTermStreet, 9, false},
  };
  for (const auto& c : cases) {
    CompletionProbe& p = Make();
    EXPECT_FALSE(p.HasStrongPlaceTerm());
    InputTerm& weak = p.m_inputTermRows[c.row].AppendNew();
    weak.m_ui8Strength = 1;
    InputTerm& term = p.m_inputTermRows[c.row].AppendNew();
    term.m_ui8Strength = c.strength;
    EXPECT_EQ(p.HasStrongPlaceTerm(), c.strong) << c.row << " " << int{c.strength};
  }
}

// The completion prefixes: the first two characters of every word of a
// term's second key and of its key word; one prefix per text, holding the
// candidates of every term that gave it. A street keyword gives none
// unless it is the first word; a term whose second key is empty or one
// blank gives none, not even from its key word.
TEST_F(FastCompletionTest, CompletionPrefixesOfTheStreetTerms) {
  CompletionProbe& p = Make();
  auto add = [&p](const char* second, const char* key, std::uint64_t candidate) {
    InputTerm& term = p.m_inputTermRows[kTermStreet].AppendNew();
    term.m_usSecondaryKey = Testing::Wide(second);
    term.m_usKey = Testing::Wide(key);
    SetBit(term.m_bsCandidates, candidate);
  };
  add("CHAUSSEE", "CHAUSSEE", 0);
  add("CHARITE PLATZ", "XY", 1);
  add(" ", "ZZ", 2);
  add("", "QQ", 3);
  add("PLATZ", "PLATZ", 4);
  p.CollectCompletionPrefixes(kTermStreet);
  std::vector<std::string> texts;
  for (std::uint64_t i = 0; i < p.m_tlCompletionPrefixes.Count(); ++i) {
    texts.push_back(ProcessorTesting::Narrow(p.m_tlCompletionPrefixes[i]->m_usText));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"CH", "XY", "PL"}));
  const ZBRL::BitSet& ch = p.m_tlCompletionPrefixes[0]->m_bsCandidates;
  EXPECT_TRUE(TestBit(ch, 0));
  EXPECT_TRUE(TestBit(ch, 1));
  EXPECT_FALSE(TestBit(ch, 2));
  EXPECT_EQ(p.m_tlCompletionPrefixes[0]->m_bWholeTextKey, 1);  // a first word
  EXPECT_TRUE(TestBit(p.m_tlCompletionPrefixes[2]->m_bsCandidates, 4));
}

// The country's repair of a candidate runs before the rules in this mode
// too, once for every candidate that takes part.
class RepairCounter : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  void RewriteCandidate(CandidateRecord& candidate) override {
    ++repairs;
    CountryProcessor::RewriteCandidate(candidate);
  }
  int repairs = 0;
};

TEST_F(FastCompletionTest, EveryCandidateIsRepairedBeforeTheRules) {
  AddParseCandidates(3);
  RepairCounter p(Arguments(Country::kDEU, kProcessFastCompletion));
  p.Run();
  EXPECT_EQ(p.repairs, 3);
}

// Counts the country-rule step, which only the candidate rules reach.
class RuleCounter : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  bool ApplyCountryRules(CandidateRecord& candidate) override {
    ++countryRules;
    return CountryProcessor::ApplyCountryRules(candidate);
  }
  int countryRules = 0;
};

// An input given as one complete text takes the complete-address rules,
// not the candidate rules; lines take the candidate rules.
TEST_F(FastCompletionTest, SingleLineInputTakesTheCompleteAddressRules) {
  Testing::ReferenceDataWriter writer;
  writer.settings.referenceKindFlags = 0x44;
  UseDatabase(writer, "DEU5FC.MD");
  for (const bool singleLine : {true, false}) {
    inputRecord.Clear();
    parseCandidates.Clear();
    if (singleLine) {
      inputRecord.SetAddressCompleteElementList(
          inputRecord.AddAddressCompleteEntry(0x1, 0), 0,
          ElementItemList(&allocator, ProcessorTesting::Text("STREET 0 1, 10115 BERLIN"), 0, 0, UniString(&allocator)));
    } else {
      for (const char* line : {"STREET 0 1", "10115 BERLIN"}) {
        inputRecord.SetFormattedAddressLineElementList(
            inputRecord.AddFormattedAddressLineEntry(0x1, 0), 0,
            ElementItemList(&allocator, ProcessorTesting::Text(line), 0, 0, UniString(&allocator)));
      }
    }
    AddParseCandidates(2);
    RuleCounter p(Arguments(Country::kDEU, kProcessFastCompletion));
    p.Run();
    if (singleLine) {
      EXPECT_EQ(p.countryRules, 0);
    } else {
      EXPECT_GE(p.countryRules, 2) << "every parse candidate goes through the candidate rules";
    }
  }
}

}  // namespace
}  // namespace QV
