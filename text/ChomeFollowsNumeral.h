// Two character tests of the Japanese checks:
//
//     ChomeFollowsNumeral(text)   // "3丁目", "三丁目" true; "丁目", "A丁目" false
//     EqualsSingleCodePoint(units, 1, 0x4E01)   // the one character is 丁
//
// Pure functions of their arguments; any thread.

#ifndef QV_TEXT_CHOMEFOLLOWSNUMERAL_H
#define QV_TEXT_CHOMEFOLLOWSNUMERAL_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// True when the first "丁目" of the text has a character before it and that
// character is an ASCII or full-width digit or a kanji numeral (〇-九, 十,
// 百, 千).
bool ChomeFollowsNumeral(const UniString& text);

// True when `length` (in characters) is 1 and the text's one character is
// `codePoint` (above U+FFFF: its surrogate pair). The second unit is read
// only when the first is the pair's high unit, so a one-unit text is never
// read past its character.
bool EqualsSingleCodePoint(const char16_t* units, std::int32_t length, std::uint32_t codePoint);

}  // namespace QV

#endif  // QV_TEXT_CHOMEFOLLOWSNUMERAL_H
