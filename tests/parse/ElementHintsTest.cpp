/*
 * Checks the text that a mask of hint bits is turned into: names in a fixed order, each followed
 * by a space, appended to what the string already holds.
 */
#include "parse/ElementHints.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"

namespace QV {
namespace {

TEST(ElementHintsTest, FormatHintBitsPrintsNamesInItsOwnOrder) {
  // Bits 0x1 and 0x2 together print the single name C_CNTR, and D_SDI (0x1000000) comes before
  // D_NR (0x10000) although its bit is higher.
  const struct {
    ElementHintMask mask;
    std::u16string printed;
  } cases[] = {
      {0, u"X_NONE "},
      {0x3, u"C_CNTR "},
      {0x1, u"C_CO "},
      {0x2, u"C_ISO "},
      {0x01008000, u"D_ST D_SDI "},
      {0x00500000, u"R_FCT X_RES "},
      {0xC0000000, u"X_LINEBREAK X_JOINED "},
      {0x00800000, u""},
      {0x1000000 | 0x10000 | 0x8000 | 0x3, u"C_CNTR D_ST D_SDI D_NR "},
      {0x7FFFFF, u"C_CNTR C_LO6 C_LO5 C_LO4 C_LO3 C_LO2 C_LO1 C_PV1 C_PV2 C_PV3 C_PC D_DS D_BLDG "
                 u"D_SBLDG D_ST D_NR R_ORG R_DEP R_CNT R_FCT X_RES C_CSLL "},
      {0x20000000 | 0x1E800000, u"X_NOHINT "},
  };
  for (const auto& c : cases) {
    UniString text = testtext::Text(u"<");
    EXPECT_EQ(&FormatHintBits(text, c.mask), &text);
    EXPECT_EQ(testtext::U(text), u"<" + c.printed) << std::hex << c.mask;
  }
}

}  // namespace
}  // namespace QV
