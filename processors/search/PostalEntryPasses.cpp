// The postal-entry passes of the search: a main set's entries are
// postal-code reference entries; each gets its postal-code match (computed
// once per run and cached), its scope keys from the reference postal code
// and, in the first pass, its pair group, read at once when the postal code
// matched well and the group is small. The main sets are the hits of the
// postal-code keys in the postal-code index.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {

std::uint64_t CountryProcessor::DistinctEntryCount(const WordHit& set) {
  const std::uint64_t n = set.PairCount();
  std::uint64_t d = 0;
  for (std::uint64_t i = 1; i < n; ++i) d += set.Id(i) != set.Id(i - 1) ? 1 : 0;
  return d;
}

void CountryProcessor::PassPostalEntries(WordHit& set, bool plain) {
  const std::uint64_t n = set.PairCount();
  const std::uint64_t d = DistinctEntryCount(set);
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  const bool listMode = !plain;
  set.info.marks[kMarkPass1Done] = 1;
  if (n > 0 && d > kSearchLimitTable[2][column]) {
    AddInputPostalCodeScope(listMode);
    return;
  }
  if (n == 0 || m_eCountry == Country::kGBR) AddInputPostalCodeScope(listMode);
  const auto count = static_cast<std::uint32_t>(d);
  const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
  for (std::uint64_t a = 0; a < n; ++a) {
    const std::uint32_t u = set.SubId(a);
    const std::uint32_t c = set.Id(a);
    m_ui32CurrentScopeId = u;
    const std::int64_t cached = FindCachedPostalCodeMatch(static_cast<std::int32_t>(c));
    if (cached >= 0) {
      if (plain) {
        const UniString text(m_pAllocator,
                             m_cachedPostalCodeMatches[static_cast<std::uint64_t>(cached)].referenceText);
        AddPostalCodeScope(text, c, count, false, false, false);
      }
    } else {
      MatchElementAgainstReference(c);
      CachePostalCodeMatch(static_cast<std::int32_t>(c));
      if (a == 0 && m_matchState.m_emPostalCode.m_i32Quality >= 10) OnStrongPostalEntry(set);
      const UniString text(m_pAllocator, m_usReferencePostalCode);
      if (listMode && m_inputTermRows[kTermDeliveryService].Count() != 0) {
        AddPostalCodeScope(text, c, count, true, true, true);
      }
      if (!IsDeliveryServiceOnly()) AddPostalCodeScope(text, c, count, listMode, true, false);
    }
    const std::int32_t quality = m_matchState.m_emPostalCode.m_i32Quality;
    if ((m_ui32TermSummary & 0x10) != 0) {
      // A post-box input reads the groups of each well-matched entry.
      if (quality >= 10) ExpandReferenceGroups(500, false, false);
      if (m_bStopOnPostBox != 0 && (m_eCountry != Country::kCAN || m_i32BestScore >= 900000) &&
          m_inputTermRows[kTermDeliveryService].Count() != 0) {
        m_bStopSearch = 1;
        return;
      }
      if (m_bStopSearch != 0) return;
      continue;
    }
    if (plain) continue;
    ReferenceIdGroups& store = *m_pGroupStore;
    if (u != 0) store.FindOrAddIdRecord(u, c);
    const OwnedPointerList<CachedIdRecord>& pairs = store.IdRecords();
    if (scope == kScopeLocalityLevel || quality < 10 || pairs.Count() == 0) continue;
    const std::uint64_t last = pairs.Count() - 1;
    const bool small = pairs[last].record.count < (m_eCountry == Country::kGBR ? 50u : 4u);
    const std::uint32_t flags = m_ui32ReferenceFlagWord;
    const bool flagged = (flags & 0x12) != 0 || ((flags & 0x20) != 0 && (m_ui32TermSummary & 0x10) != 0);
    if ((m_eProcessMode == kProcessFastCompletion || small) && flagged) {
      bool unique = true;
      for (std::uint64_t k = 0; k < n && unique; ++k) unique = !(set.Id(k) == c && set.SubId(k) != u);
      ExpandPairGroup(last, m_eProcessMode == kProcessFastCompletion ? 10 : 0, unique);
    }
  }
}

std::uint64_t CountryProcessor::MainSetCount() const {
  return m_candidateSets.PostalCodeHits().Count();
}

std::int32_t CountryProcessor::MainSetKind(std::uint64_t /*set*/) const { return 1; }

// The number of scopes a main set spreads over: its runs of equal second
// ids (entries are grouped by their postal-code entry).
std::uint64_t CountryProcessor::MainSetWeight(std::uint64_t set) const {
  const WordHit& hit = m_candidateSets.PostalCodeHits()[set];
  const std::uint64_t n = hit.PairCount();
  std::uint64_t runs = n != 0 ? 1 : 0;
  for (std::uint64_t i = 1; i < n; ++i) runs += hit.SubId(i) != hit.SubId(i - 1) ? 1 : 0;
  return runs;
}

void CountryProcessor::BuildMainSets(std::uint32_t relaxation) {
  m_candidateSets.ClearWordHits(m_candidateSets.PostalCodeHits());
  m_candidateSets.LookupPostalCodeTokens(m_tlPostalKeys, m_bMinPostalCodeLength, relaxation);
  FillReferenceCandidateSet();
}

std::uint64_t CountryProcessor::MainSetKeyLength(std::uint64_t set) const {
  return m_candidateSets.PostalCodeHits()[set].info.keyText.GetCharLength();
}

bool CountryProcessor::MainSetTokenMarked(std::uint64_t set) const {
  return m_candidateSets.PostalCodeHits()[set].info.tokenFlags[1] != 0;
}

void CountryProcessor::PassPostalEntries(std::uint64_t set, bool plain) {
  PassPostalEntries(m_candidateSets.PostalCodeHits()[set], plain);
}

}  // namespace QV
