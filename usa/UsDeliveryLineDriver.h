// UsDeliveryLineDriver: the delivery-line scan driver of the US line parser
// and the copy of what it found into the processor.
//
// ScanDeliveryLines arranges the firm line, the delivery line and the
// second delivery line, runs the delivery-point scans in their fixed order
// (private mailbox, post-office box, routes, general delivery, military,
// units and floors, Spanish forms), splits what is left as the street text
// and copies every part into the written (Parsed) and standard (Standard)
// fields and the run flags of the processor. It runs once with effect per
// request: false at once when a part was already found.
//
//     if (ScanDeliveryLines(context, *processor)) RepairStreetParts(...);
//
// Working records live on the context's allocator for the one call; a
// refused block throws OutOfMemoryException, leaving the moves made so far.
// Thread-safety: a processor belongs to one request.

#ifndef QV_USA_USDELIVERYLINEDRIVER_H
#define QV_USA_USDELIVERYLINEDRIVER_H

#include "usa/UsDeliveryScans.h"
#include "usa/UsLookupContext.h"

namespace QV {

struct CassProcessor;

bool ScanDeliveryLines(const UsLookupContext& context, CassProcessor& processor);

// The driver's working records of one call.
struct UsDeliveryRecords {
  explicit UsDeliveryRecords(ZBRL::Allocator* a)
      : pmb(a), poBox(a), highwayContract(a), ruralRoute(a), generalDelivery(a), military(a),
        units(a), spanish(a), street(a), firmWork(a), streetText(a) {}
  UsPmbParts pmb;
  UsPoBoxParts poBox;
  UsRouteParts highwayContract;
  UsRouteParts ruralRoute;
  UsGeneralDeliveryParts generalDelivery;
  UsMilitaryParts military;
  UsUnitParts units;
  UsSpanishFormParts spanish;
  UsLineParts street;
  ParseString firmWork;
  ParseString streetText;
};

// The completion of the driver: route words, "#" units, a unit on the firm
// line, then (when a part was found) the copy into the processor.
void CopyDeliveryResults(const UsLookupContext& context, CassProcessor& processor,
                         UsDeliveryRecords& records);

}  // namespace QV

#endif  // QV_USA_USDELIVERYLINEDRIVER_H
