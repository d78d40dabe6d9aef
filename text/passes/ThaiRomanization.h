// Thai romanisation: what conversion pass 16 (RomanizeThai, in
// ThaiTransliteration.h) does with a non-zero argument.
//
// Thai text is written by its pronunciation in small ASCII letters: a
// consonant has one value at the start of a syllable and another at its end,
// the inherent vowels are supplied, vowels written before their consonant
// follow it, silent letters and tone marks are dropped: "กรุงเทพ" ->
// "krungthep", "ถนน" -> "thanon", "เชียงใหม่" -> "chiang mai". A vowel sign
// that follows no consonant is written "?". Every unit outside U+0E01-U+0E5B
// is copied, and starts a new run of Thai letters; a 0 unit inside the text
// ends the result there.
//
// The result is built in a new block from the string's allocator and holds
// at most four units per input unit; a refused allocation throws
// OutOfMemoryException and leaves the string as it was. Returns 155 when the
// number of units changed, else 0; the class flags are left to the dispatch.
// Thread-safety: no shared state.

#ifndef QV_TEXT_THAIROMANIZATION_H
#define QV_TEXT_THAIROMANIZATION_H

namespace QV {

class UniString;

int RomanizeThaiPhonetic(UniString& text);

}  // namespace QV

#endif  // QV_TEXT_THAIROMANIZATION_H
