// IndianBuildingAndContacts: the second candidate check of Indian results.
// A building without a number beside two or more delivery services is an
// organisation name; of two contacts, one holding nothing but a function
// (text 7) gives it to the other.
//
//     RepairIndianBuildingAndContacts(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_INDIANBUILDINGANDCONTACTS_H
#define QV_PARSE_GRAMMARS_FINISHING_INDIANBUILDINGANDCONTACTS_H

#include "parse/ParseResult.h"

namespace QV {

// See above. The contact that stays keeps its own function text too: the
// two are joined with one blank, in list order. Returns true.
bool RepairIndianBuildingAndContacts(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_INDIANBUILDINGANDCONTACTS_H
