// TurkishCandidate: the candidate check of Turkish results. A street line
// that begins with a neighbourhood or village designation ("ATATURK
// MAHALLESI CUMHURIYET CAD") gives the designation to a third-level
// locality; a number leading such a locality on the street's line is the
// house number.
//
//     CheckTurkishCandidate(result, workspace);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_TURKISHCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_TURKISHCANDIDATE_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// See above. The designation is the shortest run of leading words that is
// a district of the country and ends in a neighbourhood word; a street left
// without texts goes. Returns true.
bool CheckTurkishCandidate(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_TURKISHCANDIDATE_H
