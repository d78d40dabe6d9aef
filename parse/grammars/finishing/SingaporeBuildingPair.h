// SingaporeBuildingPair: the candidate check of Singaporean results. When
// the grammars read one name twice as a building ("BLK 123", once with a
// number), the name is the street and the number its house number.
//
//     SplitSingaporeBuildingPair(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_SINGAPOREBUILDINGPAIR_H
#define QV_PARSE_GRAMMARS_FINISHING_SINGAPOREBUILDINGPAIR_H

#include "parse/ParseResult.h"

namespace QV {

// Exactly two buildings with the same name (unit for unit), exactly one of
// them numbered: a street over the numbered one's tokens and a house number
// linked to it. The first building numbered: both buildings stay; the
// second numbered: the second goes. Returns true.
bool SplitSingaporeBuildingPair(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_SINGAPOREBUILDINGPAIR_H
