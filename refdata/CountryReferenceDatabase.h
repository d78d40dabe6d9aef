// CountryReferenceDatabase: the reference-database object of one opened
// database file with 22 tables (a country's database of one type, and some
// of the US files).
//
// Stand-in: a minimal record of the 22 table members, each beginning with the
// FileView that preloads it, built from given placements; the
// reference-database subsystem replaces the constructor (reading the
// placements from the file) and extends the same type.
//
//     CountryReferenceDatabase database(allocator, file, placements);
//     std::uint64_t held = database.PreloadedBytes();   // all 22 tables
//
// Thread-safety: built by its owner; PreloadedBytes reads only and may be
// called from any thread once the object is built.

#ifndef QV_REFDATA_COUNTRYREFERENCEDATABASE_H
#define QV_REFDATA_COUNTRYREFERENCEDATABASE_H

#include "refdata/ReferenceTable.h"

namespace QV {

class CountryReferenceDatabase : public ReferenceTableSet<22> {
 public:
  using ReferenceTableSet<22>::ReferenceTableSet;
};

}  // namespace QV

#endif  // QV_REFDATA_COUNTRYREFERENCEDATABASE_H
