// British revisions of a result record: a house number moved into its
// building, a building named BLDG, an organisation's building, a unit
// written as a building, a sub-building number of the building's token, a
// short second building before a number, a re-evaluated building, the
// second street level, the status code of an exact house number with a
// descriptor, and rough house numbers made exact.

#include <gtest/gtest.h>

#include <string>

#include "processors/matching/MatchState.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Checks the rules that tidy a finished result, where one address is held in two structures: the
// CandidateRecord with its entries and the MatchState with the matches and number results for
// them. A test builds both by hand, calls one revision method of the processor, and then checks
// that an entry which was moved, joined or dropped took its match values along or had them
// cleared. Levels must run before a match of a level is set. In m_aResults the tests use index 0
// for the house number, 1 for the number of the second street, 4 for the building's number and 5
// for the sub-building's.
class GbrResultRevisionsTest : public GbrTest {
 protected:
  // The name goes to list 1 and the number to list 0 of a new part; a null number adds no part at
  // all, which some rules tell apart from a building with a number. The returned index is what the
  // later setters for this building need.
  std::uint64_t AddBuilding(CandidateRecord& c, std::uint32_t level, const char* name,
                            const char* number) {
    const std::uint64_t b = c.AddBuildingEntry(level, 0, 0);
    c.SetBuildingElementListText(b, 1, T(name));
    if (number != nullptr) {
      const std::uint64_t part = c.AddBuildingPart(b);
      c.SetBuildingPartElementListText(b, part, 0, T(number));
    }
    return b;
  }
  // The street name is fixed and sits in list 2, unlike a building's name in list 1. The number is
  // list 0 of the street's first part.
  std::uint64_t AddStreet(CandidateRecord& c, const char* number) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, T("HIGH STREET"));
    c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, T(number));
    return s;
  }
  // Appends rows until the record has n of them, so that matches up to level index n - 1 can be
  // set. A record that already has enough rows is left as it is.
  static void Levels(MatchState& record, std::uint64_t n) {
    while (record.m_rows.Count() < n) record.m_rows.AppendNew();
  }
};

// A building that says no more than BLDG is removed together with its match, and the sub-building
// match is raised in its place to kind 4 with quality 7, the quality the building had.
TEST_F(GbrResultRevisionsTest, ABuildingNamedBldgAloneIsDropped) {
  struct Case {
    const char* name;
    const char* number;
    std::int32_t kind;
    bool dropped;
  };
  // The word is compared without regard to case. A number part, a match of kind 3 or another name
  // each keeps the building, and then neither match changes.
  const Case cases[] = {
      {"BLDG", nullptr, 2, true},   {"bldg", nullptr, 2, true},  {"BLDG", "5", 2, false},
      {"BLDG", nullptr, 3, false},  {"ACME HOUSE", nullptr, 2, false},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + (k.number != nullptr ? " with a number" : ""));
    CandidateRecord result(&allocator);
    AddBuilding(result, 0x1, k.name, k.number);
    MatchState record(&allocator);
    Levels(record, 1);
    record.MatchAt(0, kTermBuilding)->m_i32Kind = k.kind;
    record.MatchAt(0, kTermBuilding)->m_i32Quality = 7;
    // Just the text is set on the sub-building match; its kind and quality start at 0, so a 4 and
    // a 7 afterwards can come from nothing but the revision.
    record.MatchAt(0, kTermSubBuilding)->m_usText = T("FLAT 3");
    p->ReviseResultEntries(result, record, 0);
    EXPECT_EQ(result.GetBuildingCount(), k.dropped ? 0u : 1u);
    EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Kind, k.dropped ? 0 : k.kind);
    EXPECT_EQ(record.MatchAt(0, kTermSubBuilding)->m_i32Kind, k.dropped ? 4 : 0);
    EXPECT_EQ(record.MatchAt(0, kTermSubBuilding)->m_i32Quality, k.dropped ? 7 : 0);
  }
}

TEST_F(GbrResultRevisionsTest, AnExactHouseNumberWithADescriptorGetsSecondCode6) {
  auto p = Make(0);
  for (const bool descriptor : {true, false}) {
    SCOPED_TRACE(descriptor);
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, "12");
    // List 2 of the number part holds the descriptor, here the A of 12 A. With the same exact
    // quality of 13 but no descriptor, the second code stays 0.
    if (descriptor) result.SetStreetPartElementListText(s, 0, 2, T("A"));
    MatchState record(&allocator);
    Levels(record, 1);
    record.m_aResults[0].m_i32Quality = 13;
    p->ReviseResultEntries(result, record, 0);
    EXPECT_EQ(record.m_aResults[0].m_i32Code2, descriptor ? 6 : 0);
  }
}

