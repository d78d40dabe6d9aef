// IrishCandidate: the candidate check of Irish results. Irish addresses
// often carry two place names the grammars both read as first-level
// localities (a district and its town, a town and its county): with a
// province present the earlier becomes the dependent locality, without one
// the later becomes the province.
//
//     CheckIrishCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_IRISHCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_IRISHCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// Acts only when exactly two localities have the level word 1, and on those
// two (earlier and later by the origin reference of their first tokens; on
// a tie the first in the list counts as later). Returns true.
bool CheckIrishCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_IRISHCANDIDATE_H
