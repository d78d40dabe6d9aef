// The CJK machine record: construction values and release.

#include "cjk/machine/MachineRecord.h"

#include <memory>

namespace QV {

MachineRecord::MachineRecord(ZBRL::Allocator* blockAllocator, ParseItemList* items,
                             ZBRL::Allocator* parseItemAllocator)
    : text(parseItemAllocator), parseItems(items), itemBlocks(blockAllocator) {
  intArray.allocator = parseItemAllocator;
}

void MachineRecord::Destroy() {
  ZBRL::Allocator* const handleAllocator = intArray.allocator;
  intArray.Release();
  intArray.allocator = handleAllocator;
  itemBlocks.Destroy();
  if (!text.UsesInlineBuffer()) {
    ZBRL::Allocator* const textAllocator = text.GetAllocator();
    std::destroy_at(&text);
    std::construct_at(&text, textAllocator);
  }
}

}  // namespace QV
