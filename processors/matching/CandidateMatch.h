// CandidateMatch: one row of a match state, the element matches of one level
// of the current candidate, indexed by TermKind (0 street to 6 province).

#ifndef QV_PROCESSORS_CANDIDATEMATCH_H
#define QV_PROCESSORS_CANDIDATEMATCH_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/matching/ElementMatch.h"

namespace QV {

struct CandidateMatch {
  static constexpr int kGroups = 7;

  // Seven empty element matches on `allocator`.
  explicit CandidateMatch(ZBRL::Allocator* allocator)
      : m_pAllocator(allocator),
        m_aMatches{ElementMatch(allocator), ElementMatch(allocator), ElementMatch(allocator),
                   ElementMatch(allocator), ElementMatch(allocator), ElementMatch(allocator),
                   ElementMatch(allocator)} {}
  // A copy of `source` on `allocator`.
  CandidateMatch(ZBRL::Allocator* allocator, const CandidateMatch& source)
      : CandidateMatch(allocator) {
    Assign(source);
  }
  CandidateMatch(const CandidateMatch&) = delete;
  CandidateMatch& operator=(const CandidateMatch&) = delete;

  void Assign(const CandidateMatch& source) {
    for (int g = 0; g < kGroups; ++g) m_aMatches[g].Assign(source.m_aMatches[g]);
    m_bProvinceFromLocality = source.m_bProvinceFromLocality;
  }

  ZBRL::Allocator* m_pAllocator;
  ElementMatch m_aMatches[kGroups];
  // Set when the province of this level was matched on a locality word.
  std::uint8_t m_bProvinceFromLocality = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATEMATCH_H
