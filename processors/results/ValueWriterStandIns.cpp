// Services of the value writers whose own steps belong to other parts of
// the processor.

#include "processors/base/CountryProcessor.h"

namespace QV {

// Takes entry `entry` of element `kind` out of the result: its text goes to
// a new residue entry, noted with the kind and level in the state's residue
// origins while fewer than six residue entries exist; an empty entry is
// only removed. True when text was moved; false for a kind outside the
// address elements or an entry past the list.
bool CountryProcessor::ReleaseEntry(CandidateRecord& result, std::uint64_t entry, MatchState& state,
                                    std::int64_t kind, std::uint32_t level, bool numberFirst) {
  if (kind < kTermStreet || kind > kTermPostalCode) return false;
  return MoveEntryToResidue(result, entry, state, kind, static_cast<std::int64_t>(level), numberFirst);
}

}  // namespace QV
