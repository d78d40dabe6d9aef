// SpanishCandidate: the candidate check of Spanish results, which sorts out
// the parts of a house-number group: a number glued to the last word of the
// street name ("CALLE MAYOR N12"), hyphen-joined parts that are ordinals or
// further numbers ("12 - 3º - 2ª": 12 with floor 3º and door 2ª),
// sub-building kinds, and a trailing word after the number ("12 B", but not
// "12 BIS").
//
//     CheckSpanishCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_SPANISHCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_SPANISHCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// The four stages above. Returns true.
bool CheckSpanishCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_SPANISHCANDIDATE_H
