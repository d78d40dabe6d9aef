// The lookup keys of the New Zealand reference file.

#include <string>

#include "tests/processors/countries/nzl/NzlProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Checks the text the processor builds for a lookup code from its working record, and the two
// helpers that supply the length and consonant characters inside it. A test fills working fields
// through Set and reads the key through Key; no database is opened. SetUp stores a postcode of
// four characters first, because with three or five the tested codes give an empty key. Fields
// stay set within a test, so later expectations build on earlier ones.
class NzlLookupKeyTest : public NzlProcessorFixture {
 protected:
  void SetUp() override {
    processor = Processor();
    Set(&NzlWorkingData::m_usPostcode, "6011");
  }
  void Set(UniString NzlWorkingData::*field, const char* text) {
    processor->Data().*field = Text(&allocator, text);
  }
  std::string Key(std::uint32_t code) { return S(processor->BuildLookupKey(code)); }

  std::unique_ptr<NzlProcessor> processor;
};

TEST_F(NzlLookupKeyTest, WorkedExamples) {
  Set(&NzlWorkingData::m_usStreetName, "WILLIS");
  Set(&NzlWorkingData::m_usStreetType, "STREET");
  Set(&NzlWorkingData::m_usHouseNumber, "12");
  // Parts: 6011, length 6, WI and IS from both ends of the name, consonant counts 021, 8 for
  // STREET (0 when the type is empty), then 0012.
  EXPECT_EQ(Key(3), "60116WIIS02180012");
  Set(&NzlWorkingData::m_usSuburb, "THORNDON");
  Set(&NzlWorkingData::m_usLocality, "WELLINGTON");
  EXPECT_EQ(Key(2), "60118THORNDON231AWELLINGT142");
  EXPECT_EQ(Key(0), "$6011");
  EXPECT_EQ(Key(1), "6011WELLINGTON");
}

TEST_F(NzlLookupKeyTest, FamiliesOfStreetKeys) {
  Set(&NzlWorkingData::m_usStreetName, "WILLIS");
  Set(&NzlWorkingData::m_usStreetType, "STREET");
  Set(&NzlWorkingData::m_usHouseNumber, "12");
  // Without suffix and unit the even codes equal their odd neighbours.
  EXPECT_EQ(Key(4), Key(3));
  EXPECT_EQ(Key(6), Key(5));
  // The street type folded into the name: "WILLIS STREET".
  EXPECT_EQ(Key(5), "6011DWIET03300012");
  // Folding the qualifier needs an empty street type.
  EXPECT_EQ(Key(7), "");
  EXPECT_EQ(Key(13), "");
  Set(&NzlWorkingData::m_usHouseNumberSuffix, "A");
  Set(&NzlWorkingData::m_usUnitNumber, "1234567");
  // The suffix A and the unit number, cut to 123456, stand between the postcode and the street
  // part.
  EXPECT_EQ(Key(4), "6011A1234566WIIS02180012");
  Set(&NzlWorkingData::m_usRuralDeliveryNumber, "1234567");
  EXPECT_EQ(Key(9), "60116WIIS021800123456");
  // Code 10 cuts the unit and rural numbers to 123 each and ends with house number 12.
  EXPECT_EQ(Key(10), "6011A1236WIIS02180012312");
  Set(&NzlWorkingData::m_usStreetType, "");
  // The empty qualifier still adds its blank: "WILLIS " has length 7 and ends in "S ".
  EXPECT_EQ(Key(7), "60117WIS 02100012");
}

TEST_F(NzlLookupKeyTest, PostcodeOfOtherLengthGivesNoKey) {
  Set(&NzlWorkingData::m_usLocality, "WELLINGTON");
  for (const char* postcode : {"601", "60111"}) {
    Set(&NzlWorkingData::m_usPostcode, postcode);
    for (std::uint32_t code : {0u, 1u, 2u, 3u, 15u}) EXPECT_EQ(Key(code), "") << postcode;
  }
  Set(&NzlWorkingData::m_usPostcode, "6011");
  EXPECT_EQ(Key(16), "");
}

TEST_F(NzlLookupKeyTest, LocalityKeysCutAndEmptySuburb) {
  Set(&NzlWorkingData::m_usLocality, "WELLINGTON");
  EXPECT_EQ(Key(2), "60110000AWELLINGT142");
  Set(&NzlWorkingData::m_usLocality, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
  // The locality is cut to 24 characters, A to X.
  EXPECT_EQ(Key(1), "6011ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(NzlLookupKeyTest, PostalDeliveryKey) {
  Set(&NzlWorkingData::m_usDeliveryType, "PO BOX");
  Set(&NzlWorkingData::m_usDeliveryNumber, "123456789012");
  EXPECT_EQ(Key(15), "601131234567890");
  Set(&NzlWorkingData::m_usDeliveryOffice, "LAMBTON QUAY");
  // Office part: C for 12 characters, LAMB, QUAY, counts 141.
  EXPECT_EQ(Key(15), "601131234567890CLAMBQUAY141");
}

TEST(NzlKeyPartsTest, LengthAndConsonantCounts) {
  TestAllocator a;
  EXPECT_EQ(Narrow(NzlLengthCode(&a, Text(&a, ""))), "0");
  EXPECT_EQ(Narrow(NzlLengthCode(&a, Text(&a, "ABCDEFGHIJ"))), "A");
  EXPECT_EQ(Narrow(NzlLengthCode(&a, Text(&a, std::string(35, 'X').c_str()))), "Z");
  // Z stands for 35; 36 falls back to the 0 of an empty text.
  EXPECT_EQ(Narrow(NzlLengthCode(&a, Text(&a, std::string(36, 'X').c_str()))), "0");
  EXPECT_EQ(Narrow(NzlConsonantCounts(&a, Text(&a, ""))), "000");
  EXPECT_EQ(Narrow(NzlConsonantCounts(&a, Text(&a, "willis"))), "000");
  // T and V stand twice in group 3 and count once.
  EXPECT_EQ(Narrow(NzlConsonantCounts(&a, Text(&a, "TV"))), "002");
  // Unlike the length code, a count of 36 adds no character, so two remain instead of three.
  EXPECT_EQ(Narrow(NzlConsonantCounts(&a, Text(&a, std::string(36, 'B').c_str()))), "00");
}

}  // namespace
}  // namespace QV::ProcessorTesting
