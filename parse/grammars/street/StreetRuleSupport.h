// StreetRuleSupport: what the street rules share.
//
// Thread-safety: stateless; works on the caller's segment only.
#ifndef QV_PARSE_GRAMMARS_STREET_STREETRULESUPPORT_H
#define QV_PARSE_GRAMMARS_STREET_STREETRULESUPPORT_H

#include <cstdint>

#include "parse/TextSegment.h"

namespace QV {

// Pass bits of the nested grammar calls that run both passes.
constexpr std::uint32_t kStreetBothPasses = 3;
// No upper bound on the units of a predicate cut.
constexpr std::uint64_t kStreetAnyUnits = 1024;

// True when the locality grammar accepts the whole segment and its tokens
// did not come from the input's Street element: such a line reads as a
// locality, not a street.
bool ReadsAsLocalityOutsideStreet(const TextSegment& segment);

// Success of a street rule scoring 100 (60 in pass 2): street hint, weight 1.
void MarkStreetMatch(TextSegment& segment, std::uint32_t passValue);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_STREETRULESUPPORT_H
