#include "hints/HintList.h"

#include <limits>
#include <new>

#include "base/GrowthRule.h"

namespace QV {
namespace {

// The byte size of n elements; a size that would not fit in 64 bits is
// refused as the allocator would refuse it.
template <typename E>
std::uint64_t BytesFor(ZBRL::Allocator* allocator, std::uint64_t n) {
  if (n > std::numeric_limits<std::uint64_t>::max() / sizeof(E)) {
    throw ZBRL::Exception::OutOfMemoryException(allocator->GetName(),
                                                std::numeric_limits<std::uint64_t>::max());
  }
  return n * sizeof(E);
}

// Copy-constructs count elements of `from` into the raw block `to`; when a
// copy throws, the copies made so far are destroyed and the exception
// passes on.
template <typename E>
void CopyInto(E* to, const E* from, std::uint64_t count) {
  std::uint64_t made = 0;
  try {
    for (; made < count; ++made) new (&to[made]) E(from[made]);
  } catch (...) {
    while (made > 0) to[--made].~E();
    throw;
  }
}

[[noreturn]] void BadIndex() { throw ZBRL::Exception::AssertException("index < count"); }

// Gives the block of `items` (capacity elements, count in use) the larger
// capacity wanted: a first block, the block resized in place, or a new block
// into which the elements are copied before the old ones are destroyed and
// their block freed. When a copy throws, everything stays as it was.
template <typename E>
void GrowBlock(ZBRL::Allocator* allocator, E*& items, std::uint64_t& capacity,
               std::uint64_t count, std::uint64_t wanted) {
  const std::uint64_t bytes = BytesFor<E>(allocator, wanted);
  if (items == nullptr) {
    items = static_cast<E*>(ZBRL::Allocate(allocator, bytes));
  } else if (!allocator->TryResize(items, capacity * sizeof(E), bytes)) {
    E* block = static_cast<E*>(ZBRL::Allocate(allocator, bytes));
    try {
      CopyInto(block, items, count);
    } catch (...) {
      allocator->Free(block, bytes);
      throw;
    }
    for (std::uint64_t i = count; i > 0; --i) items[i - 1].~E();
    allocator->Free(items, capacity * sizeof(E));
    items = block;
  }
  capacity = wanted;
}

}  // namespace

HintList::HintList(const HintList& source)
    : m_allocator(source.m_allocator), m_growthMode(source.m_growthMode) {
  if (source.m_count == 0) return;
  const std::uint64_t bytes = BytesFor<HintRecord>(m_allocator, source.m_count);
  auto* block = static_cast<HintRecord*>(ZBRL::Allocate(m_allocator, bytes));
  try {
    CopyInto(block, source.m_records, source.m_count);
  } catch (...) {
    m_allocator->Free(block, bytes);
    throw;
  }
  m_records = block;
  m_capacity = m_count = source.m_count;
}

HintList::~HintList() { Destroy(); }

void HintList::Destroy() {
  while (m_count > 0) m_records[--m_count].~HintRecord();
  if (m_records != nullptr) m_allocator->Free(m_records, m_capacity * sizeof(HintRecord));
  m_records = nullptr;
  m_capacity = 0;
}

HintRecord& HintList::operator[](std::uint64_t index) {
  if (index >= m_count) BadIndex();
  return m_records[index];
}

const HintRecord& HintList::operator[](std::uint64_t index) const {
  if (index >= m_count) BadIndex();
  return m_records[index];
}

void HintList::Reserve(std::uint64_t n) {
  if (n <= m_capacity) return;
  GrowBlock(m_allocator, m_records, m_capacity, m_count, ZBRL::GrowCapacity(m_growthMode, n));
}

std::uint64_t HintList::AppendEmpty() {
  if (m_count == m_capacity) Reserve(m_count + 1);
  new (&m_records[m_count]) HintRecord();
  return m_count++;
}

void HintList::RemoveAt(std::uint64_t index) {
  if (index >= m_count) BadIndex();
  for (std::uint64_t i = index; i + 1 < m_count; ++i) {
    const HintRecord& next = m_records[i + 1];
    m_records[i].Set(next.GetSource(), next.GetMask(), next.GetFirst(), next.GetCount(),
                     next.GetPercent());
    m_records[i].SetNote(next.GetNote());
  }
  m_records[--m_count].~HintRecord();
}

HintListArray::~HintListArray() {
  while (m_count > 0) m_lists[--m_count].~HintList();
  if (m_lists != nullptr) m_allocator->Free(m_lists, m_capacity * sizeof(HintList));
}

HintList& HintListArray::operator[](std::uint64_t index) {
  if (index >= m_count) BadIndex();
  return m_lists[index];
}

const HintList& HintListArray::operator[](std::uint64_t index) const {
  if (index >= m_count) BadIndex();
  return m_lists[index];
}

void HintListArray::Reserve(std::uint64_t n) {
  if (n <= m_capacity) return;
  GrowBlock(m_allocator, m_lists, m_capacity, m_count, n);
}

std::uint64_t HintListArray::AppendEmpty() {
  if (m_count == std::numeric_limits<std::uint64_t>::max()) BadIndex();
  Reserve(m_count + 1);
  new (&m_lists[m_count]) HintList(m_allocator, 1);
  return m_count++;
}

}  // namespace QV
