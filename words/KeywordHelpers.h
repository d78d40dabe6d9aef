// Keyword helpers: whether one word, in comparison form
// (UniString::NormalizeForCompare), is a keyword of a kind, or a compass
// word, for a country. Per-country exception words decide before the
// lexicon is asked.
//
// Word kinds select the keyword class: 3 buildings (0x2000), 4 sub-buildings
// (0x4000), 5 organisations (0x100), 6 locality words (0x20000, also
// 0x40000), any other kind street types (0x800).
//
// Pure functions of the word, the country and the constant lexicon: safe
// from any thread (the lexicon lookup may normalise the caller's word).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// The compass words, long form then short form; both map to the short form.
struct CompassWordPair {
  std::u16string_view longForm;
  std::u16string_view shortForm;
};
inline constexpr CompassWordPair s_ausCompassWords[8] = {
    {u"NORTH", u"N"},      {u"SOUTH", u"S"},      {u"EAST", u"E"},       {u"WEST", u"W"},
    {u"SOUTHEAST", u"SE"}, {u"NORTHEAST", u"NE"}, {u"SOUTHWEST", u"SW"}, {u"NORTHWEST", u"NW"},
};

// True when `word` is a keyword of `kind` for `country`. Without `strict` a
// compass word counts as a keyword of kinds 1 and 3, and for France "DE",
// "LA" and "DU" are keywords of any kind.
bool IsElementKeyword(UniString& word, std::int32_t country, std::int16_t kind, bool strict);

// True when `word` is a compass word for `country` (for IRL: exactly one of
// N E S W NE SE SW NW).
bool IsCompassWord(UniString& word, std::int32_t country);

// True when `word` is a locality name of `country` in the lexicon's locality
// tables: type 1 level 1, type 2 level 2, type 3 level 3, any other type
// any level. The key (filter pass 0, no blanks, upper case, cut to 23
// characters and the count cut off when longer than 25, the country's ISO3
// code) is built on `allocator`; the caller's word is not changed.
bool IsCountryLexiconWord(ZBRL::Allocator* allocator, const UniString& word,
                          std::int32_t country, std::uint32_t type);

// The same key looked up among the building names: type 1 the first kind,
// any other type the second.
bool IsCountrySecondaryLexiconWord(ZBRL::Allocator* allocator, const UniString& word,
                                   std::int32_t country, std::uint32_t type);

}  // namespace QV
