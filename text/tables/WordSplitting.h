// Word-splitting helpers: cutting a text at its spaces and splitting Japanese
// block addresses at their chome word ("3-CHOME", " 丁目", ...).
//
//     UniString s = ...("RUE DE LA PAIX");
//     KeepAfterFirstSpace(s);                 // "DE LA PAIX"
//
// The digit-group and ideograph spacing of the string class
// (UniString::SpaceOutDigitGroups, UniString::SpaceOutIdeographs) and the
// unsplit-word lookup (UnsplitWordTable.h) complete this family.
//
// Spaces here are U+0020 (and U+3000 where said). The chome words are the
// list ausCHOME_WORDS of the constant strings, in its order.
//
// Thread-safety: no state; each call touches only the strings it is given.

#ifndef QV_TEXT_WORDSPLITTING_H
#define QV_TEXT_WORDSPLITTING_H

#include "text/UniString.h"

namespace QV {

// Keeps the characters after the first space ("RUE DE LA PAIX" -> "DE LA
// PAIX"; a leading space alone is dropped); unchanged without a space.
void KeepAfterFirstSpace(UniString& text);

// Keeps the text before the last space found from the second character on;
// empties the string when there is none (also when its only space is first).
void CutAtLastSpace(UniString& text);

// The text after the first space, or a copy of the whole text without one.
UniString TextAfterFirstSpace(const UniString& text);
void CopyAfterFirstSpace(const UniString& text, UniString& out);
// The text before the first space, or a copy of the whole text without one.
UniString TextBeforeFirstSpace(const UniString& text);

// Splits a block address at its chome word. Empty text: both outputs empty,
// 0. Otherwise `rest` starts as a copy and `number` empty; a text equal to a
// chome word gives 1; at the first chome word (in list order) that occurs,
// `number` becomes the text before it, trimmed of white space, and `rest` the
// text after it; without one, a text with at least two hyphens is split at
// its first hyphen the same way (no trimming), any other gives 0. After a
// split the result is 1 when `number` has at most 2 characters; otherwise
// both outputs are emptied and the result is 0. `text` must not be one of
// the outputs.
int SplitAtChomeWord(const UniString& text, UniString& rest, UniString& number);

// Splits off the number before a chome word. Empty text: both outputs empty,
// 0. Otherwise `before` is a copy and `number` empty; a text equal to a chome
// word gives 1, one without any gives 0. At the first chome word (in list
// order) that occurs, at position a, the number starts after the nearest
// space or ideographic space before a (at 0 without one): `before` keeps the
// text up to that start, `number` the text from there to a, trimmed of white
// space; the result is 1. `text` must not be one of the outputs.
int SplitChomeNumber(const UniString& text, UniString& before, UniString& number);

}  // namespace QV

#endif  // QV_TEXT_WORDSPLITTING_H
