#include "parse/grammars/StreetWordTests.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "parse/ElementHints.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::RealEntry;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;

// A postal-code grammar that knows a few match texts with their scores.
struct FakePostalGrammar {
  std::map<std::u16string, std::int32_t> scores;
  int calls = 0;
};

bool FakeMatch(TokenRange& range, std::int32_t, void* context) {
  auto* grammar = static_cast<FakePostalGrammar*>(context);
  ++grammar->calls;
  auto it = grammar->scores.find(Units(range.GetMatchText()));
  if (it == grammar->scores.end()) return false;
  range.SetScore(1, it->second, 0);
  return true;
}

struct ScoreCase {
  std::u16string text;
  std::uint64_t firstCount, secondCount, thirdCount;
  std::map<std::u16string, std::int32_t> scores;
  std::int32_t expected;
};

TEST(StreetWordTestsTest, ScoreTokenRanges) {
  const ScoreCase cases[] = {
      // A middle range of digits only: 100 without the grammar.
      {u"MAIN 10115 BERLIN", 1, 1, 1, {}, 100},
      // One range above 95: its score, less 40 for 4 characters or fewer.
      {u"SW1A 1AA", 0, 1, 0, {{u"SW", 98}}, 58},
      {u"ABCDE FG", 0, 1, 1, {{u"ABCDE", 98}}, 98},
      {u"AB CD EF", 1, 1, 1, {{u"CD", 97}}, 57},
      // No single range above 95: the three together decide.
      {u"AB CD EF", 1, 1, 1, {{u"CD", 80}, {u"AB CD EF", 90}}, 90},
      {u"AB CD EF", 1, 1, 1, {{u"CD", 80}}, 0},
      // Nothing matches.
      {u"AB CD", 1, 1, 0, {}, 0},
  };
  for (const ScoreCase& c : cases) {
    TokenText t(Country::kGBR);
    t.Add(c.text);
    const TokenRange whole = t.Range();
    const TokenRange first = TokenRange::ConstructSub(whole, 0, c.firstCount);
    const TokenRange second = TokenRange::ConstructSub(whole, c.firstCount, c.secondCount);
    const TokenRange third =
        TokenRange::ConstructSub(whole, c.firstCount + c.secondCount, c.thirdCount);
    FakePostalGrammar grammar{c.scores};
    EXPECT_EQ(ScoreTokenRanges(first, second, third, 1, FakeMatch, &grammar), c.expected)
        << Narrow(c.text);
    if (c.expected == 100 && c.scores.empty()) {
      EXPECT_EQ(grammar.calls, 0);
    }
  }
}

TEST(StreetWordTestsTest, ScoreTokenRangesUnionAndGlue) {
  TokenText t(Country::kGBR);
  t.Add(u"AB CD EF");
  const TokenRange whole = t.Range();
  // `first` and `second` do not touch: the union holds `first` alone.
  FakePostalGrammar grammar{{{u"AB", 70}, {u"AB EF", 99}}};
  EXPECT_EQ(ScoreTokenRanges(TokenRange::ConstructSub(whole, 0, 1),
                             TokenRange::ConstructSub(whole, 2, 1), TokenRange::ConstructSub(whole, 3, 0),
                             1, FakeMatch, &grammar),
            30);

  TokenText glued(Country::kGBR);
  glued.Add(u"X1YYYY Z");
  const TokenRange g = glued.Range();
  FakePostalGrammar union2{{{u"1YYYY", 50}}};
  EXPECT_EQ(ScoreTokenRanges(TokenRange::ConstructSub(g, 1, 1), TokenRange::ConstructSub(g, 2, 1),
                             TokenRange::ConstructSub(g, 3, 0), 1, FakeMatch, &union2),
            100);
  FakePostalGrammar spaced{{{u"1 YYYY", 50}}};
  TokenText apart(Country::kGBR);
  apart.Add(u"X1 YYYY Z");
  const TokenRange a = apart.Range();
  EXPECT_EQ(ScoreTokenRanges(TokenRange::ConstructSub(a, 1, 1), TokenRange::ConstructSub(a, 2, 1),
                             TokenRange::ConstructSub(a, 3, 0), 1, FakeMatch, &spaced),
            50);
  EXPECT_EQ(ScoreTokenRanges(TokenRange::ConstructSub(a, 1, 1), TokenRange::ConstructSub(a, 2, 1),
                             TokenRange::ConstructSub(a, 3, 0), 1, nullptr, nullptr),
            0);
}

