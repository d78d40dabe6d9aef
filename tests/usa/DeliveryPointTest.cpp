// Delivery-point digits, barcode, check digit and the high-rise default.

#include <gtest/gtest.h>

#include "usa/DeliveryPoint.h"
#include "usa/UsParserFixture.h"

namespace QV {
namespace {

using UsTableTesting::Text;

// Turns house, unit and box numbers into two-digit delivery points, then checks how a candidate's
// fields decide which rule applies. The digit tests pass plain text through Basic or Full. The
// candidate tests call Street first and then change single fields of the parser's first candidate,
// which the barcode, check digit and assignment functions read and, for the delivery point, also
// write. Those fields keep their values until a test overwrites them, so the order of steps within
// a test matters.
class DeliveryPointTest : public UsTableTesting::UsParserFixture {
 protected:
  std::string Basic(const char* text) {
    ByteString out(&allocator_);
    ComputeDeliveryPointBasicUpper(out, Bs(text));
    return Text(out);
  }
  std::string Full(const char* text) {
    ByteString out(&allocator_);
    ComputeDeliveryPointUpper(out, Bs(text));
    return Text(out);
  }
  // The reference goes straight to the parser's first candidate, so the fixture must have supplied
  // one before a test calls this.
  CassCandidate& C() { return *p_->Candidates[0]; }
  // A street candidate with carrier route, ZIP code and add-on.
  void Street(const char* zip, const char* zip4, const char* number) {
    // The route has to be filled: with an empty one the barcode, the delivery point and the check
    // digit all come out empty.
    C().CarrierRoute.SetCString("C001");
    C().Zip.SetCString(zip);
    C().Zip4.SetCString(zip4);
    C().RecordType.SetCString("S");
    C().PrimaryNumber.SetCString(number);
  }
};

// The last two digits of the number count and a single digit gets a zero in front, so 12345 gives
// 45 and 7 gives 07. A fraction after a number is dropped, but a lone fraction, a trailing slash
// or no digits at all falls back to 99.
TEST_F(DeliveryPointTest, BasicRule) {
  const struct {
    const char* text;
    const char* digits;
  } cases[] = {{"123A", "23"}, {"A123", "23"}, {"123 1/2", "23"}, {"7", "07"}, {"12 34", "34"},
               {"12-34", "34"}, {"1/2", "99"}, {"12/", "99"},   {"12 A", "99"}, {"ABC", "99"},
               {"", "99"},      {"12345", "45"}};
  for (const auto& c : cases) EXPECT_EQ(Basic(c.text), c.digits) << c.text;
}

// The numeric rows fit 25 times (hundreds mod 4) plus (last two digits mod 25): 12345 is cut to
// 2345, 23 mod 4 is 3, and 75 + 20 gives 95. When the hundreds are 00 the last two digits stand as
// they are, so 10075 gives 75. With letters counted from A = 1, 12A gives 2 and 1, and B alone
// gives 72 + 2.
TEST_F(DeliveryPointTest, FullRule) {
  const struct {
    const char* text;
    const char* digits;
  } cases[] = {{"12345", "95"}, {"10075", "75"}, {"1075", "50"}, {"100", "25"},
               {"123", "48"},   {"1000", "50"},  {"12A", "21"},  {"A12", "12"},
               {"K5", "15"},    {"B", "74"},     {"z", "98"},    {"1/2", "00"},
               {"12A 1/2", "12"}, {"7", "07"},  {"", "99"},     {"12 3", "99"}};
  for (const auto& c : cases) EXPECT_EQ(Full(c.text), c.digits) << c.text;
  // Only the last four digits count.
  EXPECT_EQ(Full("912345"), Full("812345"));
}

TEST_F(DeliveryPointTest, ScannerKeepsAtMost199Characters) {
  std::string longText(300, '1');
  // The result 17 pins the limit from both sides: keeping one character fewer would give 11, one
  // more would give 71.
  longText[198] = '7';  // the last character kept
  ByteString out(&allocator_);
  ComputeDeliveryPointBasicUpper(out, Bs(longText.c_str()));
  EXPECT_EQ(Text(out), "17");
}

TEST_F(DeliveryPointTest, UnnumberedDesignators) {
  EXPECT_TRUE(IsUnnumberedUnitDesignator(Bs("bsmt")));
  EXPECT_TRUE(IsUnnumberedUnitDesignator(Bs("PH")));
  EXPECT_FALSE(IsUnnumberedUnitDesignator(Bs("APT")));
  EXPECT_FALSE(IsUnnumberedUnitDesignator(Bs("")));
}

// The eleven digits are ZIP, add-on and delivery point, here 01 from house number 1. They add up
// to 46, and the check digit 4 fills that up to 50, the next multiple of ten.
TEST_F(DeliveryPointTest, BarcodeAndCheckDigit) {
  Street("12345", "6789", "1");
  ByteString barcode(&allocator_), check(&allocator_);
  BuildDeliveryPointBarcode(*p_, barcode);
  EXPECT_EQ(Text(barcode), "12345678901");
  EXPECT_EQ(Text(C().DeliveryPoint.Get()), "01");
  BuildDeliveryPointCheckDigit(*p_, check);
  EXPECT_EQ(Text(check), "4");
}

TEST_F(DeliveryPointTest, NoCheckDigitOverNonDigits) {
  Street("1234A", "6789", "1");
  // Starting from "x" proves that the output is cleared and not merely left alone.
  ByteString check(&allocator_, "x");
  BuildDeliveryPointCheckDigit(*p_, check);
  EXPECT_TRUE(check.IsEmpty());
}

TEST_F(DeliveryPointTest, WithoutCarrierRouteNoDeliveryPoint) {
  Street("12345", "6789", "1");
  C().CarrierRoute.SetCString("");
  // A stale value is planted so the test can tell that building the barcode also empties the
  // stored delivery point.
  C().DeliveryPoint.SetCString("55");
  ByteString barcode(&allocator_, "x"), check(&allocator_, "x");
  BuildDeliveryPointBarcode(*p_, barcode);
  EXPECT_TRUE(barcode.IsEmpty());
  EXPECT_TRUE(C().DeliveryPoint.Get().IsEmpty());
  BuildDeliveryPointCheckDigit(*p_, check);
  EXPECT_TRUE(check.IsEmpty());
}

TEST_F(DeliveryPointTest, AssignmentRules) {
  Street("12345", "6789", "123");
  C().DeliveryPoint.SetCString("77");
  // With this indicator set the existing 77 survives, although house number 123 would give 23.
  C().LacsIndicator.SetCString("L");
  AssignDeliveryPoint(*p_);
  EXPECT_EQ(Text(C().DeliveryPoint.Get()), "77");  // kept
  C().LacsIndicator.SetCString("");
  C().RecordType.SetCString("H");
  // The basic rule would give 12 for this unit, so 21 shows that the full rule ran.
  C().UnitNumber1.SetCString("12A");
  AssignDeliveryPoint(*p_);
  EXPECT_EQ(Text(C().DeliveryPoint.Get()), "21");  // the unit, full rule
  C().UnitNumber1.SetCString("");
  AssignDeliveryPoint(*p_);
  EXPECT_EQ(Text(C().DeliveryPoint.Get()), "99");  // high-rise without unit
  C().RecordType.SetCString("P");
  // House number 123 is still set, so 11 shows that the box number wins. The full rule would give
  // 86 for 4711.
  C().DualBoxNumber.SetCString("4711");
  AssignDeliveryPoint(*p_);
  EXPECT_EQ(Text(C().DeliveryPoint.Get()), "11");  // the PO box, basic rule
}

TEST_F(DeliveryPointTest, HighriseDefault) {
  Street("12345", "6789", "123");
  C().RecordType.SetCString("H");
  EXPECT_TRUE(IsHighriseDefault(C(), *p_));  // no unit
  C().UnitNumber1.SetCString("4");
  C().UnitState = 0;
  EXPECT_FALSE(IsHighriseDefault(C(), *p_));  // a unit the matcher did not grade 1
  C().UnitState = 1;
  EXPECT_TRUE(IsHighriseDefault(C(), *p_));
  // The unit and its state 1 stay in place from the step before, so the record type has to turn
  // the answer to false.
  C().RecordType.SetCString("P");
  C().DualBoxNumber.SetCString("4711");
  EXPECT_FALSE(IsHighriseDefault(C(), *p_));
}

TEST_F(DeliveryPointTest, LazyFieldWriters) {
  LazyByteString field(&allocator_), unset(&allocator_);
  // Appending an unset field marks the target as set but empty, while the source stays unset.
  field.AppendLazy(unset);
  EXPECT_TRUE(field.IsSet());
  EXPECT_TRUE(field.Get().IsEmpty());
  EXPECT_FALSE(unset.IsSet());
  field.Append(Bs("123"));
  field.AppendBlank().Append(Bs("MAIN"));
  EXPECT_EQ(Text(field.Get()), "123 MAIN");
  ByteString* own = &field.Materialise();
  // A second call returns the same string object, so a pointer taken from the first call still
  // matches.
  EXPECT_EQ(own, &field.Materialise());
  LazyByteString separator(&allocator_);
  separator.SetSeparator();
  EXPECT_EQ(Text(separator.Get()), "|");
}

}  // namespace
}  // namespace QV
