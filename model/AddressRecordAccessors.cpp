// AddressRecord: the fill operations, the Locality search by attribute and
// the list-text helper of the record's accessors.

#include "model/AddressRecord.h"

#include "model/RecordConstants.h"

namespace QV {

namespace {

// For each entry whose lists first..last all hold no item, the target list
// becomes a copy of list 0; true when some entry was filled.
template <typename Array>
bool FillFromComplete(Array& entries, int first, int last, int target) {
  bool filled = false;
  for (std::uint64_t i = 0; i < entries.Count(); ++i) {
    auto& entry = entries[i];
    bool allEmpty = true;
    for (int e = first; e <= last && allEmpty; ++e) allEmpty = entry.List(e).Count() == 0;
    if (!allEmpty) continue;
    entry.List(target).Assign(entry.List(0));
    filled = true;
  }
  return filled;
}

}  // namespace

void AddressRecord::FillStreetNameFromComplete() {
  if (FillFromComplete(streetEntries, 2, 18, 2)) elementPresence |= 0x2;
}

void AddressRecord::FillDeliveryServiceDescriptorFromComplete() {
  if (FillFromComplete(deliveryServiceEntries, 1, 7, 1)) elementPresence |= 0x1;
}

void AddressRecord::FillBuildingNameFromComplete() { FillFromComplete(buildingEntries, 1, 8, 1); }

void AddressRecord::FillSubBuildingNameFromComplete() {
  FillFromComplete(subBuildingEntries, 1, 6, 1);
}

void AddressRecord::FillLocalityNameFromComplete() { FillFromComplete(localityEntries, 1, 10, 1); }

bool AddressRecord::FindLocalityEntryByAttr1(std::uint32_t mask, std::uint64_t& index) const {
  index = 0;
  for (std::uint64_t i = 0; i < localityEntries.Count(); ++i) {
    if ((localityEntries[i].fields.attr1 & mask) != 0) {
      index = i;
      return true;
    }
  }
  return false;
}

void AddressRecord::SetListText(ElementItemList& list, const UniString& text) {
  ElementItemList items(m_allocator, text, 0, 0, DefaultSeparatorSet());
  list.Assign(items);
}

}  // namespace QV
