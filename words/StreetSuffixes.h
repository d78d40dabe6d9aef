// Joined street-type suffixes: countries write some street types as one word
// with the name (HAUPTSTRASSE, KERKSTRAAT, STORGATAN). Before a street word
// serves as a lookup key the suffix is cut off, so that the name part alone
// is compared.
//
// Four suffix lists exist; the country picks one (its StreetSuffixGroup).
// Each list is scanned in order and the first suffix that ends the word wins,
// so a suffix listed before a longer one with the same ending hides it.
// A suffix matches only when at least two characters of name stay.
//
// Constant data and pure functions (StripStreetSuffix edits the caller's
// string): safe from any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// 0: every country not named below; 1: BEL; 2: AUT, CHE, DEU;
// 3: AUS, CAN, GBR, IRL, USA.
std::int32_t StreetSuffixGroup(std::int32_t country) noexcept;

// True for the countries writing street types joined to the name: AUT, BEL,
// CHE, DEU, LUX and SWE.
bool HasFusedStreetTypes(std::int32_t country) noexcept;

// Searches the suffixes of `group` (0 to 3; any other value finds nothing)
// at the end of the upper-case 8-bit word. On a match *stemLength receives
// the length of the word less the suffix and the answer is true; otherwise
// *stemLength receives the word's length. A null word gives false and leaves
// *stemLength unset.
bool FindStreetSuffixInGroup(const char* word, std::int32_t group, std::size_t* stemLength);

// The same search in the group of `country`; an empty or null word gives
// false and leaves *stemLength unset. In group 2 a word the list does not
// end also loses "SR" or "TR" (with or without a period: "STR." with a
// letter missing) when at least three characters of name stay.
bool FindStreetSuffix(const char* word, std::int32_t country, std::size_t* stemLength);

// Cuts a joined suffix of the country's group off `word` in place. The word is
// searched through its 8-bit form in which every unit outside ASCII reads as
// "_", so only an ASCII ending can match. Scratch room for long words comes
// from `allocator`; when it is refused OutOfMemoryException leaves the word
// unchanged.
void StripStreetSuffix(ZBRL::Allocator* allocator, UniString& word, std::int32_t country);

// A fused German street type typed with one letter missing, in a country
// of group 2: "Str." without its R (HAUPTST., ORANIENST.), "Straße" or
// "Platz" without any one of their letters (ORANIENTRAßE, ORANIENSTASSE,
// MARIENPLAZ). `out` receives `text` with every such word ending in the
// whole type ("STR.", "STRASSE", "STRAßE", "PLATZ", in the case of the
// word's last letter; "Hauptst." becomes "Hauptstr."), and the answer is
// true; false (and `out` untouched) when no word ends so. At least three
// characters of the word stand before the ending. For "St." only the form
// with its full stop counts, for many names end in -st (FORST, ERNST) and a
// word "St." of its own is Sankt; a word ending in a whole type keeps it.
bool RestoreStreetTypeLetter(const UniString& text, std::int32_t country, UniString& out);

// The "Str." short of its R alone of RestoreStreetTypeLetter: every word
// ending in "st." with its full stop, at least three characters before it,
// ends in "str." in `out` ("Torst." becomes "Torstr."); false (and `out`
// untouched) when no word ends so or the country is outside group 2.
bool RestoreStrWithoutItsR(const UniString& text, std::int32_t country, UniString& out);

// The other reading of a fused "-traße" or "-trasse" typed without the
// whole type, in a country of group 2: a name ending in T whose Straße lost
// its S and T ("Hauptraße" for Hauptstraße, where RestoreStreetTypeLetter
// reads "Haupstraße"). `out` receives `text` with every such word ending in
// T and the whole type, and the answer is true; false (and `out` untouched)
// when no word ends so. At least four characters, the T included, stand
// before the ending; a word ending in the whole type keeps it.
bool RestoreStreetTypeAfterItsT(const UniString& text, std::int32_t country, UniString& out);

// The suffixes of a group in scan order (empty for a group outside 0..3).
struct StreetSuffixList {
  const std::string_view* suffixes;
  std::size_t count;
};
StreetSuffixList StreetSuffixesOfGroup(std::int32_t group) noexcept;

}  // namespace QV
