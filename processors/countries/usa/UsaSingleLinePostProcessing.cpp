// US single-line post-processing: a US address given as one line in BATCH or
// INTERACTIVE leaves exactly one candidate, the processor's one result, which
// the CASS path then takes as its input. Closed candidates go, the locality
// key index keeps the candidates whose locality is known in its longest
// form, and the fast-completion ranking chooses among what remains.

#include <algorithm>

#include "processors/countries/usa/CountryProcessorUSA.h"

namespace QV {
namespace {

// Locality keys are compared on their first 21 characters; a key shorter
// than 6 never decides.
constexpr std::int32_t kLocalityKeyLength = 21;
constexpr std::uint32_t kShortestDecidingKey = 6;
// The collapsing filter pass: upper-case letters and digits, a letter equal
// to the one before it written once.
constexpr std::int32_t kCollapsingFilter = 11;
constexpr std::uint64_t kMinimumCandidateBits = 128;

}  // namespace

void CountryProcessorUSA::LocalityKeys(const CandidateRecord& c, UniString& key,
                                       UniString& collapsed, UniString& whole) const {
  c.AddressRecord::GetLocalityText(0, key, false);
  whole.AssignUnits(nullptr, 0);
  SpellOutUsPlaceWord(key, whole);
  for (UniString* k : {&key, &whole}) {
    if ((k->GetClassFlags() & CC_SPACE) != 0) k->RemoveCodePoint(' ');
    k->Truncate(kLocalityKeyLength);
  }
  collapsed = key;
  collapsed.ApplyFilterPass(kCollapsingFilter);
}

bool CountryProcessorUSA::IsLocalityKeyIndexed(const UniString& key) {
  if (!HasReferenceTables() || key.IsEmpty()) return false;
  ++m_ui64LocalityKeyLookups;
  return m_referenceFile->Index(0).FindText(m_referenceTables.cache, key) != 0;
}

bool CountryProcessorUSA::IsLocalityKnown(const UniString& key, std::uint32_t shortest) {
  return key.GetCharLength() >= shortest && IsLocalityKeyIndexed(key);
}

void CountryProcessorUSA::FilterByLocalityKeys() {
  UniString key(m_pAllocator);
  UniString collapsed(m_pAllocator);
  UniString whole(m_pAllocator);
  // The longest key found, in any form.
  std::uint32_t best = 0;
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    const CandidateRecord& c = m_candidates[i];
    if (c.GetLocalityCount() == 0) continue;
    LocalityKeys(c, key, collapsed, whole);
    const std::uint32_t shortest = std::max(best + 1, kShortestDecidingKey);
    for (const UniString* k : {&key, &collapsed, &whole}) {
      if (IsLocalityKnown(*k, shortest)) {
        best = k->GetCharLength();
        break;
      }
    }
  }
  if (best == 0) return;
  for (std::uint64_t i = 0; i < m_candidates.Count();) {
    const CandidateRecord& c = m_candidates[i];
    bool keep = false;
    if (c.GetLocalityCount() != 0) {
      LocalityKeys(c, key, collapsed, whole);
      keep = IsLocalityKnown(key, best) || IsLocalityKnown(collapsed, best) ||
             IsLocalityKnown(whole, best);
    }
    if (keep) {
      ++i;
    } else {
      m_candidates.RemoveAt(i);
    }
  }
}

void CountryProcessorUSA::SelectAllCandidates() {
  // One bit per candidate, the set sized for all of them.
  ZBRL::BitSet& active = SelectedCandidates();
  const std::uint64_t bits = std::max(kMinimumCandidateBits, m_candidates.Count());
  if (active.BitCapacity() < bits || active.WordCount() * 32 < bits) {
    active.Assign(ZBRL::BitSet(m_pAllocator, bits, bits, 1));
  }
  for (std::uint64_t bit = 0; bit < bits; ++bit) SetBit(active, bit);
}

void CountryProcessorUSA::KeepCandidateEntries(CandidateList& entries) {
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    CandidateRecord& c = m_candidates[i];
    entries.AppendNew(static_cast<const AddressRecord&>(c));
    c.m_stListIndex = i;
    c.m_stResultIndex = i;
  }
}

void CountryProcessorUSA::RestoreCandidateEntries(const CandidateList& entries) {
  for (std::uint64_t i = 0; i < m_candidates.Count() && i < entries.Count(); ++i) {
    static_cast<AddressRecord&>(m_candidates[i]).Assign(entries[i]);
  }
}

