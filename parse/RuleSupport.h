// RuleSupport: small routines the sub-grammar rules share: recovering the
// input text a run of accepted words came from, house-number suffixes per
// country, token predicates and searches for separator characters.
//
//     UniString a = ...;                        // "12 34", joined by a rule
//     RestoreInputSpan(a, input, u"/-(),");     // "12-34", as the input had it
//
// Pure functions (constant tables built into the program); safe from every
// thread on the caller's own texts and ranges.
#ifndef QV_PARSE_RULESUPPORT_H
#define QV_PARSE_RULESUPPORT_H

#include <cstdint>
#include <span>
#include <string_view>

#include "text/UniString.h"

namespace QV {

class TokenRange;
class TextSegment;
struct RangeSplit;

// The number of places at which `pattern` occurs in `text`, each search
// starting one character after the previous hit (overlapping hits count); 0
// for an empty pattern.
std::int32_t CountOccurrences(const UniString& text, const UniString& pattern);

// Replaces `a`, a run of words taken from `b` after its separators were
// normalised, by the stretch of `b` those words cover: every character of
// `separators` counts as a blank when the two are split into words. `a` stays
// as it is when either text is empty, when it holds fewer than two words, or
// when its words do not stand in `b` in sequence.
void RestoreInputSpan(UniString& a, const UniString& b, std::u16string_view separators);

// The house-number suffixes of FRA ("TER", "BIS", "T"), ITA and ESP ("BIS",
// "QUATER", "TER"), in the order they are tried; empty for every other
// country.
std::span<const std::u16string_view> GetHouseNumberSuffixList(std::int32_t country) noexcept;
// True when `word` is exactly one of the country's suffixes.
bool IsHouseNumberSuffix(const UniString& word, std::int32_t country);
// When `word` ends with one of the country's suffixes (the first in list
// order), cuts it off, trims trailing blanks, stores the suffix in `suffix`
// (when given) and returns true; otherwise leaves the word and returns false.
bool StripHouseNumberSuffix(UniString& word, std::int32_t country, UniString* suffix);

// True when the word reads as a Roman numeral.
bool IsRomanNumeral(const UniString& word);

// Appends "BLOCK_R ", "BLOCK_D ", "BLOCK_C ", "BLOCK_X " for the flag bits 1,
// 2, 4, 8, in that order.
void AppendBlockFlagNames(UniString& out, std::uint32_t flags);

// The range's match text is one of the name particles "DE", "DE LA", "LES",
// "LOS", "DO", "DAS", "DES", "LE", "DOS", "LA", "DA", "DEL", "DU", "AM", "IN",
// "OF", "DER", "DIE", "THE", "ET", "EL".
bool IsNameParticleTwin(const TokenRange& range);
// The range's match text is "NO" or "NY".
bool IsNoOrNyRangeTwin(const TokenRange& range);
// The segment is a dictionary word of class 0x20000 whose value for that
// class has the bit 0x100; false for a segment without characters.
bool IsLexiconClass20000Value100Token(const TextSegment& segment);

// The range holds a street-type dictionary word (classes 0x800, 0x1000, or
// the tag 2 already computed) and a match may end at its last token.
bool ContainsStreetTypeWordRange(const TokenRange& range);

// The index, from the range's start, of the first (last) token whose trailing
// separators hold `cp`; -1 when none does.
std::int32_t FindSeparatorChar(const TokenRange& range, std::uint32_t cp);
std::int32_t FindSeparatorCharFromEnd(const TokenRange& range, std::uint32_t cp);

// The order of two ways of splitting a range (TokenRange::MatchAllAndSort):
// 1 when P is the better split, -1 when Q is, 0 when they tie. Keys in turn:
// a comma after P's (Q's) first part; the pass values of the two parts
// together (1 above 3 above 2 above any other); the hints (a split whose hints cover the
// other's); the balance of the token counts (more even first); the sum of
// the parts' scores.
int CompareSplitPairs(const RangeSplit& p, const RangeSplit& q);

}  // namespace QV

#endif  // QV_PARSE_RULESUPPORT_H
