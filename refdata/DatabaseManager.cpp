// DatabaseManager: slots, opening rules, queries, closing and teardown.

#include "refdata/DatabaseManager.h"

#include <cstring>
#include <new>
#include <optional>

#include "refdata/AddressCodeDatabaseFile.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/CassSlot.h"
#include "refdata/DatabaseFileNames.h"
#include "refdata/DatabaseLanguageLists.h"
#include "refdata/GeoDatabaseFile.h"
#include "refdata/UsDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Geocoding-kind slots of a country, in their member order.
enum GeoKind : int { kGeoGeocoding, kGeoArrivalPoint, kGeoParcelCentroid, kGeoRooftop, kGeoCameo };
// Sizes the geocoding arrays, so it must grow with the enumeration above.
constexpr int kGeoKindCount = 5;

// Maps a database type to its geocoding slot. The -1 for all other types is what OpenEntry tests
// to choose its branch.
int GeoKindOf(std::int32_t type) {
  switch (type) {
    case kDatabaseGeocoding: return kGeoGeocoding;
    case kDatabaseGeocodingArrivalPoint: return kGeoArrivalPoint;
    case kDatabaseGeocodingParcelCentroid: return kGeoParcelCentroid;
    case kDatabaseGeocodingRooftop: return kGeoRooftop;
    case kDatabaseCameo: return kGeoCameo;
    default: return -1;
  }
}

// Country indexes start at 1 and are used directly as array indexes, so slot 0 of the country
// arrays stays unused.
bool ValidCountry(std::int32_t country) { return country >= 1 && country <= kMaxCountryIndex; }
bool ValidType(std::int32_t type) { return type >= 0 && type < kDatabaseTypeCount; }

// Searches a string of three-letter codes, each followed by exactly one blank. The step of 4
// relies on that spacing: a double blank would shift every later code out of reach.
bool InList(std::int32_t country, const char* codes) {
  const std::string_view code = CountryAlpha3Code(country);
  const std::string_view list(codes);
  for (std::size_t at = 0; at + 3 <= list.size(); at += 4) {
    if (list.substr(at, 3) == code) return true;
  }
  return false;
}

// For a country outside this list OpenEntry does not try a file, and builds an object that carries
// kOpenNoDatabase.
constexpr const char* kSupplementaryCountries =
    "AUT BEL BRA CHE CZE DEU ESP FRA GBR ITA JPN KOR POL RUS SRB ZAF";
constexpr const char* kAddressCodeCountries = "AUT DEU GBR JPN KOR SRB ZAF";


// Builds a T from `allocator`; a throwing constructor gives the storage
// back and the exception passes on.
template <typename T, typename... Args>
T* MakeObject(ZBRL::Allocator* allocator, Args&&... args) {
  void* storage = ZBRL::Allocate(allocator, sizeof(T));
  try {
    return new (storage) T(static_cast<Args&&>(args)...);
  } catch (...) {
    // The size must equal the one allocated above, as the allocator is told it on both calls.
    allocator->Free(storage, sizeof(T));
    throw;
  }
}

using Handle = std::optional<ZBRL::DatabaseFileRef>;

// Gives null both for a handle that was never filled and for one whose reference holds no file.
ZBRL::DatabaseFile* FileOf(const Handle& handle) {
  return handle ? handle->Get() : nullptr;
}

}  // namespace

