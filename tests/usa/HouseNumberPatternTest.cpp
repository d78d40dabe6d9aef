// House-number range patterns: pattern kinds and affixes, number parsing,
// fractions, leading zeros and the leading-hyphen rewrite.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/HouseNumberPattern.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Checks how range patterns, numbers with fractions and whole house numbers are parsed, and how
// leading zeros and leading hyphens are rewritten. Most tests walk a table of texts and compare
// the parsed fields row by row. The parsers report parts of a text as start and end pointers,
// which Span turns into strings, with a null start reading as empty. The table loops hold each
// text in a named string while they read those pointers. The house-number tests share one result
// object, so the order of their Parse calls matters.
std::string Span(const char* s, const char* e) { return s == nullptr ? "" : std::string(s, e); }

// The last argument of Parse is the level that GetLevel gives back, here 0. The end pointer is one
// past the last character, so an empty text passes two equal pointers.
NumberRangePattern ParseText(const std::string& text) {
  NumberRangePattern p;
  NumberRangePattern::Parse(&p, text.data(), text.data() + text.size(), 0);
  return p;
}

// The varying part is what remains once the text shared by both ends is taken off. In "10A~10F"
// both ends share "10", so the prefix length is 2 and A and F vary. A number is not split:
// "100~198" keeps its common 1 and has prefix length 0, and "N100=N198" shares just the N. In
// "1+9+" the first plus separates the ends and the second stays in the high end.
TEST(NumberRangePatternTest, KindsAndVaryingParts) {
  const struct {
    const char* text;
    std::uint32_t kind;
    const char* low;
    const char* high;
    std::uint32_t varyClass;
    int prefix;
  } cases[] = {
      {"100~198", 1, "100", "198", 1, 0}, {"100=198", 2, "100", "198", 1, 0},
      {"10A~10F", 1, "A", "F", 2, 2},     {"N100=N198", 2, "100", "198", 1, 1},
      {"~5", 1, "", "5", 1, 0},           {"1+9+", 3, "1", "9+", 1, 0},
      {"12A~14A", 1, "12", "14", 1, 0},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    const NumberRangePattern p = ParseText(text);
    EXPECT_EQ(p.m_eKind, c.kind) << c.text;
    EXPECT_EQ(Span(p.m_pchLowVaryStart, p.m_pchLowVaryEnd), c.low) << c.text;
    EXPECT_EQ(Span(p.m_pchHighVaryStart, p.m_pchHighVaryEnd), c.high) << c.text;
    EXPECT_EQ(p.m_eVaryClass, c.varyClass) << c.text;
    EXPECT_EQ(p.m_ui16PrefixLength, c.prefix) << c.text;
    EXPECT_EQ(p.m_bHyphenTolerant, 1) << c.text;
  }
  // The A that closes both ends counts as a shared suffix, which is why the table row above has 12
  // and 14 as its varying parts.
  EXPECT_EQ(ParseText("12A~14A").m_ui16SuffixLength, 1);
  const struct {
    const char* text;
    std::uint32_t kind;
  } plain[] = {{"100+", 4}, {"100", 0}, {"7~7", 5}, {"5+5", 5}, {"5~", 0}, {"", 0}};
  // Equal ends give kind 5 with either separator. A missing high end, as in "5~", gives kind 0,
  // although "~5" above is a range with an empty low end.
  for (const auto& c : plain) EXPECT_EQ(ParseText(c.text).m_eKind, c.kind) << c.text;
  NumberRangePattern none;
  // Null bounds yield kind 0, and the level passed in is still stored.
  NumberRangePattern::Parse(&none, nullptr, nullptr, 3);
  EXPECT_EQ(none.m_eKind, 0u);
  EXPECT_EQ(none.GetLevel(), 3);
  // The class code is not the stored class: letters are stored as 2 and coded as 3, digits are
  // stored as 1 and coded as 2.
  EXPECT_EQ(ParseText("10A~10F").GetVaryClassCode(), 3u);
  EXPECT_EQ(ParseText("100~198").GetVaryClassCode(), 2u);
  EXPECT_TRUE(ParseText("100+").IsOpenEnded());
  EXPECT_FALSE(ParseText("7~7").IsRange());
}

