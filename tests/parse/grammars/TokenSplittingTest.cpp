#include "parse/grammars/TokenSplitting.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::U16;
using keywordtest::Units;

struct SplitCase {
  std::u16string text;
  std::u16string taken;
  std::u16string rest;
};

void ExpectSplit(void (*split)(UniString&, UniString&), const SplitCase& c) {
  UniString taken = U16(u"old"), text = U16(c.text);
  split(taken, text);
  EXPECT_EQ(Units(taken), c.taken) << Narrow(c.text);
  EXPECT_EQ(Units(text), c.rest) << Narrow(c.text);
}

TEST(TokenSplittingTest, LeadingToken) {
  const SplitCase cases[] = {
      {u"", u"", u""},
      {u"12 RUE", u"12 ", u"RUE"},
      {u"12B", u"12", u"B"},
      {u"AB12", u"AB", u"12"},
      {u"NO.5", u"NO.", u"5"},
      {u"12#4", u"12", u"#4"},
      {u"12 #4", u"12 ", u"#4"},
      {u"#12", u"#", u"12"},          // the number sign reads as a letter
      {u"MAIN", u"MAIN", u""},
      {u"12, - ", u"12, - ", u""},    // separators at the end stay with the token
      {u" .12 A", u" .12 ", u"A"},    // leading separators stay in front
      {u"O'NEIL 5", u"O'NEIL ", u"5"},  // the apostrophe is no separator
      {u"\u216B A", u"\u216B ", u"A"},  // a Roman numeral sign is a digit
      {u"\uFF11\uFF12B", u"\uFF11\uFF12", u"B"},
      {u"12\U0001F600", u"12", u"\U0001F600"},  // a character above U+FFFF is a letter
  };
  for (const SplitCase& c : cases) ExpectSplit(&TakeLeadingToken, c);
}

TEST(TokenSplittingTest, TrailingToken) {
  const SplitCase cases[] = {
      {u"", u"", u""},
      {u"7", u"7", u""},
      {u"B12", u"B12", u""},          // the first character is never split off
      {u"MAIN 12", u"12", u"MAIN "},
      {u"12B", u"B", u"12"},
      {u"RUE 12, ", u"12, ", u"RUE "},
      {u"NO.5", u"5", u"NO."},
      {u"A 12#", u"#", u"A 12"},
      {u"12#", u"#", u"12"},          // "#" counts as a letter
      {u"X\U0001F600", u"X\U0001F600", u""},
  };
  for (const SplitCase& c : cases) ExpectSplit(&TakeTrailingToken, c);
}

TEST(TokenSplittingTest, TrimCharsOfASet) {
  const UniString separators = SeparatorCharsText();
  EXPECT_EQ(separators.GetCharLength(), 14u);
  struct Case {
    std::u16string word;
    bool removed;
    std::u16string after;
  } cases[] = {
      {u"-12.", true, u"12"}, {u"12", false, u"12"}, {u"-.-", true, u""},
      {u"", false, u""},      {u"#12'", true, u"12"}, {u"1-2", false, u"1-2"},
  };
  for (const Case& c : cases) {
    UniString word = U16(c.word);
    EXPECT_EQ(TrimCharsOf(word, separators), c.removed) << Narrow(c.word);
    EXPECT_EQ(Units(word), c.after) << Narrow(c.word);
  }
  UniString word = U16(u"..12..");
  EXPECT_TRUE(TrimLeadingCharsOf(word, separators));
  EXPECT_EQ(Units(word), u"12..");
  EXPECT_TRUE(TrimTrailingCharsOf(word, separators));
  EXPECT_EQ(Units(word), u"12");
  EXPECT_EQ(SeparatorCharsWithAcute.size(), 15u);
  EXPECT_EQ(SeparatorCharsWithAcute[10], u'\u00B4');
}

constexpr std::u16string_view kList[] = {u"HNR", u"NR.", u"", u"NEVER"};

