// ElementMatchEntry: an element match with a text and a value, as the
// candidate ranking collects them; ElementMatchEntryList owns its entries.

#ifndef QV_PROCESSORS_ELEMENTMATCHENTRY_H
#define QV_PROCESSORS_ELEMENTMATCHENTRY_H

#include <cstdint>

#include "processors/matching/ElementMatch.h"
#include "processors/base/OwnedPointerList.h"

namespace QV {

struct ElementMatchEntry {
  explicit ElementMatchEntry(ZBRL::Allocator* allocator)
      : m_match(allocator), m_usText(allocator) {}
  ElementMatchEntry(ZBRL::Allocator* allocator, const ElementMatchEntry& source)
      : m_match(allocator, source.m_match),
        m_usText(allocator, source.m_usText),
        m_i32Value(source.m_i32Value) {}
  ElementMatchEntry(const ElementMatchEntry&) = delete;
  ElementMatchEntry& operator=(const ElementMatchEntry&) = delete;

  ElementMatch m_match;
  UniString m_usText;
  std::int32_t m_i32Value = 0;
};

using ElementMatchEntryList = OwnedPointerList<ElementMatchEntry>;

}  // namespace QV

#endif  // QV_PROCESSORS_ELEMENTMATCHENTRY_H
