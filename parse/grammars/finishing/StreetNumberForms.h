// StreetNumberForms: the general candidate check that puts a number parsed
// into the wrong element, or left inside the street name, where it belongs.
// Not run for CHN and VNM. Its rules, in this order, each on the lists as
// the rules before it left them:
//
//   A  one house number from another input piece than the street, not
//      before the locality, with no postal code: a postal code;
//   B  a street name ending in "S/N" or "SN": that ending is the house number
//      ("Calle Mayor s/n");
//   C  a street name ending in a Roman numeral after a number or numeral:
//      the numeral is the house number ("AVENIDA 5 IV");
//   D  a lone unlinked house number repeating the postal code: residue;
//   E  digits glued to the last word of the street name: the house number
//      ("RUE DU PORT12").
//
//     CheckStreetNumberForms(result, workspace);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_STREETNUMBERFORMS_H
#define QV_PARSE_GRAMMARS_FINISHING_STREETNUMBERFORMS_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// Rules A to E above. Rule A also needs the workspace's input result to
// hold no house number (none was given as a discrete element). House
// numbers made by B, C and E hold no tokens and are linked to the last
// street. Returns true.
bool CheckStreetNumberForms(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_STREETNUMBERFORMS_H
