// BelgianCandidate: the candidate check of Belgian results: a sub-building
// whose second descriptor is a sub-building descriptor word of the country
// gets the mark 0x8000 above its levels.
//
//     CheckBelgianCandidate(result, workspace);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_BELGIANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_BELGIANCANDIDATE_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// See above. Returns true.
bool CheckBelgianCandidate(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_BELGIANCANDIDATE_H
