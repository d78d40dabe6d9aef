// Soundex: American Soundex codes of words and texts.
//
// A code is the first character followed by at most three digits (B F P V
// 1; C G J K Q S X Z 2; D T 3; L 4; M N 5; R 6), an equal digit written once
// unless a vowel, H, W or Y stands between; the code is not padded with 0s.
// The first character's own code does not suppress an equal digit after it
// ("PFISTER" gives "P123").
//
//     ParseString code(allocator);
//     SoundexCode(ParseString(allocator, "ROBERT"), code);   // "R163"
//
// Thread-safety: constant table only; any thread.

#ifndef QV_USA_SOUNDEX_H
#define QV_USA_SOUNDEX_H

#include "usa/ParseString.h"

namespace QV {

// The digit of an upper-case letter B..Z; '*' for 'A', vowels, H, W, Y and
// every other byte (lower case included).
char SoundexDigitOf(char c);

// The Soundex code of `source` into `destination`; an empty source gives an
// empty destination.
void SoundexCode(const ParseString& source, ParseString& destination);

// The codes of the words of `text` (separated by " /-.,") one after another
// with no separator, into `result`.
void SoundexCodesOfWords(const ParseString& text, ParseString& result);

}  // namespace QV

#endif  // QV_USA_SOUNDEX_H
