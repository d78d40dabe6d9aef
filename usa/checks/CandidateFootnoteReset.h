// SetCandidateCodes: puts the delivery-point values of a request's
// candidate into their starting state and sets the footnotes that follow
// from the run's outcome code and from what the input lacks.
//
//     SetCandidateCodes(processor, true, 0);   // candidate 0
//
// With `apply` false nothing is touched. `index` must name an existing
// candidate. A refused allocation of a footnote throws OutOfMemoryException.
//
// Thread-safety: a processor and its candidates belong to one request.

#ifndef QV_USA_CHECKS_CANDIDATEFOOTNOTERESET_H
#define QV_USA_CHECKS_CANDIDATEFOOTNOTERESET_H

#include <cstdint>

namespace QV {

struct CassProcessor;

void SetCandidateCodes(CassProcessor& p, bool apply, std::uint64_t index);

}  // namespace QV

#endif  // QV_USA_CHECKS_CANDIDATEFOOTNOTERESET_H
