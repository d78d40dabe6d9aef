// The raise of a pair score where the kind-aware pair scoring undervalues
// two texts.

#include "processors/base/CountryProcessor.h"

namespace QV {

// Stand-in: the pair-score raise of the term scoring (word-order and
// abbreviation forms of the two texts) replaces this; until then the score
// stays as the pair scoring gave it.
void CountryProcessor::AdjustTextPairScore(std::int32_t& /*score*/, const UniString& /*a*/,
                                           const UniString& /*b*/) {}

}  // namespace QV
