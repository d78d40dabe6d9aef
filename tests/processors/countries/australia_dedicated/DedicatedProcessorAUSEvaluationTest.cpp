// The evaluation of a reference row by the dedicated Australian processor
// and the status digits it writes.

#include "processors/countries/australia_dedicated/AusDedicatedTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Checks whether a reference row is accepted for the input and which digits explain the decision.
// EvaluateMatch weighs the held row in the result fields against the match fields. Refusals show
// in the first set of status digits, while accepted deviations show in the second. SetUp provides
// a row that agrees in postcode, locality and street, so each test adds only the elements it is
// about. The narrower checks for parity, unit and level, and street type alias are also called
// directly.
class EvaluationTest : public AusDedicatedTest {
 protected:
  // A held street row at the input's postcode.
  void SetUp() override {
    Result().m_usDpid = T("12345678");
    Match().m_usPostcode = T("2000");
    Result().m_usOutPostcode = T("2000");
    Match().m_usLocality = T("SYDNEY");
    Result().m_usOutLocality = T("SYDNEY");
    Match().m_usStreetName = T("GEORGE");
    Result().m_usOutStreetName = T("GEORGE");
  }
  int D1(std::uint32_t p) { return processor.Work().m_StatusCodes.GetDigit1(p); }
  int D2(std::uint32_t p) { return processor.Work().m_StatusCodes.GetDigit2(p); }
};

TEST_F(EvaluationTest, ExactRowIsAccepted) {
  Match().m_usHouseNumber1 = T("12");
  Result().m_usOutHouseNumber1 = T("12");
  EXPECT_TRUE(processor.EvaluateMatch(0));
  // Twenty zeros: an exact row leaves no digit behind.
  EXPECT_EQ(std::string(processor.Work().m_StatusCodes.GetText1()), "00000000000000000000");
}

// A street typed without a house number, lot or delivery number is no
// numbered row's address; the street's row without a number still is.
TEST_F(EvaluationTest, NumberedRowForAStreetTypedWithoutNumber) {
  struct Case {
    const char* typed;
    const char* lot;
    const char* reference;
    bool accepted;
  };
  // A lot number counts as a number: lot 7 makes the row numbered 600 acceptable although no house
  // number was typed.
  const Case cases[] = {
      {"", "", "600", false}, {"", "", "", true}, {"600", "", "600", true}, {"", "7", "600", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + "/" + c.lot + "/" + c.reference);
    Match().m_usStreetType = T("ST");
    Match().m_usHouseNumber1 = T(c.typed);
    Match().m_usLotNumber = T(c.lot);
    Result().m_usOutHouseNumber1 = T(c.reference);
    // The cases share one processor, so the 8 from the first refusal would otherwise still stand
    // at position 8 when an accepted case is checked.
    processor.Work().m_StatusCodes.ResetDigits1();
    EXPECT_EQ(processor.EvaluateMatch(0), c.accepted);
    EXPECT_EQ(D1(8), c.accepted ? 0 : 8);
  }
}

TEST_F(EvaluationTest, SecondHouseNumberNotInTheReference) {
  Match().m_usHouseNumber1 = T("12");
  // The input gives the range 12 to 14 and the row only 12. The row is still accepted, and the 3
  // in the second set records the end that has no counterpart.
  Match().m_usHouseNumber2 = T("14");
  Result().m_usOutHouseNumber1 = T("12");
  Result().m_bLocalityVerified = 1;
  EXPECT_TRUE(processor.EvaluateMatch(0));
  EXPECT_EQ(D2(8), 3);
}

TEST_F(EvaluationTest, PostalRowFlagWithoutUnits) {
  Result().m_usLookupText2 = T("P");
  EXPECT_FALSE(processor.EvaluateMatch(0));
  EXPECT_EQ(D1(14), 2);
  EXPECT_EQ(Result().m_ai32LookupCounts[5], 1) << "ends the candidate loop";
}

TEST_F(EvaluationTest, DeliveryTypeAndNumberMustAgree) {
  struct Case {
    const char* type;
    const char* number;
    bool accepted;
  };
  // PO BOX is complete only with a number, whereas CARE PO must not have one. Either breach
  // refuses the row and writes 8 at position 10.
  const Case cases[] = {
      {"PO BOX", "", false}, {"CARE PO", "12", false}, {"PO BOX", "12", true}, {"CARE PO", "", true},
  };
  for (const Case& c : cases) {
    Result().m_usOutPostalDeliveryType = T(c.type);
    Result().m_usOutPostalDeliveryNumber = T(c.number);
    processor.Work().m_StatusCodes.ResetDigits1();
    EXPECT_EQ(processor.EvaluateMatch(0), c.accepted) << c.type << "/" << c.number;
    EXPECT_EQ(D1(10), c.accepted ? 0 : 8) << c.type;
  }
  // A prefix in the input needs one in the reference.
  Result().m_usOutPostalDeliveryType = T("PO BOX");
  Result().m_usOutPostalDeliveryNumber = T("12");
  // Type and number are the pair accepted above, so the prefix A alone causes the refusal.
  Match().m_usPostalDeliveryPrefix = T("A");
  EXPECT_FALSE(processor.EvaluateMatch(0));
}

TEST_F(EvaluationTest, HouseNumberParityAgainstTheRange) {
  Match().m_usHouseNumber1 = T("12");
  // 12 is even while 13 and 21 are both odd, so the number cannot lie on that side of the street.
  // The refusal marks both the street and the house number digit.
  Result().m_usOutHouseNumber1 = T("13");
  Result().m_usOutHouseNumber2 = T("21");
  EXPECT_FALSE(processor.EvaluateMatch(0));
  EXPECT_EQ(D1(6), 8);
  EXPECT_EQ(D1(8), 8);
  // One end with the same parity is enough, even though the range still starts at 13.
  Result().m_usOutHouseNumber2 = T("20");
  EXPECT_TRUE(processor.CheckHouseNumberParity()) << "12 shares its parity with 20";
}

