// Result building: the choice of the next best saved match state, the eight
// slot texts of a state (the sources of its alternatives), the range check
// of the single-result modes and the street-text order of the list modes.

#include "processors/base/CountryProcessor.h"

#include "base/Sort.h"

namespace QV {
namespace {

bool IsSingleResultMode(std::int32_t mode) {
  return mode == kProcessCertified || mode == kProcessBatch;
}

// The value of an element result: its own value text, else its piece of the
// reference record's element value text. A piece outside that text gives
// nothing (damaged offsets read nothing).
void CopyResultValue(const ElementResult& result, const CandidateReference& reference,
                     UniString& out) {
  if (!result.m_usText2.IsEmpty()) {
    out.Assign(result.m_usText2);
    return;
  }
  out.AssignUnits(nullptr, 0);
  const UniString& block = reference.m_ausTexts[kReferenceElementValues];
  const std::int64_t at = result.m_i64Value;
  const std::int64_t length = result.m_i64Count;
  if (at < 0 || length <= 0 || at > block.GetUnitLength() ||
      length > static_cast<std::int64_t>(block.GetUnitLength()) - at) {
    return;
  }
  out.AssignUnits(block.GetUnits() + at, static_cast<std::uint32_t>(length));
}

bool HasRangeSign(const UniString& text) {
  return text.FindChar(u'-', 0) >= 0 || text.FindChar(u'~', 0) >= 0;
}

std::int32_t CompareStreetTexts(void* a, void* b) {
  return CandidateRecord::CompareStreetText(**static_cast<CandidateRecord**>(a),
                                            **static_cast<CandidateRecord**>(b));
}

}  // namespace

std::int64_t CountryProcessor::FindBestPendingMatchState(const ZBRL::BitSet& pending) const {
  std::int64_t best = -1;
  const std::uint64_t n = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!TestBit(pending, i) || m_matchStates[i].m_i32Score <= 0) continue;
    if (best < 0) {
      best = static_cast<std::int64_t>(i);
      continue;
    }
    const auto b = static_cast<std::uint64_t>(best);
    const MatchState& s = m_matchStates[i];
    const MatchState& chosen = m_matchStates[b];
    // In a completion list a place of the typed province comes before
    // places of the same name the province contradicts.
    if (m_eProcessMode == kProcessFastCompletion) {
      const std::int32_t order = CompareTypedProvinces(s, chosen);
      if (order > 0) best = static_cast<std::int64_t>(i);
      if (order != 0) continue;
    }
    if (s.m_i32Score > chosen.m_i32Score) {
      best = static_cast<std::int64_t>(i);
      continue;
    }
    if (s.m_i32Score < chosen.m_i32Score) continue;
    const std::int32_t qs = i < m_savedAttributes.Count() ? StreetTermQuality(m_savedAttributes[i]) : 0;
    const std::int32_t qc = b < m_savedAttributes.Count() ? StreetTermQuality(m_savedAttributes[b]) : 0;
    // A street term of quality 7 never displaces a confirmed one, and a
    // confirmed one always displaces a term of quality 7.
    if (qs == 7 && qc != 0 && qc != 7) continue;
    if (qs != 0 && qs != 7 && qc == 7) {
      best = static_cast<std::int64_t>(i);
      continue;
    }
    if (IsPreferredMatchState(s, chosen)) best = static_cast<std::int64_t>(i);
  }
  return best;
}

// The rank order of the allotment is the order of the result building.
std::int64_t CountryProcessor::BestLiveCandidate(const ZBRL::BitSet& set) const {
  return FindBestPendingMatchState(set);
}

void CountryProcessor::EmitNextBestResults(ZBRL::BitSet& pending) {
  if (!pending.Any()) return;
  const std::int64_t best = FindBestPendingMatchState(pending);
  if (best < 0) return;
  const auto b = static_cast<std::uint64_t>(best);
  if (b / 32 < pending.WordCount()) pending.Words()[b / 32] &= ~(1u << (b % 32));
  if (b >= m_savedReferences.Count() || b >= m_savedAttributes.Count()) return;
  // A completion line of a place typed alone that no province tells apart
  // names the place's one postal code, as the other modes' lists do: two
  // French communes or New Zealand places of one name differ in it alone.
  // It is added once the order is settled, so that no line moves.
  if (m_eProcessMode == kProcessFastCompletion && m_matchStates[b].m_emPostalCode.m_i32Index < 0 &&
      m_inputTermRows[kLookupTermRow].Count() == 0 && HasReferenceTables()) {
    const ElementMatch* province = m_matchStates[b].MatchAt(0, kTermProvince);
    if (province == nullptr || province->m_usText.IsEmpty()) CompleteLocalityPostalCode(b, false);
  }
  const std::uint64_t before = m_results.Count();
  BuildResultsForMatchState(m_matchStates[b], m_savedReferences[b], m_savedAttributes[b]);
  for (std::uint64_t r = before; r < m_results.Count() && r < 128; ++r) m_aResultSource[r] = b;
}

