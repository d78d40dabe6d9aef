// The workspace of a country processor: construction, candidate access, the
// score floors, rule matches and the run reset.

#include "processors/matching/MatchWorkspace.h"

#include <cstring>

#include "processors/matching/ElementScoreTables.h"
#include "processors/terms/TermBase.h"

namespace QV {
namespace {

// Keeps the data of a matching run and brings it back to a blank start. Candidates from two lists
// are reached through one running index, and raw scores are adjusted by group before they land in
// an element match. A street or delivery-service match can also be lowered to a rule match. The
// run resets share one routine that receives the state reset as a member pointer, so used and
// newly built states follow the same path.
void ClearBits(ZBRL::BitSet& bits) {
  // The word count is multiplied by 4 because memset counts bytes; an empty set is skipped.
  if (bits.WordCount() != 0) std::memset(bits.Words(), 0, bits.WordCount() * 4);
}

}  // namespace

MatchWorkspace::MatchWorkspace(Allocator* allocator, Allocator* searchTermAllocator)
    : m_pWorkAllocator(allocator),
      m_searchTerms(searchTermAllocator != nullptr ? searchTermAllocator : allocator, 1),
      m_inputTermRows{InputTermRow(allocator, 1), InputTermRow(allocator, 1),
                      InputTermRow(allocator, 1), InputTermRow(allocator, 1),
                      InputTermRow(allocator, 1), InputTermRow(allocator, 1),
                      InputTermRow(allocator, 1), InputTermRow(allocator, 1),
                      InputTermRow(allocator, 1)},
      m_extraInputTerms(allocator, 1),
      m_keptInputTerms(allocator, 1),
      m_termCoverage(allocator),
      m_wordRecords(allocator),
      m_matchState(allocator),
      m_savedMatchState(allocator),
      m_matchStates(allocator),
      m_abRunBits{ZBRL::BitSet(allocator, 128, 128, 1), ZBRL::BitSet(allocator, 128, 128, 1),
                  ZBRL::BitSet(allocator, 128, 128, 1)},
      m_elementStatusCodes(allocator),
      m_workCandidates(allocator, 1) {
  m_searchTerms.ReserveExactly(15);
  // A zero first character is enough to make each text empty.
  for (auto& text : m_aacNumberTexts) text[0] = 0;
}

std::uint64_t MatchWorkspace::CandidateCount() {
  return FirstCandidates().Count() + SecondCandidates().Count();
}

CandidateRecord* MatchWorkspace::GetCandidate(std::uint64_t i) {
  CandidateList& first = FirstCandidates();
  if (i < first.Count()) return &first[i];
  CandidateList& second = SecondCandidates();
  // With three first and two second candidates, index 4 gives second[1], while 5 falls through to
  // entry 0 of the first list. The subtraction cannot wrap, because i is at least first.Count()
  // here.
  if (i - first.Count() < second.Count()) return &second[i - first.Count()];
  return first.At(0);
}

void MatchWorkspace::SetElementMatchScore(ElementMatch& match, std::int32_t group,
                                          std::int32_t rawScore, const UniString& text,
                                          std::int32_t index) const {
  // Index, text and the cleared takeover mark are stored before any early return, so they hold
  // whichever way the score is decided.
  match.m_i32Index = index;
  match.m_usText.AssignOrClear(text);
  match.m_i32TakenOver = 0;
  // Groups outside 0 to 10 keep the raw score and never index the score tables below.
  if (group < 0 || group > 10) {
    match.m_i32Score = rawScore;
    return;
  }
  const int row = m_i32ScoreTableRow == 1 ? 1 : 0;
  // In mode 2 a score below the group's floor is lifted to it, and the later threshold and limit
  // tests are skipped.
  if (GetProcessMode() == 2 && ElementScoreFloors[group] > rawScore) {
    match.m_i32Score = ElementScoreFloors[group];
    return;
  }
  // A match without a kind that falls short gets the threshold itself as score and is unlinked; a
  // score equal to the threshold goes on.
  if (match.m_i32Kind == 0 && rawScore < ElementScoreThresholds[row][group]) {
    match.m_i32Score = ElementScoreThresholds[row][group];
    match.Unlink();
    return;
  }
  std::int32_t score = rawScore;
  // Groups 9 and 5 share the locality limit and group 7 uses the postal-code one; a score at or
  // below the limit becomes kAcceptedScore.
  if (group == 9 || group == 5) {
    if (rawScore <= ElementScoreLimits[row][kTermLocality]) score = kAcceptedScore;
  } else if (group == 7) {
    if (rawScore <= ElementScoreLimits[row][kTermPostalCode]) score = kAcceptedScore;
  }
  match.m_i32Score = score;
}

void MatchWorkspace::DemoteToRuleMatch(MatchState& state, std::int32_t& flags) {
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (street == nullptr) return;
  const std::int32_t rule = state.m_i32RuleState;
  // Rule states 1, 0x11 and 0x13 qualify, but 3 does not, since 0x10 is missing.
  const bool serviceBranch = rule == 1 || (rule & 0x11) == 0x11;
  // A street with a kind is handled here even when the rule state names the service branch.
  if (!serviceBranch || street->m_i32Kind != 0) {
    if (street->m_i32Kind == 0) return;
    if ((flags & 0x4) == 0) return;
    // Clears bits 0x4, 0x8 and 0x10 together, so a second call with the same flags stops at the
    // test above.
    flags &= ~0x1C;
    street->m_i32Kind = 2;
    street->m_i32Quality = 4;
    street->m_i32Score = 650000;
    // No null test is needed: the street lookup has already shown that row 0 exists.
    const ElementMatch* locality = state.MatchAt(0, kTermLocality);
    // Only when both qualities are 10 or more does the street score fall from 650000 to 0.
    if (state.m_emPostalCode.m_i32Quality > 9 && locality->m_i32Quality > 9) {
      street->m_i32Score = 0;
      street->m_i32CountValue = 0;
    }
    ElementResult& slot0 = state.m_aResults[0];
    if (slot0.m_i32Kind != 0) {
      slot0.MarkRuleMatch();
      slot0.m_i32Score = 600000;
    }
    return;
  }
  const ElementMatch* service = state.MatchAt(0, kTermDeliveryService);
  ElementResult& slot2 = state.m_aResults[2];
  // A slot already of kind 3, or with quality 10 or more, is left alone, and the flags stay too.
  if (service->m_i32Kind == 0 || slot2.m_i32Kind == 3 || slot2.m_i32Quality > 9) return;
  flags &= ~0x1C;
  slot2.MarkRuleMatch();
}

void MatchWorkspace::ResetSavedMatchStates() { ResetSavedMatchStatesWith(&MatchState::Reset); }

void MatchWorkspace::ResetSavedMatchStatesWith(void (MatchState::*resetState)()) {
  for (std::uint64_t i = 0; i < m_matchStates.Count(); ++i) (m_matchStates[i].*resetState)();
  // The saved states remain in the list for reuse; only the in-use count returns to zero.
  m_stSavedStatesInUse = 0;
}

void MatchWorkspace::ResetRunState() { ResetRunStateWith(&MatchState::Reset); }

// Valid only while the working and saved states are as constructed, since ResetNew clears no old
// values.
void MatchWorkspace::ResetNewRunState() { ResetRunStateWith(&MatchState::ResetNew); }

void MatchWorkspace::ResetRunStateWith(void (MatchState::*resetState)()) {
  for (ZBRL::BitSet& bits : m_abRunBits) ClearBits(bits);
  m_elementStatusCodes.ResetDigits1();
  m_elementStatusCodes.ResetDigits2();
  (m_matchState.*resetState)();
  (m_savedMatchState.*resetState)();
  m_termCoverage.Clear();
  ResetSavedMatchStatesWith(resetState);
  m_ui32TermSummary = 0;
  m_ui32TermDescriptorSummary = 0;
  for (CandidateSlot& slot : m_aCandidateTable) slot = CandidateSlot();
  for (auto& text : m_aacNumberTexts) text[0] = 0;
  ClearWorkCandidates();
}

}  // namespace QV
