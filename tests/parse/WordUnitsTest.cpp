#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;

using testtext::Add;

TEST(WordUnitsTest, GroupsTokensIntoUnits) {
  const struct {
    std::u16string text;
    std::int32_t country;
    std::uint64_t tokens, units;
  } cases[] = {
      {u"12A", 0, 2, 1},         {u"12 A", 0, 2, 2},     {u"1ST", 0, 2, 1},
      {u"123RD", 0, 2, 1},       {u"12ABC", 0, 2, 2},    {u"12EME", Country::kFRA, 2, 1},
      {u"12EME", 0, 2, 2},       {u"12BIS", Country::kESP, 2, 1},
      {u"ABC12", 0, 2, 2},       {u"AB12", 0, 2, 1},     {u"12-B", 0, 2, 1},
      {u"12-3", 0, 2, 1},        {u"12\u20133", 0, 2, 1}, {u"12--3", 0, 2, 1},
      {u"A-B", 0, 2, 1},         {u"O'NEIL", 0, 2, 1},   {u"A&B", 0, 2, 1},
      {u"1/2", 0, 2, 1},         {u"A.B", 0, 2, 2},      {u"A,B", 0, 2, 2},
      {u"A+B", 0, 2, 2},         {u"A (B)", 0, 2, 2},    {u"A B-C 1", 0, 4, 3},
      // A vertical bar parts words as a blank does.
      {u"A|B", 0, 2, 2},         {u"10115|BERLIN", 0, 2, 2}, {u"12|A", 0, 2, 2},
      // The number sign written with a letter is one unit; its number is not.
      {u"N\u00B012", 0, 3, 2},  {u"n\u00BA5", 0, 3, 2},   {u"N \u00B05", 0, 3, 3},
      {u"NO\u00B05", 0, 3, 3},  {u"N\u00AA5", 0, 3, 3},   {u"1\u00BA", 0, 2, 2},
  };
  for (const auto& c : cases) {
    Tokenizer t(nullptr, c.country);
    Add(t, c.text);
    EXPECT_EQ(t.GetTokenCount(), c.tokens) << ::testing::PrintToString(c.text);
    EXPECT_EQ(t.GetWordUnitCount(), c.units) << ::testing::PrintToString(c.text);
    EXPECT_EQ(t.HasJoinedUnits(), c.units < c.tokens) << ::testing::PrintToString(c.text);
  }
}

TEST(WordUnitsTest, MapsStayConsistentAcrossTexts) {
  Tokenizer t(nullptr, 0);
  Add(t, u"O'NEIL-SMITH 12", 1);
  Add(t, u"4B", 2);  // never joined to the 12 of the text before
  Add(t, u" ;", 3);
  ASSERT_EQ(t.GetTokenCount(), 6u);
  EXPECT_EQ(t.GetWordUnitCount(), 3u);
  EXPECT_EQ(t.GetTokenToUnitMap(), (std::vector<std::uint64_t>{0, 0, 0, 1, 2, 2}));
  using P = std::pair<std::uint64_t, std::uint64_t>;
  EXPECT_EQ(t.GetUnitToTokenMap(), (std::vector<P>{{0, 2}, {3, 3}, {4, 5}}));
  // Past the end.
  EXPECT_EQ(t.GetUnitOfToken(6), 3u);
  EXPECT_EQ(t.GetUnitTokens(3), P(0, 0));
}

