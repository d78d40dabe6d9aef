// The canonical form of romaji text, full-width digits and the split of a
// text at its kana part.
//
//     JapaneseNormalizer::NormalizeRomaji(allocator, s);   // "tokyo ken " -> "TOKYO－TO"
//     JapaneseNormalizer::ToFullWidthDigits(allocator, s); // "1-2" -> "１－２"
//
// The canonical form is upper case without word blanks, 丁目 for "-CHOME ",
// one spelling of the prefecture ("-KEN ", "-FU ", "-TO ") and city ("-SHI ")
// suffixes, ニホン for every name of Japan, and full-width digits and
// hyphen-minus (U+FF10-U+FF19, U+FF0D).
//
// Thread-safety: reads the table set only; touches only its arguments.

#ifndef QV_TEXT_JAPANESE_ROMAJINORMALIZATION_H
#define QV_TEXT_JAPANESE_ROMAJINORMALIZATION_H

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {
namespace JapaneseNormalizer {

// Rewrites `text` into its canonical romaji form; `allocator` serves the
// digit conversion's scratch. Returns 0.
int NormalizeRomaji(ZBRL::Allocator* allocator, UniString& text);
// 151 for an empty text, else NormalizeRomaji.
int NormalizeRomajiChecked(ZBRL::Allocator* allocator, UniString& text);
// ASCII digits and the hyphen-minus of a non-empty text written full-width
// (character references in the text are decoded on the way).
void ToFullWidthDigits(ZBRL::Allocator* allocator, UniString& text);
// Splits a text before its kana part (a kana followed by another kana, or a
// kana at the end): left gets the text before it, right the rest. A text
// that starts with kana gives an empty left and the whole text right; a text
// without kana gives two empty parts. `left` must not be `text`.
void SplitAtKana(const UniString& text, UniString& left, UniString& right);

}  // namespace JapaneseNormalizer
}  // namespace QV

#endif  // QV_TEXT_JAPANESE_ROMAJINORMALIZATION_H
