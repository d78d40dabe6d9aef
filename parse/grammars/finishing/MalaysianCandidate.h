// MalaysianCandidate: the candidate check of Malaysian results. Of two
// first-level localities a "SEKSYEN" (section) one goes to the third level
// and a dependent-locality name to the second; a street ending in two
// numbers ("JALAN SS 2 24") gives its last number to a new house number.
//
//     RepairMalaysianLocalitiesAndNumber(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_MALAYSIANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_MALAYSIANCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// See above. Returns true.
bool RepairMalaysianLocalitiesAndNumber(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_MALAYSIANCANDIDATE_H
