// CassWorkItem and CassWorkItemList: creation, key transfer and release.
#include "usa/matcher/CassWorkItem.h"

#include <new>

namespace QV {

std::uint32_t CassWorkItem::TakeKeysAndAppendId(const CassWorkItem& source, CassWorkItem& target,
                                                std::uint32_t id) {
  target.KindFlags = source.KindFlags;
  target.CityKeyIndex = source.CityKeyIndex;
  target.ZipKeyIndex = source.ZipKeyIndex;
  target.StreetKeyIndex = source.StreetKeyIndex;
  target.CityAlternative = source.CityAlternative;
  target.ZipFoundMark = source.ZipFoundMark;
  target.ParentValue = source.ParentValue;
  // The id is added to those already there, so repeated calls gather ids on one target while its
  // keys are overwritten by the latest source.
  target.CandidateIds.Append(&id);
  return target.ParentValue;
}

CassWorkItemList::CassWorkItemList(ZBRL::Allocator* allocator, std::uint64_t capacity)
    : PointerList(allocator, 1) {
  ReserveExactly(capacity);
}

CassWorkItem* CassWorkItemList::Push() {
  // Room for the pointer is made before the item exists, so Append need not grow the array while
  // nothing owns the item yet.
  if (Count() + 1 > Capacity()) Reserve(Count() + 1);
  ZBRL::Allocator* allocator = GetAllocator();
  void* storage = ZBRL::Allocate(allocator, sizeof(CassWorkItem));
  CassWorkItem* item = new (storage) CassWorkItem(allocator);
  Append(&item);
  return item;
}

void CassWorkItemList::DestroyItems() noexcept {
  ZBRL::Allocator* allocator = GetAllocator();
  while (Count() > 0) {
    CassWorkItem* item = (*this)[Count() - 1];
    RemoveLast();
    // Push built the item with placement new, so the destructor is called by hand and the block
    // goes back with the size it was allocated with.
    item->~CassWorkItem();
    allocator->Free(item, sizeof(CassWorkItem));
  }
}

void CassWorkItemList::DestroyAll() noexcept {
  DestroyItems();
  ReleaseStorage();
}

}  // namespace QV
