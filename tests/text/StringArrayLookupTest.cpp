// Binary searches of a character range or a word ending in sorted arrays of
// strings, and the search for the first ending in an array.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::Make;

TEST(StringArrayLookup, BinarySearchRange) {
  const std::array<UniString, 5> sorted = {Make(u"AB"), Make(u"ABC"), Make(u"B"), Make(u"BC"),
                                           Make(u"C")};
  const UniString key = Make(u"XBCYABC");
  const struct {
    std::int32_t start, end;
    std::int32_t index;
  } cases[] = {
      {1, 2, 3},   {1, 1, 2},   {4, 5, 0},  {4, 6, 1}, {6, 6, 4},
      {0, 0, -1},  {2, 1, -1},  {-1, 2, -1}, {5, 7, -1}, {3, 4, -1},
  };
  // The same characters with supplementary ones in place of X and Y: the
  // range is counted in characters, not units.
  const UniString pairs = Make(u"\U0002000BBC\U0002000BABC");
  for (const auto& c : cases) {
    EXPECT_EQ(key.BinarySearchRange(sorted.data(), 5, c.start, c.end), c.index)
        << c.start << ".." << c.end;
    EXPECT_EQ(pairs.BinarySearchRange(sorted.data(), 5, c.start, c.end), c.index)
        << "with pairs " << c.start << ".." << c.end;
  }
  const std::array<UniString, 3> withPairs = {Make(u"A\U0002000B"), Make(u"B"), Make(u"\U0002000B")};
  const UniString mixed = Make(u"B\U0002000BA\U0002000B");
  EXPECT_EQ(mixed.BinarySearchRange(withPairs.data(), 3, 1, 1), 2);
  EXPECT_EQ(mixed.BinarySearchRange(withPairs.data(), 3, 2, 3), 0);
  EXPECT_EQ(mixed.BinarySearchRange(withPairs.data(), 3, 0, 0), 1);
  EXPECT_EQ(mixed.BinarySearchRange(withPairs.data(), 3, 0, 1), -1);
  EXPECT_EQ(mixed.BinarySearchRange(withPairs.data(), 3, 3, 4), -1);
  EXPECT_EQ(key.BinarySearchRange(sorted.data(), 0, 1, 2), -1);
  EXPECT_EQ(key.BinarySearchRange(nullptr, 5, 1, 2), -1);
  // Only the first count elements are searched.
  EXPECT_EQ(key.BinarySearchRange(sorted.data(), 3, 1, 2), -1);
  EXPECT_EQ(Make(u"").BinarySearchRange(sorted.data(), 5, 0, 0), -1);
  EXPECT_EQ(Make(u"𠀋B").BinarySearchRange(sorted.data(), 5, 1, 1), 2);  // a pair is one character
}

TEST(StringArrayLookup, BinarySearchSuffix) {
  const std::array<UniString, 3> sorted = {Make(u"A"), Make(u"MACHI"), Make(u"ZU")};
  EXPECT_EQ(Make(u"OMACHI").BinarySearchSuffix(sorted.data(), 3), 1);
  EXPECT_EQ(Make(u"MACHI").BinarySearchSuffix(sorted.data(), 3), 1);
  EXPECT_EQ(Make(u"SUZU").BinarySearchSuffix(sorted.data(), 3), 2);
  EXPECT_EQ(Make(u"KA").BinarySearchSuffix(sorted.data(), 3), 0);
  EXPECT_EQ(Make(u"MURA").BinarySearchSuffix(sorted.data(), 3), -1);
  // An element longer than the string is compared with all of it: "U"
  // orders after MACHI and before ZU.
  EXPECT_EQ(Make(u"U").BinarySearchSuffix(sorted.data(), 3), -1);
  EXPECT_EQ(Make(u"").BinarySearchSuffix(sorted.data(), 3), -1);
  EXPECT_EQ(Make(u"MACHI").BinarySearchSuffix(sorted.data(), 0), -1);
  EXPECT_EQ(Make(u"MACHI").BinarySearchSuffix(nullptr, 3), -1);

  // Meeting an empty element ends the search, even where a later probe would
  // have found the word.
  const std::array<UniString, 3> withEmpty = {Make(u"A"), Make(u""), Make(u"C")};
  EXPECT_EQ(Make(u"BA").BinarySearchSuffix(withEmpty.data(), 3), -1);
  EXPECT_EQ(Make(u"BA").BinarySearchSuffix(withEmpty.data(), 1), 0);
}

TEST(StringArrayLookup, FindEndingIn) {
  const std::array<UniString, 3> endings = {Make(u"CHO"), Make(u"MACHI"), Make(u"CHI")};
  EXPECT_EQ(Make(u"SHIMACHI").FindEndingIn(endings.data(), 3), 1);  // array order decides
  EXPECT_EQ(Make(u"ICHI").FindEndingIn(endings.data(), 3), 2);
  EXPECT_EQ(Make(u"SHIMACHI").FindEndingIn(endings.data(), 1), -1);
  EXPECT_EQ(Make(u"MURA").FindEndingIn(endings.data(), 3), -1);
  EXPECT_EQ(Make(u"").FindEndingIn(endings.data(), 3), -1);
  EXPECT_EQ(Make(u"CHO").FindEndingIn(nullptr, 3), -1);
  const std::array<UniString, 2> withEmpty = {Make(u"X"), Make(u"")};
  EXPECT_EQ(Make(u"AB").FindEndingIn(withEmpty.data(), 2), 1);
}

}  // namespace
}  // namespace QV
