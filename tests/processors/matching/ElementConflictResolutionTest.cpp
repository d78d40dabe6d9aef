// Element-match conflict resolution: the drop primitive, the weak-match
// penalty, the first-letter and weak-locality tests and the step's own
// rules that end in the ranking.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class ConflictProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_bIgnoreCandidateIndex;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_termCoverage;
  using CountryProcessor::m_usElementPresence;
  using CountryProcessor::HasResultNote;
  using CountryProcessor::SelectedCandidates;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::m_ui16SecondSettingFlags;
  using CountryProcessor::m_bRedistributeText;
  using CountryProcessor::m_i32CompleteStreetScore;
  using CountryProcessor::m_pGroupStore;
  ElementMatch& Match(std::uint64_t row, std::int64_t kind) {
    while (m_matchState.m_rows.Count() <= row) m_matchState.m_rows.AppendNew();
    return m_matchState.m_rows[row].m_aMatches[kind];
  }
};

class ElementConflictResolutionTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<ConflictProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    auto p = std::make_unique<ConflictProbe>(Arguments(country, mode));
    p->m_matchState.Reset();
    return p;
  }
  // A probe whose current candidate is a record of its own (the candidate
  // choice and revalidation are not under test).
  std::unique_ptr<ConflictProbe> MakeWithCandidate(std::int32_t country) {
    auto p = Make(country);
    p->m_bIgnoreCandidateIndex = 1;
    p->m_candidates.AppendNew();
    return p;
  }
  static void SetMatch(ElementMatch& m, std::int32_t kind, std::int32_t quality, std::int32_t score) {
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
};

TEST_F(ElementConflictResolutionTest, FiveWeakMatchesCost100000) {
  auto p = Make(Country::kDEU);
  p->m_matchState.m_i32Score = 900000;
  p->m_matchState.m_emPostalCode.m_i32Quality = 6;
  for (std::int64_t k : {kTermStreet, kTermLocality, kTermProvince, kTermBuilding}) p->Match(0, k).m_i32Quality = 6;
  p->ApplyWeakMatchPenalties();
  EXPECT_EQ(p->m_matchState.m_i32Score, 800000);
  // The second row counts too; the total never falls below 0.
  p->Match(1, kTermStreet).m_i32Quality = 6;
  p->m_matchState.m_i32Score = 100000;
  p->ApplyWeakMatchPenalties();
  EXPECT_EQ(p->m_matchState.m_i32Score, 0);
}

TEST_F(ElementConflictResolutionTest, DubaiDropsWeakDeeperLocalities) {
  struct Case {
    std::int32_t streetScore;
    std::int32_t localityScore;
    bool dropped;
  };
  for (const Case& c : {Case{900000, 799999, true}, Case{900000, 800000, false}, Case{880000, 799999, false}}) {
    auto p = Make(Country::kARE);
    p->Match(0, kTermStreet).m_i32Score = c.streetScore;
    p->Match(0, kTermStreet).m_usText = Text("STREET 12");
    p->Match(0, kTermLocality).m_usText = Text("DUBAI");
    for (std::uint64_t row = 1; row <= 2; ++row) {
      p->Match(row, kTermLocality).m_i32Kind = 4;
      p->Match(row, kTermLocality).m_i32Quality = 7;
      p->Match(row, kTermLocality).m_i32Score = c.localityScore;
    }
    p->DropConflictingElementMatches();
    for (std::uint64_t row = 1; row <= 2; ++row) {
      EXPECT_EQ(p->Match(row, kTermLocality).m_i32Score == 0, c.dropped) << c.streetScore << " " << c.localityScore;
    }
  }
}

TEST_F(ElementConflictResolutionTest, PostalScoresNearTheTopAreEvened) {
  for (std::int32_t score : {850000, 850001, 899999, 900000}) {
    auto p = Make(Country::kDEU);
    p->m_matchState.m_emPostalCode.m_i32Quality = 7;
    p->m_matchState.m_emPostalCode.m_i32Score = score;
    p->DropConflictingElementMatches();
    const bool evened = score > 850000 && score < 900000;
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Score, evened ? 875000 : score) << score;
  }
}

