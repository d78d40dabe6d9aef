// The reference-id passes over the candidate set of the matched locality:
// every id of the set keyed by the row-0 locality's reference index is
// matched against the input (for the result, or as a yes/no probe for a
// postal-code match), a membership test of that set, and a pass that
// spreads a budget of ids over several search-key groups.
//
// Without such a set the passes walk the store's word hits: a hit's
// reference ids whose id record lists the locality name the element id at
// the same position. An id record that cannot be read ends the walk with
// status 206.

#include "processors/base/CountryProcessor.h"

#include "processors/search/CandidateSetShares.h"
#include "processors/search/StoredIdSearch.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The walk over a locality's set stops after this many ids (repeats
// included) unless the input has a postal code.
constexpr std::uint64_t kLocalityIdLimit = 100;
// A keyed set of more ids than this is not used.
constexpr std::uint64_t kMaxLocalitySetIds = 500;
// A postal-code score above this answers the probe.
constexpr std::int32_t kProbePostalScore = 499999;

}  // namespace

bool CountryProcessor::CountsLocalityIdMatch(std::uint32_t s, std::int32_t t, std::uint64_t ids,
                                             std::int32_t country, bool extended) {
  const std::uint32_t u = static_cast<std::uint32_t>(t);
  if ((s & 0x1) != 0 && (u & 0x11) != 0) return true;
  if ((s & 0x4) != 0 && (u & 0x3) != 0) return true;
  if ((s & 0x2) != 0 && (u & 0x4) != 0) return true;
  if ((s & 0x100) != 0 && (u & 0x8) != 0) return true;
  if (extended) {
    if ((s & 0x2000) != 0 && (s & 0x4) == 0 && (u & 0x2) != 0) return true;
    if (country == Country::kIRL && (s & 0x10) != 0 && (t == 1 || (u & 0x21) != 0)) return true;
    if (country == Country::kJPN && (s & 0x8) != 0 && (u & 0x1) != 0) return true;
  }
  if ((s & 0x611f) == 0) return t != 32;
  return ids <= 10;
}

bool CountryProcessor::CollectLocalitySetIds(std::int32_t key, RangeBuffer<StoredId>& ids) {
  ids.Clear();
  if (key < 0 || !HasReferenceTables()) return false;
  if (!m_candidateSets.LookupNumberRange(ids, static_cast<std::uint32_t>(key)) ||
      ids.Count() > kMaxLocalitySetIds) {
    ids.Clear();
    return false;
  }
  return true;
}

std::int32_t CountryProcessor::RowZeroLocalityIndex() const {
  const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
  return locality == nullptr ? -1 : locality->m_i32Index;
}

bool CountryProcessor::WalkLocalityGroups(std::uint32_t key, bool probe) {
  const ArrayView<RecordBytes<16>> records = m_referenceFile->View<RecordBytes<16>>(19);
  RangeBuffer<StoredId> names(m_pAllocator, 1);
  WordHitList* const lists[] = {&m_candidateSets.PostalCodeHits(),
                                &m_candidateSets.FirstWordHits(),
                                &m_candidateSets.SecondWordHits()};
  for (WordHitList* list : lists) {
    for (std::uint64_t g = 0; g < list->Count(); ++g) {
      const WordHit& group = (*list)[g];
      for (std::uint64_t i = 0; i < group.PairCount(); ++i) {
        const std::uint32_t reference = group.SubId(i);
        if (reference == 0) continue;
        m_i32CurrentReferenceId = static_cast<std::int32_t>(reference);
        if (reference < records.GetStartIndex() ||
            reference - records.GetStartIndex() >= records.GetNumberOfElements()) {
          m_bErrorByte = 1;
          SetStatus(kProcessorLimitReached);
          return false;
        }
        m_referenceTables.ReadIdList1(m_referenceTables.ReadIdRecord(reference), names);
        if (!HoldsIdValue(names, key)) continue;
        MatchElementAgainstReference(group.Id(i));
        if (!probe) {
          DropConflictingElementMatches();
        } else if (m_matchState.m_emPostalCode.m_i32Score > kProbePostalScore) {
          return true;
        }
      }
    }
  }
  return false;
}

