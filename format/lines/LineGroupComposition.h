// The grouped address lines: the parts of a record (contacts,
// organisations, sub-buildings, buildings, streets, delivery services,
// localities and residues) sorted into line groups of six part slots each,
// and five lines written from groups 0 to 4.
//
//   group 0  the first contact (later contacts by their position)
//   group 1  organisations, sub-buildings, post-box services, residues
//   group 2  buildings and entrance sub-buildings, by their position
//   group 3  streets
//   group 4  other delivery services and the localities below level 1
//
// A part put into a group takes the group's next slot; once all six slots
// are used it is added to the last slot, and a contact position outside 1-6
// counts as 0, so no part ever lands outside the groups.
//
// Entries are written in the variants the builder context's rules choose.
// The caller sorts the building and sub-building entries by level and
// classifies the buildings (their token info 2) before composing.
//
// Thread-safety: none; works on the record and the builder context given.

#ifndef QV_FORMAT_LINES_LINEGROUPCOMPOSITION_H
#define QV_FORMAT_LINES_LINEGROUPCOMPOSITION_H

#include <cstdint>

#include "base/Allocator.h"
#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

class LineGroups {
 public:
  static constexpr int kGroups = 6;
  static constexpr int kSlots = 6;

  explicit LineGroups(ZBRL::Allocator *allocator);
  ~LineGroups();
  LineGroups(const LineGroups &) = delete;
  LineGroups &operator=(const LineGroups &) = delete;

  // Appends `part` to the group's next slot (the last one when all are used)
  // and advances the group's counter.
  void Put(int group, const ElementItemList &part);
  // Appends `part` to the group's next slot without advancing the counter.
  void AddToCurrent(int group, const ElementItemList &part);
  // Appends `part` to slot 0; the counter becomes 1.
  void PutFirst(int group, const ElementItemList &part);
  // Group 2 by position n: 0 the first empty slot; 1 to 6 the first empty
  // slot from n-1 on; above 6 slot 5 when empty; the part is dropped when no
  // such slot is empty. The counter grows by one either way.
  void PlaceByPosition(std::int64_t n, const ElementItemList &part);
  bool IsEmpty(int group) const { return m_counter[group] == 0; }
  // `out` becomes the group's non-empty slots with a " " item between them.
  void WriteGroup(int group, ElementItemList &out) const;

 private:
  ElementItemList &Slot(int group, int slot);
  const ElementItemList &Slot(int group, int slot) const;
  int CurrentSlot(int group) const {
    return m_counter[group] < kSlots ? m_counter[group] : kSlots - 1;
  }

  alignas(ElementItemList) unsigned char m_storage[kGroups * kSlots][sizeof(ElementItemList)];
  int m_counter[kGroups] = {};
};

// Sorts the record's parts into `groups`.
void ComposeLineGroups(const ElementBuilderContext &context, LineGroups &groups);

// Composes the groups and adds groups 0 to 4 as five formatted lines (empty
// ones too); returns the number of lines added.
std::uint64_t AddGroupedLines(const ElementBuilderContext &context, AddressRecord &record);

}  // namespace QV

#endif  // QV_FORMAT_LINES_LINEGROUPCOMPOSITION_H
