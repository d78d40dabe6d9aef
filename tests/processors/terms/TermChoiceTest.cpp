// Search-term choice, the word tests and the candidate writes of the
// input-term assignment.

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

// Checks how words are tested and trimmed, how a search term is chosen for an input term, and how
// a linked term is written to a candidate. The word helpers are static and need no workspace. The
// choice tests set a score per term index in the test workspace, so the outcome depends on the
// order in which terms are added. The write tests look at the entries, parts and flags left in a
// candidate record.
TEST(TermChoiceTest, NumberLikeWords) {
  // The kind decides which forms pass. One letter before the digits is accepted for a sub-building
  // (A12) but not for a street (A7); for a building, AB-12 passes with its hyphen and AB12 does
  // not. A second word, as in 7 MAIN, fails the street test, and so does empty text.
  struct Case {
    const char* text;
    std::int64_t kind;
    bool number;
  } cases[] = {
      {"A12", kTermSubBuilding, true},  {"ABC12", kTermSubBuilding, false},
      {"12A", kTermSubBuilding, true},  {"B", kTermSubBuilding, false},
      {"AB-12", kTermBuilding, true},   {"AB12", kTermBuilding, false},
      {"7 MAIN", kTermStreet, false},   {"7A", kTermStreet, true},
      {"A7", kTermStreet, false},       {"", kTermStreet, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchWorkspace::IsNumberLikeWord(Text(c.text), c.kind), c.number) << c.text;
  }
}

TEST(TermChoiceTest, TrailingSeparatorsAndPhrases) {
  // Slash, blank and comma come off the end in turn until the 2 stops the trimming.
  UniString a = Text("12, /");
  MatchWorkspace::TrimTrailingSeparators(a);
  EXPECT_EQ(Narrow(a), "12");
  UniString b = Text(",;|");
  MatchWorkspace::TrimTrailingSeparators(b);
  EXPECT_TRUE(b.IsEmpty());

  // The phrase may stand at the end (HIGHST) or the start (SW1A) of the text, with blanks ignored
  // on both sides, but not in the middle (HIGH). Empty text counts as a match for any phrase.
  struct Case {
    const char* text;
    const char* phrase;
    bool result;
    const char* after;
  } cases[] = {
      {"SW 1A 2AA", "SW1A 2AA", true, ""},
      {"10 HIGH ST", "HIGHST", true, "10"},
      {"10 HIGH ST", "HIGH", false, "10 HIGH ST"},
      {"", "X", true, ""},
      {"SW1A 10", "SW1A", true, "10"},
  };
  for (const Case& c : cases) {
    // The text is edited in place, so each case gets its own copy; a failed match must leave it as
    // it was.
    UniString text = Text(c.text);
    EXPECT_EQ(MatchWorkspace::StripPhraseIgnoringBlanks(text, Text(c.phrase)), c.result)
        << c.text;
    EXPECT_EQ(Narrow(text), c.after) << c.text;
  }
}

class SearchTermChoiceTest : public ::testing::Test {
 protected:
  // Terms are indexed in the order of these calls, and scores[i] belongs to the i-th one. Callers
  // hold the returned reference across further calls, so appending must not move earlier terms.
  SearchTerm& Add(std::int64_t kind, std::int64_t subKind, const char* second = "X") {
    SearchTerm& term = work.m_searchTerms.AppendNew(Country::kGBR, kind, subKind);
    term.m_usWorkingText = Text(&allocator, second);
    term.m_usEntryText = Text(&allocator, second);
    return term;
  }
  // Declared before the workspace and the input, which take its address, so it is constructed
  // first and destroyed last.
  TestAllocator allocator;
  TestWorkspace work{&allocator, Country::kGBR};
  InputTerm input{&allocator};
};

TEST_F(SearchTermChoiceTest, APerfectPrimaryTermEndsTheSearch) {
  Add(kTermStreet, 0);
  Add(kTermStreet, 1);
  work.scores[0] = 1000000;
  work.scores[1] = 1000000;
  EXPECT_EQ(work.FindBestSearchTerm(input, kTermStreet, 0), 0);
  // Term 1 would score as high, but the exact kind and second number with a full score leave no
  // reason to try it.
  EXPECT_EQ(work.scoreCalls, 1);
  EXPECT_EQ(work.m_searchTerms[0].m_i32Score, 1000000);
}

TEST_F(SearchTermChoiceTest, TheEarlierOfEqualScoresWinsAndPlaceholdersAreSkipped) {
  Add(kTermStreet, 0);
  Add(kTermStreet, 1);
  Add(kTermStreet, 2);
  Add(kTermLocality, 0, "____");
  work.scores[0] = 100;
  work.scores[1] = 950000;
  work.scores[2] = 950000;
  work.scores[3] = 1000000;
  // Term 0 has the very kind and second number asked for, yet its 100 loses to 950,000; term 2
  // only equals term 1 and does not displace it.
  EXPECT_EQ(work.FindBestSearchTerm(input, kTermStreet, 0), 1);
  work.scores[0] = 900000;
  work.scores[1] = 0;
  work.scores[2] = 0;
  EXPECT_EQ(work.FindBestSearchTerm(input, kTermStreet, 0), 0);
  // Other kinds: term 0 at 900,000; the placeholder scoring 1,000,000 is
  // never tried.
  EXPECT_EQ(work.FindBestSearchTerm(input, kTermBuilding, 0), 0);
}

