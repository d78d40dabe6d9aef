// Decoding of character references in text that enters through the 8-bit
// constructors (with their decode-entities flag) and through filter pass 6.
//
//     "Caf&#233; &amp; Bar"  ->  "Café & Bar"
//
// Thread-safety: no state; the name table is constant.

#ifndef QV_TEXT_CHARSETENTITIES_H
#define QV_TEXT_CHARSETENTITIES_H

#include <cstdint>

namespace QV {

class UniString;

// Rewrites the text in place, from its first '&' on:
// - a numeric reference, "&#" and decimal digits or "&#x" / "&#X" and
//   hexadecimal digits, ended by ';' right after its last digit, becomes the
//   character it names (a surrogate pair above U+FFFF);
// - a named reference, '&', a name of at most eight characters and ';', whose
//   name the entity-name table knows (EntityNameTable.h) becomes its
//   character.
// Anything else is copied unchanged and never ends the text: '&' before the
// end, another '&' or ';'; references without digits or without their ';'
// ("AT&#38 Main St 5"); values that name no character (0, U+D800-U+DFFF,
// above U+10FFFF); unknown or longer names. A text without '&' is left alone.
// The text never grows. The unit length is set and the text terminated; the
// caller recomputes the class flags and the character length
// (UniString::RecomputeLengthsAndFlags). Returns 0.
int DecodeCharacterEntities(UniString& text);

// The character of a named reference (the name without '&' and ';', `length`
// units), or 0 when the table does not know it.
std::uint32_t LookupCharacterEntity(const char16_t* name, std::uint32_t length);

}  // namespace QV

#endif  // QV_TEXT_CHARSETENTITIES_H
