// Tests of the word-splitting helpers behind StringList::SplitEx: digit
// groups set apart (and the words kept whole), ideographs set apart, and
// the normalisation that the unsplit-word lookup makes in place.

#include <gtest/gtest.h>

#include <string>

#include "text/UniString.h"
#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::TestAllocator;
using UniStringTesting::Text;

TEST(UniStringWordSplittingTest, SpaceOutDigitGroups) {
  struct Case {
    std::u16string word;
    char16_t mode;
    std::u16string result;
  };
  const Case cases[] = {
      {u"AB12", 0, u"AB 12"},
      {u"AB12CD", 0, u"AB 12 CD"},
      {u"STR12", 0, u"STR 12"},
      {u"1ABC", 0, u"1 ABC"},
      {u"AB*12", 0, u"AB * 12"},
      {u"ABC12\u00AA", 0, u"ABC 12 \u00AA"},
      // Kept whole: starts and ends with a digit, at most three characters,
      // a letter-digit code, no change of kind.
      {u"12AB34", 0, u"12AB34"},
      {u"4WD", 0, u"4WD"},
      {u"2ND", 0, u"2ND"},
      {u"ABCDE", 0, u"ABCDE"},
      {u"", 0, u""},
      // Full-width digits count as digits only in the modes '*' and 'n'.
      {u"ABCD\uFF11\uFF12", 0, u"ABCD\uFF11\uFF12"},
      {u"ABCD\uFF11\uFF12", u'*', u"ABCD \uFF11\uFF12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word.begin(), c.word.end()) + " mode " +
                 std::to_string(static_cast<int>(c.mode)));
    const UniString word = Make(c.word);
    UniString out = Make(u"old text");
    EXPECT_EQ(&word.SpaceOutDigitGroups(out, c.mode), &out);
    EXPECT_EQ(Text(out), c.result);
    EXPECT_TRUE(IsConsistent(out));
    EXPECT_EQ(Text(word), c.word);  // the word itself is not changed
    // The output may be the word itself.
    UniString same = Make(c.word);
    same.SpaceOutDigitGroups(same, c.mode);
    EXPECT_EQ(Text(same), c.result);
  }
}

TEST(UniStringWordSplittingTest, SpaceOutIdeographs) {
  struct Case {
    std::u16string text, result;
  };
  const Case cases[] = {
      {u"\u6771\u4EAC\u90FD\u6E2F\u533A", u"\u6771 \u4EAC \u90FD \u6E2F \u533A"},
      {u"AB\u6F22\u5B57CD", u"AB \u6F22 \u5B57 CD"},
      {u"\uFF11\uFF12\u6F22", u"\uFF11\uFF12 \u6F22"},
      {u"\u6F22", u"\u6F22"},
      {u"MAIN ST", u"MAIN ST"},
      {u"A \u6F22 B", u"A \u6F22 B"},
      {u"A\uF900B", u"A \uF900 B"},
      {u"A\u9FA6B", u"A\u9FA6B"},  // just past the ideographs set apart
      {u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(Text(Make(c.text))));
    UniString out = Make(u"old");
    Make(c.text).SpaceOutIdeographs(out);
    EXPECT_EQ(Text(out), c.result);
    EXPECT_TRUE(IsConsistent(out));
  }
}

TEST(UniStringWordSplittingTest, SpacedOutputUsesTheOutputAllocator) {
  TestAllocator heap;
  {
    UniString out(&heap);
    Make(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345678").SpaceOutDigitGroups(out, 0);
    EXPECT_EQ(Text(out), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ 12345678");
    EXPECT_EQ(out.GetAllocator(), &heap);
  }
  EXPECT_EQ(heap.BlockCount(), 0u);
}

TEST(UniStringWordSplittingTest, UnsplitLookupNormalisesInPlace) {
  UniString word = Make(u"MAIN ST 12");
  word.LookupUnsplitWord(false);
  EXPECT_EQ(Text(word), u"MAIN ST 12");
  word.LookupUnsplitWord(true);
  EXPECT_EQ(Text(word), u"MAINST12");
  EXPECT_TRUE(IsConsistent(word));
  // Longer than 28 characters: nothing is looked up or changed.
  UniString longWord = Make(u"ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ");
  EXPECT_EQ(longWord.LookupUnsplitWord(true), 0u);
  EXPECT_EQ(Text(longWord), u"ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ");
  UniString empty;
  EXPECT_EQ(empty.LookupUnsplitWord(true), 0u);
}

}  // namespace
}  // namespace QV
