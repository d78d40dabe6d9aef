// FinnishCandidate: the candidate check of Finnish results. A staircase
// letter and flat number written as one short word after the street
// ("KOTIKATU A1") is a sub-building.
//
//     CheckFinnishCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_FINNISHCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_FINNISHCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// With at most five sub-buildings: every street whose name ends, after a
// blank, in a word of two characters holding a letter and a digit loses it
// to a new sub-building over the street's tokens (its number; no level).
// Returns true.
bool CheckFinnishCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_FINNISHCANDIDATE_H
