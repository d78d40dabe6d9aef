// British candidate repair: second streets, one-letter buildings, unnamed
// sub-buildings, type words in front, and the marking hooks.

#include <gtest/gtest.h>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

using GbrCandidateRepairTest = GbrTest;

// The cases mark out the rule from both sides: PO and POST in front of 23 move, while five-letter
// HILLS, B2 with its digit, and the number 23A with its letter each leave both streets in place.
TEST_F(GbrCandidateRepairTest, ShortSecondStreetBeforeANumberBecomesAResidue) {
  AddParseCandidates(1);
  auto p = Make(0);
  struct Case {
    const char* name;
    const char* number;
    bool moved;
  };
  for (const Case c : {Case{"PO", "23", true}, Case{"POST", "23", true}, Case{"HILLS", "23", false},
                       Case{"B2", "23", false}, Case{"PO", "23A", false}}) {
    // RewriteCandidate changes the record in place, so each case builds a new one; the processor
    // is shared by all five.
    CandidateRecord r(&allocator);
    AddStreet(r, 0x1, "HIGH STREET");
    const std::uint64_t s = AddStreet(r, 0x2, c.name);
    AddStreetNumber(r, s, c.number);
    // This mark is a precondition of the move. The next test shows PO and 23 staying a street
    // without it.
    r.SetStreetAttr1(s, 0x40);
    p->RewriteCandidate(r);
    EXPECT_EQ(r.GetStreetCount(), c.moved ? 1u : 2u) << c.name << " " << c.number;
    EXPECT_EQ(r.GetResidueCount(), c.moved ? 1u : 0u) << c.name << " " << c.number;
    if (c.moved) {
      // The search asks only that the name is part of the residue, so the text may hold more than
      // the name.
      EXPECT_NE(ResidueTexts(r).find(c.name), std::string::npos);
    }
  }
}

TEST_F(GbrCandidateRepairTest, SecondStreetNeedsItsMarkAndNoPostDescriptor) {
  AddParseCandidates(1);
  auto p = Make(0);
  CandidateRecord r(&allocator);
  AddStreet(r, 0x1, "HIGH STREET");
  const std::uint64_t s = AddStreet(r, 0x2, "PO");
  AddStreetNumber(r, s, "23");
  // This call leaves both streets standing, so the same record can serve for the second condition
  // below.
  p->RewriteCandidate(r);  // attribute 0x40 missing
  EXPECT_EQ(r.GetStreetCount(), 2u);
  r.SetStreetAttr1(s, 0x40);
  // With the mark now set, PO and 23 would move as in the test above; the value 256 is what holds
  // the street back.
  r.SetStreetTokenInfo3(s, 256);
  p->RewriteCandidate(r);
  EXPECT_EQ(r.GetStreetCount(), 2u);
}

TEST_F(GbrCandidateRepairTest, TypeWordInFrontMovesBehindTheName) {
  AddParseCandidates(1);
  auto p = Make(0);
  CandidateRecord r(&allocator);
  const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(s, 3, T("AVENUE"));
  // List 2 stands in front of list 3, so the street reads ROAD AVENUE. The rewrite makes AVENUE
  // the name, puts ROAD in list 4 behind it and leaves list 3 empty.
  r.SetStreetElementListText(s, 2, T("ROAD"));
  p->RewriteCandidate(r);
  EXPECT_EQ(StreetName(r, 0), "AVENUE");
  EXPECT_EQ(Narrow(r.GetStreetElementList(0, 4).JoinText()), "ROAD");
  EXPECT_TRUE(r.IsStreetElementListEmpty(0, 3));

  // A filled post-descriptor is left alone.
  CandidateRecord kept(&allocator);
  const std::uint64_t k = kept.AddStreetEntry(0x1, 0, 0);
  kept.SetStreetElementListText(k, 3, T("AVENUE"));
  kept.SetStreetElementListText(k, 2, T("ROAD"));
  // List 4 is where ROAD would have to go. With EAST already there the whole move is dropped, so
  // AVENUE also stays in list 3 instead of becoming the name.
  kept.SetStreetElementListText(k, 4, T("EAST"));
  p->RewriteCandidate(kept);
  EXPECT_EQ(Narrow(kept.GetStreetElementList(0, 3).JoinText()), "AVENUE");
}

TEST_F(GbrCandidateRepairTest, OneLetterBuildingOfAnotherTokenBecomesAResidue) {
  AddParseCandidates(1);
  auto p = Make(0);
  struct Case {
    const char* building;
    std::int64_t line;
    bool moved;
  };
  for (const Case c : {Case{"A", 2, true}, Case{"A", 1, false}, Case{"5", 2, false},
                       Case{"AB", 2, false}}) {
    CandidateRecord r(&allocator);
    AddStreet(r, 0x1, "HIGH STREET", 0, 1);
    const std::uint64_t b = AddBuilding(r, 0x1, c.building);
    r.SetBuildingTokenInfo1(b, c.line);
    p->RewriteCandidate(r);
    EXPECT_EQ(r.GetBuildingCount(), c.moved ? 0u : 1u) << c.building << " " << c.line;
  }
}