TEST_F(ElementConflictResolutionTest, RematchAndFastCompletionStopEarly) {
  auto p = Make(Country::kDEU);
  p->m_bInRematch = 1;
  p->m_matchState.m_emPostalCode.m_i32Quality = 7;
  p->m_matchState.m_emPostalCode.m_i32Score = 860000;
  p->DropConflictingElementMatches();
  EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Score, 860000);
  EXPECT_EQ(p->m_stSavedStatesInUse, 0u);
  auto fast = Make(Country::kDEU, kProcessFastCompletion);
  fast->m_matchState.m_emPostalCode.m_i32Quality = 7;
  fast->m_matchState.m_emPostalCode.m_i32Score = 860000;
  fast->DropConflictingElementMatches();
  EXPECT_EQ(fast->m_matchState.m_emPostalCode.m_i32Score, 860000);
  // Outside FASTCOMPLETION the candidate is ranked.
  p->m_bInRematch = 0;
  p->DropConflictingElementMatches();
  EXPECT_EQ(p->m_stSavedStatesInUse, 1u);
}

TEST_F(ElementConflictResolutionTest, DropWithResetKeepsPresentInput) {
  auto p = Make(Country::kDEU);
  ElementMatch& building = p->Match(0, kTermBuilding);
  building.m_i32Kind = 4;
  building.m_i32Quality = 7;
  building.m_i32Score = 800000;
  p->DropElementMatch(p->m_matchState, kTermBuilding, 0, false);
  EXPECT_EQ(building.m_i32Score, 800000);
  EXPECT_EQ(building.m_bUnmatched, 1);
  p->DropElementMatch(p->m_matchState, kTermBuilding, 0, true);
  EXPECT_EQ(building.m_i32Kind, 0);
  EXPECT_EQ(building.m_i32Score, 0);
  // Past the rows the checked form changes nothing.
  p->DropElementMatchChecked(p->m_matchState, kTermBuilding, 5, true);
  EXPECT_EQ(p->m_matchState.m_rows.Count(), 1u);
}

TEST_F(ElementConflictResolutionTest, WeakLocalityOrStreet) {
  struct Case {
    std::int32_t country;
    std::int32_t street;
    std::int32_t number;
    bool weak;
  };
  const Case cases[] = {
      {Country::kDEU, 950000, 0, false}, {Country::kDEU, 949999, 0, true},  // one row: below high
      {Country::kDEU, 930000, 13, false}, {Country::kDEU, 929999, 13, true},
      {Country::kFRA, 920000, 0, false},  {Country::kFRA, 899999, 0, true},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    p->m_matchState.m_emPostalCode.m_i32Score = 900000;
    p->Match(0, kTermStreet).m_i32Score = c.street;
    p->m_matchState.m_aResults[0].m_i32Quality = c.number;
    EXPECT_EQ(p->IsWeakLocalityOrStreet(), c.weak) << c.country << " " << c.street;
  }
}

// An exact sub-building number settles a sub-building match that is not
// exact: linked to the number's input term when that term holds no words
// but its number, taken over without a link when the match has no text
// and no input; a match of other words stays.
TEST_F(ElementConflictResolutionTest, SubBuildingSettledByItsExactNumber) {
  struct Case {
    const char* matchText;
    std::int32_t quality;
    const char* termText;  // nullptr: the number names no input term
    bool settled;
    bool linked;
  };
  const Case cases[] = {
      {"APT", 7, "12", true, true},    {"APT", 7, " ", true, true},  {"APT", 7, "APT 12", false, false},
      {"", 8, "APT 12", true, true},   {"", 8, nullptr, true, false}, {"APT", 7, nullptr, false, false},
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU);
    // The candidate choice and revalidation are not under test here.
    p->m_bIgnoreCandidateIndex = 1;
    ElementResult& number = p->m_matchState.m_aResults[5];
    number.m_i32Quality = 13;
    number.m_i32Kind = 6;
    number.m_i32Score = 1000000;
    ElementMatch& sub = p->Match(0, kTermSubBuilding);
    sub.m_usText = Text(c.matchText);
    sub.m_i32Quality = c.quality;
    sub.m_i32Kind = c.quality == 8 ? 0 : 4;
    sub.m_i32Score = c.quality == 8 ? 0 : 800000;
    if (c.termText != nullptr) {
      InputTerm& term = p->m_inputTermRows[kTermSubBuilding].AppendNew();
      term.m_usEntryText = Text(c.termText);
      TermCoverageRecord& coverage = p->m_termCoverage.AppendNew();
      coverage.m_ai64Rows[5] = kTermSubBuilding;
      coverage.m_ai64Columns[5] = 0;
      number.m_i64CoverageIndex = 0;
    } else {
      number.m_i64CoverageIndex = 3;  // past the coverage list
    }
    p->DropConflictingElementMatches();
    const ElementMatch& after = p->m_matchState.m_rows[0].m_aMatches[kTermSubBuilding];
    EXPECT_EQ(after.m_i32Quality, c.settled ? 13 : c.quality) << c.matchText << "/" << (c.termText ? c.termText : "-");
    if (c.settled) {
      EXPECT_EQ(after.m_i32Kind, 6);
      EXPECT_EQ(after.m_i32Score, 1000000);
    }
    EXPECT_EQ(after.m_i64InputTermColumn, c.linked ? 0 : -1) << c.matchText;
  }
}

