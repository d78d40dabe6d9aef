// The input-term assignment of a reference entry and the placement of what
// it leaves.

#include <gtest/gtest.h>

#include "processors/terms/TermBase.h"
#include "tests/processors/matching/MatchWorkspaceTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::TestWorkspace;
using ProcessorTesting::Text;

class AssignmentTest : public ::testing::Test {
 protected:
  explicit AssignmentTest(std::int32_t country = Country::kGBR)
      : work(&allocator, country), placement(&allocator) {}

  void Leftover(const char* text, std::int64_t kind) {
    work.AddLeftoverTerm(placement.leftovers, Text(&allocator, text), kind);
  }
  // An input term of `row` at `level` prepared from `text`.
  InputTerm& Input(int row, std::int64_t level, const char* text) {
    InputTerm& term = work.m_inputTermRows[row].AppendNew();
    UniString words = Text(&allocator, text);
    work.PrepareInputTerm(term, words, row);
    term.m_i64Level = level;
    return term;
  }
  // A search term scoring 1,000,000 against an input of the same words.
  SearchTerm& Term(std::int64_t kind, std::int64_t subKind, const char* text) {
    SearchTerm& term = work.m_searchTerms.AppendNew(work.GetCountry(), kind, subKind);
    term.m_usEntryText = Text(&allocator, text);
    term.m_usWorkingText = Text(&allocator, text);
    InputTerm probe(&allocator);
    UniString words = Text(&allocator, text);
    work.PrepareInputTerm(probe, words, kind);
    term.m_usNormalizedText = probe.m_usNormalizedText;
    return term;
  }

  TestAllocator allocator;
  TestWorkspace work;
  MatchWorkspace::AssignmentWork placement;
};

