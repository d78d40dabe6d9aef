// TaiwanStreetLevels: the candidate check of Taiwanese results. Every street
// gets a level (the first lane or alley level 2, later ones 2 and 4), and a
// single house number is tied to the first-level streets by the shared key
// 100.
//
//     AssignTaiwanStreetLevels(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_TAIWANSTREETLEVELS_H
#define QV_PARSE_GRAMMARS_FINISHING_TAIWANSTREETLEVELS_H

#include "parse/ParseResult.h"

namespace QV {

// See above. Returns true.
bool AssignTaiwanStreetLevels(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_TAIWANSTREETLEVELS_H
