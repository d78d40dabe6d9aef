// SingaporeStreetBuilding: the finishing step of Singapore for lines that
// the grammars read both as a street (rule 16) and as a building (rule
// 18): with two such lines the first is the building and the last the
// street; with one, it is the building when another street exists, else
// the street.
//
//     FinishSingapore(workspace);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_SINGAPORESTREETBUILDING_H
#define QV_PARSE_GRAMMARS_FINISHING_SINGAPORESTREETBUILDING_H

#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// See above. 0 without such a line, else 1.
int ResolveSingaporeStreetBuilding(ParseCandidate& lattice);

// The step on the working line group (formatted lines, else delivery).
int FinishSingapore(ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_SINGAPORESTREETBUILDING_H
