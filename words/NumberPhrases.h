// NumberPhrases: number words of the processor tokenizer's 8-bit texts.
//
// The line splitter works on upper-case 8-bit lines of English-language
// addresses. Before it joins tokens into a house number or an ordinal street
// name it asks three questions answered here on plain NUL-terminated byte
// strings: is the first word a number word, how many number words does a
// text begin with, and what kind of number does a text start with.
//
//     ProcessorNumbers::IsNumberWord("ONE STREET")            -> true
//     ProcessorNumbers::CountLeadingNumberWords("TWENTY FIRST STREET") -> 2
//     ProcessorNumbers::ClassifyNumberPhrase("TWENTY FIRST")  -> 5
//
// Comparisons are exact and case-sensitive: "one" is no number word. The
// functions live in their own namespace because the US parser keeps a
// different, case-folding family under the same names.
//
// Thread-safety: pure functions over caller data and constant tables.

#ifndef QV_WORDS_NUMBERPHRASES_H
#define QV_WORDS_NUMBERPHRASES_H

#include <cstdint>

namespace QV::ProcessorNumbers {

// The kind of a number phrase; the values are an interface of the tokenizer.
enum NumberPhraseClass : int {
  kNotANumber = 0,
  kDigits = 1,
  kCardinalWords = 2,
  kRomanNumeral = 3,
  kOrdinalNumeral = 4,  // digits followed by ST, ND, RD or TH
  kOrdinalWords = 5,    // also the spellings FIVETY and FOURTY
};

// Number of rows of the number-word table (rows 0-31 cardinals, 32-68
// ordinals and variant spellings).
inline constexpr int kNumberWordRows = 69;

// The table row of `word` (exact comparison, first row wins), or -1.
int FindNumberWordRow(const char* word, std::uint32_t length);

// Judges the first word of `text` (the bytes before the first blank): a
// digit string, digits followed by exactly ST, ND, RD or TH, a table word,
// or a table word followed by TH. False for null, empty, a leading blank,
// a text longer than 4,095 bytes or a first word of 1,023 bytes or more
// that is not a digit form.
bool IsNumberWord(const char* text);

// The number of consecutive number words at the start of `text`; words are
// separated by one blank (a second blank ends the count). Scans the text in
// place; null gives 0.
std::uint32_t CountLeadingNumberWords(const char* text);

// 0 for null, empty or a text of 4,096 bytes or more; else
// CountLeadingNumberWords.
std::uint32_t CountLeadingNumberWordsChecked(const char* text);

// The class of a number phrase after the separator bytes at both ends are
// stripped (see NumberPhraseClass). Null, empty, a text starting with LF or
// CR or longer than 1,023 bytes give 0.
int ClassifyNumberPhrase(const char* text);

}  // namespace QV::ProcessorNumbers

#endif  // QV_WORDS_NUMBERPHRASES_H
