// EnrichmentRecord: record copy and assignment, and its value slots.

#include "model/EnrichmentRecordArray.h"

#include <new>

namespace QV {

EnrichmentRecord::EnrichmentRecord(ZBRL::Allocator*, const EnrichmentRecord& source)
    : kind(source.kind), word2(source.word2) {
  CopySlots(source);  // the record is complete only when this returns
}

void EnrichmentRecord::AssignFrom(const EnrichmentRecord& source) {
  kind = source.kind;
  word2 = source.word2;
  if (this == &source) return;
  DestroySlots();
  CopySlots(source);
}

void EnrichmentRecord::CopySlots(const EnrichmentRecord& source) {
  const std::uint64_t first = m_slotCount;
  try {
    for (std::uint64_t k = 0; k < source.m_slotCount && m_slotCount < kSlotCapacity; ++k) {
      new (&m_slots[m_slotCount]) ElementItem(source.m_slots[k]);
      ++m_slotCount;
    }
  } catch (...) {
    while (m_slotCount > first) m_slots[--m_slotCount].~ElementItem();
    throw;
  }
}

void EnrichmentRecord::DestroySlots() {
  while (m_slotCount != 0) m_slots[--m_slotCount].~ElementItem();
}

bool EnrichmentRecord::AppendEmptySlot() {
  if (m_slotCount >= kSlotCapacity) return false;
  new (&m_slots[m_slotCount]) ElementItem();
  ++m_slotCount;
  return true;
}

}  // namespace QV
