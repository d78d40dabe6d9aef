// The Canadian result entry hooks: street-level items skipped for a
// perfect match, the state flags of the element kinds the items lack, the
// building, sub-building and organisation items, a bare street's route
// text moved into its delivery service, and the street part word moved
// into the residue.

#include <memory>
#include <string>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/matching/MatchState.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

// Calls the Canadian result entry hooks directly, with item code strings such as "S101|D104", and
// checks what they change in one match state and one result record. `EntriesProbe` makes the
// outcome options and the status code mask public, so that tests can set the first and read the
// second. The fixture's `Start` pairs a new processor with a new state, each test sets qualities,
// kinds and codes on them, and one hook call follows.
class EntriesProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_ui16OutcomeOptions;
  using CountryProcessorCAN::m_ui32StatusCodeMask;
};

class CanadianResultEntriesTest : public CanadianRuleFixture {
 protected:
  // Tests call this again for each case, which destroys the former processor and state. References
  // taken from `Result()` or `Row1()` before that call are then dangling and must be fetched anew.
  void Start(std::int32_t mode) {
    p = MakeProcessor<EntriesProbe>(mode);
    st = std::make_unique<MatchState>(&allocator);
    // `Row1` and `Result` read index 0 without a check, so one match row and one result must exist
    // before any test body runs.
    st->m_rows.AppendNew();
    p->m_results.AppendNew();
  }
  void SetUp() override {
    CanadianRuleFixture::SetUp();
    Start(kProcessCertified);
  }
  // Row 1 in the name is index 0 in the code; the second street row of a later test is index 1.
  ElementMatch& Row1(std::int64_t group) { return *st->MatchAt(0, group); }
  CandidateRecord& Result() { return p->m_results[0]; }
  std::unique_ptr<EntriesProbe> p;
  std::unique_ptr<MatchState> st;
};

TEST_F(CanadianResultEntriesTest, PerfectMatchUnderDatabaseFormsSkipsTheStreetLevelItems) {
  struct Case {
    const char* name;
    std::int32_t score;
    std::int32_t mode;
    std::int32_t deliveryQuality;
    bool outcomeAllowed;
    bool skipped;
  };
  // Only the first row meets all conditions. Each other row changes one of them, for example a
  // score one short of 1,000,000 or quality 7 in place of 13.
  const Case cases[] = {
      {"perfect", 1000000, kProcessCertified, 13, false, true},
      {"999,999", 999999, kProcessCertified, 13, false, false},
      {"batch mode", 1000000, kProcessBatch, 13, false, false},
      {"partial delivery service", 1000000, kProcessCertified, 7, false, false},
      {"further outcome allowed", 1000000, kProcessCertified, 13, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.mode);
    // The bit works in reverse: 0x10 set means no further outcome is allowed, and 0 means one is.
    p->m_ui16OutcomeOptions = c.outcomeAllowed ? 0 : 0x10;
    p->m_ui32TermSummary = 0x10;
    p->SetResultLevel(1);
    st->m_i32Score = c.score;
    Row1(kTermDeliveryService).m_i32Quality = c.deliveryQuality;
    Row1(kTermDeliveryService).m_i32Kind = 6;
    Row1(kTermBuilding).m_i32Quality = 8;  // unlinked: cleared
    Row1(kTermBuilding).m_i32ResolutionCode = 5;
    // Status, resolution and origin code get values other than zero so that the checks below can
    // show that clearing an unlinked building resets its quality alone.
    Row1(kTermBuilding).m_i32Status = 7;
    Row1(kTermBuilding).m_i32OriginCode = 4;
    Row1(kTermOrganization).m_i32Quality = 9;  // unlinked but 9: stays
    st->m_aResults[0].m_i32Quality = 8;        // stays
    st->m_aResults[5].m_i32Quality = 8;        // cleared
    // The return value tells whether the street-level items were skipped. The same call also
    // clears qualities and, on a skip, lowers the result level from 1 to 0.
    EXPECT_EQ(p->AssignCodedText(Text("S101|D104"), *st), c.skipped);
    EXPECT_EQ(Row1(kTermBuilding).m_i32Quality, c.skipped ? 0 : 8);
    EXPECT_EQ(Row1(kTermBuilding).m_i32Status, 7);
    EXPECT_EQ(Row1(kTermBuilding).m_i32ResolutionCode, 5);
    EXPECT_EQ(Row1(kTermBuilding).m_i32OriginCode, 4);
    EXPECT_EQ(Row1(kTermOrganization).m_i32Quality, 9);
    EXPECT_EQ(st->m_aResults[0].m_i32Quality, 8);
    EXPECT_EQ(st->m_aResults[5].m_i32Quality, c.skipped ? 0 : 8);
    EXPECT_EQ(p->ResultLevel(), c.skipped ? 0 : 1);
  }
}

