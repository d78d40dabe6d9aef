// Small text helpers of the Japanese processor's files: literals on an
// allocator and the searches the rules are written in. Header of this
// folder only.

#ifndef QV_PROCESSORS_COUNTRIES_JPN_JAPANESETEXTS_H
#define QV_PROCESSORS_COUNTRIES_JPN_JAPANESETEXTS_H

#include <cstdint>
#include <string_view>

#include "base/Allocator.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV::JapaneseTexts {

// A UTF-16 literal as a string on `allocator`.
inline UniString Make(ZBRL::Allocator* allocator, std::u16string_view text) {
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, text.data(),
                                                           static_cast<std::uint32_t>(text.size()));
}
inline bool Has(const UniString& text, std::u16string_view word) {
  return text.Find(Make(text.GetAllocator(), word), 0) >= 0;
}
inline std::int32_t FindIn(const UniString& text, std::u16string_view word, std::int32_t from = 0) {
  return text.Find(Make(text.GetAllocator(), word), from);
}
inline bool Ends(const UniString& text, std::u16string_view word) {
  return text.EndsWithUnits(word.data(), static_cast<std::int32_t>(word.size()));
}
inline bool Starts(const UniString& text, std::u16string_view word) {
  return text.StartsWithUnits(word.data(), static_cast<std::int32_t>(word.size()));
}
inline void Append(UniString& text, std::u16string_view word) {
  text.AppendUtf16N(word.data(), static_cast<std::int32_t>(word.size()));
}
inline void ReplaceEvery(UniString& text, std::u16string_view from, std::u16string_view to) {
  text.ReplaceAll(Make(text.GetAllocator(), from), Make(text.GetAllocator(), to));
}
inline void RemoveEvery(UniString& text, std::u16string_view word) {
  text.RemoveAll(Make(text.GetAllocator(), word));
}
// The characters [from, to) of a text, on its allocator.
inline UniString Slice(const UniString& text, std::int32_t from, std::int32_t to) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (from < 0) from = 0;
  if (to > n) to = n;
  if (from >= to) return UniString(text.GetAllocator());
  return UniString::ConstructSubstring(text, from, to - from);
}
inline std::int32_t Length(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}
// True when the text is not empty and every character has the digit class.
inline bool AllDigits(const UniString& text) { return !text.IsEmpty() && text.IsAllDigits(); }
// The run of Kanji numerals that ends right before character `pos` in
// ASCII (or full-width) digits; false, unchanged, when there is none.
inline bool ReplaceNumeralRunBefore(UniString& text, std::int32_t pos, bool fullWidth) {
  const std::int32_t start = text.KanjiNumeralRunStartBefore(pos);
  return start >= 0 && text.ReplaceNumeralWithDigits(start, pos, fullWidth);
}
// Any Japanese character: ideographs, kana, full-width forms and marks.
inline bool HoldsJapanese(const UniString& text) { return (text.GetClassFlags() & 0x740u) != 0; }

}  // namespace QV::JapaneseTexts

#endif  // QV_PROCESSORS_COUNTRIES_JPN_JAPANESETEXTS_H