TEST_F(EvaluationTest, DifferentFlatNumber) {
  Match().m_usFlatUnitType = T("UNIT");
  Match().m_usFlatUnitNumber = T("3");
  Result().m_usOutFlatUnitType = T("UNIT");
  Result().m_usOutFlatUnitNumber = T("4");
  EXPECT_FALSE(processor.EvaluateMatch(0));
  EXPECT_EQ(D1(14), 3);
  // Byte 2 is the mark for different texts, here in the row of the flat number.
  EXPECT_EQ(Result().m_aCheckRows[1][2], 1);
}

TEST_F(EvaluationTest, FlatOnlyInTheInputIsCarried) {
  Match().m_usFlatUnitType = T("UNIT");
  Match().m_usFlatUnitNumber = T("3");
  EXPECT_TRUE(processor.CheckUnitAndLevel());
  EXPECT_EQ(Result().m_aCheckRows[1][5], 1);
  // Digits of the second set may exceed 9: a flat carried over from the input is recorded as 11.
  EXPECT_EQ(D2(14), 11);
}

TEST_F(EvaluationTest, FloorOnlyInTheReferenceIsDropped) {
  Result().m_usOutFloorLevelType = T("L");
  Result().m_usOutFloorLevelNumber = T("2");
  EXPECT_TRUE(processor.CheckUnitAndLevel());
  // Accepting the row means giving up its floor, as the input never named one. Both output fields
  // must be emptied, or the result would carry a level nobody typed.
  EXPECT_EQ(Narrow(Result().m_usOutFloorLevelType), "");
  EXPECT_EQ(Narrow(Result().m_usOutFloorLevelNumber), "");
  EXPECT_EQ(D2(15), 1);
}

TEST_F(EvaluationTest, FlatAndFloorNumbersBothDiffer) {
  // A flat only in the input and a floor only in the reference are each tolerated on their own in
  // the tests above. Together they mean two different places, so the row is refused.
  Match().m_usFlatUnitNumber = T("3");
  Result().m_usOutFloorLevelNumber = T("2");
  EXPECT_FALSE(processor.CheckUnitAndLevel());
  EXPECT_EQ(D1(14), 1);
}

TEST_F(EvaluationTest, UnmatchedGrading) {
  // Eight zeros mean that no row is held. The digits then grade the elements of the input instead
  // of comparing them with a row.
  Result().m_usDpid = T("00000000");
  Match().m_usHouseNumber1 = T("12");
  Match().m_usPostalDeliveryType = T("PO BOX");
  Match().m_usFlatUnitNumber = T("3");
  // Byte 2 of row 16 marks the locality as different, which the grading turns into the 5 at
  // position 2.
  Result().m_aCheckRows[16][2] = 1;
  EXPECT_FALSE(processor.EvaluateMatch(0));
  EXPECT_EQ(D1(2), 5);
  EXPECT_EQ(D1(6), 5);
  EXPECT_EQ(D1(8), 3);
  EXPECT_EQ(D1(10), 5) << "no delivery number";
  EXPECT_EQ(D1(14), 5);
  // A held row with counter 0 raised grades as unmatched too.
  Result().m_usDpid = T("12345678");
  // The identifier is valid again, so the raised counter alone must cause the refusal.
  Result().m_ai32LookupCounts[0] = 1;
  EXPECT_FALSE(processor.EvaluateMatch(0));
}

TEST_F(EvaluationTest, PostcodeAndLocalityDisagree) {
  Match().m_usState = T("NSW");
  // Postcode and locality both differ from the input and each gets a 6. The state agrees, so its
  // digit stays 0.
  Result().m_usOutPostcode = T("2010");
  Result().m_usOutLocality = T("SURRY HILLS");
  Result().m_usOutState = T("NSW");
  processor.Work().m_fldInput.m_usPostcode = T("2000");
  processor.Work().m_fldInput.m_usLocality = T("SYDNEY");
  processor.Work().m_fldInput.m_usState = T("NSW");
  EXPECT_FALSE(processor.EvaluateMatch(0));
  EXPECT_EQ(D1(0), 6);
  EXPECT_EQ(D1(2), 6);
  EXPECT_EQ(D1(4), 0);
}

TEST_F(EvaluationTest, StreetTypeAlias) {
  struct Case {
    const char* alias;
    const char* outType;
    const char* type;
    const char* extra;
    bool accepted;
  };
  // The part of the alias before '-' is compared with the typed type. RD-ROAD refuses a typed RD
  // when the row's own type is ST, but not when it is RD as well. An alias of another type
  // (ST-STREET) or an empty one refuses nothing. The extra text changes no outcome among these
  // cases.
  const Case cases[] = {
      {"", "ST", "RD", "", true},          {"ST-STREET", "ST", "RD", "", true},
      {"RD-ROAD", "ST", "RD", "", false},  {"RD-ROAD", "ST", "RD", "X", false},
      {"RD-ROAD", "RD", "RD", "", true},   {"RD-ROAD", "RD", "RD", "RD", true},
      {"RD-EXT", "EXT", "RD", "EXT", false},
  };
  for (const Case& c : cases) {
    Result().m_usLookupText1 = T(c.alias);
    Result().m_usOutStreetType = T(c.outType);
    Match().m_usStreetType = T(c.type);
    Match().m_usStreetExtra = T(c.extra);
    EXPECT_EQ(processor.CheckStreetTypeAlias(), c.accepted)
        << c.alias << " " << c.outType << " " << c.type << " " << c.extra;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