TEST_F(GbrResultRevisionsTest, AShortSecondBuildingBeforeANumberBecomesAResidue) {
  struct Case {
    const char* second;
    bool residue;
  };
  // The text must be one word of letters followed by one number of digits. "PO BOX 12" has a word
  // too many, "P1 12" a digit in the word, "PO 12A" a letter in the number, and "12" and "PO" lack
  // one of the two.
  const Case cases[] = {{"PO 12", true},     {"FLAT 12", true}, {"PO BOX 12", false},
                        {"P1 12", false},    {"PO 12A", false}, {"12", false},
                        {"PO", false}};
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.second);
    CandidateRecord result(&allocator);
    AddBuilding(result, 0x1, "ACME HOUSE", nullptr);
    AddBuilding(result, 0x1, k.second, nullptr);
    MatchState record(&allocator);
    Levels(record, 1);
    p->ReviseResultLocalities(result, record);
    EXPECT_EQ(result.GetBuildingCount(), k.residue ? 1u : 2u);
    // The residue takes the whole text of the building into list 1, so no word of the input is
    // lost when the entry goes.
    ASSERT_EQ(result.GetResidueCount(), k.residue ? 1u : 0u);
    if (k.residue) { EXPECT_EQ(Narrow(result.GetResidueElementList(0, 1).JoinText()), k.second); }
  }
  // A second level whose building matched keeps the second building.
  CandidateRecord result(&allocator);
  // Here the text would qualify, but it stands at level 2 and that level's building match has
  // quality 7, so the entry must stay with its match.
  AddBuilding(result, 0x1, "ACME HOUSE", nullptr);
  AddBuilding(result, 0x2, "PO 12", nullptr);
  MatchState record(&allocator);
  Levels(record, 2);
  record.MatchAt(1, kTermBuilding)->m_i32Quality = 7;
  p->ReviseResultLocalities(result, record);
  EXPECT_EQ(result.GetBuildingCount(), 2u);
}

// The number is rewritten when the reference text under its span holds the same two numbers joined
// by a hyphen. Start 0 and length 5 in "12-14 HIGH STREET" give "12-14", which is written as
// "12/14" and raised from quality 9 to 13.
TEST_F(GbrResultRevisionsTest, ARoughHouseNumberOfTwoNumbersIsWrittenWithASlashAndMadeExact) {
  struct Case {
    const char* number;
    const char* term;
    std::int32_t quality;
    std::int64_t start, length;
    const char* written;  // nullptr: left as it was
  };
  // The rows that stay as they were each miss one condition: the reference writes a slash where
  // the number has a hyphen, the quality is 8 and not 9, the span is empty, or no number stands
  // before the hyphen.
  const Case cases[] = {
      {"12-14", "12-14 HIGH STREET", 9, 0, 5, "12/14"},
      // A span past the term's end is cut to the text.
      {"12-14", "12-14", 9, 0, 40, "12/14"},
      {"12-14", "12/14 HIGH STREET", 9, 0, 5, nullptr},
      {"12-14", "12-14 HIGH STREET", 8, 0, 5, nullptr},
      {"12-14", "12-14 HIGH STREET", 9, 0, 0, nullptr},
      {"-14", "-14 HIGH STREET", 9, 0, 3, nullptr},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.number) + " in " + k.term + " at " + std::to_string(k.quality));
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, k.number);
    MatchState record(&allocator);
    Levels(record, 1);
    ElementResult& number = record.m_aResults[0];
    number.m_i32Quality = k.quality;
    number.m_i32Kind = 4;
    // For a house number m_i64Value is the start of the span and m_i64Count its length, both
    // counted in the reference's element values.
    number.m_i64Value = k.start;
    number.m_i64Count = k.length;
    // The record assembly's building step passes the reference's element
    // values, which the house-number span points into.
    CandidateAttributes snapshot(&allocator);
    CandidateReference reference(&allocator);
    reference.m_ausTexts[kReferenceElementValues] = T(k.term);
    p->WriteResultBuilding(result, record, snapshot, reference);
    // A rewritten number changes as a whole: text, quality, kind, score, second code and the 0x100
    // mark. When the rule does not apply, all six keep the values they had before the call.
    const bool exact = k.written != nullptr;
    EXPECT_EQ(Narrow(result.GetStreetPartElementList(s, 0, 0).JoinText()),
              exact ? k.written : k.number);
    EXPECT_EQ(number.m_i32Quality, exact ? 13 : k.quality);
    EXPECT_EQ(number.m_i32Kind, exact ? 6 : 4);
    EXPECT_EQ(number.m_i32Score, exact ? 1000000 : 0);
    EXPECT_EQ(number.m_i32Code2, exact ? 3 : 0);
    EXPECT_EQ(result.m_ui32ElementPositionMarks, exact ? 0x100u : 0u);
  }
}

