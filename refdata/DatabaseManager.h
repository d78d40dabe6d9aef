// DatabaseManager: the owner of every reference database the engine opened.
//
// The engine builds one manager at start-up and destroys it at teardown.
// The opening of the configured databases hands it one (country, type) at a
// time; the manager names the file, opens it, builds the file object of the
// class the type calls for (its constructor reads and checks the header and
// preloads tables) and keeps the object in a fixed slot for the life of the
// engine. It never decides which databases exist: it opens what it is told
// and reports every other slot as empty.
//
//     DatabaseManager manager;
//     manager.Construct(globalHeap, preloadHeap, /*memoryMapped=*/true);
//     int status = manager.OpenEntry(directory, Country::kDEU, kDatabaseBatchInteractive,
//                                    true, true, false);         // 0, 2, 5, 6 or 7
//     const AddressDatabaseFile* deu =
//         manager.GetAddressDatabase(Country::kDEU, kDatabaseBatchInteractive);
//     ...
//     manager.Destroy();
//
// Opening never throws for a missing, unsupported or damaged file: the
// result is an OpenStatus. Allocation failures throw OutOfMemoryException.
// Countries are CountryIndex values 1 to 250 and types DatabaseType values
// 0 to 9; an out-of-range country or type gets no object (status 5 from the
// opens, none from the accessors).
//
// Thread-safety: Construct, the opens, CloseFullyPreloadedFiles and Destroy
// run on the initialising thread; afterwards the manager is only read and
// every accessor may be called from any number of threads.

#ifndef QV_REFDATA_DATABASEMANAGER_H
#define QV_REFDATA_DATABASEMANAGER_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/DatabaseFile.h"
#include "refdata/DatabaseInfo.h"
#include "text/UniString.h"

namespace QV {

class AddressDatabaseFile;
class UsDatabaseFile;
class GeoDatabaseFile;
class AddressCodeDatabaseFile;
class CassSlot;
class DatabaseFileBase;

// The status of a database file object.
enum OpenStatus : std::int32_t {
  kOpenOk = 0,
  kOpenNoObject = 1,      // no object (queries only)
  kOpenNotFound = 2,
  kOpenNoDatabase = 5,    // the country has no database of this type
  kOpenBadVersion = 6,
  kOpenDamaged = 7,
};

inline constexpr int kCountrySlots = 251;
inline constexpr int kCassUsFileCount = 5;
inline constexpr int kCassAddressFileCount = 3;
inline constexpr int kCassRawFileCount = 20;

// An owning pointer that remembers the allocator its object came from.
template <typename T>
class OwnedSlot {
 public:
  OwnedSlot() = default;
  OwnedSlot(const OwnedSlot&) = delete;
  OwnedSlot& operator=(const OwnedSlot&) = delete;
  ~OwnedSlot() { Release(); }

  T* Get() const { return m_object; }
  void Set(T* object, ZBRL::Allocator* allocator) {
    m_object = object;
    m_allocator = allocator;
  }
  // Runs the destructor and gives the storage back; empty afterwards.
  void Release() {
    if (m_object == nullptr) return;
    T* object = m_object;
    m_object = nullptr;
    object->~T();
    m_allocator->Free(object, sizeof(T));
  }

 private:
  T* m_object = nullptr;
  ZBRL::Allocator* m_allocator = nullptr;
};

class DatabaseManager {
 public:
  // An empty manager without allocators; Construct makes it usable.
  DatabaseManager();
  ~DatabaseManager();
  DatabaseManager(const DatabaseManager&) = delete;
  DatabaseManager& operator=(const DatabaseManager&) = delete;

  // Empty slots, zero bytes, file id 0. File objects, file records and CASS
  // slots come from `objects`; table copies are charged to `preload`;
  // copies are memory-mapped when `memoryMapped` (PreloadingMethod MAP).
  void Construct(ZBRL::Allocator* objects, ZBRL::Allocator* preload, bool memoryMapped);
  // Releases every object and file, in the teardown order; the manager is
  // then empty (Construct may run again).
  void Destroy();

