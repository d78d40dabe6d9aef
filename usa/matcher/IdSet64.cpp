// IdSet64: open addressing over the positions of the keys.
#include "usa/matcher/IdSet64.h"

#include <cstring>

namespace QV {

IdSet64::IdSet64(ZBRL::Allocator* allocator, std::uint64_t initialCapacity)
    : m_pAllocator(allocator), m_keys(allocator, 1) {
  m_keys.ReserveExactly(initialCapacity);
  // The index starts small and doubles as keys come (Insert): most runs
  // hold a few dozen keys, and zeroing an index sized for the whole
  // capacity cost more per address than the growth does.
  std::uint64_t slots = 16;
  while (slots < 2 * initialCapacity && slots < kInitialSlots) slots *= 2;
  try {
    Rebuild(slots);
  } catch (...) {
    m_keys.ReleaseStorage();
    throw;
  }
}

IdSet64::~IdSet64() {
  if (m_index != nullptr) m_pAllocator->Free(m_index, m_slots * sizeof(std::uint32_t));
  m_keys.ReleaseStorage();
}

std::uint64_t IdSet64::Slot(std::uint64_t key) const {
  key ^= key >> 33;
  key *= 0xFF51AFD7ED558CCDull;
  key ^= key >> 33;
  return key & (m_slots - 1);
}

void IdSet64::Rebuild(std::uint64_t slots) {
  auto* index = static_cast<std::uint32_t*>(ZBRL::Allocate(m_pAllocator, slots * sizeof(std::uint32_t)));
  std::memset(index, 0, slots * sizeof(std::uint32_t));
  if (m_index != nullptr) m_pAllocator->Free(m_index, m_slots * sizeof(std::uint32_t));
  m_index = index;
  m_slots = slots;
  for (std::uint64_t i = 0; i < m_keys.Count(); ++i) {
    std::uint64_t s = Slot(m_keys[i]);
    while (m_index[s] != 0) s = (s + 1) & (m_slots - 1);
    m_index[s] = static_cast<std::uint32_t>(i + 1);
  }
}

bool IdSet64::Contains(std::uint64_t key) const {
  for (std::uint64_t s = Slot(key); m_index[s] != 0; s = (s + 1) & (m_slots - 1)) {
    if (m_keys[m_index[s] - 1] == key) return true;
  }
  return false;
}

bool IdSet64::Insert(std::uint64_t key) {
  if (Contains(key)) return false;
  if (2 * (m_keys.Count() + 1) > m_slots) Rebuild(2 * m_slots);
  m_keys.Append(&key);
  std::uint64_t s = Slot(key);
  while (m_index[s] != 0) s = (s + 1) & (m_slots - 1);
  m_index[s] = static_cast<std::uint32_t>(m_keys.Count());
  return true;
}

void IdSet64::Clear() {
  m_keys.Clear();
  std::memset(m_index, 0, m_slots * sizeof(std::uint32_t));
}

}  // namespace QV
