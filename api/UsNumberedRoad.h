// A US street line of a road named by its class and number ("4000 Ranch
// Road 620", "12 Township Road 12", "9000 Farm to Market Road 1960") goes
// to the US line parser with the road's number joined to its type by a
// hyphen ("RANCH ROAD-620"), for as long as the object lives:
//
//     UsNumberedRoadNumberJoined road(record, allocator);
//     ... the US line parser reads the record ...
//     road.WriteBack(result);  // "RANCH ROAD 620" again
//
// The parser's unit scan reads a bare number after ROAD as a unit's, but
// for county and state roads, and the road lost its name (Street RANCH
// ROAD, SubBuilding 620): a plainly wrong reading, from which this step
// departs. The parse step reads US input through it; the US hand-over reads
// the input again through it when the reference holds no such road.
//
// Thread-safety: changes the record it was given; one per request.

#ifndef QV_API_USNUMBEREDROAD_H
#define QV_API_USNUMBEREDROAD_H

#include <cstdint>

#include "api/OneLineAsTwo.h"
#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

class UsNumberedRoadNumberJoined : public RecordRestore {
 public:
  UsNumberedRoadNumberJoined(AddressRecord& record, ZBRL::Allocator* allocator);

  // The road's number after a blank again in `result`: the street's lists
  // and parts and the lines that hold it. Nothing when no number was joined.
  void WriteBack(AddressRecord& result) const;

 private:
  // `text` with the blank at `blank` before the road's number written as a
  // hyphen; keeps the hyphen and the number for WriteBack.
  UniString Join(ZBRL::Allocator* allocator, const UniString& text, std::uint32_t blank);
  // The hyphen before the number written as a blank in `list`: as the
  // separator of the number's item, or inside an item's value (a line),
  // after a letter, at the end of the value or before a blank.
  void Rewrite(ElementItemList& list) const;

  UniString m_joined;  // "-620"
};

}  // namespace QV

#endif  // QV_API_USNUMBEREDROAD_H
