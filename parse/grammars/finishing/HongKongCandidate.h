// HongKongCandidate: the candidate check of Hong Kong results. "CENTRAL"
// left at the end of the first street's post-descriptor is the locality:
// it replaces a locality "HONG KONG" or stands as the only one.
//
//     CheckHongKongCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_HONGKONGCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_HONGKONGCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// See above; only the first street and the first locality are looked at.
// Returns true.
bool CheckHongKongCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_HONGKONGCANDIDATE_H
