// HouseNumberFamilySupport: the steps the country families of the
// house-number grammar (French, Thai, Canadian, Australian, New Zealand)
// repeat: setting or adding the hint, the separator test after a token,
// the token kinds, the number-word predicates they cut with, and the
// sign-stripping build that always writes the marker.
//
//     TextSegment rest(segment);
//     if (!StripNumberSign(rest, workspace, parser)) return false;
//     if (rest.GetCount() == 2 && IsNumberTokenAt(rest, 0) && SeparatorAfterIs(rest, 0, "/"))
//       AddHintAndScore(segment, passValue, D_BLDG | D_NR, 2);
//
// Pure functions over the caller's segments; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERFAMILYSUPPORT_H
#define QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERFAMILYSUPPORT_H

#include <cstdint>

#include "parse/ElementHints.h"
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

// The hint ORed in and the weight set to `weight`, score 100 (60 in pass 2).
void SetHintAndScore(TextSegment& segment, std::uint32_t passValue, ElementHintMask hint,
                     std::int32_t weight);
// The hint ORed in and `weight` added, score 100 (60 in pass 2).
void AddHintAndScore(TextSegment& segment, std::uint32_t passValue, ElementHintMask hint,
                     std::int32_t weight);

// Token i is digits only / letters only (false past the end).
bool IsNumberTokenAt(const TokenRange& range, std::uint64_t i);
bool IsWordTokenAt(const TokenRange& range, std::uint64_t i);
// Characters of token i's text (0 past the end).
std::uint64_t TokenLengthAt(const TokenRange& range, std::uint64_t i);
// The separator after token i, trimmed of white space, equals `ascii`
// (an empty separator equals nothing).
bool SeparatorAfterIs(const TokenRange& range, std::uint64_t i, const char* ascii);

// The token's separators hold nothing but blanks once every character of
// `marks` is removed.
bool HasCleanSeparators(const TokenEntry& token, const char* marks);

// One or two tokens, two numbers joined by exactly "-" or "/": the
// separator as written (`normalized` false) or its normalised form trimmed.
bool IsTwoNumbersJoined(const TokenRange& range, bool normalized);

// A number with a letter, "-" or "+" and a number, optionally a last letter
// ("12A-34", "12A-34B"): 3 or 4, the count of its tokens; 0 when the range
// has another shape.
std::uint64_t LetteredRangeShape(const TokenRange& range);

// Drops the first house-number marker word of the list ("H NO", "PLOT NO",
// "#" ...) that the first two tokens, or else the first token, spell.
void DropMarkerWords(TokenRange& rest);

// Three number tokens written "12/3-4" (the dash also U+2013).
bool IsSlashDashTriple(const TokenRange& range);

// Every word unit a number, joined by nothing or "." (no "/" after, no "("
// before a unit): "12.4.3".
bool IsDottedNumberSegment(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);
// A number after one "#" or "NO" (or none): "#12", "NO 12", "12".
bool IsPrefixedNumberSegment(const TextSegment& s, const ParseWorkspace* settings,
                             GeneralParser* parser);

// Removes a leading number sign from the segment; false when nothing is
// left after it.
bool StripNumberSign(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);

// A number-word of class 0x100000 whose entry value has bit 8 (the whole
// segment as one span).
bool IsLexiconClass8Segment(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser);
// A number and its repetition suffix ("12 BIS"), in segment form.
bool IsNumberBisTerSegment(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);

// The longest trailing run of fraction words ("1/2", "½") taken off the
// segment (empty when none).
TextSegment TakeFraction(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);

// The level word of a sub-building entry that names no level.
constexpr std::uint32_t kLevelUnstated = 0x80000000u;

// A sub-building entry over `piece` (level flags `level`, attributes 0)
// while the list has room and the piece is not empty.
void AddSubBuildingPiece(GrammarResultSet* results, const TokenRange& piece,
                         std::uint32_t level = kLevelUnstated);
// A house-number entry (no link, level 0x80000000) and a building entry
// (level unstated), each under its list's limit and only when not empty.
void AddHouseNumberPiece(GrammarResultSet* results, const TokenRange& piece);
void AddBuildingPiece(GrammarResultSet* results, const TokenRange& piece);

// Build: the sign stripped from a token copy of the range; marker := the
// sign's text even when empty, number := the rest.
bool BuildRangeSignAlwaysAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                   GrammarResultSet*, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERFAMILYSUPPORT_H