// When the reference's house-number span also covers the sub-building, the unit is folded into the
// street number and its own entry and match quality go.
TEST_F(GbrResultRevisionsTest, ASubBuildingWordsNumberJoinsTheHouseNumber) {
  auto p = Make(0);
  // The rule depends on FLAT being known as a sub-building word, so the test stops here if it is
  // not.
  ASSERT_TRUE(p->IsSubBuildingWord(T("FLAT")));
  // The sub-building's text with its number is the record's ("3 FLAT").
  for (const char* term : {"12 FLAT 3 HIGH STREET", "12/3 FLAT HIGH STREET"}) {
    SCOPED_TRACE(term);
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, "12");
    const std::uint64_t u = result.AddSubBuildingEntry(0x1, 0, 0);
    result.SetSubBuildingElementListText(u, 1, T("FLAT"));
    result.SetSubBuildingPartElementListText(u, result.AddSubBuildingPart(u), 0, T("3"));
    MatchState record(&allocator);
    Levels(record, 1);
    record.m_aResults[0].m_i32Quality = 9;
    // Nine characters from the start cover "12 FLAT 3" in the first term and "12/3 FLAT" in the
    // second, so the span takes in the unit both times and the order of the words decides.
    record.m_aResults[0].m_i64Count = 9;
    record.m_aResults[5].m_i32Quality = 4;
    record.MatchAt(0, kTermSubBuilding)->m_i32Quality = 4;
    p->FinishResultStreet(result, record, T(term));
    // The third character tells the two terms apart: a space in the one that joins, a slash in the
    // one that does not.
    const bool joined = term[2] == ' ';
    EXPECT_EQ(Narrow(result.GetStreetPartElementList(s, 0, 0).JoinText()), joined ? "12/3 FLAT" : "12");
    EXPECT_EQ(result.GetSubBuildingCount(), joined ? 0u : 1u);
    // After the join the number result of the sub-building is cleared, as its entry is gone, and
    // the house number counts as exact with 13. Otherwise both keep the 4 and the 9 set above.
    EXPECT_EQ(record.m_aResults[5].m_i32Quality, joined ? 0 : 4);
    EXPECT_EQ(record.m_aResults[0].m_i32Quality, joined ? 13 : 9);
  }
}

