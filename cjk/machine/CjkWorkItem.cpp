// Work items of the CJK processor: blocks, slots and the item list.

#include "cjk/machine/CjkWorkItem.h"

#include <memory>
#include <new>

#include "cjk/framework/TokenClass.h"

namespace QV {

bool CjkLineArray::Append(const UniString& line) {
  if (count >= kCapacity) return false;
  lines[count].Assign(line);
  ++count;
  return true;
}

void CjkLineArray::Clear() {
  for (std::uint32_t i = 0; i < count; ++i) lines[i].TruncateTo(0);
  count = 0;
}

std::int32_t CjkElementBlock::SlotIndexForClass(std::int32_t tokenClass) {
  switch (tokenClass) {
    case TOKEN_CLASS_CNTR: return 0;
    case TOKEN_CLASS_CMP: return 1;
    case TOKEN_CLASS_CONTACT: return 4;
    case TOKEN_CLASS_SBLDG: return 5;
    case TOKEN_CLASS_SBLDG_DESC: return 6;
    case TOKEN_CLASS_BLDG: return 7;
    case TOKEN_CLASS_SBLDG2: return 8;
    case TOKEN_CLASS_SBNR1: return 9;
    case TOKEN_CLASS_SBNR2: return 10;
    case TOKEN_CLASS_BLDG2: return 11;
    case TOKEN_CLASS_BLDG3: return 12;
    case TOKEN_CLASS_BLDG4: return 13;
    case TOKEN_CLASS_BLDG5: return 14;
    case TOKEN_CLASS_STREET: return 15;
    case TOKEN_CLASS_DEPST: return 16;
    case TOKEN_CLASS_DEPST2: return 17;
    case TOKEN_CLASS_HNO: return 18;
    case TOKEN_CLASS_POBOX_NO: return 19;
    case TOKEN_CLASS_DEL_SERVICE: return 20;
    case TOKEN_CLASS_PC: return 21;
    case TOKEN_CLASS_LO: return 22;
    case TOKEN_CLASS_DLO: return 23;
    case TOKEN_CLASS_DDLO: return 24;
    case TOKEN_CLASS_PV: return 25;
    case TOKEN_CLASS_PV2: return 26;
    case TOKEN_CLASS_PV3: return 27;
    case TOKEN_CLASS_TRASH: return 28;
    default: return kRestSlot;
  }
}

CjkElementSlot& CjkElementBlock::Slot(std::int32_t index) {
  if (index < 0 || index >= kRestSlot) return m_rest;
  return m_slots[static_cast<std::size_t>(index)];
}

std::uint64_t WorkItemList::AddItem() {
  m_items.Reserve(m_items.Count() + 1);
  void* storage = ZBRL::Allocate(m_allocator, sizeof(CjkWorkItem));
  CjkWorkItem* item;
  try {
    item = new (storage) CjkWorkItem(m_allocator);
  } catch (...) {
    m_allocator->Free(storage, sizeof(CjkWorkItem));
    throw;
  }
  m_items.Append(&item);
  return m_items.Count() - 1;
}

void WorkItemList::DestroyItems() {
  while (m_items.Count() != 0) {
    CjkWorkItem* item = m_items[m_items.Count() - 1];
    m_items.RemoveLast();
    std::destroy_at(item);
    m_allocator->Free(item, sizeof(CjkWorkItem));
  }
}

void WorkItemList::Destroy() {
  DestroyItems();
  m_items.ReleaseStorage();
}

}  // namespace QV
