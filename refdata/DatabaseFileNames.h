// Names and paths of the reference database files, and the format versions
// each (country, type) accepts.
//
// A country's database is named by its ISO3 code and the type's suffix
// ("DEU" + "5BI.MD"); the certified databases of USA, CAN, AUS and NZL and
// the CASS file set have fixed names. A path is the directory (trimmed, with
// a separator appended when it has none: "\" when it contains one, else
// "/") followed by the name.
//
//     UniString path = BuildDatabaseFilePath(allocator, dir, Country::kDEU,
//                                            kDatabaseBatchInteractive);
//     // "/srv/db/DEU5BI.MD"
//
// Errors: an out-of-range country or type gives an empty name. Allocation
// failures throw OutOfMemoryException.
//
// Thread-safety: pure functions over constant tables.

#ifndef QV_REFDATA_DATABASEFILENAMES_H
#define QV_REFDATA_DATABASEFILENAMES_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

UniString DatabaseFileName(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t type);
UniString NormalizeDatabaseDirectory(ZBRL::Allocator* allocator, const UniString& directory);
UniString BuildDatabaseFilePath(ZBRL::Allocator* allocator, const UniString& directory,
                                std::int32_t country, std::int32_t type);

// The fixed names by index (an index outside the set gives the empty text).
const char* CassUsFileName(int index);       // 0-4: "USA5C102.MD", ...
const char* CassAddressFileName(int index);  // 0-2: "USA5C103.MD", ...
const char* CassRawFileName(int index);      // 0-19: "USA5C101.MD", ...
const char* AusCertifiedSecondFileName(int index);  // 0: "AUS5C2.MD"
UniString CassUsFilePath(ZBRL::Allocator* allocator, const UniString& directory, int index);
UniString CassAddressFilePath(ZBRL::Allocator* allocator, const UniString& directory,
                              int index);
UniString CassRawFilePath(ZBRL::Allocator* allocator, const UniString& directory, int index);
UniString AusCertifiedSecondFilePath(ZBRL::Allocator* allocator, const UniString& directory,
                                     int index);

// The path as the file system takes it: Latin-1 bytes and a terminating 0
// in `out`. False when it has more than 2,047 characters or a character
// Latin-1 cannot carry exactly (such a path is never opened).
bool ToLatin1Path(const UniString& path, char (&out)[2048]);

// The directory with its separator as the CASS set-up receives it: a copy;
// when not empty and not ending in "/" or "\", "\" is appended when it
// contains one, else "/". (Unlike the path builders, it is not trimmed.)
UniString DirectoryWithSeparator(ZBRL::Allocator* allocator, const UniString& directory);

// Accepted format versions of (country, type), both ends included.
struct FormatVersionRange {
  std::uint32_t minimum;
  std::uint32_t maximum;
  bool Accepts(std::uint32_t version) const { return version >= minimum && version <= maximum; }
};
FormatVersionRange GetFormatVersionRange(std::int32_t country, std::int32_t type);
inline constexpr FormatVersionRange kCassAddressVersionRange{258, 1285};
inline constexpr FormatVersionRange kAusSecondVersionRange{514, 514};
// The format version every reader but the US one accepts whatever the range.
inline constexpr std::uint32_t kAlwaysAcceptedVersion = 258;

}  // namespace QV

#endif  // QV_REFDATA_DATABASEFILENAMES_H
