// The confirmation of a ZIP+4 against the reference data, which fills the
// carrier route and the record type of the add-on.
//
// Stand-in: answers false (nothing confirmed, nothing filled) until the CASS
// checks build the unique ZIP and route lookup.
//
// Thread-safety: as the matcher's; one request.

#ifndef QV_USA_CHECKS_ZIPPLUS4CHECK_H
#define QV_USA_CHECKS_ZIPPLUS4CHECK_H

#include "usa/ByteString.h"

namespace QV {

class CassMatcher;

inline bool LookupUniqueZipRoute(CassMatcher& /*matcher*/, const ByteString& /*zip*/,
                                 const ByteString& /*addOn*/, ByteString& /*carrierRoute*/,
                                 ByteString& /*recordType*/) {
  return false;
}

}  // namespace QV

#endif  // QV_USA_CHECKS_ZIPPLUS4CHECK_H
