// Tests of the filter passes and of UniString::ApplyFilterPass.

#include "text/charset/FilterPasses.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "tests/text/UniStringTestSupport.h"
#include "text/UniString.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::TestAllocator;
using UniStringTesting::Text;
using ZBRL::Exception::OutOfMemoryException;

struct FilterCase {
  int filter;
  std::u16string input;
  std::u16string expected;
};

class FilterPassTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.BlockCount(), 0u) << "leaked heap blocks"; }

  void ExpectFilterCases(const FilterCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const FilterCase& c = cases[i];
      UniString s = Make(c.input, &heap);
      s.ApplyFilterPass(c.filter);
      EXPECT_EQ(Text(s), c.expected) << "filter " << c.filter << ", case " << i;
      EXPECT_TRUE(IsConsistent(s)) << "filter " << c.filter << ", case " << i;
    }
  }

  TestAllocator heap;
};

TEST_F(FilterPassTest, KeepAsciiAlphanumericKeepsSpaceDigitsAndLetters) {
  const FilterCase cases[] = {
      {0, u"ABC-12", u"ABC12"},
      {0, u"Stra\u00DFe 5", u"Strae 5"},
      {0, u"Ab-c 1/2_\u00E9", u"Abc 12"},
      {0, u"\u00E9\u00E8", u""},
      {0, u"a\U0001F600b", u"ab"},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, KeepAsciiAlphanumericSkipsWordsWithoutOtherUnits) {
  // Without CC_NON_ALNUM the filter is not called at all; the flags and the
  // text stay exactly as they were.
  UniString s = Make(u"ABC 12", &heap);
  const std::uint32_t flags = s.GetClassFlags();
  ASSERT_EQ(flags & CC_NON_ALNUM, 0u);
  s.ApplyFilterPass(0);
  EXPECT_EQ(Text(s), u"ABC 12");
  EXPECT_EQ(s.GetClassFlags(), flags);
}

TEST_F(FilterPassTest, KeepAsciiAlphanumericRecomputesFlags) {
  UniString s = Make(u"ABC-12", &heap);
  ASSERT_NE(s.GetClassFlags() & CC_NON_ALNUM, 0u);
  s.ApplyFilterPass(0);
  EXPECT_EQ(s.GetClassFlags(), CC_UPPER | CC_DIGIT);
  EXPECT_EQ(s.GetCharLength(), 5u);
}

TEST_F(FilterPassTest, XmlEscapes) {
  const FilterCase cases[] = {
      {2, u"a<b>&\"c'", u"a&lt;b&gt;&amp;&quot;c&apos;"},
      {3, u"a<b>&\"c'", u"a&lt;b>&amp;\"c'"},
      {2, u"x\u0001y", u"x&#1;y"},
      {3, u"x\u0001y", u"x&#1;y"},
      // Tab, LF and CR stay; the other controls and U+007F-U+009F are
      // written as numeric references; U+00A0 stays.
      {2, u"\t\n\r\u0008\u000B\u000C\u000E\u001F", u"\t\n\r&#8;&#11;&#12;&#14;&#31;"},
      {3, u"\u007F\u0080\u009F\u00A0", u"&#127;&#128;&#159;\u00A0"},
      {2, u"\u00E9\u20AC", u"\u00E9\u20AC"},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, NumericReferences) {
  const FilterCase cases[] = {
      {5, u"a\u00E9", u"a&#233;"},
      {4, u"a\u00E9", u"a\u00E9"},
      {4, u"\u20AC 5", u"&#8364; 5"},
      {5, u"\u007F\u0080", u"\u007F&#128;"},
      {4, u"\u00FF\u0100", u"\u00FF&#256;"},
      // Each unit of a surrogate pair is written on its own.
      {4, u"\U0001F600", u"&#55357;&#56832;"},
      {5, u"\uFFFF", u"&#65535;"},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, PercentEncoding) {
  const FilterCase cases[] = {
      {7, u"a b/c?d=e&f", u"a%20b%2Fc%3Fd%3De%26f"},
      {7, u"\t", u"%09"},
      {7, u"\n", u"%0A"},
      {7, u"caf\u00E9", u"caf%E9"},
      {7, u"x\u0101y", u"xy"},
      {7, u"\u0101", u""},
      {7, u"AZaz09", u"AZaz09"},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, PercentDecoding) {
  const FilterCase cases[] = {
      {8, u"a+b%20c%41", u"a b cA"},
      {8, u"%e9%C3", u"\u00E9\u00C3"},
      {8, u"x\u0101y", u"xy"},
      // A '%' without two hexadecimal digits behind it stays as it is.
      {8, u"100%", u"100%"},
      {8, u"5%4", u"5%4"},
      {8, u"%zz%4g", u"%zz%4g"},
      // A decoded 0 would end the text inside it: it is dropped instead.
      {8, u"a%00b", u"ab"},
      {8, u"%2B+", u"+ "},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, LineBreaks) {
  const FilterCase cases[] = {
      {9, u"a\nb", u"a\r\nb"},
      // An LF already after a CR still gets a CR before it.
      {9, u"a\r\nb", u"a\r\r\nb"},
      {9, u"ab", u"ab"},
      {10, u"a\r\nb\r\n", u"a\nb\n"},
      {10, u"a\rb\n", u"a\rb\n"},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, UpperAlphanumericKey) {
  const FilterCase cases[] = {
      {11, u"Aab-12", u"AB12"},
      {11, u"Mueller-Strasse 12b", u"MUELERSTRASE12B"},
      {11, u"Mississippi", u"MISISIPI"},
      {11, u"aaAAbb", u"AB"},
      // Digits are always kept; a letter after a digit is compared with it.
      {11, u"1122aa", u"1122A"},
      {11, u"a-a \u00E9a", u"A"},
      {11, u"\u00E9-", u""},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, EntityNameEncoding) {
  const FilterCase cases[] = {
      {1, u"A&B <c>", u"A&amp;B &lt;c&gt;"},
      // The apostrophe is written with the name of the quotation mark.
      {1, u"'", u"&quot;"},
      {1, u"\"", u"&quot;"},
      {1, u"\u20AC", u"&#8364;"},
      {1, u"-", u"&hyphen;"},
      {1, u"\t", u"&#9;"},
      // A code with several names is written with the one the table holds
      // first; the odd pairings stay as they are.
      {1, u"\u00A8\u2018\u201C\u2026", u"&Dot;&lsquo;&rdquor;&mldr;"},
      {1, u"\u02BC\u02DC\u212B\u2727", u"&apos;&tilde;&angst;&loz;"},
      // Each unit of a surrogate pair on its own.
      {1, u"\U0001F600", u"&#55357;&#56832;"},
      {1, u"Main St 5", u"Main St 5"},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, CharacterReferenceDecoding) {
  const FilterCase cases[] = {
      {6, u"&amp;&#65;&#x42;&lt;", u"&AB<"},
      {6, u"&#X4a;&apos;&quot;&gt;", u"J'\">"},
      {6, u"no entities", u"no entities"},
      // Unknown names, names without their ';' and a name of 9 letters stay.
      {6, u"&euro; &bogus;", u"&euro; &bogus;"},
      {6, u"&ampy", u"&ampy"},
      {6, u"&abcdefghi;", u"&abcdefghi;"},
      // '&' before the end, another '&' or ';' is copied alone.
      {6, u"a&&amp;&;b&", u"a&&&;b&"},
      // Values above U+FFFF become a surrogate pair.
      {6, u"x&#x1F600;&#128512;", u"x\U0001F600\U0001F600"},
      // A numeric reference ends at the first unit that is not a digit of
      // its base, which has to be ';'; anything else is copied unchanged.
      {6, u"AT&#38 Main St 5", u"AT&#38 Main St 5"},
      {6, u"&#;z", u"&#;z"},
      {6, u"&#x;&#xG1;&#12a;", u"&#x;&#xG1;&#12a;"},
      {6, u"&#65;&#66", u"A&#66"},
      // Values that name no character are copied and never end the text.
      {6, u"&#0;z", u"&#0;z"},
      {6, u"&#xD800;&#56320;", u"&#xD800;&#56320;"},
      {6, u"&#x110000;&#99999999999999999999;", u"&#x110000;&#99999999999999999999;"},
  };
  ExpectFilterCases(cases, std::size(cases));
}

TEST_F(FilterPassTest, CharacterReferenceDecodingKeepsTheBuffer) {
  UniString s = Make(u"Caf&#233; &amp; Bar, Rue de l&apos;Eglise 12", &heap);
  const char16_t* before = s.GetUnits();
  heap.SetLimit(0);
  s.ApplyFilterPass(6);
  EXPECT_EQ(Text(s), u"Caf\u00E9 & Bar, Rue de l'Eglise 12");
  EXPECT_EQ(s.GetUnits(), before);
  EXPECT_TRUE(IsConsistent(s));
}

TEST_F(FilterPassTest, DispatchRecomputesCharacterLengthAndFlags) {
  // A surrogate pair survives filter 2; the character length counts it once.
  UniString s = Make(u"<\U0001F600>", &heap);
  s.ApplyFilterPass(2);
  EXPECT_EQ(Text(s), u"&lt;\U0001F600&gt;");
  EXPECT_EQ(s.GetCharLength(), 9u);
  EXPECT_TRUE(IsConsistent(s));

  // Filter 4 splits the pair into references: no surrogate is left.
  s.ApplyFilterPass(4);
  EXPECT_EQ(s.GetClassFlags() & CC_SURROGATE, 0u);
  EXPECT_EQ(s.GetCharLength(), s.GetUnitLength());
  EXPECT_TRUE(IsConsistent(s));
}

TEST_F(FilterPassTest, EmptyStringAndFilterNumbersOutsideTheTableDoNothing) {
  for (int filter = 0; filter < 12; ++filter) {
    UniString empty(&heap);
    empty.ApplyFilterPass(filter);
    EXPECT_TRUE(empty.IsEmpty()) << filter;
    EXPECT_EQ(empty.GetClassFlags(), 0u) << filter;
  }
  for (int filter : {-1, 12, 1000}) {
    UniString s = Make(u"a<b", &heap);
    s.ApplyFilterPass(filter);
    EXPECT_EQ(Text(s), u"a<b") << filter;
  }
}

TEST_F(FilterPassTest, LongerResultTakesABlockFromTheStringsAllocator) {
  const std::u16string input(40, u'<');
  UniString s = Make(input, &heap);
  ASSERT_EQ(heap.BlockCount(), 1u);
  s.ApplyFilterPass(2);
  std::u16string expected;
  for (int i = 0; i < 40; ++i) expected += u"&lt;";
  EXPECT_EQ(Text(s), expected);
  EXPECT_TRUE(IsConsistent(s));
  EXPECT_EQ(s.GetAllocator(), &heap);
  EXPECT_EQ(heap.BlockCount(), 1u) << "the old block is released";
}

TEST_F(FilterPassTest, TextThatNeedsNoChangeKeepsItsBuffer) {
  const std::u16string input(30, u'a');
  UniString s = Make(input, &heap);
  const char16_t* before = s.GetUnits();
  heap.SetLimit(0);  // any new block would be refused
  for (int filter : {2, 3, 4, 5, 7, 9, 10}) {
    s.ApplyFilterPass(filter);
    EXPECT_EQ(Text(s), input) << filter;
    EXPECT_EQ(s.GetUnits(), before) << filter;
  }
}

TEST_F(FilterPassTest, RefusedBlockThrowsAndLeavesTheText) {
  const std::u16string input(30, u'&');
  UniString s = Make(input, &heap);
  heap.SetLimit(100);
  for (int filter : {2, 3, 7}) {
    EXPECT_THROW(s.ApplyFilterPass(filter), OutOfMemoryException) << filter;
    EXPECT_EQ(Text(s), input) << filter;
    EXPECT_TRUE(IsConsistent(s)) << filter;
  }
}

TEST(FilterPassTableTest, EveryEntryIsSet) {
  for (std::size_t k = 0; k < kFilterPassCount; ++k) {
    EXPECT_NE(FilterPassTable[k], nullptr) << k;
  }
  EXPECT_EQ(FilterPassTable[0], &KeepAsciiAlphanumericFilter);
  EXPECT_EQ(FilterPassTable[11], &KeepUpperAlphanumericFilter);
}

}  // namespace
}  // namespace QV
