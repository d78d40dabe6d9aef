// FloorLetterSupport: the Hong Kong and Taiwan floor rules share the floor
// letter test, the number-sign cut and the floor build.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_FLOORLETTERSUPPORT_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_FLOORLETTERSUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// The token is the floor letter "F" or "FL".
bool HasFloorLetter(const TokenEntry& token);
// The separator after the token, normalised and trimmed.
UniString TrimmedNormalizedSeparator(const TokenEntry& token);
// Cuts the number signs at the front; answers them.
TokenRange TakeNumberSigns(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
// Success: D_SBLDG with the weight set to 1, score 100 (60 in pass 2).
void MarkFloorMatch(TokenRange& segment, std::uint32_t passValue);
// The build of a floor: the number, the floor letter as the marker, a
// slash after the first character marked in the kind, the storey kind.
bool BuildFloorLetter(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                      GrammarResultSet* results, ParseWorkspace* workspace,
                      GeneralParser& parser, GrammarRunState& state);
// The text holds `c` after its first character.
bool HoldsAfterFirst(const UniString& text, char16_t c);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_FLOORLETTERSUPPORT_H
