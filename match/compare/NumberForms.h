// Number forms and sound agreement: two word-level relations that the pair
// scoring of a word-list comparison adds to plain text similarity.
//
// Number forms: two tokens that stand for the same number score by how
// compatible their written forms are (digits, ordinal endings, number words,
// Roman numerals), from one of three 12 x 12 tables chosen by country and
// mode. Single letters I, V, X and L read as 1, 5, 10 and 50 in the
// countries that write Roman numerals in addresses.
//
//     NumberDescription a{3, 2, 1}, b{3, 7, 4};
//     CompareNumberForms(a, b, Country::kDEU, 1);   // 930,000
//
// Sound agreement: 0 not compared, 1 no agreement, 2 the alternate keys
// agree, 3 a primary key equals the other's alternate, 4 the primary keys
// agree; SoundBonus moves a score a tenth, a quarter or a half of the way to
// 1,000,000 for 2, 3 and 4.
//
// Thread-safety: constant tables, no state.
#pragma once

#include <cstdint>

namespace QV {

enum SoundAgreement : std::int32_t {
  kSoundNotCompared = 0,
  kSoundNoAgreement = 1,
  kSoundAlternatesEqual = 2,
  kSoundPrimaryEqualsAlternate = 3,
  kSoundPrimariesEqual = 4,
};

// The sound rules of a primary language: German and Spanish letter-rule keys,
// English phonetic keys, or none (every other language, Russian included).
enum class SoundRules { kNone, kGerman, kEnglish, kSpanish };
SoundRules SoundRulesOf(std::uint32_t primaryLanguage);

// The bonus that agreement `agreement` adds to `score`: (1,000,000 - score)
// divided by 10, 4 or 2 for agreements 2, 3 and 4; 0 otherwise.
std::int32_t SoundBonus(std::int32_t agreement, std::int32_t score);

// The number a token stands for: value (-1 none), form 0 to 11, kind (0
// none, 1 digits, others as the word standardiser sets them).
struct NumberDescription {
  std::int32_t number = -1;
  std::int32_t form = 0;
  std::int32_t kind = 0;
};

// A single letter read as a Roman numeral in the countries that do: I 1, V 5,
// X 10, L 50 (not in BEL, CAN, CHE, FRA); form 7, or 9 with `secondForm`;
// kind 4. Anything else: none.
NumberDescription RomanLetterNumber(std::int32_t country, const std::uint32_t* units,
                                    std::uint32_t length, bool secondForm);

// Whether `country` reads single letters as Roman numerals.
bool ReadsRomanLetters(std::int32_t country);

// -1 when either number is negative, 0 when they differ, else the table entry
// for the two forms: the Romance table for the Romance-language countries,
// the Canadian table for CAN in mode 0, the general table otherwise.
std::int32_t CompareNumberForms(const NumberDescription& a, const NumberDescription& b,
                                std::int32_t country, std::int32_t mode);

// The table entry itself (0 for forms outside 0..11).
std::int32_t NumberFormTableValue(std::int32_t country, std::int32_t mode, std::int32_t formA,
                                  std::int32_t formB);

}  // namespace QV