// The street's number parts go into a level-1 building marked 0x200, and
// the house-number result with them.
TEST_F(GbrResultRevisionsTest, AHouseNumberMovesIntoItsMarkedBuilding) {
  struct Case {
    const char* label;
    std::uint32_t buildingFlags;
    std::uint32_t partOrigin;       // the number part's origin flags
    std::int32_t buildingQuality;   // of the building match
    bool moved;
    std::int32_t code2;             // second code of both results after the move
    std::int32_t buildingKind;      // of the building match after it
    std::int32_t digit8;            // second status digit 8 after it
  };
  // The flags 0x201 are level bit 0x1 plus the mark 0x200; without the mark nothing moves. A part
  // with origin 0x100, unlike the building's 0x400, passes status digit 4 on as the second code of
  // both results. With no origin or the building's own, the digit and the codes end at 0.
  const Case cases[] = {
      {"part of no token", 0x201, 0, 0, true, 0, 6, 0},
      {"part of the building's token", 0x201, 0x400, 7, true, 0, 4, 0},
      {"part of another token", 0x201, 0x100, 0, true, 4, 6, 4},
      {"building not marked", 0x1, 0, 0, false, 0, 0, 4},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, "12");
    const std::uint64_t b = AddBuilding(result, k.buildingFlags, "ROSE COURT", nullptr);
    // The building's origin is 0x400 with reference 2. The street part gets the same reference, so
    // its origin flags alone say whether both come from one token.
    result.SetBuildingTokenInfo3(b, 0x400);
    result.SetBuildingTokenInfo1(b, 2);
    result.SetStreetPartTokenInfo3(s, 0, k.partOrigin);
    result.SetStreetPartTokenInfo1(s, 0, 2);
    // Digit 8 starts at 4 in all cases, so a 0 afterwards shows that the move cleared it.
    result.statusCodes.SetDigit2(8, 4);
    MatchState record(&allocator);
    Levels(record, 1);
    ElementResult& number = record.m_aResults[0];
    number.m_i32Quality = 13;
    number.m_i32Kind = 6;
    number.m_usText1 = T("12");
    record.MatchAt(0, kTermBuilding)->m_i32Quality = k.buildingQuality;
    p->ReviseResultEntries(result, record, 0);
    // The result moves with the part: the building's number result takes over quality 13 and the
    // text "12", and the house-number result falls back to 0.
    const ElementResult& building = record.m_aResults[4];
    EXPECT_EQ(result.GetBuildingPartCount(b), k.moved ? 1u : 0u);
    EXPECT_EQ(result.GetStreetPartCount(s), k.moved ? 0u : 1u);
    EXPECT_EQ(building.m_i32Quality, k.moved ? 13 : 0);
    EXPECT_EQ(Narrow(building.m_usText1), k.moved ? "12" : "");
    EXPECT_EQ(number.m_i32Quality, k.moved ? 0 : 13);
    EXPECT_EQ(number.m_i32Code2, k.code2);
    EXPECT_EQ(building.m_i32Code2, k.code2);
    EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Kind, k.buildingKind);
    EXPECT_EQ(result.statusCodes.GetDigit2(8), k.digit8);
  }
}

// The result call runs the base's own revision once, inside the British
// one (the kept house-number remainder is appended once); the candidate
// calls run only the base's.
TEST_F(GbrResultRevisionsTest, TheBasesRevisionRunsOnceInTheResultCall) {
  auto p = Make(0);
  // Flag 0 is the result call and flag 1 a candidate call. Both append the remainder and set
  // second code 6, which is the work of the base's revision.
  for (const std::int32_t flag : {0, 1}) {
    SCOPED_TRACE(flag);
    // The processor is shared by both rounds, so the remainder is set anew for each. If the base's
    // revision ran twice in one call, the number could read "12 REAR REAR".
    p->m_usHouseNumberRemainder = T("REAR");
    CandidateRecord result(&allocator);
    const std::uint64_t s = AddStreet(result, "12");
    AddBuilding(result, 0x1, "BLDG", nullptr);
    MatchState record(&allocator);
    Levels(record, 1);
    // Kind 2 and no number part meet the condition of the BLDG rule, so the building survives just
    // where that rule is not run.
    record.MatchAt(0, kTermBuilding)->m_i32Kind = 2;
    p->ApplyLaneAndAlleyWords(result, record, flag);
    EXPECT_EQ(Narrow(result.GetStreetPartElementList(s, 0, 0).JoinText()), "12 REAR");
    EXPECT_EQ(record.m_aResults[0].m_i32Code2, 6);
    // The BLDG building goes only in the result call.
    EXPECT_EQ(result.GetBuildingCount(), flag == 0 ? 0u : 1u);
  }
}

