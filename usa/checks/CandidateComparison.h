// The comparisons of CASS candidates that the final choice makes: the order
// of the request's result list, the equality of two candidates and of two
// street records.
//
//     ZBRL::QuickSortPointers(list.Items(), list.Count(), &CompareCandidatesForResult);
//     if (CandidatesEqual(*a, *b)) ...
//
// Unset texts read as empty; texts order by their bytes, an empty text
// before any other. Nothing here allocates.
//
// Thread-safety: pure; any thread.

#ifndef QV_USA_CHECKS_CANDIDATECOMPARISON_H
#define QV_USA_CHECKS_CANDIDATECOMPARISON_H

#include "usa/CassCandidate.h"
#include "usa/UsAddressParts.h"

namespace QV {

// The order of the result list over two CassCandidate pointers: -1 when
// *a goes first, 1 when *b does, 0 when they tie. Keys, the first that
// differs deciding: match score and rank score (higher first), then city,
// ZIP code, whole street and primary number (ascending).
int CompareCandidatesForResult(void* a, void* b);

// Whether two street records agree in the whole street, the four parts,
// score and word class, and extra texts 0 to 4 and 12 (the primary number
// among them). The other extra texts and the marks are not compared.
bool StreetPartsEqual(const UsAddressParts& a, const UsAddressParts& b);

// Whether two candidates agree in every reference value and score: the
// texts (not the markup of the three output lines nor the lines carried
// over from the input), the street, the scores and match values, the DPV
// values and footnotes, the match and record flags. Where a candidate came
// from in the reference files (record and name ids) is not compared.
bool CandidatesEqual(const CassCandidate& a, const CassCandidate& b);

}  // namespace QV

#endif  // QV_USA_CHECKS_CANDIDATECOMPARISON_H
