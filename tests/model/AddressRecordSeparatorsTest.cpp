// AddressRecord separator codes: slots, the code table and the slot copies.

#include <gtest/gtest.h>

#include <memory>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

TEST(SeparatorCodes, TextsOfCodesAndBack) {
  // The position is the code. Codes 1 and 4 share "-" and the reverse lookup answers 4, while 0, 2
  // and 3 have no text, so the way back is tested from 4 upwards.
  const std::u16string texts[] = {
      u"",       u"-",      u"",       u"",       u"-",      u"\u00AD", u"\u2010", u"\u2012",
      u"\u2013", u"\u2014", u"\u2015", u"\u2212", u"\u2011", u"\u2043", u"\uFF0D", u"\uFF70",
      u"\u30FC", u"\u306E", u"\u30CE", u" ",      u"\u00A0", u"\u3000", u" BOX "};
  for (SeparatorCode code = 0; code <= 22; ++code) {
    EXPECT_EQ(Text(AddressRecord::SeparatorTextOfCode(code)), texts[code]) << code;
    if (code >= 4) {
      EXPECT_EQ(AddressRecord::SeparatorCodeOfText(Make(texts[code])), code);
    }
  }
  EXPECT_TRUE(AddressRecord::SeparatorTextOfCode(23).IsEmpty());
  EXPECT_TRUE(AddressRecord::SeparatorTextOfCode(0xFFFFFFFFu).IsEmpty());
  // Only the whole text matches: code 22 is " BOX " with its blanks. Unknown texts give 0.
  EXPECT_EQ(AddressRecord::SeparatorCodeOfText(Make(u"BOX")), 0u);
  EXPECT_EQ(AddressRecord::SeparatorCodeOfText(Make(u"--")), 0u);
  EXPECT_EQ(AddressRecord::SeparatorCodeOfText(EmptyUniString), 0u);
}

TEST(SeparatorCodes, SlotsAndCopies) {
  TestRegion region;
  auto record = std::make_unique<AddressRecord>(region.get());
  AddressRecord& r = *record;
  // The code comes first and the slot second. Slot 16 is past the last slot, so nothing is stored.
  r.SetSeparatorCode(9, 16);
  EXPECT_EQ(r.GetSeparatorCode(16), 0u);
  for (std::uint32_t s = 0; s < 16; ++s) EXPECT_EQ(r.GetSeparatorCode(s), 0u);
  r.SetSeparatorCode(8, 0);
  r.SpreadSeparatorCodes();
  EXPECT_EQ(r.GetSeparatorCode(1), 8u);
  // With 0 in slot 0 the spread must leave the 5 in slot 1 alone.
  r.SetSeparatorCode(0, 0);
  r.SetSeparatorCode(5, 1);
  r.SpreadSeparatorCodes();
  EXPECT_EQ(r.GetSeparatorCode(1), 5u);
  r.SetSeparatorCode(16, 7);
  r.SetSeparatorCode(19, 12);
  // Gathering runs the other way: slot 5 receives the 16 of slot 7, slot 11 the 19 of slot 12, and
  // slot 0 the 5 of slot 1.
  r.GatherSeparatorCodes();
  EXPECT_EQ(r.GetSeparatorCode(5), 16u);
  EXPECT_EQ(r.GetSeparatorCode(11), 19u);
  EXPECT_EQ(r.GetSeparatorCode(0), 5u);
  r.SetSeparatorCode(4, 4);
  r.SetSeparatorCode(6, 6);
  r.SetSeparatorCode(2, 2);
  r.SetSeparatorCode(0, 3);
  // Zeros are copied too: slot 6 gives up its 6 for the 0 put in slot 3.
  r.CopySeparatorCodes();
  EXPECT_EQ(r.GetSeparatorCode(4), 5u);
  EXPECT_EQ(r.GetSeparatorCode(5), 2u);
  EXPECT_EQ(r.GetSeparatorCode(6), 0u);
}

}  // namespace