TEST(WordUnitsTest, JoinsEntries) {
  Tokenizer t(nullptr, 0);
  OriginRecord origin;
  origin.fourthWord = 9;
  t.AddText(Text(u"(a\u2013b 12x)"), 4, 7, origin, 2);
  ASSERT_EQ(t.GetTokenCount(), 4u);
  EXPECT_EQ(&t.GetJoinedEntry(1, 0), &t.GetToken(1));

  const TokenEntry& ab = t.GetJoinedEntry(0, 1);
  EXPECT_EQ(U(ab.text), u"a\u2013b");
  EXPECT_EQ(U(ab.matchText), u"A-B");
  EXPECT_EQ(U(ab.lookupText), u"AB");
  EXPECT_EQ(U(ab.leadingSeparators), u"(");
  EXPECT_EQ(U(ab.trailingSeparators), u" ");
  EXPECT_TRUE(ab.lettersOnly);
  EXPECT_FALSE(ab.singleLetter);
  EXPECT_EQ(static_cast<const JoinedTokenEntry&>(ab).extraTokens, 1u);

  const TokenEntry& all = t.GetJoinedEntry(0, 3);
  EXPECT_EQ(U(all.text), u"a\u2013b 12x");
  EXPECT_EQ(U(all.lookupText), u"AB12X");
  EXPECT_EQ(U(all.trailingSeparators), u")");
  EXPECT_TRUE(all.hasDigits && all.hasLetters && all.digitsAndLettersOnly);
  EXPECT_EQ(all.originReference, 7u);
  EXPECT_EQ(all.originFlags, 4u);
  EXPECT_EQ(all.originKind, 2u);
  EXPECT_EQ(all.originRecord.fourthWord, 9u);
  EXPECT_EQ(all.positionInText, 0u);

  // Cached: the same entry again, and earlier references stay valid.
  EXPECT_EQ(&t.GetJoinedEntry(0, 1), &ab);
  EXPECT_EQ(U(ab.text), u"a\u2013b");
  // Past the end.
  EXPECT_EQ(&t.GetJoinedEntry(0, 4), &EmptyTokenEntry());
  EXPECT_EQ(&t.GetJoinedEntry(4, 0), &EmptyTokenEntry());
  EXPECT_EQ(&t.GetJoinedEntry(3, ~0ull), &EmptyTokenEntry());
}

// Separators appended to a token after joins over it were built: a join
// read again, and a reference to it kept from before, show the new
// separators, as a join first built after the append does.
TEST(WordUnitsTest, JoinsFollowAppendedSeparators) {
  Tokenizer t(nullptr, 0);
  Add(t, u"12 MAIN STREET");
  ASSERT_EQ(t.GetTokenCount(), 3u);
  const TokenEntry& front = t.GetJoinedEntry(0, 1);
  const TokenEntry& back = t.GetJoinedEntry(1, 1);
  const TokenEntry& all = t.GetJoinedEntry(0, 2);
  ASSERT_EQ(U(front.text), u"12 MAIN");
  ASSERT_EQ(U(all.text), u"12 MAIN STREET");
  const std::u16string assembled = U(t.AssembleText(0, 3, 0));

  t.AppendToTrailingSeparators(0, Text(u"-"));   // between "12" and "MAIN"
  t.AppendToTrailingSeparators(2, Text(u"."));   // after the last token
  const struct {
    std::uint64_t start, extra;
    const TokenEntry* kept;
    const char16_t *text, *matchText, *trailing;
  } cases[] = {
      {0, 1, &front, u"12 -MAIN", u"12 -MAIN", u" "},
      {1, 1, &back, u"MAIN STREET", u"MAIN STREET", u"."},
      {0, 2, &all, u"12 -MAIN STREET", u"12 -MAIN STREET", u"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "+" << c.extra);
    const TokenEntry& again = t.GetJoinedEntry(c.start, c.extra);
    EXPECT_EQ(&again, c.kept);
    for (const TokenEntry* e : {&again, c.kept}) {
      EXPECT_EQ(U(e->text), c.text);
      EXPECT_EQ(U(e->matchText), c.matchText);
      EXPECT_EQ(U(e->trailingSeparators), c.trailing);
      EXPECT_EQ(U(e->normalizedTrailingSeparators), c.trailing);
    }
  }
  // The joins of a store that had the separators from the start.
  Tokenizer fresh(nullptr, 0);
  Add(fresh, u"12 -MAIN STREET.");
  ASSERT_EQ(fresh.GetTokenCount(), 3u);
  EXPECT_EQ(U(t.GetJoinedEntry(0, 2).text), U(fresh.GetJoinedEntry(0, 2).text));
  EXPECT_EQ(U(t.GetJoinedEntry(0, 2).lookupText), U(fresh.GetJoinedEntry(0, 2).lookupText));
  // An assembled text over the changed separators is made again too.
  EXPECT_EQ(U(t.AssembleText(0, 3, 0)), U(fresh.AssembleText(0, 3, 0)));
  EXPECT_NE(U(t.AssembleText(0, 3, 0)), assembled);
}

}  // namespace
}  // namespace QV
