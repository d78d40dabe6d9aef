/*
 * Checks how a number is scored against another text, from the spelling and digit comparisons up
 * to whole forms and to two words joined into one. Scores are in millionths, 1000000 being a full
 * match and 0 none, and each comparison also reports a kind through its last argument. Form builds
 * the inputs by running the text through the country's dictionary first, because the comparisons
 * work on the record as well as on the characters.
 */
#include "match/tables/NumberWordComparison.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/DefaultAllocator.h"
#include "match/tables/NumberFormDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;

// A form of `text` with the record the country's dictionary gives it.
WordForm Form(const char* text, std::int32_t country = kUSA) {
  WordForm f = EmptyWordForm;
  // The form points at the caller's characters, so the text must outlive it; literals and the
  // named longWord string do.
  f.m_psText = reinterpret_cast<const std::uint8_t*>(text);
  f.m_i32Length = static_cast<std::int32_t>(std::strlen(text));
  LookupNumberForm(country, f.m_psText, static_cast<std::uint32_t>(f.m_i32Length), 0,
                   f.m_DictEntry);
  return f;
}

struct Case {
  const char* number;
  const char* other;
  std::int32_t country;
  std::int32_t mode;
  std::int32_t score;
  std::int32_t kind;
};

TEST(NumberWordComparison, CompareAsNumber) {
  // Digits against digits with a suffix give 860000, and swapping the two sides changes the kind
  // from 1 to 5. A spelled number may match as cardinal or ordinal, so "FIVE" equals "FIFTH". For
  // Canada the mode matters: "TWENTYFIRST" against "21ST" scores only in mode 1, while "VINGT ET
  // UN" matches 21 in mode 0 too.
  const Case cases[] = {
      {"21", "21", kUSA, 1, 1000000, 6},
      {"21", "21ST", kUSA, 1, 860000, 1},
      {"21ST", "21", kUSA, 1, 860000, 5},
      {"21", "213", kUSA, 1, 0, 0},
      {"21", "21A", kUSA, 1, 860000, 5},
      {"TWENTYFIRST", "21ST", kUSA, 1, 860000, 1},
      {"TWENTYFIRST", "21ST", kCAN, 0, 0, 0},
      {"TWENTYFIRST", "21ST", kCAN, 1, 860000, 1},
      {"21", "TWENTYONE", kUSA, 1, 1000000, 6},
      {"21", "TWENTYONR", kUSA, 1, 944444, 6},
      {"21", "TWENTYFIRST", kUSA, 1, 1000000, 6},
      {"21", "TWENTYFIRST", kCAN, 0, 0, 0},
      {"21", "VINGT ET UN", kCAN, 0, 1000000, 6},
      {"21", "MAIN", kUSA, 1, 0, 0},
      {"FIVE", "CINQ", kCAN, 1, 1000000, 6},
      {"FIVE", "FIFTH", kUSA, 1, 1000000, 6},
      {"FIVE", "FIFT", kUSA, 1, 944444, 6},
      {"FIVE", "SIX", kUSA, 1, 0, 0},
      {"FOURTH", "FOUR", kUSA, 1, 1000000, 6},
      {"XXI", "21", kUSA, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting at 99 shows that the kind is written even when the score is 0.
    std::int32_t kind = 99;
    const WordForm t = Form(c.number, c.country);
    // The first form must be a known number here; the second may be any text, such as "MAIN".
    ASSERT_NE(t.m_DictEntry.m_i32Value, -1) << c.number;
    EXPECT_EQ(CompareAsNumber(t, Form(c.other, c.country), c.country, c.mode, kind), c.score)
        << c.number << " / " << c.other;
    EXPECT_EQ(kind, c.kind) << c.number << " / " << c.other;
  }
}

TEST(NumberWordComparison, SpellingScore) {
  std::int32_t common = 0, kind = 0;
  EXPECT_EQ(SpellingScore(Form("SEVEN"), Form("SEVEN"), 4, common, kind), 1000000);
  EXPECT_EQ(common, 5);
  EXPECT_EQ(kind, 6);
  // The value equals half of 1 + 2 * 4 / (5 + 4), with 4 common characters in lengths 5 and 4. The
  // TWENTYFRST case below fits the same sum: 10 common in 11 and 10 give 976190.
  EXPECT_EQ(SpellingScore(Form("SEVEN"), Form("SEVN"), 4, common, kind), 944444);
  // Four characters are common here as well, yet the swapped ending scores 0, so reaching the
  // count passed as third argument is not enough.
  EXPECT_EQ(SpellingScore(Form("SEVEN"), Form("SEVNE"), 4, common, kind), 0);
  EXPECT_EQ(common, 4);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(SpellingScore(Form("SEVEN"), Form("SEVENTEENTH"), 4, common, kind), 0);
  EXPECT_EQ(common, 0);  // the length test failed
  EXPECT_EQ(SpellingScore(Form("TWENTYFIRST"), Form("TWENTYFRST"), 4, common, kind), 976190);
  // Texts above 50 characters are never variants.
  const std::string longWord(51, 'A');
  EXPECT_EQ(SpellingScore(Form(longWord.c_str()), Form(longWord.c_str()), 4, common, kind), 0);
}

TEST(NumberWordComparison, DigitText) {
  std::int32_t kind = 99;
  // The score rises with the number of digits: 810000 for one, 950000 for seven, and 860000 for
  // the two-digit cases of CompareAsNumber.
  EXPECT_EQ(CompareDigitText(reinterpret_cast<const std::uint8_t*>("7"), Form("7TH"), kind),
            810000);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(CompareDigitText(reinterpret_cast<const std::uint8_t*>(""), Form("7"), kind), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(CompareDigitText(reinterpret_cast<const std::uint8_t*>("1234567"), Form("1234567X"),
                             kind),
            950000);
  EXPECT_EQ(kind, 5);
}

TEST(NumberWordComparison, JoinedWords) {
  ZBRL::DefaultAllocator allocator;
  std::int32_t kind = 99;
  EXPECT_EQ(CompareNumberWithJoinedWords(&allocator, Form("21"), Form("TWENTY"), Form("ONE"), kUSA,
                                         1, kind),
            1000000);
  EXPECT_EQ(kind, 6);
  EXPECT_EQ(CompareNumberWithJoinedWords(&allocator, Form("21", kFRA), Form("VINGT", kFRA),
                                         Form("UN", kFRA), kFRA, 1, kind),
            0);  // "VINGT UN" is no spelling of "VINGT ET UN"
  // French compounds are joined with a hyphen.
  EXPECT_EQ(CompareNumberWithJoinedWords(&allocator, Form("22", kFRA), Form("VINGT", kFRA),
                                         Form("DEUX", kFRA), kFRA, 1, kind),
            1000000);
  // The cardinal is too far from the joined ordinal to let it be tried.
  EXPECT_EQ(CompareNumberWithJoinedWords(&allocator, Form("22", kESP), Form("VIGESIMO", kESP),
                                         Form("SEGUNDO", kESP), kESP, 1, kind),
            0);
  // Joining digit texts is no match, although "2" and "1" would read as 21.
  EXPECT_EQ(CompareNumberWithJoinedWords(&allocator, Form("21"), Form("2"), Form("1"), kUSA, 1,
                                         kind),
            0);
  EXPECT_EQ(CompareNumberWithJoinedWords(&allocator, Form("21"), Form("A"), Form("B"), kUSA, 1,
                                         kind),
            0);
  // The allocator outlives all the calls above, so this catches a joined text that any of them
  // failed to release, including those that scored 0.
  EXPECT_FALSE(allocator.IsInUse());
}

}  // namespace
}  // namespace QV
