// CzechCandidate: the candidate check of Czech results. Of two house
// numbers beside one street, a first one of digits tied to no street is the
// building's number (the "číslo popisné" before the street number).
//
//     CheckCzechCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_CZECHCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_CZECHCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// See above: a new building over no tokens takes the number. Returns true.
bool CheckCzechCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_CZECHCANDIDATE_H
