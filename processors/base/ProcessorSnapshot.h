// ProcessorSnapshot: a copy of the processor's current match work, taken by
// the processor steps before they try something they may take back: the
// postal-code match, the first text of the current reference, the tail
// code, the locality and the province matches of up to six rows, and the
// second and third texts of the current reference
// (CountryProcessor::SaveSnapshot and RestoreSnapshot).

#ifndef QV_PROCESSORS_PROCESSORSNAPSHOT_H
#define QV_PROCESSORS_PROCESSORSNAPSHOT_H

#include "processors/matching/ElementMatch.h"
#include "processors/base/FixedRecordArray.h"

namespace QV {

struct ProcessorSnapshot {
  explicit ProcessorSnapshot(ZBRL::Allocator* allocator)
      : m_match(allocator),
        m_usText(allocator),
        m_firstMatches(allocator),
        m_secondMatches(allocator),
        m_usText2(allocator),
        m_usText3(allocator) {}
  ProcessorSnapshot(const ProcessorSnapshot&) = delete;
  ProcessorSnapshot& operator=(const ProcessorSnapshot&) = delete;

  ElementMatch m_match;
  UniString m_usText;
  FixedRecordArray<ElementMatch, 6> m_firstMatches;
  FixedRecordArray<ElementMatch, 6> m_secondMatches;
  UniString m_usText2;
  UniString m_usText3;
  std::int32_t m_i32TailCode = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_PROCESSORSNAPSHOT_H
