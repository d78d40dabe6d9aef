// MarkerNumberSupport: the sub-building rules of a number-marker word and a
// short number share the cut of the marker words and the build that puts
// them into the marker and the rest into the number.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_MARKERNUMBERSUPPORT_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_MARKERNUMBERSUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// Cuts the leading house-number marker words off `rest`; false when there
// are none.
bool TakeMarkerWords(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The marker words into the marker, the rest into the number, the
// numbered mark set.
bool BuildMarkerAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                          GrammarResultSet* results, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState& state);
// Marker words and two numbers joined by "&" ("APT 5 & 6").
bool RecognizeMarkerNumberPair(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState& state,
                               std::uint32_t passValue);
// Success with the hint added to the weight: D_SBLDG, weight + 1, the
// scores given.
void AddSubBuildingMatch(TokenRange& segment, std::uint32_t passValue, std::int32_t score,
                         std::int32_t pass2Score);
// An ordinal and marker words after it ("2ND FLOOR"): the ordinal is the
// qualifier, the marker words the marker, the value a storey.
bool RecognizeOrdinalAndMarkers(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState& state,
                                std::uint32_t passValue);
bool BuildOrdinalAndMarkers(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state);
// A number and marker words after it: the trailing marker words into the
// marker, the rest (a number sign included) into the number.
bool BuildNumberAndTrailingMarkers(TextSegment& segment, ParseToken& value,
                                   GrammarBuildContext* context, GrammarResultSet* results,
                                   ParseWorkspace* workspace, GeneralParser& parser,
                                   GrammarRunState& state);
// The separator after the token, trimmed when it holds blanks.
UniString TrimmedSeparator(const TokenEntry& token);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_MARKERNUMBERSUPPORT_H
