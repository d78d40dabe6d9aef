// KeywordTableKeys: the key form of the place-name keyword tables (known
// names, district names, organisation names): the text converted to Latin
// and upper-cased, without blanks and punctuation, a text of more than 57
// characters cut to its first 55 and the count of the characters cut, then
// the country's three-letter code.
//
//     UniString w = text("Colonia Roma");
//     FoldKeywordKeyText(w, Country::kMEX);   // w "COLONIAROMA"
//     FinishKeywordKey(w, Country::kMEX);     // w "COLONIAROMAMEX"
//
// Keys never exceed what the look-up takes (60 characters) except with a
// three-digit count, which the look-up then refuses; nothing is cut into a
// fixed buffer here.
#ifndef QV_PARSE_GRAMMARS_KEYWORDTABLEKEYS_H
#define QV_PARSE_GRAMMARS_KEYWORDTABLEKEYS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// Empty, or made only of blanks (U+0020).
bool IsBlankText(const UniString& text);
// Converts the text for `conversionCountry` (pass 0) and upper-cases it;
// returns that form. Then filter pass 0 and every U+0020 removed; a text
// that leaves nothing (or white space only) takes the returned form back.
UniString FoldKeywordKeyText(UniString& text, std::int32_t conversionCountry);
// The 55-character cut of a text over 57 characters, then the alpha-3 code
// of `country`.
void FinishKeywordKey(UniString& text, std::int32_t country);
// Both steps; a copy of the caller's text becomes the key.
UniString BuildKeywordKey(const UniString& text, std::int32_t conversionCountry,
                          std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_KEYWORDTABLEKEYS_H