// All slots of the manager in one block, allocated by Construct. File objects are given a plain
// pointer to the file that the matching handle keeps, so an object has to be released before its
// handle; Destroy does this explicitly.
struct DatabaseManager::Impl {
  // Shared by all databases opened through OpenEntry. For the USA main object only the
  // BATCH_INTERACTIVE handle is used, although it serves two types.
  Handle handles[kCountrySlots][kDatabaseTypeCount];
  // Indexed by the full type, but filled only for types that have no slot array of their own; the
  // USA main types live in usMain.
  OwnedSlot<AddressDatabaseFile> address[kCountrySlots][kDatabaseTypeCount];
  // Like the other failed bytes, 1 when at least one table of the object in the same slot failed.
  std::uint8_t addressFailed[kCountrySlots][kDatabaseTypeCount] = {};
  OwnedSlot<GeoDatabaseFile> geo[kCountrySlots][kGeoKindCount];
  std::uint8_t geoFailed[kCountrySlots][kGeoKindCount] = {};
  OwnedSlot<GeoDatabaseFile> supplementary[kCountrySlots];
  OwnedSlot<AddressCodeDatabaseFile> addressCode[kCountrySlots];
  std::uint8_t supplementaryFailed[kCountrySlots] = {};
  std::uint8_t addressCodeFailed[kCountrySlots] = {};
  // One object for both BATCH_INTERACTIVE and CERTIFIED of the USA.
  OwnedSlot<UsDatabaseFile> usMain;
  std::uint8_t usMainFailed = 0;
  Handle cassUsHandles[kCassUsFileCount];
  OwnedSlot<UsDatabaseFile> cassUs[kCassUsFileCount];
  std::uint8_t cassUsFailed[kCassUsFileCount] = {};
  Handle cassAddressHandles[kCassAddressFileCount];
  OwnedSlot<AddressDatabaseFile> cassAddress[kCassAddressFileCount];
  std::uint8_t cassAddressFailed[kCassAddressFileCount] = {};
  // Raw CASS files use CassSlot instead of a database file class, so closing and damage checks
  // treat them separately.
  Handle cassRawHandles[kCassRawFileCount];
  OwnedSlot<CassSlot> cassRaw[kCassRawFileCount];
  std::uint8_t cassRawFailed[kCassRawFileCount] = {};
  // The second file of AUS CERTIFIED; the first is in the address slot of that country and type.
  Handle ausSecondHandle;
  OwnedSlot<AddressDatabaseFile> ausSecond;
  std::uint8_t ausSecondFailed = 0;
};

DatabaseManager::DatabaseManager() = default;
DatabaseManager::~DatabaseManager() { Destroy(); }

// Prepares an empty manager and may be called again to start over. Both allocators are kept for
// later opens, so they must outlive the opened objects.
void DatabaseManager::Construct(ZBRL::Allocator* objects, ZBRL::Allocator* preload,
                                bool memoryMapped) {
  // Must come before m_objects is replaced, because the old block has to go back to the allocator
  // it came from. It also leaves m_impl null should the allocation below throw.
  Destroy();
  m_objects = objects;
  m_preload = preload;
  m_memoryMapped = memoryMapped;
  // File ids start again at 0, which is possible because no file of the earlier set is left.
  m_nextFileId = 0;
  m_anyPreloadFailed = false;
  m_impl = MakeObject<Impl>(objects);
}

// Releases everything in a fixed order, objects before the handles they read from. A second call
// finds m_impl null and does nothing more, so the destructor can follow an explicit call.
void DatabaseManager::Destroy() {
  // The mapped list holds plain pointers to objects about to be released, so it is emptied first.
  m_mappedFileCount = 0;
  if (m_impl == nullptr) return;
  Impl& m = *m_impl;
  // Object first, then handle: the object was built with a pointer to the file that the handle
  // owns. Each group below follows the same rule.
  m.ausSecond.Release();
  m.ausSecondHandle.reset();
  for (int i = kCassRawFileCount - 1; i >= 0; --i) m.cassRaw[i].Release();
  for (int i = kCassRawFileCount - 1; i >= 0; --i) m.cassRawHandles[i].reset();
  for (int i = kCassAddressFileCount - 1; i >= 0; --i) m.cassAddress[i].Release();
  for (int i = kCassUsFileCount - 1; i >= 0; --i) m.cassUs[i].Release();
  for (int i = kCassAddressFileCount - 1; i >= 0; --i) m.cassAddressHandles[i].reset();
  for (int i = kCassUsFileCount - 1; i >= 0; --i) m.cassUsHandles[i].reset();
  m.usMain.Release();
  // All objects of all countries go before any country handle, which is why the handles have a
  // loop of their own further down.
  for (int c = kMaxCountryIndex; c >= 1; --c) {
    m.addressCode[c].Release();
    m.supplementary[c].Release();
    m.geo[c][kGeoCameo].Release();
    m.geo[c][kGeoRooftop].Release();
    m.geo[c][kGeoParcelCentroid].Release();
    m.geo[c][kGeoArrivalPoint].Release();
    m.geo[c][kGeoGeocoding].Release();
  }
  for (int c = kMaxCountryIndex; c >= 1; --c) {
    for (int t = kDatabaseTypeCount - 1; t >= 0; --t) m.address[c][t].Release();
  }
  for (int c = kMaxCountryIndex; c >= 1; --c) {
    for (int t = kDatabaseTypeCount - 1; t >= 0; --t) m.handles[c][t].reset();
  }
  // The block came from MakeObject, so it is undone by hand: destructor, then Free with the same
  // size.
  m_impl->~Impl();
  m_objects->Free(m_impl, sizeof(Impl));
  m_impl = nullptr;
}

