// UsUnitScans: secondary units of a delivery line: a floor or unit written
// before the street (ScanFloor) and the unit designators and numbers at the
// end of the line (ScanUnitDesignator), into a UsUnitParts record.
//
//     UsUnitParts units(allocator);
//     std::uint8_t found[2] = {0, 0};
//     ParseString line(allocator, "123 MAIN ST APT 5");
//     ScanUnitDesignator(allocator, line, units, found, tables, processor, false);
//     // line "123 MAIN ST", unit 1 "APT" "5"
//
// On success a scan cuts the unit's words out of the line, stores the unit
// (designator as written, short and long standard designators, number,
// ordinal digits) in the first free entry, sets its found byte (0 for the
// floor scan, 1 for the unit scan) and answers true; otherwise line and
// record stay as they were. A recognised unit that no entry can take is kept
// in the processor's extra lines. Working strings live on the allocator; a
// refused block throws OutOfMemoryException.
//
// Thread-safety: a record belongs to one request; tables are read only.

#ifndef QV_USA_USUNITSCANS_H
#define QV_USA_USUNITSCANS_H

#include <cstdint>

#include "usa/ParseString.h"
#include "usa/UsLineParts.h"
#include "usa/UsLookupContext.h"

namespace QV {

struct CassProcessor;

bool ScanFloor(ZBRL::Allocator* allocator, ParseString& line, UsUnitParts& units, bool puertoRico,
               std::uint8_t* found, UsTableHandle tables, CassProcessor& processor);

bool ScanUnitDesignator(ZBRL::Allocator* allocator, ParseString& line, UsUnitParts& units,
                        std::uint8_t* found, UsTableHandle tables, CassProcessor& processor,
                        bool noBareNumber);

// Entry `e` holds a designator or a number.
bool UnitEntryInUse(const UsUnitParts& units, std::size_t e);
// Moves entry `from` (its five strings and abbreviation flag) to entry `to`
// and empties it.
void MoveUnitEntry(UsUnitParts& units, std::size_t from, std::size_t to);

}  // namespace QV

#endif  // QV_USA_USUNITSCANS_H
