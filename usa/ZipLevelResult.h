// The ZIP-code level of a US address whose delivery line the CASS run did
// not match: the city and state of its ZIP code in their standard form, the
// ZIP code of a city that has only one, the state of a city written without
// it that lies in one state (no ZIP code chosen among several), a misspelt
// city corrected from its ZIP code, and a ZIP code that is another city's no
// longer kept as the address's. A typed state is replaced only by that of a
// ZIP code of the city: a city that, by its name alone, the reference lists
// only in other states is left as the run wrote it. In INTERACTIVE a city
// written without its state that lies in several states is listed once per
// state (city index keys "CITY_ST"), the state of most records first.
//
//     RunCassInResultRegion(allocator, manager, cache, tables, processor);
//     CompleteZipLevelResult(allocator, manager, cache, tables, processor);
//
// The run's grade is untouched (a result without a carrier route stays an I
// code); only the last line of its working candidate is completed, and the
// candidate's ZIP-found and city-found marks are set for what the reference
// confirmed. Nothing happens when the run matched the address (its working
// candidate has a carrier route), when a matching scope limits the run (the
// locality-level scope has its own ZIP-level search) or when the input names
// neither a city nor a ZIP code.
//
// How: the last line is looked up on its own, on a second processor, as the
// general-delivery address of its city, state and ZIP code given as
// elements, so that a city named like a state stays the city (every ZIP
// code has its post office's general-delivery record); one record gives the
// city, state and ZIP code, several records mark a city of several ZIP
// codes, which lies in one state where the city index lists as many records
// under the city in that state as under the city alone. A ZIP code of
// another city is looked up again without it. Refused allocations throw
// OutOfMemoryException; the run's processor then keeps what the run wrote.

#ifndef QV_USA_ZIPLEVELRESULT_H
#define QV_USA_ZIPLEVELRESULT_H

#include "base/Allocator.h"
#include "usa/CassProcessor.h"

namespace QV {

void CompleteZipLevelResult(ZBRL::Allocator* allocator, const DatabaseManager* manager,
                            ContextCache* cache, const EmbeddedTables* const* tables,
                            CassProcessor& run);

}  // namespace QV

#endif  // QV_USA_ZIPLEVELRESULT_H