TEST_F(AssignmentTest, AcceptedNumbersFillTheExpectedParts) {
  placement.partBits.Words()[0] = 0x20;
  Leftover("12", kTermSubBuilding);
  Leftover("MAIN ST", kTermStreet);
  work.PlaceAcceptedLeftovers(placement);
  CandidateRecord& entry = work.reference;
  ASSERT_EQ(entry.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(entry.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "12");
  EXPECT_EQ(placement.partBits.Words()[0], 0u);
  ASSERT_EQ(placement.leftovers.Count(), 1u);
  EXPECT_EQ(Narrow(placement.leftovers[0].m_usEntryText), "MAIN ST");

  // No bits: a street without parts takes the number.
  entry.AddStreetEntry(1, 0, 0);
  Leftover("7", kTermStreet);
  work.PlaceAcceptedLeftovers(placement);
  EXPECT_EQ(entry.GetStreetPartCount(0), 1u);
  EXPECT_EQ(placement.leftovers.Count(), 1u);
}

TEST_F(AssignmentTest, UnmatchedProvinceBesideAnOpenProvinceTermIsResidue) {
  InputTerm& province = Input(kTermProvince, 1, "KENT");
  province.m_abFlags[1] = 0;
  placement.openProvince = true;
  work.PlaceUnmatchedInputTerms(placement);
  EXPECT_EQ(work.reference.GetProvinceCount(), 0u);
  ASSERT_EQ(work.reference.GetResidueCount(), 1u);
  EXPECT_EQ(work.reference.GetResidueTokenInfo3(0), 0x20u);
  EXPECT_EQ(work.m_ui32ProcessorFlagWord & 0x10, 0x10u);

  placement.openProvince = false;
  work.PlaceUnmatchedInputTerms(placement);
  EXPECT_EQ(work.reference.GetProvinceCount(), 1u);
}

TEST_F(AssignmentTest, RejectedLeftoversGoToTheGenericPlacement) {
  Leftover("SOMEWHERE ELSE", kTermLocality);
  work.PlaceRejectedLeftovers(placement);
  ASSERT_EQ(work.reference.GetResidueCount(), 1u);
  EXPECT_EQ(work.reference.GetResidueTokenInfo3(0), 0x20u);
  EXPECT_EQ(Narrow(work.reference.GetResidueElementList(0, 0).JoinText()), "SOMEWHERE ELSE");

  placement.partBits.Words()[0] = 0x1;
  work.reference.AddStreetEntry(1, 0, 0);
  Leftover("12 PARK", kTermStreet);
  work.PlaceRejectedLeftovers(placement);
  EXPECT_EQ(Narrow(work.reference.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
}

TEST_F(AssignmentTest, ALinkedStreetIsWrittenAndTheEntryAccepted) {
  Input(kTermStreet, 1, "HIGH STREET");
  Input(kTermLocality, 1, "LEEDS");
  Term(kTermStreet, 0, "HIGH STREET");
  Term(kTermLocality, 0, "LEEDS");
  // The item number (1) is taken as a level index: the entry of flag 2 goes.
  work.working.AddStreetEntry(1, 0, 0);
  work.working.AddStreetEntry(2, 0, 0);
  EXPECT_TRUE(work.AssignInputTerms(1, 1));
  EXPECT_EQ(work.reference.GetStreetCount(), 1u);
  EXPECT_EQ(work.reference.GetLocalityCount(), 1u);
  ASSERT_EQ(work.working.GetStreetCount(), 1u);
  EXPECT_EQ(work.working.GetStreetLevelFlags(0), 1u);
  EXPECT_EQ(work.m_inputTermRows[kTermStreet].Count(), 0u);
  EXPECT_TRUE(work.m_searchTerms[0].IsLinked());
}

TEST_F(AssignmentTest, WithoutSearchTermsOnlyIrelandAccepts) {
  Input(kLookupTermRow, 0, "SW1A");
  Input(kTermStreet, 1, "HIGH STREET");
  EXPECT_FALSE(work.AssignInputTerms(1, 1));
  EXPECT_EQ(work.m_inputTermRows[kLookupTermRow].Count(), 1u);

  TestAllocator local;
  TestWorkspace ireland(&local, Country::kIRL);
  EXPECT_TRUE(ireland.AssignInputTerms(1, 1));
}

// A delivery line "10 SW1A" loses the lookup text SW1A, but its full text
// keeps both words: no leftover is a single word, so an open first-level
// locality does not hold its turn against a longer building term.
TEST_F(AssignmentTest, AStrippedLeftoverKeepsItsFullTextForTheSingleWordTest) {
  Input(kLookupTermRow, 0, "SW1A");
  const std::uint64_t line = work.working.AddDeliveryAddressLineEntry(1, 0);
  work.working.deliveryAddressLineEntries.At(line).List(0).AppendValue(
      Text(&allocator, "10 SW1A"), 0, 0);
  Term(kTermLocality, 0, "10");
  SearchTerm& building = Term(kTermBuilding, 0, "10");
  building.m_usWorkingText = Text(&allocator, "10 XX");
  work.AssignInputTerms(1, 1);
  EXPECT_EQ(work.m_searchTerms[1].m_i32Tag, 8);
  EXPECT_NE(work.m_searchTerms[0].m_i32Tag, 8);
}

// An entry whose open terms are few takes the first parse candidate's
// postal-code element whole, its spare entry included.
TEST_F(AssignmentTest, ThePostalCodeElementIsCopiedWithItsSpareEntry) {
  Input(kTermStreet, 1, "HIGH STREET");
  Term(kTermStreet, 0, "HIGH STREET");
  work.parse.postalCodeEntries.Spare().List(0).AppendValue(Text(&allocator, "LS1 4AP"), 0, 0);
  EXPECT_TRUE(work.AssignInputTerms(1, 1));
  EXPECT_EQ(Narrow(work.reference.postalCodeEntries.Spare().List(0).JoinText()), "LS1 4AP");
}

// Copying a whole element of the first parse candidate takes its spare
// entry too: the organizations of unmatched terms, and for Ireland the
// street that a rejected leftover repeats.
TEST_F(AssignmentTest, WholeElementCopiesTakeTheSpareEntry) {
  const std::uint64_t o = work.parse.AddOrganizationEntry(1, 0);
  work.parse.SetOrganizationElementListText(o, 1, Text(&allocator, "ACME LTD"));
  work.parse.organizationEntries.Spare().List(1).AppendValue(Text(&allocator, "SPARE"), 0, 0);
  Input(kTermOrganization, 1, "ACME LTD").m_abFlags[1] = 0;
  work.PlaceUnmatchedInputTerms(placement);
  ASSERT_EQ(work.reference.GetOrganizationCount(), 1u);
  EXPECT_EQ(Narrow(work.reference.organizationEntries.Spare().List(1).JoinText()), "SPARE");

  TestAllocator local;
  TestWorkspace ireland(&local, Country::kIRL);
  MatchWorkspace::AssignmentWork rejected(&local);
  const std::uint64_t s = ireland.parse.AddStreetEntry(1, 0, 0);
  ireland.parse.SetStreetElementListText(s, 2, Text(&local, "MAIN STREET"));
  ireland.parse.streetEntries.Spare().List(2).AppendValue(Text(&local, "SPARE"), 0, 0);
  ireland.AddLeftoverTerm(rejected.leftovers, Text(&local, "MAIN STREET"), kTermStreet);
  ireland.PlaceRejectedLeftovers(rejected);
  ASSERT_EQ(ireland.reference.GetStreetCount(), 1u);
  EXPECT_EQ(ireland.reference.GetResidueCount(), 0u);
  EXPECT_EQ(Narrow(ireland.reference.streetEntries.Spare().List(2).JoinText()), "SPARE");
}

}  // namespace
}  // namespace QV
