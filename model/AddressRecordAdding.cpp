// AddressRecord: adding entries, part entries and enrichment records, and
// sorting entries by level.

#include "model/AddressRecord.h"

#include "base/GrowableBuffer.h"
#include "base/Sort.h"

namespace QV {

namespace {

// Appends entries to an address record's arrays, grows the arrays up to a wanted index, adds part
// entries and sorts entries by level. The methods for single elements are thin forwards to the
// templates here, so a change to a template reaches each element that uses it. AddEntry appends an
// empty entry, writes its flags and attributes and returns its index; EnsureEntry repeats this
// until an index exists. Sorting rewrites the array, so an index held from before a sort may name
// another entry afterwards.
template <typename Array>
std::uint64_t AddEntry(Array& entries, std::uint32_t flags, std::uint32_t attr1 = 0,
                       std::uint32_t attr2 = 0) {
  const std::uint64_t index = entries.AppendEmpty();
  EntryFields& fields = entries[index].fields;
  fields.levelFlags = flags;
  fields.attr1 = attr1;
  fields.attr2 = attr2;
  return index;
}

// Appends entries until index i exists and leaves those already there as they are, flags included.
// With 2 entries and i = 4 it adds those at 2, 3 and 4, each with the same flags and attributes.
template <typename Array>
void EnsureEntry(Array& entries, std::uint64_t i, std::uint32_t flags, std::uint32_t attr1 = 0,
                 std::uint32_t attr2 = 0) {
  while (i >= entries.Count()) AddEntry(entries, flags, attr1, attr2);
}

// Appends an empty part entry to entry i and returns its index among that entry's parts. No fields
// are written, unlike in AddStreetPart. Entry i must exist already; nothing here creates it.
template <typename Array>
std::uint64_t AddPart(Array& entries, std::uint64_t i) {
  return entries.At(i).parts.AppendEmpty();
}

// An entry's place in the level order: its level number, then its index, so
// that entries of one level keep their order.
struct LevelKey {
  std::uint64_t level;
  std::uint64_t index;
};

// Compares rather than subtracts, as a difference of 64-bit values need not fit the 32-bit result.
// The index decides between equal levels, so the sort comes out stable even if the algorithm is
// not: keys (2, 0) and (2, 3) keep that order.
std::int32_t CompareLevelKeys(void* first, void* second) {
  const LevelKey& a = *static_cast<const LevelKey*>(first);
  const LevelKey& b = *static_cast<const LevelKey*>(second);
  if (a.level != b.level) return a.level < b.level ? -1 : 1;
  return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
}

// Orders the entries stably by ascending level, entries without a level
// last. With `localityRule`, the sorted order is then walked once from the
// front: two neighbours k - 1 and k (the earlier one as the previous step
// left it) are swapped when they have the same level bits and token value 1
// and the earlier one's token value 2 is greater. The entries are then
// rewritten in that order.
template <typename Array>
void SortByLevel(ZBRL::Allocator* allocator, Array& entries, int levels, bool localityRule) {
  const std::uint64_t n = entries.Count();
  // Fewer than two entries are in order already, and the array is left untouched.
  if (n < 2) return;
  ZBRL::GrowableBuffer<LevelKey> order(allocator, 0);
  order.Reserve(n);  // growth mode 0: exactly n
  for (std::uint64_t i = 0; i < n; ++i) {
    const LevelKey key{LevelNumber(entries[i].fields.levelFlags, levels), i};
    order.Append(&key);
  }
  ZBRL::QuickSort(order.Items(), n, sizeof(LevelKey), CompareLevelKeys);
  // A single pass, not a full sort by token value 2: values 3, 2, 1 on entries otherwise alike
  // become 2, 3, 1 at k = 1 and end as 2, 1, 3.
  for (std::uint64_t k = 1; localityRule && k < n; ++k) {
    const EntryFields& a = entries[order[k - 1].index].fields;
    const EntryFields& b = entries[order[k].index].fields;
    // Only the low six flag bits are compared, so entries that differ in higher bits still count
    // as one level.
    if ((a.levelFlags & 0x3f) == (b.levelFlags & 0x3f) && a.token1 == b.token1 &&
        static_cast<std::uint64_t>(a.token2) > static_cast<std::uint64_t>(b.token2)) {
      // Only the keys trade places; a and b refer to the entries themselves, which stay put until
      // the rewrite below.
      const LevelKey t = order[k - 1];
      order[k - 1] = order[k];
      order[k] = t;
    }
  }
  // The sorted entries are gathered in a second array first, as writing them straight into
  // `entries` would overwrite some that are still to be read.
  EntryArrayCore<typename Array::Entry> sorted(allocator);
  sorted.Reserve(n);
  for (std::uint64_t k = 0; k < n; ++k) sorted.Append(entries[order[k].index]);
  entries.Assign(sorted);
}

}  // namespace

// Key, delivery service, postal code, locality and province entries take no attributes from the
// caller: the defaults of AddEntry set both to 0.
std::uint64_t AddressRecord::AddKeyEntry(std::uint32_t flags) {
  return AddEntry(keyEntries, flags);
}
std::uint64_t AddressRecord::AddContactEntry(std::uint32_t flags, std::uint32_t attr1) {
  return AddEntry(contactEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddOrganizationEntry(std::uint32_t flags, std::uint32_t attr1) {
  return AddEntry(organizationEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddStreetEntry(std::uint32_t flags, std::uint32_t attr1,
                                            std::uint32_t attr2) {
  return AddEntry(streetEntries, flags, attr1, attr2);
}
std::uint64_t AddressRecord::AddDeliveryServiceEntry(std::uint32_t flags) {
  return AddEntry(deliveryServiceEntries, flags);
}
std::uint64_t AddressRecord::AddPostalCodeEntry(std::uint32_t flags) {
  return AddEntry(postalCodeEntries, flags);
}
std::uint64_t AddressRecord::AddBuildingEntry(std::uint32_t flags, std::uint32_t attr1,
                                              std::uint32_t attr2) {
  return AddEntry(buildingEntries, flags, attr1, attr2);
}
std::uint64_t AddressRecord::AddSubBuildingEntry(std::uint32_t flags, std::uint32_t attr1,
                                                 std::uint32_t attr2) {
  return AddEntry(subBuildingEntries, flags, attr1, attr2);
}
std::uint64_t AddressRecord::AddLocalityEntry(std::uint32_t flags) {
  return AddEntry(localityEntries, flags);
}
std::uint64_t AddressRecord::AddProvinceEntry(std::uint32_t flags) {
  return AddEntry(provinceEntries, flags);
}
std::uint64_t AddressRecord::AddCountryEntry(std::uint32_t flags, std::uint32_t attr1) {
  return AddEntry(countryEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddResidueEntry(std::uint32_t flags, std::uint32_t attr1) {
  return AddEntry(residueEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddAddressCompleteEntry(std::uint32_t flags, std::uint32_t attr1) {
  return AddEntry(addressCompleteEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddRecipientLineEntry(std::uint32_t flags, std::uint32_t attr1) {
  return AddEntry(recipientLineEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddCountrySpecificLocalityLineEntry(std::uint32_t flags,
                                                                 std::uint32_t attr1) {
  return AddEntry(countrySpecificLocalityLineEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddDeliveryAddressLineEntry(std::uint32_t flags,
                                                         std::uint32_t attr1) {
  return AddEntry(deliveryAddressLineEntries, flags, attr1);
}
std::uint64_t AddressRecord::AddFormattedAddressLineEntry(std::uint32_t flags,
                                                          std::uint32_t attr1) {
  return AddEntry(formattedAddressLineEntries, flags, attr1);
}

// The Ensure methods work on the same arrays as the Add methods, but the flags and attributes
// reach only entries they create. If index i exists, nothing changes.
void AddressRecord::EnsureKeyEntry(std::uint64_t i, std::uint32_t flags) {
  EnsureEntry(keyEntries, i, flags);
}
void AddressRecord::EnsureContactEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1) {
  EnsureEntry(contactEntries, i, flags, attr1);
}
void AddressRecord::EnsureOrganizationEntry(std::uint64_t i, std::uint32_t flags,
                                            std::uint32_t attr1) {
  EnsureEntry(organizationEntries, i, flags, attr1);
}
void AddressRecord::EnsureStreetEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1,
                                      std::uint32_t attr2) {
  EnsureEntry(streetEntries, i, flags, attr1, attr2);
}
void AddressRecord::EnsureDeliveryServiceEntry(std::uint64_t i, std::uint32_t flags) {
  EnsureEntry(deliveryServiceEntries, i, flags);
}
void AddressRecord::EnsurePostalCodeEntry(std::uint64_t i, std::uint32_t flags) {
  EnsureEntry(postalCodeEntries, i, flags);
}
void AddressRecord::EnsureBuildingEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1,
                                        std::uint32_t attr2) {
  EnsureEntry(buildingEntries, i, flags, attr1, attr2);
}
void AddressRecord::EnsureSubBuildingEntry(std::uint64_t i, std::uint32_t flags,
                                           std::uint32_t attr1, std::uint32_t attr2) {
  EnsureEntry(subBuildingEntries, i, flags, attr1, attr2);
}
void AddressRecord::EnsureLocalityEntry(std::uint64_t i, std::uint32_t flags) {
  EnsureEntry(localityEntries, i, flags);
}
void AddressRecord::EnsureProvinceEntry(std::uint64_t i, std::uint32_t flags) {
  EnsureEntry(provinceEntries, i, flags);
}
void AddressRecord::EnsureCountryEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1) {
  EnsureEntry(countryEntries, i, flags, attr1);
}
void AddressRecord::EnsureResidueEntry(std::uint64_t i, std::uint32_t flags, std::uint32_t attr1) {
  EnsureEntry(residueEntries, i, flags, attr1);
}
void AddressRecord::EnsureAddressCompleteEntry(std::uint64_t i, std::uint32_t flags,
                                               std::uint32_t attr1) {
  EnsureEntry(addressCompleteEntries, i, flags, attr1);
}
void AddressRecord::EnsureRecipientLineEntry(std::uint64_t i, std::uint32_t flags,
                                             std::uint32_t attr1) {
  EnsureEntry(recipientLineEntries, i, flags, attr1);
}
void AddressRecord::EnsureCountrySpecificLocalityLineEntry(std::uint64_t i, std::uint32_t flags,
                                                           std::uint32_t attr1) {
  EnsureEntry(countrySpecificLocalityLineEntries, i, flags, attr1);
}
void AddressRecord::EnsureDeliveryAddressLineEntry(std::uint64_t i, std::uint32_t flags,
                                                   std::uint32_t attr1) {
  EnsureEntry(deliveryAddressLineEntries, i, flags, attr1);
}
void AddressRecord::EnsureFormattedAddressLineEntry(std::uint64_t i, std::uint32_t flags,
                                                    std::uint32_t attr1) {
  EnsureEntry(formattedAddressLineEntries, i, flags, attr1);
}

// The flags and attr1 go to the new part, not to the street entry. Returns the part's index within
// entry i, which must exist.
std::uint64_t AddressRecord::AddStreetPart(std::uint64_t i, std::uint32_t flags,
                                           std::uint32_t attr1) {
  StreetEntry& entry = streetEntries.At(i);
  const std::uint64_t j = entry.parts.AppendEmpty();
  entry.parts[j].fields.levelFlags = flags;
  entry.parts[j].fields.attr1 = attr1;
  return j;
}
// Needs at least one street entry: with none, Count() - 1 wraps round to the largest 64-bit value
// and names no entry.
std::uint64_t AddressRecord::AddLastStreetPart(std::uint32_t flags, std::uint32_t attr1) {
  return AddStreetPart(streetEntries.Count() - 1, flags, attr1);
}
// Adds parts until part j exists: with one part and j = 2 it adds two, both with the given flags
// and attr1. Parts already there keep theirs.
void AddressRecord::EnsureStreetPart(std::uint64_t i, std::uint64_t j, std::uint32_t flags,
                                     std::uint32_t attr1) {
  // The reported part count stops at 4: a larger j could never be reached.
  if (j >= 4) return;
  while (j >= GetStreetPartCount(i)) AddStreetPart(i, flags, attr1);
}
std::uint64_t AddressRecord::AddDeliveryServicePart(std::uint64_t i) {
  return AddPart(deliveryServiceEntries, i);
}
// As in AddLastStreetPart, an entry must be there, because the index is the count minus one.
std::uint64_t AddressRecord::AddLastDeliveryServicePart() {
  return AddPart(deliveryServiceEntries, deliveryServiceEntries.Count() - 1);
}
std::uint64_t AddressRecord::AddBuildingPart(std::uint64_t i) {
  return AddPart(buildingEntries, i);
}
std::uint64_t AddressRecord::AddLastBuildingPart() {
  return AddPart(buildingEntries, buildingEntries.Count() - 1);
}
std::uint64_t AddressRecord::AddSubBuildingPart(std::uint64_t i) {
  return AddPart(subBuildingEntries, i);
}
std::uint64_t AddressRecord::AddLastSubBuildingPart() {
  return AddPart(subBuildingEntries, subBuildingEntries.Count() - 1);
}

// Returns the entry that the level rule finds for the mask, or appends one. The mask serves the
// search alone; a new entry gets `flags` only.
std::uint64_t AddressRecord::FindOrAddLocalityEntry(std::uint32_t flags, std::uint32_t mask,
                                                    bool exact) {
  const std::uint64_t found = FindLocalityEntryByLevelRule(localityEntries, mask, exact);
  if (found != kNotFound) {
    // The flags join those already set: 0x1 with 0x4 gives 0x5, so an entry can carry several flag
    // bits.
    localityEntries[found].fields.levelFlags |= flags;
    return found;
  }
  const std::uint64_t index = AddEntry(localityEntries, flags);
  return index < 5 ? index : 5;
}

std::uint64_t AddressRecord::AddEnrichment(std::uint32_t kind) {
  const std::uint64_t index = enrichments.AppendEmpty();
  enrichments[index].kind = kind;
  // Must follow the append, as AddEnrichmentValueSlots works on the last record. A kind without a
  // row in its table leaves the record without slots.
  AddEnrichmentValueSlots(kind);
  return index;
}

// Contact and organization entries are ranked over three levels, the other sorted elements over
// six.
void AddressRecord::SortContactEntriesByLevel() {
  SortByLevel(m_allocator, contactEntries, 3, false);
}
void AddressRecord::SortOrganizationEntriesByLevel() {
  SortByLevel(m_allocator, organizationEntries, 3, false);
}
void AddressRecord::SortStreetEntriesByLevel() {
  SortByLevel(m_allocator, streetEntries, 6, false);
}
void AddressRecord::SortDeliveryServiceEntriesByLevel() {
  SortByLevel(m_allocator, deliveryServiceEntries, 6, false);
}
void AddressRecord::SortBuildingEntriesByLevel() {
  SortByLevel(m_allocator, buildingEntries, 6, false);
}
void AddressRecord::SortSubBuildingEntriesByLevel() {
  SortByLevel(m_allocator, subBuildingEntries, 6, false);
}
// Locality entries are the only ones sorted with the extra pass over neighbours, which compares
// their token values.
void AddressRecord::SortLocalityEntriesByLevel() {
  SortByLevel(m_allocator, localityEntries, 6, true);
}
void AddressRecord::SortProvinceEntriesByLevel() {
  SortByLevel(m_allocator, provinceEntries, 6, false);
}

}  // namespace QV
