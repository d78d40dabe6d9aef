// Input-term preparation and the leftover matching of the input-term
// assignment.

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

// Runs a matching workspace that prepares raw input words as terms and then searches a list of
// leftover terms for the words of one search term. The assignment tests fill the list, build the
// search term, call AssignInputTextToSearchTerm and check three things: the link on the search
// term, the words still in the list and the place where the matched words were stored. The call
// may empty, shorten or split a leftover, so the checks read the list again afterwards. Some tests
// use their own workspace to change the country or the scoring.
class LeftoverMatchingTest : public ::testing::Test {
 protected:
  // The text passes through AddLeftoverTerm instead of being appended to the row directly, so the
  // list need not grow: a care-of text can turn into a recipient on the way.
  void Leftover(const char* text, std::int64_t kind) {
    work.AddLeftoverTerm(leftovers, Text(&allocator, text), kind);
  }
  // A search term whose normalised text is that of an input term of the
  // same words, so the stand-in scorer gives it 1,000,000.
  SearchTerm& Term(std::int64_t kind, const char* text) {
    SearchTerm& term = work.m_searchTerms.AppendNew(Country::kGBR, kind, 0);
    term.m_usEntryText = Text(&allocator, text);
    InputTerm probe(&allocator);
    UniString words = Text(&allocator, text);
    // The probe exists just to lend its normalised text and is dropped on return. It is prepared
    // with the same kind as the search term, so both sides have gone through the same preparation.
    work.PrepareInputTerm(probe, words, kind);
    term.m_usNormalizedText = probe.m_usNormalizedText;
    return term;
  }
  std::string LeftoverText(std::uint64_t i) { return Narrow(leftovers[i].m_usEntryText); }

  // The allocator comes first because members are built in order of declaration and destroyed in
  // reverse: the workspace, the row and the bit set are all given its address and must not outlive
  // it.
  TestAllocator allocator;
  TestWorkspace work{&allocator, Country::kGBR};
  InputTermRow leftovers{&allocator, 1};
  // The tests write the first word of this set directly. With bit 0 set, a house number may move
  // into the search term and the bit is cleared; with 0x20 alone, the number remains in the list.
  ZBRL::BitSet open{&allocator, 8, 8, 1};
};

// A hyphen loses the blanks around it, so "a - b" becomes "A-B", and two blanks after it make no
// difference. A text that begins with a hyphen keeps its inner blanks, and a text of blanks alone
// ends up empty.
TEST_F(LeftoverMatchingTest, PreparationCanonicalForm) {
  struct Case {
    const char* text;
    const char* prepared;
  } cases[] = {{"a - b", "A-B"}, {"-A - B", "-A - B"}, {"A -  B", "A-B"}, {"   ", ""}};
  for (const Case& c : cases) {
    InputTerm term(&allocator);
    UniString text = Text(&allocator, c.text);
    work.PrepareInputTerm(term, text, kTermStreet);
    EXPECT_EQ(Narrow(term.m_usEntryText), c.prepared) << c.text;
    EXPECT_EQ(Narrow(term.m_usWorkingText), c.prepared) << c.text;
    // The kind passed in is stored as the source row, even for the text that ends up empty.
    EXPECT_EQ(term.m_i64SourceRow, kTermStreet);
  }
}

// Five calls leave two recipients and two leftovers, so at least one text leaves no record at all.
// The recipient keeps its text as written, "c/o Smith", and not the upper-case form that prepared
// terms have.
TEST_F(LeftoverMatchingTest, CareOfTextsBecomeRecipients) {
  Leftover("c/o Smith", kTermBuilding);
  Leftover("C/O", kTermBuilding);
  Leftover("C/O. SMITH", kTermBuilding);
  Leftover("C/OSMITH", kTermBuilding);
  Leftover("", kTermBuilding);
  EXPECT_EQ(work.reference.GetContactCount(), 2u);
  EXPECT_EQ(Narrow(work.reference.GetContactElementList(0, 1).JoinText()), "c/o Smith");
  EXPECT_EQ(leftovers.Count(), 2u);
}

