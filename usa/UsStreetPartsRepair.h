// UsStreetPartsRepair: the last pass of the US line parser over the parts
// the delivery-line scans found: a fixed sequence of rules that join,
// split, move or clear parts on both the written (Parsed) and the standard
// (Standard) side where the word-by-word scans got real addresses wrong (a
// street name cut into name and suffix, a building word taken for a unit,
// a unit number that belongs to the house number, an urbanization that is
// the city, ...).
//
//     if (ScanDeliveryLines(context, *processor)) RepairStreetParts(context, *processor);
//
// Nothing is reported; the effect is the new content of the processor. A
// refused block throws OutOfMemoryException with the rules before applied.
// Thread-safety: one request's processor.

#ifndef QV_USA_USSTREETPARTSREPAIR_H
#define QV_USA_USSTREETPARTSREPAIR_H

#include "usa/UsLookupContext.h"

namespace QV {

struct CassProcessor;

void RepairStreetParts(const UsLookupContext& context, CassProcessor& processor);

}  // namespace QV

#endif  // QV_USA_USSTREETPARTSREPAIR_H
