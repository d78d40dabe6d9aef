/*
 * Pins down the small helpers that grammar rules share: digit shapes, occurrence counts, word
 * splitting, street type searches, fractions and the choice of province rules. Most tests run a
 * table of inputs through one helper and compare the answer together with whatever the helper
 * writes back, such as a length or a shortened word. Token-based helpers get their input from
 * TokenText, while the province test builds a parser over synthetic rules that record the order in
 * which they are tried.
 */
#include "parse/grammars/WordHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "parse/ElementHints.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;

TEST(WordHelpersTest, DigitTestsAndShapes) {
  // Empty text passes, as it holds no character that is not a digit. A caller that needs at least
  // one digit has to test for emptiness itself.
  EXPECT_TRUE(IsAllDecimalDigits(U16(u"")));
  EXPECT_TRUE(IsAllDecimalDigits(U16(u"0123")));
  EXPECT_TRUE(IsAllDecimalDigits(U16(u"\uFF11\uFF12")));  // full-width 12
  EXPECT_FALSE(IsAllDecimalDigits(U16(u"12A")));
  // The last digit takes two UTF-16 units, and the text is refused although the character is a
  // decimal digit.
  EXPECT_FALSE(IsAllDecimalDigits(U16(u"1\U0001D7CE")));  // a digit above U+FFFF

  struct Case {
    std::u16string word;
    bool expected;
  } cases[] = {{u"12B", true},  {u"1234AB", true}, {u"12", true},    {u"B12", false},
               {u"12B3", false}, {u"12-B", false}, {u"12345", false}, {u"12ABC", false},
               {u"", false}};
  for (const Case& c : cases) {
    // The limits are four digits and two letters: "1234AB" just fits, "12345" has a digit too many
    // and "12ABC" a letter too many. Letters may be missing, as in "12", but digits may not, and
    // nothing may follow the letters.
    EXPECT_EQ(IsDigitsThenLetters(U16(c.word), 4, 2), c.expected) << Narrow(c.word);
  }
}

TEST(WordHelpersTest, CountOccurrencesExceedsTheLimitPlusOne) {
  // The last argument says how many entries are looked at. With limit 1 the answer turns true at
  // the third match: the first three entries hold two 3s and give false, all four hold three and
  // give true.
  const std::int32_t stack[] = {3, 5, 3, 3};
  EXPECT_FALSE(CountOccurrencesExceeds(3, 1, stack, 2));  // one 3
  EXPECT_FALSE(CountOccurrencesExceeds(3, 1, stack, 3));  // two
  EXPECT_TRUE(CountOccurrencesExceeds(3, 1, stack, 4));   // three
  EXPECT_FALSE(CountOccurrencesExceeds(3, 1, stack, 0));
  // A null stack gives false even with a count of 4.
  EXPECT_FALSE(CountOccurrencesExceeds(3, 1, nullptr, 4));
}

TEST(WordHelpersTest, SplitIntoWordsCollapsesSeparatorRuns) {
  StringList words(nullptr);
  UniString text = U16(u"A--B  C/D");
  // Blanks separate words as well as the characters passed in, and a run such as "--" yields no
  // empty word. The text itself is rewritten with one blank between words, which the last check
  // relies on.
  EXPECT_EQ(SplitIntoWords(text, U16(u"-/"), words), 4u);
  std::vector<std::u16string> got;
  for (auto* node = words.GetHead(); node != nullptr; node = node->next) got.push_back(Units(node->text));
  EXPECT_EQ(got, (std::vector<std::u16string>{u"A", u"B", u"C", u"D"}));
  EXPECT_EQ(Units(text), u"A B C D");
}

