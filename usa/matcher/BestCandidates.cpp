// CassMatcher::CopyBestCandidatesTo: the candidates of a nested run that tie
// with its best one, handed to the outer run's matcher.
#include "usa/matcher/CassMatcher.h"

namespace QV {

void CassMatcher::CopyBestCandidatesTo(CassMatcher& inner, CassMatcher& outer) {
  const std::uint64_t n = inner.CandidateCount();
  if (n == 0) return;
  const std::uint32_t best = inner.Candidate(0).RankScore;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (i > 0 && inner.Candidate(i).RankScore < best) break;
    if (!outer.AddCandidate()) break;
    outer.LastCandidate().CopyFrom(inner.Candidate(i));
  }
}

}  // namespace QV
