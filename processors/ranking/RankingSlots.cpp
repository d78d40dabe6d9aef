// The slots of the ranking list: storing the current candidate into a slot,
// the alternatives recorded for the interactive modes, and the slot given
// up when the list is full.

#include "processors/base/CountryProcessor.h"

#include "processors/ranking/RankingFields.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Keeps the ranking list as parallel arrays of match states, references, attributes and
// alternatives that share one slot number. The current candidate's reference must be noted first,
// because storing a slot and recording alternatives both read its ids from m_currentReference. An
// alternative is identified by its second id together with its level 1 locality index, and that
// pair is what the duplicate checks compare. Alternatives go either straight to the list of a
// ranked slot or to the current candidate's own list, which reaches a slot only when the candidate
// is stored with it.
std::int32_t LocalityIndexOf(const MatchState& state) {
  const ElementMatch* m = state.MatchAt(0, kTermLocality);
  return m != nullptr ? m->m_i32Index : -1;
}

// Reads level 1, which is row 0 here; a missing match counts as not dropped.
bool Dropped(const MatchState& state, int slot) {
  const ElementMatch* m = state.MatchAt(0, slot);
  return m != nullptr && m->m_bUnmatched != 0;
}

}  // namespace

// Without a reference text (an area entry a scope pass read, no record
// fetched for it) the current candidate's reference has no composed text:
// it is never the record of the candidate matched before it.
void CountryProcessor::NoteCurrentReference() {
  CandidateReference& r = m_currentReference;
  r.m_ausTexts[kReferenceValuesCodes].AssignOrClear(m_usReferenceText);
  r.m_ausTexts[kReferenceElementValues].AssignOrClear(m_usSubEntryText);
  // The postal code of the record, as its postal-code match read it.
  r.m_ausTexts[kReferencePostalCode].AssignOrClear(m_matchState.m_emPostalCode.m_usText);
  // The unsigned "none" value 0xFFFFFFFF becomes -1, the value the alternative checks below test
  // for; an index such as 7 stays 7.
  r.m_i32RecordIndex =
      m_ui32RecordIndex == 0xFFFFFFFFu ? -1 : static_cast<std::int32_t>(m_ui32RecordIndex);
  r.m_i32LookupId = m_ui32LookupId == 0xFFFFFFFFu ? -1 : static_cast<std::int32_t>(m_ui32LookupId);
}

// Grows all four arrays until the slot exists, so slot 3 with one element present appends three.
// Without withAlternatives the slot's alternative list stays as it was.
void CountryProcessor::StoreCurrentCandidate(std::uint64_t slot, bool withAlternatives) {
  while (m_matchStates.Count() <= slot) m_matchStates.AppendNew();
  while (m_savedReferences.Count() <= slot) m_savedReferences.AppendNew();
  while (m_savedAttributes.Count() <= slot) m_savedAttributes.AppendNew();
  while (m_rankedAlternatives.Count() <= slot) m_rankedAlternatives.AppendNew();
  m_matchStates[slot].Assign(m_matchState);
  m_savedReferences[slot].Assign(m_currentReference);
  m_savedAttributes[slot].Assign(m_currentAttributes);
  if (withAlternatives) m_rankedAlternatives[slot].Assign(m_currentAlternatives);
}

std::uint64_t CountryProcessor::FindReplaceableCandidate() {
  if (m_eProcessMode != kProcessFastCompletion) return ChooseWorstSavedState();
  const std::uint64_t n = std::min<std::uint64_t>(
      {m_stSavedStatesInUse, m_matchStates.Count(), m_savedReferences.Count()});
  // With fewer than two usable slots the answer is 0, even when there is none, so 0 does not prove
  // that a slot exists.
  if (n < 2) return 0;
  std::uint64_t w = 0;
  std::int32_t t = m_matchStates[0].m_i32Score;
  for (std::uint64_t i = 1; i < n; ++i) {
    const std::int32_t total = m_matchStates[i].m_i32Score;
    // A recorded comparison outranks the totals: bit w in the set of slot i keeps i ahead of w,
    // whatever their scores. With totals 80, 70, 75 and no bits, slot 1 is returned; if slot 1
    // holds bit 0 it is passed over, and slot 2 is returned.
    if (TestBit(m_savedReferences[i].m_bsCompared, w)) continue;
    if (TestBit(m_savedReferences[w].m_bsCompared, i)) {
      w = i;
      t = total;
    } else if (total < t) {
      w = i;
      t = total;
    } else if (total == t && IsPreferredMatchState(m_matchStates[w], m_matchStates[i])) {
      w = i;
    }
  }
  return w;
}

