// Match states: construction, copy and the reset of a pass.

#include "processors/MatchState.h"

namespace QV {

MatchState::MatchState(Allocator* allocator)
    : m_rows(allocator),
      m_aResults{ElementResult(allocator), ElementResult(allocator), ElementResult(allocator),
                 ElementResult(allocator), ElementResult(allocator), ElementResult(allocator),
                 ElementResult(allocator), ElementResult(allocator)},
      m_texts(allocator),
      m_emPostalCode(allocator),
      m_emExtra(allocator),
      m_emGroup8(allocator) {}

MatchState::MatchState(Allocator* allocator, const MatchState& source) : MatchState(allocator) {
  Assign(source);
}

void MatchState::Assign(const MatchState& source) {
  if (&source == this) return;
  m_i32OutcomeFlags = source.m_i32OutcomeFlags;
  m_i32Score = source.m_i32Score;
  m_i32Mark = source.m_i32Mark;
  m_stCurrentCandidate = source.m_stCurrentCandidate;
  m_stWork = source.m_stWork;
  m_bWork = source.m_bWork;
  m_rows.Assign(source.m_rows);
  m_aResultHeader[0] = source.m_aResultHeader[0];
  m_aResultHeader[1] = source.m_aResultHeader[1];
  for (int k = 0; k < kNumberSlots; ++k) m_aResults[k].Assign(source.m_aResults[k]);
  m_texts.Assign(source.m_texts);
  m_emPostalCode.Assign(source.m_emPostalCode);
  m_emExtra.Assign(source.m_emExtra);
  m_emGroup8.Assign(source.m_emGroup8);
  m_i32RuleState = source.m_i32RuleState;
  m_bTail1 = source.m_bTail1;
  m_i32Tail = source.m_i32Tail;
  m_bTail2 = source.m_bTail2;
}

void MatchState::Reset() {
  m_i32RuleState = 0;
  m_i32OutcomeFlags = 0;
  m_i32Score = 0;
  m_i32Mark = 0;
  m_stCurrentCandidate = 0;
  m_stWork = 0;
  m_bWork = 0;
  m_bTail1 = 0;
  m_i32Tail = 0;
  m_bTail2 = 0;
  m_emPostalCode.Reset(false);
  m_emExtra.Reset(false);
  m_emGroup8.Reset(false);
  for (std::uint64_t r = 0; r < m_rows.Count(); ++r) {
    for (ElementMatch& match : m_rows[r].m_aMatches) match.Reset(false);
  }
  for (std::uint64_t t = 0; t < m_texts.Count(); ++t) m_texts[t].Reset();
  for (ElementResult& result : m_aResults) result.Reset();
  if (m_rows.Count() == 0) m_rows.AppendNew();
}

ElementMatch* MatchState::MatchAt(std::uint64_t row, std::int64_t group) {
  if (row >= m_rows.Count() || group < 0 || group >= CandidateMatch::kGroups) return nullptr;
  return &m_rows[row].m_aMatches[group];
}

const ElementMatch* MatchState::MatchAt(std::uint64_t row, std::int64_t group) const {
  if (row >= m_rows.Count() || group < 0 || group >= CandidateMatch::kGroups) return nullptr;
  return &m_rows[row].m_aMatches[group];
}

}  // namespace QV
