// IndianCandidate: the first candidate check of Indian results. The parser
// may put a street's additional information ("NEAR CITY MALL") into a
// street of its own: such add-info-only streets join the street they belong
// to (same input line or same link), or else the first street without
// add-info. A house number written on a street's line but linked elsewhere
// moves to that street's position.
//
//     CheckIndianCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_INDIANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_INDIANCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// True when the street holds an add-info text (text 6) and no name,
// descriptors or directionals.
bool IsAddInfoOnlyStreet(const StreetValue& street);

// The repairs above. Every pair of streets is looked at again after a
// merge; a street that already holds add-info keeps it and gains the
// other's after one blank. Returns true.
bool CheckIndianCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_INDIANCANDIDATE_H
