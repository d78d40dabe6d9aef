// StreetAndBuildingSegments: the finishing step of Hong Kong and Singapore
// that settles which of two street segments of the lattice is really a
// building ("TOWER 2" read as a second street).
//
//     FinishStreetAndBuilding(workspace);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_STREETANDBUILDINGSEGMENTS_H
#define QV_PARSE_GRAMMARS_FINISHING_STREETANDBUILDINGSEGMENTS_H

#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// Of the first street segment and the next one with no first-level
// locality alternative, one street alternative becomes a building: the
// first when a building shows only at or above it (keeping its house
// number), else the one without the house number, else the second. 1 when
// rewritten, 0 without a second street segment.
int ResolveTwoStreetSegments(ParseCandidate& lattice);

// The step on the working line group (formatted lines, else delivery).
int FinishStreetAndBuilding(ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_STREETANDBUILDINGSEGMENTS_H
