// ValueText: small reads of the value texts of supplementary and geocoding
// tables ("|" between alternatives, "@" between a condition and its data,
// ";" between fields), on UTF-16 views so that choosing among alternatives
// copies nothing until a text is kept.
//
// Thread-safety: pure functions.

#ifndef QV_ENRICH_VALUETEXT_H
#define QV_ENRICH_VALUETEXT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV::ValueText {

using View = std::u16string_view;
inline constexpr std::size_t kNone = View::npos;

inline View ViewOf(const UniString& text) { return View(text.GetUnits(), text.GetUnitLength()); }
UniString Make(ZBRL::Allocator* allocator, View units);

// The string's own number readings (UniString::ToUnsigned, ToInt): leading
// blanks and zeros skipped, reading stops at the first other character, 0
// for no number.
std::uint32_t UnsignedOf(View text);
std::int32_t IntOf(View text);

// Empty or made only of U+0020 spaces.
bool IsBlank(View text);
bool IsAllDigits(View text);  // non-empty, ASCII digits only
bool HasAsciiLetter(View text);
bool HasAsciiDigit(View text);
bool Contains(View text, char16_t c);
bool ContainsAnyRangeSign(View text);  // "+", "-" or "~"
// The first `c` stands at the second position or later.
bool HasAfterFirst(View text, char16_t c);

// Before the first `c` (all of the text when there is none); after it
// (empty when there is none).
View Before(View text, char16_t c);
View After(View text, char16_t c);
// After the first `c` up to the next `c` (to the end when there is none).
View Between(View text, char16_t c);
// Around the last `c`: false when there is none.
bool SplitAtLast(View text, char16_t c, View& before, View& after);
std::vector<View> Split(View text, char16_t c);
// Without leading and trailing U+0020 spaces.
View Trim(View text);
std::u16string Upper(View text);
std::u16string WithoutAsciiLetters(View text);
std::u16string Replace(View text, View from, View to);

}  // namespace QV::ValueText

#endif  // QV_ENRICH_VALUETEXT_H
