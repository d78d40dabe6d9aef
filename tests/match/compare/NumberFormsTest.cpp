// Number-form tables, Roman letters and the sound bonus.

#include <gtest/gtest.h>

#include <cstdint>

#include "match/compare/NumberForms.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Both numbers default to 3, so the result comes from the table of forms alone. Tests that want
// the number rules to decide pass other numbers.
std::int32_t Forms(std::int32_t country, std::int32_t mode, std::int32_t f1, std::int32_t f2,
                   std::int32_t n1 = 3, std::int32_t n2 = 3) {
  return CompareNumberForms(NumberDescription{n1, f1, 1}, NumberDescription{n2, f2, 1}, country,
                            mode);
}

TEST(NumberFormsTest, TableChoiceByCountryAndMode) {
  EXPECT_EQ(Forms(Country::kDEU, 1, 2, 7), 930000);
  EXPECT_EQ(Forms(Country::kESP, 1, 2, 7), 990000);
  // Canada needs both modes: in mode 0 this pair of forms has no score, while mode 1 gives the
  // 930,000 that Germany has.
  EXPECT_EQ(Forms(Country::kCAN, 0, 2, 7), 0);
  EXPECT_EQ(Forms(Country::kCAN, 1, 2, 7), 930000);
  // Different numbers score 0 whatever their forms are. A negative number gives -1, which keeps
  // "no number to compare" apart from "not equal".
  EXPECT_EQ(Forms(Country::kDEU, 1, 2, 7, 3, 4), 0);
  EXPECT_EQ(Forms(Country::kDEU, 1, 2, 7, -1, 3), -1);
  EXPECT_EQ(Forms(Country::kESP, 1, 1, 1, 12, 12), 1000000);
}

TEST(NumberFormsTest, TablesAreSymmetricWithRowAndColumnZeroEmpty) {
  for (std::int32_t country : {Country::kDEU, Country::kITA, Country::kCAN}) {
    for (std::int32_t mode : {0, 1}) {
      for (int a = 0; a <= 11; ++a) {
        // Checks row zero directly. Column zero follows from the symmetry check in the inner loop,
        // which also starts at 0.
        EXPECT_EQ(NumberFormTableValue(country, mode, 0, a), 0);
        for (int b = 0; b <= 11; ++b) {
          EXPECT_EQ(NumberFormTableValue(country, mode, a, b),
                    NumberFormTableValue(country, mode, b, a))
              << country << " " << a << " " << b;
        }
      }
    }
  }
}

TEST(NumberFormsTest, GroupsOfTheGeneralAndRomanceTables) {
  struct Case {
    int a, b;
    // The general values are read for the USA in mode 1 and the romance values for Mexico in mode
    // 0. Equal forms need not score in full: form 11 against itself has 900,000 in both.
    std::int32_t general, romance;
  } cases[] = {{1, 3, 1000000, 1000000}, {1, 2, 950000, 990000}, {1, 7, 980000, 1000000},
               {1, 9, 950000, 990000},   {2, 9, 980000, 1000000}, {7, 9, 990000, 990000},
               {11, 1, 900000, 900000},  {11, 11, 900000, 900000}, {10, 5, 1000000, 1000000}};
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormTableValue(Country::kUSA, 1, c.a, c.b), c.general) << c.a << "," << c.b;
    EXPECT_EQ(NumberFormTableValue(Country::kMEX, 0, c.a, c.b), c.romance) << c.a << "," << c.b;
  }
  // Canadian rows that the listing gives directly.
  EXPECT_EQ(NumberFormTableValue(Country::kCAN, 0, 7, 8), 950000);
  EXPECT_EQ(NumberFormTableValue(Country::kCAN, 0, 6, 8), 1000000);
  // The general and romance tables give 900,000 for this pair, so form 11 must not be assumed to
  // match in every table.
  EXPECT_EQ(NumberFormTableValue(Country::kCAN, 0, 11, 1), 0);
  EXPECT_EQ(NumberFormTableValue(Country::kCAN, 0, 4, 2), 1000000);
}

TEST(NumberFormsTest, RomanLetters) {
  // The function takes an address and a count of 32-bit units, so the single letters need
  // variables of their own.
  const std::uint32_t L = 'L', X = 'X', C = 'C', I = 'I';
  // The accepted letters depend on the country: Italy reads L as 50, while France refuses L but
  // reads X as 10.
  EXPECT_EQ(RomanLetterNumber(Country::kITA, &L, 1, false).number, 50);
  EXPECT_EQ(RomanLetterNumber(Country::kFRA, &L, 1, false).number, -1);
  EXPECT_EQ(RomanLetterNumber(Country::kFRA, &X, 1, false).number, 10);
  EXPECT_EQ(RomanLetterNumber(Country::kDEU, &C, 1, false).number, -1);
  EXPECT_EQ(RomanLetterNumber(Country::kGBR, &I, 1, false).number, -1);
  // The last argument leaves the number at 1 and changes its form from 7 to 9, which leads to
  // another row in the form tables.
  const NumberDescription second = RomanLetterNumber(Country::kAUT, &I, 1, true);
  EXPECT_EQ(second.number, 1);
  EXPECT_EQ(second.form, 9);
  EXPECT_EQ(second.kind, 4);
  EXPECT_EQ(RomanLetterNumber(Country::kAUT, &I, 1, false).form, 7);
  const std::uint32_t two[2] = {'I', 'I'};
  // Two letters are refused even though II is a Roman numeral, because the function reads a single
  // letter.
  EXPECT_EQ(RomanLetterNumber(Country::kAUT, two, 2, false).number, -1);
}

TEST(NumberFormsTest, SoundBonusAndRules) {
  // The bonus is a share of what is missing to 1,000,000. From the 100,000 missing here, the first
  // argument 3 takes a quarter and 2 takes a tenth.
  EXPECT_EQ(SoundBonus(3, 900000), 25000);
  EXPECT_EQ(SoundBonus(2, 900000), 10000);
  // Half of 99,999 is cut off to 49,999, so the bonus cannot lift a score past the top.
  EXPECT_EQ(SoundBonus(4, 900001), 49999);
  EXPECT_EQ(SoundBonus(1, 900000), 0);
  EXPECT_EQ(SoundBonus(0, 0), 0);
  EXPECT_EQ(SoundRulesOf(1), SoundRules::kGerman);
  EXPECT_EQ(SoundRulesOf(2), SoundRules::kEnglish);
  EXPECT_EQ(SoundRulesOf(8), SoundRules::kSpanish);
  EXPECT_EQ(SoundRulesOf(64), SoundRules::kNone);
}

}  // namespace
