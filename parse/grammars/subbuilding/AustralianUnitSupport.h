// AustralianUnitSupport: the recognise and build functions that the
// Australian sub-building rules share with their New Zealand twins (602 and
// 702, 604 and 704, 606 and 706, 614 and 714, 620 and 720, 647 and 747, 650
// and 750, 725 and 726): a marker word with a unit number, a number and
// its letters, two joined numbers, an ordinal floor or a one-character
// unit.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_AUSTRALIANUNITSUPPORT_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_AUSTRALIANUNITSUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// Marker tokens, an optional number sign, a number and at most two letters
// written against it ("UNIT 12", "UNIT #12B"). Build: the marker into the
// descriptor, the rest (sign included) into the number, the numbered mark.
bool RecognizeMarkerNumberAndLetters(TextSegment& segment, ParseWorkspace* workspace,
                                     GeneralParser& parser, GrammarRunState& state,
                                     std::uint32_t passValue);
bool BuildMarkerNumberAndLetters(TextSegment& segment, ParseToken& value,
                                 GrammarBuildContext* context, GrammarResultSet* results,
                                 ParseWorkspace* workspace, GeneralParser& parser,
                                 GrammarRunState& state);
// Marker tokens and two numbers joined by "&", or by "-" too when
// `dashAllowed` and the marker has three characters or more ("UNIT 1 & 2").
bool RecognizeMarkerAndJoinedNumbers(TextSegment& segment, bool dashAllowed,
                                     ParseWorkspace* workspace, GeneralParser& parser,
                                     std::uint32_t passValue);
// Build: the leading marker tokens into the marker, the rest into the
// number.
bool BuildMarkerTokensAndNumber(TextSegment& segment, ParseToken& value,
                                GrammarBuildContext* context, GrammarResultSet* results,
                                ParseWorkspace* workspace, GeneralParser& parser,
                                GrammarRunState& state);
// Build: the leading marker units into the marker, the rest into the
// number.
bool BuildMarkerUnitsAndNumber(TextSegment& segment, ParseToken& value,
                               GrammarBuildContext* context, GrammarResultSet* results,
                               ParseWorkspace* workspace, GeneralParser& parser,
                               GrammarRunState& state);
// An ordinal, a number sign allowed before it, then marker words ("1ST
// LEVEL"). Build: the marker into the marker, the ordinal (sign included)
// into the number, the storey kind.
bool RecognizeOrdinalAndTrailingMarker(TextSegment& segment, ParseWorkspace* workspace,
                                       GeneralParser& parser, GrammarRunState& state,
                                       std::uint32_t passValue);
bool BuildOrdinalAndTrailingMarker(TextSegment& segment, ParseToken& value,
                                   GrammarBuildContext* context, GrammarResultSet* results,
                                   ParseWorkspace* workspace, GeneralParser& parser,
                                   GrammarRunState& state);
// One unit of two tokens, a number and a marker token, followed by a
// separator ("12F,"). Build: the marker (else the second token, dropped)
// into the marker, the number into the number.
bool RecognizeNumberAndMarkerToken(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState& state,
                                   std::uint32_t passValue);
bool BuildNumberAndMarkerToken(TextSegment& segment, ParseToken& value,
                               GrammarBuildContext* context, GrammarResultSet* results,
                               ParseWorkspace* workspace, GeneralParser& parser,
                               GrammarRunState& state);
// An ordinal, marker words and a qualifier without street, building or
// marker words ("2ND FLOOR NORTH"). Build: ordinal into the number, marker
// into the marker, the rest into the qualifier, the storey kind.
bool RecognizeOrdinalMarkerAndQualifier(TextSegment& segment, ParseWorkspace* workspace,
                                        GeneralParser& parser, GrammarRunState& state,
                                        std::uint32_t passValue);
bool BuildOrdinalMarkerAndQualifier(TextSegment& segment, ParseToken& value,
                                    GrammarBuildContext* context, GrammarResultSet* results,
                                    ParseWorkspace* workspace, GeneralParser& parser,
                                    GrammarRunState& state);
// One character, no dictionary word, then marker words ("A FLAT"). Build:
// the marker into the marker, the character into the qualifier; false
// without a marker.
bool RecognizeCharacterAndMarker(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState& state,
                                 std::uint32_t passValue);
bool BuildCharacterAndMarker(TextSegment& segment, ParseToken& value,
                             GrammarBuildContext* context, GrammarResultSet* results,
                             ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState& state);
// A sub-building designation and marker words after (`unitFirst`) or before
// it ("UNIT 3 REAR", "REAR UNIT 3"): weight 2. Build: the designation a
// pending value, the marker words the descriptor.
bool RecognizeUnitAndMarker(TextSegment& segment, bool unitFirst, ParseWorkspace* workspace,
                            GeneralParser& parser, std::uint32_t passValue);
bool BuildUnitAndMarker(TextSegment& segment, bool unitFirst, SubBuildingValue& value,
                        GrammarResultSet* results);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_AUSTRALIANUNITSUPPORT_H
