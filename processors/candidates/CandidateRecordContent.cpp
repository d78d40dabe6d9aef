// Content tests and clears of single candidate entries. Which lists each
// one covers is part of its contract: callers ask whether an entry holds
// anything in the lists that matter to them, most often anything besides
// its number.

#include <initializer_list>

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordInternals.h"

namespace QV {

using candidate_detail::HasText;

namespace {

template <typename Entry>
bool HasNumber(const Entry& entry, std::uint64_t partCount) {
  return partCount != 0 || HasText(entry.List(7));
}

// True when none of lists first..last (skipping `skipA` and `skipB`, -1 for
// none) has text.
template <typename Entry>
bool ListsEmpty(const Entry& entry, int first, int last, int skipA = -1, int skipB = -1) {
  for (int e = first; e <= last; ++e) {
    if (e == skipA || e == skipB) continue;
    if (HasText(entry.List(e))) return false;
  }
  return true;
}

// Empties lists 0 to the last but one; the items go, the lists stay.
template <typename Entry>
void ClearLists(Entry& entry) {
  for (int e = 0; e + 1 < Entry::kListCount; ++e) entry.List(e).Clear();
}

// Removes the part sub-entries, the last first, then empties the number list.
template <typename Entry>
void ClearNumber(Entry& entry, int numberList) {
  while (entry.parts.Count() != 0) entry.parts.DestroyLast();
  entry.List(numberList).Clear();
}

}  // namespace

bool CandidateRecord::HasStreetContent(std::uint64_t i) const {
  return i < GetStreetCount() && HasNumber(streetEntries[i], GetStreetPartCount(i));
}

bool CandidateRecord::HasDeliveryServiceContent(std::uint64_t i) const {
  return i < GetDeliveryServiceCount() &&
         HasNumber(deliveryServiceEntries[i], GetDeliveryServicePartCount(i));
}

bool CandidateRecord::HasBuildingContent(std::uint64_t i) const {
  return i < GetBuildingCount() && HasNumber(buildingEntries[i], GetBuildingPartCount(i));
}

bool CandidateRecord::HasSubBuildingContent(std::uint64_t i) const {
  return i < GetSubBuildingCount() &&
         HasNumber(subBuildingEntries[i], GetSubBuildingPartCount(i));
}

bool CandidateRecord::AreStreetElementsEmpty(std::uint64_t i) const {
  return i >= GetStreetCount() || ListsEmpty(streetEntries[i], 3, 10);
}

bool CandidateRecord::IsStreetEntryBare(std::uint64_t i, bool leaveOut9) const {
  return i >= GetStreetCount() || ListsEmpty(streetEntries[i], 2, 18, 7, leaveOut9 ? 9 : -1);
}

bool CandidateRecord::AreBuildingElementsEmpty(std::uint64_t i) const {
  return i >= GetBuildingCount() || ListsEmpty(buildingEntries[i], 1, 8, 6);
}

bool CandidateRecord::AreSubBuildingElementsEmpty(std::uint64_t i) const {
  return i >= GetSubBuildingCount() || ListsEmpty(subBuildingEntries[i], 1, 6, 4);
}

bool CandidateRecord::AreOrganizationElementsEmpty(std::uint64_t i) const {
  return i >= GetOrganizationCount() || ListsEmpty(organizationEntries[i], 0, 6);
}

bool CandidateRecord::AreDeliveryServiceElementsEmpty(std::uint64_t i) const {
  return i >= GetDeliveryServiceCount() || ListsEmpty(deliveryServiceEntries[i], 1, 7, 5);
}

bool CandidateRecord::AreLocalityElementsEmpty(std::uint64_t i) const {
  return i >= GetLocalityCount() || ListsEmpty(localityEntries[i], 2, 10);
}

bool CandidateRecord::IsLocalityEntryEmpty(std::uint64_t i) const {
  return i >= GetLocalityCount() || ListsEmpty(localityEntries[i], 0, 10);
}

bool CandidateRecord::IsProvinceEntryEmpty(std::uint64_t i) const {
  return i >= GetProvinceCount() || ListsEmpty(provinceEntries[i], 0, 7);
}

bool CandidateRecord::IsLocalityMarkClear(std::uint32_t mask) const {
  const std::uint64_t i = FindLocalityEntryByLevel(mask, false);
  if (i == kNotFound || i >= localityEntries.Count()) return true;
  return localityEntries[i].fields.localityFlag == 0;
}

void CandidateRecord::ClearStreetEntry(std::uint64_t i) {
  if (i < GetStreetCount()) ClearLists(streetEntries[i]);
}

void CandidateRecord::ClearBuildingEntry(std::uint64_t i) {
  if (i < GetBuildingCount()) ClearLists(buildingEntries[i]);
}

void CandidateRecord::ClearSubBuildingEntry(std::uint64_t i) {
  if (i < GetSubBuildingCount()) ClearLists(subBuildingEntries[i]);
}

void CandidateRecord::ClearOrganizationEntry(std::uint64_t i) {
  if (i < GetOrganizationCount()) ClearLists(organizationEntries[i]);
}

void CandidateRecord::ClearLocalityEntry(std::uint64_t i) {
  if (i < GetLocalityCount()) ClearLists(localityEntries[i]);
}

void CandidateRecord::ClearStreetParts(std::uint64_t i) {
  if (i < GetStreetCount()) ClearNumber(streetEntries[i], 7);
}

void CandidateRecord::ClearDeliveryServiceParts(std::uint64_t i) {
  if (i < GetDeliveryServiceCount()) ClearNumber(deliveryServiceEntries[i], 5);
}

void CandidateRecord::ClearBuildingParts(std::uint64_t i) {
  if (i < GetBuildingCount()) ClearNumber(buildingEntries[i], 6);
}

void CandidateRecord::ClearSubBuildingParts(std::uint64_t i) {
  if (i < GetSubBuildingCount()) ClearNumber(subBuildingEntries[i], 4);
}

}  // namespace QV
