// RussianCandidate: the candidate check of Russian results: a sub-building
// whose descriptor is the letter Д ("д.", the house designator) is the house
// number of the one street.
//
//     CheckRussianCandidate(result, workspace);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_RUSSIANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_RUSSIANCANDIDATE_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// See above. Returns true.
bool CheckRussianCandidate(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_RUSSIANCANDIDATE_H