TEST(WordHelpersTest, FindTrailingStreetType) {
  // The position is that of the blank before the type, while the length leaves the blank out: in
  // "HIGH STREET" they are 4 and 6. A type that opens the text has position 0.
  struct Case {
    std::u16string text;
    std::int32_t position;
    std::int32_t length;
  } cases[] = {
      {u"HIGH STREET", 4, 6},
      {u"STREET", 0, 6},
      {u"OLD ROAD NORTH", 3, 4},           // the rightmost type, further left
      {u"MAIN XQZWV", -1, 99},
      {u"", -1, 99},
  };
  // A two-word type found only as both words together.
  std::int32_t length = 99;
  EXPECT_EQ(FindTrailingStreetType(U16(u"ROMA STRADA NUOVA"), Country::kITA, length), 4);
  EXPECT_EQ(length, 12);
  for (const Case& c : cases) {
    // The length is set again for each case, so that the 99 expected on a miss shows that the
    // output was left alone.
    length = 99;
    EXPECT_EQ(FindTrailingStreetType(U16(c.text), Country::kGBR, length), c.position)
        << Narrow(c.text);
    EXPECT_EQ(length, c.length) << Narrow(c.text);
  }
}

TEST(WordHelpersTest, EndsWithLexiconSuffix) {
  // STRASSE is a class-0x1000 word of DEU whose attribute 2 is 0.
  EXPECT_TRUE(EndsWithLexiconSuffix(U16(u"HAUPTSTRASSE"), Country::kDEU, 0));
  // With -1 the suffix is accepted whatever its attribute, whereas 1 is refused because the
  // attribute is 0.
  EXPECT_TRUE(EndsWithLexiconSuffix(U16(u"HAUPTSTRASSE"), Country::kDEU, -1));
  EXPECT_FALSE(EndsWithLexiconSuffix(U16(u"HAUPTSTRASSE"), Country::kDEU, 1));
  EXPECT_FALSE(EndsWithLexiconSuffix(U16(u"STRASSE"), Country::kDEU, 0));  // 4 in front needed
  // Growing stops at a blank: STRASSE is found before it.
  EXPECT_TRUE(EndsWithLexiconSuffix(U16(u"HAUPT STRASSE"), Country::kDEU, 0));
  EXPECT_FALSE(EndsWithLexiconSuffix(U16(u"12STRASSE"), Country::kDEU, 0));
  EXPECT_FALSE(EndsWithLexiconSuffix(U16(u"AB"), Country::kDEU, 0));
}

TEST(WordHelpersTest, OriginKind32) {
  TokenText t(Country::kDEU);
  OriginRecord origin;
  origin.kind = 32;
  origin.itemNumber = 2;
  t.tokenizer().AddText(U16(u"BERLIN"), 1, 1, origin, 0);
  // The origin's item number must match as well as its kind: the record says 2, so asking for 1
  // fails.
  EXPECT_TRUE(IsOriginKind32At(t.Whole(), 2));
  EXPECT_FALSE(IsOriginKind32At(t.Whole(), 1));
  TokenText other(Country::kDEU);
  other.Add(u"BERLIN");
  EXPECT_FALSE(IsOriginKind32At(other.Whole(), 0));
}

TEST(WordHelpersTest, Fractions) {
  // Fractions glued together are sensitive to order: "1/21/4" counts as fractions only, "1/41/2"
  // does not. A blank between two fractions also rules out the second test, though the first still
  // finds one.
  struct Case {
    std::u16string text;
    bool contains;
    bool only;
  } cases[] = {{u"12 1/2", true, false}, {u"3\u00BD", true, false}, {u"\u00BD", true, true},
               {u"1/2", true, true},     {u"1/2A", true, false},   {u"1/21/4", true, true},
               {u"1/41/2", true, false}, {u"1/2 1/4", true, false}, {u"12", false, false}};
  for (const Case& c : cases) {
    TokenText t(Country::kUSA);
    t.Add(c.text);
    EXPECT_EQ(ContainsFraction(t.Whole(), nullptr, nullptr), c.contains) << Narrow(c.text);
    EXPECT_EQ(IsFractionsOnly(t.Range(), nullptr, nullptr), c.only) << Narrow(c.text);
  }
}

