// Three small string services built on UniString's class flags:
//
//     IsAllDigitClass(word)          // "0123", "" and full-width digits true; "12A" false
//     IsAsciiLettersAndDigits(word)  // "12B" true; "12", "12-B" false
//     RemoveAllAscii(text, " ");     // "10 115" -> "10115"
//
// Pure functions of their arguments; a string belongs to one thread.
#ifndef QV_TEXT_UNISTRINGCLASSTESTS_H
#define QV_TEXT_UNISTRINGCLASSTESTS_H

#include "text/UniString.h"

namespace QV {

// True when every character has the decimal-digit class (ASCII 0-9, the
// Thai digits U+0E50 and U+0E53-U+0E59, the full-width digits); true for an
// empty string; a character above U+FFFF never has it.
bool IsAllDigitClass(const UniString& text);

// True when the text holds only ASCII letters and digits, at least one of
// each ("12B", "A4"); false for an empty text or one with any other
// character ("12-B", "12 B").
bool IsAsciiLettersAndDigits(const UniString& text);

// Removes every occurrence of the 8-bit literal in place; nothing happens
// when the literal is empty or its character classes are absent from the
// string. May throw OutOfMemoryException.
void RemoveAllAscii(UniString& text, const char* literal);

}  // namespace QV

#endif  // QV_TEXT_UNISTRINGCLASSTESTS_H
