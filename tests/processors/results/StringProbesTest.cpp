// The second code point and the trailing-digit probe.

#include <gtest/gtest.h>

#include "processors/results/StringProbes.h"

namespace QV {
namespace {

UniString Units(std::u16string_view units) {
  UniString s;
  s.AssignUnits(units.data(), static_cast<std::uint32_t>(units.size()));
  return s;
}

TEST(StringProbesTest, SecondCodePoint) {
  struct Case {
    std::u16string_view text;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {u"AB", u'B'},
      {u"A", 0},
      {u"", 0},
      {u"\xD83D\xDE00Z", u'Z'},                // after a first pair
      {u"A\xD83D\xDE00", 0x1F600},             // a second pair
      {u"\xD83D\xDE00", 0},
      {u"\xD83DZ", u'Z'},                      // a lone high surrogate is one unit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SecondCodePoint(Units(c.text)), c.expected);
  }
  EXPECT_EQ(Units(u"\xD83D\xDE00").FirstCodePoint(), 0x1F600u);
}

TEST(StringProbesTest, EndsWithDigit) {
  struct Case {
    std::u16string_view text;
    bool expected;
  };
  const Case cases[] = {{u"12", true},        {u"STRASSE 7", true}, {u"12A", false},
                        {u"12\xFF17", false},  {u"", false},         {u"\xD83D\xDE00", false},
                        {u"0", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(EndsWithDigit(Units(c.text)), c.expected);
  }
}

}  // namespace
}  // namespace QV
