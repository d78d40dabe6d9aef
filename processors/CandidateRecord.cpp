// The candidate's destructor and record-wide tests; the record's memory goes
// back to the list that allocated it.

#include "processors/CandidateRecord.h"

namespace QV {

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

}  // namespace QV
