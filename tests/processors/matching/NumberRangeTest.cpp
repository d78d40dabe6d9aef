// House-number ranges: parsing, the comparison scores, the numeric ranges
// of THA and USA, and the text comparers.

#include <gtest/gtest.h>

#include <string>

#include "processors/matching/NumberRange.h"
#include "processors/matching/NumericRange.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Parses house-number texts into ranges, compares an input range with a reference range, and
// checks the resulting scores, first for NumberRange and then for NumericRange with its
// sub-numbers and letters. Score parses both sides under the same mode before it compares them.
// The byte-text comparers are tested on their own at the end. Bytes only views a string, and
// parsed bounds are cursors into that text, so the string must outlive the range made from it.
ByteCursor Bytes(const std::string& s) { return reinterpret_cast<ByteCursor>(s.data()); }

// Parse takes bothParities before the type, the reverse of the order here.
NumberRange Parsed(const std::string& text, std::int32_t type, bool bothParities = false) {
  NumberRange r;
  NumberRange::Parse(r, Bytes(text), Bytes(text) + text.size(), bothParities, type);
  return r;
}

std::int32_t Score(const std::string& input, const std::string& reference, std::int32_t mode,
                   std::int32_t country = Country::kDEU) {
  const NumberRange i = Parsed(input, mode);
  const NumberRange r = Parsed(reference, mode);
  return NumberRange::Compare(i, r, mode, country);
}

TEST(NumberRangeTest, ParseFormsParitiesAndSuffixes) {
  struct Case {
    std::string text;
    std::int32_t type;
    bool both;
    // Parity 0 is odd, 1 is even and 2 is neither alone. 1-21 gives 0, 12-20 gives 1, and 13-20,
    // with one end of each kind, gives 2. bothParities turns 12-20 into 2, and "~" does the same
    // for 1~9, while "+" leaves 2+8 at 1.
    std::int32_t form, lowParity, highParity;
    std::uint8_t letter;
    // Depends on the type: the A of 12A counts as 1 under types 1 and 2 but as 0 under type 0.
    // "1/2" and the single byte 0xBD both give 28.
    std::int64_t suffix;
    std::uint8_t single;
  };
  const Case cases[] = {
      {"12-20", 0, false, 4, 1, 1, 0, 0, 1},  {"13-20", 0, false, 4, 2, 2, 0, 0, 1},
      {"12-20", 0, true, 4, 2, 2, 0, 0, 1},   {"1-21", 0, false, 4, 0, 0, 0, 0, 1},
      {"12-", 0, false, 6, 2, 2, 0, 0, 1},    {"12A", 0, false, 2, 1, 1, 'A', 0, 1},
      {"12A", 1, false, 2, 1, 1, 'A', 1, 1},  {"12A", 2, false, 2, 1, 1, 'A', 1, 1},
      {"12 1/2", 1, false, 2, 1, 1, ' ', 28, 1}, {"12\xBD", 2, false, 2, 1, 1, 0xBD, 28, 1},
      {"1~9", 0, false, 4, 2, 2, 0, 0, 1},    {"2+8", 0, false, 4, 1, 1, 0, 0, 1},
      {"7", 0, false, 1, 0, 0, 0, 0, 1},      {"", 0, false, 0, 2, 2, 0, 0, 1},
      {"S/N", 0, false, 3, 2, 2, 0, 0, 1},    {"1-21", 1, false, 4, 0, 0, 0, 0, 0},
      {"12\\B3", 4, false, 1, 1, 1, 'B', 3, 1}, {"12XY", 2, false, 2, 1, 1, 'X', 0, 0},
  };
  for (const Case& c : cases) {
    const NumberRange r = Parsed(c.text, c.type, c.both);
    EXPECT_EQ(r.m_i32Form, c.form) << c.text << " type " << c.type;
    EXPECT_EQ(r.m_low.m_i32Parity, c.lowParity) << c.text;
    EXPECT_EQ(r.m_high.m_i32Parity, c.highParity) << c.text;
    EXPECT_EQ(r.m_bLetter, c.letter) << c.text;
    EXPECT_EQ(r.m_low.m_i64Suffix, c.suffix) << c.text;
    EXPECT_EQ(r.m_low.m_bSingle, c.single) << c.text;
  }
}

TEST(NumberRangeTest, BoundsPointIntoTheText) {
  const std::string text = "A12-20B";
  const NumberRange r = Parsed(text, 0);
  EXPECT_EQ(r.m_i32Form, 5);
  EXPECT_EQ(std::string(r.m_low.m_pNumberStart, r.m_low.m_pNumberEnd), "12");
  EXPECT_EQ(std::string(r.m_high.m_pNumberStart, r.m_high.m_pNumberEnd), "20");
  // Offset 3 is the hyphen, so the end is exclusive, and the high text starts right after it at 4.
  // The number cursors leave out the letters A and B.
  EXPECT_EQ(r.m_low.m_pTextEnd - Bytes(text), 3);
  EXPECT_EQ(r.m_high.m_pTextStart - Bytes(text), 4);
}

