// Match slot lists.

#include "cjk/framework/MatchSlotList.h"

#include <memory>
#include <new>

#include "base/Exceptions.h"

namespace QV {

// The slot array grows to exactly the count asked for.
static constexpr std::int32_t kExactGrowth = 0;

// The class set is not made here: m_classes stays null until MarkClass first needs it, and the
// readers of the set treat null as no class marked.
MatchSlotList::MatchSlotList(ZBRL::Allocator* allocator)
    : m_allocator(allocator), m_slots(allocator, kExactGrowth), m_setAllocator(allocator) {}

MatchSlotList::~MatchSlotList() { Clear(); }

// Each slot leaves the array before its use is dropped, so the list never holds a handle to a
// destroyed record. The local handle is a plain copy that took no use of its own; releasing it
// gives up the slot's use.
void MatchSlotList::ReleaseAll() {
  while (m_slots.Count() != 0) {
    MatchRecordHandle last = m_slots[m_slots.Count() - 1];
    m_slots.RemoveLast();
    last.Release();
  }
}

// The class pointer is reset and the slots are emptied, so the list can be filled again
// afterwards, and the destructor may run Clear a second time without freeing anything twice.
void MatchSlotList::Clear() {
  if (m_classes != nullptr) {
    std::destroy_at(m_classes);
    m_setAllocator->Free(m_classes, sizeof(ZBRL::BitSet));
    m_classes = nullptr;
  }
  ReleaseAll();
  m_slots.ReleaseStorage();
}

static bool IsClass(std::int32_t tokenClass) {
  return tokenClass >= 0 && tokenClass < MatchSlotList::kClassCount;
}

void MatchSlotList::MarkClass(std::int32_t tokenClass) {
  if (!IsClass(tokenClass)) return;
  if (m_classes == nullptr) {
    void* storage = ZBRL::Allocate(m_setAllocator, sizeof(ZBRL::BitSet));
    try {
      // m_classes is set only once the constructor has succeeded. If it throws, the storage goes
      // back and the pointer stays null, so a later call starts afresh.
      m_classes = new (storage) ZBRL::BitSet(m_allocator, kClassCount, kClassCount, 1);
    } catch (...) {
      m_setAllocator->Free(storage, sizeof(ZBRL::BitSet));
      throw;
    }
  }
  // One bit per class in 32-bit words: class 38 gives word 38 / 32 = 1 and bit 38 % 32 = 6.
  m_classes->Words()[tokenClass / 32] |= 1u << (tokenClass % 32);
}

void MatchSlotList::ClearClasses() {
  if (m_classes == nullptr) return;
  for (std::uint64_t i = 0; i < m_classes->WordCount(); ++i) m_classes->Words()[i] = 0;
}

bool MatchSlotList::HasClass(std::int32_t tokenClass) const {
  if (m_classes == nullptr || !IsClass(tokenClass)) return false;
  return (m_classes->Words()[tokenClass / 32] >> (tokenClass % 32) & 1u) != 0;
}

// The handle returned carries a use of its own, so the caller must release it or the record
// outlives the list.
MatchRecordHandle MatchSlotList::GetHandle(std::int32_t slot) const {
  if (slot < 0 || static_cast<std::uint64_t>(slot) >= m_slots.Count()) return {};
  return m_slots[static_cast<std::uint64_t>(slot)].Share();
}

bool MatchSlotList::SlotHasRecord(std::int32_t slot) const {
  return slot >= 0 && static_cast<std::uint64_t>(slot) < m_slots.Count() &&
         m_slots[static_cast<std::uint64_t>(slot)].IsLive();
}

bool MatchSlotList::SlotHasKey(std::int32_t slot, std::int32_t key) const {
  return SlotHasRecord(slot) && m_slots[static_cast<std::uint64_t>(slot)].record->GetKey() == key;
}

// Liveness is tested before the keys because an empty slot has a null record. The scan runs
// upwards, so with duplicate keys the lowest slot wins.
std::uint64_t MatchSlotList::FindLive(std::int32_t key, std::int32_t secondKey) const {
  std::uint64_t i = 0;
  for (; i < m_slots.Count(); ++i) {
    const MatchRecordHandle& h = m_slots[i];
    if (h.IsLive() && h.record->GetKey() == key && h.record->GetSecondKey() == secondKey) break;
  }
  return i;
}

// A result of 0 is ambiguous; ContainsKeys with the same keys tells a match in slot 0 from no
// match.
std::int32_t MatchSlotList::FindSlotByKeys(std::int32_t key, std::int32_t secondKey) const {
  const std::uint64_t i = FindLive(key, secondKey);
  return i < m_slots.Count() ? static_cast<std::int32_t>(i) : 0;
}

bool MatchSlotList::ContainsKeys(std::int32_t key, std::int32_t secondKey) const {
  return FindLive(key, secondKey) < m_slots.Count();
}

void MatchSlotList::Append(const MatchRecordHandle& handle) {
  // Read the argument before the array may move: it can lie inside it. Grow
  // before taking the use, so that a refused growth changes no count.
  const MatchRecordHandle copy = handle;
  m_slots.ReserveExactly(m_slots.Count() + 1);
  const MatchRecordHandle shared = copy.Share();
  m_slots.Append(&shared);
}

void MatchSlotList::SetAt(std::int32_t slot, const MatchRecordHandle& handle) {
  if (slot < 0) throw ZBRL::Exception::AssertException("slot >= 0");
  const std::uint64_t at = static_cast<std::uint64_t>(slot);
  if (at >= m_slots.Count()) {
    const MatchRecordHandle copy = handle;  // may lie inside the array
    // Room for every new slot is taken before anything is appended, so a refused growth leaves the
    // list as it was. With 2 slots and slot 4 asked for, capacity becomes 5, empty handles fill
    // slots 2 and 3, and Append puts the handle at index 4.
    m_slots.ReserveExactly(at + 1);
    const MatchRecordHandle empty{m_allocator, nullptr, 0, nullptr};
    while (m_slots.Count() < at) m_slots.Append(&empty);
    Append(copy);
    return;
  }
  MatchRecordHandle& held = m_slots[at];
  // Storing the handle a slot already holds changes no count.
  if (held.record == handle.record && held.count == handle.count) return;
  // The new use is taken and stored before the old one is dropped, so the slot never names a
  // destroyed record. An empty handle shares nothing, so passing one simply empties the slot.
  const MatchRecordHandle shared = handle.Share();
  MatchRecordHandle old = held;
  held = shared;
  old.Release();
}

void MatchSlotList::SetAtOwnSlot(const MatchRecordHandle& handle) {
  if (handle.record == nullptr) return;
  SetAt(handle.record->GetSlot(), handle);
}

// On return the new record has a count of 2, one use for the slot and one for the caller, who must
// release it. A record already in the slot is replaced.
MatchRecordHandle MatchSlotList::AddNew(std::int32_t slot, std::int32_t key, std::uint8_t flag) {
  if (slot < 0) throw ZBRL::Exception::AssertException("slot >= 0");
  ZBRL::Allocator* allocator = m_allocator;
  MatchRecordHandle made = MatchRecordHandle::Make(allocator, [&](void* storage) {
    return new (storage) MatchRecord(allocator, slot, key, flag);
  });
  try {
    SetAt(slot, made);
  } catch (...) {
    // SetAt failed before taking a use, so this drops the only one and destroys the new record.
    made.Release();
    throw;
  }
  return made;
}

// The copy is complete before SetAt may move the slot array, and `source` refers to the record
// rather than to its slot. The target may lie beyond the count, in which case SetAt extends the
// list.
bool MatchSlotList::CopyTo(std::int32_t from, std::int32_t to) {
  if (!SlotHasRecord(from) || to < 0 || SlotHasRecord(to)) return false;
  ZBRL::Allocator* allocator = m_allocator;
  const MatchRecord& source = *m_slots[static_cast<std::uint64_t>(from)].record;
  MatchRecordHandle made = MatchRecordHandle::Make(allocator, [&](void* storage) {
    return new (storage) MatchRecord(allocator, to, source);
  });
  try {
    SetAt(to, made);
  } catch (...) {
    made.Release();
    throw;
  }
  // Drops the maker's use, taking the count from 2 to 1, so that the slot alone keeps the copy.
  made.Release();
  return true;
}

}  // namespace QV
