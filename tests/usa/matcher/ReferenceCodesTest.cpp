// Decoders of packed reference values, the four-way street split and the
// two street copies.

#include <gtest/gtest.h>

#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/UsAddressParts.h"
#include "usa/matcher/ReferenceCodes.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Feeds packed values and bar-separated street texts to the decoders and compares the text fields
// they fill, then checks the two ways of copying a street between UsAddressParts objects. The
// tests are independent of one another and need no reference table, only an allocator that is
// declared before the fields using it and so outlives them. Several output fields start with a
// leftover text, which shows whether a decoder overwrites, clears or leaves them.
std::string T(const LazyByteString& f) {
  const ByteString& s = f.Get();
  return s.GetLength() == 0 ? "" : std::string(s.GetBuffer(), s.GetLength());
}

TEST(ReferenceCodesTest, AddOnRanges) {
  // The digits hold low * 10000 + high: 0x1E241 is 123457, which gives "0012" and "3457". A
  // negative value turns code B into A. In the box rows the offset is added to the low end, 12 + 5
  // = "0017", unless low equals high. With the 0x08000000 bit, 12345678 splits into 1234 and 5678,
  // and the first two digits of both get "ND", but only when rangeFlag is set; otherwise the range
  // stays empty.
  struct Case {
    std::int32_t value;
    std::uint32_t offset;
    bool rangeFlag;
    const char *type, *code, *low, *high, *addOn;
  } cases[] = {
      {0x4001E241, 0, false, "S", "B", "0012", "3457", "0012"},
      {-0x4001E241, 0, false, "S", "A", "0012", "3457", "0012"},
      {0x0001E241, 0, false, "", "B", "0012", "3457", "0012"},
      {0x6000270F, 0, false, "R", "B", "0000", "9999", "0000"},
      {0x5001E241, 5, false, "P", "B", "0012", "3457", "0017"},   // a box range with an offset
      {0x5000000C, 5, false, "P", "B", "0000", "0012", "0005"},
      {0x50000000 + 12 * 10000 + 12, 5, false, "P", "B", "0012", "0012", "0012"},  // low = high
      {0x40000000 + 0x08000000 + 12345678, 0, true, "S", "B", "12ND", "56ND", "12ND"},
      {0x40000000 + 0x08000000 + 12345678, 3, false, "S", "B", "", "", ""},
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    LazyByteString addOn(&allocator), low(&allocator), high(&allocator), type(&allocator),
        code(&allocator);
    // The leftover "X" proves that a value without type bits clears the type.
    type.SetCString("X");
    DecodeAddOnRange(c.value, addOn, low, high, type, code, c.offset, c.rangeFlag);
    EXPECT_EQ(T(type), c.type) << std::hex << c.value;
    EXPECT_EQ(T(code), c.code) << std::hex << c.value;
    EXPECT_EQ(T(low), c.low) << std::hex << c.value;
    EXPECT_EQ(T(high), c.high) << std::hex << c.value;
    EXPECT_EQ(T(addOn), c.addOn) << std::hex << c.value;
  }
}

TEST(ReferenceCodesTest, RoutesAndDistricts) {
  // The low 16 bits are the route number, the next byte its letter in ASCII and the top byte the
  // district. 0x0C480123 gives 0x48 = 'H', 0x0123 = 291 and 0x0C = "12"; a top byte of 0 gives no
  // district.
  struct Case {
    std::uint32_t value;
    const char *route, *district;
  } cases[] = {
      {0x62520001, "R001", "AL"},
      {0x00430005, "C005", ""},
      {0x0C480123, "H291", "12"},
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    LazyByteString route(&allocator), district(&allocator);
    // The leftover "99" must go when the value has no district.
    district.SetCString("99");
    DecodeRouteAndDistrict(c.value, route, district);
    EXPECT_EQ(T(route), c.route);
    EXPECT_EQ(T(district), c.district);
  }
}

TEST(ReferenceCodesTest, RouteAndType) {
  // The thousands choose type and route letter together, and the remainder is the three-digit
  // route: 7123 gives "G" and "C123". Values below 1000 or from 31000 on leave both fields as they
  // were.
  struct Case {
    std::uint32_t value;
    const char *type, *route;
  } cases[] = {
      {26005, "S", "B005"}, {1000, "F", "B000"}, {7123, "G", "C123"},
      {30999, "S", "R999"}, {999, "keep", "keep"}, {31000, "keep", "keep"},
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    LazyByteString type(&allocator), route(&allocator);
    type.SetCString("keep");
    route.SetCString("keep");
    DecodeRouteAndType(c.value, type, route);
    EXPECT_EQ(T(type), c.type) << c.value;
    EXPECT_EQ(T(route), c.route) << c.value;
  }
}

