// Match records and their counted handles.

#include "cjk/framework/MatchRecord.h"

#include <memory>
#include <new>

namespace QV {

// Deep-copies match records and ends a shared record's life when its last handle is released. A
// clone is built by the copying constructor, so it gets item storage of its own and belongs to no
// handle until one is made for it.
MatchRecord::MatchRecord(ZBRL::Allocator* allocator, std::int32_t slot, const MatchRecord& other)
    : m_allocator(allocator),
      m_slot(slot),
      m_key(other.m_key),
      m_items(allocator, other.m_items.GrowthMode()),
      m_flag(other.m_flag),
      m_secondKey(other.m_secondKey),
      m_thirdValue(other.m_thirdValue) {
  m_items.ReserveExactly(other.m_items.Count());
  for (std::uint64_t i = 0; i < other.m_items.Count(); ++i) m_items.Append(&other.m_items[i]);
}

MatchRecord* MatchRecord::CloneInto(void* storage) const {
  if (storage == nullptr) return nullptr;
  return new (storage) MatchRecord(m_allocator, m_slot, *this);
}

void MatchRecordHandle::Release() {
  // The handle is emptied before the count drops, so a second Release on it finds a null count and
  // does nothing.
  const MatchRecordHandle held = *this;
  *this = MatchRecordHandle();
  if (held.count == nullptr || --*held.count > 0) return;
  if (held.record != nullptr) {
    std::destroy_at(held.record);
    held.allocator->Free(held.record, held.recordSize);
  }
  held.allocator->Free(held.count, sizeof(std::int32_t));
}

}  // namespace QV
