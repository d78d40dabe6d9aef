// Tests of UniString's number parsing, digit tests, number cutting and number
// text, and of the buffer formatters.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

struct ParseRow {
  std::u16string text;
  std::int64_t value;
  bool ok;
};

TEST(UniStringNumberTest, ToUnsigned) {
  const ParseRow rows[] = {
      {u"42", 42, true},
      {u"  0042", 42, true},
      {u"0", 0, false},
      {u"000", 0, false},
      {u" 0 0 ", 0, false},
      {u"", 0, false},
      {u"12AB", 12, true},
      {u"AB", 0, true},
      {u"4294967295", 4294967295, true},
      {u"4294967296", 0, false},
      {u"12345678901", 0, false},
      {u"0000000000012", 12, true},
      {u"1234567890X", 0, false},  // eleven characters remain
      {u"\uFF11", 0, true},        // full-width digits are not read
  };
  for (const ParseRow& row : rows) {
    bool ok = !row.ok;
    EXPECT_EQ(Make(row.text).ToUnsigned(&ok), row.value) << std::string(row.text.begin(), row.text.end());
    EXPECT_EQ(ok, row.ok) << std::string(row.text.begin(), row.text.end());
  }
  EXPECT_EQ(Make(u"7").ToUnsigned(), 7u);  // the flag is optional
}

TEST(UniStringNumberTest, ToInt) {
  const ParseRow rows[] = {
      {u"-12", -12, true},
      {u"0-5", -5, true},
      {u"--1", 0, false},
      {u"-0-1", 0, false},
      {u"2147483647", 2147483647, true},
      {u"-2147483647", -2147483647, true},
      {u"-2147483648", 0, false},
      {u"2147483648", 0, false},
      {u"-", 0, false},
      {u"12345678901", 0, false},   // eleven digits: read, then too large
      {u"123456789012", 0, false},  // twelve characters remain
      {u"-X", 0, true},
      {u" 7 ", 7, true},
  };
  for (const ParseRow& row : rows) {
    bool ok = !row.ok;
    EXPECT_EQ(Make(row.text).ToInt(&ok), row.value) << std::string(row.text.begin(), row.text.end());
    EXPECT_EQ(ok, row.ok) << std::string(row.text.begin(), row.text.end());
  }
}

TEST(UniStringNumberTest, ParseRomanNumeral) {
  const ParseRow rows[] = {
      {u"IV", 4, true},       {u"MCMXCIV", 1994, true}, {u"IIII", 4, true},
      {u"IIIII", 0, false},   {u"IC", 0, false},        {u"VX", 0, false},
      {u"IXC", 0, false},     {u"IIV", 5, true},        {u"xiv", 14, true},
      {u"", 0, false},        {u"A", 0, false},         {u"XA", 0, false},
      {u"\u2168", 9, true},   {u"\u217B", 12, true},    {u"\u216F\u216D", 1100, true},
      {u"\u2181\u2182", 0, false},                     // 5000 before 10000: 5-type value
      {u"\u2180\u2182", 9000, true},                   // 1000 before 10000
      {u"\u2183", 0, false},  {u"\u2188\u2187\u2185", 150006, true},
      {u"XXXX", 40, true},    {u"XXXXX", 0, false},     {u"CM", 900, true},
  };
  for (const ParseRow& row : rows) {
    bool ok = !row.ok;
    EXPECT_EQ(Make(row.text).ParseRomanNumeral(&ok), row.value)
        << std::string(row.text.begin(), row.text.end());
    EXPECT_EQ(ok, row.ok) << std::string(row.text.begin(), row.text.end());
  }
}

TEST(UniStringNumberTest, ParseDigits) {
  EXPECT_EQ(Make(u"\uFF11\uFF12").ParseDigits(0, 2), 12u);
  EXPECT_EQ(Make(u"1A2").ParseDigits(0, 3), 102u);
  EXPECT_EQ(Make(u"x\U0001F600345").ParseDigits(2, 2), 34u);  // character indices
  EXPECT_EQ(Make(u"123").ParseDigits(1, 0), 0u);
  EXPECT_EQ(UniString().ParseDigits(0, 3), 0u);
  EXPECT_EQ(Make(u"99999999999").ParseDigits(0, 11), static_cast<std::uint32_t>(99999999999ull));
  EXPECT_EQ(Make(u"123").ParseDigits(1, 100), 23u);  // cut to the string
}

