// SouthAfricanCandidate: the candidate check of South African results: a
// street-type word inside the one street's name ("MAIN ROAD EXTENSION") splits
// it into name, post-descriptor and a tail (a post-directional when it is a
// directional word, else add-info).
//
//     CheckSouthAfricanCandidate(result, workspace);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_SOUTHAFRICANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_SOUTHAFRICANCANDIDATE_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// See above. Returns true.
bool CheckSouthAfricanCandidate(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_SOUTHAFRICANCANDIDATE_H
