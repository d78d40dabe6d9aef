// NewZealandCandidate: the candidate check of New Zealand results, ten
// stages in a fixed order: sub-building numbers and descriptor levels;
// delivery services that are building names (keyword table 9) and "RD"
// rural deliveries; a first-level locality that is a delivery-service
// place (keyword table 14); particle street names ("The Terrace"); a
// dependent locality that is a building name; an organisation "12 HIGH
// STREET" as street and number; building or locality names that are
// delivery-service places; a lone "... Street" delivery service beside a
// building as the street.
//
//     CheckNewZealandCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_NEWZEALANDCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_NEWZEALANDCANDIDATE_H

#include "parse/ParseResult.h"
#include "text/UniString.h"

namespace QV {

// The key of a name in keyword table 9: filter pass 0, blanks removed, a
// text of more than 57 characters cut to 55 and the count cut, "NZL".
UniString BuildNewZealandTable9Key(const UniString& name);

// The ten stages above. Returns true.
bool CheckNewZealandCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_NEWZEALANDCANDIDATE_H
