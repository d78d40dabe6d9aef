// SubBuildingPredicates: the shape tests the sub-building rules share:
// numbers written with look-alike letters ("lO" for 10), pairs and groups
// of numbers, short unit codes, ordinal endings, Roman numerals, and the
// marker test with the few per-country listed words.
//
//     TokenRange rest(segment);
//     if (IsSeparatedNumberPair(rest)) ...            // "12-14", "12 / 14"
//     RepairLookAlikeDigits(text);                     // "lOb" -> "106"
//
// The tests marked "predicate" take the token predicates' shape and can be
// handed to the Take...Where cuts; on a range, their tokens are the
// range's tokens. None changes what it is given.
//
// Thread-safety: pure functions over constant data and the caller's
// ranges; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGPREDICATES_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGPREDICATES_H

#include <cstdint>

#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "text/UniString.h"

namespace QV {

class GeneralParser;
class ParseWorkspace;

// A copy of the text in which each letter that looks like a digit is that
// digit: b g G → 6, B → 8, i I l L → 1, o O → 0, s S → 5, z Z → 2. Other
// characters (those outside the basic plane too) and the length stay.
UniString RepairLookAlikeDigits(const UniString& text);

// Predicate. One token of digits, or one whose repaired text is all digits
// ("lO"); or two tokens written together: a number and one letter ("12A"),
// one letter and a number ("A12"), the same with look-alike letters in the
// number. Any other count of tokens: false.
bool IsLookAlikeNumber(const TextSegment& s, const ParseWorkspace* settings,
                       GeneralParser* parser);
// Predicate. An optional number sign, a look-alike number of at most two
// tokens, another optional number sign (not for SGP) and a second such
// number, using up the whole range.
bool IsLookAlikeNumberPair(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);

// A digits-only first token; the range cut after the first token followed
// by " ", "-" or "/" into two groups, each starting with digits only and
// with no separator inside a group.
bool IsTwoNumberGroups(const TokenRange& range);
// Two digits-only tokens separated by a text holding " ", "-" or "/" and
// no ",".
bool IsSeparatedNumberPair(const TokenRange& range);
// Two digits-only tokens first, separated by exactly "." (or exactly " "
// when no token of the same input part follows the range).
bool IsDotNumberPair(const TokenRange& range);
// One or two tokens at the start of their input part, not "#": digits
// with a second token of at most two characters, or at most two
// characters with digits after them.
bool IsShortLeadingUnitCode(const TokenRange& range);
// Predicate. The range ends in an ordinal number.
bool EndsWithOrdinalNumber(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);
// Predicate, counted in word units. An optional "#", a number (a single
// letter before it counts with it), and optionally a second number after
// a "-" or an "&".
bool IsUnitNumberPairSegment(const TextSegment& s, const ParseWorkspace* settings,
                             GeneralParser* parser);
// One digits-only token, or two joined by a separator holding "/".
bool IsNumberOrSlashNumber(const TokenRange& range);
// Predicate. One word unit of the letters I, V and X only, an ordinal
// ending ST, ND, RD or TH allowed after them ("XIV", "IIND").
bool IsRomanNumeralSegment(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);

// Predicate. A house-number marker, or the country's listed marker word:
// ALB "P", AUS "VLLA", AUT and CHE "Z", HKG "F", POL "M".
bool IsHouseNumberMarkerOrListedWordToken(const TextSegment& s, const ParseWorkspace* settings,
                                          GeneralParser* parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGPREDICATES_H
