// UnmatchedText: an element of the current candidate that found no input
// (a reference-only match), offered the surplus words of another element by
// the text redistribution: its search term's key text (the term's text when
// the key text is empty), its element kind and level index.

#ifndef QV_PROCESSORS_UNMATCHEDTEXT_H
#define QV_PROCESSORS_UNMATCHEDTEXT_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/RecordArray.h"
#include "text/UniString.h"

namespace QV {

struct UnmatchedText {
  explicit UnmatchedText(ZBRL::Allocator* allocator) : m_usText(allocator) {}
  UnmatchedText(ZBRL::Allocator* allocator, const UnmatchedText& source)
      : m_usText(allocator, source.m_usText),
        m_u64Kind(source.m_u64Kind),
        m_u64Level(source.m_u64Level),
        m_u64Spare(source.m_u64Spare) {}
  void Assign(const UnmatchedText& source) {
    m_usText = source.m_usText;
    m_u64Kind = source.m_u64Kind;
    m_u64Level = source.m_u64Level;
    m_u64Spare = source.m_u64Spare;
  }
  UnmatchedText(const UnmatchedText&) = delete;
  UnmatchedText& operator=(const UnmatchedText&) = delete;

  UniString m_usText;
  std::uint64_t m_u64Kind = 0;
  std::uint64_t m_u64Level = 0;
  std::uint64_t m_u64Spare = ~std::uint64_t{0};
};

// Grown one item at a time (Reserve to the exact count).
using UnmatchedTextList = RecordArray<UnmatchedText>;

}  // namespace QV

#endif  // QV_PROCESSORS_UNMATCHEDTEXT_H