TEST_F(SearchTermChoiceTest, NextOpenTermPrefersLocalitiesThenLength) {
  EXPECT_EQ(work.NextOpenSearchTerm(false), nullptr);
  SearchTerm& street = Add(kTermStreet, 0, "HIGH STREET");
  SearchTerm& locality = Add(kTermLocality, 0, "LEEDS");
  // The locality wins although it was added later and its text is shorter, 5 characters against
  // 11.
  EXPECT_EQ(work.NextOpenSearchTerm(false), &locality);
  locality.m_bUsed = 1;
  EXPECT_EQ(work.NextOpenSearchTerm(false), &street);
  street.m_bUsed = 1;
  EXPECT_EQ(work.NextOpenSearchTerm(false), nullptr);
  street.m_bUsed = 0;
  // The entry text is still filled, so it is the empty working text that keeps an unused term from
  // being offered.
  street.m_usWorkingText = UniString(&allocator);
  EXPECT_EQ(work.NextOpenSearchTerm(false), nullptr);
}

TEST(CandidateWritesTest, PartTextsAndEntryRemoval) {
  TestAllocator allocator;
  CandidateRecord candidate(&allocator);
  MatchWorkspace::SetCandidatePartText(candidate, Text(&allocator, "4B"), 6);
  ASSERT_EQ(candidate.GetSubBuildingCount(), 1u);
  EXPECT_EQ(candidate.FindSubBuildingEntryByLevel(2, false), 0u);
  EXPECT_EQ(candidate.GetSubBuildingPartCount(0), 1u);
  // A second write to the same slot 6 finds the entry of level 2 and adds neither an entry nor a
  // part.
  MatchWorkspace::SetCandidatePartText(candidate, Text(&allocator, "5C"), 6);
  EXPECT_EQ(candidate.GetSubBuildingPartCount(0), 1u);

  candidate.AddStreetEntry(1, 0, 0);
  candidate.AddStreetEntry(32, 0, 0);
  // The last argument is a level number, not the stored mask: street level 7 removes the entry
  // with mask 32, and organisation level 3 below removes mask 4.
  MatchWorkspace::RemoveEntryByKindAndLevel(candidate, kTermStreet, 7);
  EXPECT_EQ(candidate.GetStreetCount(), 1u);
  EXPECT_EQ(candidate.FindStreetEntryByLevel(32, false), AddressRecord::kNotFound);
  candidate.AddOrganizationEntry(4, 0);
  MatchWorkspace::RemoveEntryByKindAndLevel(candidate, kTermOrganization, 3);
  EXPECT_EQ(candidate.GetOrganizationCount(), 0u);
  // A province removal must leave the remaining street alone.
  MatchWorkspace::RemoveEntryByKindAndLevel(candidate, kTermProvince, 0);
  EXPECT_EQ(candidate.GetStreetCount(), 1u);
}

TEST(CandidateWritesTest, ALocalityFromAProvinceInputIsMarked) {
  TestAllocator allocator;
  TestWorkspace work(&allocator, Country::kGBR);
  InputTerm input(&allocator);
  input.m_usEntryText = Text(&allocator, "KENT");
  input.m_i64SourceRow = kTermProvince;
  SearchTerm term(&allocator, Country::kGBR, kTermLocality, 1);
  // The term only points at the input, so the input has to outlive every write made through the
  // term.
  term.m_pInputTerm = &input;
  CandidateRecord candidate(&allocator);
  work.WriteLinkedTermToCandidate(candidate, term);
  // Second number 1 writes a locality of level 2 without the mark; only after the change to 0 do
  // the flag and the status digit appear.
  EXPECT_EQ(candidate.m_ui32ProcessorFlags, 0u);
  EXPECT_EQ(candidate.FindLocalityEntryByLevel(2, false), 0u);
  term.SetKind(kTermLocality, 0);
  work.WriteLinkedTermToCandidate(candidate, term);
  EXPECT_EQ(candidate.m_ui32ProcessorFlags, 4u);
  EXPECT_EQ(candidate.statusCodes.GetDigit2(2), 8);

  SearchTerm street(&allocator, Country::kGBR, kTermStreet, 0);
  InputTerm streetInput(&allocator);
  streetInput.m_usEntryText = Text(&allocator, "HIGH STREET");
  street.m_pInputTerm = &streetInput;
  // The detail text becomes a part of the street entry, giving one entry with one part.
  street.m_usDetailText = Text(&allocator, "10");
  work.WriteLinkedTermToCandidate(candidate, street);
  ASSERT_EQ(candidate.GetStreetCount(), 1u);
  EXPECT_EQ(candidate.GetStreetPartCount(0), 1u);
}

}  // namespace
}  // namespace QV
