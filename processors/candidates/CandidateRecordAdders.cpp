// Adding a value to a candidate at the first free level of an element, so
// that values added one after another occupy levels 1, 2, 3 (localities 1
// to 6) in turn; when every level is held, the value joins the entry on the
// last level. The adders never look at texts when they choose the level: an
// entry on a level holds it even when all its lists are empty.

#include "model/RecordConstants.h"
#include "processors/candidates/CandidateRecord.h"

namespace QV {

namespace {

struct AdderLayout {
  std::uint32_t levels;    // levels filled: 3 or 6
  std::uint32_t mark;      // the added-entry mark
  int newList;             // the list of a new entry
  int fullList;            // the list appended to when every level is held
};

void WriteList(ElementItemList& list, ZBRL::Allocator* allocator, const UniString& text) {
  list.Assign(ElementItemList(allocator, text, 0, 0, DefaultSeparatorSet()));
}

// `find(bit)` finds the first entry sharing a bit with a level bit;
// `add(flags)` appends an empty entry and returns its index.
template <typename Entries, typename Find, typename Add>
std::uint64_t AddAtFreeLevel(ZBRL::Allocator* allocator, Entries& entries, AdderLayout layout,
                             const UniString& value, Find find, Add add) {
  std::uint64_t last = AddressRecord::kNotFound;
  for (std::uint32_t level = 1; level <= layout.levels; ++level) {
    const std::uint32_t bit = 1u << (level - 1);
    last = find(bit);
    if (last != AddressRecord::kNotFound) continue;
    const std::uint64_t i = add(bit | layout.mark);
    WriteList(entries[i].List(layout.newList), allocator, value);
    return i;
  }
  ElementItemList& list = entries[last].List(layout.fullList);
  UniString text = list.JoinText();
  if (text.IsEmpty()) {
    text.Assign(value);
  } else {
    text.AppendWithSeparator(value, u' ');
  }
  WriteList(list, allocator, text);
  return last;
}

// Stores the origin values that are not 0 in entry i when it lies below the
// element's count.
template <typename Entries>
void StoreOrigin(Entries& entries, std::uint64_t count, std::uint64_t i, std::int64_t origin1,
                 std::int64_t origin2 = 0) {
  if (i >= count) return;
  if (origin1 != 0) entries[i].fields.token1 = origin1;
  if (origin2 != 0) entries[i].fields.token2 = origin2;
}

constexpr AdderLayout kContactLayout{3, CandidateRecord::kAddedEntryMark3, 1, 0};
constexpr AdderLayout kElementLayout{3, CandidateRecord::kAddedEntryMark, 1, 3};

}  // namespace

std::uint64_t CandidateRecord::AddRecipientEntry(const UniString& value, std::int64_t origin1) {
  AdderLayout layout = kContactLayout;
  layout.fullList = 1;
  const std::uint64_t i = AddAtFreeLevel(
      GetAllocator(), contactEntries, layout, value,
      [this](std::uint32_t bit) { return FindContactEntryByLevel(bit, false); },
      [this](std::uint32_t flags) { return AddContactEntry(flags, 0); });
  StoreOrigin(contactEntries, GetContactCount(), i, origin1);
  return i;
}

std::uint64_t CandidateRecord::AddOrganization(const UniString& value, std::int64_t origin1) {
  AdderLayout layout = kContactLayout;
  layout.fullList = 3;
  const std::uint64_t i = AddAtFreeLevel(
      GetAllocator(), organizationEntries, layout, value,
      [this](std::uint32_t bit) { return FindOrganizationEntryByLevel(bit, false); },
      [this](std::uint32_t flags) { return AddOrganizationEntry(flags, 0); });
  StoreOrigin(organizationEntries, GetOrganizationCount(), i, origin1);
  return i;
}

std::uint64_t CandidateRecord::AddStreet(const UniString& value) {
  AdderLayout layout = kElementLayout;
  layout.newList = 2;
  layout.fullList = 4;
  return AddAtFreeLevel(
      GetAllocator(), streetEntries, layout, value,
      [this](std::uint32_t bit) { return FindStreetEntryByLevel(bit, false); },
      [this](std::uint32_t flags) { return AddStreetEntry(flags, 0, 0); });
}

std::uint64_t CandidateRecord::AddDeliveryService(const UniString& value) {
  return AddAtFreeLevel(
      GetAllocator(), deliveryServiceEntries, kElementLayout, value,
      [this](std::uint32_t bit) { return FindDeliveryServiceEntryByLevel(bit, false); },
      [this](std::uint32_t flags) { return AddDeliveryServiceEntry(flags); });
}

std::uint64_t CandidateRecord::AddBuilding(const UniString& value, std::int64_t origin1,
                                           std::int64_t origin2) {
  const std::uint64_t i = AddAtFreeLevel(
      GetAllocator(), buildingEntries, kElementLayout, value,
      [this](std::uint32_t bit) { return FindBuildingEntryByLevel(bit, false); },
      [this](std::uint32_t flags) { return AddBuildingEntry(flags, 0, 0); });
  StoreOrigin(buildingEntries, GetBuildingCount(), i, origin1, origin2);
  return i;
}

std::uint64_t CandidateRecord::AddSubBuilding(const UniString& value, std::int64_t origin1) {
  const std::uint64_t i = AddAtFreeLevel(
      GetAllocator(), subBuildingEntries, kElementLayout, value,
      [this](std::uint32_t bit) { return FindSubBuildingEntryByLevel(bit, false); },
      [this](std::uint32_t flags) { return AddSubBuildingEntry(flags, 0, 0); });
  StoreOrigin(subBuildingEntries, GetSubBuildingCount(), i, origin1);
  return i;
}

std::uint64_t CandidateRecord::AddLocality(const UniString& value, std::int64_t origin1) {
  const AdderLayout layout{6, kAddedEntryMark, 1, 1};
  const std::uint64_t i = AddAtFreeLevel(
      GetAllocator(), localityEntries, layout, value,
      [this](std::uint32_t bit) { return FindLocalityEntryByLevel(bit, false); },
      [this](std::uint32_t flags) { return AddLocalityEntry(flags); });
  StoreOrigin(localityEntries, GetLocalityCount(), i, origin1);
  return i;
}

}  // namespace QV
