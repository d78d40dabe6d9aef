// HouseNumberSplitters: the shape tests and splits that a few house-number
// rules make: hyphen chains, four-number groups, a leading house word with
// its number sign, a number followed by a locality, and the eight
// dash-and-slash shapes of tokens.
//
//     TokenRange copy(range);
//     IsHyphenChainEndingInNumber(copy);        // "12-14-16", "A-12": true
//     MatchDashSlashShape1(t1, t2, t3);         // "12 A-5/"
//
// Thread-safety: pure functions over the caller's ranges; the two that run
// grammars use the parser's state and belong to its thread.
#ifndef QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERSPLITTERS_H
#define QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERSPLITTERS_H

#include "parse/TextSegment.h"
#include "parse/TokenEntry.h"
#include "parse/TokenRange.h"

namespace QV {

class GeneralParser;
class ParseWorkspace;

// Consumes the range (callers pass a copy): a number last, and before it
// numbers or single letters each followed by a separator holding "-".
bool IsHyphenChainEndingInNumber(TokenRange& range);

// Four tokens, each given to one out range: three numbers each followed by
// exactly "-", "/" or "," (blanks trimmed), then a number ("1-2/3,4").
bool SplitFourTokenHouseNumber(const TokenRange& range, TokenRange& out1, TokenRange& out2,
                               TokenRange& out3, TokenRange& out4);

// A leading house word (H, BLDG, HOUSE, BUILDING) and a number sign, then a
// number or a single letter written before its number. The outs are
// cleared first; false when neither the word nor the sign is there.
bool SplitHouseWordPrefix(TextSegment segment, ParseWorkspace* workspace, GeneralParser& parser,
                          TextSegment& houseWord, TextSegment& numberSign, TextSegment& rest);

// The longest house-number prefix of the range and, after it, the longest
// locality prefix; true when both are there and use up the range. When
// something is left after them that the locality grammar takes as a
// whole, that remainder becomes the locality (true). When the number uses
// up the range, `locality` keeps what the caller put there, and true
// means it was not empty.
bool SplitHouseNumberAndLocality(const TokenRange& range, TokenRange& number,
                                 TokenRange& locality, ParseWorkspace* workspace,
                                 GeneralParser& parser);

// Fixed shapes of three or four tokens. N: digits; W: letters, at most 3
// characters; L: one letter. "-" after a token: its separator holds "-"
// and no "/"; "/": it holds "/"; nothing: neither.
bool MatchDashSlashShape1(const TokenEntry& t1, const TokenEntry& t2,
                          const TokenEntry& t3);  // N W- N/
bool MatchDashSlashShape2(const TokenEntry& t1, const TokenEntry& t2,
                          const TokenEntry& t3);  // L N- N/
bool MatchDashSlashShape3(const TokenEntry& t1, const TokenEntry& t2,
                          const TokenEntry& t3);  // N- N W/
bool MatchDashSlashShape4(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4);  // N W- N W/
bool MatchDashSlashShape5(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4);  // L N- N W/
bool MatchDashSlashShape6(const TokenEntry& t1, const TokenEntry& t2,
                          const TokenEntry& t3);  // N- L N/
bool MatchDashSlashShape7(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4);  // N W- L N/
bool MatchDashSlashShape8(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4);  // L N- L N/

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_HOUSENUMBER_HOUSENUMBERSPLITTERS_H
