// Delivery-service values written into a result record, the look-up of a
// word in the reference data's delivery-service word list and the choice of
// an input term for one of its words.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

class DeliveryServiceValueAssignmentTest : public ValueWriterFixture {
 protected:
  void SetUp() override {
    ValueWriterFixture::SetUp();
    probe->m_lstDeliveryServiceWords = {Text("PO BOX"), Text("GPO BOX")};
  }
  std::string List1(std::uint64_t e) {
    return Narrow(Result().GetDeliveryServiceElementList(e, 1).JoinText());
  }
};

TEST_F(DeliveryServiceValueAssignmentTest, FirstEntryKeepsTheAcceptedInputWord) {
  struct Case {
    std::int32_t quality;
    const char* code;
    const char* stored;
    std::uint64_t entry;
  };
  const Case cases[] = {
      {13, "D101", "PO BOX", 0},
      {4, "D101", "PO BOX", 0},
      {9, "D101", "Po Box 12", 0},
      {13, "D201", "Po Box 12", 1},
  };
  for (const Case& c : cases) {
    Make(Country::kDEU);
    Match(0, kTermDeliveryService).m_i32Quality = c.quality;
    Match(0, kTermDeliveryService).m_usText = Text("po box");
    if (c.entry == 1) Result().AddDeliveryServiceEntry(1);  // the level-1 entry comes first
    probe->AssignDeliveryServiceWords(state, Text("Po Box 12"), Text(c.code), 0);
    ASSERT_EQ(Result().deliveryServiceEntries.Count(), c.entry + 1) << c.quality << c.code;
    EXPECT_EQ(List1(c.entry), c.stored) << c.quality << c.code;
    EXPECT_EQ(Result().GetDeliveryServiceAttr3(c.entry), 0x40000000u);
  }
}

TEST_F(DeliveryServiceValueAssignmentTest, TypeMasksLevelsAndInvalidCodes) {
  probe->m_typeMasks.deliveryService[2] = 0x4000;
  probe->AssignDeliveryServiceWords(state, Text("X"), Text("D103"), 0);
  EXPECT_EQ(probe->m_ui32RunFlags, 0x8u);
  EXPECT_EQ(Result().GetDeliveryServiceLevelFlags(0), 0x4001u);
  EXPECT_EQ(probe->GetStatus(), 0);

  Make(Country::kDEU);
  probe->AssignDeliveryServiceWords(state, Text("X"), Text("D401"), 0);
  EXPECT_EQ(Result().deliveryServiceEntries.Count(), 0u);

  for (const char* code : {"D121", "D1", "D1A1"}) {  // type 21, no type, not digits
    Make(Country::kDEU);
    probe->AssignDeliveryServiceWords(state, Text("X"), Text(code), 0);
    EXPECT_EQ(probe->GetStatus(), 206) << code;
  }
}

// A state without level rows has no matched word and gets no row from the
// writer: the value is stored as given.
TEST_F(DeliveryServiceValueAssignmentTest, StateWithoutRowsKeepsItsRows) {
  MatchState bare(&allocator);
  probe->AssignDeliveryServiceWords(bare, Text("Po Box 12"), Text("D101"), 0);
  EXPECT_EQ(bare.m_rows.Count(), 0u);
  EXPECT_EQ(List1(0), "Po Box 12");
}

TEST_F(DeliveryServiceValueAssignmentTest, WordLookUpTakesTheListSpelling) {
  UniString text = Text("gpo box");
  EXPECT_TRUE(probe->FindDeliveryServiceWord(text));
  EXPECT_EQ(Narrow(text), "GPO BOX");
  text = Text("locked bag");
  EXPECT_FALSE(probe->FindDeliveryServiceWord(text));
  EXPECT_EQ(Narrow(text), "locked bag");
}

TEST_F(DeliveryServiceValueAssignmentTest, EmptyWordListFindsNoTerm) {
  probe->m_lstDeliveryServiceWords.clear();
  SearchTerm term(&allocator, Country::kDEU, kTermDeliveryService, 0);
  term.m_usKeyText = Text("KEEP");
  EXPECT_FALSE(probe->ChooseDeliveryServiceWordTerm(term));
  EXPECT_EQ(Narrow(term.m_usKeyText), "KEEP");
}

// Releasing an entry the value writer replaces: its text goes to a new
// residue entry noted with its kind and level in the state's residue
// origins; an empty entry is only removed; a kind outside the address
// elements changes nothing.
TEST_F(DeliveryServiceValueAssignmentTest, ReleasedEntryGoesToTheResidueWithItsOrigin) {
  CandidateRecord& r = Result();
  const std::uint64_t d = r.AddDeliveryServiceEntry(0x2);
  r.SetDeliveryServiceElementListText(d, 1, Text("PO BOX"));
  EXPECT_FALSE(probe->ReleaseEntry(r, d, state, 9, 2));
  EXPECT_EQ(r.GetDeliveryServiceCount(), 1u);
  EXPECT_TRUE(probe->ReleaseEntry(r, d, state, kTermDeliveryService, 2));
  EXPECT_EQ(r.GetDeliveryServiceCount(), 0u);
  ASSERT_EQ(r.GetResidueCount(), 1u);
  ASSERT_GE(state.m_texts.Count(), 1u);
  EXPECT_EQ(Narrow(state.m_texts[0].m_usText), "PO BOX");
  EXPECT_EQ(state.m_texts[0].m_i64Index1, kTermDeliveryService);
  EXPECT_EQ(state.m_texts[0].m_i64Index2, 2);

  r.AddBuildingEntry(0x1, 0, 0);
  EXPECT_FALSE(probe->ReleaseEntry(r, 0, state, kTermBuilding, 1));
  EXPECT_EQ(r.GetBuildingCount(), 0u);
  EXPECT_EQ(r.GetResidueCount(), 1u);
  EXPECT_FALSE(probe->ReleaseEntry(r, 4, state, kTermBuilding, 1));  // past the list
}

// Without coded values, in a country whose reference data lists no
// delivery services, a numbered level-1 delivery service for which no input
// term names a list word takes the list's first word; one without a number
// keeps its own.
TEST_F(DeliveryServiceValueAssignmentTest, FallbackWordOfResultsWithoutCodedValues) {
  struct Case {
    bool numbered;
    const char* expected;
  };
  for (const Case& c : {Case{true, "PO BOX"}, Case{false, "LOCKED BAG"}}) {
    Make(Country::kAUS);
    probe->m_usElementPresence = 0xFFEF;
    CandidateRecord& r = Result();
    const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
    r.SetDeliveryServiceElementListText(d, 1, Text("LOCKED BAG"));
    if (c.numbered) r.SetDeliveryServicePartElementListText(d, r.AddDeliveryServicePart(d), 0, Text("12"));
    CandidateReference reference(&allocator);
    CandidateAttributes snapshot(&allocator);
    EXPECT_TRUE(probe->AssignResultWords(state, reference, snapshot, 0));
    EXPECT_EQ(List1(d), c.expected);
  }
}

}  // namespace
}  // namespace QV