// Covers two failures: a list without entries, and a leftover whose words do not fit the term. The
// second search must leave its leftover in the list, so the count is still 1.
TEST_F(LeftoverMatchingTest, NothingToOffer) {
  SearchTerm& street = Term(kTermStreet, "MAIN ST");
  EXPECT_FALSE(work.AssignInputTextToSearchTerm(leftovers, street, open, false, false));
  Leftover("HIGH ROAD", kTermStreet);
  EXPECT_FALSE(work.AssignInputTextToSearchTerm(leftovers, street, open, true, false));
  EXPECT_EQ(leftovers.Count(), 1u);
}

// "MAIN ST" is found behind the "12". Since bit 0 is set, "12" goes into the detail text of the
// search term and the bit is cleared. No words remain then, so the leftover itself is removed and
// the count falls from 1 to 0.
TEST_F(LeftoverMatchingTest, AHouseNumberInFrontBecomesTheTermsNumber) {
  Leftover("12 MAIN ST", kTermStreet);
  SearchTerm& street = Term(kTermStreet, "MAIN ST");
  open.Words()[0] = 0x1;
  ASSERT_TRUE(work.AssignInputTextToSearchTerm(leftovers, street, open, false, false));
  EXPECT_EQ(leftovers.Count(), 0u);
  EXPECT_EQ(Narrow(street.m_usDetailText), "12");
  EXPECT_EQ(open.Words()[0], 0u);
  ASSERT_EQ(work.m_inputTermRows[kLeftoverTermRow].Count(), 1u);
  EXPECT_EQ(Narrow(work.m_inputTermRows[kLeftoverTermRow][0].m_usEntryText), "MAIN ST");
  // The addresses are compared, not the texts: the search term must point at the entry in the
  // workspace's own row, because the leftover that supplied the words is gone.
  EXPECT_EQ(street.m_pInputTerm, &work.m_inputTermRows[kLeftoverTermRow][0]);
  EXPECT_EQ(street.m_i32Score, 1000000);
}

// The same words as in the test before, but with another bit set. The match still succeeds, yet
// the leftover shrinks from "12 MAIN ST" to "12" and the detail text stays empty.
TEST_F(LeftoverMatchingTest, WithAnOpenUnitTheNumberStays) {
  Leftover("12 MAIN ST", kTermStreet);
  SearchTerm& street = Term(kTermStreet, "MAIN ST");
  open.Words()[0] = 0x20;
  ASSERT_TRUE(work.AssignInputTextToSearchTerm(leftovers, street, open, false, false));
  ASSERT_EQ(leftovers.Count(), 1u);
  EXPECT_EQ(LeftoverText(0), "12");
  EXPECT_TRUE(street.m_usDetailText.IsEmpty());
}

TEST_F(LeftoverMatchingTest, TheWordsAfterTheMatchStay) {
  Leftover("MAIN ST FLAT 3", kTermStreet);
  SearchTerm& street = Term(kTermStreet, "MAIN ST");
  ASSERT_TRUE(work.AssignInputTextToSearchTerm(leftovers, street, open, false, false));
  ASSERT_EQ(leftovers.Count(), 1u);
  EXPECT_EQ(LeftoverText(0), "FLAT 3");
}

// With the last argument true the search term is still linked, but to an entry of
// m_extraInputTerms, and the leftover keeps all its words. Without that separate row a trial would
// have to consume the words it only tries.
TEST_F(LeftoverMatchingTest, ATrialChangesNoLeftover) {
  Leftover("12 MAIN ST", kTermStreet);
  SearchTerm& street = Term(kTermStreet, "MAIN ST");
  ASSERT_TRUE(work.AssignInputTextToSearchTerm(leftovers, street, open, false, true));
  EXPECT_EQ(LeftoverText(0), "12 MAIN ST");
  ASSERT_EQ(work.m_extraInputTerms.Count(), 1u);
  EXPECT_EQ(street.m_pInputTerm, &work.m_extraInputTerms[0]);
  EXPECT_EQ(work.m_extraInputTerms[0].m_i64Level, 1);
}

// The leftover was added as a building, yet it may serve a street. The word in front of the match
// goes back into the list as "12" instead of "TWELVE", and bit 0x100 of the flag word is set; the
// mask ignores the other bits.
TEST_F(LeftoverMatchingTest, ANumberWordLeftBeforeAStreetBecomesDigits) {
  Leftover("TWELVE MAIN ST", kTermBuilding);
  SearchTerm& street = Term(kTermStreet, "MAIN ST");
  ASSERT_TRUE(work.AssignInputTextToSearchTerm(leftovers, street, open, false, false));
  ASSERT_EQ(leftovers.Count(), 1u);
  EXPECT_EQ(LeftoverText(0), "12");
  EXPECT_EQ(work.m_ui32ProcessorFlagWord & 0x100, 0x100u);
}

