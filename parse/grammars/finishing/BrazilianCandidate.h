// BrazilianCandidate: the candidate check of Brazilian results. A building
// that is a kilometre indication ("KM 23") belongs to the street (its
// add-info); a street ending in "S" and a house number "N" written with a
// backslash between them are the "S\N" (no number) form and are joined
// again in the street.
//
//     RepairBrazilianKmAndNoNumber(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_BRAZILIANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_BRAZILIANCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// See above. Returns true.
bool RepairBrazilianKmAndNoNumber(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_BRAZILIANCANDIDATE_H
