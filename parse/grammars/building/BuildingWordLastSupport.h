// BuildingWordLastSupport: the two readings that the building-word-last
// rules share under two ids each: a name and a building word (650, 750),
// and an optional name, a building word, an optional number sign and a
// number (652, 752).
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDLASTSUPPORT_H
#define QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDLASTSUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// A name without digits and a building word of at most three tokens
// ("SUNRISE TOWER"); with `refuseFirstPart`, not from the input part whose
// origin value is 1. Build: the word into the post-descriptor, the name
// into the name, level 1 when none is set.
bool RecognizeNameAndWordLast(TextSegment& segment, bool refuseFirstPart,
                              ParseWorkspace* workspace, GeneralParser& parser,
                              std::uint32_t passValue);
bool BuildNameAndWordLast(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                          GrammarResultSet* results, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState& state);
// An optional name without digits, a building word, an optional number
// sign and a number ("TOWER 2", "SUNRISE TOWER #2"): 75/45 without a name,
// 65/35 with one.
bool RecognizeWordAndNumberLast(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState& state,
                                std::uint32_t passValue);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDLASTSUPPORT_H
