// AddressRecord: value slots of enrichment records, finding records by kind
// and writing slot values.

#include "model/AddressRecord.h"

namespace QV {

namespace {

// Ties the kind of an enrichment record to its number of value slots, and counts, finds and fills
// records. A record is appended and given its kind first, then gets its empty slots once, and only
// then can values be written into them. Both writers need the record and slot k to exist.
struct KindSlots {
  std::uint32_t kind;
  std::uint8_t slots;
};

// The value slots of each enrichment kind.
constexpr KindSlots kSlotsOfKind[] = {
    {0x1, 1},       {0x2, 3},       {0x4, 35},     {0x8, 2},       {0x10, 1},
    {0x20, 22},     {0x40, 12},     {0x80, 6},     {0x100, 4},     {0x200, 1},
    {0x400, 15},    {0x800, 1},     {0x1000, 4},   {0x2000, 1},    {0x4000, 1},
    {0x8000, 3},    {0x10000, 2},   {0x20000, 2},  {0x40000, 1},   {0x80000, 1},
    {0x100000, 1},  {0x200000, 1},  {0x400000, 3}, {0x800000, 3},  {0x10000000, 7},
};

}  // namespace

std::uint64_t AddressRecord::EnrichmentSlotCountOfKind(std::uint32_t kind) {
  for (const KindSlots& row : kSlotsOfKind) {
    // The match is exact, so a combination such as 0x3 has no row and gives 0.
    if (row.kind == kind) return row.slots;
  }
  return 0;
}

void AddressRecord::AddEnrichmentValueSlots(std::uint32_t kind) {
  if (enrichments.Count() == 0) return;
  EnrichmentRecord& record = enrichments.Last();
  // A record gets its slots once: a second call would run past the 35 slots.
  if (record.SlotCount() != 0) return;
  const std::uint64_t n = EnrichmentSlotCountOfKind(kind);
  for (std::uint64_t k = 0; k < n; ++k) record.AppendEmptySlot();
}

std::uint64_t AddressRecord::CountEnrichmentsOfKind(std::uint32_t mask) const {
  std::uint64_t n = 0;
  for (std::uint64_t i = 0; i < enrichments.Count(); ++i) {
    if ((enrichments[i].kind & mask) != 0) ++n;
  }
  return n;
}

std::uint64_t AddressRecord::FindEnrichmentOfKind(std::uint32_t mask) const {
  for (std::uint64_t i = 0; i < enrichments.Count(); ++i) {
    const std::uint32_t kind = enrichments[i].kind;
    // All bits of the kind must lie in the mask: 0x6 finds kind 0x2 but not 0x3, though
    // CountEnrichmentsOfKind counts both. Mask 0 finds a record of kind 0.
    if (mask == 0 ? kind == 0 : (kind != 0 && (kind & ~mask) == 0)) return i;
  }
  return kNotFound;
}

void AddressRecord::SetEnrichmentValueAt(std::uint64_t i, std::uint64_t k,
                                         const ElementItem& item) {
  enrichments[i].Slot(k).AssignFrom(item);
}

void AddressRecord::SetEnrichmentValue(std::uint64_t k, const ElementItem& item) {
  enrichments.Last().Slot(k).AssignFrom(item);
}

}  // namespace QV
