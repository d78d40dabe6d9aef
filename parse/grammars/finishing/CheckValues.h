// CheckValues: the values the candidate checks append most often, a street
// linked to its own position and a house number linked to the last street.
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_CHECKVALUES_H
#define QV_PARSE_GRAMMARS_FINISHING_CHECKVALUES_H

#include "parse/ParseResult.h"
#include "parse/TokenRange.h"
#include "text/UniString.h"

namespace QV {

// A new street over `range` whose link is its index in the street list.
StreetValue& AppendOwnLinkedStreet(ParseResult& result, const TokenRange& range);
// A new house number over `range` with text 1 `number`, linked to the last
// street (-1 when there is none).
HouseNumberValue& AppendNumberOfLastStreet(ParseResult& result, const TokenRange& range,
                                           const UniString& number);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_CHECKVALUES_H
