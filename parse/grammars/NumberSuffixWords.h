// NumberSuffixWords: the words that may follow a number directly, per
// country ("1ST", "12BIS", "3EME").
//
// Constant tables; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_NUMBERSUFFIXWORDS_H
#define QV_PARSE_GRAMMARS_NUMBERSUFFIXWORDS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// True for "." and, for the country (a CountryIndex), for a word of its list
// alone or followed by "."; the ordinal endings ST, ND, RD and TH for a
// country without a list of its own. `start` is the character index at which
// the word begins in `text` (the grammars pass 0).
bool IsNumberSuffixWord(const UniString& text, std::int32_t country, std::int32_t start);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_NUMBERSUFFIXWORDS_H