TEST(NumberRangeTest, ComparisonScores) {
  struct Case {
    std::string input, reference;
    std::int32_t mode;
    std::int32_t score;
  };
  // Lying between the bounds is not enough: 15 gets 1000000 against 1-21 but 250000 against 2-20,
  // whose parity is even. Ranges that only overlap, such as 20-40 and 2-30, get 700000, and
  // disjoint ones 250000. The mode matters for letters: 12A against 12 scores 900000 in mode 0 and
  // 250000 in mode 1.
  const Case cases[] = {
      {"15", "1-21", 1, 1000000},   {"15", "2-20", 1, 250000},  {"15", "1-21", 0, 1000000},
      {"7", "1-9", 0, 1000000},     {"7", "2-8", 0, 250000},    {"", "12", 0, 200000},
      {"", "", 0, 0},               {"1234567", "", 0, 250000}, {"12", "", 0, 600000},
      {"12", "12", 0, 1000000},     {"12", "13", 0, 250000},    {"12", "012", 0, 1000000},
      {"12A", "12", 0, 900000},     {"12A", "12", 1, 250000},   {"A12", "12A", 4, 990000},
      {"25", "1-21", 0, 250000},    {"12", "12-", 0, 1000000},  {"11", "12-", 0, 250000},
      {"10-20", "1-30", 1, 250000}, {"10-20", "2-30", 0, 1000000}, {"40-50", "2-30", 0, 250000},
      {"20-40", "2-30", 0, 700000}, {"10-12", "11", 0, 250000}, {"11-13", "12", 0, 250000},
      {"10-14", "12", 0, 700000},   {"12-12", "12", 0, 900000}, {"S/N", "S/N", 0, 1000000},
      {"B", "S/N", 0, 250000},      {"12B", "10-14", 1, 1000000}, {"12", "10B-14", 1, 1000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Score(c.input, c.reference, c.mode), c.score)
        << c.input << " against " << c.reference << " mode " << c.mode;
  }
}

TEST(NumericRangeTest, SubNumbersAndLetters) {
  auto score = [](const std::string& input, const std::string& reference, bool lenient) {
    NumericRange i, r;
    NumericRange::Parse(i, Bytes(input), Bytes(input) + input.size());
    NumericRange::Parse(r, Bytes(reference), Bytes(reference) + reference.size());
    return NumericRange::Compare(i, r, lenient);
  };
  EXPECT_EQ(score("10/5", "10/2-10/8", false), 1000000);
  // An input without a sub-number still fits the main number 10, but scores below 10/5, which lies
  // between 10/2 and 10/8. 10/9 is past the upper sub-number and counts as a mismatch.
  EXPECT_EQ(score("10", "10/2-10/8", false), 900000);
  EXPECT_EQ(score("10/9", "10/2-10/8", false), 250000);
  EXPECT_EQ(score("11/5", "10/2-10/8", false), 250000);
  EXPECT_EQ(score("12C", "12A-12F", false), 1000000);
  EXPECT_EQ(score("12", "12A-12F", false), 900000);
  EXPECT_EQ(score("12", "10-14", false), 0);  // no opinion: the ordinary comparison decides
  NumericRange r;
  const std::string odd = "5-9";
  NumericRange::Parse(r, Bytes(odd), Bytes(odd) + 3);
  EXPECT_EQ(r.parity, 0);
  const std::string bad = "5*9";
  NumericRange::Parse(r, Bytes(bad), Bytes(bad) + 3);
  // r still held the range 5-9, so a text that cannot be parsed must also clear what an earlier
  // parse left there.
  EXPECT_EQ(r.low, 0u);
  EXPECT_EQ(r.parity, 2);
  const std::string huge(40, '9');
  ByteCursor p = Bytes(huge);
  // The value is capped instead of overflowing, yet the cursor moves past all 40 digits, so the
  // caller goes on after the whole number.
  EXPECT_LE(ReadDecimal(p, p + huge.size()), 10000000000000ull);
  EXPECT_EQ(p, Bytes(huge) + huge.size());
}

TEST(NumberTextComparersTest, Rules) {
  auto eq = [](bool (*f)(ByteCursor, ByteCursor, ByteCursor, ByteCursor), const std::string& a,
               const std::string& b) {
    return f(Bytes(a), Bytes(a) + a.size(), Bytes(b), Bytes(b) + b.size());
  };
  EXPECT_TRUE(eq(DigitTextsEqual, "007", "7"));
  EXPECT_TRUE(eq(DigitTextsEqual, "0", "000"));
  EXPECT_TRUE(eq(DigitTextsEqual, "12A", "12a"));
  // The order of the arguments matters: a lower-case letter is accepted in the second text but not
  // against an upper-case one there.
  EXPECT_FALSE(eq(DigitTextsEqual, "12a", "12A"));  // one direction only
  EXPECT_TRUE(eq(TextsEqualIgnoringBlanks, "1 2", "12 "));
  EXPECT_FALSE(eq(TextsEqualIgnoringBlanks, "12", "123"));
  const std::string a = "12.A", b = "12 A";
  // A point and a blank count as the same here. The hyphen of 12-A is passed over only when the
  // last argument is true.
  EXPECT_TRUE(TextsEqualLoosely(Bytes(a), Bytes(a) + 4, Bytes(b), Bytes(b) + 4, false));
  const std::string c = "12-A", d = "12A";
  EXPECT_FALSE(TextsEqualLoosely(Bytes(c), Bytes(c) + 4, Bytes(d), Bytes(d) + 3, false));
  EXPECT_TRUE(TextsEqualLoosely(Bytes(c), Bytes(c) + 4, Bytes(d), Bytes(d) + 3, true));
  const std::string n9 = "9", n10 = "10";
  // Compared by value: as plain text "9" would come after "10".
  EXPECT_LT(CompareNumberTexts(Bytes(n9), Bytes(n9) + 1, Bytes(n10), Bytes(n10) + 2), 0);
}

}  // namespace
}  // namespace QV
