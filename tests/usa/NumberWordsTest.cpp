// Number-word recognition and the number converters of the US path.

#include <gtest/gtest.h>

#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Checks which texts count as number words, how they are classed, and how numbers are converted
// between digits, words, ordinals and Roman numerals. The converters share one signature: they
// take an output and an input and return a pointer to the result. That lets ExpectConversions run
// any of them over a table, and lets NumberConverterTable hold them by index. The result is
// normally the output itself, but DigitsToRoman shows a case where it is not, so the returned
// pointer matters.
std::string Text(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

// Just the start of the text decides: "5TH AVE" passes, "MAIN 1ST" and " 5" do not. An ordinal
// suffix must be TH or fit the last digit, so "11ST" and "1TH" pass and "2ST" fails. Number words
// may be put together from a stem and an ending, which admits "FIVETY" and "ONETH".
TEST(NumberWordsTest, IsNumberWord) {
  const char* yes[] = {"5",     "123",    "1ST",     "21st",  "103RD",     "4TH",
                       "11ST",  "12ND",   "1TH",     "FIVE",  "five",      "FOURTY",
                       "FIVETY", "ZERO",  "FIFTH",   "EIGHTH", "NINTH",    "TWELFTH",
                       "SEVENTEENTH", "THOUSANDTH", "TWENTIETH", "FORTH", "ONETH", "ZEROTH",
                       "FIRST STREET", "5TH AVE", "SEVEN OAKS"};
  const char* no[] = {"",   " 5",  "2ST", "5T",   "5THS",  "A5",       "TH",
                      "ON", "TENS", "NORTH", "NINES", "MAIN 1ST", "AVE 5"};
  for (const char* t : yes) EXPECT_TRUE(IsNumberWord(t)) << t;
  for (const char* t : no) EXPECT_FALSE(IsNumberWord(t)) << t;
  EXPECT_FALSE(IsNumberWord(nullptr));
}

TEST(NumberWordsTest, CountLeadingNumberWords) {
  EXPECT_EQ(CountLeadingNumberWords("TWENTY FIRST ST"), 2u);
  EXPECT_EQ(CountLeadingNumberWords("ONE HUNDRED"), 2u);
  EXPECT_EQ(CountLeadingNumberWords("ST 5"), 0u);
  // Words are separated by a single blank, so the second blank ends the count after ONE.
  EXPECT_EQ(CountLeadingNumberWords("ONE  TWO"), 1u);
  EXPECT_EQ(CountLeadingNumberWords(""), 0u);
  EXPECT_EQ(CountLeadingNumberWords(nullptr), 0u);
}

// Unlike IsNumberWord, the whole text must be a number: "21ST AVE" and "FIRST AVE" are None. "MIX"
// is read as a Roman numeral because it is made of valid numeral letters. A single ordinal word at
// the end makes the whole text ordinal, as in "TWENTY FIRST".
TEST(NumberWordsTest, ClassifyNumberWord) {
  const struct {
    const char* text;
    NumberWordKind kind;
  } cases[] = {{"123", NumberWordKind::Digits},
               {"7", NumberWordKind::Digits},
               {"21ST", NumberWordKind::OrdinalDigits},
               {"21st", NumberWordKind::OrdinalDigits},
               {"21ST AVE", NumberWordKind::None},
               {"XIV", NumberWordKind::RomanNumeral},
               {"MIX", NumberWordKind::RomanNumeral},
               {"TWENTY", NumberWordKind::CardinalWords},
               {"ONE HUNDRED", NumberWordKind::CardinalWords},
               {"SECOND", NumberWordKind::OrdinalWords},
               {"TWENTY FIRST", NumberWordKind::OrdinalWords},
               {"FIFTH", NumberWordKind::OrdinalWords},
               {"hundredth", NumberWordKind::OrdinalWords},
               {"FIRST AVE", NumberWordKind::None},
               {"\rFIVE", NumberWordKind::None},
               {"\nFIVE", NumberWordKind::None},
               {"", NumberWordKind::None}};
  for (const auto& c : cases) EXPECT_EQ(ClassifyNumberWord(c.text), c.kind) << c.text;
  // The longest text that is classed has 31 characters; one more gives None, even if all of them
  // are digits.
  EXPECT_EQ(ClassifyNumberWord(std::string(31, '1').c_str()), NumberWordKind::Digits);
  EXPECT_EQ(ClassifyNumberWord(std::string(32, '1').c_str()), NumberWordKind::None);
  EXPECT_EQ(ClassifyNumberWord(nullptr), NumberWordKind::None);
}

struct ConversionCase {
  const char* in;
  const char* out;
};

// The output starts with "OLD", so a converter that adds to it or leaves it alone is noticed. Each
// row must return the output itself, which rules out inputs for which a converter returns
// something else.
void ExpectConversions(NumberConverter convert, std::initializer_list<ConversionCase> cases) {
  for (const ConversionCase& c : cases) {
    TestAllocator allocator;
    ParseString output(&allocator, "OLD");
    const ParseString input(&allocator, c.in);
    const ParseString* result = convert(output, input);
    EXPECT_EQ(result, &output) << c.in;
    EXPECT_EQ(Text(output), c.out) << c.in;
  }
}

// The rows fit one rule: a smaller value is added to the next one, and a larger value is set
// aside. "THREE FIVE HUNDRED" is (3 + 5) x 100 = 800, but "SEVEN FIVE HUNDRED" is 7 + 5 x 100 =
// 507. In the same way "ONE HUNDRED ONE THOUSAND" is 100 + 1 x 1000 = 1100. A hyphen standing
// alone is skipped, while one inside a word makes the word unknown and the result "0".
TEST(NumberConversionsTest, CardinalWordsToDigits) {
  ExpectConversions(&CardinalWordsToDigits,
                    {{"", "0"},
                     {"ZERO", "0"},
                     {"zero", "0"},
                     {"TWENTY FIVE", "25"},
                     {"HUNDRED", "100"},
                     {"ONE HUNDRED TWENTY", "120"},
                     {"TWO HUNDRED THOUSAND", "200000"},
                     {"ONE THOUSAND FIVE HUNDRED", "1500"},
                     {"THREE FIVE HUNDRED", "800"},
                     {"SEVEN FIVE HUNDRED", "507"},
                     {"FIVE TWENTY", "25"},
                     {"FIVE AND TWENTY", "25"},
                     {"ONE HUNDRED ONE THOUSAND", "1100"},
                     {"ONE MILLION TWO HUNDRED THOUSAND", "1200000"},
                     {"MAIN", "0"},
                     {"TWENTY-FIVE", "0"},
                     {"TWENTY - FIVE", "25"},
                     {"TWO BILLION", "2000000000"},
                     // Beyond 32 bits nothing wraps: the text gives "0".
                     {"FIVE BILLION", "0"},
                     {"FOUR BILLION THREE HUNDRED MILLION", "0"},
                     {"NINE HUNDRED BILLION", "0"}});
}

// Reading stops at the first character that is not a digit, so "12B" gives TWELVE, and an empty
// text counts as zero. Negative numbers and those above 2147483647 give an empty text, not a
// wrapped value.
TEST(NumberConversionsTest, DigitsToCardinalWords) {
  ExpectConversions(
      &DigitsToCardinalWords,
      {{"0", "ZERO"},
       {"", "ZERO"},
       {"7", "SEVEN"},
       {"100", "ONE HUNDRED"},
       {"1005", "ONE THOUSAND FIVE"},
       {"123456789", "ONE HUNDRED TWENTY THREE MILLION FOUR HUNDRED FIFTY SIX THOUSAND SEVEN "
                     "HUNDRED EIGHTY NINE"},
       {"20", "TWENTY"},
       {"12B", "TWELVE"},
       {"-5", ""},
       {"2147483647", "TWO BILLION ONE HUNDRED FORTY SEVEN MILLION FOUR HUNDRED EIGHTY THREE "
                      "THOUSAND SIX HUNDRED FORTY SEVEN"},
       {"2147483648", ""},
       {"99999999999999999999999", ""}});
}

// The suffix follows from the value: 21 takes ST and 102 takes ND, but 11 and 12 take TH in spite
// of their last digits. Zero gets no suffix.
TEST(NumberConversionsTest, OrdinalWordsToDigits) {
  ExpectConversions(&OrdinalWordsToDigits, {{"FIRST", "1ST"},
                                            {"TWENTY FIRST", "21ST"},
                                            {"ONE HUNDRED SECOND", "102ND"},
                                            {"TWENTY THIRD", "23RD"},
                                            {"ELEVENTH", "11TH"},
                                            {"TWELFTH", "12TH"},
                                            {"TWENTIETH", "20TH"},
                                            {"FORTIETH", "40TH"},
                                            {"ONE HUNDREDTH", "100TH"},
                                            {"0TH", "0"}});
}

// Only the last word becomes an ordinal, so 21 is TWENTY FIRST. The suffix must be there in full,
// or the result is empty, but it need not fit the digit: "2ST" still gives SECOND. A number too
// large to hold also gives an empty text.
TEST(NumberConversionsTest, OrdinalDigitsToWords) {
  ExpectConversions(&OrdinalDigitsToWords, {{"1ST", "FIRST"},
                                            {"21ST", "TWENTY FIRST"},
                                            {"3RD", "THIRD"},
                                            {"12TH", "TWELFTH"},
                                            {"11TH", "ELEVENTH"},
                                            {"40TH", "FORTIETH"},
                                            {"100TH", "ONE HUNDREDTH"},
                                            {"8TH", "EIGHTH"},
                                            {"2ST", "SECOND"},
                                            {"5", ""},
                                            {"5T", ""},
                                            {"0TH", "0"},
                                            {"99999999999TH", ""}});
}

// A smaller numeral before a larger one is subtracted, whatever the pair: "IC" is 100 - 1 = 99.
// Repeats are not limited, so "IIII" is 4, and a hyphen is skipped, so "X-V" is 15. A letter that
// is no numeral makes the result "0".
TEST(NumberConversionsTest, Roman) {
  ExpectConversions(&RomanToDigits, {{"XIV", "14"},
                                     {"xiv", "14"},
                                     {"MCMXCIV", "1994"},
                                     {"IIII", "4"},
                                     {"IC", "99"},
                                     {"X-V", "15"},
                                     {"", "0"},
                                     {"ABE", "0"},
                                     {"0", "0"}});
  // Roman numerals end at 3999. From 4000 on, and for negative numbers, the input comes back
  // unchanged.
  ExpectConversions(&DigitsToRoman, {{"14", "XIV"},
                                     {"1994", "MCMXCIV"},
                                     {"3999", "MMMCMXCIX"},
                                     {"4000", "4000"},
                                     {"12A", "XII"},
                                     {"07", "0"},
                                     {"-3", "-3"},
                                     {"99999999999999", "99999999999999"}});
  // For an empty input the result is a string other than the output, and the output keeps its old
  // text. A caller must therefore read the returned pointer. ExpectConversions cannot cover this
  // case, as it demands the output.
  ParseString output("OLD");
  const ParseString* result = DigitsToRoman(output, ParseString(""));
  EXPECT_EQ(result->GetLength(), 0);
  EXPECT_NE(result, &output);
  EXPECT_EQ(Text(output), "OLD");
}

// An ordinal turns the number words into digits one by one, so "TWENTY FIFTH ST" gives "20 5 ST"
// and not 25. Cardinal words without an ordinal stay words and are only joined, as in "TWENTYONE
// ST". Two ordinals in digits are joined unchanged, and a hyphen standing alone is dropped.
TEST(NumberConversionsTest, NumberWordsToDigitsInText) {
  ExpectConversions(&NumberWordsToDigitsInText, {{"TWENTY FIFTH ST", "20 5 ST"},
                                                 {"FIFTH AVE", "5 AVE"},
                                                 {"5TH AVE", "5 AVE"},
                                                 {"TWENTY ONE ST", "TWENTYONE ST"},
                                                 {"ONE HUNDRED TWENTY ST", "ONEHUNDREDTWENTY ST"},
                                                 {"1ST 2ND", "1ST2ND"},
                                                 {"MAIN ST", "MAIN ST"},
                                                 {"MAIN - ST", "MAIN ST"},
                                                 {"123 MAIN", "123 MAIN"},
                                                 {"XIV", "XIV"},
                                                 {"", ""}});
}

// The enum value is the index into the table, so the enum and the table must keep the same order.
// Each row picks a converter whose result shows that the right function stands in that place.
TEST(NumberConversionsTest, TableOrder) {
  const struct {
    NumberConversion index;
    const char *in, *out;
  } cases[] = {{NumberConversion::Plain, "25", "25"},
               {NumberConversion::DigitsToCardinalWords, "123", "ONE HUNDRED TWENTY THREE"},
               {NumberConversion::CardinalWordsToDigits, "TWENTY FIVE", "25"},
               {NumberConversion::RomanToDigits, "XIV", "14"},
               {NumberConversion::DigitsToRoman, "14", "XIV"},
               {NumberConversion::OrdinalDigitsToWords, "21ST", "TWENTY FIRST"},
               {NumberConversion::OrdinalWordsToDigits, "TWENTY FIRST", "21ST"},
               {NumberConversion::AddOrdinalSuffix, "21", "21ST"},
               {NumberConversion::RemoveOrdinalSuffix, "21ST", "21"},
               {NumberConversion::NumberWordsInText, "TWENTY FIFTH ST", "20 5 ST"}};
  for (const auto& c : cases) {
    ParseString output;
    // The returned pointer can be ignored here because no row has the empty input for which the
    // result lies elsewhere.
    NumberConverterTable[static_cast<int>(c.index)](output, ParseString(c.in));
    EXPECT_EQ(Text(output), c.out) << static_cast<int>(c.index);
  }
}

// Inputs and output use the same counting allocator, so a count of 0 means that neither the texts
// read, the longest of 25 characters, nor the results and working steps took a block.
TEST(NumberConversionsTest, ShortNumbersAllocateNothing) {
  TestAllocator allocator;
  ParseString output(&allocator);
  CardinalWordsToDigits(output, ParseString(&allocator, "ONE THOUSAND FIVE HUNDRED"));
  OrdinalDigitsToWords(output, ParseString(&allocator, "21ST"));
  NumberWordsToDigitsInText(output, ParseString(&allocator, "TWENTY FIFTH ST"));
  EXPECT_EQ(allocator.Allocations(), 0);
}

}  // namespace
}  // namespace QV
