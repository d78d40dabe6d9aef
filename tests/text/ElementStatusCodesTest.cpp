// Tests of ElementStatusCodes and the status-digit tables: the digit each
// value writes (hexadecimal 'A'-'F' in the record, no 'A'/'B' in the table),
// reading digits back, copies that keep their allocator, and positions
// outside the twenty that must not touch the terminator.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "text/ElementStatusCodes.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;
using UniStringTesting::Text;

// Checks a record of two strings of twenty status digits, and the tables that turn small values
// into status characters. Most tests write digits by position, then compare the whole string, so a
// write that lands in a wrong place or in the other string also shows. Every record starts as
// kZeros in both strings, and the expected texts are built from that state. The allocator belongs
// to the record: copying and assigning move digits and leave the allocator of the target alone.
constexpr char kZeros[] = "00000000000000000000";

TEST(ElementStatusCodesTest, NewRecordHoldsTwentyZeros) {
  TestAllocator heap;
  const ElementStatusCodes codes(&heap);
  EXPECT_STREQ(codes.GetText1(), kZeros);
  EXPECT_STREQ(codes.GetText2(), kZeros);
  EXPECT_FALSE(codes.HasNonZeroDigit1());
  EXPECT_TRUE(codes.HasText1());
  EXPECT_TRUE(codes.HasText2());
  EXPECT_EQ(codes.GetAllocator(), &heap);
}

