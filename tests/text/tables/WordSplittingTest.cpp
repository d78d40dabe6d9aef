// Tests of the word-splitting helpers: cuts at spaces and chome words.

#include <gtest/gtest.h>

#include <string>

#include "text/UniString.h"
#include "text/UniStringTestSupport.h"
#include "text/tables/WordSplitting.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

TEST(WordSplittingTest, CutsAtSpaces) {
  // One row holds the results of five helpers for the same input: two that change their string in
  // place, two that return a new one and one that writes into an output.
  struct Case {
    std::u16string input;
    std::u16string keepAfterFirst;
    std::u16string cutAtLast;
    std::u16string after;
    std::u16string before;
  };
  // Without a space the helpers differ: for "ABC" the text after and before the first space is the
  // whole text, but cutting at the last space leaves nothing. With " ABC" the only space is at the
  // start, so nothing stands before it.
  const Case cases[] = {
      {u"RUE DE LA PAIX", u"DE LA PAIX", u"RUE DE LA", u"DE LA PAIX", u"RUE"},
      {u" ABC", u"ABC", u"", u"ABC", u""},
      {u"ABC", u"ABC", u"", u"ABC", u"ABC"},
      {u"AB ", u"", u"AB", u"", u"AB"},
      {u"", u"", u"", u"", u""},
  };
  for (const Case& c : cases) {
    UniString s = Make(c.input);
    KeepAfterFirstSpace(s);
    EXPECT_EQ(Text(s), c.keepAfterFirst) << "keep: " << s.GetUnitLength();
    EXPECT_TRUE(IsConsistent(s));
    UniString t = Make(c.input);
    CutAtLastSpace(t);
    EXPECT_EQ(Text(t), c.cutAtLast);
    EXPECT_TRUE(IsConsistent(t));
    const UniString source = Make(c.input);
    EXPECT_EQ(Text(TextAfterFirstSpace(source)), c.after);
    EXPECT_EQ(Text(TextBeforeFirstSpace(source)), c.before);
    // The output starts with other text to show that the copy replaces it and does not append,
    // also when the result is empty.
    UniString out = Make(u"old text");
    CopyAfterFirstSpace(source, out);
    EXPECT_EQ(Text(out), c.after);
  }
}

struct ChomeCase {
  std::u16string input;
  int result;
  std::u16string first;   // rest / before
  std::u16string second;  // number
};

TEST(WordSplittingTest, SplitAtChomeWord) {
  // A result of 0 comes in two forms. "12-3" has no match and its text goes to the rest unchanged,
  // while "123 CHOME" and "123-4-5", with three digits, leave both outputs empty. Two hyphens
  // count as a match without the word: "1-2-3" gives "1" and "2-3". A bare "CHOME" gives 1, but
  // stays in the rest with no number.
  const ChomeCase cases[] = {
      {u"3-CHOME 5", 1, u" 5", u"3"},
      {u" 12 CHOME 4", 1, u" 4", u"12"},
      {u"CHOME", 1, u"CHOME", u""},
      {u"2\u4E01\u76EE7", 1, u"7", u"2"},
      {u"1-2-3", 1, u"2-3", u"1"},
      {u"123-4-5", 0, u"", u""},
      {u"123 CHOME", 0, u"", u""},
      {u"12-3", 0, u"12-3", u""},
      {u"ABC", 0, u"ABC", u""},
      {u"", 0, u"", u""},
  };
  for (const ChomeCase& c : cases) {
    const UniString text = Make(c.input);
    // Both outputs start filled, so the rows that expect empty strings prove that they are
    // cleared.
    UniString rest = Make(u"x");
    UniString number = Make(u"y");
    EXPECT_EQ(SplitAtChomeWord(text, rest, number), c.result) << Text(text).size();
    EXPECT_EQ(Text(rest), c.first);
    EXPECT_EQ(Text(number), c.second);
    EXPECT_TRUE(IsConsistent(rest));
    EXPECT_TRUE(IsConsistent(number));
  }
}

TEST(WordSplittingTest, SplitChomeNumber) {
  // The number is taken from directly before the word, and the text before it keeps its trailing
  // space: "TOKYO 3 CHOME" gives "TOKYO " and "3". The ideographic space U+3000 is kept in the
  // same way. Without the word the whole text goes to the first output and the result is 0.
  const ChomeCase cases[] = {
      {u"TOKYO 3 CHOME", 1, u"TOKYO ", u"3"},
      {u"MINATO\u30003-CHOME", 1, u"MINATO\u3000", u"3"},
      {u"4-CHOME", 1, u"", u"4"},
      {u"CHOME", 1, u"CHOME", u""},
      {u"TOKYO 3", 0, u"TOKYO 3", u""},
      {u"", 0, u"", u""},
  };
  for (const ChomeCase& c : cases) {
    const UniString text = Make(c.input);
    UniString before = Make(u"x");
    UniString number = Make(u"y");
    EXPECT_EQ(SplitChomeNumber(text, before, number), c.result);
    EXPECT_EQ(Text(before), c.first);
    EXPECT_EQ(Text(number), c.second);
  }
}

}  // namespace
}  // namespace QV
