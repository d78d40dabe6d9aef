// Entry levels of a candidate: moving one entry to another level, and
// closing the gap a removed entry leaves. Only level flag words change; no
// entry is added, removed or reordered.

#include "processors/candidates/CandidateRecord.h"

namespace QV {

namespace {

// The bit of level n among `levels` levels: numbers above the last level,
// and 0, stand for the last level.
std::uint32_t LevelBit(std::uint32_t n, std::uint32_t levels) {
  return (n >= 1 && n <= levels) ? 1u << (n - 1) : 1u << (levels - 1);
}

// Clears the bit of the current level (when the entry has one) and sets the
// bit of level n; other bits stay.
void MoveToLevel(std::uint32_t& flags, std::uint32_t n, std::uint32_t levels) {
  const std::uint32_t current = LevelNumber(flags, static_cast<int>(levels));
  if (current >= 1 && current <= 6) flags &= ~(1u << (current - 1));
  flags |= LevelBit(n, levels);
}

template <typename Entries>
void SetLevel(Entries& entries, std::uint64_t count, std::uint64_t i, std::uint32_t n,
              std::uint32_t levels) {
  if (i >= count) return;
  MoveToLevel(entries[i].fields.levelFlags, n, levels);
}

// Entries of a level above n (and at most 6) move one level down.
template <typename Entries, typename Count>
void ShiftLevels(Entries& entries, Count count, std::uint32_t n) {
  for (std::uint64_t i = 0; i < count(); ++i) {
    std::uint32_t& flags = entries[i].fields.levelFlags;
    const std::uint32_t level = LevelNumber(flags, 6);
    if (level > n && level <= 6) MoveToLevel(flags, level - 1, 6);
  }
}

}  // namespace

void CandidateRecord::SetProvinceLevel(std::uint64_t i, std::uint32_t n) {
  SetLevel(provinceEntries, GetProvinceCount(), i, n, 6);
}

void CandidateRecord::SetLocalityLevel(std::uint64_t i, std::uint32_t n) {
  SetLevel(localityEntries, GetLocalityCount(), i, n, 6);
}

void CandidateRecord::SetDeliveryServiceLevel(std::uint64_t i, std::uint32_t n) {
  SetLevel(deliveryServiceEntries, GetDeliveryServiceCount(), i, n, 6);
}

void CandidateRecord::SetBuildingLevel(std::uint64_t i, std::uint32_t n) {
  SetLevel(buildingEntries, GetBuildingCount(), i, n, 6);
}

void CandidateRecord::SetSubBuildingLevel(std::uint64_t i, std::uint32_t n) {
  SetLevel(subBuildingEntries, GetSubBuildingCount(), i, n, 6);
}

void CandidateRecord::SetOrganizationLevel(std::uint64_t i, std::uint32_t n) {
  SetLevel(organizationEntries, GetOrganizationCount(), i, n, 3);
}

void CandidateRecord::ShiftStreetLevels(std::uint32_t n) {
  for (std::uint64_t i = 0; i < GetStreetCount(); ++i) {
    const std::uint32_t level = GetStreetLevel(i);
    if (level > n && level <= 6) SetStreetLevel(i, level - 1);
  }
}

void CandidateRecord::ShiftBuildingLevels(std::uint32_t n) {
  ShiftLevels(buildingEntries, [this] { return GetBuildingCount(); }, n);
}

void CandidateRecord::ShiftSubBuildingLevels(std::uint32_t n) {
  ShiftLevels(subBuildingEntries, [this] { return GetSubBuildingCount(); }, n);
}

void CandidateRecord::ShiftLocalityLevels(std::uint32_t n) {
  ShiftLevels(localityEntries, [this] { return GetLocalityCount(); }, n);
}

}  // namespace QV
