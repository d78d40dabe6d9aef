// LineHintInference: hints for the lines of a result set that no grammar
// recognised.
//
// After the rule passes some lines of candidate 0 still carry no hint. The
// inference gives each such line the hints it can plausibly have: from its
// neighbours' hints under the country's element order rules, the line's
// zones and expected hints, the element kinds the input already supplied,
// the input format type and simple tests of the line's text. Each inferred
// hint becomes a hint entry of the line with a score of 60 (50 for the four
// recipient hints), so the combination choice can use it.
//
//     LineHintInference in = ...;   // candidate 0's rows, the line ranges
//     std::int32_t ok = InferLineHints(in);
//
// Works on the caller's candidate rows in place; keeps no state.
#ifndef QV_PARSE_LINEHINTINFERENCE_H
#define QV_PARSE_LINEHINTINFERENCE_H

#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

class ParseWorkspace;
class TokenRange;
struct LineGroup;

// The highest score of a line's score record (words 1 to 11), at least 0:
// 0 when score 1 is 0; a 0 score ends the scan, negative scores are passed
// over. A line is sure when this is above 59.
std::int32_t MaxEntryScore(const std::int32_t* scoreRecord) noexcept;

// How many values of each kind the input's own separate elements gave.
struct InputElementCounts {
  std::uint64_t country = 0, locality = 0, postalCode = 0, province = 0, street = 0,
                houseNumber = 0, building = 0, subBuilding = 0, deliveryService = 0,
                organization = 0, department = 0, contact = 0, function = 0,
                localityLines = 0;
};

// The element kinds an inference of line kind `kind` may not infer because
// the input already gave them: on recipient lines (1) the delivery and
// locality-line kinds, on delivery lines (2) the recipient and locality-line
// kinds (and C_LO2, C_LO3 when the rule passes found those levels); nothing
// on other kinds.
ElementHintMask KindExclusion(std::uint32_t kind, const InputElementCounts& counts,
                              bool localityLevel2, bool localityLevel3) noexcept;

// Candidate 0 of a result set and its lines, as the inference reads them.
// Rows are indexed by line (0: the leading entry / the all-lines word).
struct LineHintInference {
  std::int32_t country = 0;
  std::uint32_t kind = 0;
  std::int32_t formatType = 0;
  ElementHintMask exclusion = 0;      // from KindExclusion
  std::int32_t (*hintRecords)[12] = nullptr;
  std::int32_t (*scoreRecords)[12] = nullptr;
  const std::uint32_t* expectedHints = nullptr;
  const std::int32_t* zones = nullptr;
  std::int32_t* foundZones = nullptr;
  const TokenRange* const* lines = nullptr;  // [1..lineEntries-1]
  std::uint64_t lineEntries = 0;             // the line list's entries, the leading one included
};

// Infers the hints of every line that is neither empty nor already fixed by
// the grammars. Returns 0 (changing nothing) for a CHN set of more than seven
// lines where fewer lines have hints than have none, else 1. Lines above 21
// are not read.
std::int32_t InferLineHints(const LineHintInference& in);

// The inference on candidate 0 of one result set of the workspace (the
// group's kind, the workspace's country and input values); the rule passes'
// LocalityLevel2Flag and LocalityLevel3Flag exclude C_LO2 and C_LO3 on
// delivery lines.
std::int32_t InferLineHints(ParseWorkspace& ws, LineGroup& group, std::int32_t formatType,
                            bool localityLevel2, bool localityLevel3);

}  // namespace QV

#endif  // QV_PARSE_LINEHINTINFERENCE_H
