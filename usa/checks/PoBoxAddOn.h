// The ZIP+4 add-on of a box address derived from its box number within a
// candidate's add-on range.
//
// Stand-in: gives the empty text (no add-on derived) until the CASS checks
// build the derivation.
//
// Thread-safety: as the matcher's; one request.

#ifndef QV_USA_CHECKS_POBOXADDON_H
#define QV_USA_CHECKS_POBOXADDON_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

struct CassProcessor;
struct CassCandidate;

inline ByteString DerivePoBoxAddOn(ZBRL::Allocator* allocator, const CassProcessor& /*p*/,
                                   const CassCandidate& /*c*/, std::uint32_t /*subIndex*/) {
  return ByteString(allocator);
}

}  // namespace QV

#endif  // QV_USA_CHECKS_POBOXADDON_H
