// Level services of candidates and match states: two entries of one kind
// exchange their levels, and the test whether a level's match was found
// through another element's input term.

#include "processors/base/CountryProcessor.h"

namespace QV {

// Exchanges the levels of two entries of one kind and, separately, tells whether a level's match
// rests on an input term from another row. The methods share no state and count levels
// differently: SwapEntryLevels takes 0 to 5, IsMatchedFromOtherRow starts at 1. The first edits
// the candidate; the second may lengthen the match state it reads.
void CountryProcessor::SwapEntryLevels(CandidateRecord& candidate, std::int64_t kind, std::uint32_t a,
                                       std::uint32_t b) const {
  if (a == b || a >= 6 || b >= 6) return;
  // Zero-based levels become level bits: a = 0 and b = 2 give 0x1 and 0x4, levels 1 and 3.
  const std::uint32_t fa = 1u << a, fb = 1u << b;
  auto swap = [&](std::uint64_t ia, std::uint64_t ib, std::uint64_t count, auto&& setLevel) {
    // When either level has no entry, neither entry moves.
    if (ia >= count || ib >= count) return;
    setLevel(ia, a + 1);
    setLevel(ib, b + 1);
  };
  switch (kind) {
    case kTermStreet: {
      // The masks are crossed: ia is the entry now on b's level, which takes a's. Both are found
      // before either level is written, as a later search could meet the entry just moved.
      const std::uint64_t ia = candidate.FindStreetEntryByLevel(fb, false);
      const std::uint64_t ib = candidate.FindStreetEntryByLevel(fa, false);
      swap(ia, ib, candidate.GetStreetCount(),
           [&](std::uint64_t i, std::uint32_t n) { candidate.SetStreetLevel(i, n); });
      // Runs even when nothing was exchanged; buildings and localities keep their list order.
      candidate.SortStreetEntriesByLevel();
      break;
    }
    case kTermDeliveryService: {
      const std::uint64_t ia = candidate.FindDeliveryServiceEntryByLevel(fb, false);
      const std::uint64_t ib = candidate.FindDeliveryServiceEntryByLevel(fa, false);
      swap(ia, ib, candidate.GetDeliveryServiceCount(),
           [&](std::uint64_t i, std::uint32_t n) { candidate.SetDeliveryServiceLevel(i, n); });
      candidate.SortDeliveryServiceEntriesByLevel();
      break;
    }
    case kTermBuilding: {
      const std::uint64_t ia = candidate.FindBuildingEntryByLevel(fb, false);
      const std::uint64_t ib = candidate.FindBuildingEntryByLevel(fa, false);
      swap(ia, ib, candidate.GetBuildingCount(),
           [&](std::uint64_t i, std::uint32_t n) { candidate.SetBuildingLevel(i, n); });
      break;
    }
    case kTermLocality: {
      const std::uint64_t ia = candidate.FindLocalityEntryByLevel(fb, false);
      const std::uint64_t ib = candidate.FindLocalityEntryByLevel(fa, false);
      swap(ia, ib, candidate.GetLocalityCount(),
           [&](std::uint64_t i, std::uint32_t n) { candidate.SetLocalityLevel(i, n); });
      break;
    }
    default:
      break;
  }
}

bool CountryProcessor::IsMatchedFromOtherRow(MatchState& state, std::int64_t group,
                                             std::uint32_t level) const {
  // The upper bound on level also limits how many rows the loop below can append.
  if (level == 0 || level > MatchState::kMaxRows || group < 0 || group >= kInputTermRowCount) return false;
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  const ElementMatch& m = state.m_rows[level - 1].m_aMatches[group];
  return m.m_pInputTerm != nullptr && m.m_i64InputTermRow >= 0 && m.m_i64InputTermRow != group &&
         m.m_i64InputTermColumn >= 0 &&
         static_cast<std::uint64_t>(m.m_i64InputTermColumn) < m_inputTermRows[group].Count();
}

}  // namespace QV
