// IndiaLastLines: the first finishing step of Indian parses. Indian
// addresses end in lines such as a locality and a PIN code, a state and a
// PIN code, or a district and a state, which the sub-grammars leave with
// several locality, province and postal-code alternatives at once. Working
// on the formatted lines' lattice from the bottom up, the step narrows such
// last lines to one alternative of a definite level (and marks the result
// flags 8); otherwise it renumbers the levels of segments that carry a full
// locality alternative. Last, bare house-number and D_SDI segments keep
// only their matching alternative.
//
//     FinishIndiaLastLines(workspace);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_INDIALASTLINES_H
#define QV_PARSE_GRAMMARS_FINISHING_INDIALASTLINES_H

#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// The flag the step leaves in the workspace's input result when it narrowed
// known last lines.
constexpr std::uint32_t kIndianLastLinesFlag = 8;

// The step on `lattice` with `segments` segments (the last line first: d is
// the lowest segment without a country hint). `flags` receives 8 when the
// last lines had a known shape. 1 when the renumbering or the house-number
// reduction rewrote a segment, else 0 (also when every segment is a
// country).
int NarrowIndianLastLines(ParseCandidate& lattice, std::int32_t segments, std::uint32_t& flags);

// The step on the formatted lines of the workspace.
int FinishIndiaLastLines(ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_INDIALASTLINES_H
