/*
 * Exercises the helpers that take a country code or postal prefix off the front of a token range
 * or a text, then two word tests, a non-digit count and a score by length. The stripping helpers
 * work in place: on success the range loses its first token, or the text loses the prefix that is
 * returned. The tests therefore check both the answer and what remains, and use a fresh copy for
 * each case. RescoreByLength takes its digits from a separate text and uses the segment for the
 * score.
 */
#include "parse/grammars/CountryCodePrefixes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;

// One country can have several codes of one to three letters, as A, RA and AR for Argentina. GER
// is not among Germany's codes, and F, which France accepts, is refused under Germany.
TEST(CountryCodePrefixesTest, OwnCountryCodeToken) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool taken;
  } cases[] = {
      {Country::kDEU, u"D 12345", true},    {Country::kDEU, u"DE 12345", true},
      {Country::kDEU, u"DEU 12345", true},  {Country::kDEU, u"GER 12345", false},
      {Country::kARG, u"A 1234", true},     {Country::kARG, u"RA 1234", true},
      {Country::kARG, u"AR 1234", true},    {Country::kHKG, u"HK 1", true},
      {Country::kHKG, u"H 1", true},        {Country::kHKG, u"HKG 1", true},
      {Country::kDEU, u"12345", false},     {Country::kFRA, u"F 75001", true},
      {Country::kNLD, u"NL 1234", true},    {Country::kDEU, u"F 12345", false},
  };
  for (const Case& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    TokenRange range = t.Range();
    // Read before the call, because a taken code shortens the range: "D 12345" goes from 2 tokens
    // to 1, while "12345" stays at 1.
    const std::uint64_t before = range.GetCount();
    EXPECT_EQ(IsOwnCountryCodeToken(range), c.taken) << Narrow(c.text);
    EXPECT_EQ(range.GetCount(), c.taken ? before - 1 : before) << Narrow(c.text);
  }
}

TEST(CountryCodePrefixesTest, PostalPrefixToken) {
  TokenText t(Country::kBRA);
  t.Add(u"CEP 01310-100");
  TokenRange range = t.Range();
  EXPECT_TRUE(TakePostalPrefixToken(range));
  // The hyphen parts tokens, so once CEP is gone the first token is 01310 and not 01310-100.
  EXPECT_EQ(Units(range.GetFirstToken().matchText), u"01310");
  TokenText x(Country::kBRA);
  // The whole token must be the prefix; one that merely begins with CEP is not taken.
  x.Add(u"CEPX 01310");
  TokenRange other = x.Range();
  EXPECT_FALSE(TakePostalPrefixToken(other));
  // With no token in the range there is no first one to compare, and the answer is false.
  TokenRange empty = TokenRange::ConstructSub(other, 2, 0);
  EXPECT_FALSE(TakePostalPrefixToken(empty));
}

// The separator goes with the prefix, as in "DEU-" and "D ", so the rest begins at the digits and
// prefix plus rest always gives the text back. X is no code of Germany, so "X-1" stays whole.
TEST(CountryCodePrefixesTest, SplitTextPrefixes) {
  struct Case {
    std::u16string text;
    std::u16string prefix;
    std::u16string rest;
  } cases[] = {{u"DEU-12345", u"DEU-", u"12345"}, {u"D 12345", u"D ", u"12345"},
               {u"DE12345", u"DE", u"12345"},     {u"12345", u"", u"12345"},
               {u"", u"", u""},                   {u"X-1", u"", u"X-1"}};
  for (const Case& c : cases) {
    UniString text = U16(c.text);
    EXPECT_EQ(Units(SplitCountryCodePrefix(text, Country::kDEU)), c.prefix) << Narrow(c.text);
    EXPECT_EQ(Units(text), c.rest) << Narrow(c.text);
  }
  // Here the caller names the prefix instead of a country; the blank behind it is again cut off
  // with it.
  UniString text = U16(u"CP 1000");
  EXPECT_EQ(Units(SplitGivenPrefix(text, U16(u"CP"))), u"CP ");
  EXPECT_EQ(Units(text), u"1000");
}

// Despite their names these two tests change the text: on success the word and its blank are
// removed, from the front or from the end. Each call therefore gets its own string.
TEST(CountryCodePrefixesTest, WordDigitTests) {
  UniString a = U16(u"CEDEX 75001 PARIS");
  EXPECT_TRUE(FirstWordHasNoDigit(a, 5));
  EXPECT_EQ(Units(a), u"75001 PARIS");
  UniString b = U16(u"75001 PARIS");
  EXPECT_FALSE(FirstWordHasNoDigit(b, 0));
  UniString c = U16(u"PARIS");
  EXPECT_FALSE(FirstWordHasNoDigit(c, 0));  // nothing follows
  UniString d = U16(u"75001 PARIS");
  EXPECT_TRUE(LastWordHasNoDigit(d, 0));
  EXPECT_EQ(Units(d), u"75001");
  EXPECT_FALSE(HasMoreNonDigitsThan(U16(u"12345"), 0));
  EXPECT_FALSE(HasMoreNonDigitsThan(U16(u""), 0));
  // "12-3A" has two non-digits, the hyphen and the A. The comparison is strict, so two is more
  // than 1 but not more than 2.
  EXPECT_TRUE(HasMoreNonDigitsThan(U16(u"12-3A"), 1));
  EXPECT_FALSE(HasMoreNonDigitsThan(U16(u"12-3A"), 2));
}

TEST(CountryCodePrefixesTest, RescoreByLength) {
  struct Case {
    std::u16string text;
    std::int32_t target;
    // With -1 there is no maximum and a longer text is measured against the target. A length equal
    // to the maximum scores in full, like one equal to the target: for 6 and 8, eight digits give
    // 100 and seven give 90.
    std::int32_t maximum;
    std::int32_t pass;
    std::int32_t expected;
  } cases[] = {{u"12-345", 6, -1, 1, 80},    // 5 counted: 100 - 20
               {u"12", 6, -1, 1, 1},         // 100 - 30 - 80, at least 1
               {u"123456", 6, -1, 1, 100},
               {u"1234567", 6, -1, 1, 50},   // longer: 100 - 30 - 20
               {u"1234567", 6, 8, 1, 90},    // longer, below the maximum: 100 - 30 - 20 x (7 - 8)
               {u"12345678", 6, 8, 1, 100},
               {u"12-345", 6, -1, 2, 40}};   // 80, lowered by 40 in pass 2 (no second score)
  for (const Case& c : cases) {
    TokenText t(Country::kDEU);
    t.Add(u"X");
    // The token X only gives the segment something to hold. The length comes from c.text, and the
    // reset score is the 100 from which the sums in the rows start.
    TextSegment segment = t.Whole();
    segment.ResetScore();
    EXPECT_EQ(RescoreByLength(segment, c.pass, U16(c.text), c.target, c.maximum), c.expected)
        << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