// With the candidate index ignored, the state's candidate is the one past
// the rule candidates; otherwise the candidate with the most element
// points among those in play is chosen.
TEST_F(ElementConflictResolutionTest, CurrentCandidateChoice) {
  auto ignored = Make(Country::kDEU);
  ignored->m_bIgnoreCandidateIndex = 1;
  ignored->m_addedCandidates.AppendNew();
  ignored->m_addedCandidates.AppendNew();
  ignored->DropConflictingElementMatches();
  EXPECT_EQ(ignored->m_matchState.m_stCurrentCandidate, 2u);

  auto p = Make(Country::kDEU);
  p->m_addedCandidates.AppendNew();
  p->m_addedCandidates.AppendNew();
  SetBit(p->SelectedCandidates(), 0);
  SetBit(p->SelectedCandidates(), 1);
  InputTerm& term = p->m_inputTermRows[kTermStreet].AppendNew();
  term.m_usEntryText = Text("STREET 1");
  ElementMatch& street = p->Match(0, kTermStreet);
  street.m_i32Kind = 6;
  street.m_i32Quality = 13;
  street.m_i32Score = 1000000;
  street.m_i64InputTermRow = kTermStreet;
  street.m_i64InputTermColumn = 0;
  street.m_pInputTerm = &term;
  SetBit(street.m_bsCandidates, 1);
  p->DropConflictingElementMatches();
  EXPECT_EQ(p->m_matchState.m_stCurrentCandidate, 1u);
}

// The state's delivery-service mark: set by a scored or input-less
// delivery-service number, or by a number with a kind where the reference
// data lists no delivery services; cleared when nothing of the delivery
// service is left.
TEST_F(ElementConflictResolutionTest, DeliveryServiceMark) {
  struct Case {
    std::int32_t flagsBefore;
    std::int32_t score;
    std::int32_t kind;
    std::int32_t quality;
    std::uint16_t presence;
    std::int32_t deliveryKind;
    bool marked;
  };
  const Case cases[] = {
      {0, 500000, 3, 7, 0xFFFF, 0, true},   {0, 0, 0, 8, 0xFFFF, 0, true},
      {0, 0, 2, 4, 0xFFFF, 0, false},       {0, 0, 2, 4, 0xFFEF, 0, true},
      {0x10, 0, 0, 0, 0xFFFF, 0, false},    {0x10, 0, 0, 0, 0xFFFF, 2, true},
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU);
    p->m_usElementPresence = c.presence;
    p->m_matchState.m_i32OutcomeFlags = c.flagsBefore;
    ElementResult& number = p->m_matchState.m_aResults[2];
    number.m_i32Score = c.score;
    number.m_i32Kind = c.kind;
    number.m_i32Quality = c.quality;
    // The number comes from a delivery-service number of the input, as in a
    // run (a result no input term covers is dropped before the mark).
    InputTerm& term = p->m_inputTermRows[kTermDeliveryService].AppendNew();
    term.m_recNumber.m_i32NumberKind = 1;
    TermCoverageRecord& coverage = p->m_termCoverage.AppendNew();
    SetBit(coverage.m_bsCandidates, 0);
    coverage.m_ai64Rows[2] = kTermDeliveryService;
    coverage.m_ai64Columns[2] = 0;
    p->Match(0, kTermDeliveryService).m_i32Kind = c.deliveryKind;
    p->DropConflictingElementMatches();
    EXPECT_EQ((p->m_matchState.m_i32OutcomeFlags & MatchState::kDeliveryServiceInPlay) != 0, c.marked)
        << c.flagsBefore << " " << c.score << " " << c.kind << " " << c.quality << " " << c.presence;
  }
  // A certain postal code beside a matched number gives note 34.
  auto p = Make(Country::kDEU);
  p->m_matchState.m_emPostalCode.m_i32Quality = 13;
  p->m_matchState.m_aResults[2].m_i32Kind = 3;
  p->DropConflictingElementMatches();
  EXPECT_TRUE(p->HasResultNote(34));
  auto q = Make(Country::kDEU);
  q->m_matchState.m_emPostalCode.m_i32Quality = 9;
  q->m_matchState.m_aResults[2].m_i32Kind = 3;
  q->DropConflictingElementMatches();
  EXPECT_FALSE(q->HasResultNote(34));
}

