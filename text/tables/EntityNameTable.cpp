// The entity-name table and the encoding rows (see EntityNameTable.h).

#include "text/tables/EntityNameTable.h"

#include "base/Hash.h"
#include "base/Search.h"
#include "text/tables/EntityNameTableData.h"
#include "text/PerfectHashTable.h"

namespace QV {

namespace {

constexpr PerfectHashTable kEntityHash = {nullptr,           EntityData::kNameD, nullptr,
                                          EntityData::kNameC16, EntityData::kNameC32,
                                          EntityData::kNameSize};
constexpr PerfectHashLayout kEntityLayout = {0xC0B0AB5D, 0xFF, 24};
constexpr std::uint32_t kMaxKeyLength = 28;

}  // namespace

std::uint32_t EntityNameCount() { return EntityData::kNameSize; }

// The slot alone proves nothing, since an unknown name may also land on one. The 32-bit Pearson
// hash stored for that id has to equal the hash of the name.
std::uint32_t LookupEntityNameBytes(const std::uint8_t* name, std::uint32_t length) {
  const std::uint32_t id = PerfectHashSlot(kEntityHash, kEntityLayout, name, length);
  if (id == 0 || EntityData::kNameC32[id] != ZBRL::PearsonHash32(name, length)) return 0;
  return id;
}

std::uint32_t LookupEntityName(const std::uint8_t* name, std::uint32_t length) {
  if (length == 0 || length > kMaxKeyLength) return 0;
  // The final true asks for the 32-bit check on top of the 16-bit one, which makes this stricter
  // than LookupEntityNameBytes.
  return PerfectHashLookup(kEntityHash, kEntityLayout, name, length, length, true);
}

std::uint32_t EntityNameCode(std::uint32_t id) {
  // Codes are indexed by the id itself, so the last valid index equals kNameSize.
  return id >= 1 && id <= EntityData::kNameSize ? EntityData::kNameCode[id] : 0;
}

std::uint32_t EntityRowCount() { return EntityData::kRowCount; }
const std::uint16_t* EntityRowCodes() { return EntityData::kRowCodes; }
const char* EntityRowName(std::uint32_t row) {
  // Rows count from 0, unlike the name ids, so the row count itself is already out of range.
  return row < EntityData::kRowCount ? EntityData::kRowNames[row] : nullptr;
}

const char* FindEntityRowName(char16_t code) {
  // The codes must stay in ascending order for the binary search, and kRowNames must keep the same
  // order, because the row found in one array indexes the other.
  const std::int32_t row =
      ZBRL::BinarySearchU16(code, EntityData::kRowCodes, EntityData::kRowCount);
  return row < 0 ? nullptr : EntityData::kRowNames[row];
}

}  // namespace QV
