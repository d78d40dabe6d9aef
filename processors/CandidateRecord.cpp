// The candidate's destructor and record-wide tests; the record's memory goes
// back to the list that allocated it. Also the element moves that other
// steps need before their full rules arrive.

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

void CandidateRecord::MoveStreetParts(std::uint64_t i, std::uint64_t j) {
  if (i >= streetEntries.Count() || j >= streetEntries.Count() || i == j) return;
  StreetEntry& from = streetEntries[i];
  StreetEntry& to = streetEntries[j];
  if (to.parts.Count() != 0 || from.parts.Count() == 0) return;
  to.parts.Assign(from.parts);
  from.parts.Clear();
}

bool CandidateRecord::MoveStreetPartsToBuilding(std::uint64_t i, std::uint64_t j) {
  if (i >= streetEntries.Count() || j >= buildingEntries.Count()) return false;
  StreetEntry& street = streetEntries[i];
  BuildingEntry& building = buildingEntries[j];
  if (building.parts.Count() != 0 || street.parts.Count() == 0) return false;
  building.parts.Assign(street.parts);
  street.parts.Clear();
  SetStreetElementListText(i, 0, UniString(GetAllocator()));
  return true;
}

void CandidateRecord::MovePostalCodeToResidue(std::uint64_t i) {
  if (i >= postalCodeEntries.Count()) return;
  const UniString text = postalCodeEntries[i].List(3).JoinText();
  const std::uint64_t r = AddResidueEntry(0x80000000u, 0);
  SetResidueElementListText(r, 1, text);
  postalCodeEntries.RemoveAt(i);
}

void CandidateRecord::MoveLocalityToResidue(std::uint64_t i) {
  if (i >= localityEntries.Count()) return;
  const UniString text = localityEntries[i].List(1).JoinText();
  const std::uint64_t r = AddResidueEntry(0x80000000u, 0);
  SetResidueElementListText(r, 1, text);
  RemoveLocalityEntry(i);
}

}  // namespace QV
