// CompareCassCandidates: the order of preference of the CASS candidates of
// one request, best first: a fixed cascade of tie-breaks over the scores,
// match states, similarities and texts of two candidates. Its similarity
// keys are the name scores the matcher writes: FirmScore, then the score
// taken with the input's units, UnitFirmScore; its mismatch count is the
// penalty points, StreetPoints.
//
//     ZBRL::QuickSortPointers(list.Items(), list.Count(), &CompareCassCandidates);
//
// The comparison reads only and allocates nothing; equal candidates keep
// no particular order (the sort is not stable).
//
// Thread-safety: pure; any thread.

#ifndef QV_USA_MATCHER_CANDIDATERANKING_H
#define QV_USA_MATCHER_CANDIDATERANKING_H

#include "usa/CassCandidate.h"

namespace QV {

// Negative when the candidate *a points to ranks before *b, positive when
// after, 0 when no rule separates them (a and b point to CassCandidate*).
int CompareCassCandidates(const void* a, const void* b);
// The same on two candidates.
int CompareCandidates(const CassCandidate& a, const CassCandidate& b);

}  // namespace QV

#endif  // QV_USA_MATCHER_CANDIDATERANKING_H
