// The pair rules of the ranking between the current candidate and one
// ranked candidate.

#include "processors/CountryProcessor.h"

#include "processors/TermBase.h"

namespace QV {

// Stand-in: the duplicate test of compared candidates comes with the
// candidate comparison records; until then two candidates are the same when
// they matched the same reference record with the same reference text.
bool CountryProcessor::IsSameRankedCandidate(std::uint64_t ranked) {
  if (ranked >= m_savedReferences.Count()) return false;
  const CandidateReference& other = m_savedReferences[ranked];
  const CandidateReference& current = m_currentReference;
  return current.m_i32LookupId != 0 && current.m_i32LookupId == other.m_i32LookupId &&
         current.m_i32RecordIndex == other.m_i32RecordIndex &&
         SameUnits(current.m_ausTexts[0], other.m_ausTexts[0]);
}

// Stand-in: the tie cascades and pair decisions come with the candidate
// comparison records; until then no pair is decided by them.
bool CountryProcessor::IsEarlyTiePair(std::uint64_t /*ranked*/) { return false; }
std::int32_t CountryProcessor::DecideByDeliveryMode(std::uint64_t /*ranked*/) { return 0; }
std::int32_t CountryProcessor::DecideCandidatePair(std::uint64_t /*ranked*/) { return 0; }
bool CountryProcessor::IsLateTiePair(std::uint64_t /*ranked*/) { return false; }

}  // namespace QV