// An Irish county that fails to match its province term ends the search:
// with nothing found before it, the later words are not tried.
TEST_F(LeftoverMatchingTest, AFailedIrishCountyEndsTheSearch) {
  // The fixture's workspace is built for the United Kingdom, so the Irish rule needs a workspace
  // and a list of its own. Term() works on the fixture's workspace, which is why the search term
  // is put together by hand below.
  TestWorkspace ireland(&allocator, Country::kIRL);
  InputTermRow irish(&allocator, 1);
  // The order of the two leftovers matters: the county must come first, so that its failure ends
  // the search before "X KERRY" is reached.
  ireland.AddLeftoverTerm(irish, Text(&allocator, "CO. CORK"), kTermProvince);
  ireland.AddLeftoverTerm(irish, Text(&allocator, "X KERRY"), kTermLocality);
  SearchTerm& county = ireland.m_searchTerms.AppendNew(Country::kIRL, kTermProvince, 0);
  county.m_usEntryText = Text(&allocator, "KERRY");
  InputTerm probe(&allocator);
  UniString words = Text(&allocator, "KERRY");
  ireland.PrepareInputTerm(probe, words, kTermProvince);
  county.m_usNormalizedText = probe.m_usNormalizedText;
  EXPECT_FALSE(ireland.AssignInputTextToSearchTerm(irish, county, open, false, false));
  EXPECT_FALSE(county.IsLinked());
  ASSERT_EQ(irish.Count(), 2u);
  // Had the search gone on, "KERRY" would have been a candidate here. The unchanged text shows
  // that no words were taken from it.
  EXPECT_EQ(Narrow(irish[1].m_usEntryText), "X KERRY");
}

// Scores by the candidate text alone.
class TextScoredWorkspace : public TestWorkspace {
 public:
  using TestWorkspace::TestWorkspace;
  // The search term is ignored, so its normalised text need not be set. The scores make the search
  // narrow in steps: "X MAIN ST Y" gives 0, "MAIN ST Y" gives 950000 and "MAIN ST" gives 1000000,
  // so stopping at the first good candidate would leave "Y" inside the match.
  std::int32_t ScoreTermAgainstReference(SearchTerm&, InputTerm& input, std::int64_t,
                                         TermScoreRecord&) override {
    const std::string text = Narrow(input.m_usEntryText);
    if (text == "MAIN ST") return 1000000;
    if (text == "MAIN ST Y") return 950000;
    return 0;
  }
};

// A match inside a leftover, found by the refinement, splits it into the
// words before and after the match, which take its place in the list.
TEST_F(LeftoverMatchingTest, TheWordsAroundARefinedMatchTakeTheLeftoversPlace) {
  TextScoredWorkspace scored(&allocator, Country::kGBR);
  InputTermRow list(&allocator, 1);
  scored.AddLeftoverTerm(list, Text(&allocator, "X MAIN ST Y"), kTermLocality);
  scored.AddLeftoverTerm(list, Text(&allocator, "Z"), kTermLocality);
  SearchTerm& street = scored.m_searchTerms.AppendNew(Country::kGBR, kTermStreet, 0);
  street.m_usEntryText = Text(&allocator, "MAIN ST");
  EXPECT_TRUE(scored.AssignInputTextToSearchTerm(list, street, open, false, false));
  ASSERT_TRUE(street.IsLinked());
  EXPECT_EQ(Narrow(street.m_pInputTerm->m_usEntryText), "MAIN ST");
  // Two entries become three: "X" and "Y" replace the first leftover, and "Z" moves from index 1
  // to index 2. The order of the words is kept.
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(Narrow(list[0].m_usEntryText), "X");
  EXPECT_EQ(Narrow(list[1].m_usEntryText), "Y");
  EXPECT_EQ(Narrow(list[2].m_usEntryText), "Z");
  // The leftover was added as a locality, but the part after the match carries the kind of the
  // street term it was split for.
  EXPECT_EQ(list[1].m_i64SourceRow, kTermStreet);
}

}  // namespace
}  // namespace QV
