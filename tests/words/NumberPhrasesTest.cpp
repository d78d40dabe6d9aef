/*
 * Pins the classification of number words and phrases held in plain byte strings. IsNumberWord
 * judges one word, CountLeadingNumberWords counts how many such words open a text,
 * ClassifyNumberPhrase names the kind of a whole phrase, and FindNumberWordRow looks a word up by
 * row. The tests also fix the length limits and the results for null and empty input.
 */
#include "words/NumberPhrases.h"

#include <gtest/gtest.h>

#include <string>

namespace QV::ProcessorNumbers {
namespace {

// The first word ends at a space, so " ONE" has an empty first word and fails. Digits may carry an
// ordinal ending that does not fit them, as in "1TH", but nothing may follow the ending: "1STS" is
// refused.
TEST(NumberPhrasesTest, IsNumberWordJudgesTheFirstWord) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"", false},         {" ONE", false},    {"ONE STREET", true}, {"ONETH", true},
      {"TH", false},       {"1ST", true},      {"1TH", true},        {"22ND", true},
      {"1STS", false},     {"one", false},     {"12", true},         {"12A", false},
      {"HUNDREDTH", true}, {"SIXTH", true},    {"FIVETY", true},     {"FOURTY", true},
      {"ZEROTH", true},    {"STREET", false},  {"NINTH", true},      {"NINTHS", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumberWord(c.text), c.expected) << c.text;
  EXPECT_FALSE(IsNumberWord(nullptr));
}

TEST(NumberPhrasesTest, IsNumberWordLengthLimits) {
  // A 4,095-byte text is judged, a 4,096-byte one refused.
  std::string text = "ONE " + std::string(4091, 'A');
  EXPECT_TRUE(IsNumberWord(text.c_str()));
  // One byte more makes 4,096, which crosses the limit although the first word is still ONE.
  text += 'A';
  EXPECT_FALSE(IsNumberWord(text.c_str()));
  // Long digit words are still digit words; long letter words are refused.
  EXPECT_TRUE(IsNumberWord(std::string(2000, '7').c_str()));
  EXPECT_FALSE(IsNumberWord((std::string(1021, 'A') + "TH").c_str()));
}

// Counting stops at the first word that is no number. In "ONE  TWO" the second space leaves an
// empty word after ONE, so the count is 1.
TEST(NumberPhrasesTest, CountLeadingNumberWords) {
  EXPECT_EQ(CountLeadingNumberWords("TWENTY FIRST STREET"), 2u);
  EXPECT_EQ(CountLeadingNumberWords("STREET ONE"), 0u);
  EXPECT_EQ(CountLeadingNumberWords("ONE  TWO"), 1u);
  EXPECT_EQ(CountLeadingNumberWords("ONE HUNDRED 12 3RD"), 4u);
  EXPECT_EQ(CountLeadingNumberWords(nullptr), 0u);
}

TEST(NumberPhrasesTest, CountLeadingNumberWordsScansLongTextsInPlace) {
  // Longer than the old 4,104-byte working copy: counted without copying.
  std::string text;
  // 1,500 times four bytes gives 6,000, well over the limit.
  for (int i = 0; i < 1500; ++i) text += "ONE ";
  EXPECT_EQ(CountLeadingNumberWordsChecked(text.c_str()), 0u);  // 4,096 bytes or more
  // The first word is judged on a text of more than 4,095 bytes: no count.
  EXPECT_EQ(CountLeadingNumberWords(text.c_str()), 0u);
  text.resize(4095);  // 1,023 times "ONE " and "ONE"
  EXPECT_EQ(CountLeadingNumberWordsChecked(text.c_str()), 1024u);
  EXPECT_EQ(CountLeadingNumberWordsChecked(""), 0u);
  EXPECT_EQ(CountLeadingNumberWordsChecked(nullptr), 0u);
}

// Marks around digits are ignored, as in "(12)", but not around a Roman numeral. Words after the
// number matter by kind: "12 MAIN" is no number, while "TWENTY FIRST STREET" still counts as
// ordinal words. ZEROTH is refused here although IsNumberWord accepts it.
TEST(NumberPhrasesTest, ClassifyNumberPhrase) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"(12)", kDigits},          {"-5-", kDigits},              {"XIV", kRomanNumeral},
      {"(XIV)", kNotANumber},     {"FIVETY", kOrdinalWords},     {"FOURTY", kOrdinalWords},
      {"12", kDigits},            {"12TH", kOrdinalNumeral},     {"12 MAIN", kNotANumber},
      {"TWENTY FIRST", kOrdinalWords}, {"TWENTY FIRST STREET", kOrdinalWords},
      {"ONE HUNDRED", kCardinalWords}, {"SIXTY", kCardinalWords}, {"ZEROTH", kNotANumber},
      {"MAIN", kNotANumber},      {"\rONE", kNotANumber},        {"", kNotANumber},
      {"\xA7 3RD;", kOrdinalNumeral}, {"\xB4ONE`", kCardinalWords},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyNumberPhrase(c.text), c.expected) << c.text;
  EXPECT_EQ(ClassifyNumberPhrase(nullptr), kNotANumber);
  EXPECT_EQ(ClassifyNumberPhrase(std::string(1023, '1').c_str()), kDigits);
  // 1,023 bytes is the longest phrase judged; one more is refused even though it holds digits
  // only.
  EXPECT_EQ(ClassifyNumberPhrase(std::string(1024, '1').c_str()), kNotANumber);
}

// The second argument is the number of bytes to compare, and -1 means no row. The expected values
// are positions in the table, so adding or moving rows there changes them.
TEST(NumberPhrasesTest, RepeatedTensRowsAreNeverFound) {
  EXPECT_EQ(FindNumberWordRow("NINETY", 6), 4);
  EXPECT_EQ(FindNumberWordRow("FIVETY", 6), 58);
  EXPECT_EQ(FindNumberWordRow("FIRST", 5), 68);
  EXPECT_EQ(FindNumberWordRow("NINETYX", 6), 4);  // counted bytes only
  EXPECT_EQ(FindNumberWordRow("NINET", 5), -1);
}

}  // namespace
}  // namespace QV::ProcessorNumbers
