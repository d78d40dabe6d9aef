// FrenchCandidate: the candidate check of French results. In a fixed order,
// each step under its own condition: a recipient line introduced by "CHEZ"
// that was read as a street (three streets, two streets, or a locality) is
// an organisation, building or contact; "R LE" pre-descriptors; house
// numbers left inside the street name (leading, second or trailing digits);
// a letter after the house number that belongs to the street type ("12 A"
// with no type: type "A"; "12 V" before "OIE": "VX OIE" when that is a
// street type); a free house number of input piece 2 is a sub-building;
// the locality steps (FrenchLocalitySteps); "N 5" buildings are the house
// number; an unlinked house number of five digits or more is the postal
// code; country words and residues.
//
//     CheckFrenchCandidate(result, workspace);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_FRENCHCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_FRENCHCANDIDATE_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// The steps above. The "A" of "12 A" does not become the pre-descriptor
// when the street name already begins with "A " (any case). Returns true.
bool CheckFrenchCandidate(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_FRENCHCANDIDATE_H