TEST(UniStringNumberTest, ToLong) {
  EXPECT_EQ(Make(u"  -9223372036854775808").ToLong(), INT64_MIN);
  EXPECT_EQ(Make(u"+42abc").ToLong(), 42);
  EXPECT_EQ(Make(u"\u0100 5").ToLong(), 0);  // '_' stops the reading
  EXPECT_EQ(UniString().ToLong(), 0);
  // Only the first 33 characters are read.
  EXPECT_EQ(Make(std::u16string(32, u'0') + u"12").ToLong(), 1);
  EXPECT_EQ(UniString::ToLongOrZero(nullptr), 0);
  const UniString seven = Make(u"7");
  EXPECT_EQ(UniString::ToLongOrZero(&seven), 7);
}

TEST(UniStringNumberTest, ParseHexUnits) {
  EXPECT_EQ(ParseHexUnits(u"1aF"), 0x1AFu);
  EXPECT_EQ(ParseHexUnits(u"DEADBEEF"), 0xDEADBEEFu);
  EXPECT_EQ(ParseHexUnits(u""), 0u);
  EXPECT_EQ(ParseHexUnits(nullptr), 0u);
}

TEST(UniStringNumberTest, DigitStringTests) {
  struct Row {
    std::u16string text;
    bool allDigits;
    bool digitsOrHyphens;
  };
  const Row rows[] = {
      {u"0123", true, true},      {u"\uFF10\u2160\u217F9", true, true},
      {u"12-34", false, true},    {u"-", false, true},
      {u"", false, false},        {u"12a", false, false},
      {u"\u2180", false, false},  {u"1 2", false, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Make(row.text).IsAllDigits(), row.allDigits);
    EXPECT_EQ(Make(row.text).IsDigitsOrHyphens(), row.digitsOrHyphens);
  }
}

