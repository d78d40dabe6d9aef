// The token-pattern lists of the Japanese and Hong Kong element strategies,
// built once per process and shared read-only by the engine of every CJK
// processor (TokenStrategyEngine::UseSharedPatternLists).
//
//     const TokenStrategyEngine* japan = SharedPatternLists(110);
//     if (japan != nullptr) engine.UseSharedPatternLists(*japan);
//
// The lists are the ones the element strategies load (ParseStrategies.h):
// Japan list A groups 1 to 8 and list B {S.1}, {S.2, S.3}, both prepared;
// Hong Kong list B {H.1}, prepared. They live on the process-wide allocator
// until the process ends, and their key trees are pinned, so walking them
// changes nothing.
//
// Thread-safety: may be called from any number of threads at once; the
// first call for a country builds its lists (one-time, thread-safe
// initialisation) and every call returns the same engine, which must only
// be read.

#ifndef QV_CJK_STRATEGIES_SHAREDPATTERNLISTS_H
#define QV_CJK_STRATEGIES_SHAREDPATTERNLISTS_H

#include <cstdint>

namespace QV {

class TokenStrategyEngine;

// The shared lists of Japan (110) or Hong Kong (93); null for any other
// country. A failure to build them (allocation) propagates to the caller and
// a later call tries again.
const TokenStrategyEngine* SharedPatternLists(std::int32_t country);

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_SHAREDPATTERNLISTS_H