namespace {

// Opens `path` into `handle` with the next file id (which advances whether
// or not the file opens). Null when it does not open.
ZBRL::DatabaseFile* OpenInto(Handle& handle, ZBRL::Allocator* objects, const char* path,
                             bool readAhead, std::uint64_t blockShift, std::uint32_t* nextId) {
  // Taken before the attempt, so a failed open also uses up an id and the ids of later files
  // depend on the sequence of attempts, not on their success.
  const std::uint32_t id = (*nextId)++;
  // Replaces whatever the handle held, so callers come here only when no object still uses the old
  // file.
  handle.emplace(objects);
  if (path != nullptr) {
    ZBRL::DatabaseFile::Open(*handle, objects, path, true, readAhead, blockShift,
                             static_cast<std::int32_t>(id));
  }
  // A null path, given when the path did not convert, ends here as well. The handle is emptied
  // again so that it is filled only while a file is open.
  if (handle->Get() == nullptr) {
    handle.reset();
    return nullptr;
  }
  return handle->Get();
}

}  // namespace

// Opens one listed database. It picks the slot from country and type, returns early if the slot is
// already filled, opens the file, builds the object of the matching class and records table
// failures. Opening the same entry twice is harmless, but the second call's preload options have
// no effect.
std::int32_t DatabaseManager::OpenEntry(const UniString& directory, std::int32_t country,
                                        std::int32_t type, bool explicitEntry, bool preload,
                                        bool full) {
  if (m_impl == nullptr || !ValidCountry(country) || !ValidType(type)) return kOpenNoDatabase;
  Impl& m = *m_impl;
  const FormatVersionRange range = GetFormatVersionRange(country, type);
  char path[kMaxDatabasePathBytes + 1];
  // A path that cannot be converted does not stop the call; it is treated like a file that does
  // not open.
  const bool pathOk =
      ToLatin1Path(BuildDatabaseFilePath(m_objects, directory, country, type), path);

  // Either type leads to the same slot, so after opening one, a call for the other returns the
  // stored status without opening anything.
  const bool usMain = country == Country::kUSA &&
                      (type == kDatabaseBatchInteractive || type == kDatabaseCertified);
  const int geoKind = GeoKindOf(type);
  // The slot of the branch and whether the database has a file at all.
  bool noFile = false;
  std::uint8_t* failedByte;
  // Stays -1 while the slot is empty. This works because a stored status is recognised by being 0
  // or more.
  std::int32_t stored = -1;
  if (usMain) {
    if (m.usMain.Get() != nullptr) stored = m.usMain.Get()->GetStatus();
    failedByte = &m.usMainFailed;
  } else if (geoKind >= 0) {
    if (m.geo[country][geoKind].Get() != nullptr) stored = m.geo[country][geoKind].Get()->GetStatus();
    failedByte = &m.geoFailed[country][geoKind];
  } else if (type == kDatabaseSupplementary) {
    if (m.supplementary[country].Get() != nullptr) stored = m.supplementary[country].Get()->GetStatus();
    failedByte = &m.supplementaryFailed[country];
    noFile = !InList(country, kSupplementaryCountries);
  } else if (type == kDatabaseAddressCodeLookup) {
    if (m.addressCode[country].Get() != nullptr) stored = m.addressCode[country].Get()->GetStatus();
    failedByte = &m.addressCodeFailed[country];
    noFile = !InList(country, kAddressCodeCountries);
  } else {
    if (m.address[country][type].Get() != nullptr) {
      stored = m.address[country][type].Get()->GetStatus();
    }
    failedByte = &m.addressFailed[country][type];
    // Only the countries of HasCertifiedDatabase have a CERTIFIED file; for others no open is
    // attempted.
    noFile = type == kDatabaseCertified && !HasCertifiedDatabase(country);
  }
  // The first result stands, even a failure, until Destroy empties the slot.
  if (stored >= 0) return stored;

  // The USA main object is read ahead in blocks of 2^19 bytes, AUS CERTIFIED
  // too; the other address databases in blocks of 2^16; the rest not.
  const bool addressClass = usMain || (geoKind < 0 && type != kDatabaseSupplementary &&
                                       type != kDatabaseAddressCodeLookup);
  // Selects the block shift below: 19 gives 524,288 bytes and 16 gives 65,536.
  const bool bigBlocks = usMain || (country == Country::kAUS && type == kDatabaseCertified);
  ZBRL::DatabaseFile* file = nullptr;
  std::int32_t input = 0;
  if (noFile) {
    // Uses up an id just as a real attempt would, so the numbering of later files does not depend
    // on whether the country has this database.
    ++m_nextFileId;
    input = kOpenNoDatabase;
  } else {
    // The USA main object's file is the USA BATCH_INTERACTIVE handle.
    Handle& handle = m.handles[country][usMain ? kDatabaseBatchInteractive : type];
    file = OpenInto(handle, m_objects, pathOk ? path : nullptr, addressClass, bigBlocks ? 19 : 16,
                    &m_nextFileId);
    if (file == nullptr) {
      // A file that was merely looked for leaves the slot empty, so a later call tries again. An
      // explicit entry goes on and gets an object carrying kOpenNotFound, which the information
      // list can then report.
      if (!explicitEntry) return kOpenNotFound;
      input = kOpenNotFound;
    }
  }
  // The object needs a path text in any case, so an unusable path becomes an empty string.
  const char* keptPath = pathOk ? path : "";
  DatabaseFileBase* object;
  if (usMain) {
    object = MakeObject<UsDatabaseFile>(m_objects, m_preload, file, keptPath, CharsetCode{9},
                                        true, input, range, preload, full, m_memoryMapped);
    // The slot takes the object together with the allocator it was built from, which is needed to
    // release it later.
    m.usMain.Set(static_cast<UsDatabaseFile*>(object), m_objects);
  } else if (geoKind >= 0 || type == kDatabaseSupplementary) {
    GeoDatabaseFile* geo = MakeObject<GeoDatabaseFile>(m_objects, m_preload, file, keptPath,
                                                       input, range, preload, full,
                                                       m_memoryMapped);
    (geoKind >= 0 ? m.geo[country][geoKind] : m.supplementary[country]).Set(geo, m_objects);
    object = geo;
  } else if (type == kDatabaseAddressCodeLookup) {
    AddressCodeDatabaseFile* codes = MakeObject<AddressCodeDatabaseFile>(
        m_objects, m_preload, file, keptPath, input, range, preload, full, m_memoryMapped);
    m.addressCode[country].Set(codes, m_objects);
    object = codes;
  } else {
    // The built-in list supplies the languages until a database header brings its own.
    AddressDatabaseFile* address = MakeObject<AddressDatabaseFile>(
        m_objects, m_preload, file, keptPath, input, range, preload, full, m_memoryMapped, 20u,
        BuiltInLanguageList(country));
    m.address[country][type].Set(address, m_objects);
    object = address;
  }
  *failedByte = object->AnyTableFailed() ? 1 : 0;
  // Only ever turns on here; Construct is what resets it. One failed table anywhere is therefore
  // remembered across all later opens.
  m_anyPreloadFailed = m_anyPreloadFailed || *failedByte != 0;
  // The object's own status is returned, not the input, since the file may have opened and still
  // be damaged or of the wrong version.
  return object->GetStatus();
}