// With an exact organisation and an exact postcode, both 13, a building matched with kind 3 is
// pushed from level 1 to level 2, and an empty building takes its old place.
TEST_F(GbrResultRevisionsTest, AnOrganisationsBuildingGoesOneLevelUp) {
  struct Case {
    const char* label;
    std::int32_t kind, postal, organization;
    bool levelOneTerm;  // an organisation term of row 2 at level 1 is linked
    bool moved;
  };
  // The first row meets all conditions and each later row breaks one of them: postcode quality 12,
  // building kind 2, or an organisation match that comes from a level-1 term of row 2.
  const Case cases[] = {
      {"exact organisation and postcode", 3, 13, 13, false, true},
      {"rough postcode", 3, 12, 13, false, false},
      {"building match not kind 3", 2, 13, 13, false, false},
      {"row-2 term of level 1", 3, 13, 13, true, false},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    CandidateRecord result(&allocator);
    AddBuilding(result, 0x1, "ACME HOUSE", nullptr);
    MatchState record(&allocator);
    Levels(record, 1);
    record.MatchAt(0, kTermBuilding)->m_i32Kind = k.kind;
    record.MatchAt(0, kTermBuilding)->m_i32Quality = 7;
    record.m_emPostalCode.m_i32Quality = k.postal;
    ElementMatch* organization = record.MatchAt(0, kTermOrganization);
    organization->m_i32Quality = k.organization;
    // The term is added in all cases. It holds the move back once the organisation match is linked
    // to it by both its row and its pointer.
    InputTerm& term = p->AddInputTerm(2);
    term.m_i64Level = 1;
    if (k.levelOneTerm) {
      organization->m_i64InputTermRow = 2;
      organization->m_pInputTerm = &term;
    }
    p->ReviseResultOrganization(result, record);
    // A refused move must leave the record as it was: no second building, no added row and the
    // same building kind.
    if (!k.moved) {
      EXPECT_EQ(result.GetBuildingCount(), 1u);
      EXPECT_EQ(record.m_rows.Count(), 1u);
      EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Kind, k.kind);
      continue;
    }
    ASSERT_EQ(result.GetBuildingCount(), 2u);
    // 0x41 is level bit 0x1 plus the mark 0x40. This entry has no name and keeps level 1 occupied,
    // so that ACME HOUSE can stand at index 1 with level 2.
    EXPECT_EQ(result.GetBuildingLevelFlags(0), 0x41u);
    EXPECT_TRUE(result.IsBuildingElementListEmpty(0, 1));
    EXPECT_EQ(result.GetBuildingLevel(1), 2u);
    EXPECT_EQ(Narrow(result.GetBuildingElementList(1, 1).JoinText()), "ACME HOUSE");
    // The record grows by a row to match the new level. The building match of level 2 gets kind 2
    // and quality 4 in place of the former 3 and 7, and level 1 keeps kind 0 with quality 8.
    ASSERT_EQ(record.m_rows.Count(), 2u);
    EXPECT_EQ(record.MatchAt(1, kTermBuilding)->m_i32Kind, 2);
    EXPECT_EQ(record.MatchAt(1, kTermBuilding)->m_i32Quality, 4);
    EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Kind, 0);
    EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Quality, 8);
  }
}

// A building that is really a unit becomes the sub-building, provided it is marked 0x20 and the
// result has no sub-building yet.
TEST_F(GbrResultRevisionsTest, AUnitWrittenAsABuildingIsTheSubBuilding) {
  struct Case {
    const char* label;
    const char* name;        // list 1
    const char* descriptor;  // list 3
    std::uint32_t origin, attr1;
    bool subBuilding;        // the result already has one
    bool unit;               // becomes the sub-building
    const char* list2;       // building list 2 afterwards (not unit)
  };
  // Either the descriptor UNIT or origin 2048 identifies the unit, so "5" with BLOCK still moves
  // when its origin is 2048. The last row has no name: the building stays, and its descriptor
  // moves from list 3 to list 2.
  const Case cases[] = {
      {"descriptor UNIT", "5", "UNIT", 0, 0x20, false, true, ""},
      {"origin 2048", "5", "BLOCK", 2048, 0x20, false, true, ""},
      {"not marked 0x20", "5", "UNIT", 0, 0, false, false, ""},
      {"a sub-building already", "5", "UNIT", 0, 0x20, true, false, ""},
      {"descriptor without name", "", "BLOCK", 0, 0x20, false, false, "BLOCK"},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    CandidateRecord result(&allocator);
    const std::uint64_t b = AddBuilding(result, 0x1, k.name, nullptr);
    // AddBuilding has written the empty name to list 1; clearing the list makes sure that it holds
    // no item and the building counts as unnamed.
    if (*k.name == '\0') result.GetBuildingElementList(b, 1).Clear();
    result.SetBuildingElementListText(b, 3, T(k.descriptor));
    result.SetBuildingTokenInfo3(b, k.origin);
    result.SetBuildingAttr1(b, k.attr1);
    if (k.subBuilding) result.AddSubBuildingEntry(0x1, 0, 0);
    MatchState record(&allocator);
    Levels(record, 1);
    ElementMatch* building = record.MatchAt(0, kTermBuilding);
    building->m_i32Kind = 2;
    building->m_i32Quality = 4;
    building->m_i32Score = 600000;
    building->m_usText = T("UNIT 5");
    p->ReviseResultOrganization(result, record);
    const ElementMatch* sub = record.MatchAt(0, kTermSubBuilding);
    // The match moves as a whole, with its kind, score and text, and the building match is
    // emptied. A match left behind would describe a building that the result no longer has.
    if (k.unit) {
      EXPECT_EQ(result.GetBuildingCount(), 0u);
      EXPECT_EQ(result.GetSubBuildingCount(), 1u);
      EXPECT_EQ(sub->m_i32Kind, 2);
      EXPECT_EQ(sub->m_i32Score, 600000);
      EXPECT_EQ(Narrow(sub->m_usText), "UNIT 5");
      EXPECT_EQ(building->m_i32Kind, 0);
      EXPECT_TRUE(building->m_usText.IsEmpty());
      continue;
    }
    ASSERT_EQ(result.GetBuildingCount(), 1u);
    EXPECT_EQ(building->m_i32Kind, 2);
    EXPECT_EQ(sub->m_i32Kind, 0);
    EXPECT_EQ(Narrow(result.GetBuildingElementList(0, 2).JoinText()), k.list2);
    // List 3 must be empty exactly when list 2 received the descriptor, so the word is moved and
    // not doubled.
    EXPECT_EQ(result.IsBuildingElementListEmpty(0, 3), *k.list2 != '\0');
  }
}

