// The growable array of strings.

#include "text/UniStringArray.h"

#include <functional>
#include <limits>
#include <memory>
#include <new>

#include "base/Exceptions.h"

namespace QV {

// Keeps the strings in one raw block in which only the first m_count slots hold built objects.
// Growth copies them to a new block, so references to elements do not outlive it.
UniStringArray::~UniStringArray() {
  Clear();
  if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(UniString));
}

void UniStringArray::Clear() {
  while (m_count > 0) std::destroy_at(&m_items[--m_count]);
}

void UniStringArray::Reserve(std::uint64_t n) {
  if (n <= m_capacity) return;
  // Dividing the limit keeps n * sizeof(UniString) below from wrapping to a small size.
  if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(UniString)) {
    throw ZBRL::Exception::OutOfMemoryException(m_allocator->GetName(),
                                                std::numeric_limits<std::uint64_t>::max());
  }
  auto* items = static_cast<UniString*>(ZBRL::Allocate(m_allocator, n * sizeof(UniString)));
  std::uint64_t made = 0;
  try {
    // Members stay untouched until every copy is made; on a throw, made tells how many to destroy.
    for (; made < m_count; ++made) new (&items[made]) UniString(m_allocator, m_items[made]);
  } catch (...) {
    while (made > 0) std::destroy_at(&items[--made]);
    m_allocator->Free(items, n * sizeof(UniString));
    throw;
  }
  for (std::uint64_t i = m_count; i > 0; --i) std::destroy_at(&m_items[i - 1]);
  if (m_items != nullptr) m_allocator->Free(m_items, m_capacity * sizeof(UniString));
  m_items = items;
  m_capacity = n;
}

std::uint64_t UniStringArray::Append(const UniString& s) {
  const std::less<const UniString*> before;
  const bool inside = m_items != nullptr && !before(&s, m_items) && before(&s, m_items + m_count);
  // The index outlives the old block: appending element 2 of a full 3 reads m_items[2] after the
  // move.
  const std::uint64_t at = inside ? static_cast<std::uint64_t>(&s - m_items) : 0;
  Reserve(m_count + 1);
  new (&m_items[m_count]) UniString(m_allocator, inside ? m_items[at] : s);
  // Counted only once built, so a throwing copy leaves the count right.
  return m_count++;
}

}  // namespace QV
