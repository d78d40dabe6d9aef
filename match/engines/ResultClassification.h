// The header of a comparison's result record: how the two sequences agreed
// overall and per word class, as MatchCode values read from a comparer's
// summary and counters after a comparison.
//
//   0 nothing to report     1 the class occurs only unpaired
//   2 parts differ          3 / 4 equal through a second / first-level
//                                 relation of street-word groups
//   5 the secondary score is above the part and whole-text scores
//   6 equal through a form that is not the standard form
//   7 equal in every pair, with parts set aside by joins
//   8 equal in every pair, nothing unpaired or set aside
//   9 one whole text inside the other
//   10 / 11 the caller's second whole text inside the first, after / at its start
//   12 / 13 the caller's first whole text inside the second, after / at its start
//   15 exact
#pragma once

#include "match/compare/MatchResult.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

// Fills the header codes and the three scores of `result` from `comparer`
// (the part entries and the status fields are left as they are).
void ClassifyMatchResult(const TokenListComparer& comparer, MatchResult& result);

}  // namespace QV