void CountryProcessor::MatchLocalityReferenceIds() {
  if ((m_ui16OutcomeOptions & 0x4) == 0) {
    if (m_eCountry != Country::kHKG) DropConflictingElementMatches();
    return;
  }
  const std::int32_t key = RowZeroLocalityIndex();
  RangeBuffer<StoredId> set(m_pAllocator, 1);
  if (!CollectLocalitySetIds(key, set)) {
    if (HasReferenceTables()) WalkLocalityGroups(static_cast<std::uint32_t>(key), false);
    return;
  }
  const std::uint64_t n = set.Count();
  const bool capped = (m_ui32TermSummary & 0x20) == 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (capped && i >= kLocalityIdLimit) break;
    if (m_bSkipResultMerging != 0) break;
    const std::uint32_t id = IdValue(set[i]);
    if (i > 0 && id == IdValue(set[i - 1])) continue;
    MatchElementAgainstReference(id);
    if (!CountsLocalityIdMatch(m_ui32TermSummary, m_matchState.m_i32RuleState, n, m_eCountry,
                               true)) {
      continue;
    }
    if (!IgnoresSnapshot(n)) DropConflictingElementMatches();
    const ElementMatch& extra = m_matchState.m_emExtra;
    const bool saudiExtra =
        m_eCountry == Country::kSAU && extra.m_i32Kind != 0 && extra.m_i32Quality <= 11;
    if (m_matchState.m_emPostalCode.m_i32Score == 1000000 &&
        (m_aui32AccumulatedTailBits[0] & 0x1) != 0 && !saudiExtra) {
      break;
    }
  }
}

bool CountryProcessor::FindPostalMatchInLocalitySet() {
  if ((m_ui16OutcomeOptions & 0x4) == 0 || (m_ui32TermSummary & 0x20) == 0) return true;
  const std::int32_t key = RowZeroLocalityIndex();
  RangeBuffer<StoredId> set(m_pAllocator, 1);
  if (!CollectLocalitySetIds(key, set)) {
    return HasReferenceTables() && WalkLocalityGroups(static_cast<std::uint32_t>(key), true);
  }
  const std::uint64_t n = set.Count();
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint32_t id = IdValue(set[i]);
    if (i > 0 && id == IdValue(set[i - 1])) continue;
    MatchElementAgainstReference(id);
    if (CountsLocalityIdMatch(m_ui32TermSummary, m_matchState.m_i32RuleState, n, m_eCountry,
                              false) &&
        m_matchState.m_emPostalCode.m_i32Score > kProbePostalScore) {
      return true;
    }
  }
  return false;
}

bool CountryProcessor::IsReferenceInCandidateSet(std::uint32_t key) {
  RangeBuffer<StoredId> set(m_pAllocator, 1);
  if (key > 0x7FFFFFFFu || !CollectLocalitySetIds(static_cast<std::int32_t>(key), set)) {
    return false;
  }
  const std::int32_t current = m_currentElementMatch.m_i32Index;
  return current >= 0 && HoldsIdValue(set, static_cast<std::uint32_t>(current));
}

void CountryProcessor::MatchReferenceIdsByGroup(std::uint64_t budget, const U32List& keys,
                                                const ZBRL::GrowableBuffer<std::uint64_t>& ends,
                                                const U32List& ids) {
  const std::uint64_t groups = keys.Count() < ends.Count() ? keys.Count() : ends.Count();
  // Group i owns ids[ends[i-1], ends[i]), cut to the ids there are.
  std::vector<std::uint64_t> starts;
  std::vector<std::uint64_t> sizes;
  std::uint64_t from = 0;
  for (std::uint64_t i = 0; i < groups; ++i) {
    const std::uint64_t to = ends[i] < ids.Count() ? ends[i] : ids.Count();
    starts.push_back(from);
    sizes.push_back(to > from ? to - from : 0);
    if (to > from) from = to;
  }
  const std::vector<std::uint64_t> takes = ShareInTurns(budget, sizes);
  for (std::uint64_t i = 0; i < takes.size(); ++i) {
    MatchSearchTerms(keys[i], false);
    if (takes[i] == 0) {
      if ((m_ui16OutcomeOptions & 0x4) == 0) DropConflictingElementMatches();
      continue;
    }
    for (std::uint64_t j = 0; j < takes[i]; ++j) {
      MatchElementAgainstReference(ids[starts[i] + j]);
      DropConflictingElementMatches();
    }
  }
}

}  // namespace QV
