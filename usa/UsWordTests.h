// UsWordTests: the single-word tests that the US line parser's scans and
// line tests ask before they move a word into a part of the address: word
// classes, compass words, house and unit numbers, name kinds, and the
// wing-basement and storage-unit lines.
//
//     ParseString word(allocator, "12-B");
//     if (IsDesignatorNumber(word, false)) ...         // true
//     std::int32_t kind = LookupNameKind(name);         // 0, 1, 2, 4 or 7
//
// Working copies live on the word's allocator (no heap block for words
// under 50 characters); a refused block throws OutOfMemoryException.
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_USWORDTESTS_H
#define QV_USA_USWORDTESTS_H

#include <cstdint>

#include "usa/ByteString.h"
#include "usa/NumberWords.h"
#include "usa/ParseString.h"
#include "usa/UsKeywordDictionaries.h"
#include "usa/UsLookupContext.h"

namespace QV {

// Word-class bits asked by the parser.
namespace UsWordClassBit {
inline constexpr std::uint32_t kName = 0x1;
inline constexpr std::uint32_t kUnit = 0x2;
inline constexpr std::uint32_t kAbbreviatedName = 0x10;
inline constexpr std::uint32_t kDirectional = 0x40;
inline constexpr std::uint32_t kStreetType = 0x80;
inline constexpr std::uint32_t kFirm = 0x400;
}  // namespace UsWordClassBit

// Keyword sets (usa/UsKeywordSets.h) that the line tests name.
namespace UsKeywordSetIndex {
inline constexpr int kCenterWords = 0;
inline constexpr int kFirmWords = 1;
inline constexpr int kHighwayWords = 9;
inline constexpr int kSouthMisspelling = 15;
inline constexpr int kWaySuffixNames = 24;
inline constexpr int kNumberDesignators = 38;
inline constexpr int kCompassAbbreviations = 19;
inline constexpr int kStatePairs = 25;
inline constexpr int kStreetTypeNumberSpellings = 27;
inline constexpr int kSpanishStreetWords = 47;
inline constexpr int kPoBoxWords = 57;
inline constexpr int kMailStopWords = 54;
inline constexpr int kUnitWordsNoNumber = 55;
inline constexpr int kUnitDesignators = 56;
inline constexpr int kDivisionWords = 37;
}  // namespace UsKeywordSetIndex

// Whether the word (a ParseString or a ByteString's text) has a class among
// `mask` in the word-class dictionaries.
bool HasWordClass(const ParseString& word, std::uint32_t mask);
bool HasWordClass(const ByteString& word, std::uint32_t mask);

// The number-form kind of a text: 0 none, 1 digits, 2 cardinal number
// words, 3 Roman numeral, 4 ordinal digits, 5 ordinal words.
std::int32_t GetNumberFormKind(const ByteString& text);

// A keyword of set `set` equals the word (ParseString::FindKeyword rules).
bool IsInKeywordSet(const ByteString& word, int set);

// The line is one of "E WING BASEMENT", "W WING BASEMENT", "S WING
// BASEMENT", "N WING BASEMENT", or begins with "STORAGE UNIT".
bool IsWingBasementOrStorageUnit(const ByteString& line);

// The upper-cased word contains NORTH or SOUTH, or is EAST, WEST, SW, SE,
// NW, NE, N, S, E or W.
bool IsCompassWord(const ParseString& word);

// Whether the word can serve as a house or unit number ("12", "12-B",
// "3RD" only with `allowOrdinal`); trims the word in place on the way.
bool IsDesignatorNumber(ParseString& word, bool allowOrdinal);

// The word (upper-cased, without full stops) is the short standard form,
// or the upper-cased word the long standard form, of its dictionary entry
// for `mask`.
bool IsShortFormWord(const ParseString& word, std::uint32_t mask, UsTableHandle tables);
bool IsLongFormWord(const ParseString& word, std::uint32_t mask, UsTableHandle tables);

// A letter prefix glued to a number (the Spanish-form scans): 0 none, 1 the
// prefix and the number are one designator, 2 a short letter word followed
// by a number.
std::int32_t ClassifyLetterPrefixNumber(const ParseString& word, const ParseString& next);
// A one- or two-letter word before an all-digit word (a compass
// abbreviation does not count unless `skipCompass`).
bool IsLetterBeforeNumber(const ParseString& word, const ParseString& next, bool skipCompass);

// Whether the word can be a unit or floor number ("4", "#4", "12-B").
bool IsUnitNumber(const ParseString& word);

// A unit word: class 2, or one of the unit words without number or the
// unit designators.
bool IsUnitWord(const ParseString& word);

// The word is a smaller number than `other`, or `other` is a fraction
// ("1/2"); false for an empty word, a longer word, or the word "0".
bool IsLowerNumberThan(const ParseString& word, const ParseString& other);

// The word's number in digits into `output`: a one-character word as it
// is, cardinal number words, and (with `allowRoman`) Roman numerals. False,
// the output untouched, for any other word.
bool ConvertNumberWordToDigits(ParseString& output, const ParseString& word, bool allowRoman);

// The kind of a name in the static name sets: 1 (first plain set or "1_"
// key), 4 ("4_"), 7 ("7_" or the second plain set), 2 ("2_" or "8_"),
// 0 none. Trims the word in place. The second form takes the three sets.
std::int32_t LookupNameKind(ParseString& word);
std::int32_t LookupNameKindIn(ParseString& word, const UsKeySet& prefixed,
                              const UsKeySet& firstNames, const UsKeySet& secondNames);

}  // namespace QV

#endif  // QV_USA_USWORDTESTS_H
