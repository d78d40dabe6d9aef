// Hiragana to katakana.

#include "cjk/jpn/KanaConversion.h"

namespace QV {

// Appends the text to a new string one code point at a time, adding 0x60 to hiragana first: U+3042
// (あ) becomes U+30A2 (ア).
UniString ConvertToFullWidthKatakana(ZBRL::Allocator* allocator, const UniString& text) {
  UniString out(allocator);
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    if (cp >= 0x3041 && cp <= 0x3096) cp += 0x60;
    out.AppendCodePoint(cp);
  }
  return out;
}

}  // namespace QV
