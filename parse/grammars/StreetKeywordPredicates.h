// StreetKeywordPredicates: token tests for fixed keyword forms of street
// and number parts: house-number markers ("#", "N°", "№" and the
// dictionary's marker words), street keywords and the Spanish street
// abbreviations ("C/ ", "K. ", "CALLE"), Turkish neighbourhood words, an
// industrial-zone phrase, kilometre stones, marked numbers, digit groups and
// short tokens without letters.
//
//     // ESP "C/ MAYOR 5": the first token with its separator "/ "
//     IsStreetKeywordToken(first, nullptr, nullptr);   // true
//
// Each combines a few fixed words and per-country cases with the dictionary
// tests of LexiconClassPredicates.h. Every test refuses a segment without
// characters except IsDigitGroupsToken, which accepts a segment without
// word units (nothing in it is refused).
//
// Thread-safety: pure functions over constant data and the caller's
// segment.
#ifndef QV_PARSE_GRAMMARS_STREETKEYWORDPREDICATES_H
#define QV_PARSE_GRAMMARS_STREETKEYWORDPREDICATES_H

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

bool IsHouseNumberMarkerToken(const TextSegment& s, const ParseWorkspace* settings,
                              GeneralParser* parser);
// The twin on a token range: SGP and ARE cases only, then class 0x4000 of
// the whole range with no length condition.
bool IsHouseNumberMarkerRange(const TokenRange& range, const ParseWorkspace* settings,
                              GeneralParser* parser);
bool IsStreetKeywordToken(const TextSegment& s, const ParseWorkspace* settings,
                          GeneralParser* parser);
bool IsCalleAbbreviationToken(const TextSegment& s, const ParseWorkspace* settings,
                              GeneralParser* parser);
bool IsStreetTypeToken(const TextSegment& s, const ParseWorkspace* settings,
                       GeneralParser* parser);
bool IsStreetTypeTokenAlias(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser);
bool IsNonKeywordSpanToken(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);
bool IsRDToken(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
// At most four words, ending in a Turkish neighbourhood word ("MAH",
// "MAHALLESI", "KOEYU" and the like; a plain suffix test).
bool IsMahalleWord(const UniString& word);
bool IsMahalleToken(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
bool IsIndustrialZoneToken(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);
bool IsNumberSignToken(const TextSegment& s, const ParseWorkspace* settings,
                       GeneralParser* parser);
bool IsKilometreToken(const TextSegment& s, const ParseWorkspace* settings,
                      GeneralParser* parser);
bool IsMarkedNumberToken(const TextSegment& s, const ParseWorkspace* settings,
                         GeneralParser* parser);
bool IsDigitGroupsToken(const TextSegment& s, const ParseWorkspace* settings,
                        GeneralParser* parser);
bool IsShortNonLetterToken(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);

// The Spanish street abbreviations, each of the first twelve ending in one
// blank: "C ", "C. ", "C/ ", "C./ ", "C\ ", "C.\ ", the same with K, and
// "CALLE".
inline constexpr int kCalleAbbreviationCount = 13;
extern const char* const CalleAbbreviations[kCalleAbbreviationCount];

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREETKEYWORDPREDICATES_H
