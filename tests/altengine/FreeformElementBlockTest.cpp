// The element block's access rule and store operations, the text list, and
// the working record's candidates and input text.

#include "altengine/FreeformElementBlock.h"

#include <gtest/gtest.h>

#include "altengine/FreeformCandidateList.h"
#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::Latin1;
using AltEngineTesting::Narrow;

// Exercises the element block directly, without an engine, then the text list and the working
// record built on it. A block holds alternatives counted from 1, each with text slots 0 to 9 and
// their match records. Reads are bounded by the maximum given at construction, not by the count,
// so a read out of range yields an empty default instead of failing. The store operations differ
// in what they refuse and in how they raise the count, and callers depend on those differences.
class BlockTest : public ::testing::Test {
 protected:
  UniString T(const std::string& s) { return Latin1(s, region_.get()); }
  // All strings and blocks of a test take their memory from this region of 4 << 20 = 4,194,304,
  // which lets the last test check that everything was given back.
  ModelTesting::TestRegion region_{4u << 20};
};

TEST_F(BlockTest, StorableTextRefusesPlaceholdersInAnyForm) {
  const struct {
    const char* text;
    bool storable;
  } cases[] = {{"MG Road", true},   {"Test", false},    {" t e s t ", false},
               {"T.E.S.T", false},  {"timed delivery", false}, {" - ", false},
               {"", false},         {"TESTING", true},  {"TEST 1", true}};
  // Case, blanks and punctuation are ignored, so " t e s t " and "T.E.S.T" both count as "TEST".
  // The whole text must match: "TESTING" and "TEST 1" may be stored.
  for (const auto& c : cases) EXPECT_EQ(IsStorableText(T(c.text)), c.storable) << c.text;
}

TEST_F(BlockTest, AlternativesAboveTheMaximumReadAsTheEmptyDefault) {
  FreeformElementBlock postal(region_.get(), 3);
  EXPECT_TRUE(postal.Text(4, 1).IsEmpty());
  EXPECT_EQ(postal.Match(4, 1).m_i32Score, 0);
  EXPECT_FALSE(postal.Match(4, 1).IsAccepted());
  // Alternative 3 is within the maximum but was never filled, and it reads as empty too.
  EXPECT_TRUE(postal.Text(3, 1).IsEmpty());
  EXPECT_TRUE(postal.Text(1, 10).IsEmpty());  // a slot outside 0-9
  EXPECT_FALSE(postal.StoreSlot(4, T("400050"), 0, 1, false));
  EXPECT_EQ(postal.Count(), 0u);
}

TEST_F(BlockTest, StoreSlotRaisesTheCountByOneOnly) {
  FreeformElementBlock streets(region_.get(), 6);
  // Writes alternative 2 of an empty block. The count goes to 1, not 2, yet the text can be read
  // at 2, so the count does not tell which alternatives are filled.
  ASSERT_TRUE(streets.SetSlotChecked(2, T("MG Road"), 1));
  EXPECT_EQ(streets.Count(), 1u);
  EXPECT_EQ(Narrow(streets.Text(2, 1)), "MG Road");
  EXPECT_EQ(streets.SlotKind(2, 1), 1);
  EXPECT_EQ(streets.Origin(2), 0);
  // Unchecked, an empty text empties the slot and still writes code and origin.
  ASSERT_TRUE(streets.StoreSlot(2, UniString(region_.get()), 1, 5, true));
  EXPECT_EQ(streets.SlotKind(2, 5), 5);
  EXPECT_EQ(streets.Origin(2), 1);
  // The same empty text is refused once the last argument asks for the check.
  EXPECT_FALSE(streets.StoreSlot(2, UniString(region_.get()), 1, 5, false));
}

TEST_F(BlockTest, AddAlternativeChecksPlaceholdersDuplicatesAndTheBound) {
  FreeformElementBlock block(region_.get(), 3);
  EXPECT_FALSE(block.AddAlternative(T("Test"), 1, false, 1, false));
  EXPECT_FALSE(block.AddAlternative(T("timed delivery"), 1, false, 3, false));
  EXPECT_TRUE(block.AddAlternative(T("TEST"), 1, false, 2, false));  // slot 2: emptiness only
  // The third argument turns on the duplicate check; without it, equal texts would be added again.
  EXPECT_TRUE(block.AddAlternative(T("Andheri"), 1, true, 1, false));
  EXPECT_FALSE(block.AddAlternative(T("Andheri"), 1, true, 1, false));
  EXPECT_TRUE(block.AddAlternative(T("ANDHERI"), 1, true, 1, false));  // exact, no case folding
  EXPECT_EQ(block.Count(), 3u);
  // A full block takes one more alternative, which readers see as empty.
  EXPECT_TRUE(block.AddAlternative(T("Bandra"), 1, false, 1, false));
  EXPECT_EQ(block.Count(), 4u);
  EXPECT_TRUE(block.Text(4, 1).IsEmpty());
  // The count is now one above the maximum of 3, and from there on additions are refused.
  EXPECT_FALSE(block.AddAlternative(T("Khar"), 1, false, 1, false));
}