TEST(UniStringNumberTest, SeparateTrailingNumber) {
  struct Row {
    std::u16string text;
    std::u16string expected;
    bool separated;
  };
  const Row rows[] = {
      {u"ABC12", u"ABC 12", true},
      {u"A12", u"A 12", true},
      {u"X12", u"X12", false},          // X1 reads as a Roman numeral
      {u"X22", u"X 22", true},
      {u"MAIN X1", u"MAIN X1", false},
      {u"MAIN AX1", u"MAIN AX 1", true},  // X neither starts the string nor follows a space
      {u"v1", u"v1", false},
      {u"B1", u"B 1", true},
      {u"12", u"12", false},
      {u"AB-12", u"AB-12", false},
      {u"AB", u"AB", false},
      {u"", u"", false},
      {u"É12", u"É12", false},          // only ASCII letters
      {u"😀A7", u"😀A 7", true},  // character index after a pair
  };
  for (const Row& row : rows) {
    UniString s = Make(row.text);
    EXPECT_EQ(s.SeparateTrailingNumber(), row.separated) << std::string(row.text.begin(), row.text.end());
    EXPECT_EQ(Text(s), row.expected);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringNumberTest, SplitOffTrailingDigits) {
  struct Row {
    std::u16string text;
    std::u16string kept;
    std::u16string output;
    bool split;
  };
  const Row rows[] = {
      {u"AB12", u"AB", u"12", true},
      {u"123", u"12", u"3", true},
      {u"A123", u"A1", u"23", true},
      {u"ABC", u"ABC", u"", false},  // output emptied
      {u"A1", u"A1", u"old", false},  // too short: output untouched
      {u"", u"", u"old", false},
      {u"😀😀9", u"😀😀", u"9", true},
  };
  for (const Row& row : rows) {
    UniString s = Make(row.text);
    UniString output = Make(u"old");
    EXPECT_EQ(s.SplitOffTrailingDigits(output), row.split) << std::string(row.text.begin(), row.text.end());
    EXPECT_EQ(Text(s), row.kept);
    EXPECT_EQ(Text(output), row.output);
    EXPECT_TRUE(IsConsistent(s));
    EXPECT_TRUE(IsConsistent(output));
  }
}

TEST(UniStringNumberTest, SplitOffNumberWord) {
  struct Row {
    std::u16string text;
    std::u16string kept;
    std::u16string output;
    bool split;
  };
  const Row rows[] = {
      {u"12 MAIN ST", u"MAIN ST", u"12", true},
      {u"12  MAIN", u" MAIN", u"12", true},     // only one white-space character goes
      {u"MAIN ST 12", u"MAIN ST", u"12", true},
      {u"12　MAIN", u"MAIN", u"12", true},  // any white-space character
      {u"MAIN 12", u"MAIN", u"12", true},
      {u" 12", u"", u"12", true},
      {u"12 ", u"", u"12", true},
      {u"MAIN12", u"MAIN12", u"", false},
      {u"123", u"123", u"", false},  // the first character never joins the trailing digits
      {u"AB", u"AB", u"old", false},
  };
  for (const Row& row : rows) {
    UniString s = Make(row.text);
    UniString output = Make(u"old");
    EXPECT_EQ(s.SplitOffNumberWord(output), row.split) << std::string(row.text.begin(), row.text.end());
    EXPECT_EQ(Text(s), row.kept) << std::string(row.text.begin(), row.text.end());
    EXPECT_EQ(Text(output), row.output);
    EXPECT_TRUE(IsConsistent(s));
  }
}

TEST(UniStringNumberTest, NumberText) {
  EXPECT_EQ(Text(UniString::ConstructFromSigned8(nullptr, -128)), u"-128");
  EXPECT_EQ(Text(UniString::ConstructFromSigned16(nullptr, 0)), u"0");
  EXPECT_EQ(Text(UniString::ConstructFromSigned32(nullptr, INT32_MIN)), u"-2147483648");
  EXPECT_EQ(Text(UniString::ConstructFromSigned64(nullptr, INT64_MIN)),
            u"-9223372036854775808");
  EXPECT_EQ(Text(UniString::ConstructFromNumber(nullptr, 4294967295u)), u"4294967295");
  EXPECT_EQ(Text(UniString::ConstructFromNumber8(nullptr, 255)), u"255");
  EXPECT_EQ(Text(UniString::ConstructFromNumber16(nullptr, 7)), u"7");
  EXPECT_EQ(Text(UniString::ConstructFromNumber64(nullptr, UINT64_MAX)),
            u"18446744073709551615");
  UniString s = Make(u"some older and longer text");
  s.AssignNumber(0);
  EXPECT_EQ(Text(s), u"0");
  EXPECT_TRUE(IsConsistent(s));
}

TEST(UniStringNumberTest, Dates) {
  UniString s;
  s.AssignDate(2024, 3, 7);
  EXPECT_EQ(Text(s), u"2024-03-07");
  s.AssignDate(5, 300, 1);
  EXPECT_EQ(Text(s), u"0005-44-01");
  EXPECT_EQ(Text(UniString::ConstructDate(nullptr, 4294967295u, 12, 31)),
            u"4294967295-12-31");
  EXPECT_TRUE(IsConsistent(s));
}

TEST(UniStringNumberTest, BufferFormatters) {
  char buffer[80];
  EXPECT_STREQ(FormatInt32Base(-5, buffer, 10), "-5");
  EXPECT_STREQ(FormatInt32Base(-5, buffer, 16), "fffffffb");
  EXPECT_STREQ(FormatInt32Base(INT32_MIN, buffer, 10), "-2147483648");
  EXPECT_STREQ(FormatUnsignedBase(0, buffer, 2), "0");
  EXPECT_STREQ(FormatUnsignedBase(35, buffer, 36), "z");
  EXPECT_STREQ(FormatUnsignedBase(255, buffer, 2), "11111111");
  EXPECT_STREQ(FormatUnsigned64Base(UINT64_MAX, buffer, 16), "ffffffffffffffff");
  EXPECT_STREQ(FormatUnsigned64Base(UINT64_MAX, buffer, 2), std::string(64, '1').c_str());
  EXPECT_STREQ(FormatInteger64Base(5, buffer, 10, true), "-18446744073709551611");
  EXPECT_STREQ(FormatInteger64Base(0 - std::uint64_t{5}, buffer, 10, true), "-5");
  EXPECT_STREQ(FormatInteger32Base(0u - 7u, buffer, 10, true), "-7");
  EXPECT_STREQ(FormatInteger32Base(7, buffer, 8, false), "7");
  EXPECT_STREQ(FormatUnsigned16Decimal(65535, buffer), "65535");
}

}  // namespace
}  // namespace QV
