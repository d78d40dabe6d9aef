// Links between element matches and input terms, and the result slots.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Translates between a result slot from 0 to 7, a row and level pair, and the row and column of an
// input term. The two slot tables are read side by side, so slot 3 is row 1 at level 2, and
// GetResultSlotIndex must stay their inverse. The search methods walk the match rows of a state
// and compare the link each match holds. MarkCandidateInTermMatches changes that state: it settles
// unlinked matches by whether an input term of the same row and level shares a candidate with
// them.
constexpr std::int64_t kSlotRows[kNumberSlots] = {0, 0, 1, 1, 2, 3, 3, 3};
constexpr std::int64_t kSlotLevels[kNumberSlots] = {1, 2, 1, 2, 1, 1, 2, 3};

bool LinkedTo(const ElementMatch& match, std::int64_t row, std::int64_t column) {
  return match.m_i64InputTermRow == row && match.m_i64InputTermColumn == column;
}

bool SharesBits(const ZBRL::BitSet& a, const ZBRL::BitSet& b) { return a.Intersects(b); }

// Bit 37 lands in word 1 as bit 5. A bit past the last word is dropped, since the set is not grown
// here.
void SetBit(ZBRL::BitSet& bits, std::uint64_t bit) {
  if (bit / 32 < bits.WordCount()) bits.Words()[bit / 32] |= 1u << (bit % 32);
}

}  // namespace

void MatchWorkspace::GetResultSlot(std::int64_t slot, std::int64_t& row, std::int64_t& level) {
  if (slot < 0 || slot >= kNumberSlots) {
    row = -1;
    level = 0;
    return;
  }
  row = kSlotRows[slot];
  level = kSlotLevels[slot];
}

std::int64_t MatchWorkspace::GetResultSlotIndex(std::int64_t row, std::int64_t level) {
  if (row == 3 && level == 3) return 7;
  if (row < 0 || row > 3 || level > 2) return -1;
  // First slot of each row. Row 1 at level 2 gives 2 + 1 = 3; row 2 has a single slot, so its
  // level 2 also gives 4.
  static constexpr std::int64_t kFirst[4] = {0, 2, 4, 5};
  return kFirst[row] + (level == 2 && row != 2 ? 1 : 0);
}

// Follows the match of a slot to its input term and returns the slot of that term's own row and
// level. If slot 0 is linked to a numbered term of row 1, level 2, the result is 3. Wherever the
// chain breaks, the slot itself comes back; a negative one becomes -1.
std::int64_t MatchWorkspace::ResolveMatchIndex(const MatchState& state, std::int64_t slot) {
  if (slot < 0 || slot >= kNumberSlots) return slot < 0 ? -1 : slot;
  const std::int64_t row = kSlotRows[slot];
  const std::int64_t level = kSlotLevels[slot];
  const ElementMatch* match = state.MatchAt(static_cast<std::uint64_t>(level - 1), row);
  if (match == nullptr) return slot;
  const std::int64_t r = match->m_i64InputTermRow;
  const std::int64_t c = match->m_i64InputTermColumn;
  if (r < 0 || r > 3 || c < 0) return slot;
  const InputTerm* term = m_inputTermRows[r].At(static_cast<std::uint64_t>(c));
  if (term == nullptr) return slot;
  // Row 2 has no second slot, so only level 1 counts there.
  const bool ownLevel = term->m_i64Level == 1 || (r != 2 && term->m_i64Level <= 2);
  if (ownLevel && term->m_recNumber.m_i32NumberKind != 0) {
    return GetResultSlotIndex(r, term->m_i64Level);
  }
  return slot;
}

bool MatchWorkspace::IsInputTermMatched(const MatchState& state, std::int64_t row,
                                        std::int64_t column, bool exactOnly) const {
  const bool japan = GetCountry() == Country::kJPN;
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (const ElementMatch& match : state.m_rows[r].m_aMatches) {
      if (!LinkedTo(match, row, column)) continue;
      // Japan needs more than the link: the match must also score above the accepted score and
      // carry text.
      if (japan && (match.m_i32Score <= kAcceptedScore || match.m_usText.IsEmpty())) continue;
      if (exactOnly && match.m_i32Score != kExactScore) continue;
      return true;
    }
  }
  // These two matches lie outside the rows, and neither the Japanese test nor exactOnly applies to
  // them.
  return LinkedTo(state.m_emPostalCode, row, column) || LinkedTo(state.m_emGroup8, row, column);
}