// A sub-building of the building's own token, matched only as written:
// an all-digit text or a lone number part becomes the building's number.
TEST_F(GbrResultRevisionsTest, ASubBuildingNumberOfTheBuildingsTokenJoinsTheBuilding) {
  struct Case {
    const char* label;
    const char* text;     // sub-building list 1 (nullptr: none)
    const char* part;     // sub-building number part (nullptr: none)
    std::int64_t origin;  // sub-building origin reference (the building's: 4)
    std::int32_t quality;
    bool merged;
  };
  // The number may stand in list 1 or in a number part; both end as "3" in the building's first
  // part. The letter in "3A", origin reference 5 instead of 4, or a quality of 7 instead of 4 each
  // keeps the sub-building.
  const Case cases[] = {
      {"digits as its text", "3", nullptr, 4, 4, true},
      {"a number part", nullptr, "3", 4, 4, true},
      {"a text with a letter", "3A", nullptr, 4, 4, false},
      {"another token", "3", nullptr, 5, 4, false},
      {"matched by the reference", "3", nullptr, 4, 7, false},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    CandidateRecord result(&allocator);
    const std::uint64_t b = AddBuilding(result, 0x1, "ROSE COURT", nullptr);
    // Both entries carry origin flags 0x400, so the reference set for the sub-building decides
    // whether they share a token.
    result.SetBuildingTokenInfo1(b, 4);
    result.SetBuildingTokenInfo3(b, 0x400);
    const std::uint64_t u = result.AddSubBuildingEntry(0x1, 0, 0);
    if (k.text != nullptr) result.SetSubBuildingElementListText(u, 1, T(k.text));
    if (k.part != nullptr) {
      result.SetSubBuildingPartElementListText(u, result.AddSubBuildingPart(u), 0, T(k.part));
    }
    result.SetSubBuildingTokenInfo1(u, k.origin);
    result.SetSubBuildingTokenInfo3(u, 0x400);
    MatchState record(&allocator);
    Levels(record, 1);
    // The sub-building match and its number result start with the same quality. After a merge the
    // number result is back at 0, while the building match records the merge with extended code 6.
    record.MatchAt(0, kTermSubBuilding)->m_i32Quality = k.quality;
    record.m_aResults[5].m_i32Quality = k.quality;
    p->ReviseResultLocalities(result, record);
    EXPECT_EQ(result.GetSubBuildingCount(), k.merged ? 0u : 1u);
    ASSERT_EQ(result.GetBuildingPartCount(b), k.merged ? 1u : 0u);
    if (k.merged) {
      EXPECT_EQ(Narrow(result.GetBuildingPartElementList(b, 0, 0).JoinText()), "3");
    }
    EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32ExtendedCode, k.merged ? 6 : 0);
    EXPECT_EQ(record.m_aResults[5].m_i32Quality, k.merged ? 0 : k.quality);
  }
}

