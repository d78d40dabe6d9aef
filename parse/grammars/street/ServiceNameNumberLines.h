// ServiceNameNumberLines: the recognise and build of street rules 172 and
// 173 (ARE, second pass), a street name and a house number with a
// delivery-service phrase in front of them (172: "PO BOX 123 SHEIKH ZAYED
// ROAD 45") or after them (173: "SHEIKH ZAYED ROAD 45 PO BOX 123"). A line
// with a phrase on the other side as well is refused. Both score 0 in the
// first pass and 20 in the second; the build names the street with the
// middle part and hands the phrase and the house number to the result set.
//
// Thread-safety: stateless; works on the caller's segment, value and set.
#ifndef QV_PARSE_GRAMMARS_STREET_SERVICENAMENUMBERLINES_H
#define QV_PARSE_GRAMMARS_STREET_SERVICENAMENUMBERLINES_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

enum class ServiceSide { kFront, kEnd };

bool RecognizeServiceNameNumber(TextSegment& segment, ServiceSide side,
                                ParseWorkspace* workspace, GeneralParser& parser,
                                std::uint32_t passValue);
bool BuildServiceNameNumber(TextSegment& segment, ServiceSide side, ParseToken& value,
                            GrammarResultSet* results, GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_SERVICENAMENUMBERLINES_H