bool MatchWorkspace::FindExactInputTermMatch(const MatchState& state, std::int64_t row,
                                             std::int64_t column, std::uint64_t& rowIndex,
                                             std::int64_t& group) const {
  const bool japan = GetCountry() == Country::kJPN;
  rowIndex = 0;
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    rowIndex = r;
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      group = k;
      const ElementMatch& match = state.m_rows[r].m_aMatches[k];
      if (!LinkedTo(match, row, column) || match.m_i32Score != kExactScore) continue;
      if (japan && (match.m_i32Score <= kAcceptedScore || match.m_usText.IsEmpty())) continue;
      return true;
    }
  }
  // After a search without a hit the position points one past the last row, with group 7. The
  // caller sees the same position whether or not one of the two matches below is linked. With no
  // rows at all, group is left unwritten.
  if (state.m_rows.Count() != 0) {
    rowIndex = state.m_rows.Count();
    group = 7;
  }
  return LinkedTo(state.m_emPostalCode, row, column) || LinkedTo(state.m_emGroup8, row, column);
}

// The arguments go in as an input term's row and column and come back as the match's group and
// match row index. Without a hit they stay unchanged.
bool MatchWorkspace::FindElementMatchOfTerm(const MatchState& state, std::int64_t& row,
                                            std::int64_t& column) {
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      if (LinkedTo(state.m_rows[r].m_aMatches[k], row, column)) {
        row = k;
        column = static_cast<std::int64_t>(r);
        return true;
      }
    }
  }
  return false;
}

bool MatchWorkspace::HasMatchInRowWithSlot(const MatchState& state, std::int64_t row,
                                           std::int64_t level) {
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (const ElementMatch& match : state.m_rows[r].m_aMatches) {
      if (match.m_i64InputTermRow == row && match.m_pInputTerm != nullptr &&
          match.m_pInputTerm->m_i64Level == level) {
        return true;
      }
    }
  }
  return false;
}

void MatchWorkspace::MarkCandidateInTermMatches(MatchState& state) {
  // With a single first candidate and no second ones, the state is left untouched.
  if (SecondCandidates().Count() == 0 && FirstCandidates().Count() == 1) return;
  const std::uint64_t rows = state.m_rows.Count() < 3 ? state.m_rows.Count() : 3;
  for (std::uint64_t r = 0; r < rows; ++r) {
    const std::int64_t level = static_cast<std::int64_t>(r) + 1;
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      ElementMatch& match = state.m_rows[r].m_aMatches[k];
      if (match.m_bsCandidates.IsEmpty()) SetBit(match.m_bsCandidates, state.m_stCurrentCandidate);
      // Only a match that has a kind and no link (-1) goes on to be checked against the input
      // terms.
      if (match.m_i32Kind == 0 || match.m_i32Quality == 6 || match.m_i64InputTermRow != -1) {
        continue;
      }
      const InputTermRow& terms = m_inputTermRows[k];
      bool supported = false;
      for (std::uint64_t c = 0; c < terms.Count(); ++c) {
        const InputTerm& term = terms[c];
        if (term.m_i64Level != level || !SharesBits(term.m_bsCandidates, match.m_bsCandidates)) {
          continue;
        }
        supported = true;
        // Changing the quality from 7 to 12 also keeps this branch from running again for a later
        // term.
        if (GetCountry() == Country::kGBR && k == kTermSubBuilding && match.m_i32Quality == 7 &&
            (GetRuleOptionByte2() & 0x40) != 0 && state.m_aResults[5].m_i32Quality == 13 &&
            term.m_usEntryText.IsEmpty() && term.m_usQualifierText.IsEmpty()) {
          match.m_i32Kind = 5;
          match.m_i32Quality = 12;
          match.m_i32Score = kExactScore;
        }
      }
      if (supported) continue;
      match.m_i32Kind = 0;
      // An unsupported match loses its kind. Quality 3 and those above 6 become 8, so 12 turns
      // into 8; the lower ones are reset altogether.
      if (match.m_i32Quality == 3 || match.m_i32Quality > 6) {
        match.m_i32Quality = 8;
      } else {
        match.Reset(false);
      }
    }
  }
}

}  // namespace QV