namespace {

// Opens one fixed CASS or AUS file into its slot (the common steps of the
// three fixed-slot opens).
template <typename T, typename Build>
std::int32_t OpenFixed(Handle& handle, OwnedSlot<T>& slot, std::uint8_t& failedByte,
                       ZBRL::Allocator* objects, const UniString& fullPath, bool explicitEntry,
                       bool readAhead, std::uint32_t* nextId, bool* anyFailed, Build build) {
  // Same rule as in OpenEntry: a filled slot answers with its stored status and ignores the new
  // options.
  if (slot.Get() != nullptr) return slot.Get()->GetStatus();
  char path[kMaxDatabasePathBytes + 1];
  const bool pathOk = ToLatin1Path(fullPath, path);
  // Files opened here always pass shift 19; whether they are read ahead is up to the caller.
  ZBRL::DatabaseFile* file =
      OpenInto(handle, objects, pathOk ? path : nullptr, readAhead, 19, nextId);
  std::int32_t input = 0;
  if (file == nullptr) {
    // Without an explicit entry no object is made, so the slot stays open for another attempt.
    if (!explicitEntry) return kOpenNotFound;
    input = kOpenNotFound;
  }
  // The callback supplies what differs between the callers: the class, the version range and the
  // language list. It receives a null file together with kOpenNotFound for an explicit entry that
  // did not open.
  T* object = build(file, pathOk ? path : "", input);
  slot.Set(object, objects);
  failedByte = object->AnyTableFailed() ? 1 : 0;
  *anyFailed = *anyFailed || failedByte != 0;
  return object->GetStatus();
}

}  // namespace