// The parse's own postal-code grammar scores the ranges: the first range
// above 95 wins, a short one loses 40, and the union is asked last.
TEST(StreetWordTestsTest, ScoreTokenRangesWithThePostalCodeGrammar) {
  parsetesting::SyntheticRules rules;
  rules.Add(PostalCodeGrammar, 2, parsetesting::SyntheticRules::AcceptText(u"SW1A", C_PC, 98));
  rules.Add(PostalCodeGrammar, 3, parsetesting::SyntheticRules::AcceptText(u"EC1A 1BB", C_PC, 80));
  rules.Add(PostalCodeGrammar, 4, parsetesting::SyntheticRules::AcceptText(u"W1A 0AX", C_PC, 99));
  parsetesting::ParserOnRegion p(rules, Country::kGBR);
  p.SetList(PostalCodeGrammar, {2, 3, 4});
  struct Case {
    std::u16string text;
    std::uint64_t firstCount, secondCount;
    std::int32_t expected;
  } cases[] = {
      {u"SW1A 1AA", 0, 1, 58},    // one range above 95, four characters
      {u"EC1A 1BB", 1, 1, 80},    // only the two together
      {u"W1A 0AX", 1, 1, 99},     // the union, above 95, seven characters
      {u"HIGH STREET", 1, 1, 0},  // the grammar refuses
  };
  for (const Case& c : cases) {
    // Ranges of whole words ("SW1A" is one word of three tokens).
    const TextSegment whole = p.AddText(c.text);
    const TextSegment first = TextSegment::ConstructSub(whole, 0, c.firstCount);
    const TextSegment second = TextSegment::ConstructSub(whole, c.firstCount, c.secondCount);
    const TextSegment third = TextSegment::ConstructSub(whole, c.firstCount + c.secondCount, 0);
    EXPECT_EQ(ScoreTokenRanges(first, second, third, nullptr, p.parser.get(), 1), c.expected)
        << Narrow(c.text);
  }
}

TEST(StreetWordTestsTest, GluedStreetTypeSuffix) {
  struct Case {
    std::int32_t country;
    std::u16string word;
    bool found;
    std::u16string tail;
  } cases[] = {
      {Country::kDEU, u"BAHNHOFSTRASSE", true, u"STRASSE"},
      {Country::kDEU, u"A1STR", false, u""},
      {Country::kDEU, u"1234", false, u""},
      {Country::kDEU, u"ST", false, u""},
      {Country::kDEU, u"", false, u""},
      {Country::kDEU, u"XQZWV", false, u""},
  };
  for (const Case& c : cases) {
    UniString tail = U16(u"OLD");
    EXPECT_EQ(FindGluedStreetTypeSuffix(nullptr, U16(c.word), tail, c.country), c.found)
        << Narrow(c.word);
    EXPECT_EQ(Units(tail), c.tail) << Narrow(c.word);
  }
  // A short street word other than STR ends the search: the English TR
  // (terrace, trail) stops HAUPTSTR in GBR. The English abbreviations do not
  // hold in the German-speaking countries, where the German STR is found.
  ASSERT_NE(RealEntry(u"TR", Country::kGBR).second & 0x1800, 0u);
  UniString stopped = U16(u"OLD");
  EXPECT_FALSE(FindGluedStreetTypeSuffix(nullptr, U16(u"HAUPTSTR"), stopped, Country::kGBR));
  EXPECT_EQ(Units(stopped), u"");
  for (std::int32_t country : {Country::kDEU, Country::kAUT, Country::kCHE}) {
    EXPECT_EQ(RealEntry(u"TR", country).second & 0x1800, 0u) << country;
    UniString found = U16(u"OLD");
    EXPECT_TRUE(FindGluedStreetTypeSuffix(nullptr, U16(u"HAUPTSTR"), found, country)) << country;
    EXPECT_EQ(Units(found), u"STR") << country;
  }
  // Their own short words still read: ST is DEU's own Strasse.
  EXPECT_NE(RealEntry(u"ST", Country::kDEU).second & 0x800, 0u);
  ASSERT_NE(RealEntry(u"WEG", Country::kDEU).second & 0x1800, 0u);
  UniString tail = U16(u"OLD");
  EXPECT_FALSE(FindGluedStreetTypeSuffix(nullptr, U16(u"FELDWEG"), tail, Country::kDEU));
  EXPECT_EQ(Units(tail), u"");
}

TEST(StreetWordTestsTest, RuralWords) {
  for (const char16_t* w : {u"RR", u"RURALROUTE", u"RURALRTE", u"RURALRT"}) {
    EXPECT_TRUE(IsRuralRouteWord(U16(w), Country::kCAN)) << Narrow(w);
  }
  EXPECT_FALSE(IsRuralRouteWord(U16(u"ROAD"), Country::kCAN));
  EXPECT_FALSE(IsRuralRouteWord(U16(u""), Country::kCAN));
  struct Case {
    std::u16string word;
    bool expected;
  } cases[] = {{u"", true}, {u"BOX", true}, {u"S", true}, {u"CON.", true},
               {u"BOXES", false}, {u"box", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsRuralAddressWord(U16(c.word), Country::kCAN), c.expected) << Narrow(c.word);
  }
}

TEST(StreetWordTestsTest, LettersOnlyToken) {
  TokenText t(Country::kCAN);
  t.Add(u"12 34 RR");
  EXPECT_FALSE(HasLettersOnlyToken(TokenRange::ConstructSub(t.Range(), 0, 2)));
  EXPECT_TRUE(HasLettersOnlyToken(t.Range()));
  EXPECT_FALSE(HasLettersOnlyToken(TokenRange::ConstructSub(t.Range(), 3, 0)));
}

}  // namespace
}  // namespace QV