// Every drop marks the match changed and the reference record's dropped
// byte; the soft drop clears the auxiliary state, the hard drop leaves a
// match whose input is still present as present but not matched.
TEST_F(ElementConflictResolutionTest, DropsMarkTheMatchAndTheReference) {
  auto p = Make(Country::kDEU);
  ElementMatch& building = p->Match(0, kTermBuilding);
  SetMatch(building, 4, 7, 800000);
  building.m_i32Status = 6;
  p->DropElementMatch(p->m_matchState, kTermBuilding, 0, false);
  EXPECT_EQ(building.m_i32Status, 0);
  EXPECT_EQ(building.m_bChanged, 1);
  EXPECT_EQ(p->m_currentReference.m_bMatchDropped, 1);
  InputTerm& term = p->m_inputTermRows[kTermBuilding].AppendNew();
  term.m_i64Level = 1;
  SetBit(term.m_bsCandidates, 0);
  building.m_bChanged = 0;
  p->DropElementMatch(p->m_matchState, kTermBuilding, 0, true);
  EXPECT_EQ(building.m_i32Kind, 2);
  EXPECT_EQ(building.m_i32Quality, 4);
  EXPECT_EQ(building.m_i32Score, 0);
  EXPECT_EQ(building.m_bChanged, 1);
}

TEST_F(ElementConflictResolutionTest, NearExactLocalityMakesATotalJustShortOfExactExact) {
  struct Case {
    std::int32_t score;
    std::int32_t takenOver;
    std::int32_t after;
  };
  for (const Case& c : {Case{999990, 1, 1000000}, Case{999989, 1, 999989}, Case{999990, 0, 999990}}) {
    auto p = Make(Country::kDEU);
    p->Match(0, kTermLocality).m_i32TakenOver = c.takenOver;
    p->m_matchState.m_i32Score = c.score;
    p->ApplyWeakMatchPenalties();
    EXPECT_EQ(p->m_matchState.m_i32Score, c.after) << c.score << " " << c.takenOver;
  }
}

// Duplicate street terms (same level and keys) lend their candidate bits
// to the match linked to one of them, and to the house number when their
// numbers agree; in Canada the number unites only the duplicates that
// carry the number of the term whose candidates it holds.
TEST_F(ElementConflictResolutionTest, DuplicateTermsUniteTheirCandidateBits) {
  struct Case {
    std::int32_t country;
    bool numberUnited;
  };
  for (const Case& c : {Case{Country::kDEU, true}, Case{Country::kCAN, false}}) {
    auto p = Make(c.country);
    const char* numbers[] = {"14", "12", "14", "14"};
    for (int i = 0; i < 4; ++i) {
      InputTerm& t = p->m_inputTermRows[kTermStreet].AppendNew();
      t.m_i64Level = i == 3 ? 2 : 1;  // the last one is of another level
      t.m_usCleanText = Text("MAIN");
      t.m_usNormalizedText = Text("MAIN STREET");
      t.m_usNumberText = Text(numbers[i]);
      SetBit(t.m_bsCandidates, static_cast<std::uint64_t>(i));
    }
    ElementMatch& street = p->Match(0, kTermStreet);
    street.m_i64InputTermRow = kTermStreet;
    street.m_i64InputTermColumn = 0;
    street.m_pInputTerm = &p->m_inputTermRows[kTermStreet][0];
    ElementResult& number = p->m_matchState.m_aResults[0];
    number.m_i32Kind = 6;
    number.m_i32Quality = 13;
    SetBit(number.m_bsTokens, 1);
    p->UniteDuplicateTermCandidates();
    EXPECT_TRUE(TestBit(street.m_bsCandidates, 1)) << c.country;
    EXPECT_TRUE(TestBit(street.m_bsCandidates, 2)) << c.country;
    EXPECT_FALSE(TestBit(street.m_bsCandidates, 3)) << c.country;
    EXPECT_EQ(TestBit(number.m_bsTokens, 0), c.numberUnited) << c.country;
    EXPECT_EQ(TestBit(number.m_bsTokens, 2), c.numberUnited) << c.country;
    EXPECT_TRUE(TestBit(number.m_bsTokens, 1)) << c.country;
  }
}