std::int32_t DatabaseManager::OpenCassUsFile(const UniString& directory, int index,
                                             bool explicitEntry, bool preload, bool full) {
  // An index out of range is answered like a database that does not exist, before any slot is
  // touched.
  if (m_impl == nullptr || index < 0 || index >= kCassUsFileCount) return kOpenNoDatabase;
  Impl& m = *m_impl;
  // These files are checked against the version range of the USA BATCH_INTERACTIVE database, as
  // they share its file class.
  const FormatVersionRange range =
      GetFormatVersionRange(Country::kUSA, kDatabaseBatchInteractive);
  // No read-ahead is requested here, unlike for the USA main object.
  return OpenFixed(m.cassUsHandles[index], m.cassUs[index], m.cassUsFailed[index], m_objects,
                   CassUsFilePath(m_objects, directory, index), explicitEntry, false,
                   &m_nextFileId, &m_anyPreloadFailed,
                   [&](ZBRL::DatabaseFile* file, const char* path, std::int32_t input) {
                     return MakeObject<UsDatabaseFile>(m_objects, m_preload, file, path,
                                                       CharsetCode{9}, false, input, range,
                                                       preload, full, m_memoryMapped);
                   });
}

// Opens a CASS file that has the address database format. The version range is one fixed for this
// group, and the language list is given directly instead of being looked up by country.
std::int32_t DatabaseManager::OpenCassAddressFile(const UniString& directory, int index,
                                                  bool explicitEntry, bool preload, bool full) {
  if (m_impl == nullptr || index < 0 || index >= kCassAddressFileCount) return kOpenNoDatabase;
  Impl& m = *m_impl;
  return OpenFixed(m.cassAddressHandles[index], m.cassAddress[index],
                   m.cassAddressFailed[index], m_objects,
                   CassAddressFilePath(m_objects, directory, index), explicitEntry, false,
                   &m_nextFileId, &m_anyPreloadFailed,
                   [&](ZBRL::DatabaseFile* file, const char* path, std::int32_t input) {
                     return MakeObject<AddressDatabaseFile>(
                         m_objects, m_preload, file, path, input, kCassAddressVersionRange,
                         preload, full, m_memoryMapped, 20u, "1;ENG");
                   });
}

// Opens the companion of the AUS CERTIFIED file. Index 0 is the sole valid value. Read-ahead is
// on, as for the first file, and both use blocks of 2^19 bytes.
std::int32_t DatabaseManager::OpenAusCertifiedSecondFile(const UniString& directory, int index,
                                                         bool explicitEntry, bool preload,
                                                         bool full) {
  if (m_impl == nullptr || index != 0) return kOpenNoDatabase;
  Impl& m = *m_impl;
  return OpenFixed(m.ausSecondHandle, m.ausSecond, m.ausSecondFailed, m_objects,
                   AusCertifiedSecondFilePath(m_objects, directory, 0), explicitEntry, true,
                   &m_nextFileId, &m_anyPreloadFailed,
                   [&](ZBRL::DatabaseFile* file, const char* path, std::int32_t input) {
                     return MakeObject<AddressDatabaseFile>(
                         m_objects, m_preload, file, path, input, kAusSecondVersionRange,
                         preload, full, m_memoryMapped, 20u, "1;ENG");
                   });
}

// Opens a raw CASS file and tells whether a file is open, not a status. With makeViewWithoutFile a
// slot object is created even if the open fails, which CassFilesDamaged later takes as a sign of
// damage.
bool DatabaseManager::OpenCassRawFile(const UniString& directory, int index,
                                      bool makeViewWithoutFile, bool preload) {
  if (m_impl == nullptr || index < 0 || index >= kCassRawFileCount) return false;
  Impl& m = *m_impl;
  // Tests the handle and not the slot, so a slot made without a file does not block another
  // attempt.
  if (FileOf(m.cassRawHandles[index]) != nullptr) return true;
  char path[kMaxDatabasePathBytes + 1];
  const bool pathOk = ToLatin1Path(CassRawFilePath(m_objects, directory, index), path);
  ZBRL::DatabaseFile* file = OpenInto(m.cassRawHandles[index], m_objects,
                                      pathOk ? path : nullptr, false, 16, &m_nextFileId);
  if (file == nullptr && !makeViewWithoutFile) return false;
  // A slot left from an earlier attempt without a file is dropped before the new one takes its
  // place.
  m.cassRaw[index].Release();
  // Preloading is requested only when there is a file to load from.
  m.cassRaw[index].Set(
      MakeObject<CassSlot>(m_objects, m_preload, file, preload && file != nullptr,
                           m_memoryMapped),
      m_objects);
  m.cassRawFailed[index] = m.cassRaw[index].Get()->Failed() ? 1 : 0;
  m_anyPreloadFailed = m_anyPreloadFailed || m.cassRawFailed[index] != 0;
  return file != nullptr;
}

