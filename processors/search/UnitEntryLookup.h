// The test of the follow-up walks of unit input: whether the lookup text of
// a remaining reference id is a unit or building entry of the input's
// street.

#ifndef QV_PROCESSORS_SEARCH_UNITENTRYLOOKUP_H
#define QV_PROCESSORS_SEARCH_UNITENTRYLOOKUP_H

#include <cstdint>

#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseTables.h"
#include "text/UniString.h"

namespace QV {

// Reads the lookup text of reference id `id` from `file` into `lookupText`
// (on its allocator; empty for id 0 or without a file) and tells whether it
// is a unit or building entry (its codes, after U+00A4, hold "U" or "B")
// whose address part holds every non-empty one of `parts`. A bad id or
// position raises the tables' AssertException.
bool IsUnitEntryOfStreet(const DatabaseTables& tables, const AddressDatabaseFile* file,
                         std::uint32_t id, UniString& lookupText,
                         const UniString* const (&parts)[3]);

}  // namespace QV

#endif  // QV_PROCESSORS_SEARCH_UNITENTRYLOOKUP_H
