// SpanishFloorDoorSupport: the Spanish floor-and-door rules share the
// double success mark and the door handed over as a pending value with a
// level of its own.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_SPANISHFLOORDOORSUPPORT_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_SPANISHFLOORDOORSUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"

namespace QV {

// The floor's level bit and the door's level of the ordinal rules.
constexpr std::uint32_t kOrdinalFloorLevelBit = 0x400;
constexpr std::uint32_t kOrdinalDoorLevel = 0x100;

// Success of a floor and a door: D_SBLDG with the weight set to 2.
void MarkFloorAndDoor(TokenRange& segment, std::uint32_t passValue);
// Appends the door as a pending value with the level given.
void AddPendingDoor(GrammarResultSet* results, const TokenRange& door, std::uint32_t level);

// The build of an ordinal floor and its door: the floor (with "º" or "°";
// with `letterO` also written with "o") into the number with level bit
// 0x400, the rest a pending value of level 0x100.
bool BuildOrdinalFloorAndDoor(TextSegment& segment, SubBuildingValue& value,
                              GrammarResultSet* results, ParseWorkspace* workspace,
                              GeneralParser& parser, bool letterO);

// The shapes of two short parts joined by "-": number and letter ("3-A"),
// letter and number ("A-3"), two letter pairs ("AB-CD"), and marker words
// before two letter pairs ("APT AB-CD").
enum class DashPair { kNumberLetter, kLetterNumber, kLetterPairs, kMarkerLetterPairs };
bool RecognizeDashPair(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       std::uint32_t passValue, DashPair shape);
// The first part is the number on level 1 (level 2 for letter pairs), the
// second a pending value on level 2 (4); the marker words the descriptor.
bool BuildDashPair(TextSegment& segment, SubBuildingValue& value, GrammarResultSet* results,
                   ParseWorkspace* workspace, GeneralParser& parser, DashPair shape);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_SPANISHFLOORDOORSUPPORT_H
