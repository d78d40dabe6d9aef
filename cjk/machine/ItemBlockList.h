// ItemBlockList: the machine record's list of 8-byte item blocks, each a
// separate allocation on the list's allocator. Destroy frees the blocks,
// last first, then the pointer array; the list is left empty and may be
// filled again.
//
//     ItemBlockList blocks(allocator);
//     std::uint64_t* block = blocks.AddBlock();   // zeroed
//     blocks.Destroy();
//
// Thread-safety: belongs to one machine record; one thread at a time.

#ifndef QV_CJK_MACHINE_ITEMBLOCKLIST_H
#define QV_CJK_MACHINE_ITEMBLOCKLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"

namespace QV {

class ItemBlockList {
 public:
  static constexpr std::uint64_t kBlockBytes = 8;

  // Empty, growth mode 1; nothing allocated.
  explicit ItemBlockList(ZBRL::Allocator* allocator) : m_blocks(allocator, 1) {}
  ItemBlockList(const ItemBlockList&) = delete;
  ItemBlockList& operator=(const ItemBlockList&) = delete;
  ~ItemBlockList() { Destroy(); }

  // A new zeroed block, appended. Throws OutOfMemoryException with the list
  // unchanged.
  std::uint64_t* AddBlock();
  // Frees every block from the last to the first, then the pointer array.
  void Destroy();

  std::uint64_t Count() const { return m_blocks.Count(); }
  std::uint64_t Capacity() const { return m_blocks.Capacity(); }
  std::uint64_t* operator[](std::uint64_t i) const { return m_blocks[i]; }

 private:
  ZBRL::PointerList<std::uint64_t*> m_blocks;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_ITEMBLOCKLIST_H
