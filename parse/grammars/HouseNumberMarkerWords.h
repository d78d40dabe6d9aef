// HouseNumberMarkerWords: the words that announce a house number ("NR",
// "NO.", "NUMMER", "#") and the splitters that take a marker and its
// number off the front or the end of a text.
//
//     UniString text = ...("NR 12 HAUPTSTRASSE");
//     SplitLeadingMarkerNumber(text);   // "NR 12"; text "HAUPTSTRASSE"
//
// Thread-safety: constant lists only.
#ifndef QV_PARSE_GRAMMARS_HOUSENUMBERMARKERWORDS_H
#define QV_PARSE_GRAMMARS_HOUSENUMBERMARKERWORDS_H

#include <cstdint>
#include <span>
#include <string_view>

#include "text/UniString.h"

namespace QV {

// The marker words, each with one blank before and after: a text matches
// only when it is one of them exactly.
inline constexpr std::u16string_view HouseNumberMarkerList[] = {
    u" NO ", u" NO. ", u" # ", u" NR ", u" NR. ", u" NUMMER ", u" NUMBER ", u" NUMERO ",
    u" N. ", u" N "};

// " " + text + " " (converted to ASCII letters) holds a list entry: at its
// start when the lengths agree or the entry ends without a blank, further
// on when the entry begins without one.
bool MatchesPadded(std::span<const std::u16string_view> list, const UniString& text);
bool IsHouseNumberMarker(const UniString& text);
// The per-country marker lists are empty: always false.
bool MatchesCountryMarkerList(const UniString& text, std::int32_t country);
// A dictionary word of class 0x2000 (normalised for the look-up; the
// caller's word is kept).
bool HasLexiconClass2000(const UniString& word, std::int32_t country);
// Markers then a number word without letters at the front: returned as
// "marker number", the text keeping what follows; otherwise empty and the
// text unchanged.
UniString SplitLeadingMarkerNumber(UniString& text);
// A marker and its number (or a lone number) at the end: returned, the
// text keeping the words before; otherwise empty and the text unchanged.
UniString SplitTrailingMarkerNumber(UniString& text);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_HOUSENUMBERMARKERWORDS_H
