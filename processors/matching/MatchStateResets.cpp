// The resets of the working match state between tries, the demotion of
// element matches no input word supports any more, and the single-search
// test of the summary flags.

#include "processors/base/CountryProcessor.h"

namespace QV {
namespace {

// Resets the match of `kind` in every row; with `keepKind` its match kind
// survives the reset.
void ResetKindInRows(MatchState& state, std::int64_t kind, bool keepKind) {
  for (std::uint64_t row = 0; row < state.m_rows.Count(); ++row) {
    ElementMatch& match = state.m_rows[row].m_aMatches[kind];
    const std::int32_t saved = match.m_i32Kind;
    match.Reset(false);
    if (keepKind) match.m_i32Kind = saved;
  }
}

}  // namespace

void CountryProcessor::ResetCandidateMatches(bool alsoReference) {
  MatchState& state = m_matchState;
  for (std::uint64_t row = 0; row < state.m_rows.Count(); ++row) {
    for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
      state.m_rows[row].m_aMatches[kind].Reset(false);
    }
  }
  for (ElementResult& result : state.m_aResults) result.Reset();
  if (alsoReference) {
    m_bReferenceFlag = 0;
    m_ui32LookupSubId = 0xFFFFFFFFu;
    EmptyText(m_usReferenceText);
    EmptyText(m_usSecondReferenceText);
    m_ui32LookupId = 0xFFFFFFFFu;
  }
  m_bPassByte = 0;
  state.m_i32OutcomeFlags &= ~0x611f;
  m_bLevel1Street = 0;
  m_bMarkedElement = 0;
  m_bCountryRuleByte = 0;
  state.m_i32Mark = 0;
  SelectCurrentCandidate(false, false);
  m_matchSummary.Clear();
}

void CountryProcessor::ResetLocalityProvinceMatches() {
  ResetKindInRows(m_matchState, kTermLocality, false);
  ResetKindInRows(m_matchState, kTermProvince, false);
  EmptyText(m_usCodedAreaText);
  OnReferenceFetched();
}

void CountryProcessor::RefreshLocalityProvinceMatches() {
  if ((m_ui32TermSummary & 0x80) != 0) {
    ResetKindInRows(m_matchState, kTermProvince, true);
  } else {
    ResetKindInRows(m_matchState, kTermProvince, false);
    const std::int64_t t = FindSearchTerm(kTermProvince, 0);
    if (t >= 0 && m_searchTerms[t].IsLinked() && m_searchTerms[t].m_i64InputTermRow == kTermLocality) {
      m_searchTerms[t].Reset();
      EmptyText(m_searchTerms[t].m_usWorkingText);
    }
  }
  ResetKindInRows(m_matchState, kTermLocality, (m_ui32TermSummary & 0x40) != 0);
  EmptyText(m_usCodedAreaText);
  OnReferenceFetched();
}

void CountryProcessor::DemoteUncoveredElementMatches(const ZBRL::BitSet& set) {
  if (m_matchState.m_rows.Count() == 0) return;
  for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
    ElementMatch& match = m_matchState.m_rows[0].m_aMatches[kind];
    if (match.m_i32Kind == 0) continue;
    bool covered = false;
    const InputTermRow& inputs = m_inputTermRows[kind];
    for (std::uint64_t k = 0; k < inputs.Count() && !covered; ++k) {
      covered = inputs[k].m_bsCandidates.Intersects(set);
    }
    if (covered || match.m_i32Quality == 13) continue;
    match.m_i32Kind = 0;
    if (match.m_i32Quality > 6) {
      match.m_i32Quality = 8;
      match.m_i32CountValue = 0;
    }
  }
}

// Of the element bits, only the delivery-service bit (0x10) or only the
// bit 0x4000 is set (with 0x10, 0x4000 counts as a second element).
bool CountryProcessor::IsSingleSearchFlag() const {
  const std::uint32_t s = m_ui32TermSummary & 0x611f;
  return s == 0x10 || s == 0x4000;
}

}  // namespace QV