TEST_F(GbrCandidateRepairTest, UnnamedSubBuildingTakesItsTextUnlessADigitsOnlyNumber) {
  AddParseCandidates(1);
  auto p = Make(0);
  {
    CandidateRecord r(&allocator);
    const std::uint64_t u = r.AddSubBuildingEntry(0x1, 0, 0);
    const std::uint64_t part = r.AddSubBuildingPart(u);
    // A part of digits only is left as a number: the name list stays empty and the part is kept.
    r.SetSubBuildingPartElementListText(u, part, 0, T("12"));
    p->RewriteCandidate(r);
    EXPECT_TRUE(r.IsSubBuildingElementListEmpty(0, 1));
    EXPECT_EQ(r.GetSubBuildingPartCount(0), 1u);
  }
  {
    CandidateRecord r(&allocator);
    const std::uint64_t u = r.AddSubBuildingEntry(0x1, 0, 0);
    // 12A stands both here and in the part below, yet the result names it once: FLAT from part
    // list 2, then 12A from part list 0. The part and this list are both emptied, so no second
    // copy of the number remains.
    r.SetSubBuildingElementListText(u, 4, T("12A"));
    const std::uint64_t part = r.AddSubBuildingPart(u);
    r.SetSubBuildingPartElementListText(u, part, 2, T("FLAT"));
    r.SetSubBuildingPartElementListText(u, part, 0, T("12A"));
    p->RewriteCandidate(r);
    EXPECT_EQ(Narrow(r.GetSubBuildingElementList(0, 1).JoinText()), "FLAT 12A");
    EXPECT_EQ(r.GetSubBuildingPartCount(0), 0u);
    EXPECT_TRUE(r.IsSubBuildingElementListEmpty(0, 4));
  }
}

TEST_F(GbrCandidateRepairTest, SeveralStreetsOrAnOrganisationClearTheMergeFlag) {
  AddParseCandidates(1);
  auto p = Make(6);
  // The flag must start out set, or the last check would pass without the rewrite having done
  // anything.
  ASSERT_NE(p->m_bGbrAreFlag, 0);
  CandidateRecord plain(&allocator);
  AddStreet(plain, 0x1, "HIGH STREET");
  // The plain record has to go first, since both records share one processor: it shows that a
  // rewrite as such keeps the flag, so the organisation is what clears it afterwards.
  p->RewriteCandidate(plain);
  EXPECT_NE(p->m_bGbrAreFlag, 0);
  CandidateRecord org(&allocator);
  AddStreet(org, 0x1, "HIGH STREET");
  org.AddOrganization(T("ACME LTD"), 0);
  p->RewriteCandidate(org);
  EXPECT_EQ(p->m_bGbrAreFlag, 0);
}

TEST_F(GbrCandidateRepairTest, AmpersandUnitRangesAreMarkedAboveLevelFive) {
  AddParseCandidates(1);
  struct Case {
    std::uint16_t level;
    const char* number;
    bool marked;
    const char* after;
  };
  // Blanks around the ampersand are dropped with it, so 12 & 14 and 12&14 both become 12-14. &14
  // has no lower number and stays as written, and at level 5 even a full range is left alone.
  for (const Case c : {Case{6, "12&14", true, "12-14"}, Case{6, "12 & 14", true, "12-14"},
                       Case{6, "&14", false, "&14"}, Case{5, "12&14", false, "12&14"}}) {
    auto p = Make(c.level);
    CandidateRecord r(&allocator);
    InputTerm term(&allocator);
    term.m_usNumberText = T(c.number);
    EXPECT_EQ(p->MarkSubBuildingTerm(r, term, 0), c.marked) << c.number;
    EXPECT_EQ(Narrow(term.m_usNumberText), c.after);
    // The answer, the rewritten text and mark 0x4000 go together: a term that is refused must
    // leave both the text and the record's mark untouched.
    EXPECT_EQ((r.m_ui32ElementPositionMarks & 0x4000) != 0, c.marked);
  }
}

TEST_F(GbrCandidateRepairTest, BuildingTermWithPartsAndNoSubBuilding) {
  AddParseCandidates(1);
  auto p = Make(0);
  // One record is built up step by step and the answer turns with each addition: false for the
  // bare building, true once it has a part, false again when a sub-building joins it. The order of
  // the steps therefore matters.
  CandidateRecord r(&allocator);
  const std::uint64_t b = AddBuilding(r, 0x1, "MILL HOUSE");
  EXPECT_FALSE(p->PrepareBuildingTerm(r, b));
  const std::uint64_t part = r.AddBuildingPart(b);
  r.SetBuildingPartElementListText(b, part, 0, T("5"));
  EXPECT_TRUE(p->PrepareBuildingTerm(r, b));
  AddSubBuilding(r, 0x1, "FLAT 3");
  EXPECT_FALSE(p->PrepareBuildingTerm(r, b));
  // The record holds a single building, so index 7 names none; the call must still return, with
  // false.
  EXPECT_FALSE(p->PrepareBuildingTerm(r, 7));
}

}  // namespace
}  // namespace QV::ProcessorTesting
