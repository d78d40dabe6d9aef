// SubBuildingRuleSupport: what the sub-building rules share: the success
// mark, the codes they set on their values and the pending values they
// hand to the result set.
//
// Thread-safety: stateless; works on the caller's ranges and lists only.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGRULESUPPORT_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGRULESUPPORT_H

#include <cstdint>

#include "parse/GrammarResultSet.h"
#include "parse/TokenRange.h"

namespace QV {

// Pass bits of the nested grammar calls that run both passes.
constexpr std::uint32_t kSubBuildingBothPasses = 3;
// No upper bound on a predicate cut.
constexpr std::uint64_t kSubBuildingAnyLength = 0;

// Attribute flags (Attribute): the number was read with its designator.
constexpr std::int32_t kSubBuildingNumbered = 0x1000;
// Kind flags (ExtraAttribute): a storey.
constexpr std::int32_t kSubBuildingStorey = 0x10;
// Level flags (Level): no level yet; the lexicon-designator mark.
constexpr std::uint32_t kSubBuildingNoLevel = 0x80000000u;
constexpr std::uint32_t kSubBuildingDesignatorLevel = 0x8000u;

// Success of a sub-building rule: D_SBLDG with the weight and the score
// (pass, score, pass2Score).
void MarkSubBuildingMatch(TokenRange& segment, std::uint32_t passValue, std::int32_t weight = 1,
                          std::int32_t score = 100, std::int32_t pass2Score = 60);

// Appends a pending sub-building value over `part` (no level yet, the
// given attribute flags); nothing when the list is full, the part empty or
// there is no result set.
void AddPendingSubBuilding(GrammarResultSet* results, const TokenRange& part,
                           std::int32_t attribute = 0);

class GeneralParser;
class ParseWorkspace;

// Cuts the longest prefix of house-number markers or the country's listed
// marker words (at least one token) off `rest` and answers it.
TokenRange TakeListedDesignator(TokenRange& rest, ParseWorkspace* workspace,
                                GeneralParser& parser);

// True in Britain when the words after the first of `segment`, and those
// after it on its line, are words alone up to a street type: the floor word
// that opens the segment opens the street's name ("UPPER ST", "UPPER RD"),
// and is no unit of its own.
bool FloorWordOpensBritishStreet(const TokenRange& segment);

// A separator as the values keep it: trimmed when it holds a blank.
UniString KeptSeparator(const UniString& separator);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGRULESUPPORT_H
