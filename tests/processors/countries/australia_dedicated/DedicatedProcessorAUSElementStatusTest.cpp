// The element status strings of the dedicated Australian processor.

#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Checks the two 20-character strings that BuildElementStatus derives from the input, match and
// result fields and stores in the first result. One describes the output, the other the input, and
// each address element owns two neighbouring characters, starting with the postcode at 0, the
// locality at 2 and the state at 4. SetUp has to append that result first, since the strings are
// written into it. It also supplies an identifier, without which the output string stays all
// zeros.
class ElementStatusTest : public AusDedicatedTest {
 protected:
  void SetUp() override {
    results.AppendNew();
    Result().m_usDpid = T("12345678");
    Result().m_usResultCode = T("E0");
    Result().m_bStreetMatched = 1;
  }
  std::string R() { return results[0].elementResultStatus; }
  std::string I() { return results[0].elementInputStatus; }
  AusAddressFields& Input() { return processor.Work().m_fldInput; }
};

TEST_F(ElementStatusTest, MatchedStreetAddress) {
  Input().m_usPostcode = T("2000");
  Match().m_usPostcode = T("2000");
  Match().m_usLocality = T("SYDNEY");
  Input().m_usState = T("nsw");
  Input().m_usStreetName = T("GEORGE");
  Input().m_usStreetType = T("STREET");
  Input().m_usHouseNumber1 = T("12");
  Result().m_usOutPostcode = T("2000");
  Result().m_usOutLocality = T("SYDNEY");
  Result().m_usOutState = T("NSW");
  Result().m_usOutStreetName = T("GEORGE");
  Result().m_usOutStreetType = T("ST");
  Result().m_usOutHouseNumber1 = T("12");
  processor.BuildElementStatus();
  // Postcode and locality equal (F); the state differs only in case (E);
  // the street type was standardised to the output (changed: E); the house
  // number "12-" equals "12-" (F).
  EXPECT_EQ(R(), "F0F0E0E0F00000000000");
  // The input string uses 6 where the text was confirmed and 5 where it was altered, so state and
  // street, both E above, show 5 here.
  EXPECT_EQ(I(), "60605050600000000000");
}

TEST_F(ElementStatusTest, ResultCodeAndLengthRules) {
  Input().m_usPostalDeliveryType = T("PO BOX");
  Match().m_usPostalDeliveryNumber = T("123");
  Result().m_usOutPostalDeliveryType = T("PO BOX");
  Result().m_usOutPostalDeliveryNumber = T("123");
  Result().m_usResultCode = T("E3");
  Result().m_usInputBuildingName1 = T("TOWER ONE");
  Match().m_usBuildingName1 = T("TOWER ONE");
  Input().m_usFlatUnitType = T("UNIT");
  // The flat number is the same on both sides, yet its eight characters exceed the limit of seven.
  // The length rule therefore wins over equality, which would give F.
  Match().m_usFlatUnitNumber = T("12345678");
  Result().m_usOutFlatUnitType = T("UNIT");
  Result().m_usOutFlatUnitNumber = T("12345678");
  Input().m_usHouseNumber1 = T("5");
  // Six characters, one more than the house number may have.
  Result().m_usOutHouseNumber1 = T("500000");
  processor.BuildElementStatus();
  const std::string r = R();
  EXPECT_EQ(r[8], '3') << "an output house number above five characters";
  EXPECT_EQ(r[10], '4') << "E3 with equal delivery texts";
  EXPECT_EQ(r[12], '4') << "a building name kept from the input only";
  EXPECT_EQ(r[14], '3') << "an output flat number above seven characters";
  EXPECT_EQ(r.substr(16), "0000");
}

TEST_F(ElementStatusTest, NoIdentifier) {
  // Eight zeros count as no identifier, so even the equal locality gets '0' in the output string.
  Result().m_usDpid = T("00000000");
  Match().m_usLocality = T("SYDNEY");
  Result().m_usOutLocality = T("SYDNEY");
  Input().m_usStreetName = T("GEORGE");
  Match().m_usFlatUnitNumber = T("3");
  // This digit must reach the result as well: BuildElementStatus also hands over the status codes,
  // as the last check shows.
  processor.Work().m_StatusCodes.SetDigit1(2, 7);
  processor.BuildElementStatus();
  EXPECT_EQ(R(), "00000000000000000000");
  // Below 12: 6 for an equal text, 3 otherwise; from 12 on: 2 because the
  // street digit is 3.
  EXPECT_EQ(I(), "00600030000000200000");
  EXPECT_EQ(std::string(results[0].statusCodes.GetText1()), "00700000000000000000");
}

TEST_F(ElementStatusTest, SecondLocalityEqualToTheOutput) {
  Match().m_usLocality = T("PYMBLE");
  Match().m_usLocality2 = T("SYDNEY");
  Result().m_usOutLocality = T("SYDNEY");
  processor.BuildElementStatus();
  // The first locality differs, but the second equals the output, so the element counts as matched
  // (F). The 6 stands in the second character of the pair.
  EXPECT_EQ(R().substr(2, 2), "F6");
}

TEST_F(ElementStatusTest, ResultStatusCharRules) {
  struct Case {
    const char* in;
    const char* out;
    bool changed;
    bool marked;
    int rowFlag;  // -1 none
    char expected;
  };
  // The cases show which rule wins. Empty sides are settled first: 0 for both, 8 for output only,
  // 6 for input only. A mark gives D, and a difference in case alone gives E. A raised row byte 4
  // or 2 gives '4' or '3' even for equal texts, which would otherwise get F. A changed text
  // without such a byte gets E, and any other difference 7.
  const Case cases[] = {
      {"", "", false, false, -1, '0'},     {"", "X", false, false, -1, '8'},
      {"X", "", false, false, -1, '6'},    {"A", "B", false, true, -1, 'D'},
      {"abc", "ABC", false, false, -1, 'E'}, {"A", "B", false, false, -1, '7'},
      {"A", "B", true, false, 4, '4'},     {"A", "B", true, false, 2, '3'},
      {"A", "B", true, false, -1, 'E'},    {"A", "A", false, false, 4, '4'},
      {"A", "A", false, false, -1, 'F'},   {"A", "A", false, false, 2, '3'},
  };
  for (const Case& c : cases) {
    std::uint8_t row[9] = {};
    if (c.rowFlag >= 0) row[c.rowFlag] = 1;
    char r[21] = "00000000000000000000";
    EXPECT_EQ(processor.ResultStatusChar(r, 6, T(c.in), T(c.out), c.changed, c.marked, row, true),
              c.expected)
        << c.in << "/" << c.out;
    // The character is both returned and written at the given position, here 6, and the two must
    // agree.
    EXPECT_EQ(r[6], c.expected);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