// While the reference record is evaluated again, a result building that
// reads as the input's sub-building and building gets the input's entries.
TEST_F(GbrResultRevisionsTest, AReevaluatedBuildingGetsTheInputsUnitsBack) {
  struct Case {
    const char* label;
    bool evaluating;
    const char* written;  // the result's building
    std::int32_t quality;
    bool restored;
  };
  // The comparison ignores case, so "flat 3 rose court" is recognised. It needs a running
  // evaluation and quality 4; at quality 7 the reference's own building text stands.
  const Case cases[] = {
      {"the input's two together", true, "flat 3 rose court", 4, true},
      {"not in an evaluation", false, "FLAT 3 ROSE COURT", 4, false},
      {"matched by the reference", true, "FLAT 3 ROSE COURT", 7, false},
      {"another text", true, "FLAT 4 ROSE COURT", 4, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    // The input candidate is stored in the processor, so each case needs a new one; otherwise the
    // inputs of earlier cases would still be there.
    auto p = Make(0);
    CandidateRecord& input = p->AddSearchCandidate();
    AddBuilding(input, 0x1, "ROSE COURT", nullptr);
    const std::uint64_t u = input.AddSubBuildingEntry(0x1, 0, 0);
    input.SetSubBuildingElementListText(u, 1, T("FLAT"));
    // This attribute puts the number behind the word, so the input reads FLAT 3 and then ROSE
    // COURT. That order is what the result's text is compared with.
    input.SetSubBuildingAttr1(u, 0x1000);  // the number after the word
    input.SetSubBuildingPartElementListText(u, input.AddSubBuildingPart(u), 0, T("3"));
    p->m_bInRematchEvaluation = k.evaluating ? 1 : 0;
    CandidateRecord result(&allocator);
    AddBuilding(result, 0x1, k.written, nullptr);
    MatchState record(&allocator);
    Levels(record, 1);
    record.MatchAt(0, kTermBuilding)->m_i32Quality = k.quality;
    p->ReviseResultLocalities(result, record);
    ASSERT_EQ(result.GetSubBuildingCount(), k.restored ? 1u : 0u);
    // On a match the joined text is split again: ROSE COURT stays as the building, and FLAT
    // returns as a sub-building of its own. Otherwise the building keeps its text exactly as
    // written, including its case.
    EXPECT_EQ(Narrow(result.GetBuildingElementList(0, 1).JoinText()),
              k.restored ? "ROSE COURT" : k.written);
    if (k.restored) {
      EXPECT_EQ(Narrow(result.GetSubBuildingElementList(0, 1).JoinText()), "FLAT");
    }
  }
}

// Extends the result fixture with an address of two streets. Build fills result and record
// together, so a test varies the second street alone, and NormalizeResultElements then decides
// whether that street stays.
class GbrSecondStreetLevelTest : public GbrResultRevisionsTest {
 protected:
  // HIGH STREET 12 at level 1 and `second` at level 2 (with a number part
  // when `number` is set), over a record of two levels whose level-2 street
  // match has `quality` and `text`.
  void Build(CandidateRecord& result, MatchState& record, const char* second, bool number,
             std::int32_t quality, const char* text) {
    AddStreet(result, "12");
    const std::uint64_t s2 = result.AddStreetEntry(0x2, 0, 0);
    result.SetStreetElementListText(s2, 2, T(second));
    if (number) result.SetStreetPartElementListText(s2, result.AddStreetPart(s2, 0, 0), 0, T("3"));
    Levels(record, 2);
    // Level 1 is an exact match with a name in all cases, so the outcome depends on level 2 alone.
    record.MatchAt(0, kTermStreet)->m_i32Quality = 13;
    record.MatchAt(0, kTermStreet)->m_usText = T("HIGH STREET");
    record.MatchAt(1, kTermStreet)->m_i32Quality = quality;
    record.MatchAt(1, kTermStreet)->m_usText = T(text);
    // The number result of level 2 gets the same quality as its street match, even when no number
    // part was added.
    record.m_aResults[1].m_i32Quality = quality;
  }
};

TEST_F(GbrSecondStreetLevelTest, AnEmptySecondStreetIsTheBuildingOrAResidue) {
  struct Case {
    const char* label;
    bool number;
    std::int32_t quality;
    const char* text;
    std::uint64_t buildings, residues;
  };
  // A second street without a number and without a match becomes a building. With a number but no
  // reference name it becomes a residue. Quality 5 or 13 without a number, or a number with a
  // reference name, keeps the street.
  const Case cases[] = {
      {"no number, not matched", false, 0, "", 1, 0},
      {"no number, matched as written", false, 5, "ROSE COURT", 0, 0},
      {"no number, matched by the reference", false, 13, "ROSE COURT", 0, 0},
      {"a number, no reference name", true, 0, "", 0, 1},
      {"a number and a reference name", true, 13, "ROSE COURT", 0, 0},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    CandidateRecord result(&allocator);
    MatchState record(&allocator);
    Build(result, record, "ROSE COURT", k.number, k.quality, k.text);
    p->NormalizeResultElements(result, record);
    // The second street leaves the result when it turns into a building or a residue, so the
    // streets and the moved entries add up to two.
    EXPECT_EQ(result.GetStreetCount(), 2u - k.buildings - k.residues);
    ASSERT_EQ(result.GetBuildingCount(), k.buildings);
    ASSERT_EQ(result.GetResidueCount(), k.residues);
    const bool moved = k.buildings + k.residues != 0;
    EXPECT_EQ(record.MatchAt(1, kTermStreet)->m_i32Quality, moved ? 0 : k.quality);
    // The new building belongs to level 1 and gets a match of kind 2 with quality 4, although the
    // street it came from was at level 2 with quality 0.
    if (k.buildings != 0) {
      EXPECT_EQ(Narrow(result.GetBuildingElementList(0, 1).JoinText()), "ROSE COURT");
      EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Kind, 2);
      EXPECT_EQ(record.MatchAt(0, kTermBuilding)->m_i32Quality, 4);
    }
    // The residue puts the number before the name, "3 ROSE COURT", and the number result of level
    // 2 stays at 0 because its entry is gone.
    if (k.residues != 0) {
      EXPECT_EQ(Narrow(result.GetResidueElementList(0, 1).JoinText()), "3 ROSE COURT");
      EXPECT_EQ(record.m_aResults[1].m_i32Quality, 0);
    }
  }
}