  // Opens the database of (country, type) from `directory` unless its slot
  // is filled already (then: the stored object's status). `explicitEntry`:
  // the SetConfig entry named this country itself; a missing file of an
  // entry for all countries stores nothing and answers 2.
  std::int32_t OpenEntry(const UniString& directory, std::int32_t country, std::int32_t type,
                         bool explicitEntry, bool preload, bool full);
  std::int32_t OpenCassUsFile(const UniString& directory, int index, bool explicitEntry,
                              bool preload, bool full);
  std::int32_t OpenCassAddressFile(const UniString& directory, int index, bool explicitEntry,
                                   bool preload, bool full);
  std::int32_t OpenAusCertifiedSecondFile(const UniString& directory, int index,
                                          bool explicitEntry, bool preload, bool full);
  // True when raw file `index` is open (now or before).
  bool OpenCassRawFile(const UniString& directory, int index, bool makeViewWithoutFile,
                       bool preload);

  // Accessors: the stored object or null; they never open anything.
  AddressDatabaseFile* GetAddressDatabase(std::int32_t country, std::int32_t type) const;
  UsDatabaseFile* GetUsDatabase(std::int32_t country, std::int32_t type) const;
  GeoDatabaseFile* GetGeocodingDatabase(std::int32_t country) const;
  GeoDatabaseFile* GetArrivalPointDatabase(std::int32_t country) const;
  GeoDatabaseFile* GetParcelCentroidDatabase(std::int32_t country) const;
  GeoDatabaseFile* GetRooftopDatabase(std::int32_t country) const;
  GeoDatabaseFile* GetCameoDatabase(std::int32_t country) const;
  GeoDatabaseFile* GetSupplementaryDatabase(std::int32_t country) const;
  AddressCodeDatabaseFile* GetAddressCodeDatabase(std::int32_t country) const;
  UsDatabaseFile* GetCassUsFile(int index) const;
  AddressDatabaseFile* GetCassAddressFile(int index) const;
  CassSlot* GetCassRawFile(int index) const;
  AddressDatabaseFile* GetAusCertifiedSecondFile(int index) const;
  bool AnyPreloadFailed() const { return m_anyPreloadFailed; }

  // AUS, CAN, FRA, NZL and USA have a certified database.
  static bool HasCertifiedDatabase(std::int32_t country);
  // True when the country's certified database is complete and usable;
  // *status: the status of the last object looked at, 1 for none.
  bool GetCertifiedStatus(std::int32_t country, std::int32_t* status) const;
  bool GetBatchInteractiveStatus(std::int32_t country, std::int32_t* status) const;
  bool GetFastCompletionStatus(std::int32_t country, std::int32_t* status) const;
  // Any CASS US or CASS address object with a status other than 0 and 2, or
  // any CASS raw view without a file.
  bool CassFilesDamaged() const;
  // Writes 20 digits and a 0 into `out` (21 bytes): "0" everywhere except
  // the seven version digits of the database of (country, kind) when its
  // header was read. Kind: 0 certified, 2 fast completion, 4 none, others
  // batch/interactive.
  void GetDatabaseVersionDigits(std::int32_t country, std::int32_t kind, char out[21]) const;

  // Closes the descriptors of the files whose every non-empty table is held
  // in memory (LOAD preloading only; a mapped object is never closed).
  void CloseFullyPreloadedFiles();

  // Notes the open objects that read a table through an on-demand mapping
  // (after the files of an initialisation are open); CheckMappedFiles then
  // checks each of them, once per processed address, against its file's
  // size, so that a file cut short while the engine runs is read (and
  // reported) through the file instead of the mapping. Objects beyond the
  // first kMaxCheckedMappedFiles read their mapped tables from the file.
  static constexpr int kMaxCheckedMappedFiles = 32;
  void CollectMappedFiles();
  void CheckMappedFiles() const;

  ZBRL::Allocator* GetObjectAllocator() const { return m_objects; }
  ZBRL::Allocator* GetPreloadAllocator() const { return m_preload; }
  bool IsMemoryMapped() const { return m_memoryMapped; }
  std::uint32_t GetNextFileId() const { return m_nextFileId; }

 private:
  struct Impl;

  ZBRL::Allocator* m_objects = nullptr;
  ZBRL::Allocator* m_preload = nullptr;
  bool m_memoryMapped = true;
  Impl* m_impl = nullptr;  // the slots, from the object allocator
  std::uint32_t m_nextFileId = 0;
  bool m_anyPreloadFailed = false;
  DatabaseFileBase* m_mappedFiles[kMaxCheckedMappedFiles] = {};
  int m_mappedFileCount = 0;
};

}  // namespace QV

#endif  // QV_REFDATA_DATABASEMANAGER_H
