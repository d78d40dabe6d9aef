/*
 * Exercises the conversions between digits, number words, Roman numerals and ordinals, mostly
 * through the table s_apfnNumberConverters, which is indexed by NumberConversion. A conversion
 * takes an output and an input text and returns a pointer to its result, which need not be the
 * output object. The shared helper therefore reads the returned pointer. Direct calls cover what
 * the helper cannot show: which object is returned, changes to the input, in-place use and a null
 * output.
 */
#include "words/NumberWordConversions.h"

#include <gtest/gtest.h>

#include <string>

namespace QV {
namespace {

// One input with the text its conversion must return.
struct Case {
  const char* input;
  const char* expected;
};

// Runs conversion `conversion` on every case with a fresh output.
void ExpectConversions(NumberConversion conversion, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ByteText input = ByteText::ConstructFromText(c.input);
    // The old content shows up in the result if a conversion appends to the output instead of
    // replacing it.
    ByteText output = ByteText::ConstructFromText("stale");
    const ByteText* result = s_apfnNumberConverters[conversion](&output, &input);
    // Stops the helper before the null pointer would be read below; the calling test itself goes
    // on.
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result->GetText(), c.expected) << "conversion " << conversion << " of " << c.input;
    // The stored length is checked apart from the characters, since comparing C strings would not
    // notice a length that disagrees with them.
    EXPECT_EQ(result->GetLength(), std::string(c.expected).size());
  }
}

// One plain example per conversion ties each enumerator to its table entry, so a table in a
// different order from the enumeration fails here.
TEST(NumberWordConversionsTest, TableFromThePurposeOfEachConversion) {
  ExpectConversions(kCopyNumberText, {{"ABC 12", "ABC 12"}, {"", ""}});
  ExpectConversions(kDigitsToNumberWords, {{"1234", "ONE THOUSAND TWO HUNDRED THIRTY FOUR"}});
  ExpectConversions(kNumberWordsToDigits, {{"TWENTY ONE THOUSAND", "21000"}});
  ExpectConversions(kRomanToDigits, {{"XXI", "21"}});
  ExpectConversions(kDigitsToRoman, {{"21", "XXI"}});
  ExpectConversions(kOrdinalNumeralToWords, {{"21ST", "TWENTY FIRST"}});
  ExpectConversions(kOrdinalWordsToNumeral, {{"TWENTY FIRST", "21ST"}});
  ExpectConversions(kDigitsToOrdinalNumeral, {{"21", "21ST"}});
  ExpectConversions(kOrdinalNumeralToDigits, {{"21ST", "21"}});
  ExpectConversions(kNormalizeNumberWords, {{"TWENTY ONE MAIN ST", "21 MAIN ST"}});
}

// The input is read as an unsigned 32-bit number: leading spaces are skipped, reading stops at the
// first other character ("  17B" is 17), no digits means 0, and "-1" wraps to 4294967295. Groups
// of zero add no words, so 2000005 is TWO MILLION FIVE.
TEST(NumberWordConversionsTest, DigitsToNumberWords) {
  ExpectConversions(kDigitsToNumberWords,
                    {{"0", "ZERO"},
                     {"", "ZERO"},
                     {"105", "ONE HUNDRED FIVE"},
                     {"100", "ONE HUNDRED"},
                     {"1000", "ONE THOUSAND"},
                     {"1000000", "ONE MILLION"},
                     {"2000005", "TWO MILLION FIVE"},
                     {"20", "TWENTY"},
                     {"  17B", "SEVENTEEN"},
                     {"4294967295",
                      "FOUR BILLION TWO HUNDRED NINETY FOUR MILLION NINE HUNDRED SIXTY SEVEN "
                      "THOUSAND TWO HUNDRED NINETY FIVE"},
                     {"-1",
                      "FOUR BILLION TWO HUNDRED NINETY FOUR MILLION NINE HUNDRED SIXTY SEVEN "
                      "THOUSAND TWO HUNDRED NINETY FIVE"}});
}

// Small numbers add up until a multiplier applies to them: TWENTY THREE HUNDRED is (20 + 3) * 100
// = 2300, and NINE EIGHT SEVEN is 9 + 8 + 7 = 24. A multiplier without a number before it counts
// once, so HUNDRED is 100. Unknown words add nothing, which is why AND may stand inside a number,
// and TWENTY-ONE, being one unknown word, gives 0.
TEST(NumberWordConversionsTest, NumberWordsToDigits) {
  ExpectConversions(kNumberWordsToDigits, {{"TWO THOUSAND FIVE HUNDRED", "2500"},
                                           {"ONE HUNDRED TWENTY THREE", "123"},
                                           {"TWENTY THREE HUNDRED", "2300"},
                                           {"HUNDRED", "100"},
                                           {"ONE MILLION TWO HUNDRED THOUSAND", "1200000"},
                                           {"TWENTY NINETEEN", "39"},
                                           {"", "0"},
                                           {"AND", "0"},
                                           {"TWENTY-ONE", "0"},
                                           {"ZERO", "0"},
                                           {"ZERO ONE", "1"},
                                           {"ONE  HUNDRED", "100"},
                                           {"ONE HUNDRED AND FIVE", "105"},
                                           {"NINE EIGHT SEVEN", "24"}});
}

