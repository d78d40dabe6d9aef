// BuildingRuleSupport: what the building rules share: the success mark,
// the separator and character tests, the number-sequence and joined-number
// shapes, and the cut of a leading building-word run.
//
//     TokenRange rest(segment);
//     TokenRange word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, ws, parser,
//                                                    kBuildingAnyLength, 1);   // "BLOCK"
//     if (!word.IsEmpty() && IsNumberSequenceRange(rest)) MarkBuildingMatch(segment, pass, 90, 60);
//
// Pure functions over the caller's ranges; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_BUILDING_BUILDINGRULESUPPORT_H
#define QV_PARSE_GRAMMARS_BUILDING_BUILDINGRULESUPPORT_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/TokenEntry.h"
#include "parse/TokenRange.h"

namespace QV {

class GeneralParser;
class ParseWorkspace;

// Pass bits of the nested grammar calls that run both passes.
constexpr std::uint32_t kBuildingBothPasses = 3;
// No upper bound on a predicate cut.
constexpr std::uint64_t kBuildingAnyLength = 0;
// The first attribute word's marks: designator before the number (0x20),
// number before the name (0x10).
constexpr std::int32_t kBuildingNumberAfterWord = 0x20;
constexpr std::int32_t kBuildingNumberFirst = 0x10;

// Success of a building rule: D_BLDG with weight 1 and the score (pass,
// score, pass2Score).
void MarkBuildingMatch(TokenRange& segment, std::uint32_t passValue, std::int32_t score,
                       std::int32_t pass2Score);

// The range holds at least one character.
bool HasCharacters(const TokenRange& range);
// The separator written after the token holds something besides white
// space ("-" of "TOWER-A"; a blank alone does not count).
bool HasMarkAfter(const TokenEntry& token);

// Every word unit is all digits; the separator after each unit but the
// last holds no "/" and, trimmed, is empty or "."; the separator before
// each unit but the first holds no "(". False without units.
bool IsNumberSequenceSegment(const TextSegment& s, const ParseWorkspace* settings,
                             GeneralParser* parser);

// A token with digits, or a dictionary word of the searchable classes but
// countries, country codes, the two lowest locality levels, residue and
// function words.
bool HasLexiconWordOrDigits(const TokenRange& range);

// One word unit, not ending in a lone "#": a building word, or any unit
// whose first token does not begin with "H".
bool IsBuildingPrefixUnit(const TextSegment& s, const ParseWorkspace* settings,
                          GeneralParser* parser);
// At most five units, after an optional leading "#": one unit with
// digits; two units with digits joined by a separator holding "-" or "&";
// or three units whose middle one holds "&" between two with digits.
bool IsJoinedNumberSegment(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);

// The build of rules 2 and 3: the leading building words go to the
// pre-descriptor, the rest to the number; the number-after-word mark.
bool BuildBuildingWordAndDesignator(TextSegment& segment, ParseToken& value,
                                    GrammarBuildContext* context, GrammarResultSet* results,
                                    ParseWorkspace* workspace, GeneralParser& parser,
                                    GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_BUILDINGRULESUPPORT_H
