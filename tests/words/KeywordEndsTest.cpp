/*
 * Checks how keywords and compass words are cut from both ends of a street line, together with the
 * helpers for upper-casing, compass rows, ordinals and leading digits. The wrappers turn plain
 * strings into the library's type and the results back into narrow text. Several tests first
 * assert that the word lists know the words used, so a changed list shows up there and not as a
 * puzzling split.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/Utf16Text.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordEnds.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::S;
using Testing::U;

// The fields follow the order of the pieces in the line. Each cut piece keeps the blank that
// joined it to the rest: MAIN ST NORTH EAST gives MAIN, then ST and NORTH EAST, each with a blank
// in front.
struct Pieces {
  std::string lc, lk, rest, tk, tc;
};

Pieces Split(const std::u16string& text, std::int32_t country, std::int16_t kind) {
  // Four outputs start as x, so an expected empty string proves that the call cleared them.
  UniString lc = U(u"x"), lk = U(u"x"), rest, tk = U(u"x"), tc = U(u"x");
  SplitKeywordEnds(U(text), country, kind, lc, lk, rest, tk, tc);
  return {Narrow(lc), Narrow(lk), Narrow(rest), Narrow(tk), Narrow(tc)};
}

bool Keyword(const std::u16string& word, std::int32_t country, std::int16_t kind) {
  UniString w = U(word);
  return IsElementKeyword(w, country, kind, true);
}

bool Compass(const std::u16string& word, std::int32_t country) {
  UniString w = U(word);
  return IsCompassWord(w, country);
}

TEST(KeywordEndsTest, TrailingKeywordAndCompassWords) {
  ASSERT_TRUE(Keyword(u"ST", Country::kUSA, 1));
  ASSERT_TRUE(Compass(u"NORTH", Country::kUSA));
  ASSERT_TRUE(Compass(u"EAST", Country::kUSA));
  const Pieces p = Split(u"MAIN ST NORTH EAST", Country::kUSA, 1);
  EXPECT_EQ(p.tc, " NORTH EAST");
  EXPECT_EQ(p.tk, " ST");
  EXPECT_EQ(p.rest, "MAIN");
  EXPECT_EQ(p.lc, "");
  EXPECT_EQ(p.lk, "");
  // Lower case words are tested upper-cased and kept as written.
  const Pieces lower = Split(u"north main st", Country::kUSA, 1);
  EXPECT_EQ(lower.lc, "north ");
  EXPECT_EQ(lower.tk, " st");
  EXPECT_EQ(lower.rest, "main");
  // Compass words count for kinds 1 and 3 only.
  EXPECT_EQ(Split(u"MAIN ST NORTH", Country::kUSA, 2).tc, "");
}

TEST(KeywordEndsTest, LeadingKeyword) {
  ASSERT_TRUE(Keyword(u"RUE", Country::kFRA, 1));
  const Pieces p = Split(u"RUE DE LA PAIX", Country::kFRA, 1);
  EXPECT_EQ(p.lk, "RUE ");
  EXPECT_EQ(p.rest, "DE LA PAIX");
  EXPECT_EQ(p.tk, "");
  // A lone keyword could match at either end. It is reported as trailing, with a blank in front
  // although the input has none.
  const Pieces only = Split(u"RUE", Country::kFRA, 1);
  EXPECT_EQ(only.tk, " RUE");  // the trailing test comes first
  EXPECT_EQ(only.rest, "");
  EXPECT_EQ(only.lk, "");
}

TEST(KeywordEndsTest, IrelandKeepsTheLeadingWordsUnlessKindFour) {
  ASSERT_TRUE(Keyword(u"ROAD", Country::kIRL, 1));
  ASSERT_TRUE(Compass(u"N", Country::kIRL));
  const Pieces kept = Split(u"N ROAD MAIN", Country::kIRL, 1);
  EXPECT_EQ(kept.lc, "");
  EXPECT_EQ(kept.rest, "N ROAD MAIN");
  const Pieces split = Split(u"N ROAD MAIN", Country::kIRL, 4);
  EXPECT_EQ(split.lc, "");  // compass words count for kinds 1 and 3 only
  // The expected rest is worked out from the word list: N is cut off only if it is a keyword of
  // kind 4 for Ireland.
  EXPECT_EQ(split.rest, Keyword(u"N", Country::kIRL, 4) ? "ROAD MAIN" : "N ROAD MAIN");
}

TEST(KeywordEndsTest, UpperCaseForKeywords) {
  // Sharp s stays as it is, and its capital form U+1E9E is turned into the small one. The result
  // does not report that replacement: the second text changes, yet the call returns false because
  // its other letters were upper case already.
  UniString s = U(u"stra\u00DFe \u1E9E");
  EXPECT_TRUE(UpperCaseForKeywords(s));
  EXPECT_EQ(S(s), u"STRA\u00DFE \u00DF");
  UniString upper = U(u"GRO\u1E9E");
  EXPECT_FALSE(UpperCaseForKeywords(upper));
  EXPECT_EQ(S(upper), u"GRO\u00DF");
  UniString range = U(u"abc");
  EXPECT_TRUE(UpperCaseForKeywords(range, 1, 1));
  EXPECT_EQ(S(range), u"aBc");
}

TEST(KeywordEndsTest, CompassRows) {
  // A row is found by its French or English name, and -1 means no row. Outputs that are not wanted
  // may be null. The short form NW is not found, although short forms are among the outputs.
  UniString en, fr, enShort, frShort;
  EXPECT_EQ(FindCompassRow(U(u"SUD-OUEST"), &en, &fr, &enShort, &frShort), 6);
  EXPECT_EQ(S(en), u"SOUTH WEST");
  EXPECT_EQ(S(frShort), u"SO");
  EXPECT_EQ(FindCompassRow(U(u"WEST"), nullptr, nullptr, &enShort, nullptr), 3);
  EXPECT_EQ(S(enShort), u"W");
  EXPECT_EQ(FindCompassRow(U(u"NW"), nullptr, nullptr, nullptr, nullptr), -1);
}

TEST(KeywordEndsTest, OrdinalNumbersAndDigitStarts) {
  // The ordinal ending goes too, even inside a longer word: 21STREET loses 21 and ST and leaves
  // REET. Blanks after the ending are dropped. Without a full ending, as in 1S or 12AB, the word
  // stays whole.
  const struct {
    std::u16string word;
    bool split;
    std::u16string number, rest;
  } cases[] = {
      {u"21STREET", true, u"21", u"REET"}, {u"3RD", true, u"3", u""},
      {u"12TH  A", true, u"12", u"A"},     {u"12", false, u"", u"12"},
      {u"1S", false, u"", u"1S"},          {u"12AB", false, u"", u"12AB"},
      {u"FIRST", false, u"", u"FIRST"},
  };
  for (const auto& c : cases) {
    UniString word = U(c.word), number;
    EXPECT_EQ(SplitOrdinalNumber(word, number), c.split) << Narrow(c.word);
    EXPECT_EQ(S(number), c.number) << Narrow(c.word);
    EXPECT_EQ(S(word), c.rest) << Narrow(c.word);
  }
  // A digit in front is not enough: 12/3 passes with 1 but fails with 3, and 12 A fails even with
  // 1.
  EXPECT_TRUE(StartsWithDigit(U(u"12/3"), 1));
  EXPECT_FALSE(StartsWithDigit(U(u"12/3"), 3));
  EXPECT_FALSE(StartsWithDigit(U(u"/3"), 3));
  EXPECT_FALSE(StartsWithDigit(U(u"12 A"), 1));
  EXPECT_FALSE(StartsWithDigit(U(u""), 1));
}

}  // namespace
}  // namespace QV
