// StreetKeywordRules: what the street rules built around a street keyword,
// and the rules that split a line into a street and other parts, share
// beyond StreetRuleSupport: the cut of a keyword street with its house
// number, the direct hint write with a score, and the push of a
// sub-building part with a level word.
//
//     TextSegment number;
//     if (!CutKeywordStreetNumber(s, number, workspace, parser, state, true)) return false;
//     MarkStreetDirect(s, number.GetHintMask() | D_ST, 1, passValue, 90);
//
// Thread-safety: stateless; works on the caller's segment and result set.
#ifndef QV_PARSE_GRAMMARS_STREET_STREETKEYWORDRULES_H
#define QV_PARSE_GRAMMARS_STREET_STREETKEYWORDRULES_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/TextSegment.h"

namespace QV {

// A street keyword with a house number before it (`numberFirst`) or after
// it, the whole line of rules 124 and 125. Cuts the number off the segment
// into `number` (both passes, first match); while house numbers are
// switched off, `number` stays empty and the line must come from the
// Street element instead. True when what is left is a street keyword.
bool CutKeywordStreetNumber(TextSegment& segment, TextSegment& number, ParseWorkspace* workspace,
                            GeneralParser& parser, const GrammarRunState& state,
                            bool numberFirst);

// Writes hints directly: ORs `hints` into the segment's hint word, assigns
// `weight` and sets the score with (pass value, score, 60).
void MarkStreetDirect(TextSegment& segment, ElementHintMask hints, std::int32_t weight,
                      std::uint32_t passValue, std::int32_t score);

// Appends a sub-building part with the given level word; nothing for an
// empty part, a full list or no result set.
void AddSubBuildingWithLevel(GrammarResultSet* results, const TokenRange& part,
                             std::uint32_t level);

// ESP: the house number at the end of a street part (pass 1, else pass 2;
// an allowed cut required), removed from it; no units when there is none.
TextSegment CutSpanishHouseNumber(TokenRange& street);
// Appends that number linked to the street part's origin reference (the low
// 32 bits) rather than to a street value.
void AddHouseNumberOfOrigin(GrammarResultSet* results, const TokenRange& number,
                            const TokenRange& street);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_STREETKEYWORDRULES_H
