// UsReferenceDatabase: the reference-database object of one opened US
// database file with 35 tables (the one database of the US that serves both
// the batch-interactive and the certified type, and some further US files).
//
// Stand-in: a minimal record of the 35 table members, each beginning with the
// FileView that preloads it, built from given placements; the
// reference-database subsystem replaces the constructor (reading the
// placements from the file) and extends the same type.
//
//     UsReferenceDatabase database(allocator, file, placements);
//     std::uint64_t held = database.PreloadedBytes();   // all 35 tables
//
// Thread-safety: built by its owner; PreloadedBytes reads only and may be
// called from any thread once the object is built.

#ifndef QV_REFDATA_USREFERENCEDATABASE_H
#define QV_REFDATA_USREFERENCEDATABASE_H

#include "refdata/ReferenceTable.h"

namespace QV {

class UsReferenceDatabase : public ReferenceTableSet<35> {
 public:
  using ReferenceTableSet<35>::ReferenceTableSet;
};

}  // namespace QV

#endif  // QV_REFDATA_USREFERENCEDATABASE_H