void CountryProcessorUSA::RankSingleLineCandidates() {
  m_eProcessMode = kProcessFastCompletion;
  RenumberRankedStates();
  // Completing and marking rewrite the entries here as in the search (a box
  // number goes to a part of its own); the candidate kept is the record
  // CASS reads, so every candidate gets its entries back once ranked.
  CandidateList entries(m_pAllocator, 1);
  KeepCandidateEntries(entries);
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    CandidateRecord& c = m_candidates[i];
    c.RemoveEmptyResidueEntries();
    c.TidyEntries();
    CompleteCandidateElements(c);
    MarkCandidateElements(c);
  }
  SelectAllCandidates();
  BuildTermCoverage();
  SummariseSearchTerms();
  SelectCurrentCandidate(true, false);
  m_bStrongPlaceTerm = HasStrongPlaceTerm() ? 1 : 0;
  AddCityStateSearchTerms();
  PostProcessResultLists();
  m_ui64BestCandidate = 0;
  SelectResultMatchStates();
  RestoreCandidateEntries(entries);
  KeepRankedCandidate(m_ui64BestCandidate);
}

void CountryProcessorUSA::KeepRankedCandidate(std::uint64_t best) {
  while (m_candidates.Count() > 1 && m_candidates.Count() > best + 1) m_candidates.PopLast();
  while (m_candidates.Count() > 1) m_candidates.RemoveAt(0);
}

bool CountryProcessorUSA::DropClosedCandidates() {
  std::uint64_t firstOpen = 0;
  while (firstOpen < m_candidates.Count() && !m_candidates[firstOpen].IsActive()) ++firstOpen;
  if (firstOpen >= m_candidates.Count()) return false;
  for (std::uint64_t i = firstOpen + 1; i < m_candidates.Count();) {
    if (m_candidates[i].IsActive()) {
      ++i;
    } else {
      m_candidates.RemoveAt(i);
    }
  }
  return true;
}

void CountryProcessorUSA::RunSingleLineSearch() {
  // The candidates become terms as in a completion run, without its rules;
  // each keeps its place in the list as its number, which the ranked
  // states name. Completing and marking rewrite a candidate's entries (a
  // box number goes to a part of its own), and the candidate left is the
  // record CASS reads: the entries go back to what the single-line step
  // left once the search is done.
  const bool several = m_candidates.Count() >= 2;
  CandidateList entries(m_pAllocator, 1);
  KeepCandidateEntries(entries);
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    CandidateRecord& c = m_candidates[i];
    if (several) c.TidyEntries();
    if (!c.IsActive()) continue;
    CompleteCandidateElements(c);
    MarkCandidateElements(c);
  }
  SelectAllCandidates();
  ComposeSelectedSearchKeys();
  if (HasReferenceTables()) SearchReferenceData();
  // On the strict single-line path the selection only names the best
  // candidate; the post-processing builds the one result.
  SelectResultMatchStates();
  RestoreCandidateEntries(entries);
}

void CountryProcessorUSA::RenumberRankedStates() {
  for (std::uint64_t k = 0; k < StatesInUse(); ++k) {
    MatchState& s = m_matchStates[k];
    bool found = false;
    for (std::uint64_t i = 0; i < m_candidates.Count() && !found; ++i) {
      if (m_candidates[i].m_stListIndex != s.m_stCurrentCandidate) continue;
      s.m_stCurrentCandidate = i;
      found = true;
    }
    if (!found) {
      // Its candidate is gone: the state no longer competes.
      s.m_i32Score = 0;
      s.m_stCurrentCandidate = 0;
    }
  }
}

void CountryProcessorUSA::PostProcessCandidates() {
  // 1-2. Without an open candidate the first parse candidate stands.
  if (!DropClosedCandidates()) {
    m_results.Clear();
    if (m_pParseCandidates != nullptr && m_pParseCandidates->Count() != 0) {
      m_results.AppendNew((*m_pParseCandidates)[0]);
    }
    return;
  }
  // 3-5. Several candidates: the locality filter (unless the first one
  // carries a postal code), then the ranking.
  if (m_candidates.Count() > 1) {
    if (m_candidates[0].GetPostalCodeCount() == 0) FilterByLocalityKeys();
    if (m_candidates.Count() > 1) RankSingleLineCandidates();
  }
  // 6. The one result: the candidate left, its first postal code whole in
  // its first list.
  m_results.Clear();
  if (m_candidates.Count() == 0) return;
  CandidateRecord& chosen = m_candidates[0];
  if (chosen.GetPostalCodeCount() != 0) {
    UniString whole(m_pAllocator);
    for (int e = 0; e < PostalCodeEntry::kListCount; ++e) {
      const UniString text = chosen.GetPostalCodeElementList(0, e).JoinText();
      if (text.IsEmpty()) continue;
      if (!whole.IsEmpty()) whole.AppendAscii(" ");
      whole.Append(text);
    }
    chosen.SetPostalCodeElementListText(0, 0, whole);
  }
  m_results.AppendNew(static_cast<const AddressRecord&>(chosen));
}

}  // namespace QV