TEST(ReferenceCodesTest, SplitInFour) {
  struct Case {
    const char* text;
    // `rest` is what remains in the input text, which the split consumes up to the second bar. A
    // text without a bar is a bare street name: it goes whole into the second part and stays in
    // place. Bars after the third remain in the fourth part, as in "W|X".
    const char *p1, *p2, *p3, *p4, *rest;
  } cases[] = {
      {"MAIN", "", "MAIN", "", "", "MAIN"},
      {"N|MAIN|ST|W", "N", "MAIN", "ST", "W", "ST|W"},
      {"|MAIN|ST|", "", "MAIN", "ST", "", "ST|"},
      {"N|MAIN", "N", "MAIN", "", "", ""},
      {"N|MAIN|ST|W|X", "N", "MAIN", "ST", "W|X", "ST|W|X"},
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    LazyByteString p1(&allocator), p2(&allocator), p3(&allocator), p4(&allocator);
    // The first and last parts must be emptied when the text has nothing for them, as for "MAIN".
    p1.SetCString("OLD");
    p4.SetCString("OLD");
    ByteString text(&allocator, c.text);
    SplitInFour(text, p1, p2, p3, p4);
    EXPECT_EQ(T(p1), c.p1) << c.text;
    EXPECT_EQ(T(p2), c.p2) << c.text;
    EXPECT_EQ(T(p3), c.p3) << c.text;
    EXPECT_EQ(T(p4), c.p4) << c.text;
    EXPECT_EQ(std::string(text.GetLength() ? text.GetBuffer() : ""), c.rest) << c.text;
  }
}

TEST(StreetPartsCopyTest, CopyStreetPartsKeepsTheNumberAndRejoins) {
  TestAllocator allocator;
  UsAddressParts source(&allocator), target(&allocator);
  source.PreDirectional.SetCString("N");
  source.StreetName.SetCString("MAIN");
  source.StreetSuffix.SetCString("ST");
  // Deliberately disagrees with the parts, so the result shows whether the whole street was joined
  // anew or just copied.
  source.WholeStreet.SetCString("STALE");
  source.ExtraTexts[0].SetCString("999");
  source.ExtraTexts[4].SetCString("MN");
  source.ExtraTexts[13].SetCString("EXTRA");
  source.ExtraTexts[6].SetCString("NOT COPIED");
  source.Codes[0] = 9500;
  source.Codes[1] = 4;
  source.Marks[0] = 1;
  source.Marks[3] = 0;
  source.Marks[8] = 1;
  target.ExtraTexts[0].SetCString("123");
  // The source has no post-directional, so this one must be cleared, or it would end up in the
  // joined street.
  target.PostDirectional.SetCString("W");
  target.CopyStreetParts(source);
  EXPECT_EQ(T(target.WholeStreet), "N MAIN ST");
  EXPECT_EQ(T(target.PostDirectional), "");
  EXPECT_EQ(T(target.ExtraTexts[0]), "123");
  EXPECT_EQ(T(target.ExtraTexts[4]), "MN");
  EXPECT_EQ(T(target.ExtraTexts[13]), "EXTRA");
  EXPECT_FALSE(target.ExtraTexts[6].IsSet());
  EXPECT_EQ(target.Codes[0], 9500);
  EXPECT_EQ(target.Codes[1], 4);
  EXPECT_EQ(target.Marks[0], 1);
  EXPECT_EQ(target.Marks[3], 0);
  EXPECT_EQ(target.Marks[8], 0);  // flag 9 is not copied
  EXPECT_FALSE(target.StreetSuffix.Get().GetLength() == 0);

  // In contrast to CopyStreetParts, CopyFrom also takes the number in the first extra text and
  // does not rejoin the street.
  UsAddressParts whole(&allocator);
  whole.CopyFrom(source);
  EXPECT_EQ(T(whole.WholeStreet), "STALE");  // copied as it is
  EXPECT_EQ(T(whole.ExtraTexts[0]), "999");
  EXPECT_FALSE(whole.PostDirectional.IsSet());  // an empty source leaves an unset target unset
}

}  // namespace
}  // namespace QV
