// OrdinalSuffixWords: the ordinal suffix written after a number (21ST,
// 3EME, 5TE, 1º) per country, and the short words some countries put in
// front of a flat, room or floor number (Z 12 in Austria and Switzerland,
// F 3 in Hong Kong).
//
//     IsNumberWithOrdinalSuffix(word("21ST"), Country::kGBR);   // true
//     IsOrdinalSuffixWord(word("EME"), Country::kFRA, 0);       // true
//
// The tokenizer asks IsOrdinalSuffixWord for the letters that follow a
// digit token, in almost every address: it compares in place and allocates
// nothing.
//
// Thread-safety: constant lists; any number of threads.
#ifndef QV_PARSE_GRAMMARS_ORDINALSUFFIXWORDS_H
#define QV_PARSE_GRAMMARS_ORDINALSUFFIXWORDS_H

#include <cstdint>

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

// A suffix of the country's list stands at character `from` and ends the
// word, or is followed by a full stop that ends it.
bool IsOrdinalSuffixAt(const UniString& word, std::int32_t country, std::uint32_t from);
// "." alone, or IsOrdinalSuffixAt.
bool IsOrdinalSuffixWord(const UniString& word, std::int32_t country, std::uint32_t from);
// Leading digits followed by an ordinal suffix of the country (21ST).
bool IsNumberWithOrdinalSuffix(const UniString& word, std::int32_t country);
// A house-number marker, or the match text is the country's unit-marker
// word (AUT, CHE "Z"; HKG "F"; POL "M"; ALB "P"; AUS "VLLA").
bool IsUnitMarkerToken(const TextSegment& s, const ParseWorkspace* settings,
                       GeneralParser* parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_ORDINALSUFFIXWORDS_H