// Street levels the swap rule exchanged, both matched from the street row:
// status 7 of the reference's codes goes into the element codes.
TEST_F(GbrSecondStreetLevelTest, SwappedStreetLevelsCarryStatus7) {
  struct Case {
    const char* label;
    std::uint64_t rules;      // rule set 2
    std::uint64_t candidate;  // the record's candidate
    std::int64_t secondRow;   // input-term row of the level-2 street match
    bool carried;
  };
  // Carrying needs bit 0x4 in rule set 2, a candidate other than 0 and both street matches from
  // input row 0. Each later row breaks one of these.
  const Case cases[] = {
      {"swapped", 0x4, 1, 0, true},
      {"not swapped", 0x1, 1, 0, false},
      {"the input's own candidate", 0x4, 0, 0, false},
      {"level 2 from another row", 0x4, 1, 2, false},
  };
  auto p = Make(0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    CandidateRecord result(&allocator);
    MatchState record(&allocator);
    // The number, quality 13 and the reference name keep the second street in the result, so its
    // codes can still be checked after the call.
    Build(result, record, "ROSE COURT", true, 13, "ROSE COURT");
    result.m_aui64RuleSets[2] = k.rules;
    record.m_stCurrentCandidate = k.candidate;
    record.MatchAt(0, kTermStreet)->m_i64InputTermRow = 0;
    record.MatchAt(1, kTermStreet)->m_i64InputTermRow = k.secondRow;
    // Two of the digits are 7 and one is 4. After a carry the level-1 street match and the second
    // number result hold 7, while the level-2 street match and the first number result stay at 0:
    // the 4 is not passed on.
    result.statusCodes.SetDigit2(6, 7);
    result.statusCodes.SetDigit2(7, 4);
    result.statusCodes.SetDigit2(9, 7);
    p->NormalizeResultElements(result, record);
    EXPECT_EQ(record.MatchAt(0, kTermStreet)->m_i32ExtendedCode, k.carried ? 7 : 0);
    EXPECT_EQ(record.MatchAt(1, kTermStreet)->m_i32ExtendedCode, 0);
    EXPECT_EQ(record.m_aResults[0].m_i32Code2, 0);
    EXPECT_EQ(record.m_aResults[1].m_i32Code2, k.carried ? 7 : 0);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
