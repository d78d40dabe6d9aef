// HongKongBuildingSegment: the finishing step of Hong Kong that makes an
// unconfirmed line next to the first confirmed building the building (the
// estate or tower name the grammars did not recognise).
//
//     FinishHongKongBuilding(workspace);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_HONGKONGBUILDINGSEGMENT_H
#define QV_PARSE_GRAMMARS_FINISHING_HONGKONGBUILDINGSEGMENT_H

#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// Walking from the top: the last unconfirmed line before the first
// confirmed building, else (when a street follows) the first unconfirmed
// line after it, becomes a plain building. 0 without a building, when a
// confirmed street comes before any unconfirmed line, or when no line is
// left to rewrite; 1 when rewritten.
int MarkUnconfirmedSegmentAsBuilding(ParseCandidate& lattice);

// The step on the working line group (formatted lines, else delivery).
int FinishHongKongBuilding(ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_HONGKONGBUILDINGSEGMENT_H
