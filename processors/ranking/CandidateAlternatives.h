// The alternatives of a ranked candidate: the other candidates it absorbed
// or displaced, which the interactive modes offer beside it. An item names
// the candidate by its level-1 locality reference index, its two reference
// ids and its candidate index.
//
// Thread-safety: a list belongs to one processor.

#ifndef QV_PROCESSORS_CANDIDATEALTERNATIVES_H
#define QV_PROCESSORS_CANDIDATEALTERNATIVES_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "processors/base/RecordArray.h"

namespace QV {

struct CandidateAlternative {
  std::int32_t m_i32LocalityIndex = 0;
  std::int32_t m_i32SecondId = 0;
  std::int32_t m_i32FirstId = 0;
  std::int64_t m_i64Candidate = 0;
};

class AlternativeList {
 public:
  explicit AlternativeList(ZBRL::Allocator* allocator) : m_items(allocator, 1) {}
  AlternativeList(ZBRL::Allocator* allocator, const AlternativeList& source)
      : m_items(allocator, 1) {
    Assign(source);
  }
  AlternativeList(const AlternativeList&) = delete;
  AlternativeList& operator=(const AlternativeList&) = delete;

  // Copy-assignment; assigning a list to itself does nothing.
  void Assign(const AlternativeList& source) {
    if (&source == this) return;
    m_items.Clear();
    if (source.Count() > m_items.Capacity()) m_items.Reserve(source.Count());
    for (std::uint64_t i = 0; i < source.Count(); ++i) m_items.Append(&source.Items()[i]);
  }
  void Append(const CandidateAlternative& item) { m_items.Append(&item); }
  void Clear() { m_items.Clear(); }
  std::uint64_t Count() const { return m_items.Count(); }
  const CandidateAlternative* Items() const { return m_items.Items(); }

 private:
  ZBRL::GrowableBuffer<CandidateAlternative> m_items;
};

using AlternativeListArray = RecordArray<AlternativeList>;

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATEALTERNATIVES_H
