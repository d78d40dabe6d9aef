// ReferencePair and ReferencePairArray: the reference pairs already seen for
// one saved candidate. A pair is three 64-bit words; the first holds two
// 32-bit reference ids (the one taken from the match state, then the one
// taken from the candidate reference). The array grows by the growth rule of
// its mode and copies its entries word for word; ReferencePairArrayList
// holds one array per saved candidate.
//
// Thread-safety: an array belongs to one processor.

#ifndef QV_PROCESSORS_REFERENCEPAIRARRAY_H
#define QV_PROCESSORS_REFERENCEPAIRARRAY_H

#include <cstdint>

#include "base/GrowableBuffer.h"
#include "processors/base/RecordArray.h"

namespace QV {

struct ReferencePair {
  std::uint64_t m_aWords[3] = {};

  std::uint32_t StateId() const { return static_cast<std::uint32_t>(m_aWords[0]); }
  std::uint32_t ReferenceId() const { return static_cast<std::uint32_t>(m_aWords[0] >> 32); }
  static ReferencePair Of(std::uint32_t stateId, std::uint32_t referenceId) {
    ReferencePair pair;
    pair.m_aWords[0] = stateId | (static_cast<std::uint64_t>(referenceId) << 32);
    return pair;
  }
};

class ReferencePairArray : public ZBRL::GrowableBuffer<ReferencePair> {
 public:
  ReferencePairArray(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : GrowableBuffer(allocator, growthMode) {}
  // A copy on `allocator` with the source's growth mode: a block of exactly
  // its count (none for an empty source).
  ReferencePairArray(ZBRL::Allocator* allocator, const ReferencePairArray& source)
      : GrowableBuffer(allocator, source.GrowthMode()) {
    if (source.Count() == 0) return;
    ReserveExactly(source.Count());
    for (std::uint64_t i = 0; i < source.Count(); ++i) Append(&source[i]);
  }
};

using ReferencePairArrayList = RecordArray<ReferencePairArray>;

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCEPAIRARRAY_H