// Trailing rows without any match go; a row with one stays, and so does
// the first row.
TEST_F(ElementConflictResolutionTest, EmptyTrailingRowsAreDropped) {
  auto p = Make(Country::kDEU);
  p->Match(3, kTermStreet);
  p->Match(1, kTermLocality).m_i32Quality = 8;
  p->CompactLevelMatches(p->m_matchState);
  EXPECT_EQ(p->m_matchState.m_rows.Count(), 2u);
  auto q = Make(Country::kDEU);
  q->Match(2, kTermStreet);
  q->CompactLevelMatches(q->m_matchState);
  EXPECT_EQ(q->m_matchState.m_rows.Count(), 1u);
}

TEST_F(ElementConflictResolutionTest, CurrentCandidateMarkedInLinkedMatchesOfThreeLevels) {
  auto p = Make(Country::kDEU);
  p->m_matchState.m_stCurrentCandidate = 5;
  for (std::uint64_t row : {0u, 2u, 3u}) p->Match(row, kTermStreet).m_i64InputTermRow = kTermStreet;
  p->MarkCandidateTokenCoverage();
  EXPECT_TRUE(TestBit(p->Match(0, kTermStreet).m_bsCandidates, 5));
  EXPECT_TRUE(TestBit(p->Match(2, kTermStreet).m_bsCandidates, 5));
  EXPECT_FALSE(TestBit(p->Match(3, kTermStreet).m_bsCandidates, 5));
  EXPECT_FALSE(TestBit(p->Match(0, kTermLocality).m_bsCandidates, 5));
}

// A postal code the redistribution made (no input) stands as reference
// only when the candidate carries no postal code.
TEST_F(ElementConflictResolutionTest, RedistributedPostalCodeWithoutInputIsReferenceOnly) {
  for (bool withEntry : {false, true}) {
    auto p = MakeWithCandidate(Country::kDEU);
    if (withEntry) p->m_candidates[0].AddPostalCodeEntry(0x1);
    p->m_bRedistributeText = 1;
    SetMatch(p->m_matchState.m_emPostalCode, 4, 7, 800000);
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Quality, withEntry ? 7 : 8) << withEntry;
    EXPECT_EQ(p->m_matchState.m_emPostalCode.m_i32Kind, withEntry ? 4 : 0) << withEntry;
  }
}

// A sub-building known only from the reference beside an exact number:
// matched at the first sub-building term that covers the candidate when
// the candidate's sub-building has elements; a rule-made number without a
// sub-building entry becomes reference-only.
TEST_F(ElementConflictResolutionTest, UnconfirmedSubBuildingBesideAnExactNumber) {
  auto p = MakeWithCandidate(Country::kDEU);
  const std::uint64_t entry = p->m_candidates[0].AddSubBuildingEntry(0x1, 0, 0);
  p->m_candidates[0].SetSubBuildingElementListText(entry, 1, Text("APT"));
  p->m_inputTermRows[kTermSubBuilding].AppendNew().m_i64Level = 1;
  InputTerm& covering = p->m_inputTermRows[kTermSubBuilding].AppendNew();
  covering.m_i64Level = 1;
  SetBit(covering.m_bsCandidates, 0);
  ElementMatch& sub = p->Match(0, kTermSubBuilding);
  sub.m_usText = Text("APT");
  sub.m_i32Quality = 8;
  ElementResult& number = p->m_matchState.m_aResults[5];
  number.m_i32Kind = 6;
  number.m_i32Quality = 13;
  number.m_i32Score = 1000000;
  number.m_i64CoverageIndex = 7;  // names no input term
  p->DropConflictingElementMatches();
  const ElementMatch& after = p->m_matchState.m_rows[0].m_aMatches[kTermSubBuilding];
  EXPECT_EQ(after.m_i32Kind, 3);
  EXPECT_EQ(after.m_i32Quality, 7);
  EXPECT_EQ(after.m_i64InputTermRow, kTermSubBuilding);
  EXPECT_EQ(after.m_i64InputTermColumn, 1);
  EXPECT_EQ(after.m_i32Status, 1);

  auto q = MakeWithCandidate(Country::kDEU);
  q->Match(0, kTermSubBuilding).m_usText = Text("APT");
  q->Match(0, kTermSubBuilding).m_i32Quality = 8;
  q->Match(0, kTermSubBuilding).m_bLocked = 1;  // the level drops leave it
  q->m_matchState.m_aResults[5].m_i32Kind = 3;
  q->m_matchState.m_aResults[5].m_i32Quality = 7;
  q->DropConflictingElementMatches();
  EXPECT_EQ(q->m_matchState.m_aResults[5].m_i32Kind, 0);
  EXPECT_EQ(q->m_matchState.m_aResults[5].m_i32Quality, 8);
}

