// The Japanese end test of the full key search: after the main sets, a
// first candidate whose record and levels leave nothing to improve ends the
// search.

#ifndef QV_PROCESSORS_JAPANESESEARCHEND_H
#define QV_PROCESSORS_JAPANESESEARCHEND_H

#include "processors/candidates/CandidateReference.h"
#include "processors/matching/MatchState.h"

namespace QV {

// True when the first candidate (its match state and reference record) is
// a numbered entry whose postal code and locality levels are exact, with no
// doubtful (code 7) level-1 street, building, sub-building or organisation
// match, and its street side is either a linked lower-level street other
// than kind 3 with the house number confirmed (quality 4), or a lower-level
// street of kind 2 without a level-1 street of code 8.
bool IsJapaneseSearchSettled(const MatchState& first, const CandidateReference& reference);

}  // namespace QV

#endif  // QV_PROCESSORS_JAPANESESEARCHEND_H
