// Number-word comparison of 8-bit word forms: a form that carries a number
// form (its m_DictEntry is set) against one that does not. Recognises one
// number written in digits ("21", "21ST") and in words ("TWENTYONE",
// "TWENTYFIRST"), tolerates small misspellings of number words, compares
// cardinal with ordinal words, accepts English and French words in Canada,
// and scores a number against two words written apart ("TWENTY" "ONE").
//
//     std::int32_t kind;
//     CompareAsNumber(form21, formTwentyOne, Country::kUSA, 1, kind);  // 1,000,000, kind 6
//
// Scores are 0..1,000,000; every operation first sets `kind` to 0. Match
// kinds: 1 the same digits, the other text going on for two or more
// characters; 5 the same digits, the other text going on for one character
// or ending where the digit text goes on with letters; 6 equal, or an
// accepted variant of the number word. No state; the only allocation is the
// joined text of CompareNumberWithJoinedWords, freed before it returns.

#ifndef QV_MATCH_TABLES_NUMBERWORDCOMPARISON_H
#define QV_MATCH_TABLES_NUMBERWORDCOMPARISON_H

#include <cstdint>

#include "base/Allocator.h"
#include "match/tables/WordForm.h"

namespace QV {

// Match kinds of the number-word comparison.
enum NumberMatchKind : std::int32_t {
  kNumberMatchNone = 0,
  kNumberMatchLongTail = 1,
  kNumberMatchShortTail = 5,
  kNumberMatchVariant = 6,
};

// Whether `other` is a spelling variant of `self`: lengths within `limit`,
// and a longest common subsequence (texts of 1..50 characters) that leaves
// at most one letter out (two for words above 7 letters). `common` receives
// that length (0 when the length test failed). Accepted: kind 6 and
// common x 1,000,000 / (both lengths) + 500,000; otherwise 0.
std::int32_t SpellingScore(const WordForm& self, const WordForm& other, std::int32_t limit,
                           std::int32_t& common, std::int32_t& kind);

// A zero-terminated digit text against a form whose text begins with a digit.
std::int32_t CompareDigitText(const std::uint8_t* digits, const WordForm& other,
                              std::int32_t& kind);

// `self` carries the number form; `country` and `mode` (the caller's
// process mode, 0 CERTIFIED) choose the number words and, in Canada in
// mode 0, refuse ordinal words against digits and ordinal variants.
std::int32_t CompareAsNumber(const WordForm& self, const WordForm& other, std::int32_t country,
                             std::int32_t mode, std::int32_t& kind);

// The number `number` against the word `word` joined with the word after it,
// `next` (with a blank or hyphen where the language writes one).
std::int32_t CompareNumberWithJoinedWords(ZBRL::Allocator* allocator, const WordForm& number,
                                          const WordForm& word, const WordForm& next,
                                          std::int32_t country, std::int32_t mode,
                                          std::int32_t& kind);

}  // namespace QV

#endif  // QV_MATCH_TABLES_NUMBERWORDCOMPARISON_H
