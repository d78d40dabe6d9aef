// DutchPostalCode: the candidate check of Dutch results. A Dutch postal
// code is four digits and two letters; the grammars may leave it as two
// postal codes, or leave the letters at the front of the locality ("AB
// AMSTERDAM"). Both halves go into one postal code (text 3 the digits,
// text 4 the letters).
//
//     MergeDutchPostalCode(result);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_DUTCHPOSTALCODE_H
#define QV_PARSE_GRAMMARS_FINISHING_DUTCHPOSTALCODE_H

#include "parse/ParseResult.h"

namespace QV {

// See above; true when the halves were put together.
bool MergeDutchPostalCode(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_DUTCHPOSTALCODE_H