// The kinds in these rows follow the parity of the ends: 1 and 9 are both odd and give 1, 2 and 8
// are both even and give 2, 1 and 8 differ and give 3. "12-34-12-40" splits at its middle hyphen,
// and the shared "12-" leaves 34 and 40, both even.
TEST(NumberRangePatternTest, DashRanges) {
  const struct {
    const char* text;
    std::uint32_t kind;
    const char* low;
  } cases[] = {{"1-9", 1, "1"},   {"2-8", 2, "2"}, {"1-8", 3, "1"},
               {"-", 4, ""},      {"5-5", 5, ""},  {"12-34-12-40", 2, "34"}};
  for (const auto& c : cases) {
    const std::string text = c.text;
    NumberRangePattern p;
    NumberRangePattern::ParseDashRange(&p, text.data(), text.data() + text.size(), 0);
    EXPECT_EQ(p.m_eKind, c.kind) << c.text;
    // The low end is compared just for real ranges, not for a lone hyphen or equal ends.
    if (c.kind != 4 && c.kind != 5) {
      EXPECT_EQ(Span(p.m_pchLowVaryStart, p.m_pchLowVaryEnd), c.low) << c.text;
    }
  }
}

// Fractions are counted in thousandths, so 1/2 is 500 and 3/4 is 750. A second number without a
// slash is scaled the same way, so the 3 in "12 3" becomes 3000. A slash with nothing behind it
// reports error 3, and "12 1/" still keeps its integer 12.
TEST(ParseNumberWithFractionTest, Forms) {
  const struct {
    const char* text;
    const char* integer;
    bool hasFraction;
    std::uint32_t fraction;
    std::uint32_t error;
  } cases[] = {{"12 1/2", "12", true, 500, 0}, {"3/4", "", true, 750, 0},
               {"1/0", "", true, 500, 0},      {"12", "12", false, 0, 0},
               {"12/", "", false, 0, 3},       {"12 1/", "12", true, 0, 3},
               {"9+", "9", false, 0, 0},       {"12 3", "12", true, 3000, 0}};
  for (const auto& c : cases) {
    const std::string text = c.text;
    const char* s;
    const char* e;
    bool has;
    std::uint32_t fraction;
    // Preset to 0, so a row that expects no error holds even when the call leaves this value
    // alone.
    std::uint32_t error = 0;
    ParseNumberWithFraction(text.data(), text.data() + text.size(), &s, &e, &has, &fraction,
                            &error);
    EXPECT_EQ(Span(s, e), c.integer) << c.text;
    EXPECT_EQ(has, c.hasFraction) << c.text;
    EXPECT_EQ(fraction, c.fraction) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

class ParsedHouseNumberTest : public ::testing::Test {
 protected:
  // Returns a reference to the same object on each call. A second Parse overwrites what an earlier
  // reference shows, so a test must finish its checks on one text before it parses the next.
  const ParsedHouseNumber& Parse(const char* text, bool noteHyphens = false) {
    ParsedHouseNumber::Parse(m_number.get(), ByteString(&m_allocator, text), noteHyphens);
    return *m_number;
  }
  // Declared before m_number and therefore destroyed after it.
  TestAllocator m_allocator;
  std::unique_ptr<ParsedHouseNumber> m_number = std::make_unique<ParsedHouseNumber>();
};

TEST_F(ParsedHouseNumberTest, RunsFractionsAndShapes) {
  const ParsedHouseNumber& half = Parse("12 1/2");
  EXPECT_EQ(half.m_eStatus, 0u);
  // Must stop the test on failure, because the next line reads the first run.
  ASSERT_EQ(half.m_ulRunCount, 1u);
  EXPECT_EQ(Span(half.m_aRuns[0].m_pchStart, half.m_aRuns[0].m_pchEnd), "12");
  EXPECT_EQ(half.m_ui32Fraction, 500u);
  EXPECT_TRUE(half.m_bSingleNumber);

  const ParsedHouseNumber& two = Parse("12 34");
  EXPECT_EQ(two.m_ulRunCount, 2u);
  ASSERT_NE(two.m_pchSecondNumber, nullptr);
  EXPECT_STREQ(two.m_pchSecondNumber, "34");
  EXPECT_FALSE(two.m_bSingleNumber);

  // The status tells the failures apart: a slash straight after the number gives 1, an unfinished
  // fraction after a complete number gives 3, and a third number gives 2.
  EXPECT_EQ(Parse("12/").m_eStatus, 1u);
  EXPECT_EQ(Parse("12 1/").m_eStatus, 3u);
  EXPECT_EQ(Parse("12 34 56").m_eStatus, 2u);

  const ParsedHouseNumber& quarter = Parse("3/4");
  EXPECT_EQ(quarter.m_ulRunCount, 1u);
  // A bare fraction still occupies one run, but that run has length 0.
  EXPECT_EQ(quarter.m_aRuns[0].m_ui16Length, 0u);
  EXPECT_EQ(quarter.m_ui32Fraction, 750u);

  const ParsedHouseNumber& suffixed = Parse("12A");
  EXPECT_TRUE(suffixed.m_bDigitsThenLetters);
  EXPECT_TRUE(suffixed.m_bSingleNumber);
  EXPECT_FALSE(suffixed.m_bLettersThenDigits);
  const ParsedHouseNumber& prefixed = Parse("A12");
  EXPECT_TRUE(prefixed.m_bLettersThenDigits);
  EXPECT_FALSE(prefixed.m_bDigitsThenLetters);
  // A hyphen is noted just when the caller asks for it; by default the flag stays false for the
  // same text.
  EXPECT_FALSE(Parse("12-34").m_bHasHyphen);
  EXPECT_TRUE(Parse("12-34", true).m_bHasHyphen);
}

TEST_F(ParsedHouseNumberTest, LongAndManyRunInputStaysBounded) {
  const std::string longText(7000, '7');
  const ParsedHouseNumber& cut = Parse(longText.c_str());
  // Of the 7,000 digits 5,997 are kept, and the cut is not reported as an error.
  EXPECT_EQ(cut.m_ui32Length, 5997u);
  EXPECT_EQ(cut.m_eStatus, 0u);
  std::string runs;
  // Digits and letters alternate, so the 30 repeats make 60 runs of one character each.
  for (int i = 0; i < 30; ++i) runs += "1A";
  EXPECT_EQ(Parse(runs.c_str()).m_eStatus, 2u);  // more runs than the table holds
  EXPECT_EQ(Parse("").m_ui32Length, 0u);
}

// The zeros of the number follow the width used in the list: "07" is padded to three digits for
// "007~099", and "0012" loses its zeros for "10~20". A number without a leading zero, such as "7",
// is not padded. The result is false whenever the text stays as it was.
TEST(AlignLeadingZerosTest, Cases) {
  TestAllocator allocator;
  const struct {
    const char* number;
    const char* list;
    const char* expected;
    bool changed;
  } cases[] = {
      {"07", "007~099", "007", true},
      {"7", "007~099", "7", false},
      {"0012", "10~20", "12", true},
      {"007", "5~9|007=099", "007", false},
      {"07", "5~9|07~99", "07", false},
      {"12", "10~20", "12", false},
  };
  for (const auto& c : cases) {
    ByteString number(&allocator, c.number);
    EXPECT_EQ(AlignLeadingZeros(number, ByteString(&allocator, c.list)), c.changed) << c.number;
    EXPECT_STREQ(number.GetBuffer(), c.expected) << c.number << " " << c.list;
  }
}

// A hyphen that starts a part gets a 0 in front of it, so "-5" becomes "0-5". A hyphen that is the
// whole part is replaced, so "-~5" becomes "0~5" and not "0-~5".
TEST(RewriteLeadingHyphensTest, PartsBeginningWithHyphens) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {{"-5~-9", "0-5~0-9"}, {"-~5", "0~5"}, {"-", "0"}, {"-5+", "0-5+"}};
  char buffer[4001];
  for (const auto& c : cases) {
    ASSERT_TRUE(RewriteLeadingHyphens(c.text, c.text + std::strlen(c.text), buffer,
                                      sizeof buffer));
    EXPECT_STREQ(buffer, c.expected) << c.text;
  }
  // Every byte a part-starting hyphen still fits 2 x 2,000 + 1 bytes.
  std::string worst;
  // Makes 1 + 999 x 2 = 1,999 bytes, just below the accepted limit of 2,000.
  for (int i = 0; i < 1000; ++i) worst += i == 0 ? "-" : "~-";
  ASSERT_LE(worst.size(), 2000u);
  EXPECT_TRUE(RewriteLeadingHyphens(worst.data(), worst.data() + worst.size(), buffer,
                                    sizeof buffer));
  // One byte above the limit, which is refused.
  const std::string tooLong(2001, '-');
  EXPECT_FALSE(RewriteLeadingHyphens(tooLong.data(), tooLong.data() + tooLong.size(), buffer,
                                     sizeof buffer));
  EXPECT_FALSE(RewriteLeadingHyphens("-5", "-5" + 2, buffer, 4));
}

}  // namespace
}  // namespace QV
