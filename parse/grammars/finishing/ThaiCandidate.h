// ThaiCandidate: the candidate check of Thai results. House numbers the
// grammars left in a building ("99/12 MOO 3") or in a street are recovered,
// of two streets the dependent one is settled, a single house number is
// linked to the first-level street, and every house number is split at its
// first blank into the number (text 1) and the rest (text 4).
//
//     RepairThaiHouseNumbers(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_THAICANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_THAICANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// See above. Returns true.
bool RepairThaiHouseNumbers(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_THAICANDIDATE_H