AddressDatabaseFile* DatabaseManager::GetAddressDatabase(std::int32_t country,
                                                         std::int32_t type) const {
  if (m_impl == nullptr || !ValidCountry(country) || !ValidType(type)) return nullptr;
  // France's certified mode uses the BATCH_INTERACTIVE file, so a caller asking for either gets
  // the same object.
  if (country == Country::kFRA && type == kDatabaseCertified) type = kDatabaseBatchInteractive;
  // Null for BATCH_INTERACTIVE and CERTIFIED of the USA, whose object is not an address database;
  // GetUsDatabase returns that one.
  return m_impl->address[country][type].Get();
}

// Accepts only the USA with one of its two main types, and both give the same object.
// FASTCOMPLETION of the USA is an ordinary address database.
UsDatabaseFile* DatabaseManager::GetUsDatabase(std::int32_t country, std::int32_t type) const {
  if (m_impl == nullptr || country != Country::kUSA ||
      (type != kDatabaseBatchInteractive && type != kDatabaseCertified)) {
    return nullptr;
  }
  return m_impl->usMain.Get();
}

// Generates the accessors of the geocoding kinds, which differ in the slot alone. Null means an
// invalid country, an unconstructed manager or a slot that was never filled.
#define QV_GEO_ACCESSOR(Name, kind)                                              \
  GeoDatabaseFile* DatabaseManager::Name(std::int32_t country) const {           \
    if (m_impl == nullptr || !ValidCountry(country)) return nullptr;             \
    return m_impl->geo[country][kind].Get();                                     \
  }
QV_GEO_ACCESSOR(GetGeocodingDatabase, kGeoGeocoding)
QV_GEO_ACCESSOR(GetArrivalPointDatabase, kGeoArrivalPoint)
QV_GEO_ACCESSOR(GetParcelCentroidDatabase, kGeoParcelCentroid)
QV_GEO_ACCESSOR(GetRooftopDatabase, kGeoRooftop)
QV_GEO_ACCESSOR(GetCameoDatabase, kGeoCameo)
#undef QV_GEO_ACCESSOR

GeoDatabaseFile* DatabaseManager::GetSupplementaryDatabase(std::int32_t country) const {
  // A non-null result need not be usable: for a country without such a database the object exists
  // just to carry its status.
  if (m_impl == nullptr || !ValidCountry(country)) return nullptr;
  return m_impl->supplementary[country].Get();
}

AddressCodeDatabaseFile* DatabaseManager::GetAddressCodeDatabase(std::int32_t country) const {
  if (m_impl == nullptr || !ValidCountry(country)) return nullptr;
  return m_impl->addressCode[country].Get();
}

UsDatabaseFile* DatabaseManager::GetCassUsFile(int index) const {
  if (m_impl == nullptr || index < 0 || index >= kCassUsFileCount) return nullptr;
  return m_impl->cassUs[index].Get();
}
AddressDatabaseFile* DatabaseManager::GetCassAddressFile(int index) const {
  if (m_impl == nullptr || index < 0 || index >= kCassAddressFileCount) return nullptr;
  return m_impl->cassAddress[index].Get();
}
CassSlot* DatabaseManager::GetCassRawFile(int index) const {
  if (m_impl == nullptr || index < 0 || index >= kCassRawFileCount) return nullptr;
  return m_impl->cassRaw[index].Get();
}
// Takes an index like the CASS accessors, but there is a single slot, so anything other than 0
// gives null.
AddressDatabaseFile* DatabaseManager::GetAusCertifiedSecondFile(int index) const {
  if (m_impl == nullptr || index != 0) return nullptr;
  return m_impl->ausSecond.Get();
}

// Decides in OpenEntry whether a CERTIFIED file is tried at all. The information list uses the
// same answer to report NOT_SUPPORTED instead of NOT_FOUND.
bool DatabaseManager::HasCertifiedDatabase(std::int32_t country) {
  return country == Country::kAUS || country == Country::kCAN || country == Country::kFRA ||
         country == Country::kNZL || country == Country::kUSA;
}

namespace {

// The object's status into *status; true when it exists with status 0.
bool Usable(const DatabaseFileBase* object, std::int32_t* status) {
  // Writes the status in both cases, so callers can chain several objects and the last one checked
  // is the one reported.
  if (object == nullptr) {
    *status = kOpenNoObject;
    return false;
  }
  *status = object->GetStatus();
  return *status == kOpenOk;
}

}  // namespace

