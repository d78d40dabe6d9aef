/*
 * Drives a context that looks for a code such as 12345 or 1234AB in a segment. The context is
 * built from an expected length and a pass; ScanDigits or ScanPattern then walks the tokens and
 * leaves its findings in the context's fields. ScoreRange reads those fields and writes score and
 * hint to the segment, so it has to follow a scan on the same context. Pass 2 admits texts that
 * pass 1 refuses, at a lower score.
 */
#include "parse/grammars/CountryParseContext.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;

struct DigitCase {
  std::int32_t country;
  std::u16string text;
  // The length the context is built for, not the length of the text: 1234 with 5 expected is
  // refused in pass 1 and matched in pass 2.
  std::uint64_t expected;
  std::int32_t pass;
  bool matched;
  std::int32_t score;  // when matched
};

// Pass 2 does not forgive everything. The letter O stands in for a digit but A does not, and a
// point costs 10 while a slash refuses the text.
TEST(CountryParseContextTest, DigitScan) {
  const DigitCase cases[] = {
      {Country::kDEU, u"12345", 5, 1, true, 100},
      {Country::kDEU, u"D-12345", 5, 1, true, 100},  // the code's bonus is clamped
      {Country::kDEU, u"D 12345", 5, 1, false, 0},   // a lone letter before a blank
      {Country::kDEU, u"1234", 5, 1, false, 0},
      {Country::kDEU, u"1234", 5, 2, true, 80},      // 100 - 20
      {Country::kDEU, u"12 O 45", 5, 2, true, 70},   // 100 - 2 x 10 - 10
      {Country::kDEU, u"12 O 45", 5, 1, false, 0},
      {Country::kDEU, u"A123", 4, 2, false, 0},
      {Country::kDEU, u"12/345", 5, 2, false, 0},
      {Country::kDEU, u"12.345", 5, 1, false, 0},
      {Country::kDEU, u"12.345", 5, 2, true, 90},    // one separator
      {Country::kBRA, u"1234567", 8, 1, true, 80},   // Brazil: the window in pass 1
      {Country::kDEU, u"123456", 5, 1, false, 0},
      {Country::kDEU, u"12345", 0, 1, false, 0},     // expected 0 admits nothing
  };
  for (const DigitCase& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    TextSegment segment = t.Whole();
    // A new context for each row keeps the counters of one scan out of the next score.
    CountryParseContext context(c.expected, c.pass);
    EXPECT_EQ(context.ScanDigits(segment), c.matched) << Narrow(c.text) << " pass " << c.pass;
    // Scoring relies on the scan just made and returns false when that scan did not match.
    EXPECT_EQ(context.ScoreRange(c.pass, segment), c.matched) << Narrow(c.text);
    if (c.matched) {
      EXPECT_EQ(segment.GetScore(), c.score) << Narrow(c.text) << " pass " << c.pass;
      // Only the C_PC bits are compared, so other hints on the segment do not disturb the check.
      EXPECT_EQ(segment.GetHintMask() & C_PC, C_PC);
    }
  }
}

TEST(CountryParseContextTest, CountersOfTheDigitScan) {
  TokenText t(Country::kDEU);
  t.Add(u"12 O 45");
  CountryParseContext context(5, 2);
  ASSERT_TRUE(context.ScanDigits(t.Whole()));
  EXPECT_EQ(context.lettersForDigits, 1u);
  EXPECT_EQ(context.separatorCount, 2u);
  // The characters counted are 1, 2, O, 4 and 5: the O counts like a digit, and the two blanks go
  // to the separators instead.
  EXPECT_EQ(context.charactersCounted, 5u);
  TokenText d(Country::kDEU);
  d.Add(u"D-12345");
  CountryParseContext coded(5, 1);
  ASSERT_TRUE(coded.ScanDigits(d.Whole()));
  EXPECT_TRUE(coded.countryCodeFound);
  EXPECT_EQ(d.Whole().GetCount(), 2u);  // the segment is not changed
}

// A blank costs 10, so "1234 AB" gets 90. In pass 2 one digit may sit in a letter slot at a cost
// of 50 in all, but a second one refuses the text. The order of the slots is binding: AB1234 has
// the right characters in the wrong places.
TEST(CountryParseContextTest, PatternScan) {
  struct Case {
    std::u16string text;
    std::int32_t pass;
    bool matched;
    std::int32_t score;
  } cases[] = {
      {u"1234AB", 1, true, 100},
      {u"1234 AB", 1, true, 90},
      {u"1234A8", 1, false, 0},
      {u"1234A8", 2, true, 50},   // 100 - 10 - 40: 8 is no look-alike
      {u"12345B", 2, true, 50},
      {u"123456", 2, false, 0},   // two digits not like letters
      {u"AB1234", 1, false, 0},
  };
  for (const Case& c : cases) {
    TokenText t(Country::kNLD);
    t.Add(c.text);
    TextSegment segment = t.Whole();
    CountryParseContext context(6, c.pass);
    // Four digit slots and two letter slots fill the six positions the context expects. They must
    // be set before the scan, which compares the text with them.
    for (int i = 0; i < 4; ++i) context.pattern[i] = kPatternDigit;
    context.pattern[4] = context.pattern[5] = kPatternLetter;
    EXPECT_EQ(context.ScanPattern(segment), c.matched) << Narrow(c.text) << " pass " << c.pass;
    if (c.matched) {
      context.ScoreRange(c.pass, segment);
      EXPECT_EQ(segment.GetScore(), c.score) << Narrow(c.text);
    }
  }
}

TEST(CountryParseContextTest, LongFormatsStayInThePattern) {
  // The constructor cuts 25 down to 19, one less than the twenty slots, and derives the window of
  // 18 to 19 from the reduced value.
  CountryParseContext context(25, 1);
  EXPECT_EQ(context.expectedLength, 19u);
  EXPECT_EQ(context.maximumLength, 19u);
  EXPECT_EQ(context.minimumLength, 18u);
  // A caller that raises the expected length later still scans within the
  // twenty slots.
  CountryParseContext raised(5, 2);
  // Writing the fields directly goes around the constructor's limit. The text has thirty digits
  // and each slot accepts a digit, so nothing but the scan's own bound can stop it at the end of
  // the pattern.
  raised.expectedLength = 500;
  raised.maximumLength = 501;
  TokenText t(Country::kDEU);
  t.Add(u"1234567890 1234567890 1234567890");
  raised.pattern.fill(kPatternDigit);
  EXPECT_FALSE(raised.ScanPattern(t.Whole()));
  EXPECT_FALSE(raised.ScanDigits(t.Whole()));
  TokenText nineteen(Country::kDEU);
  nineteen.Add(u"1234567890123456789");
  // Nineteen is the longest length the constructor keeps, and a text of exactly that length must
  // still match.
  CountryParseContext exact(19, 1);
  exact.pattern.fill(kPatternDigit);
  EXPECT_TRUE(exact.ScanPattern(nineteen.Whole()));
}

}  // namespace
}  // namespace QV
