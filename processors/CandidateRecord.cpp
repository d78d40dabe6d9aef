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

namespace {

// The three-level add: a new entry at the first free level, else the text
// appended to the third level's list.
template <typename Find, typename Add, typename List, typename SetToken>
void AddAtFreeLevel(const UniString& text, Find find, Add add, List list, SetToken setToken,
                    std::int64_t value) {
  for (std::uint32_t flag : {1u, 2u, 4u}) {
    if (find(flag) != AddressRecord::kNotFound) continue;
    const std::uint64_t i = add(flag);
    list(i, text);
    setToken(i, value);
    return;
  }
  const std::uint64_t third = find(4u);
  UniString joined = list(third, UniString());
  joined.AppendWithSeparator(text, u' ');
  list(third, joined);
}

}  // namespace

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

void CandidateRecord::AddRecipientEntry(const UniString& text, std::int64_t value) {
  AddAtFreeLevel(
      text, [this](std::uint32_t f) { return FindContactEntryByLevel(f, false); },
      [this](std::uint32_t f) { return AddContactEntry(f, 0); },
      [this](std::uint64_t i, const UniString& t) {
        UniString old = GetContactElementList(i, 0).JoinText();
        if (!t.IsEmpty() || old.IsEmpty()) SetContactElementListText(i, 0, t);
        return old;
      },
      [this](std::uint64_t i, std::int64_t v) { SetContactTokenInfo1(i, v); }, value);
}

void CandidateRecord::AddOrganization(const UniString& text, std::int64_t value) {
  AddAtFreeLevel(
      text, [this](std::uint32_t f) { return FindOrganizationEntryByLevel(f, false); },
      [this](std::uint32_t f) { return AddOrganizationEntry(f, 0); },
      [this](std::uint64_t i, const UniString& t) {
        UniString old = GetOrganizationElementList(i, 1).JoinText();
        if (!t.IsEmpty() || old.IsEmpty()) SetOrganizationElementListText(i, 1, t);
        return old;
      },
      [this](std::uint64_t i, std::int64_t v) { SetOrganizationTokenInfo1(i, v); }, value);
}

void CandidateRecord::AddBuilding(const UniString& text, std::int64_t value) {
  AddAtFreeLevel(
      text, [this](std::uint32_t f) { return FindBuildingEntryByLevel(f, false); },
      [this](std::uint32_t f) { return AddBuildingEntry(f, 0, 0); },
      [this](std::uint64_t i, const UniString& t) {
        UniString old = GetBuildingElementList(i, 1).JoinText();
        if (!t.IsEmpty() || old.IsEmpty()) SetBuildingElementListText(i, 1, t);
        return old;
      },
      [this](std::uint64_t i, std::int64_t v) { SetBuildingTokenInfo1(i, v); }, value);
}

void CandidateRecord::AddSubBuilding(const UniString& text, std::int64_t value) {
  AddAtFreeLevel(
      text, [this](std::uint32_t f) { return FindSubBuildingEntryByLevel(f, false); },
      [this](std::uint32_t f) { return AddSubBuildingEntry(f, 0, 0); },
      [this](std::uint64_t i, const UniString& t) {
        UniString old = GetSubBuildingElementList(i, 1).JoinText();
        if (!t.IsEmpty() || old.IsEmpty()) SetSubBuildingElementListText(i, 1, t);
        return old;
      },
      [this](std::uint64_t i, std::int64_t v) { SetSubBuildingTokenInfo1(i, v); }, value);
}

}  // namespace QV
