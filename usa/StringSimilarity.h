// StringSimilarity: how alike two texts are, as a percentage.
//
// Stand-in: the least the state-name lookup needs, until the CASS checks
// provide their SimilarityPercent, which replaces it.
//
// With M the longer and m the shorter length and c the length of the longest
// common subsequence (each text cut to 49 characters for it): 100 when
// c = M; when c = m, M - m = 1 and m > 4, 100 x 2m / (M + m); when c = m,
// M - m = 2 and m > 8, 100 x (m + 5) / (M + 5); when c = m - 1, M = m and
// m > 8, 100 x (c + m) / (M + m); otherwise 100 x c / M. Two empty texts
// give 100.
//
// Thread-safety: pure; any thread.

#ifndef QV_USA_STRINGSIMILARITY_H
#define QV_USA_STRINGSIMILARITY_H

#include "usa/ByteString.h"

namespace QV {

double StringSimilarity(const ByteString& a, const ByteString& b);

}  // namespace QV

#endif  // QV_USA_STRINGSIMILARITY_H
