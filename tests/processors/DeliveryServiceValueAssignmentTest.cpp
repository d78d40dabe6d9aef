// Delivery-service values written into a result record, the look-up of a
// word in the reference data's delivery-service word list and the choice of
// an input term for one of its words.

#include <gtest/gtest.h>

#include <string>

#include "ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

// A delivery-service text and a code such as D101 are turned into an entry of the result record,
// and the tests read back the entry, its flags and the processor's status. The first digit of the
// code picks the entry's level and the last two its type, while the quality of the match already
// held decides which spelling is stored. The remaining tests call the word look-up and the term
// choice directly; both depend on the word list filled in the set-up.
class DeliveryServiceValueAssignmentTest : public ValueWriterFixture {
 protected:
  void SetUp() override {
    ValueWriterFixture::SetUp();
    // Both words are in capitals, so a result in capitals can be told from mixed-case or
    // lower-case input.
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
  // At the first level, qualities 13 and 4 store the matched word in capitals, while 9 stores the
  // text passed in. At the second level the passed text is stored even with quality 13.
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
  // Type 03 reads the mask at index 2, one below the type. The mask 0x4000 joined with the level
  // bit 0x1 gives the 0x4001 expected below.
  probe->m_typeMasks.deliveryService[2] = 0x4000;
  probe->AssignDeliveryServiceWords(state, Text("X"), Text("D103"), 0);
  EXPECT_EQ(probe->m_ui32RunFlags, 0x8u);
  EXPECT_EQ(Result().GetDeliveryServiceLevelFlags(0), 0x4001u);
  EXPECT_EQ(probe->GetStatus(), 0);

  Make(Country::kDEU);
  // Level 4 adds no entry at all.
  probe->AssignDeliveryServiceWords(state, Text("X"), Text("D401"), 0);
  EXPECT_EQ(Result().deliveryServiceEntries.Count(), 0u);

  for (const char* code : {"D121", "D1", "D1A1"}) {  // type 21, no type, not digits
    Make(Country::kDEU);
    probe->AssignDeliveryServiceWords(state, Text("X"), Text(code), 0);
    EXPECT_EQ(probe->GetStatus(), 206) << code;
  }
}

TEST_F(DeliveryServiceValueAssignmentTest, WordLookUpTakesTheListSpelling) {
  UniString text = Text("gpo box");
  // The argument is both input and output: a hit overwrites it with the list's spelling, a miss
  // leaves it as it was.
  EXPECT_TRUE(probe->FindDeliveryServiceWord(text));
  EXPECT_EQ(Narrow(text), "GPO BOX");
  text = Text("locked bag");
  EXPECT_FALSE(probe->FindDeliveryServiceWord(text));
  EXPECT_EQ(Narrow(text), "locked bag");
}

TEST_F(DeliveryServiceValueAssignmentTest, EmptyWordListFindsNoTerm) {
  probe->m_lstDeliveryServiceWords.clear();
  SearchTerm term(&allocator, Country::kDEU, kTermDeliveryService, 0);
  // A marker text, to show that a failed choice does not touch the term's key.
  term.m_usKeyText = Text("KEEP");
  EXPECT_FALSE(probe->ChooseDeliveryServiceWordTerm(term));
  EXPECT_EQ(Narrow(term.m_usKeyText), "KEEP");
}

}  // namespace
}  // namespace QV
