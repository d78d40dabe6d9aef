// ProvinceLineSupport: the locality-line readings of a locality with a
// province that several rule ids share: locality, province and postal code
// (read from the back when no province follows the locality), locality and
// province cut by tokens, locality, province and a trailing digit group,
// and locality, postal code and province.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_LOCALITYLINE_PROVINCELINESUPPORT_H
#define QV_PARSE_GRAMMARS_LOCALITYLINE_PROVINCELINESUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// A known locality, a first-level province, a postal code scoring 80 or
// more and an optional country ("SPRINGFIELD IL 62701"); without a province
// after the locality the line is read from the back. With `thaiAnyLocality`
// a Thai line needs no known place in the forward reading.
bool RecognizeLocalityProvinceCode(TextSegment& segment, const GeneralParser& parser,
                                   std::uint32_t passValue, bool thaiAnyLocality);
bool BuildLocalityProvinceCode(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                               GrammarResultSet* results, ParseWorkspace* ws,
                               GeneralParser& parser, GrammarRunState& state);
// A locality, a first-level province and an optional country, cut by
// tokens ("LUGANO TICINO"); a last name that is both a country and a
// province is the province. With `testSpans` a line that is itself a known
// place or dependent-locality name is refused.
bool RecognizeProvinceByTokens(TextSegment& segment, std::uint32_t passValue, bool testSpans);
bool BuildProvinceByTokens(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                           GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                           GrammarRunState& state);
// A known locality, a first-level province and a trailing run of digit
// groups as the postal code ("SYDNEY NSW 2000").
bool RecognizeLocalityProvinceDigits(TextSegment& segment, ParseWorkspace* ws,
                                     GeneralParser& parser, GrammarRunState& state,
                                     std::uint32_t passValue);
bool BuildLocalityProvinceDigits(TextSegment& line, ParseToken& value,
                                 GrammarBuildContext* context, GrammarResultSet* results,
                                 ParseWorkspace* ws, GeneralParser& parser,
                                 GrammarRunState& state);
// A known locality, a postal code scoring 80 or more, a first-level
// province and an optional country ("TORONTO M5V 2T6 ON").
bool RecognizeLocalityCodeProvince(TextSegment& segment, ParseWorkspace* ws,
                                   GeneralParser& parser, GrammarRunState& state,
                                   std::uint32_t passValue);
bool BuildLocalityCodeProvince(TextSegment& line, ParseToken& value, GrammarBuildContext* context,
                               GrammarResultSet* results, ParseWorkspace* ws,
                               GeneralParser& parser, GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LOCALITYLINE_PROVINCELINESUPPORT_H
