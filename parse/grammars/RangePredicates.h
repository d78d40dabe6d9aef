// RangePredicates: yes/no questions the grammar rules ask about a token
// range: a number followed by a house-number suffix, a name particle, a
// split that two street rules may make, Thai place names of the keyword
// tables, short texts without digits; and adaptors that let a predicate
// written for segments be used on ranges.
//
//     // «12 BIS»
//     IsNumberAndSuffixRange(range, nullptr, nullptr);   // true
//
// None of them changes the range it is given.
//
// Thread-safety: pure functions over constant data.
#ifndef QV_PARSE_GRAMMARS_RANGEPREDICATES_H
#define QV_PARSE_GRAMMARS_RANGEPREDICATES_H

#include <cstdint>

#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

// The segment tests of LexiconClassPredicates.h, StreetKeywordPredicates.h
// and CareOfCompanyPredicates.h on a range (or a segment's range).
bool IsLexiconClass2000Range(const TokenRange& range, const ParseWorkspace* settings,
                             GeneralParser* parser);
bool IsStreetKeywordRange(const TokenRange& range, const ParseWorkspace* settings,
                          GeneralParser* parser);
bool IsKeywordTable14Segment(const TextSegment& s, const ParseWorkspace* settings,
                             GeneralParser* parser);

// Two tokens: digits only, then a house-number suffix: a number word whose
// value has both bits 0x480, or "B", "BIS", "T", "TER", "Q", "QC",
// "QUINQUES", "QUATER" in any country.
bool IsNumberAndSuffixRange(const TokenRange& range, const ParseWorkspace* settings,
                            GeneralParser* parser);
// As above by the second token's cached word info; the fixed suffixes "B",
// "BIS", "T", "TER", "QUATER" only in FRA, ITA, ESP, BEL, BRA, ARG, CHE
// and PRT.
bool IsNumberAndSuffixRangeByCountry(const TokenRange& range, const ParseWorkspace* settings,
                                     GeneralParser* parser);
// The match text is one of the 21 name particles "DE", "DE LA", "LES",
// "LOS", "DO", "DAS", "DES", "LE", "DOS", "LA", "DA", "DEL", "DU", "AM",
// "IN", "OF", "DER", "DIE", "THE", "ET", "EL" (every country).
bool IsNameParticle(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
// The match text is "NO" or "NY".
bool IsNoOrNyRange(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
// May a street be split into the split's head (left) and its adjacent tail
// (right)? The filter the street rules hand to TokenRange::MatchAllAndSort.
bool IsStreetSplitAllowed(const RangeSplit& split);

// The range's text holds a Thai character (any country).
bool RangeTextHasClass4000(const TokenRange& range, const ParseWorkspace* settings,
                           GeneralParser* parser);
// THA only: the range's text, trimmed, without blanks and romanised, with
// "THA" appended, is in keyword table `table`.
bool IsThaiKeywordTableRange(const TokenRange& range, std::int32_t table);
// Table 4 for type 1, table 5 for type 2; false for other types.
bool IsThaiKeywordTable4Or5Range(const TokenRange& range, std::int32_t type);
bool IsThaiKeywordTable11Range(const TokenRange& range, const ParseWorkspace* settings,
                               GeneralParser* parser);
bool IsThaiKeywordTable15Range(const TokenRange& range, const ParseWorkspace* settings,
                               GeneralParser* parser);
bool IsThaiKeywordTable16Range(const TokenRange& range, const ParseWorkspace* settings,
                               GeneralParser* parser);
// The key the Thai tests look up: text trimmed, blanks removed, romanised
// (pass 38), "THA" appended.
UniString BuildThaiKeywordKey(const UniString& text);

// One word unit (with characters) whose match text has no digit and fewer
// than four characters.
bool IsShortWordWithoutDigits(const TextSegment& s);
// At least one word unit; match text without digit, under four characters.
bool IsShortTextWithoutDigits(const TextSegment& s);
// Upper-cases [start, start + count) (count -1: to the end) when the text
// has a lower-case letter; nothing otherwise.
void ToUpperIfLower(UniString& text, std::int32_t start, std::int32_t count);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_RANGEPREDICATES_H
