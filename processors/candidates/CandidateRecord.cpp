// The candidate's destructor and record-wide tests; the record's memory goes
// back to the list that allocated it.

#include "processors/candidates/CandidateRecord.h"

namespace QV {

// Answers questions about a whole record from its entry counts and country indexes, and reduces
// street entries to a single level bit; only NormaliseStreetLevels writes, and only to level
// flags.
CandidateRecord::~CandidateRecord() = default;

bool CandidateRecord::HasAddressLines() const {
  return recipientLineEntries.Count() != 0 || countrySpecificLocalityLineEntries.Count() != 0 ||
         deliveryAddressLineEntries.Count() != 0 || formattedAddressLineEntries.Count() != 0;
}

bool CandidateRecord::HasSameEntryCounts(const CandidateRecord& other) const {
  return GetOrganizationCount() == other.GetOrganizationCount() &&
         GetStreetCount() == other.GetStreetCount() &&
         GetDeliveryServiceCount() == other.GetDeliveryServiceCount() &&
         GetPostalCodeCount() == other.GetPostalCodeCount() &&
         GetBuildingCount() == other.GetBuildingCount() &&
         GetSubBuildingCount() == other.GetSubBuildingCount() &&
         GetLocalityCount() == other.GetLocalityCount() &&
         GetProvinceCount() == other.GetProvinceCount();
}

bool CandidateRecord::TestCountryCode(std::int32_t country) const {
  for (std::uint64_t i = 0; i < GetCountryCount(); ++i) {
    if (GetCountryIndex(i) == country) return true;
  }
  return false;
}

void CandidateRecord::NormaliseStreetLevels() {
  for (std::uint64_t i = 0; i < GetStreetCount(); ++i) {
    const std::uint32_t flags = GetStreetLevelFlags(i);
    const std::uint32_t levels = flags & 0x3F;
    // Clearing the lowest set bit leaves 0 when an entry has one level or none, so both are
    // skipped.
    if ((levels & (levels - 1)) == 0) continue;
    // Isolates the lowest level bit: for flags 0x46 the levels are 0x06, 6 & (~6 + 1) is 2, and
    // 0x42 is stored with bit 0x40 kept.
    SetStreetLevelFlags(i, (flags & ~0x3Fu) | (levels & (~levels + 1)));
  }
}

}  // namespace QV
