// The array of pattern tables.

#include "cjk/framework/ItemArray.h"

#include <functional>
#include <limits>
#include <new>

#include "base/Exceptions.h"

namespace QV::ZBRL {

// Bytes of n maps; throws OutOfMemoryException when that does not fit.
static std::uint64_t BytesFor(Allocator* allocator, std::uint64_t n) {
  // Dividing the limit keeps the test itself from overflowing; a wrapped product would request a
  // block too small for the maps. The exception carries the largest 64-bit value because the true
  // size does not fit.
  if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(IntHashMap)) {
    throw Exception::OutOfMemoryException(allocator->GetName(),
                                          std::numeric_limits<std::uint64_t>::max());
  }
  return n * sizeof(IntHashMap);
}

ItemArray::ItemArray(Allocator* allocator)
    : m_allocator(allocator), m_elementAllocator(allocator), m_spare(allocator) {}

ItemArray::ItemArray(Allocator* allocator, const ItemArray& other)
    : m_allocator(allocator), m_elementAllocator(allocator), m_spare(allocator) {
  if (other.m_count == 0) return;
  try {
    CopyElementsOf(other);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the finished maps,
    // which m_count covers exactly, and the storage must go here.
    DestroyElements();
    throw;
  }
}

void ItemArray::CopyElementsOf(const ItemArray& other) {
  m_items = static_cast<IntHashMap*>(
      Allocate(m_elementAllocator, BytesFor(m_elementAllocator, other.m_count)));
  m_capacity = other.m_count;
  for (std::uint64_t i = 0; i < other.m_count; ++i) {
    new (&m_items[m_count]) IntHashMap(m_elementAllocator, other.m_items[i]);
    ++m_count;
  }
}

ItemArray::~ItemArray() {
  DestroyElements();
  // The spare element is destroyed as a member.
}

void ItemArray::TruncateTo(std::uint64_t count) {
  while (m_count > count) {
    --m_count;
    m_items[m_count].~IntHashMap();
  }
}

void ItemArray::DestroyElements() {
  TruncateTo(0);
  if (m_items != nullptr) m_elementAllocator->Free(m_items, m_capacity * sizeof(IntHashMap));
  // Cleared so that a second call, such as the destructor's after an Assign whose copy threw,
  // finds nothing to free.
  m_items = nullptr;
  m_capacity = 0;
}

void ItemArray::Reallocate(std::uint64_t n) {
  const std::uint64_t bytes = BytesFor(m_elementAllocator, n);
  IntHashMap* fresh = static_cast<IntHashMap*>(Allocate(m_elementAllocator, bytes));
  std::uint64_t copied = 0;
  try {
    // The old maps stay untouched until all copies exist, so a throw leaves the array as it was.
    for (; copied < m_count; ++copied) {
      new (&fresh[copied]) IntHashMap(m_elementAllocator, m_items[copied]);
    }
  } catch (...) {
    while (copied > 0) fresh[--copied].~IntHashMap();
    m_elementAllocator->Free(fresh, bytes);
    throw;
  }
  for (std::uint64_t i = m_count; i > 0; --i) m_items[i - 1].~IntHashMap();
  m_elementAllocator->Free(m_items, m_capacity * sizeof(IntHashMap));
  m_items = fresh;
  m_capacity = n;
}

void ItemArray::Reserve(std::uint64_t n) {
  if (n <= m_capacity) return;
  const std::uint64_t bytes = BytesFor(m_elementAllocator, n);
  if (m_items == nullptr) {
    m_items = static_cast<IntHashMap*>(Allocate(m_elementAllocator, bytes));
    m_capacity = n;
    return;
  }
  // A resize in place leaves the maps at their addresses, so only the capacity changes. When it is
  // refused, all maps are copied: four appends to an empty array that never resizes in place copy
  // 0 + 1 + 2 + 3 = 6 maps.
  if (m_elementAllocator->TryResize(m_items, m_capacity * sizeof(IntHashMap), bytes)) {
    m_capacity = n;
    return;
  }
  Reallocate(n);
}

bool ItemArray::Append() {
  if (m_count == m_capacity) Reserve(m_count + 1);
  new (&m_items[m_count]) IntHashMap(m_elementAllocator);
  ++m_count;
  return true;
}

void ItemArray::AppendCopy(const IntHashMap& element) {
  const IntHashMap* source = &element;
  std::less<const IntHashMap*> before;
  // std::less also orders unrelated pointers, which the built-in operator does not promise. With
  // three maps in full storage and the element at position 1, Reserve(4) may destroy the map the
  // reference names, so the copy is taken from position 1 of the new storage.
  if (m_items != nullptr && !before(source, m_items) && before(source, m_items + m_count)) {
    // The element moves with the storage: find it again at its position.
    const std::uint64_t position = static_cast<std::uint64_t>(source - m_items);
    Reserve(m_count + 1);
    source = &m_items[position];
  } else if (m_count == m_capacity) {
    Reserve(m_count + 1);
  }
  new (&m_items[m_count]) IntHashMap(m_elementAllocator, *source);
  ++m_count;
}

IntHashMap& ItemArray::At(std::uint32_t position) {
  return position < m_count ? m_items[position] : m_spare;
}

IntHashMap& ItemArray::Last() { return m_count != 0 ? m_items[m_count - 1] : m_spare; }

bool ItemArray::CountOrAdd(std::uint32_t position, const TokenClassList& entries) {
  if (position >= m_count) return false;
  // Every map uses the same key base, so the spare element computes the key.
  const std::uint32_t key = m_spare.HashClassEntries(entries);
  IntHashMap& map = m_items[position];
  // A new pattern starts at score 1 and a later hit adds 1, so a sequence met three times reaches
  // 3. Classes 2, 3 give key 2 * 27 + 3 = 57.
  if (map.FindSlot(key)) {
    map.CountHit(key);
  } else {
    map.AddPatternFromEntries(entries, key);
  }
  return true;
}

void ItemArray::Assign(const ItemArray& other) {
  if (&other == this) return;
  if (m_capacity < other.m_count) {
    // The old maps go before the new storage is requested, so a refused allocation leaves this
    // array empty.
    DestroyElements();
    CopyElementsOf(other);
    return;
  }
  if (other.m_count < m_count) TruncateTo(other.m_count);
  // After the truncation m_count is at most other's count. With 2 maps here, 5 in other and
  // capacity 6, positions 0 and 1 are assigned and 2 to 4 are built in raw storage.
  for (std::uint64_t i = 0; i < m_count; ++i) m_items[i].Assign(other.m_items[i]);
  for (std::uint64_t i = m_count; i < other.m_count; ++i) {
    new (&m_items[m_count]) IntHashMap(m_elementAllocator, other.m_items[i]);
    ++m_count;
  }
}

}  // namespace QV::ZBRL
