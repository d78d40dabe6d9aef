// IndexedText: a text with three indexes, -1 for none. In the residue origins
// of a match state the first two are the element group and the level of the
// moved text.

#ifndef QV_PROCESSORS_INDEXEDTEXT_H
#define QV_PROCESSORS_INDEXEDTEXT_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/base/RecordArray.h"
#include "text/UniString.h"

namespace QV {

struct IndexedText {
  explicit IndexedText(ZBRL::Allocator* allocator) : m_usText(allocator) {}
  IndexedText(ZBRL::Allocator* allocator, const IndexedText& source)
      : m_usText(allocator, source.m_usText),
        m_i64Index1(source.m_i64Index1),
        m_i64Index2(source.m_i64Index2),
        m_i64Index3(source.m_i64Index3) {}
  IndexedText(const IndexedText&) = delete;
  IndexedText& operator=(const IndexedText&) = delete;

  void Assign(const IndexedText& source) {
    m_usText.AssignOrClear(source.m_usText);
    m_i64Index1 = source.m_i64Index1;
    m_i64Index2 = source.m_i64Index2;
    m_i64Index3 = source.m_i64Index3;
  }
  // Empties the text and sets the first two indexes to -1; the third stays.
  void Reset() {
    m_usText.AssignUnits(nullptr, 0);
    m_i64Index1 = -1;
    m_i64Index2 = -1;
  }

  UniString m_usText;
  std::int64_t m_i64Index1 = -1;
  std::int64_t m_i64Index2 = -1;
  std::int64_t m_i64Index3 = -1;
};

// The growable list of indexed texts of the per-element steps: grows one
// element at a time; a new element has an empty text and indexes -1.
using IndexedTextList = RecordArray<IndexedText>;

}  // namespace QV

#endif  // QV_PROCESSORS_INDEXEDTEXT_H
