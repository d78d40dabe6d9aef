// The firm-name secondary-unit stage of a business candidate: the unit the
// firm-suite data files list for the candidate's firm at its ZIP+4 and
// primary number, asked with the whole standardised firm name, then with
// the name part of a composite firm line, then word by word.
//
//     if (RunFirmSuiteStage(lookup, allocator, cache, candidate)) ...  // unit written
//
// On success the candidate holds the chosen designator and number (a unit
// it held before goes to its first empty alternative line, or is appended
// to the last one), unit state 3, match flag 27 clear and the suite return
// code "A". Several suites choose one only when they share the number and
// name at most one designator other than "#".
//
// Failures: damaged data files raise AssertException; a refused allocation
// OutOfMemoryException.
//
// Thread-safety: the lookup is shared and read-only; the candidate, the
// allocator and the cache belong to the calling run.

#ifndef QV_USA_CHECKS_FIRMSUITESTAGE_H
#define QV_USA_CHECKS_FIRMSUITESTAGE_H

#include "base/Allocator.h"

namespace QV {

class ContextCache;
struct CassCandidate;
struct FirmSuiteLookup;

// True when a unit was written into the candidate. The candidate's firm,
// ZIP code, add-on and primary number fields are set (empty when unset)
// either way.
bool RunFirmSuiteStage(const FirmSuiteLookup& lookup, ZBRL::Allocator* allocator,
                       ContextCache* cache, CassCandidate& candidate);

}  // namespace QV

#endif  // QV_USA_CHECKS_FIRMSUITESTAGE_H
