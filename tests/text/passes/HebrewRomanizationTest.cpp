// Hebrew romanisation, conversion pass 6.

#include "text/passes/HebrewRomanization.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/passes/RomanizationTestSupport.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using RomanizationTesting::RunPass;

struct Case {
  std::u16string input;
  std::u16string expected;
};

TEST(RomanizationHebrew, Rules) {
  const Case cases[] = {
      {u"ירושלים", u"YRWSHLYM"},
      // The alef after the space starts a word and is dropped.
      {u"תל אביב", u"TL VYV"},
      // Alef inside a word is an apostrophe; at the very start it is dropped.
      {u"אבא", u"V'"},
      // Geresh before zayin, gimel and tsadi; before anything else dropped.
      {u"\u05F3\u05D6\u05D0", u"ZH'"},
      {u"\u05F3\u05D2\u05F3\u05E6\u05F3\u05D1", u"JCHV"},
      // He and yod read as the vowel of their point, which is consumed.
      {u"\u05D4\u05B8\u05D4\u05B5\u05D4\u05B9\u05D4", u"AEOH"},
      {u"\u05D9\u05B4\u05D9\u05B6\u05D9", u"IEY"},
      // Other points are copied, and so are the units U+05EB-U+05EF.
      {u"\u05D1\u05BC\u05EF", u"V\u05BC\u05EF"},
      {u"\u05F0\u05F1\u05F2", u"WWWYYY"},
      // Het has no capital; the other Latin letters are upper-cased too.
      {u"\u05D7 abc", u"\u1E96 ABC"},
      {u"\u05E6", u"\u1E94"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunPass(RomanizeHebrew, c.input).text, c.expected);
}

TEST(RomanizationHebrew, RecomputesTheClassFlagsItself) {
  UniString s = UniStringTesting::Make(u"שלום 5");
  EXPECT_EQ(RomanizeHebrew(s, 0), 155);
  EXPECT_EQ(UniStringTesting::Text(s), u"SHLWM 5");
  EXPECT_TRUE(UniStringTesting::IsConsistent(s));
  EXPECT_EQ(RunPass(RomanizeHebrew, u"בגד").status, 0);
  EXPECT_EQ(RunPass(RomanizeHebrew, u"").status, 0);
}

}  // namespace
}  // namespace QV
