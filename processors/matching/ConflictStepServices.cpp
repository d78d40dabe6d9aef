// Services of the conflict step: the candidate bits of duplicate input
// terms united into the matches linked to one of them, the empty trailing
// level rows of a state dropped, and the current candidate marked in the
// candidate sets of its linked matches.

#include "processors/base/CountryProcessor.h"

#include "processors/terms/TermKeyRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Two terms of one row are duplicates when they carry the same level and
// equal first and second keys.
bool AreDuplicateTerms(const InputTerm& a, const InputTerm& b) {
  return a.m_i64Level == b.m_i64Level && SameUnits(FirstKey(a), FirstKey(b)) &&
         SameUnits(SecondKey(a), SecondKey(b));
}

bool IsEmptyMatch(const ElementMatch& m) {
  return m.m_i32Kind == 0 && m.m_i32Quality == 0 && m.m_i32Score == 0 && m.m_usText.IsEmpty() &&
         m.m_i64InputTermRow < 0 && m.m_i64InputTermColumn < 0;
}

}  // namespace

void CountryProcessor::UniteDuplicateTermCandidates() {
  MatchState& s = m_matchState;
  ElementResult& first = s.m_aResults[0];
  const InputTermRow& streets = m_inputTermRows[kTermStreet];

  // Canada and Vietnam: the first house number unites only the duplicates
  // that carry the number of the street term whose candidates it holds.
  UniString remembered(m_pAllocator);
  bool remembering = false;
  const ElementMatch* street = s.MatchAt(0, kTermStreet);
  if ((m_eCountry == Country::kCAN || m_eCountry == Country::kVNM) && first.m_i32Quality > 11 &&
      street != nullptr && street->m_i64InputTermRow == kTermStreet && street->m_i64InputTermColumn >= 0 &&
      static_cast<std::uint64_t>(street->m_i64InputTermColumn) < streets.Count()) {
    remembering = true;
    const InputTerm& linked = streets[static_cast<std::uint64_t>(street->m_i64InputTermColumn)];
    bool seen = false;
    for (std::uint64_t t = 0; t < streets.Count(); ++t) {
      const InputTerm& d = streets[t];
      if (!AreDuplicateTerms(d, linked) || !d.m_bsCandidates.Equals(first.m_bsTokens)) continue;
      remembered.Assign(d.m_usNumberText);
      seen = true;
    }
    if (remembered.IsEmpty() && seen) {
      for (std::uint64_t t = 0; t < streets.Count(); ++t) {
        if (AreDuplicateTerms(streets[t], linked)) remembered.Assign(streets[t].m_usNumberText);
      }
    }
  }

  for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
    for (std::int64_t kind = kTermStreet; kind <= kTermProvince; ++kind) {
      ElementMatch& m = s.m_rows[row].m_aMatches[kind];
      if (m.m_pInputTerm == nullptr || m.m_i64InputTermRow < 0 || m.m_i64InputTermRow >= kInputTermRowCount ||
          m.m_i64InputTermColumn < 0) {
        continue;
      }
      const InputTermRow& terms = m_inputTermRows[m.m_i64InputTermRow];
      if (static_cast<std::uint64_t>(m.m_i64InputTermColumn) >= terms.Count()) continue;
      const InputTerm& term = terms[static_cast<std::uint64_t>(m.m_i64InputTermColumn)];
      for (std::uint64_t t = 0; t < terms.Count(); ++t) {
        const InputTerm& d = terms[t];
        if (!AreDuplicateTerms(d, term)) continue;
        m.m_bsCandidates.Unite(d.m_bsCandidates);
        if (!SameUnits(d.m_usNumberText, term.m_usNumberText)) continue;
        const std::int64_t index = FlatMatchIndex(kind, d.m_i64Level);
        if (index < 0 || index >= kNumberSlots) continue;
        ElementResult& result = s.m_aResults[index];
        if (result.m_i32Kind == 0 || !result.m_bsTokens.Any()) continue;
        if (index == 0 && remembering && !SameUnits(d.m_usNumberText, remembered)) continue;
        result.m_bsTokens.Unite(d.m_bsCandidates);
      }
    }
  }
}

// Trailing rows that hold no match at all are dropped; one row stays.
void CountryProcessor::CompactLevelMatches(MatchState& state) {
  while (state.m_rows.Count() > 1) {
    const CandidateMatch& last = state.m_rows[state.m_rows.Count() - 1];
    for (const ElementMatch& m : last.m_aMatches) {
      if (!IsEmptyMatch(m)) return;
    }
    state.m_rows.RemoveLast();
  }
}

void CountryProcessor::MarkCandidateTokenCoverage() {
  MatchState& s = m_matchState;
  const std::uint64_t candidate = s.m_stCurrentCandidate;
  if (candidate >= kCandidateTableSize) return;
  for (std::uint64_t row = 0; row < 3 && row < s.m_rows.Count(); ++row) {
    for (ElementMatch& m : s.m_rows[row].m_aMatches) {
      if (m.m_i64InputTermRow >= 0) SetBit(m.m_bsCandidates, candidate);
    }
  }
}

}  // namespace QV