TEST(WordHelpersTest, SplitTrailingFraction) {
  struct Case {
    std::u16string word;
    bool split;
    std::u16string after;
  } cases[] = {{u"12\u00BD", true, u"12"}, {u"121/2", true, u"12"}, {u"7\u00BE", true, u"7"},
               {u"\u00BD", false, u"\u00BD"}, {u"", false, u""},   {u"12A", false, u"12A"},
               {u"5\u00BD\u00BC", true, u"5\u00BD"}};
  for (const Case& c : cases) {
    UniString word = U16(c.word);
    EXPECT_EQ(SplitTrailingFraction(word), c.split) << Narrow(c.word);
    EXPECT_EQ(Units(word), c.after) << Narrow(c.word);
  }
}

TEST(WordHelpersTest, ProvinceRulePairs) {
  struct Case {
    std::int32_t n;
    bool standard;
    std::int32_t country;
    std::int32_t first;
    std::int32_t second;
  } cases[] = {{4, false, Country::kNZL, 704, 701}, {4, true, Country::kNZL, 4, 1},
               {5, false, Country::kAUS, 605, 602}, {6, false, Country::kCAN, 506, 503},
               {5, false, Country::kFRA, 405, 402}, {6, false, Country::kDEU, 6, 3}};
  for (const Case& c : cases) {
    // The second rule is the first minus 3. The country adds an offset unless the standard rules
    // are asked for: 4 becomes 704 and 701 for New Zealand, but stays 4 and 1 with the flag set.
    // Germany has no offset.
    const ProvinceRulePair pair = ChooseProvinceRulePair(c.n, c.standard, c.country);
    EXPECT_EQ(pair.first, c.first);
    EXPECT_EQ(pair.second, c.second);
  }
}

// The province pair tries its first rule, then its second, on the parse's
// own rule block when the request is certified; the first acceptance ends it.
TEST(WordHelpersTest, TryProvinceRulePairs) {
  using Try = bool (*)(TextSegment&, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t);
  struct Case {
    Try pair;
    // Variant 6 leads to the ids without an offset: New Zealand then tries 4 and 1 instead of 704
    // and 701.
    std::int32_t variant;
    std::int32_t country;
    std::vector<std::int32_t> accepting;  // rules that accept the text
    bool expected;
    std::vector<std::int32_t> tried;
  } cases[] = {
      {&TryProvinceRulePair4, 0, Country::kNZL, {}, false, {704, 701}},
      {&TryProvinceRulePair4, 0, Country::kNZL, {704}, true, {704}},
      {&TryProvinceRulePair4, 6, Country::kNZL, {1}, true, {4, 1}},
      {&TryProvinceRulePair5, 0, Country::kCAN, {502}, true, {505, 502}},
      {&TryProvinceRulePair6, 0, Country::kAUS, {}, false, {606, 603}},
      {&TryProvinceRulePair6, 0, Country::kDEU, {}, false, {6, 3}},
      {&TryProvinceRulePair5, 6, Country::kFRA, {}, false, {5, 2}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> tried;
    parsetesting::SyntheticRules rules;
    for (std::int32_t id : {1, 2, 3, 4, 5, 6, 502, 505, 603, 606, 701, 704}) {
      const bool accepts =
          std::find(c.accepting.begin(), c.accepting.end(), id) != c.accepting.end();
      // The recogniser outlives this pass of the inner loop, so it copies the id and the verdict.
      // It holds the log by reference, which is why the log is declared before the rules and the
      // parser.
      rules.Add(ProvinceGrammar, id,
                [&tried, id, accepts](TextSegment& s, GeneralParser&, GrammarRunState&,
                                      std::uint32_t) {
                  tried.push_back(id);
                  if (accepts) s.AddHint(C_PV1, 1);
                  return accepts;
                });
    }
    parsetesting::ParserOnRegion p(rules, c.country);
    p.SetList(ProvinceGrammar, {1, 2, 3, 4, 5, 6, 502, 505, 603, 606, 701, 704});
    // The variant has to be set before the pair runs, since it decides which ids are tried.
    p.parser->SetParserVariant(c.variant);
    TextSegment s = p.AddText(u"OTAGO");
    // The failure messages read the first tried id, so each case must list at least one.
    EXPECT_EQ(c.pair(s, nullptr, *p.parser, p.State(), 1), c.expected) << c.tried[0];
    EXPECT_EQ(tried, c.tried) << c.tried[0];
  }
}

}  // namespace
}  // namespace QV