// Tells whether certified processing has all the files it needs. On false, the status is that of
// the first part that failed; countries without a certified mode get kOpenNoObject.
bool DatabaseManager::GetCertifiedStatus(std::int32_t country, std::int32_t* status) const {
  *status = kOpenNoObject;
  switch (country) {
    // Both files are required. The second is looked at only if the first is usable, so a failure
    // of the first is not overwritten.
    case Country::kAUS: {
      const bool first = Usable(GetAddressDatabase(country, kDatabaseCertified), status);
      if (!first) return false;
      return Usable(GetAusCertifiedSecondFile(0), status);
    }
    case Country::kCAN:
    case Country::kNZL:
      return Usable(GetAddressDatabase(country, kDatabaseCertified), status);
    // Asks for the BATCH_INTERACTIVE type outright, the same object the redirect in
    // GetAddressDatabase would give.
    case Country::kFRA:
      return Usable(GetAddressDatabase(country, kDatabaseBatchInteractive), status);
    case Country::kUSA: {
      // The main database must be usable and raw CASS file 0 must be open. When both hold, the
      // status is still the kOpenOk written here.
      if (!Usable(GetUsDatabase(country, kDatabaseCertified), status)) return false;
      const CassSlot* raw = GetCassRawFile(0);
      if (raw == nullptr) {
        *status = kOpenNoObject;
        return false;
      }
      // The slot can exist without a file, and that case is reported as not found, whereas no slot
      // at all gives kOpenNoObject.
      if (raw->GetFile() == nullptr) {
        *status = kOpenNotFound;
        return false;
      }
      return true;
    }
    default:
      return false;
  }
}

bool DatabaseManager::GetBatchInteractiveStatus(std::int32_t country,
                                                std::int32_t* status) const {
  // The USA object has a different class, so the choice is made through the common base; the cast
  // gives both branches one type.
  const DatabaseFileBase* object = country == Country::kUSA
                                       ? static_cast<const DatabaseFileBase*>(
                                             GetUsDatabase(country, kDatabaseBatchInteractive))
                                       : GetAddressDatabase(country, kDatabaseBatchInteractive);
  return Usable(object, status);
}

bool DatabaseManager::GetFastCompletionStatus(std::int32_t country, std::int32_t* status) const {
  // No country needs special handling here, as the USA file of this type is an address database
  // too.
  return Usable(GetAddressDatabase(country, kDatabaseFastCompletion), status);
}

// Looks for CASS slots that exist in a bad state. Slots never filled do not count, so a set that
// was not opened at all is not damaged.
bool DatabaseManager::CassFilesDamaged() const {
  if (m_impl == nullptr) return false;
  for (const auto& slot : m_impl->cassUs) {
    if (slot.Get() != nullptr && slot.Get()->GetStatus() != 0 && slot.Get()->GetStatus() != 2) {
      return true;
    }
  }
  for (const auto& slot : m_impl->cassAddress) {
    if (slot.Get() != nullptr && slot.Get()->GetStatus() != 0 && slot.Get()->GetStatus() != 2) {
      return true;
    }
  }
  for (const auto& slot : m_impl->cassRaw) {
    // Raw slots carry no status; a slot object without a file is the failure sign for them.
    if (slot.Get() != nullptr && slot.Get()->GetFile() == nullptr) return true;
  }
  return false;
}

// Writes 20 digits and a terminator into out. The text stays all zeros for kind 4, an invalid
// country, an absent object or an unread header. Kind 0 reads CERTIFIED, 2 reads FASTCOMPLETION
// and other values read BATCH_INTERACTIVE.
void DatabaseManager::GetDatabaseVersionDigits(std::int32_t country, std::int32_t kind,
                                               char out[21]) const {
  std::memset(out, '0', 20);
  out[20] = '\0';
  if (kind == 4 || !ValidCountry(country)) return;
  const AddressDatabaseFile* object = nullptr;
  if (kind == 0) {
    // The USA main database is not an address database, so only kind 2 can give digits for that
    // country.
    if (country != Country::kUSA) object = GetAddressDatabase(country, kDatabaseCertified);
  } else if (kind == 2) {
    object = GetAddressDatabase(country, kDatabaseFastCompletion);
  } else if (country != Country::kUSA) {
    object = GetAddressDatabase(country, kDatabaseBatchInteractive);
  }
  if (object == nullptr || !object->IsHeaderRead()) return;
  // Positions 2, 4, 6, 10, 12, 14, 16 take the bytes at 113, 112, 114,
  // 117, 115, 116, 118.
  static constexpr int kPositions[7] = {2, 4, 6, 10, 12, 14, 16};
  // Indexes into versionDigits, paired with the positions above. Header digits 1 2 3 4 5 6 7 give
  // "00201030006040507000": position 2 takes digit index 1, position 4 takes index 0, position 10
  // takes index 5.
  static constexpr int kBytes[7] = {1, 0, 2, 5, 3, 4, 6};
  for (int i = 0; i < 7; ++i) {
    // Adding '0' yields a digit character only for values 0 to 9.
    out[kPositions[i]] = static_cast<char>('0' + object->Header().versionDigits[kBytes[i]]);
  }
}