// Which states lose a weak level-2 building: by country, the state's term
// flags, its hold on its levels and, in Great Britain, the data's level
// setting and the entry count of the path the run took (the address-code
// look-up's, else the entries of the reference look-up's entry list).
TEST_F(ElementConflictResolutionTest, LevelDropsFollowTheTermFlags) {
  struct Case {
    std::int32_t country;
    std::int32_t flags;
    std::uint8_t hold;
    std::uint16_t levelSetting;
    std::uint8_t codePath;
    std::uint64_t codeEntries;
    std::uint64_t lookupEntries;
    bool dropped;
  };
  const Case cases[] = {
      {Country::kDEU, 0x6c, 0, 0, 0, 0, 0, true},  {Country::kDEU, 16, 1, 0, 0, 0, 0, false},
      {Country::kDEU, 16, 0, 0, 0, 0, 0, true},    {Country::kDEU, 0x6c, 1, 0, 0, 0, 0, true},
      {Country::kIRL, 0x6c, 0, 0, 0, 0, 0, false}, {Country::kFRA, 0x40, 0, 0, 0, 0, 0, false},
      {Country::kFRA, 16, 1, 0, 0, 0, 0, false},   {Country::kFRA, 0x20, 1, 0, 0, 0, 0, true},
      {Country::kGBR, 16, 0, 5, 0, 0, 0, true},    {Country::kGBR, 16, 0, 6, 0, 0, 0, false},
      {Country::kGBR, 16, 0, 6, 0, 0, 3, true},    {Country::kGBR, 16, 0, 6, 1, 3, 0, true},
      {Country::kGBR, 16, 0, 6, 1, 0, 3, false},   {Country::kGBR, 16, 1, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    p->m_bIgnoreCandidateIndex = 1;
    p->m_matchState.m_i32OutcomeFlags = c.flags;
    p->m_matchState.m_bHoldLevels = c.hold;
    p->m_usDataLevelSetting = c.levelSetting;
    p->m_bOnAddressCodePath = c.codePath;
    p->m_stCodeEntryCount = c.codeEntries;
    for (std::uint64_t e = 0; e < c.lookupEntries; ++e) p->m_pGroupStore->FirstList().AppendNew();
    SetMatch(p->Match(1, kTermBuilding), 4, 7, 800000);
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_matchState.m_rows[1].m_aMatches[kTermBuilding].m_i32Score == 0, c.dropped)
        << c.country << " " << c.flags << " " << int{c.hold} << " " << c.levelSetting << " " << c.lookupEntries;
  }
}

// The conflict step's softer marks: a delivery-service preference turns a
// street that is not exact into present input; the drop mask softens the
// street or delivery-service matches of every level; the delivery
// service's auxiliary state is cleared unless the entries came from a
// number look-up; a second exact locality level is marked.
TEST_F(ElementConflictResolutionTest, PreferencesMasksAndMarks) {
  for (std::int32_t quality : {7, 13}) {
    result.DualAddressPriority = 2;
    auto p = Make(Country::kDEU);
    p->m_bIgnoreCandidateIndex = 1;
    p->m_ui32TermSummary = 0x10;
    SetMatch(p->Match(0, kTermStreet), 4, quality, quality == 13 ? 1000000 : 800000);
    p->DropConflictingElementMatches();
    const ElementMatch& street = p->m_matchState.m_rows[0].m_aMatches[kTermStreet];
    EXPECT_EQ(street.m_i32Quality, quality == 13 ? 13 : 4);
    EXPECT_EQ(street.m_i32Kind, quality == 13 ? 4 : 2);
    EXPECT_EQ(street.m_bChanged, quality == 13 ? 0 : 1);
  }
  result.DualAddressPriority = 1;
  for (std::uint32_t mask : {1u, 2u}) {
    auto p = Make(Country::kDEU);
    p->m_bIgnoreCandidateIndex = 1;
    p->m_ui32DropElementMask = mask;
    SetMatch(p->Match(1, kTermStreet), 4, 7, 800000);
    p->Match(0, kTermDeliveryService).m_i32Kind = 4;
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_matchState.m_rows[1].m_aMatches[kTermStreet].m_bUnmatched, mask == 1 ? 1 : 0);
    EXPECT_EQ(p->m_matchState.m_rows[0].m_aMatches[kTermStreet].m_bUnmatched, mask == 1 ? 1 : 0);
    EXPECT_EQ(p->m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_bUnmatched, mask == 2 ? 1 : 0);
  }
  for (std::uint8_t lookup : {0, 1}) {
    auto p = Make(Country::kDEU);
    p->m_bIgnoreCandidateIndex = 1;
    p->m_bReferenceNumberLookup = lookup;
    p->Match(0, kTermDeliveryService).m_i32Status = 6;
    SetMatch(p->Match(0, kTermLocality), 6, 13, 1000000);
    SetMatch(p->Match(1, kTermLocality), 6, 13, 1000000);
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_matchState.m_rows[0].m_aMatches[kTermDeliveryService].m_i32Status, lookup != 0 ? 6 : 0);
    EXPECT_EQ(p->m_matchState.m_rows[1].m_aMatches[kTermLocality].m_i32Status, 4);
  }
}

