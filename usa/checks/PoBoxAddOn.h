// The ZIP+4 add-on of a box address derived from its box number within a
// candidate's add-on range: a box record covers a range of add-ons, one per
// group of boxes, and the add-on of one box is the leading digits of the
// range's lowest add-on followed by the box number's digits.
//
//     // range 0100-0199, input box 157: "0157"; range 0200-0299, box 37: "0237"
//     c.Zip4.Set(DerivePoBoxAddOn(allocator, p, c, 0));
//
// Thread-safety: as the matcher's; one request.

#ifndef QV_USA_CHECKS_POBOXADDON_H
#define QV_USA_CHECKS_POBOXADDON_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

struct CassProcessor;
struct CassCandidate;

// The add-on of the input box number (the parsed route/box number) within
// c's range AddOnLow-AddOnHigh; empty when `flag` is not 0, the input holds
// no box, the range is a single add-on or the box lies outside it.
ByteString DerivePoBoxAddOn(ZBRL::Allocator* allocator, const CassProcessor& p,
                            const CassCandidate& c, std::uint32_t flag);

}  // namespace QV

#endif  // QV_USA_CHECKS_POBOXADDON_H
