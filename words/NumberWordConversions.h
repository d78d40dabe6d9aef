// NumberWordConversions: the ten conversions between the forms an English
// number takes in an address line: digits (21), cardinal words (TWENTY
// ONE), Roman numerals (XXI), ordinal numerals (21ST) and ordinal words
// (TWENTY FIRST). The tenth rewrites a whole line, replacing every run of
// number words by digits; the line splitter passes each line through it so
// that FIRST AVENUE and 1ST AVENUE both become 1 AVENUE.
//
//     QV::ByteText in = QV::ByteText::ConstructFromText("TWENTY ONE MAIN ST"), out;
//     QV::NormalizeNumberWords(&out, &in);   // out: "21 MAIN ST"
//
// Every conversion takes (output, input) and returns a text, normally the
// output. Texts are upper-case words separated by blanks; comparisons are
// exact and case-sensitive. Numbers are unsigned 32-bit: digits are read as
// strtoul reads them (leading white space, a sign, digits; no digits read
// as 0) and cut to their low 32 bits, so "-1" reads as 4,294,967,295.
//
// Contract common to all conversions:
//   * No output: conversions 0-8 return the constant empty text, conversion
//     9 returns null. A null input counts as an empty text (conversion 5:
//     "0").
//   * Conversions 1-6 and 9 empty the output first, so output and input
//     must differ; 0, 7 and 8 may work in place (output == input).
//   * Only RomanToDigits changes its input: it upper-cases it (a-z).
//   * Nothing reports an error: unreadable texts give "0" (2, 3), "0TH" (6),
//     an empty output (5), the input itself (4 at 4000 and above) or the
//     text unchanged (7-9). A refused allocation throws
//     OutOfMemoryException; scratch texts are released as it passes.
//
// Thread-safety: no state between calls; any thread on different texts.

#ifndef QV_WORDS_NUMBERWORDCONVERSIONS_H
#define QV_WORDS_NUMBERWORDCONVERSIONS_H

#include "text/ByteText.h"

namespace QV {

// The number of a conversion, the index into s_apfnNumberConverters.
enum NumberConversion : int {
  kCopyNumberText = 0,
  kDigitsToNumberWords = 1,
  kNumberWordsToDigits = 2,
  kRomanToDigits = 3,
  kDigitsToRoman = 4,
  kOrdinalNumeralToWords = 5,
  kOrdinalWordsToNumeral = 6,
  kDigitsToOrdinalNumeral = 7,
  kOrdinalNumeralToDigits = 8,
  kNormalizeNumberWords = 9,
  kNumberConversionCount = 10,
};

using NumberConverter = const ByteText* (*)(ByteText* output, ByteText* input);

// Any text, the same text.
const ByteText* CopyNumberText(ByteText* output, ByteText* input);
// 1234 -> ONE THOUSAND TWO HUNDRED THIRTY FOUR; 0 -> ZERO. No AND, no hyphens.
const ByteText* DigitsToNumberWords(ByteText* output, ByteText* input);
// TWENTY ONE THOUSAND -> 21000; unknown words are skipped; nothing known -> 0.
// A word smaller than the one before starts a new number that is added
// (TWENTY NINETEEN -> 39); sums wrap in 32 bits.
const ByteText* NumberWordsToDigits(ByteText* output, ByteText* input);
// XXI -> 21 (upper-cases the input); other characters count 0 (ABC -> 100).
const ByteText* RomanToDigits(ByteText* output, ByteText* input);
// 21 -> XXI; a text starting with 0 -> 0; 4000 and above return the input.
const ByteText* DigitsToRoman(ByteText* output, ByteText* input);
// 21ST -> TWENTY FIRST; no ordinal ending -> empty; starting with 0 -> 0.
const ByteText* OrdinalNumeralToWords(ByteText* output, ByteText* input);
// TWENTY FIRST -> 21ST; no number word (MAIN) -> 0TH.
const ByteText* OrdinalWordsToNumeral(ByteText* output, ByteText* input);
// 21 -> 21ST, by the last digit only (11 -> 11ST).
const ByteText* DigitsToOrdinalNumeral(ByteText* output, ByteText* input);
// 21ST -> 21 (the ending need not fit: 21ND -> 21).
const ByteText* OrdinalNumeralToDigits(ByteText* output, ByteText* input);
// TWENTY ONE MAIN ST -> 21 MAIN ST; FIRST AVENUE -> 1 AVENUE. Runs of one
// class are converted together (TWENTY FIRST -> 20 1). The output has single
// blanks and none at either end for a trimmed input.
const ByteText* NormalizeNumberWords(ByteText* output, ByteText* input);

// The ten conversions in the order of NumberConversion.
extern const NumberConverter s_apfnNumberConverters[kNumberConversionCount];

}  // namespace QV

#endif  // QV_WORDS_NUMBERWORDCONVERSIONS_H
