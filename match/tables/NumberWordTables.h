// The cardinal and ordinal words of the numbers 1 to 31 in six languages,
// prepared as WordForms for the number-word comparison ("21" against
// "TWENTYONE" or "VIGESIMO PRIMEIRO").
//
//     NumberWordPair pairs[2];
//     int n = GetNumberWordPairs(21, Country::kCAN, pairs[0], pairs[1]);  // 2: English, French
//
// Each pair carries a threshold: the length of the longest common
// subsequence of its two words, less one (0 when they share no letter).
// Constant data; any thread.

#ifndef QV_MATCH_TABLES_NUMBERWORDTABLES_H
#define QV_MATCH_TABLES_NUMBERWORDTABLES_H

#include <cstdint>

#include "match/tables/WordForm.h"

namespace QV {

struct NumberWordPair {
  WordForm m_Cardinal;
  WordForm m_Ordinal;
  std::uint8_t m_ui8Threshold;
};

enum NumberWordLanguage : std::int32_t {
  kNumberWordsEnglish,
  kNumberWordsFrench,
  kNumberWordsSpanish,
  kNumberWordsItalian,
  kNumberWordsBrazil,
  kNumberWordsPortugal,
  kNumberWordLanguages
};

// The pair of `number` (0..31; entry 0 is two empty forms) in a language.
NumberWordPair NumberWordPairOf(NumberWordLanguage language, std::int32_t number);

// Fills the pairs of `number` for `country`: 0 for a number outside 1..31 or
// a country without a table (outputs untouched); CAN: English into `first`,
// French into `second`, 2; any other country with a table: its pair into
// `first`, 1.
int GetNumberWordPairs(std::int32_t number, std::int32_t country, NumberWordPair& first,
                       NumberWordPair& second);

}  // namespace QV

#endif  // QV_MATCH_TABLES_NUMBERWORDTABLES_H
