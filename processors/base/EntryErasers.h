// Removing one entry of an address record's Contact, Building, Province,
// Residue, SubBuilding, Street or DeliveryService entries: the later entries
// move down one place (lists, values and parts assigned) and the last place
// is destroyed with its lists and parts. An index at or past the last entry
// removes the last entry; an empty array is left alone.

#ifndef QV_PROCESSORS_ENTRYERASERS_H
#define QV_PROCESSORS_ENTRYERASERS_H

#include <cstdint>

#include "model/AddressRecord.h"

namespace QV {

template <typename Entries>
void EraseEntry(Entries& entries, std::uint64_t i) {
  if (entries.Count() == 0) return;
  entries.RemoveAt(i < entries.Count() ? i : entries.Count() - 1);
}

inline void EraseContactEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.contactEntries, i);
}
inline void EraseBuildingEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.buildingEntries, i);
}

inline void EraseProvinceEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.provinceEntries, i);
}
inline void EraseResidueEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.residueEntries, i);
}
inline void EraseSubBuildingEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.subBuildingEntries, i);
}
inline void EraseStreetEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.streetEntries, i);
}
inline void EraseDeliveryServiceEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.deliveryServiceEntries, i);
}

}  // namespace QV

#endif  // QV_PROCESSORS_ENTRYERASERS_H
