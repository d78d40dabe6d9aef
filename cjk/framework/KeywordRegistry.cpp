// The keyword registry's entry array.

#include "cjk/framework/KeywordRegistry.h"

#include <limits>
#include <memory>
#include <new>

#include "base/Exceptions.h"
#include "base/GrowthRule.h"

namespace QV {

// Bytes of n entries; a size that cannot be expressed is refused as an
// allocation that cannot be served.
static std::uint64_t BytesFor(ZBRL::Allocator* allocator, std::uint64_t n) {
  // The limit is divided instead of n being multiplied, so the test itself cannot wrap around.
  if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(KeywordEntry)) {
    throw ZBRL::Exception::OutOfMemoryException(allocator->GetName(),
                                                std::numeric_limits<std::uint64_t>::max());
  }
  return n * sizeof(KeywordEntry);
}

// Reallocate gets exactly the source's count, without the growth rule, so the appends that follow
// find room and do not reallocate. An empty source allocates nothing.
KeywordEntryArray::KeywordEntryArray(const KeywordEntryArray& other)
    : m_allocator(other.m_allocator), m_growthMode(other.m_growthMode) {
  if (other.m_count != 0) Reallocate(other.m_count);
  for (std::uint64_t i = 0; i < other.m_count; ++i) Append(other.m_items[i]);
}

KeywordEntryArray::~KeywordEntryArray() {
  while (m_count > 0) {
    --m_count;
    std::destroy_at(&m_items[m_count]);
  }
  if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(KeywordEntry));
}

// Copies the entries into a new block before the old one is touched. If a copy throws, the copies
// made so far are destroyed, the new block is freed and the array keeps its entries and capacity.
void KeywordEntryArray::Reallocate(std::uint64_t capacity) {
  auto* items =
      static_cast<KeywordEntry*>(ZBRL::Allocate(m_allocator, BytesFor(m_allocator, capacity)));
  std::uint64_t made = 0;
  try {
    for (; made < m_count; ++made) new (&items[made]) KeywordEntry(m_items[made]);
  } catch (...) {
    while (made > 0) std::destroy_at(&items[--made]);
    m_allocator->Free(items, capacity * sizeof(KeywordEntry));
    throw;
  }
  for (std::uint64_t i = m_count; i > 0; --i) std::destroy_at(&m_items[i - 1]);
  if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(KeywordEntry));
  m_items = items;
  m_capacity = capacity;
}

void KeywordEntryArray::Reserve(std::uint64_t n) {
  if (n <= m_capacity) return;
  const std::uint64_t capacity = ZBRL::GrowCapacity(m_growthMode, n);
  // Growing the block in place saves the copies and leaves the entries at their addresses; at
  // capacity 0 there is no block to resize.
  if (m_capacity != 0 &&
      m_allocator->TryResize(m_items, m_capacity * sizeof(KeywordEntry),
                             BytesFor(m_allocator, capacity))) {
    m_capacity = capacity;
    return;
  }
  Reallocate(capacity);
}

void KeywordEntryArray::Append(const KeywordEntry& entry) {
  // The entry may be one of the array's own. Its index is kept because Reserve may move the
  // entries and leave the reference dangling.
  const bool inside = m_items != nullptr && &entry >= m_items && &entry < m_items + m_count;
  const std::uint64_t at = inside ? static_cast<std::uint64_t>(&entry - m_items) : 0;
  if (m_count + 1 > m_capacity) Reserve(m_count + 1);
  const KeywordEntry& source = inside ? m_items[at] : entry;
  new (&m_items[m_count]) KeywordEntry(source);
  // Counted only once it is constructed, so a copy that throws leaves the count right.
  ++m_count;
}

}  // namespace QV