TEST_F(CanadianResultEntriesTest, SkippedStreetItemsStillMarkAnAlternativeLanguageStreet) {
  struct Case {
    const char* codes;
    std::uint64_t languages;
    std::uint64_t row;  // the street row that gets the mark
    std::int32_t originCode;
  };
  // The mark needs two language alternatives and an A item directly after the street item.
  // "D104|S201|A13220" marks row 1, the row of the S2 item, while in "S101|D104|A13220" the D item
  // stands between and nothing is marked.
  for (const Case& c : {Case{"S101|A13220|D104", 2, 0, 5}, Case{"S101|A13220|D104", 1, 0, 0},
                        Case{"D104|S201|A13220", 2, 1, 5}, Case{"S101|D104|A13220", 2, 0, 0}}) {
    SCOPED_TRACE(c.codes);
    Start(kProcessCertified);
    p->m_ui16OutcomeOptions = 0x10;
    p->m_ui32TermSummary = 0x10;
    p->m_stLanguageAlternativeCount = c.languages;
    st->m_i32Score = 1000000;
    ASSERT_TRUE(p->AssignCodedText(Text(c.codes), *st));
    // `Start` appends row 0 only, so for the S201 case the hook itself has to add row 1. The
    // assertion stops the test before `MatchAt` is asked for a row that does not exist.
    ASSERT_GT(st->m_rows.Count(), c.row);
    EXPECT_EQ(st->MatchAt(c.row, kTermStreet)->m_i32OriginCode, c.originCode);
    EXPECT_EQ(Row1(kTermDeliveryService).m_i32OriginCode, 0);
  }
}

