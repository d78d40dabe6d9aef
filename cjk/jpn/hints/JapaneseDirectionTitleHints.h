// JapaneseDirectionTitleHints: direction, compass, numeral, title, suffix and machi words.
//
// Each list ends with an empty string; its count constant gives the number
// of words before it, the length a search is given. Lists marked sorted are
// in ascending UTF-16 order (equal words side by side) for a binary search;
// the others are tried in stored order up to the empty end mark. Built when
// the library is loaded and read-only afterwards; each list's registration
// (KeywordRegistry::Register<list>) enters it.
//
// Thread-safety: immutable after load; any thread may read them.

#ifndef QV_CJK_JPN_HINTS_JAPANESE_DIRECTION_TITLE_HINTS_H
#define QV_CJK_JPN_HINTS_JAPANESE_DIRECTION_TITLE_HINTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::JapaneseDirectionTitleHints {

// Sorted (8 words).
inline constexpr std::uint64_t s_kstSOU_SUFFIXESCount = 8;
extern const UniString s_akusSOU_SUFFIXES[s_kstSOU_SUFFIXESCount + 1];

// Stored order (4 words).
inline constexpr std::uint64_t s_kstDirectionHintsCount = 4;
extern const UniString s_akusDirectionHints[s_kstDirectionHintsCount + 1];

// Sorted (13 words).
inline constexpr std::uint64_t s_kstLatinNumberHintsCount = 13;
extern const UniString s_akusLatinNumberHints[s_kstLatinNumberHintsCount + 1];

// Sorted (8 words).
inline constexpr std::uint64_t s_kstSuffixTitleHintsCount = 8;
extern const UniString s_akusSuffixTitleHints[s_kstSuffixTitleHintsCount + 1];

// Stored order (6 words).
inline constexpr std::uint64_t s_kstMachiOrChoLCount = 6;
extern const UniString s_akusMachiOrChoL[s_kstMachiOrChoLCount + 1];

// Stored order (9 words).
inline constexpr std::uint64_t s_kstGeoDirectionHintsCount = 9;
extern const UniString s_akusGeoDirectionHints[s_kstGeoDirectionHintsCount + 1];

// Sorted (6 words).
inline constexpr std::uint64_t s_kstDirectionHintsLatinCount = 6;
extern const UniString s_akusDirectionHintsLatin[s_kstDirectionHintsLatinCount + 1];

// Sorted (17 words).
inline constexpr std::uint64_t s_kstTitleHintsCount = 17;
extern const UniString s_akusTitleHints[s_kstTitleHintsCount + 1];

// Sorted (4 words).
inline constexpr std::uint64_t s_kstGeoDirectionLCount = 4;
extern const UniString s_akusGeoDirectionL[s_kstGeoDirectionLCount + 1];

// Sorted (21 words).
inline constexpr std::uint64_t s_kstSouSuffixListSortedCount = 21;
extern const UniString s_akusSouSuffixListSorted[s_kstSouSuffixListSortedCount + 1];

}  // namespace QV::JapaneseDirectionTitleHints

#endif  // QV_CJK_JPN_HINTS_JAPANESE_DIRECTION_TITLE_HINTS_H