// Candidates that end before the ranking: weak areas on every level beside
// a weak postal code decline; a weak postal code whose term keys did not
// agree stops a candidate that the postal-code rule made (and in Brazil
// one of its third set's rule 5 too).
TEST_F(ElementConflictResolutionTest, WeakAreasAndMismatchedPostalCodesEndTheCandidate) {
  for (std::int32_t postalScore : {350000, 350001}) {
    auto p = Make(Country::kDEU);
    p->m_bIgnoreCandidateIndex = 1;
    SetMatch(p->m_matchState.m_emPostalCode, 4, 7, postalScore);
    SetMatch(p->Match(0, kTermLocality), 3, 7, 300000);
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_bConflictStepDeclined, postalScore == 350000 ? 1 : 0) << postalScore;
  }
  struct Case {
    std::int32_t country;
    int set;
    int bit;
    std::uint8_t mismatch;
    bool stopped;
  };
  const Case cases[] = {{Country::kDEU, 0, 0, 1, true},  {Country::kDEU, 0, 0, 0, false},
                        {Country::kDEU, 2, 5, 1, false}, {Country::kBRA, 2, 5, 1, true}};
  for (const Case& c : cases) {
    auto p = MakeWithCandidate(c.country);
    p->m_candidates[0].m_aui64RuleSets[c.set] = std::uint64_t{1} << c.bit;
    p->m_bTermKeyMismatch = c.mismatch;
    SetMatch(p->m_matchState.m_emPostalCode, 0, 7, 300000);
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_stSavedStatesInUse, c.stopped ? 0u : 1u) << c.country << " " << c.set << " " << c.bit;
  }
}

// A weak postal code beside fair street and locality stops the candidate
// unless the data's settings keep deeper localities or the entries came
// from a number look-up.
TEST_F(ElementConflictResolutionTest, WeakPostalCodeStopsUnlessSettingsOrNumberLookup) {
  struct Case {
    std::uint16_t settings;
    std::uint8_t lookup;
    bool stopped;
  };
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    auto p = Make(Country::kDEU);
    p->m_bIgnoreCandidateIndex = 1;
    p->m_ui16SecondSettingFlags = c.settings;
    p->m_bReferenceNumberLookup = c.lookup;
    SetMatch(p->m_matchState.m_emPostalCode, 3, 7, 600000);
    SetMatch(p->Match(0, kTermStreet), 4, 7, 700000);
    SetMatch(p->Match(0, kTermLocality), 4, 7, 900000);
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_stSavedStatesInUse, c.stopped ? 0u : 1u) << c.settings << " " << int{c.lookup};
  }
}

// Great Britain: the first house number takes over the second when the
// second street is known only from the reference; a rule copy's fair
// building beside an empty sub-building loses 100,000.
TEST_F(ElementConflictResolutionTest, BritishSecondNumberAndRuleCopyBuilding) {
  auto p = Make(Country::kGBR);
  p->m_bIgnoreCandidateIndex = 1;
  p->Match(1, kTermStreet).m_i32Quality = 8;
  ElementResult* results = p->m_matchState.m_aResults;
  results[0].m_i32Kind = 2;
  results[0].m_i32Quality = 4;
  results[1].m_usText1 = Text("12");
  results[1].m_i32Quality = 8;
  // The current candidate (past the one rule candidate) is a rule copy.
  p->m_addedCandidates.AppendNew();
  while (p->m_candidates.Count() + p->m_addedCandidates.Count() < 2) p->m_candidates.AppendNew();
  p->GetCandidate(1)->m_aui64RuleSets[2] = 1u << 3;
  SetMatch(p->Match(0, kTermBuilding), 4, 7, 800000);
  SetMatch(p->Match(0, kTermSubBuilding), 2, 4, 0);
  p->DropConflictingElementMatches();
  EXPECT_EQ(results[0].m_i32Kind, 3);
  EXPECT_EQ(results[0].m_i32Quality, 7);
  EXPECT_EQ(results[0].m_i32Score, 500000);
  EXPECT_EQ(Narrow(results[0].m_usText1), "12");
  EXPECT_EQ(results[1].m_i32Quality, 0);
  EXPECT_TRUE(results[1].m_usText1.IsEmpty());
  EXPECT_EQ(p->m_matchState.m_rows[0].m_aMatches[kTermBuilding].m_i32Score, 700000);
}

