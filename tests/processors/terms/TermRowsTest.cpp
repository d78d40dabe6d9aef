// Registering candidate terms in the term rows.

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

// Registers terms through a workspace for Germany and checks the column that comes back together
// with the stored row. Each test gets a fresh workspace, so columns count from 0; tests that need
// another country build a local one.
class TermRowsTest : public ::testing::Test {
 protected:
  // Returns the column of the stored or merged term, or -1 when the term is dropped. The key is
  // left unset, so registration has to derive it from the text.
  std::int64_t Register(std::int64_t row, std::uint64_t candidate, const char* text,
                        const char* number = "", std::int64_t level = 1) {
    InputTerm term(&allocator);
    term.m_usWorkingText = Text(&allocator, text);
    term.m_usEntryText = Text(&allocator, text);
    term.m_usNumberText = Text(&allocator, number);
    term.m_i64Level = level;
    return work.RegisterCandidateTerm(term, row, candidate);
  }

  TestAllocator allocator;
  // Declared after the allocator because it takes its address and must be destroyed first.
  TestWorkspace work{&allocator, Country::kDEU};
};

TEST_F(TermRowsTest, EqualTermsOfTwoCandidatesAreStoredOnce) {
  EXPECT_EQ(Register(kTermStreet, 0, "HAUPTSTRASSE", "12"), 0);
  EXPECT_EQ(Register(kTermStreet, 1, "HAUPTSTRASSE", "12"), 0);
  // The number is stored without its leading zero, as 14, which still differs from 12, so a second
  // column is opened.
  EXPECT_EQ(Register(kTermStreet, 1, "HAUPTSTRASSE", "014"), 1);
  const InputTermRow& row = work.m_inputTermRows[kTermStreet];
  ASSERT_EQ(row.Count(), 2u);
  // Candidates 0 and 1 share this term, bits 1 + 2 = 3; the second column has only candidate 1,
  // bit value 2.
  EXPECT_EQ(row[0].m_bsCandidates.Words()[0], 0x3u);
  EXPECT_EQ(row[1].m_bsCandidates.Words()[0], 0x2u);
  EXPECT_EQ(Narrow(row[1].m_usNumberText), "14");
  // The same text with another number points back to column 0 as its representative.
  EXPECT_EQ(row[1].m_i64RepresentativeIndex, 0);
  EXPECT_EQ(row[0].m_i64RepresentativeIndex, 0);
  EXPECT_EQ(Narrow(row[0].m_usKey), "__HAUPTSTRASSE__");
  // Three registrations but two stored terms: the merged one asks for no variants.
  EXPECT_EQ(work.variantCalls[kTermStreet], 2);
}

TEST_F(TermRowsTest, TermsWithoutTextOrNumberAreDropped) {
  EXPECT_EQ(Register(kTermLocality, 0, " - "), -1);
  EXPECT_EQ(work.m_inputTermRows[kTermLocality].Count(), 0u);
  // A number alone is enough to keep a term without text.
  EXPECT_EQ(Register(kTermBuilding, 0, "", "7"), 0);
  EXPECT_EQ(work.m_inputTermRows[kTermBuilding].Count(), 1u);
}

TEST_F(TermRowsTest, BritishTermsMergeByTextWhenKeysDiffer) {
  for (std::int32_t country : {Country::kGBR, Country::kDEU}) {
    TestAllocator local;
    TestWorkspace w(&local, country);
    InputTerm a(&local), b(&local);
    a.m_usWorkingText = Text(&local, "HIGH STREET");
    a.m_usEntryText = Text(&local, "HIGH STREET");
    a.m_usKey = Text(&local, "__HIGH_STREET_");
    a.m_i64Level = 1;
    b.Assign(a);
    // Only the keys differ now. Germany keeps two terms, so a key set beforehand takes part in the
    // comparison.
    b.m_usKey = Text(&local, "__HIGH_ST_");
    w.RegisterCandidateTerm(a, kTermStreet, 0);
    w.RegisterCandidateTerm(b, kTermStreet, 1);
    EXPECT_EQ(w.m_inputTermRows[kTermStreet].Count(), country == Country::kGBR ? 1u : 2u);
  }
}

TEST_F(TermRowsTest, PostalCodesGetNoKeyAndBracketsAreCut) {
  Register(kLookupTermRow, 0, "10115");
  EXPECT_TRUE(work.m_inputTermRows[kLookupTermRow][0].m_usKey.IsEmpty());
  Register(kTermOrganization, 0, "ACME (EUROPE) GMBH");
  // Both spaces around the cut bracket remain.
  EXPECT_EQ(Narrow(work.m_inputTermRows[kTermOrganization][0].m_usBracketFreeText),
            "ACME  GMBH");
}

TEST_F(TermRowsTest, FrenchFirstWordKey) {
  TestAllocator local;
  TestWorkspace france(&local, Country::kFRA);
  InputTerm term(&local);
  term.m_usWorkingText = Text(&local, "BOLEVART VOLTAIRE");
  term.m_usEntryText = Text(&local, "BOLEVART VOLTAIRE");
  term.m_i64Level = 1;
  france.RegisterCandidateTerm(term, kTermStreet, 0);
  // The key respells the first word, while the entry text was BOLEVART.
  EXPECT_EQ(Narrow(france.m_inputTermRows[kTermStreet][0].m_usSecondaryKey),
            "_BOULEVART^^_VOLTAIRE__");
}

TEST_F(TermRowsTest, PlainTextKey) {
  InputTerm term(&allocator);
  MatchWorkspace::SetTermTextAndKey(term, Text(&allocator, "Haus 7!"));
  // The exclamation mark is missing from the key but stays in the entry text.
  EXPECT_EQ(Narrow(term.m_usKey), "__Haus 7^^__");
  EXPECT_EQ(Narrow(term.m_usEntryText), "Haus 7!");
}

TEST_F(TermRowsTest, RestrictingToTheSelection) {
  Register(kTermStreet, 0, "A");
  Register(kTermStreet, 1, "B");
  Register(kTermStreet, 2, "C");
  Register(kTermStreet, 1, "D");
  Register(kLookupTermRow, 2, "10115");
  // Bits 0 and 2 select candidates 0 and 2, so B and D of candidate 1 go, and A and C keep their
  // order.
  work.SelectedCandidates().Words()[0] = 0x5;
  work.RestrictTermRowsToSelection();
  const InputTermRow& row = work.m_inputTermRows[kTermStreet];
  ASSERT_EQ(row.Count(), 2u);
  EXPECT_EQ(Narrow(row[0].m_usWorkingText), "A");
  EXPECT_EQ(Narrow(row[1].m_usWorkingText), "C");
  EXPECT_EQ(work.m_inputTermRows[kLookupTermRow].Count(), 1u);
  work.SelectedCandidates().Words()[0] = 0x2;
  work.RestrictTermRowsToSelection();
  // Restricting removes terms for good: selecting candidate 1 afterwards does not bring back B and
  // D.
  EXPECT_EQ(row.Count(), 0u);
}

}  // namespace
}  // namespace QV