void CountryProcessor::BuildResultsForMatchState(MatchState& state, CandidateReference& reference,
                                                 CandidateAttributes& snapshot) {
  const bool single = IsSingleResultMode(m_eProcessMode);
  PrepareElementSlots(state);
  if (ResultLevel() > 1 && single) {
    SettleResultLevel(state);
    if (m_bIgnoreCandidateIndex != 0) state.m_stCurrentCandidate = 0;
    BuildFallbackResult(state);
    if (m_results.Count() != 0) ResultCodeLetter(m_results[0], state, reference);
    return;
  }
  std::uint64_t sortStart = m_results.Count();
  if (sortStart == 1) sortStart = m_results[0].GetStreetCount() != 0 ? 1 : 0;

  for (int k = 0; k < kNumberSlots; ++k) {
    UniString& slotText = m_astrSlotTexts[k];
    ElementResult& result = state.m_aResults[k];
    if (!SkipsResultRecord(state, reference, static_cast<std::uint64_t>(k))) {
      const bool triples = m_bSubBuildingTriples != 0;
      if ((k == 6 || k == 7) && triples) slotText.AssignUnits(nullptr, 0);
      if (result.m_i64Count == 0) {
        slotText.AssignUnits(nullptr, 0);
      } else if (result.m_bRuleFlag == 0) {
        CopyResultValue(result, reference, slotText);
      } else if (k == 5 && triples &&
                 !(state.m_aResults[5].m_bRuleFlag != 0 && state.m_aResults[6].m_bRuleFlag != 0 &&
                   state.m_aResults[7].m_bRuleFlag != 0)) {
        CopyResultValue(result, reference, slotText);
      } else {
        slotText.AssignUnits(nullptr, 0);
      }
      if (m_eProcessMode == kProcessFastCompletion) continue;
      if (k == 4 && state.m_rows.Count() != 0) {
        const ElementMatch& organization = state.m_rows[0].m_aMatches[kTermOrganization];
        if (IsLinkedAcceptedMatch(organization) && organization.m_i32Score > 919999) continue;
      }
      const bool unconfirmed =
          result.m_i32Quality == 8 || (result.m_i32Kind == 0 && result.m_i32Quality == 7);
      if (unconfirmed && HasRangeSign(slotText)) {
        // The state's mark is the outcome of its evaluation; the street's
        // own range of a street-level answer leaves the level as it is.
        if (k > 1 || !AnswersAtStreetLevel(state)) {
          SetResultLevel(state.m_i32Mark <= 1 ? 2 : state.m_i32Mark);
        }
        if (single) {
          result.Reset();
        } else {
          result.m_i32Quality = 8;
        }
      }
    }
  }
  if (ResultLevel() > 1 && single) {
    PrepareResult(state);
    return;
  }
  ExpandElementAlternatives(state, reference, snapshot, 0);
  if (single) return;
  std::uint64_t start = sortStart;
  while (start < m_results.Count() && m_results[start].GetStreetCount() == 0) ++start;
  SortResultsByStreetText(start);
}

void CountryProcessor::SortResultsByStreetText(std::uint64_t start) {
  const std::uint64_t n = m_results.Count();
  if (start + 1 >= n) return;
  ZBRL::GrowableBuffer<CandidateRecord*> records(m_pAllocator, 1);
  for (std::uint64_t i = start; i < n; ++i) {
    CandidateRecord* record = &m_results[i];
    records.Append(&record);
  }
  ZBRL::QuickSortPointers(records.Items(), records.Count(), CompareStreetTexts);
  CandidateList sorted(m_pAllocator, 1);
  for (std::uint64_t i = 0; i < records.Count(); ++i) sorted.AppendCopy(*records[i]);
  while (m_results.Count() > start) m_results.PopLast();
  for (std::uint64_t i = 0; i < sorted.Count(); ++i) m_results.AppendCopy(sorted[i]);
}

}  // namespace QV