TEST_F(CanadianResultEntriesTest, StateFlagsOfTheKindsTheItemsLack) {
  struct Case {
    const char* codes;
    std::int32_t level;
    std::uint8_t detailsFlag;
    std::uint32_t flags;
  };
  // All 18 low bits start set, so every bit the hook takes away shows up in the comparison.
  const std::uint32_t all = 0x3FFFFu;
  // Bits are removed for the kinds the codes do not name. D104 alone leaves 0x2EBF, and U101 alone
  // leaves 0x62BF, because it keeps 0x4000 and loses 0x0C00 instead. Bit 0x8000 goes even when all
  // five kinds are present, but an empty code string removes nothing.
  const Case cases[] = {
      {"S101|D104|B1|U101|O1", 1, 0, all & ~0x8000u},
      {"D104", 1, 0, all & ~(0x0140u | 0x4000u | 0x1000u | 0x8000u | 0x30000u)},
      {"U101", 1, 0, all & ~(0x0140u | 0x0C00u | 0x1000u | 0x8000u | 0x30000u)},
      {"D104", 1, 1, (all & ~(0x0140u | 0x1000u | 0x8000u | 0x30000u))},
      {"D104", 2, 0, all},  // above level 1 in CERTIFIED mode: nothing
      {"", 1, 0, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    Start(kProcessCertified);
    p->SetResultLevel(c.level);
    p->m_ui32StatusCodeMask = all;
    Row1(kTermOrganization).m_i32Quality = 8;
    while (p->m_savedAttributes.Count() == 0) p->m_savedAttributes.AppendNew();
    // With this flag set, D104 keeps bit 0x4000 and ends at 0x6EBF. The entry has to exist first,
    // hence the loop above.
    p->m_savedAttributes[0].m_abFlags[1] = c.detailsFlag;
    p->FinishWordAssignment(Text(c.codes), *st);
    EXPECT_EQ(p->m_ui32StatusCodeMask, c.flags);
  }
}

TEST_F(CanadianResultEntriesTest, BuildingAndOrganizationItemsFollowTheirMatches) {
  struct Case {
    const char* name;
    std::int32_t mode;
    std::int32_t buildingKind;
    std::int32_t organizationQuality;
    std::uint64_t buildings;
    std::uint64_t organizations;
  };
  // A building of kind 0 is dropped in certified mode but kept in batch mode. An organisation of
  // quality 8 is dropped in batch mode but kept in fast completion, whereas quality 13 is kept in
  // both certified and batch mode.
  const Case cases[] = {
      {"certified, unlinked building", kProcessCertified, 0, 13, 0, 1},
      {"certified, linked building", kProcessCertified, 4, 13, 1, 1},
      {"batch, unlinked building", kProcessBatch, 0, 13, 1, 1},
      {"organisation without reference", kProcessBatch, 4, 8, 1, 0},
      {"fast completion keeps it", kProcessFastCompletion, 4, 8, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.mode);
    Row1(kTermBuilding).m_i32Kind = c.buildingKind;
    Row1(kTermBuilding).m_i32Quality = 7;
    Row1(kTermOrganization).m_i32Kind = 6;
    Row1(kTermOrganization).m_i32Quality = c.organizationQuality;
    // The method names do not match the items here: the building text with its B code goes through
    // `FormatResultProvince`, and the organisation with its O code through `FormatResultLocality`.
    p->FormatResultProvince(*st, Text("TOWER A_"), Text("B11"), 0);
    p->FormatResultLocality(*st, Text("ACME"), Text("O1"), 0);
    EXPECT_EQ(Result().GetBuildingCount(), c.buildings);
    EXPECT_EQ(Result().GetOrganizationCount(), c.organizations);
    if (c.organizations == 0) {
      // Dropping the organisation also resets its match, so quality 8 becomes 0 and the state
      // agrees with the result.
      EXPECT_EQ(Row1(kTermOrganization).m_i32Quality, 0);
    }
  }
}

TEST_F(CanadianResultEntriesTest, BareStreetRouteTextMovesIntoTheDeliveryService) {
  CandidateRecord& r = Result();
  const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
  // The route text starts in street list 9 and is expected in delivery-service list 7. The
  // delivery service added next has that list empty, which the move requires.
  r.SetStreetElementListText(s, 9, Text("RR 2"));
  r.AddDeliveryServiceEntry(0x1);
  p->ApplyLaneAndAlleyWords(r, *st, 0);
  // The street entry itself is removed, not just emptied, since it held nothing but the route.
  EXPECT_EQ(r.GetStreetCount(), 0u);
  ASSERT_EQ(r.GetDeliveryServiceCount(), 1u);
  EXPECT_EQ(Narrow(r.GetDeliveryServiceElementList(0, 7).JoinText()), "RR 2");
  EXPECT_EQ(Row1(kTermDeliveryService).m_i32OriginCode, 6);

  // A street with a name is no bare route; a filled route list stays.
  Start(kProcessCertified);
  // A new reference is needed, because `Start` has destroyed the record behind `r`.
  CandidateRecord& named = Result();
  named.SetStreetElementListText(named.AddStreetEntry(0x1, 0, 0), 9, Text("RR 2"));
  // Text in list 2 is what makes this a street with a name, so the entry has to survive.
  named.SetStreetElementListText(0, 2, Text("MAIN"));
  named.AddDeliveryServiceEntry(0x1);
  p->ApplyLaneAndAlleyWords(named, *st, 0);
  EXPECT_EQ(named.GetStreetCount(), 1u);
  Start(kProcessCertified);
  CandidateRecord& filled = Result();
  filled.SetStreetElementListText(filled.AddStreetEntry(0x1, 0, 0), 9, Text("RR 2"));
  filled.SetDeliveryServiceElementListText(filled.AddDeliveryServiceEntry(0x1), 7, Text("RR 9"));
  p->ApplyLaneAndAlleyWords(filled, *st, 0);
  EXPECT_EQ(filled.GetStreetCount(), 1u);
  EXPECT_EQ(Narrow(filled.GetDeliveryServiceElementList(0, 7).JoinText()), "RR 9");
}

TEST_F(CanadianResultEntriesTest, CorrectableResultMarksItsUncodedUnit) {
  struct Case {
    bool correctable;
    std::int32_t unitCode;
    std::int32_t expected;
  };
  // An existing code wins: with unit code 2 the correctable result leaves 2 in place. Only a unit
  // with code 0 receives 4.
  for (const Case& c : {Case{true, 0, 4}, Case{false, 0, 0}, Case{true, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.correctable) + " " + std::to_string(c.unitCode));
    Start(kProcessCertified);
    if (c.correctable) Result().m_ui32ElementPositionMarks |= 0x00200000u;
    Row1(kTermSubBuilding).m_i32OriginCode = c.unitCode;
    p->ApplyLaneAndAlleyWords(Result(), *st, 0);
    EXPECT_EQ(Row1(kTermSubBuilding).m_i32OriginCode, c.expected);
    // The sixth result gets the same mark as the unit, but only when the hook sets it; a unit that
    // came in with code 2 leaves 0 here.
    EXPECT_EQ(st->m_aResults[5].m_i32Code2, c.unitCode == 0 ? c.expected : 0);
  }
}

TEST_F(CanadianResultEntriesTest, StreetPartWordGoesToTheResidueOnce) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "already a residue" : "no residue");
    Start(kProcessCertified);
    CandidateRecord& r = Result();
    const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
    // The inner call adds the part and passes its index on, so the word lands in list 2 of the new
    // part.
    r.SetStreetPartElementListText(s, r.AddStreetPart(s, 0, 0), 2, Text("APT"));
    if (held) r.SetResidueElementListText(r.AddResidueEntry(0, 0), 1, Text("APT"));
    CandidateAttributes details(&allocator);
    p->PrepareStreetLevels(r, *st, details);
    EXPECT_EQ(Narrow(r.GetStreetPartElementList(s, 0, 2).JoinText()), "");
    // One residue is expected either way: a word that is already there must not be added a second
    // time.
    ASSERT_EQ(r.GetResidueCount(), 1u);
    EXPECT_EQ(Narrow(r.GetResidueElementList(0, 1).JoinText()), "APT");
    // The level flag 0x80000000 marks a residue created by the move; the entry that was there
    // before keeps its 0.
    EXPECT_EQ(r.GetResidueLevelFlags(0), held ? 0u : 0x80000000u);
  }
}

