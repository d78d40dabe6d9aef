// Taking an element match back. A demoted or removed match loses what it
// matched; when an input word of its element at its level still covers the
// candidate, it stays as a weak link to that word (kind 2, code 4).

#include "processors/base/CountryProcessor.h"

namespace QV {
namespace {

void KeepAsWeakLink(ElementMatch& match) {
  match.m_i32Kind = 2;
  match.m_i32Quality = 4;
}

}  // namespace

void CountryProcessor::DemoteElementMatch(MatchState& state, std::int64_t slot, std::uint64_t row,
                                          bool confirm) {
  if (row >= state.m_rows.Count() || slot < 0 || slot >= CandidateMatch::kGroups) return;
  ElementMatch& match = state.m_rows[row].m_aMatches[slot];
  if (!confirm) {
    // Only the variant mark goes.
    match.m_i32CountValue = 0;
  } else {
    const bool linked = match.m_i32Kind != 0;
    match.Reset(true);
    if (linked && HasCoveringInputTerm(slot, static_cast<std::int64_t>(row),
                                       state.m_stCurrentCandidate, false)) {
      KeepAsWeakLink(match);
    }
  }
  match.m_abTrail[0] = 1;
  m_bMarkedElement = 1;
}

void CountryProcessor::RemoveElementMatch(MatchState& state, int slot, std::uint64_t level,
                                          bool keepCredit) {
  ElementMatch* match = state.MatchAt(level, slot);
  if (match == nullptr) return;
  match->Reset(false);
  if (keepCredit && HasCoveringInputTerm(slot, static_cast<std::int64_t>(level),
                                         state.m_stCurrentCandidate, false)) {
    KeepAsWeakLink(*match);
  }
  match->m_bUnmatched = 1;
  m_currentReference.m_abFlags[0] = 1;
}

}  // namespace QV
