// DatabaseManager.

#include "refdata/DatabaseManager.h"

#include <cstring>

namespace QV {

// Stand-in: the manager opens nothing yet; every slot stays empty, every
// open answers 2 and every accessor null. The database layer replaces this
// file with the slots, the file objects and the opening rules.
struct DatabaseManager::Impl {};

DatabaseManager::DatabaseManager() = default;
DatabaseManager::~DatabaseManager() { Destroy(); }

void DatabaseManager::Construct(ZBRL::Allocator* objects, ZBRL::Allocator* preload,
                                bool memoryMapped) {
  m_objects = objects;
  m_preload = preload;
  m_memoryMapped = memoryMapped;
  m_nextFileId = 0;
  m_anyPreloadFailed = false;
}

void DatabaseManager::Destroy() {}

std::int32_t DatabaseManager::OpenEntry(const UniString&, std::int32_t, std::int32_t, bool, bool,
                                        bool) {
  return kOpenNotFound;
}
std::int32_t DatabaseManager::OpenCassUsFile(const UniString&, int, bool, bool, bool) {
  return kOpenNotFound;
}
std::int32_t DatabaseManager::OpenCassAddressFile(const UniString&, int, bool, bool, bool) {
  return kOpenNotFound;
}
std::int32_t DatabaseManager::OpenAusCertifiedSecondFile(const UniString&, int, bool, bool,
                                                         bool) {
  return kOpenNotFound;
}
bool DatabaseManager::OpenCassRawFile(const UniString&, int, bool, bool) { return false; }

AddressDatabaseFile* DatabaseManager::GetAddressDatabase(std::int32_t, std::int32_t) const {
  return nullptr;
}
UsDatabaseFile* DatabaseManager::GetUsDatabase(std::int32_t, std::int32_t) const {
  return nullptr;
}
GeoDatabaseFile* DatabaseManager::GetGeocodingDatabase(std::int32_t) const { return nullptr; }
GeoDatabaseFile* DatabaseManager::GetArrivalPointDatabase(std::int32_t) const { return nullptr; }
GeoDatabaseFile* DatabaseManager::GetParcelCentroidDatabase(std::int32_t) const {
  return nullptr;
}
GeoDatabaseFile* DatabaseManager::GetRooftopDatabase(std::int32_t) const { return nullptr; }
GeoDatabaseFile* DatabaseManager::GetCameoDatabase(std::int32_t) const { return nullptr; }
GeoDatabaseFile* DatabaseManager::GetSupplementaryDatabase(std::int32_t) const {
  return nullptr;
}
AddressCodeDatabaseFile* DatabaseManager::GetAddressCodeDatabase(std::int32_t) const {
  return nullptr;
}
UsDatabaseFile* DatabaseManager::GetCassUsFile(int) const { return nullptr; }
AddressDatabaseFile* DatabaseManager::GetCassAddressFile(int) const { return nullptr; }
CassSlot* DatabaseManager::GetCassRawFile(int) const { return nullptr; }
AddressDatabaseFile* DatabaseManager::GetAusCertifiedSecondFile(int) const { return nullptr; }

bool DatabaseManager::HasCertifiedDatabase(std::int32_t) { return false; }
bool DatabaseManager::GetCertifiedStatus(std::int32_t, std::int32_t* status) const {
  *status = kOpenNoObject;
  return false;
}
bool DatabaseManager::GetBatchInteractiveStatus(std::int32_t, std::int32_t* status) const {
  *status = kOpenNoObject;
  return false;
}
bool DatabaseManager::GetFastCompletionStatus(std::int32_t, std::int32_t* status) const {
  *status = kOpenNoObject;
  return false;
}
bool DatabaseManager::CassFilesDamaged() const { return false; }
void DatabaseManager::GetDatabaseVersionDigits(std::int32_t, std::int32_t, char out[21]) const {
  std::memset(out, '0', 20);
  out[20] = '\0';
}
void DatabaseManager::CloseFullyPreloadedFiles() {}

}  // namespace QV
