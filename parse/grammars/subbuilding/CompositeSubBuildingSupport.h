// CompositeSubBuildingSupport: what the sub-building rules that read a
// segment as parts of other grammars share: the cuts by a nested grammar
// (filled in place, so the part keeps the hints, weight and score the
// grammar gave it) and the tests of a part's hints.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_COMPOSITESUBBUILDINGSUPPORT_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_COMPOSITESUBBUILDINGSUPPORT_H

#include <cstdint>

#include "parse/ElementHints.h"
#include "parse/TextSegment.h"

namespace QV {

// The longest prefix (suffix) of grammar g under the pass flags, cut from
// `source` into `part`; `part` holds no unit when nothing matched.
void TakePrefixPart(TextSegment& source, TextSegment& part, std::int32_t g,
                    std::uint32_t passFlags);
void TakeSuffixPart(TextSegment& source, TextSegment& part, std::int32_t g,
                    std::uint32_t passFlags);
// The same in pass 1, else in pass 2.
void TakeSuffixPartEither(TextSegment& source, TextSegment& part, std::int32_t g);
// The sub-building grammar reads the whole segment with every pass.
bool SubBuildingReadsWhole(const TextSegment& segment, TextSegment* match = nullptr);
// The part's hint word is not 0 and holds no bit outside `allowed`.
bool HasOnlyHints(const TokenRange& part, ElementHintMask allowed);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_COMPOSITESUBBUILDINGSUPPORT_H