TEST(NumberWordConversionsTest, NumberWordsToDigitsOnLongDescendingTexts) {
  // Every word starts a new number: the sum, without nesting per word.
  std::string words;
  for (int i = 0; i < 5000; ++i) words += (i % 2 == 0) ? "NINE " : "EIGHT ";
  ByteText input = ByteText::ConstructFromText(words.c_str());
  ByteText output;
  // 5,000 words make 2,500 pairs of NINE and EIGHT, each worth 17, so the sum is 42500.
  EXPECT_STREQ(NumberWordsToDigits(&output, &input)->GetText(), std::to_string(2500 * 17).c_str());
}

// A smaller numeral before a larger one is subtracted, whatever the pair: IC is 100 - 1 = 99.
// Repeats are not limited, so IIII is 4. In "ABC" only the C has a value, while a leading 0 makes
// the result 0.
TEST(NumberWordConversionsTest, RomanToDigits) {
  ExpectConversions(kRomanToDigits, {{"XIV", "14"},
                                     {"MCMXCIV", "1994"},
                                     {"IIII", "4"},
                                     {"IC", "99"},
                                     {"MMXX", "2020"},
                                     {"", "0"},
                                     {"ABC", "100"},
                                     {"0XI", "0"}});
  ByteText input = ByteText::ConstructFromText("iv");
  ByteText output;
  EXPECT_STREQ(RomanToDigits(&output, &input)->GetText(), "4");
  // The conversion puts the caller's input into upper case in place, so an input that must keep
  // its spelling has to be copied first.
  EXPECT_STREQ(input.GetText(), "IV");
}

// A leading zero gives "0" whatever follows it, as in "007" and "05".
TEST(NumberWordConversionsTest, DigitsToRoman) {
  ExpectConversions(kDigitsToRoman, {{"1994", "MCMXCIV"},
                                     {"3999", "MMMCMXCIX"},
                                     {"4", "IV"},
                                     {"40", "XL"},
                                     {"007", "0"},
                                     {"0", "0"},
                                     {"05", "0"}});
  ByteText input = ByteText::ConstructFromText("4000");
  ByteText output = ByteText::ConstructFromText("X");
  // Above 3999 the input object itself comes back and the output is emptied, so a caller that
  // reads only the output loses the number. A negative number is returned in the same way.
  EXPECT_EQ(DigitsToRoman(&output, &input), &input);
  EXPECT_TRUE(output.IsEmpty());
  ByteText negative = ByteText::ConstructFromText("-1");
  EXPECT_EQ(DigitsToRoman(&output, &negative), &negative);
  ByteText empty;
  const ByteText* result = DigitsToRoman(&output, &empty);
  // An empty input gives an empty text that is not the output object.
  EXPECT_NE(result, &output);
  EXPECT_TRUE(result->IsEmpty());
}

// The number is spelled out and its last word made ordinal: 21 becomes TWENTY ONE, then TWENTY
// FIRST. The ending must be there but need not fit, so "22ST" is TWENTY SECOND, while "21" without
// one gives an empty text.
TEST(NumberWordConversionsTest, OrdinalNumeralToWords) {
  ExpectConversions(kOrdinalNumeralToWords, {{"1ST", "FIRST"},
                                             {"21ST", "TWENTY FIRST"},
                                             {"22ST", "TWENTY SECOND"},
                                             {"20TH", "TWENTIETH"},
                                             {"12TH", "TWELFTH"},
                                             {"100TH", "ONE HUNDREDTH"},
                                             {"1000000TH", "ONE MILLIONTH"},
                                             {"2ND", "SECOND"},
                                             {"3RD", "THIRD"},
                                             {"23RD", "TWENTY THIRD"},
                                             {"8TH", "EIGHTH"},
                                             {"90TH", "NINETIETH"},
                                             {"14TH", "FOURTEENTH"},
                                             {"21", ""},
                                             {"ST", ""},
                                             {"0TH", "0"}});
  ByteText output;
  // A null input is accepted and reads as zero.
  EXPECT_STREQ(OrdinalNumeralToWords(&output, nullptr)->GetText(), "0");
}