TEST(TokenSplittingTest, MatchWordsByClassOrList) {
  UniString out = U16(u"old");
  // The list alone (class mask 0); the empty entry ends it.
  EXPECT_TRUE(MatchWordByClassOrList(out, U16(u" NR. "), 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"NR.");
  EXPECT_FALSE(MatchWordByClassOrList(out, U16(u"NEVER"), 0, 0, kList, Country::kDEU));
  EXPECT_TRUE(out.IsEmpty());
  out = U16(u"old");
  EXPECT_FALSE(MatchWordByClassOrList(out, U16(u""), 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"old");  // untouched
  // The dictionary: STRASSE is a street type (0x800) of any value.
  EXPECT_TRUE(MatchWordByClassOrList(out, U16(u"STRASSE"), 0x800, 0, {}, Country::kDEU));
  EXPECT_EQ(Units(out), u"STRASSE");
  EXPECT_FALSE(MatchWordByClassOrList(out, U16(u"STRASSE"), 0x4000, 0, {}, Country::kDEU));
  EXPECT_FALSE(MatchWordByClassOrList(out, U16(u"STRASSE"), 0x800, 0x7FFFFFFF, {}, Country::kDEU));

  UniString text = U16(u"NR. 12 A");
  EXPECT_TRUE(MatchLeadingWord(out, text, 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"NR.");
  EXPECT_EQ(Units(text), u"12 A");
  text = U16(u"12 A");
  EXPECT_FALSE(MatchLeadingWord(out, text, 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(text), u"12 A");
}

TEST(TokenSplittingTest, MatchWordsAtTheEnd) {
  UniString out;
  bool glued = true;
  // A glued street type: the longest dictionary tail wins.
  EXPECT_TRUE(MatchWordSuffix(out, glued, U16(u"HAUPTSTRASSE."), 0x1000, 0, {}, Country::kDEU));
  EXPECT_EQ(Units(out), u"STRASSE.");
  EXPECT_TRUE(glued);
  EXPECT_TRUE(MatchWordSuffix(out, glued, U16(u"STRASSE"), 0x1000, 0, {}, Country::kDEU));
  EXPECT_FALSE(glued);
  // A list entry ending the text (no glued flag on this path).
  EXPECT_TRUE(MatchWordSuffix(out, glued, U16(u"ABCHNR, "), 0x1000, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"HNR, ");
  EXPECT_FALSE(glued);
  // Other classes: the whole text or nothing.
  EXPECT_TRUE(MatchWordSuffix(out, glued, U16(u"HNR-"), 0x4000, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"HNR-");
  EXPECT_FALSE(MatchWordSuffix(out, glued, U16(u"ABCHNR"), 0x4000, 0, kList, Country::kDEU));
  EXPECT_FALSE(MatchWordSuffix(out, glued, U16(u""), 0x1000, 0, kList, Country::kDEU));

  // MatchWord tries the first word, then the last.
  EXPECT_TRUE(MatchWord(out, U16(u"HNR 12"), 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"HNR");
  EXPECT_TRUE(MatchWord(out, U16(u"12 HNR"), 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"HNR");
  EXPECT_FALSE(MatchWord(out, U16(u"12 B"), 0, 0, kList, Country::kDEU));

  bool hyphen = false;
  UniString text = U16(u"BAHNHOF -HNR ");
  EXPECT_TRUE(MatchTrailingWord(hyphen, out, text, 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(out), u"HNR");
  EXPECT_EQ(Units(text), u"BAHNHOF -");
  EXPECT_TRUE(hyphen);
  text = U16(u" BAHNHOF HNR");
  EXPECT_TRUE(MatchTrailingWord(hyphen, out, text, 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(text), u"BAHNHOF");
  EXPECT_FALSE(hyphen);
  text = U16(u"KIRCHWEG 4");
  EXPECT_FALSE(MatchTrailingWord(hyphen, out, text, 0, 0, kList, Country::kDEU));
  EXPECT_EQ(Units(text), u"KIRCHWEG 4");
}

}  // namespace
}  // namespace QV
