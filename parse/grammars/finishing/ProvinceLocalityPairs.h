// ProvinceLocalityPairs: the general candidate check for the same words read
// twice into one list. Two equal provinces without a locality: the second
// is the locality. Two level-1 localities of which exactly one is marked
// (bit 0 of its second attribute word, set by the locality rules): the
// marked one is residue.
//
//     CheckProvinceLocalityPairs(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_PROVINCELOCALITYPAIRS_H
#define QV_PARSE_GRAMMARS_FINISHING_PROVINCELOCALITYPAIRS_H

#include "parse/ParseResult.h"

namespace QV {

// Exactly two provinces and no locality: when the first's extended name
// (text 2) is not empty and equals the second's unit for unit, a locality
// of level 1 over the first province's tokens takes that name and the
// second province goes. Otherwise, exactly two localities both holding
// level 1: the one whose second attribute word has bit 0 becomes a residue
// (its name the necessary text) when the other's word is 0. Returns true.
bool CheckProvinceLocalityPairs(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_PROVINCELOCALITYPAIRS_H
