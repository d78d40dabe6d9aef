// DatabaseInfo: the record that describes one reference database, the lists
// of the engine that hold such records, and the warning flags raised while
// the engine opens and describes its databases.
//
// The same record first carries a DataBase entry of the SetConfig document
// (country, type, directory, requested preloading), which the opening of the
// configured databases walks; after the opening the engine empties the list
// and refills it with one record per database file, which the engine
// information document writes out.
//
//     DatabaseInfoList list(preInitHeap, 1);
//     DatabaseInfo& entry = list[list.Append()];   // DEU, BATCH_INTERACTIVE, ...
//     entry.country = 73;                           // FRA
//     list.Clear();                                 // records freed, last first
//
// Every append throws OutOfMemoryException when the list's allocator refuses
// and then leaves the list as it was.
//
// Thread-safety: none; the lists are built during engine initialisation by
// the initialising thread and only read afterwards.

#ifndef QV_REFDATA_DATABASEINFO_H
#define QV_REFDATA_DATABASEINFO_H

#include <cstdint>
#include <new>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "text/UniString.h"

namespace QV {

// Kind of reference database. The value indexes the database Type name table
// of the XML interface and the per-type tables of the database manager.
enum DatabaseType : std::int32_t {
  kDatabaseGeocodingArrivalPoint = 0,
  kDatabaseAddressCodeLookup = 1,
  kDatabaseGeocoding = 2,
  kDatabaseSupplementary = 3,
  kDatabaseGeocodingParcelCentroid = 4,
  kDatabaseBatchInteractive = 5,
  kDatabaseCameo = 6,
  kDatabaseFastCompletion = 7,
  kDatabaseCertified = 8,
  kDatabaseGeocodingRooftop = 9,
};
inline constexpr std::int32_t kDatabaseTypeCount = 10;

// Outcome of opening a database file; numbered from 1.
enum DatabaseStatus : std::int32_t {
  kDatabaseStatusNotFound = 1,
  kDatabaseStatusActive = 2,
  kDatabaseStatusNotSupported = 3,
  kDatabaseStatusCorrupt = 4,
  kDatabaseStatusUnsupportedVersion = 5,
};

// Text encoding reported for a database (every record reports NATIVE).
enum DatabaseEncoding : std::int32_t {
  kDatabaseEncodingAscii = 0,
  kDatabaseEncodingLatin = 1,
  kDatabaseEncodingNative = 2,
};

// What of a database is (to be) held in memory.
enum DatabasePreloadingType : std::int32_t {
  kPreloadingPartial = 0,
  kPreloadingFull = 1,
  kPreloadingNone = 2,
};

// The CountryIndex of DEU, the country of a record nobody has set yet.
inline constexpr std::int32_t kDefaultDatabaseCountry = 57;

struct DatabaseInfo {
  // A record with the defaults: DEU, BATCH_INTERACTIVE, NOT_FOUND, NATIVE,
  // preloading NONE, empty texts on the default allocator, sizes 0.
  DatabaseInfo() = default;
  DatabaseInfo(const DatabaseInfo&) = delete;
  DatabaseInfo& operator=(const DatabaseInfo&) = delete;

  // Copies every field of `source`, the texts by value; copying a record
  // onto itself changes nothing.
  void Assign(const DatabaseInfo& source);

  std::int32_t country = kDefaultDatabaseCountry;  // CountryIndex; 0: all (configured entry)
  std::int32_t type = kDatabaseBatchInteractive;   // DatabaseType
  UniString Version;
  std::int32_t Status = kDatabaseStatusNotFound;   // DatabaseStatus
  UniString Path;
  UniString ReleaseDate;
  UniString DataDate;
  std::int32_t Size = 0;            // low 32 bits of the file size
  std::int32_t Encoding = kDatabaseEncodingNative;
  std::int32_t PreloadingType = kPreloadingNone;
  std::int32_t PreloadingSize = 0;  // low 32 bits of the bytes held in memory
};

// One country that has a certified processing mode, with what its
// certified enrichment supports.
struct EnrichmentSupportRecord {
  EnrichmentSupportRecord() = default;
  EnrichmentSupportRecord(const EnrichmentSupportRecord&) = delete;
  EnrichmentSupportRecord& operator=(const EnrichmentSupportRecord&) = delete;

  std::int32_t country = 0;  // CountryIndex
  std::int32_t kind = 0;     // always 0, "CERTIFIED"
  UniString text;            // "FULL" or "NONE"
};

// An ordered list of records owned through pointers: the records and the
// pointer array come from the list's allocator. Records keep their address
// while the list grows.
template <typename Record>
class OwnedRecordList {
 public:
  OwnedRecordList(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : m_pointers(allocator, growthMode) {}
  ~OwnedRecordList() {
    Clear();
    m_pointers.ReleaseStorage();
  }
  OwnedRecordList(const OwnedRecordList&) = delete;
  OwnedRecordList& operator=(const OwnedRecordList&) = delete;

  // Appends a record with its defaults; returns its index.
  std::uint64_t Append() {
    ZBRL::Allocator* allocator = m_pointers.GetAllocator();
    void* storage = ZBRL::Allocate(allocator, sizeof(Record));
    Record* record = new (storage) Record();
    try {
      m_pointers.Append(&record);
    } catch (...) {
      record->~Record();
      allocator->Free(storage, sizeof(Record));
      throw;
    }
    return m_pointers.Count() - 1;
  }

  // Destroys the records from the last to the first; the pointer array
  // keeps its storage.
  void Clear() {
    ZBRL::Allocator* allocator = m_pointers.GetAllocator();
    while (m_pointers.Count() != 0) {
      Record* record = m_pointers[m_pointers.Count() - 1];
      m_pointers.RemoveLast();
      record->~Record();
      allocator->Free(record, sizeof(Record));
    }
  }

  std::uint64_t Count() const { return m_pointers.Count(); }
  // Unchecked access; the index must be below Count().
  Record& operator[](std::uint64_t index) { return *m_pointers[index]; }
  const Record& operator[](std::uint64_t index) const { return *m_pointers[index]; }
  ZBRL::Allocator* GetAllocator() const { return m_pointers.GetAllocator(); }

 private:
  ZBRL::PointerList<Record*> m_pointers;
};

using DatabaseInfoList = OwnedRecordList<DatabaseInfo>;
using EnrichmentSupportList = OwnedRecordList<EnrichmentSupportRecord>;

// Raised while the engine opens and describes its databases; all false when
// the engine is built and never cleared while it lives. The engine chooses
// its initialisation status from the first flag set, in this order.
struct DatabaseWarningFlags {
  bool NoDatabaseFound = false;        // 900
  bool CassExtraFilesFailed = false;   // 902
  bool CassAliasFileMissing = false;   // 903
  bool DatabaseNotFound = false;       // 3
  bool DatabaseCorrupt = false;        // 4
  bool DatabaseListedTwice = false;    // 8
  bool UnsupportedVersion = false;     // 5
  bool DatabaseNotSupported = false;   // 6
  bool NoDatabaseActive = false;       // 901
  bool PreloadMemoryTooSmall = false;  // 9
};

}  // namespace QV

#endif  // QV_REFDATA_DATABASEINFO_H
