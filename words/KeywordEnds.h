// KeywordEnds: cutting the compass words and element keywords off the two
// ends of a street or locality text, and the English and French address
// words the country processors compare with.
//
//     UniString lc, lk, rest, tk, tc;
//     SplitKeywordEnds(text /* MAIN ST NORTH EAST */, country, 1, lc, lk, rest, tk, tc);
//     // rest "MAIN", tk " ST", tc " NORTH EAST"
//
// Thread-safety: pure functions over the caller's strings and constant
// tables.

#ifndef QV_WORDS_KEYWORDENDS_H
#define QV_WORDS_KEYWORDENDS_H

#include <cstdint>
#include <string_view>

#include "text/UniString.h"

namespace QV {

inline constexpr std::u16string_view s_akusOrdinalSuffixes[4] = {u"ST", u"ND", u"RD", u"TH"};

// (English, French) street types.
inline constexpr std::u16string_view s_akusStreetTypePairs[5][2] = {
    {u"AVE", u"AV"}, {u"BLVD", u"BOUL"}, {u"ST", u"RUE"}, {u"PL", u"PLACE"}, {u"CTR", u"CENTRE"}};

// English word, French word, English abbreviation, French abbreviation.
inline constexpr std::u16string_view s_akusCompassWords[8][4] = {
    {u"NORTH", u"NORD", u"N", u"N"},
    {u"SOUTH", u"SUD", u"S", u"S"},
    {u"EAST", u"EST", u"E", u"E"},
    {u"WEST", u"OUEST", u"W", u"O"},
    {u"SOUTH EAST", u"SUD-EST", u"SE", u"SE"},
    {u"NORTH EAST", u"NORD-EST", u"NE", u"NE"},
    {u"SOUTH WEST", u"SUD-OUEST", u"SW", u"SO"},
    {u"NORTH WEST", u"NORD-OUEST", u"NW", u"NO"},
};

// Upper-cases a string holding lower-case letters (the range from `start`
// of `count` characters when a range is given, start not 0 or count not
// -1, or the string holds characters from U+0100 up; else the whole string
// by the Latin-1 mapping), then turns every U+1E9E into U+00DF. True when
// upper-casing ran.
bool UpperCaseForKeywords(UniString& s, std::int32_t start = 0, std::int32_t count = -1);

// Cuts `text` into leading compass words (lc, a blank appended), a leading
// keyword (lk, a blank appended), the rest, a trailing keyword (tk, a blank
// in front) and trailing compass words (tc, a blank in front). Compass
// words count for word kinds 1 and 3 only, at most two at each end; a
// keyword is an element keyword of `kind` for the country, compass words
// not counted (for IRL with kind 3 also a keyword of kind 1). For IRL the
// leading words are kept unless the kind is 4. Words are compared upper
// case (U+1E9E as U+00DF); the pieces keep the text's own words.
void SplitKeywordEnds(const UniString& text, std::int32_t country, std::int16_t kind, UniString& lc,
                      UniString& lk, UniString& rest, UniString& tk, UniString& tc);

// The row of s_akusCompassWords whose English or French word is `word`
// (first match), its four forms through the outputs given; -1 when none.
int FindCompassRow(const UniString& word, UniString* english, UniString* french,
                   UniString* englishShort, UniString* frenchShort);

// A word of digits followed by ST, ND, RD or TH (and possibly more): the
// digits go to `number`, the word keeps what follows the suffix, trimmed;
// true. A word without at least one digit and two more characters, or
// whose digits no suffix follows: false, both unchanged. 21STREET -> 21,
// "REET"; 3RD -> 3, "".
bool SplitOrdinalNumber(UniString& word, UniString& number);

// The string starts with a digit and holds no blank (for kind 3 also no "/"
// after its first character).
bool StartsWithDigit(const UniString& s, std::int32_t kind);

}  // namespace QV

#endif  // QV_WORDS_KEYWORDENDS_H
