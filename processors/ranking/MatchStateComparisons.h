// Comparison tests of two candidates that country hooks of the ranking
// use: whether a stored match state gives the same outcome as another, and
// whether one compared candidate is clearly weaker than another on its
// street although its postal code is not better.
//
// The snapshot fields read are those of CandidateComparison.h (text 0 the
// street term text, text 1 its second text, value 0 the count, codes B and
// C its kind and quality, bit 0 of value 4 its flag).
//
// Thread-safety: the rows belong to one processor.

#ifndef QV_PROCESSORS_MATCHSTATECOMPARISONS_H
#define QV_PROCESSORS_MATCHSTATECOMPARISONS_H

#include <cstdint>

#include "processors/ranking/CandidateComparison.h"

namespace QV {

// True when the two candidates (reference, match state, street-term
// snapshot each) describe the same outcome. `sameStreetTerms` is the
// country's answer whether the two snapshots name one street (false when
// the country has none).
bool IsSameMatchOutcome(const CandidateReference& r1, const MatchState& m1,
                        const CandidateAttributes& t1, const CandidateReference& r2,
                        const MatchState& m2, const CandidateAttributes& t2,
                        bool sameStreetTerms);

// True when x loses to y on its street by a clear margin, its postal code
// not being better. Both records carry their codes from a comparison of
// the pair; `termSummary` and `referenceFlags` are the processor's.
bool IsClearlyWeakerStreet(const CandidateComparison& x, const CandidateComparison& y,
                           std::uint32_t termSummary, std::uint32_t referenceFlags);

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHSTATECOMPARISONS_H
