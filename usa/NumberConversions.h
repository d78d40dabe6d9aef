// NumberConversions: converting between number words, digits, ordinals and
// Roman numerals in US text.
//
//     ParseString digits(allocator);
//     CardinalWordsToDigits(digits, ParseString(allocator, "TWENTY FIVE"));  // "25"
//     NumberConverterTable[static_cast<int>(NumberConversion::RomanToDigits)](digits, roman);
//
// Every converter takes (output, input), clears the output before it reads
// the input (so the two must be different strings) and returns the string
// that holds the result: the output, except DigitsToRoman of an empty input,
// which returns the shared empty keyword entry and leaves the output alone.
// Temporaries live on the input's allocator; numbers in addresses are short,
// so a conversion normally allocates nothing.
//
// Nothing wraps: a cardinal text whose value passes 4,294,967,295 gives "0";
// digits above 2,147,483,647 give no cardinal words; a Roman total saturates.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_NUMBERCONVERSIONS_H
#define QV_USA_NUMBERCONVERSIONS_H

#include <cstddef>
#include <cstdint>

#include "usa/ParseString.h"

namespace QV {

using NumberConverter = const ParseString* (*)(ParseString& output, const ParseString& input);

// Index of NumberConverterTable; the values are an interface.
enum class NumberConversion : std::int32_t {
  Plain = 0,
  DigitsToCardinalWords = 1,
  CardinalWordsToDigits = 2,
  RomanToDigits = 3,
  DigitsToRoman = 4,
  OrdinalDigitsToWords = 5,
  OrdinalWordsToDigits = 6,
  AddOrdinalSuffix = 7,
  RemoveOrdinalSuffix = 8,
  NumberWordsInText = 9,
};

inline constexpr std::size_t kNumberConverterCount = 10;
extern const NumberConverter NumberConverterTable[kNumberConverterCount];

// "TWENTY FIVE" → "25"; words that cannot continue a number start a new one
// that is added ("ONE THOUSAND FIVE HUNDRED" → "1500"); no number word → "0".
const ParseString* CardinalWordsToDigits(ParseString& output, const ParseString& input);
// The decimal value at the start of the input (as strtol reads it) in
// words: "123" → "ONE HUNDRED TWENTY THREE", "0" → "ZERO"; negative → empty.
const ParseString* DigitsToCardinalWords(ParseString& output, const ParseString& input);
// "TWENTY FIRST" → "21ST": the suffix comes from the last word.
const ParseString* OrdinalWordsToDigits(ParseString& output, const ParseString& input);
// "21ST" → "TWENTY FIRST"; an input without a two-letter suffix → empty.
const ParseString* OrdinalDigitsToWords(ParseString& output, const ParseString& input);
// "XIV" → "14"; other characters count 0 and stop a subtraction.
const ParseString* RomanToDigits(ParseString& output, const ParseString& input);
// "14" → "XIV" below 4000; 4000 and above → a copy of the input.
const ParseString* DigitsToRoman(ParseString& output, const ParseString& input);
// The text with lone number words and ordinals replaced by plain digits:
// "TWENTY FIFTH ST" → "20 5 ST". Neighbouring words of one kind are joined
// and then stay as they are ("TWENTY ONE ST" → "TWENTYONE ST").
const ParseString* NumberWordsToDigitsInText(ParseString& output, const ParseString& input);

// "ONE" to "NINETEEN" for 1..19; nothing otherwise.
void AppendNumberWordBelowTwenty(ParseString& output, std::uint32_t value);
// The tens word of 20..99 and its unit word, trimmed ("TWENTY", "TWENTY ONE").
void AppendNumberWordsBelowHundred(ParseString& output, std::uint32_t value);
// The words of 0..999, trimmed.
void NumberBelowThousandToWords(ParseString& output, std::uint32_t value);
// The Roman letters of one decimal digit with the given letters for ten,
// five and one.
void AppendRomanDigit(ParseString& output, std::uint32_t digit, const char* ten,
                      const char* five, const char* one);

}  // namespace QV

#endif  // QV_USA_NUMBERCONVERSIONS_H
