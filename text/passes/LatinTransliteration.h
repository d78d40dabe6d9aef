// Latin transliteration: the conversion passes that bring extended Latin
// letters (and, in pass 1, general punctuation) down to ASCII.
//
//   pass 1  TransliterateLatinToAscii  letters spelled out where a language
//           does so ("Müller" -> "Mueller", "Straße" -> "Strasse", "Š" ->
//           "SH"), punctuation to ASCII; with a Cyrillic country (or none)
//           Â Ë Û â ë û read as YA YO YU ya yo yu
//   pass 18 StripLatinDiacritics       every extended Latin letter to one
//           ASCII letter, length unchanged ("Straße" -> "Strase")
//   pass 19 ReduceToLatin1             as pass 18, but Latin-1 letters and
//           U+0178 stay, so the result fits ISO 8859-1 ("Łódź" -> "Lódz")
//
// Each has the conversion-pass signature (see ConversionPasses.h) and is
// normally reached through UniString::ApplyConversionPass:
//
//     word.ApplyConversionPass(kTransliterateLatinToAsciiPass, country);
//
// All three build the result in a new block from the string's own allocator
// and install it (RomanizationOutput.h); a refused allocation throws
// OutOfMemoryException and leaves the string as it was. Units outside the
// passes' scope (surrogate pairs among them) are copied unchanged.
//
// Thread-safety: the tables are constant; a pass touches only its string.

#ifndef QV_TEXT_LATINTRANSLITERATION_H
#define QV_TEXT_LATINTRANSLITERATION_H

#include <cstdint>

namespace QV {

class UniString;

// Pass 1. `country` is a CountryIndex (0: none) for the Cyrillic-country
// rule. An empty text, or one of units below U+00C0 only, is left alone
// (same buffer). Returns 155 when the number of units changed, else 0; the
// character length follows the change.
int TransliterateLatinToAscii(UniString& text, std::int32_t country);

// Pass 18: the base letter of every extended Latin letter that has one
// (U+00C0-U+02AC, U+1E00-U+1EFF, three private-use letters); every other unit
// copied. Always installs a new buffer of unit length x 2 + 2 bytes, even
// when nothing changed. Returns 0; the argument is ignored.
int StripLatinDiacritics(UniString& text, std::int32_t argument);

// Pass 19: as pass 18, except that U+00C0-U+00FE and U+0178 are kept (U+00FF
// becomes 'y'); the new buffer has unit length x 4 + 2 bytes. Returns 0.
int ReduceToLatin1(UniString& text, std::int32_t argument);

// The base letter of a unit of the passes' scope, or 0 when it has none.
char16_t LatinBaseLetter(char16_t unit);

}  // namespace QV

#endif  // QV_TEXT_LATINTRANSLITERATION_H