void CountryProcessor::AddCurrentAsAlternative(std::uint64_t k) {
  const MatchState& current = m_matchState;
  if (m_eCountry == Country::kJPN &&
      (Dropped(current, kTermSubBuilding) || Dropped(current, kTermBuilding))) {
    return;
  }
  if (m_currentReference.m_ausTexts[kReferenceValuesCodes].IsEmpty() ||
      m_currentReference.m_i32RecordIndex == -1) {
    return;
  }
  if (m_eProcessMode != kProcessFastCompletion && m_eProcessMode != kProcessInteractive) return;
  const std::int64_t limit = MaxResultCount();
  // With a limit of 10, slots 0 to 8 can take alternatives, and by the same count below a list
  // holds at most nine.
  if (static_cast<std::int64_t>(k) + 1 >= limit) return;
  if (k >= m_matchStates.Count() || k >= m_savedReferences.Count()) return;
  const std::int32_t second = m_currentReference.m_i32LookupId;
  const std::int32_t locality = LocalityIndexOf(current);
  if (second == m_savedReferences[k].m_i32LookupId &&
      locality == LocalityIndexOf(m_matchStates[k])) {
    return;
  }
  if (second == -1 || locality == -1) return;
  const std::uint64_t built = std::min(m_matchStates.Count(), m_savedReferences.Count());
  for (std::uint64_t i = 0; i < built; ++i) {
    // A pair already ranked in any slot with a positive score is not listed again; slots scoring 0
    // or less do not block it.
    if (m_matchStates[i].m_i32Score > 0 && m_savedReferences[i].m_i32LookupId == second &&
        LocalityIndexOf(m_matchStates[i]) == locality) {
      return;
    }
  }
  while (m_rankedAlternatives.Count() <= k) m_rankedAlternatives.AppendNew();
  AlternativeList& list = m_rankedAlternatives[k];
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (list.Items()[i].m_i32SecondId == second && list.Items()[i].m_i32LocalityIndex == locality) {
      return;
    }
  }
  if (static_cast<std::int64_t>(list.Count()) + 1 >= limit) return;
  list.Append(CandidateAlternative{locality, second, m_currentReference.m_i32RecordIndex,
                                   static_cast<std::int64_t>(current.m_stCurrentCandidate)});
}

// The reverse direction: the candidate ranked in slot k joins the current candidate's list, unless
// both share the same second id and locality.
void CountryProcessor::AddRankedAsAlternative(std::uint64_t k) {
  if (k >= m_matchStates.Count() || k >= m_savedReferences.Count()) return;
  const CandidateReference& ranked = m_savedReferences[k];
  if (ranked.m_ausTexts[kReferenceValuesCodes].IsEmpty() || ranked.m_i32RecordIndex == -1) return;
  if (m_eProcessMode != kProcessFastCompletion && m_eProcessMode != kProcessInteractive) return;
  if (static_cast<std::int64_t>(k) + 1 >= MaxResultCount()) return;
  const std::int32_t locality = LocalityIndexOf(m_matchStates[k]);
  if (ranked.m_i32LookupId == m_currentReference.m_i32LookupId &&
      locality == LocalityIndexOf(m_matchState)) {
    return;
  }
  m_currentAlternatives.Append(
      CandidateAlternative{locality, ranked.m_i32LookupId, ranked.m_i32RecordIndex,
                           static_cast<std::int64_t>(m_matchStates[k].m_stCurrentCandidate)});
}

bool CountryProcessor::IsAlternativeRanked(std::int32_t secondId,
                                           std::int32_t localityIndex) const {
  // An incomplete pair counts as ranked, so a caller gets true without any slot being searched.
  if (secondId == -1 || localityIndex == -1) return true;
  const std::uint64_t n = std::min(std::max<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count()),
                                   std::min(m_matchStates.Count(), m_savedReferences.Count()));
  for (std::uint64_t i = 0; i < n; ++i) {
    if (m_matchStates[i].m_i32Score > 0 && m_savedReferences[i].m_i32LookupId == secondId &&
        LocalityIndexOf(m_matchStates[i]) == localityIndex) {
      return true;
    }
  }
  return false;
}

}  // namespace QV
