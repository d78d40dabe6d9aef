// Tidying a candidate's entries before a processor works on it: per element
// with levels, the levels in use run from 1 to n without gaps, n the level
// of the last entry that holds text; postal codes and address lines without
// text are dropped.

#include "processors/candidates/CandidateRecord.h"

namespace QV {

namespace {

// Tidies one element. `filled(i)` tells whether entry i's cleaned text is
// not empty; `add(flag)` appends an empty entry with exactly that level
// flag; `sort()` orders the entries by level.
template <typename Entries, typename Filled, typename Add, typename Sort>
void TidyElement(Entries& entries, int levels, Filled filled, Add add, Sort sort) {
  if (entries.Count() == 0) return;
  auto levelOf = [&](std::uint64_t i) { return LevelNumber(entries[i].fields.levelFlags, levels); };

  // n: the level of the last filled entry in list order.
  std::uint32_t n = 0;
  for (std::uint64_t i = 0; i < entries.Count(); ++i) {
    const std::uint32_t level = levelOf(i);
    if (level >= 1 && level <= 6 && filled(i)) n = level;
  }
  if (n == 0) {
    while (entries.Count() != 0) entries.RemoveAt(entries.Count() - 1);
    return;
  }
  for (std::uint64_t i = 0; i < entries.Count();) {
    const std::uint32_t level = levelOf(i);
    if (level > n) {  // no level reads as 255
      entries.RemoveAt(i);
    } else {
      ++i;
    }
  }
  if (entries.Count() >= n) return;
  for (std::uint32_t l = 1; l < n; ++l) {
    bool present = false;
    for (std::uint64_t i = 0; i < entries.Count() && !present; ++i) present = levelOf(i) == l;
    if (!present) add(1u << (l - 1));
  }
  sort();
}

// Removes the entries whose cleaned text is empty; the later ones move down.
template <typename Entries, typename Text>
void RemoveEmpty(Entries& entries, Text text) {
  for (std::uint64_t i = 0; i < entries.Count();) {
    UniString t = text(i);
    CandidateRecord::CleanLineText(t);
    if (t.IsEmpty()) {
      entries.RemoveAt(i);
    } else {
      ++i;
    }
  }
}

}  // namespace

void CandidateRecord::TidyEntries() {
  UniString text(GetAllocator());
  auto cleaned = [&text]() {
    CleanLineText(text);
    return !text.IsEmpty();
  };

  TidyElement(
      streetEntries, 6,
      [&](std::uint64_t i) { return AddressRecord::GetStreetText(i, text, true, true), cleaned(); },
      [this](std::uint32_t f) { AddStreetEntry(f, 0, 0); },
      [this] { SortStreetEntriesByLevel(); });
  TidyElement(
      deliveryServiceEntries, 6,
      [&](std::uint64_t i) { return GetDeliveryServiceText(i, text, true, true), cleaned(); },
      [this](std::uint32_t f) { AddDeliveryServiceEntry(f); },
      [this] { SortDeliveryServiceEntriesByLevel(); });
  TidyElement(
      buildingEntries, 6,
      [&](std::uint64_t i) {
        return AddressRecord::GetBuildingText(i, text, true, false), cleaned();
      },
      [this](std::uint32_t f) { AddBuildingEntry(f, 0, 0); },
      [this] { SortBuildingEntriesByLevel(); });
  TidyElement(
      subBuildingEntries, 6,
      [&](std::uint64_t i) { return AddressRecord::GetSubBuildingText(i, text, true), cleaned(); },
      [this](std::uint32_t f) { AddSubBuildingEntry(f, 0, 0); },
      [this] { SortSubBuildingEntriesByLevel(); });
  TidyElement(
      organizationEntries, 3,
      [&](std::uint64_t i) { return GetOrganizationText(i, text), cleaned(); },
      [this](std::uint32_t f) { AddOrganizationEntry(f, 0); },
      [this] { SortOrganizationEntriesByLevel(); });
  TidyElement(
      localityEntries, 6,
      [&](std::uint64_t i) { return GetLocalityText(i, text, true), cleaned(); },
      [this](std::uint32_t f) { AddLocalityEntry(f); },
      [this] { SortLocalityEntriesByLevel(); });
  TidyElement(
      provinceEntries, 6,
      [&](std::uint64_t i) { return GetProvinceText(i, text), cleaned(); },
      [this](std::uint32_t f) { AddProvinceEntry(f); },
      [this] { SortProvinceEntriesByLevel(); });

  RemoveEmpty(postalCodeEntries, [&](std::uint64_t i) {
    GetPostalCodeText(i, text);
    return text;
  });
  RemoveEmpty(deliveryAddressLineEntries,
              [&](std::uint64_t i) { return deliveryAddressLineEntries[i].List(0).JoinText(); });
  RemoveEmpty(formattedAddressLineEntries,
              [&](std::uint64_t i) { return formattedAddressLineEntries[i].List(0).JoinText(); });
}

}  // namespace QV
