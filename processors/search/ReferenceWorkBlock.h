// ReferenceWorkBlock: the working storage of the reference-record reading:
// the reference record just read and further values, then six id-list
// holders (the primary and secondary id lists, the sub-entry text bytes and
// three lists of 32-bit values). A holder points into an in-memory table
// when it can and copies into its own buffer otherwise.
//
// Thread-safety: a block belongs to one processor.

#ifndef QV_PROCESSORS_REFERENCEWORKBLOCK_H
#define QV_PROCESSORS_REFERENCEWORKBLOCK_H

#include <cstdint>

#include "refdata/ArrayView.h"
#include "refdata/DatabaseTables.h"

namespace QV {

struct ReferenceWorkBlock {
  explicit ReferenceWorkBlock(ZBRL::Allocator* allocator)
      : m_primaryIds(allocator, 1),
        m_secondaryIds(allocator, 1),
        m_subEntryText(allocator, 1),
        m_values1(allocator, 1),
        m_values2(allocator, 1),
        m_values3(allocator, 1) {}
  ReferenceWorkBlock(const ReferenceWorkBlock&) = delete;
  ReferenceWorkBlock& operator=(const ReferenceWorkBlock&) = delete;

  // Every holder emptied and its private buffer given back; the block stays
  // usable.
  void Release() {
    m_primaryIds.ReleaseStorage();
    m_secondaryIds.ReleaseStorage();
    m_subEntryText.ReleaseStorage();
    m_values1.ReleaseStorage();
    m_values2.ReleaseStorage();
    m_values3.ReleaseStorage();
  }

  // The reference record read last.
  ReferenceRecord m_record;
  std::int32_t m_ai32Values[5] = {};
  RangeBuffer<StoredId> m_primaryIds;
  RangeBuffer<StoredId> m_secondaryIds;
  RangeBuffer<std::uint8_t> m_subEntryText;
  RangeBuffer<std::uint32_t> m_values1;
  RangeBuffer<std::uint32_t> m_values2;
  RangeBuffer<std::uint32_t> m_values3;
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCEWORKBLOCK_H
