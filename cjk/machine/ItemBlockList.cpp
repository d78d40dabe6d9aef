// The machine record's 8-byte item blocks.

#include "cjk/machine/ItemBlockList.h"

namespace QV {

std::uint64_t* ItemBlockList::AddBlock() {
  m_blocks.Reserve(m_blocks.Count() + 1);
  auto* block = static_cast<std::uint64_t*>(ZBRL::Allocate(m_blocks.GetAllocator(), kBlockBytes));
  *block = 0;
  m_blocks.Append(&block);
  return block;
}

void ItemBlockList::Destroy() {
  while (m_blocks.Count() != 0) {
    std::uint64_t* block = m_blocks[m_blocks.Count() - 1];
    m_blocks.RemoveLast();
    m_blocks.GetAllocator()->Free(block, kBlockBytes);
  }
  m_blocks.ReleaseStorage();
}

}  // namespace QV
