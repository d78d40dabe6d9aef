// Quick questions the element corrections ask of texts: the second code
// point and a trailing decimal digit. (The first code point is
// UniString::FirstCodePoint; the upper-casing of a text holding lower-case
// letters is ToUpperIfLower, processors/terms/TermBase.h.)

#ifndef QV_PROCESSORS_STRINGPROBES_H
#define QV_PROCESSORS_STRINGPROBES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// The code point of the second character (a surrogate pair read as one
// character, first or second); 0 for a text of fewer than two characters.
std::uint32_t SecondCodePoint(const UniString& text);

// True when the last character is one of "0" to "9" (a trailing surrogate
// pair is one character, never a digit); false for an empty text.
bool EndsWithDigit(const UniString& text);

// True when the text holds a unit above U+00FF.
bool HasCharacterAboveLatin1(const UniString& text);

// True when the text is not empty and holds only "0" to "9".
bool IsAllAsciiDigits(const UniString& text);

}  // namespace QV

#endif  // QV_PROCESSORS_STRINGPROBES_H