// Words that hold no number count as 0 and still get an ending, so "MAIN" and the empty text give
// "0TH". The irregular spelling NINETH is accepted beside the regular ordinals.
TEST(NumberWordConversionsTest, OrdinalWordsToNumeral) {
  ExpectConversions(kOrdinalWordsToNumeral, {{"TWENTY FIRST", "21ST"},
                                             {"FIRST", "1ST"},
                                             {"TWENTIETH", "20TH"},
                                             {"ELEVENTH", "11TH"},
                                             {"TWELFTH", "12TH"},
                                             {"ONE HUNDRED FIRST", "101ST"},
                                             {"NINETH", "9TH"},
                                             {"MAIN", "0TH"},
                                             {"SECOND", "2ND"},
                                             {"THIRTIETH", "30TH"},
                                             {"HUNDREDTH", "100TH"},
                                             {"", "0TH"},
                                             {"0TH", "0"}});
}

// An input that does not end in a digit, such as "4B" or the empty text, comes back unchanged.
TEST(NumberWordConversionsTest, DigitsToOrdinalNumeralByTheLastDigitOnly) {
  ExpectConversions(kDigitsToOrdinalNumeral, {{"11", "11ST"},
                                              {"12", "12ND"},
                                              {"13", "13RD"},
                                              {"21", "21ST"},
                                              {"40", "40TH"},
                                              {"111", "111ST"},
                                              {"4B", "4B"},
                                              {"", ""}});
}

// The ending is cut off only at the very end and only after a digit: "ST" alone and "1ST." stay as
// they are. It need not fit the number, and what stands before the digit is kept, as in "A1ST".
TEST(NumberWordConversionsTest, OrdinalNumeralToDigits) {
  ExpectConversions(kOrdinalNumeralToDigits, {{"21ST", "21"},
                                              {"12ND", "12"},
                                              {"A1ST", "A1"},
                                              {"21ND", "21"},
                                              {"ST", "ST"},
                                              {"1ST.", "1ST."}});
}

// The same object serves as input and output, so a conversion must not clear its output before it
// has read the input. Each step works on the text the step before it left.
TEST(NumberWordConversionsTest, InPlaceConversions) {
  ByteText text = ByteText::ConstructFromText("21ST");
  EXPECT_EQ(OrdinalNumeralToDigits(&text, &text), &text);
  EXPECT_STREQ(text.GetText(), "21");
  EXPECT_EQ(DigitsToOrdinalNumeral(&text, &text), &text);
  EXPECT_STREQ(text.GetText(), "21ST");
  EXPECT_EQ(CopyNumberText(&text, &text), &text);
  EXPECT_STREQ(text.GetText(), "21ST");
}

TEST(NumberWordConversionsTest, NoOutput) {
  ByteText input = ByteText::ConstructFromText("21");
  // Relies on kNormalizeNumberWords coming after the other conversions in the enumeration, since
  // it is the one that answers a null output differently.
  for (int i = 0; i < kNormalizeNumberWords; ++i) {
    const ByteText* result = s_apfnNumberConverters[i](nullptr, &input);
    ASSERT_NE(result, nullptr) << i;
    EXPECT_TRUE(result->IsEmpty()) << i;
  }
  // Here a null output gives a null result, not an empty text, so callers need a check of their
  // own.
  EXPECT_EQ(NormalizeNumberWords(nullptr, &input), nullptr);
  EXPECT_STREQ(input.GetText(), "21");
}

// Neighbouring cardinal words merge into one number, even across two spaces, but an ordinal is
// converted by itself: TWENTY FIRST becomes "20 1", not 21. A text without number words is kept,
// and "1ST 2ND" also stays as written, although "1ST AVENUE" loses its ending.
TEST(NumberWordConversionsTest, NormalizeNumberWords) {
  ExpectConversions(kNormalizeNumberWords, {{"TWENTY ONE MAIN ST", "21 MAIN ST"},
                                            {"1ST AVENUE", "1 AVENUE"},
                                            {"FIRST AVENUE", "1 AVENUE"},
                                            {"TWENTIETH ST", "20 ST"},
                                            {"FLAT 12 BLOCK C", "FLAT 12 BLOCK C"},
                                            {"NORTH STREET", "NORTH STREET"},
                                            {"ONE HUNDRED", "100"},
                                            {"ONE  HUNDRED", "100"},
                                            {"TWENTY FIRST", "20 1"},
                                            {"MAIN ST TWENTY", "MAIN ST 20"},
                                            {"SEVENTH FLOOR 3RD", "7 FLOOR 3"},
                                            {"1ST 2ND", "1ST 2ND"},
                                            {"", ""}});
}

}  // namespace
}  // namespace QV
