// KanaToRomaji: kana, Japanese punctuation and full-width ASCII written in
// romaji (Hepburn), the last step of the Japanese conversion passes.
//
//     KanaToRomaji(s, 1);   // とうきょう -> "tōkyō";  ラーメン -> "rāmen"
//     KanaToRomaji(s, 0);   // とうきょう -> "toukyou"; ラーメン -> "raamen"
//
// Mode 1 writes long vowels as the macron letters ā ē ī ō ū, mode 0 spells
// them with two letters. Hiragana, full-width and half-width katakana give
// the same letters; a blank separates a kana run from text before it and two
// runs of different scripts (hiragana against katakana). Every unit that is
// neither kana nor one of the punctuation marks handled is copied.
//
// Thread-safety: touches only its string.

#ifndef QV_TEXT_PASSES_KANAROMANIZATION_H
#define QV_TEXT_PASSES_KANAROMANIZATION_H

#include <cstdint>

namespace QV {

class UniString;

// Rewrites `text` in romaji into a new buffer of 4 (mode 1) or 8 (mode 0)
// units per input unit from the string's allocator. 0 when the number of
// units is unchanged, 155 otherwise; an empty text gives 155 unchanged.
int KanaToRomaji(UniString& text, std::uint8_t mode);

}  // namespace QV

#endif  // QV_TEXT_PASSES_KANAROMANIZATION_H