// Sub-building results the reference keeps: a rule-made fair one becomes
// reference-only, and with nothing of the sub-building confirmed the
// results and the level-1 match are cleared; an exact one keeps them.
TEST_F(ElementConflictResolutionTest, KeptSubBuildingResultsReleased) {
  for (std::int32_t second : {0, 13}) {
    auto p = Make(Country::kDEU);
    p->m_bIgnoreCandidateIndex = 1;
    p->m_currentReference.m_bKeepSubBuildingResults = 1;
    ElementResult* results = p->m_matchState.m_aResults;
    results[5].m_i32Quality = 7;
    results[5].m_usText1 = Text("4");
    results[6].m_i32Quality = second;
    results[6].m_i32Kind = second != 0 ? 6 : 0;
    ElementMatch& sub = p->Match(0, kTermSubBuilding);
    sub.m_i32Quality = 8;
    sub.m_usText = Text("APT");
    sub.m_bLocked = 1;  // the level drops leave it
    p->DropConflictingElementMatches();
    const ElementMatch& after = p->m_matchState.m_rows[0].m_aMatches[kTermSubBuilding];
    if (second == 0) {
      EXPECT_TRUE(results[5].m_usText1.IsEmpty());
      EXPECT_EQ(results[5].m_i32Quality, 0);
      EXPECT_TRUE(after.m_usText.IsEmpty());
      EXPECT_EQ(after.m_i32OriginCode, 1);
    } else {
      EXPECT_EQ(results[5].m_i32Quality, 8);
      EXPECT_EQ(Narrow(after.m_usText), "APT");
    }
  }
}

// With three rows the fair deeper localities are lowered to the accept
// line only while the reference record carries no coded values.
TEST_F(ElementConflictResolutionTest, DeeperFairLocalitiesLoweredWithoutCodedValues) {
  for (bool coded : {false, true}) {
    auto p = Make(Country::kDEU);
    p->m_bIgnoreCandidateIndex = 1;
    if (coded) p->m_currentReference.m_ausTexts[kReferenceValuesCodes] = Text("A\xA4" "1");
    SetMatch(p->Match(0, kTermLocality), 4, 7, 900000);
    for (std::uint64_t row = 1; row < 3; ++row) SetMatch(p->Match(row, kTermLocality), 4, 7, 500000);
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_matchState.m_rows[1].m_aMatches[kTermLocality].m_i32Score, coded ? 500000 : 350000) << coded;
  }
}

// A candidate with complete localities and a well-scored house number
// records its street score as the best so far; in Brazil only a street
// matched from the street input counts.
TEST_F(ElementConflictResolutionTest, BestStreetScoreOfCompleteCandidates) {
  struct Case {
    std::int32_t country;
    std::int64_t streetRow;
    std::int32_t numberScore;
    std::int32_t best;
  };
  const Case cases[] = {{Country::kDEU, kTermStreet, 950000, 960000},
                        {Country::kDEU, kTermStreet, 899999, 0},
                        {Country::kBRA, kTermStreet, 950000, 960000},
                        {Country::kBRA, kTermBuilding, 950000, 0}};
  for (const Case& c : cases) {
    auto p = Make(c.country);
    p->m_bIgnoreCandidateIndex = 1;
    SetMatch(p->Match(0, kTermLocality), 6, 13, 1000000);
    SetMatch(p->Match(0, kTermStreet), 4, 7, 960000);
    p->Match(0, kTermStreet).m_i64InputTermRow = c.streetRow;
    p->m_matchState.m_aResults[0].m_i32Score = c.numberScore;
    p->DropConflictingElementMatches();
    EXPECT_EQ(p->m_i32CompleteStreetScore, c.best) << c.country << " " << c.streetRow << " " << c.numberScore;
  }
}

}  // namespace
}  // namespace QV
