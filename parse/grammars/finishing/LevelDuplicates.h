// LevelDuplicates: the per-result check that keeps one value per address
// level in the lists that may be long, moving the others to the residues.
//
//     MoveLevelDuplicatesToResidue(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_LEVELDUPLICATES_H
#define QV_PARSE_GRAMMARS_FINISHING_LEVELDUPLICATES_H

#include "parse/ParseResult.h"

namespace QV {

// For the contact, organisation, building, street, sub-building,
// delivery-service, province and locality lists, in this order, each of
// more than five values: for each level bit 1, 2, 4, ... 32 the first
// value (not yet claimed) whose level word holds the bit claims it; every
// later unclaimed value holding the bit leaves its list and becomes a
// residue value over its tokens, with empty texts. Values holding none of
// the six bits stay. Returns true.
bool MoveLevelDuplicatesToResidue(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_LEVELDUPLICATES_H
