// BuildingWordFirstSupport: what the building-word-first rules share: the
// cut of the leading building words, the origin test under the certified
// lists, the test of a marker at either end of a name, and the two builds
// (the word and a number, the word and a name). Rules 600 and 700, and 651
// and 751, are one rule under two ids each.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDFIRSTSUPPORT_H
#define QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDFIRSTSUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// Under the certified lists, the segment's first unit must come from input
// parts 2 to 5; under the standard lists every segment passes.
bool PassesCertifiedOriginTest(const TextSegment& segment, const GeneralParser& parser);
// The same with parts 2 to `lastPart`.
bool PassesCertifiedOriginTest(const TextSegment& segment, const GeneralParser& parser,
                               std::uint64_t lastPart);
// The leading building-word units cut off `rest`; false unless both the
// words and the rest hold characters.
bool CutLeadingBuildingWords(const TextSegment& segment, TextSegment& words, TextSegment& rest,
                             ParseWorkspace* workspace, GeneralParser& parser);
// The name begins or ends with a house-number marker.
bool HasMarkerAtAnEnd(const TextSegment& name, ParseWorkspace* workspace, GeneralParser& parser);
// Build: the leading building words into the pre-descriptor and the rest
// into the number, the number-after-word mark.
bool BuildWordAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState& state);
// The same with the words cut token by token.
bool BuildWordTokensAndNumber(TextSegment& segment, ParseToken& value,
                              GrammarBuildContext* context, GrammarResultSet* results,
                              ParseWorkspace* workspace, GeneralParser& parser,
                              GrammarRunState& state);
// Build: the leading building words into the pre-descriptor and the rest
// into the name.
bool BuildWordAndName(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                      GrammarResultSet* results, ParseWorkspace* workspace,
                      GeneralParser& parser, GrammarRunState& state);
// Rules 600 and 700: building words that are no house-number marker, then
// a number sequence, cut token by token ("BATIMENT 12").
bool RecognizeWordTokensAndNumbers(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState& state,
                                   std::uint32_t passValue);
// Rules 651 and 751: building words and a name with no marker at either
// end ("RESIDENCE LES PINS"); 100/60.
bool RecognizeWordAndPlainName(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState& state,
                               std::uint32_t passValue);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDFIRSTSUPPORT_H
