// Match states: construction, copy and the reset of a pass.

#include "processors/matching/MatchState.h"

#include "processors/terms/TermBase.h"

namespace QV {

// Builds, copies, clears and updates the working record of one candidate's matches. One allocator
// is passed down to the rows, results, texts and single matches, and a copy is an empty state that
// Assign then fills. Between passes the state is cleared in place, and row 0 exists after either
// reset. MatchAt is the bounds-checked way to a row's match, and ConfirmIndexedText uses it to
// write a confirmation back.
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
  // Self-assignment stops here, so no row or text container is asked to assign from itself.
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
  m_bUniqueSinglePair = source.m_bUniqueSinglePair;
  m_bHoldLevels = source.m_bHoldLevels;
  m_ui32ReferenceKind = source.m_ui32ReferenceKind;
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
  m_bUniqueSinglePair = 0;
  m_bHoldLevels = 0;
  m_ui32ReferenceKind = 0;
  m_emPostalCode.Reset(false);
  m_emExtra.Reset(false);
  m_emGroup8.Reset(false);
  // Only rows in use are cleared, and their count stays, so a state with three rows still has
  // three afterwards.
  for (std::uint64_t r = 0; r < m_rows.Count(); ++r) {
    for (ElementMatch& match : m_rows[r].m_aMatches) match.Reset(false);
  }
  for (std::uint64_t t = 0; t < m_texts.Count(); ++t) m_texts[t].Reset();
  for (ElementResult& result : m_aResults) result.Reset();
  if (m_rows.Count() == 0) m_rows.AppendNew();
}

void MatchState::ResetNew() {
  // This flag and the row below are the only writes, so values left by an earlier pass would
  // survive; call it only on an untouched state.
  for (ElementResult& result : m_aResults) result.m_bRuleFlag = 1;
  if (m_rows.Count() == 0) m_rows.AppendNew();
}

ElementMatch* MatchState::MatchAt(std::uint64_t row, std::int64_t group) {
  // The group is signed, so a negative one needs its own test; the unsigned row needs just the
  // upper bound.
  if (row >= m_rows.Count() || group < 0 || group >= CandidateMatch::kGroups) return nullptr;
  return &m_rows[row].m_aMatches[group];
}

const ElementMatch* MatchState::MatchAt(std::uint64_t row, std::int64_t group) const {
  if (row >= m_rows.Count() || group < 0 || group >= CandidateMatch::kGroups) return nullptr;
  return &m_rows[row].m_aMatches[group];
}

void MatchState::ConfirmIndexedText(const IndexedText& origin, const UniString& text) {
  const bool equal = SameUnits(origin.m_usText, text);
  const std::int32_t kind = equal ? 6 : 4;
  const std::int32_t quality = equal ? 13 : 7;
  if (origin.m_i64Index1 == kTermPostalCode) {
    m_emPostalCode.m_i32Kind = kind;
    m_emPostalCode.m_i32Quality = quality;
    return;
  }
  // A valid result slot takes precedence, and the level is then not looked at; otherwise the level
  // picks the row, level 1 giving row 0. Testing for at least 1 keeps level 0 from wrapping in the
  // unsigned subtraction.
  if (origin.m_i64Index3 >= 0 && origin.m_i64Index3 < kNumberSlots) {
    ElementResult& result = m_aResults[origin.m_i64Index3];
    result.m_i32Kind = kind;
    result.m_i32Quality = quality;
  } else {
    ElementMatch* match =
        origin.m_i64Index2 >= 1 ? MatchAt(static_cast<std::uint64_t>(origin.m_i64Index2 - 1),
                                          origin.m_i64Index1)
                                : nullptr;
    if (match == nullptr) return;
    match->m_i32Kind = kind;
    match->m_i32Quality = quality;
  }
  // The limit is strict: 900001 drops to 880001, while 900000 stays.
  if (!equal && m_i32Score > 900000) m_i32Score -= 20000;
}

}  // namespace QV
