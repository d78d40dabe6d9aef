// SubBuildingNumbers: the last candidate check, for sub-building numbers the
// grammars left in the wrong text.
//
//   AUT  a street "SIEDLUNG 3" with post-descriptor "Weg" and house number
//        12: house number 3, a new sub-building "Weg" 12 at level 1 (the
//        others move one level down), street "SIEDLUNG";
//   POL  a name of at most three characters mixing letters and digits
//        ("2A") is the sub-building's number;
//   all  a one-character name beside no number and no descriptor is the
//        number.
//
//     CheckSubBuildingNumbers(result, workspace);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_SUBBUILDINGNUMBERS_H
#define QV_PARSE_GRAMMARS_FINISHING_SUBBUILDINGNUMBERS_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// The three rules above, in that order. In the Austrian rule the street's
// name loses its last word (which must hold a digit); when the name left
// ends in a street-type word of the country (with a word before it), that
// word becomes the post-descriptor. Returns true.
bool CheckSubBuildingNumbers(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_SUBBUILDINGNUMBERS_H
