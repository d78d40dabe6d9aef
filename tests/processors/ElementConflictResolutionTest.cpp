// Element-match conflict resolution: the drop primitive, the weak-match
// penalty, the first-letter and weak-locality tests and the step's own
// rules that end in the ranking.

#include <gtest/gtest.h>

#include "CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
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

}  // namespace
}  // namespace QV
