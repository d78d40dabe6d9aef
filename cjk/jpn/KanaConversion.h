// ConvertToFullWidthKatakana: the Japanese parse text with its hiragana
// (U+3041 to U+3096) written as the katakana of the same sound (U+30A1 to
// U+30F6); every other character is kept.
//
// Stand-in: the Japanese text conversions replace this with the full
// conversion (half-width katakana, iteration marks); only the hiragana rule
// is here.
//
// Thread-safety: no state.

#ifndef QV_CJK_JPN_KANACONVERSION_H
#define QV_CJK_JPN_KANACONVERSION_H

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// The converted text on `allocator`.
UniString ConvertToFullWidthKatakana(ZBRL::Allocator* allocator, const UniString& text);

}  // namespace QV

#endif  // QV_CJK_JPN_KANACONVERSION_H
