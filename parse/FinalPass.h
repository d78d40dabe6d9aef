// FinalPass: completes every parse result once the combinations are chosen.
//
// For every parse result the passes visit the value lists kind by kind and
// run, on each value, the start function of the value's own sub-grammar: it
// builds the value's texts and leaves the pieces its rules recognise inside
// the value's range (a house number inside a street, a postal code inside a
// locality line) in a GrammarResultSet. The pass trims the value's range to
// the first run of tokens no piece claimed, appends the pieces as values of
// their own kinds (completed in turn by later passes) and drops the value
// when it has no text of its own but yielded pieces. Sweeps repeat, at most
// six, until no list but departments and functions has unvisited values.
//
//     FinalPassStarts starts = ...;        // the fifteen start functions
//     RunFinalPasses(parser, workspace, starts);
//
// Bounds: the final passes of one parse share one budget of 14,999 rule
// trials; each list of a parse result receives at most 64 pieces from them
// (further pieces are dropped). One parse, one thread.
#ifndef QV_PARSE_FINALPASS_H
#define QV_PARSE_FINALPASS_H

#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

class GeneralParser;
class GrammarResultSet;
class ParseWorkspace;
class TokenRange;
struct GrammarBuildContext;
struct ParseToken;

// The start function of a sub-grammar: builds `value` over `range` and adds
// the pieces it finds to `results`.
using FinalPassStart = bool (*)(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                                GrammarBuildContext* context, GrammarResultSet* results);

// The start functions, indexed by sub-grammar number (0 building ... 14
// residue); a null entry builds nothing and finds no piece.
struct FinalPassStarts {
  FinalPassStart byGrammar[15] = {};
};

// The most pieces the final passes append to one list of a parse result.
inline constexpr std::uint64_t kMaxFinalPassAppends = 64;
inline constexpr int kMaxFinalPassSweeps = 6;

// Runs the final passes over the workspace's parse results 0 to ResultCount
// - 1 (only those that exist). Resets the rule-trial counter once; leaves the
// all-rules switch as it found it (off) after every start call. Always 0.
std::int32_t RunFinalPasses(GeneralParser& parser, ParseWorkspace& ws,
                            const FinalPassStarts& starts);

// Trims `range` to the first run of its tokens that no value of `set`
// covers: empty (just past its end) when all are covered, unchanged when the
// set is empty. Tokens of the set outside the range are ignored; the rule
// id, hints, weight and score of the range stay.
void KeepFirstUncoveredRun(TokenRange& range, const GrammarResultSet& set);

}  // namespace QV

#endif  // QV_PARSE_FINALPASS_H
