// The carrier route and record type of a unique ZIP code's add-on, from the
// "UNQ" records of the main US file: the key "UNQ" + ZIP code + add-on in
// its ZIP index leads to a 16-byte record whose route code (bytes 1-3)
// decodes to a record type and a carrier route.
//
//     LookupUniqueZipRoute(matcher, zip, addOn, route, type);   // false: "C000", "S"
//
// Thread-safety: as the matcher's; one request.

#ifndef QV_USA_CHECKS_ZIPPLUS4CHECK_H
#define QV_USA_CHECKS_ZIPPLUS4CHECK_H

#include "usa/ByteString.h"

namespace QV {

class CassMatcher;

// True when a record with a route code other than 0 was found (its code
// decoded into `recordType` and `carrierRoute`; a code outside the
// decodable range leaves them as they were). A record with route code 0
// writes "C000" and "S"; no record writes them only when `recordType` is
// empty. Reads outside the file's tables throw AssertException.
bool LookupUniqueZipRoute(CassMatcher& matcher, const ByteString& zip, const ByteString& addOn,
                          ByteString& carrierRoute, ByteString& recordType);

}  // namespace QV

#endif  // QV_USA_CHECKS_ZIPPLUS4CHECK_H