TEST_F(BlockTest, FillOrAddFillsTheLastAlternativesEmptySlot) {
  FreeformElementBlock block(region_.get(), 6);
  ASSERT_TRUE(block.AddAlternative(T("Raj Towers"), 1, false, 1, false));
  ASSERT_TRUE(block.FillOrAddPlain(T("Wing A"), 6));
  EXPECT_EQ(block.Count(), 1u);
  // Slot 6 of alternative 1 was filled by "Wing A", so "Wing B" opens a second alternative instead
  // of overwriting it.
  ASSERT_TRUE(block.FillOrAddPlain(T("Wing B"), 6));
  EXPECT_EQ(block.Count(), 2u);
  EXPECT_EQ(Narrow(block.Text(2, 6)), "Wing B");
}

TEST_F(BlockTest, RemoveAndClearEmptySlotsZeroToEight) {
  FreeformElementBlock block(region_.get(), 3);
  block.AddAlternative(T("Acme Ltd"), 1, false, 1, false);
  block.AddAlternative(T("Beta Ltd"), 1, false, 1, false);
  block.StoreSlot(2, T("keep"), 1, 9, true);
  block.MutableMatch(2, 1).m_bExact = 1;
  // Slots 0 to 8 are emptied and their matches go back to the initial state, in which
  // m_bProbeEmpty is 1 and not 0. Slot 9 outlives the removal, so a later alternative with the
  // same number still finds the old text there.
  block.RemoveLastAlternative();
  EXPECT_EQ(block.Count(), 1u);
  EXPECT_TRUE(block.Text(2, 1).IsEmpty());
  EXPECT_EQ(block.Match(2, 1).m_bExact, 0);
  EXPECT_EQ(block.Match(2, 1).m_bProbeEmpty, 1);
  EXPECT_EQ(Narrow(block.Text(2, 9)), "keep");
  block.ClearAlternatives();
  EXPECT_EQ(block.Count(), 0u);
  EXPECT_EQ(block.Match(0, 0).m_bProbeEmpty, 1);
  FreeformElementBlock empty(region_.get(), 3);
  // Removing from an empty block leaves the count at 0 rather than taking it below.
  empty.RemoveLastAlternative();
  EXPECT_EQ(empty.Count(), 0u);
}

TEST_F(BlockTest, PutMainTextRaisesTheCountToTheAlternative) {
  FreeformElementBlock block(region_.get(), 3);
  // Unlike StoreSlot, this raises the count straight from 0 to 3, and it accepts the placeholder
  // "TEST". Alternatives 0 and 4 are outside 1 to 3 and are refused.
  EXPECT_TRUE(block.PutMainText(3, T("TEST")));
  EXPECT_EQ(block.Count(), 3u);
  EXPECT_FALSE(block.PutMainText(4, T("x")));
  EXPECT_FALSE(block.PutMainText(0, T("x")));
}

TEST_F(BlockTest, TextListRefusesBeyondItsCapacity) {
  FreeformTextList list(region_.get(), 6);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(list.Append(T("line"), 3));
  // The seventh line is refused without disturbing the six stored ones, and reading entry 7 gives
  // an empty text.
  EXPECT_FALSE(list.Append(T("seventh"), 3));
  EXPECT_EQ(list.Count(), 6u);
  EXPECT_TRUE(list.Text(7).IsEmpty());
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 5u);
}

TEST_F(BlockTest, WorkingRecordCandidatesAndInputText) {
  {
    FreeformCandidateList* work = FreeformCandidateList::Construct(region_.get());
    EXPECT_EQ(work->m_Input.m_PostalCode.Max(), 3u);
    EXPECT_EQ(work->m_Input.m_FormattedAddressLines.Max(), 19u);
    EXPECT_EQ(Narrow(work->m_StatusCodes.GetDigits1()), "00000000000000000000");
    work->DropLastCandidate();  // nothing to drop
    FreeformCandidate& c = work->AppendCandidate();
    EXPECT_EQ(c.m_bValid, 0);
    EXPECT_EQ(c.m_i32Score, 0);
    EXPECT_EQ(c.m_i32Points, 0);
    // A text too long for the inline buffer needs memory from the region, so the final check would
    // notice if Destroy did not release the candidates' strings.
    c.m_Elements.m_Street.AddAlternative(T("a street name longer than the inline buffer"), 1,
                                         false, 1, false);
    work->AppendCandidate();
    EXPECT_EQ(work->CandidateCount(), 2u);
    work->DropLastCandidate();
    EXPECT_EQ(work->CandidateCount(), 1u);
    // Appending and dropping change CandidateCount() but leave m_ulCount alone, so the two must
    // not be used for one another.
    EXPECT_EQ(work->m_ulCount, 0u);
    work->AppendToInputText(T("12 MG Road"));
    work->AppendToInputText(T("BANGALORE"));
    // Each append puts a blank in front of its text, so the input text starts with one. The
    // capitalised and work copies are extended in the same call, with "MG" turned into "Mg" and
    // "BANGALORE" into "Bangalore".
    EXPECT_EQ(Narrow(work->m_usInputText), " 12 MG Road BANGALORE");
    EXPECT_EQ(Narrow(work->m_usInputTextCapitalised), " 12 Mg Road Bangalore");
    EXPECT_EQ(Narrow(work->m_usInputTextWork), " 12 Mg Road Bangalore");
    FreeformCandidateList::Destroy(work);
  }
  // The record lives in the region and has to be released through Destroy; after that nothing may
  // remain in use.
  EXPECT_FALSE(region_.IsInUse());
}

}  // namespace
}  // namespace QV