namespace {

// Closes the descriptor of an object whose every non-empty table is in
// memory, which was opened with full preloading, status 0, not mapped.
void CloseIfHeld(const DatabaseFileBase* object) {
  // All conditions must hold because a table not in memory would still be read through the
  // descriptor, and a mapped file is left as it is.
  if (object == nullptr || object->GetFile() == nullptr || object->IsMemoryMapped() ||
      object->GetStatus() != kOpenOk || !object->IsFull() || object->AnyTableFailed() ||
      !object->AllTablesInMemory()) {
    return;
  }
  // Only the descriptor is closed. The file object and its handle stay, so GetFile still returns
  // non-null afterwards.
  object->GetFile()->CloseDescriptor();
}

}  // namespace

// Gives back descriptors that are no longer needed, going through every slot. It belongs after the
// opens, since it judges each object by what is in memory at that moment.
void DatabaseManager::CloseFullyPreloadedFiles() {
  if (m_impl == nullptr) return;
  Impl& m = *m_impl;
  for (int c = 1; c <= kMaxCountryIndex; ++c) {
    for (int t = 0; t < kDatabaseTypeCount; ++t) CloseIfHeld(m.address[c][t].Get());
    for (int g = 0; g < kGeoKindCount; ++g) CloseIfHeld(m.geo[c][g].Get());
    CloseIfHeld(m.supplementary[c].Get());
    CloseIfHeld(m.addressCode[c].Get());
  }
  CloseIfHeld(m.usMain.Get());
  for (auto& slot : m.cassUs) CloseIfHeld(slot.Get());
  for (auto& slot : m.cassAddress) CloseIfHeld(slot.Get());
  for (auto& slot : m.cassRaw) {
    const CassSlot* raw = slot.Get();
    // CassSlot has no tables or open status, so holding its own copy of the data takes the place
    // of the longer test above.
    if (raw != nullptr && raw->GetFile() != nullptr && !raw->IsMemoryMapped() && raw->HasCopy()) {
      raw->GetFile()->CloseDescriptor();
    }
  }
  CloseIfHeld(m.ausSecond.Get());
}

namespace {

void NoteIfMapped(DatabaseFileBase* object, DatabaseFileBase** list, int* count, int capacity) {
  // Objects without mapped tables need no later check and take no place in the list.
  if (object == nullptr || !object->HasMappedTables()) return;
  if (*count < capacity) {
    list[(*count)++] = object;
  } else {
    // The list is full. CheckMappedFiles visits listed objects only, so this one is switched to
    // reading from the file instead of staying mapped and unchecked.
    object->ReadMappedTablesFromFile();
  }
}

}  // namespace

// Rebuilds the list of objects with mapped tables from nothing. It stores plain pointers, so it
// has to run again after further opens to include them. Places are given out in the order of the
// walk, countries first, which decides who is left over when the list is full.
void DatabaseManager::CollectMappedFiles() {
  m_mappedFileCount = 0;
  if (m_impl == nullptr) return;
  Impl& m = *m_impl;
  auto note = [this](DatabaseFileBase* object) {
    NoteIfMapped(object, m_mappedFiles, &m_mappedFileCount, kMaxCheckedMappedFiles);
  };
  for (int c = 1; c <= kMaxCountryIndex; ++c) {
    for (int t = 0; t < kDatabaseTypeCount; ++t) note(m.address[c][t].Get());
    for (int g = 0; g < kGeoKindCount; ++g) note(m.geo[c][g].Get());
    note(m.supplementary[c].Get());
    note(m.addressCode[c].Get());
  }
  note(m.usMain.Get());
  for (auto& slot : m.cassUs) note(slot.Get());
  for (auto& slot : m.cassAddress) note(slot.Get());
  // The raw CASS slots are not in this walk, as the list takes DatabaseFileBase objects.
  note(m.ausSecond.Get());
}

void DatabaseManager::CheckMappedFiles() const {
  // Covers what the last CollectMappedFiles call recorded; after Destroy the count is 0 and
  // nothing is visited.
  for (int i = 0; i < m_mappedFileCount; ++i) m_mappedFiles[i]->CheckMappedTables();
}

}  // namespace QV
