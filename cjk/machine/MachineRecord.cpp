// The CJK machine record: construction values and release.

#include "cjk/machine/MachineRecord.h"

#include <memory>

namespace QV {

// Gives the record's members their allocators and releases what they hold in a way that leaves the
// record usable.
MachineRecord::MachineRecord(ZBRL::Allocator* blockAllocator, ParseItemList* items,
                             ZBRL::Allocator* parseItemAllocator)
    : text(parseItemAllocator),
      parseItems(items),
      itemBlocks(blockAllocator),
      lineText(parseItemAllocator) {
  intArray.allocator = parseItemAllocator;
}

void MachineRecord::Destroy() {
  // Kept across Release, so the emptied handle has its allocator again whatever Release does to
  // that field.
  ZBRL::Allocator* const handleAllocator = intArray.allocator;
  intArray.Release();
  intArray.allocator = handleAllocator;
  itemBlocks.Destroy();
  ReleaseText(text);
  ReleaseText(lineText);
}

void MachineRecord::ReleaseText(UniString& s) {
  if (!s.UsesInlineBuffer()) {
    // Read before the destructor ends the string's life; the new empty string is built on the same
    // allocator.
    ZBRL::Allocator* const textAllocator = s.GetAllocator();
    std::destroy_at(&s);
    std::construct_at(&s, textAllocator);
  }
}

}  // namespace QV