TEST_F(CanadianResultEntriesTest, SubBuildingItemOfAUnitTheRulesTookStaysOut) {
  struct Case {
    const char* name;
    bool taken;
    std::int32_t unitKind;
    std::int64_t sixthCount;
    std::uint64_t units;
  };
  // The unit is left out only if the rule text is set, the kind is 2 and the sixth result's count
  // is 0. A count of 3 or a kind of 0 brings the item back.
  const Case cases[] = {
      {"plain", false, 4, 0, 1},
      {"taken, sure, no number", true, 2, 0, 0},
      {"taken, sure, a number", true, 2, 3, 1},
      {"taken, unlinked", true, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kProcessBatch);
    p->m_bRuleTextSet = c.taken ? 1 : 0;
    Row1(kTermSubBuilding).m_i32Kind = c.unitKind;
    Row1(kTermSubBuilding).m_i32Quality = 7;
    st->m_aResults[5].m_i64Count = c.sixthCount;
    p->FormatResultSubBuilding(*st, Text("APT_12"), Text("U101"), 0);
    EXPECT_EQ(Result().GetSubBuildingCount(), c.units);
    // Both bits stay set whether or not the item was added, so leaving the unit out must not clear
    // its state flags.
    EXPECT_EQ(p->m_ui32StatusCodeMask & 0xC000u, 0xC000u);
  }
}

}  // namespace
}  // namespace QV
