// Place-only candidates: a candidate whose input has no street-side term
// (no street, delivery-service, building, sub-building or organization term
// holds its bit) is matched on its place alone.

#ifndef QV_PROCESSORS_PLACEONLYCANDIDATES_H
#define QV_PROCESSORS_PLACEONLYCANDIDATES_H

#include <cstdint>

#include "processors/terms/InputTerm.h"
#include "processors/base/MatchingLibProcessor.h"
#include "processors/terms/TermBase.h"

namespace QV {

// The term-summary bits of the street-side terms: organisation, building,
// street, delivery service, sub-building and further input terms.
inline constexpr std::uint32_t kStreetSideTerms = 0x611f;

inline bool IsPlaceOnlyCandidate(const InputTermRow* rows, std::uint64_t candidate) {
  for (std::int64_t row = kTermStreet; row <= kTermOrganization; ++row) {
    const InputTermRow& terms = rows[row];
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      if (TestBit(terms[i].m_bsCandidates, candidate)) return false;
    }
  }
  return true;
}

}  // namespace QV

#endif  // QV_PROCESSORS_PLACEONLYCANDIDATES_H
