// The final stage of the CASS checks as the run relies on it.
//
// Stand-in: the final choice evaluates the pending street-key work items
// through the main search, orders the candidates and completes the best
// into the working candidate; the input-level result does nothing, until
// the CASS checks build the final choice and the completion.
#include "base/Sort.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/CandidateRanking.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

int Compare(void* a, void* b) { return CompareCassCandidates(a, b); }

constexpr std::uint32_t kSearchedKinds =
    kWorkItemStreetKey | kWorkItemPoBoxKey | kWorkItemGeneralDeliveryKey;

}  // namespace

bool CassMatcher::ChooseFinalCandidate(CassProcessor& p, bool firstPass) {
  m_stCountAtFinalStage = m_stCandidatesAdded;
  for (std::uint64_t i = m_stMark; i < m_workItems.Count(); ++i) {
    const CassWorkItem& item = *m_workItems[i];
    if (item.CandidateIds.Count() == 0 || (item.KindFlags & kSearchedKinds) == 0) continue;
    SearchWorkItem(p, item, !firstPass);
  }
  m_stMark = m_workItems.Count();
  if (m_stCandidatesAdded == 0 || p.Candidates.Count() == 0) return false;
  ZBRL::QuickSortPointers(m_candidates.Items(), m_stCandidatesAdded, &Compare);
  CompleteCandidate(p, *p.Candidates[0], *m_candidates[0]);
  p.ResultCount = 1;
  return true;
}

void CassMatcher::AssignUniqueZipDefault(CassProcessor&) {}

}  // namespace QV