TEST(ElementStatusCodesTest, SetDigitWritesHexadecimalDigits) {
  struct Case {
    std::uint16_t value;
    char digit;
    int readBack;
  };
  // Values 0 to 15 become one hexadecimal digit. From 16 on the digit written is '0', not the
  // value modulo 16: 20 gives '0' and not '4'. The call still returns true, because only the
  // position can make it fail.
  const Case cases[] = {{0, '0', 0},   {9, '9', 9},   {10, 'A', 10}, {11, 'B', 11},
                        {12, 'C', 12}, {15, 'F', 15}, {16, '0', 0},  {20, '0', 0},
                        {0xFFFF, '0', 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ElementStatusCodes codes(nullptr);
    // The 5 shows that a value such as 16 really writes '0' and does not just leave the old digit
    // in place.
    codes.SetDigit1(7, 5);  // overwritten below
    EXPECT_TRUE(codes.SetDigit1(7, c.value));
    EXPECT_TRUE(codes.SetDigit2(19, c.value));
    std::string expected(kZeros);
    expected[7] = c.digit;
    EXPECT_EQ(codes.GetText1(), expected);
    // Position 7 goes back to '0' because the second string was only written at 19. This proves
    // that the two strings do not share digits.
    expected[7] = '0';
    expected[19] = c.digit;
    EXPECT_EQ(codes.GetText2(), expected);
    EXPECT_EQ(codes.GetDigit1(7), c.readBack);
    EXPECT_EQ(codes.GetDigit2(19), c.readBack);
  }
}

TEST(ElementStatusCodesTest, WorkedExample) {
  ElementStatusCodes codes(nullptr);
  codes.SetDigit1(3, 12);
  EXPECT_STREQ(codes.GetText1(), "000C0000000000000000");
  EXPECT_EQ(codes.GetDigit1(3), 12);
  EXPECT_TRUE(codes.HasNonZeroDigit1());
  // A value above 15 clears the position, so the record counts as all zeros again.
  codes.SetDigit1(3, 20);
  EXPECT_STREQ(codes.GetText1(), kZeros);
  EXPECT_FALSE(codes.HasNonZeroDigit1());
}

// The second string never counts for HasNonZeroDigit1.
TEST(ElementStatusCodesTest, NonZeroDigitLooksAtTheFirstStringOnly) {
  ElementStatusCodes codes(nullptr);
  codes.SetDigit2(0, 1);
  EXPECT_FALSE(codes.HasNonZeroDigit1());
  // Position 19 is the last digit, so the search for a non-zero digit has to run over the whole
  // string to find it.
  codes.SetDigit1(19, 1);
  EXPECT_TRUE(codes.HasNonZeroDigit1());
  codes.ResetDigits1();
  EXPECT_STREQ(codes.GetText1(), kZeros);
  EXPECT_STREQ(codes.GetText2(), "10000000000000000000");
  codes.ResetDigits2();
  EXPECT_STREQ(codes.GetText2(), kZeros);
}

TEST(ElementStatusCodesTest, EveryDigitReadsBackAsItsValue) {
  ElementStatusCodes source(nullptr);
  // Position p receives value p, so position 11 holds 'B'. Positions 16 to 19 are not written and
  // keep their zeros.
  for (std::uint32_t p = 0; p < 16; ++p) source.SetDigit1(p, static_cast<std::uint16_t>(p));
  EXPECT_STREQ(source.GetText1(), "0123456789ABCDEF0000");
  for (std::uint32_t p = 0; p < 16; ++p) EXPECT_EQ(source.GetDigit1(p), static_cast<int>(p));
}

// Position 20 is the terminator, and nothing lies past it: a position
// outside 0-19 writes nothing and reads 0.
TEST(ElementStatusCodesTest, PositionsOutsideTheStringAreNotWritten) {
  ElementStatusCodes codes(nullptr);
  // 20 is the first position refused. 0xFFFFFFFF is what -1 becomes as an unsigned number, and
  // adding 1 to it in a bounds check would wrap to 0.
  for (const std::uint32_t position : {20u, 21u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(position);
    EXPECT_FALSE(codes.SetDigit1(position, 5));
    EXPECT_FALSE(codes.SetDigit2(position, 5));
    EXPECT_EQ(codes.GetDigit1(position), 0);
    EXPECT_EQ(codes.GetDigit2(position), 0);
  }
  EXPECT_STREQ(codes.GetText1(), kZeros);
  EXPECT_STREQ(codes.GetText2(), kZeros);
  // A length of 20 shows that the terminator is still there and that no digit was put over it.
  EXPECT_EQ(std::strlen(codes.GetText1()), 20u);
}

TEST(ElementStatusCodesTest, CopiesTakeBothStringsAndKeepTheirAllocator) {
  TestAllocator heapA;
  TestAllocator heapB;
  ElementStatusCodes source(&heapA);
  source.SetDigit1(0, 7);
  source.SetDigit2(1, 14);

  // The copy lives on heapB although its source lives on heapA, so each record can outlive the
  // allocator of the other.
  const ElementStatusCodes copy(&heapB, source);
  EXPECT_EQ(copy.GetAllocator(), &heapB);
  EXPECT_STREQ(copy.GetText1(), "70000000000000000000");
  EXPECT_STREQ(copy.GetText2(), "0E000000000000000000");

  ElementStatusCodes target(&heapB);
  target.Assign(source);
  EXPECT_EQ(target.GetAllocator(), &heapB);
  EXPECT_STREQ(target.GetText1(), source.GetText1());
  EXPECT_STREQ(target.GetText2(), source.GetText2());
  // Assigning a record to itself must leave its digits as they are.
  target.Assign(target);
  EXPECT_STREQ(target.GetText1(), "70000000000000000000");

  ElementStatusCodes assigned(&heapB);
  // The assignment operator follows the same rule as Assign: the digits come from the source, the
  // allocator stays heapB.
  assigned = source;
  EXPECT_EQ(assigned.GetAllocator(), &heapB);
  EXPECT_STREQ(assigned.GetText2(), "0E000000000000000000");
}

TEST(ElementStatusCodesTest, DigitsAsUniStringOnTheRecordAllocator) {
  TestAllocator heap;
  ElementStatusCodes codes(&heap);
  codes.SetDigit1(0, 10);
  codes.SetDigit2(19, 3);
  // The digits come back as a UniString that uses the allocator of the record, so that allocator
  // has to outlive the string too.
  const UniString first = codes.GetDigits1();
  const UniString second = codes.GetDigits2();
  EXPECT_EQ(Text(first), u"A0000000000000000000");
  EXPECT_EQ(Text(second), u"00000000000000000003");
  EXPECT_EQ(first.GetAllocator(), &heap);
  EXPECT_TRUE(UniStringTesting::IsConsistent(first));
}

TEST(StatusDigitTablesTest, CharactersOfEachValue) {
  // No 'A' or 'B' in the status-code table: 10 and 11 are 'C' and 'D'.
  const char expected[] = "0123456789CDEF";
  // The expected string is indexed by the value: 9 gives '9', 10 gives 'C' and 13 gives 'F'. The
  // loop stops at 14, the number of characters in it.
  for (std::uint32_t v = 0; v < 14; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(StatusCodeChar(v), expected[v]);
    EXPECT_EQ(StatusCodeUnit(v), static_cast<char16_t>(expected[v]));
  }
  EXPECT_EQ(StatusCodeChar(10), 'C');
  // 14 is the first value without a character. Such values give the null character, so a caller
  // can tell them from value 0, which gives '0'.
  for (const std::uint32_t v : {14u, 15u, 0xFFFFFFFFu}) {
    EXPECT_EQ(StatusCodeChar(v), '\0');
    EXPECT_EQ(StatusCodeUnit(v), u'\0');
  }
  // This second table ends at 6, so 7 already gives the null character.
  for (std::uint32_t v = 0; v <= 6; ++v) EXPECT_EQ(DigitCharUpTo6(v), static_cast<char>('0' + v));
  EXPECT_EQ(DigitCharUpTo6(7), '\0');
  EXPECT_EQ(DigitCharUpTo6(0xFFFFFFFFu), '\0');
}

}  // namespace
}  // namespace QV
