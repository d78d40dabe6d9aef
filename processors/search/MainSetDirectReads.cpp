// Direct reads of the main sets: every postal-code entry of an unread main
// set gets its cached postal-code match back, the entries the set holds
// under it are matched against the input, and a good match's locality is
// looked up as a key so that the localities sharing the postal code become
// scopes of the group store. And the trimmed locality search: the first
// locality key without its last or its first character, as a last resort.

#include "processors/base/CountryProcessor.h"

#include "processors/search/CandidateSetStore.h"
#include "processors/search/LookupTextLists.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "refdata/LookupString.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kNearExact = 989999;
// The most areas one postal code's id record is read for.
constexpr std::uint32_t kMaxPostalAreas = 500;

}  // namespace

std::uint32_t CountryProcessor::FindKeyEntry(const UniString& text, WordEntryValues& entry) {
  if (text.IsEmpty() || text.GetCharLength() > kKeyCharacters || !HasReferenceTables()) return 0;
  const KeyIndex& index = m_referenceFile->Index(kWordIndex);
  if (index.keyCount == 0) return 0;
  std::uint8_t key[kKeyCharacters];
  const std::uint32_t n = ExportKeyBytes(text, kKeyCharacters, key);
  if (n == 0) return 0;
  const std::uint32_t record = index.Find(m_referenceTables.cache, key, n);
  if (record != 0) entry = ReadWordEntryRecord(m_referenceTables, kWordIndex, record);
  return record;
}

// The id record a postal-code entry is linked to names, in its first list,
// the areas that postal code serves (its second and third lists are the
// pairs of its pair group). A linked number that names no id record of the
// file holds no entries.
void CountryProcessor::CollectPostalEntries(const WordHit& set, std::uint32_t postalEntry,
                                            ZBRL::GrowableBuffer<std::uint32_t>& out) const {
  out.Clear();
  if (!HasReferenceTables()) return;
  const auto records = m_referenceTables.file->View<RecordBytes<16>>(19);
  RangeBuffer<StoredId> areas(m_pAllocator, 1);
  for (std::uint64_t i = 0; i < set.PairCount(); ++i) {
    if (set.Id(i) != postalEntry) continue;
    const std::uint32_t linked = set.SubId(i);
    if (linked < records.GetStartIndex() || linked - records.GetStartIndex() >= records.GetNumberOfElements()) {
      continue;
    }
    const IdRecord record = m_referenceTables.ReadIdRecord(linked);
    if (record.count == 0 || record.count > kMaxPostalAreas) continue;
    m_referenceTables.ReadIdList1(record, areas);
    for (std::uint64_t k = 0; k < areas.Count(); ++k) {
      const std::uint32_t area = IdValue(areas[k]);
      if (area != 0) out.Append(&area);
    }
  }
}

bool CountryProcessor::IsAreaOfPostalCode(std::uint32_t postalEntry, std::uint32_t locality) const {
  const WordHitList& hits = m_candidateSets.PostalCodeHits();
  ZBRL::GrowableBuffer<std::uint32_t> areas(m_pAllocator, 1);
  for (std::uint64_t h = 0; h < hits.Count(); ++h) {
    CollectPostalEntries(hits[h], postalEntry, areas);
    for (std::uint64_t k = 0; k < areas.Count(); ++k) {
      if (areas[k] == locality) return true;
    }
  }
  return false;
}

// The level-1 locality and province entries of an area's lookup text
// ("_VITORIA__|_CENTRO__|_ES__¤L11111|L21111|P11111" gives "_VITORIA__" and
// "_ES__"); false when the text names no level-1 locality.
bool CountryProcessor::ReadAreaPlace(std::uint32_t area, UniString& locality, UniString& province) const {
  locality.AssignUnits(nullptr, 0);
  province.AssignUnits(nullptr, 0);
  if (area == 0 || !HasReferenceTables()) return false;
  const auto slots = m_referenceFile->View<LookupSlot>(13);
  if (area > slots.GetNumberOfElements()) return false;
  const UniString text = ReadLookupString(m_pAllocator, m_referenceTables.cache, slots,
                                          m_referenceFile->View<std::uint8_t>(10), area,
                                          m_referenceFile->GetTextEncoding());
  StringList entries(m_pAllocator);
  StringList codes(m_pAllocator);
  if (!SplitLookupText(text, entries, codes)) return false;
  const StringList::Node* entry = entries.GetHead();
  for (const StringList::Node* code = codes.GetHead(); code != nullptr && entry != nullptr;
       code = code->next, entry = entry->next) {
    const char16_t letter = CodeUnit(code->text, 0), level = CodeUnit(code->text, 1);
    if (letter == u'L' && level == u'1' && locality.IsEmpty()) locality.Assign(entry->text);
    if (letter == u'P' && level == u'1' && province.IsEmpty()) province.Assign(entry->text);
  }
  return !locality.IsEmpty();
}

bool CountryProcessor::LiesInAreaOfPostalCode(std::uint32_t postalEntry, std::uint32_t record) const {
  if (IsAreaOfPostalCode(postalEntry, record)) return true;
  UniString locality(m_pAllocator), province(m_pAllocator);
  if (!ReadAreaPlace(record, locality, province)) return false;
  const WordHitList& hits = m_candidateSets.PostalCodeHits();
  ZBRL::GrowableBuffer<std::uint32_t> areas(m_pAllocator, 1);
  UniString areaLocality(m_pAllocator), areaProvince(m_pAllocator);
  for (std::uint64_t h = 0; h < hits.Count(); ++h) {
    CollectPostalEntries(hits[h], postalEntry, areas);
    for (std::uint64_t k = 0; k < areas.Count(); ++k) {
      if (ReadAreaPlace(areas[k], areaLocality, areaProvince) && SameUnits(areaLocality, locality) &&
          SameUnits(areaProvince, province)) {
        return true;
      }
    }
  }
  return false;
}

void CountryProcessor::MatchPostalEntry(std::uint32_t postalEntry) {
  const auto index = static_cast<std::int32_t>(postalEntry);
  if (m_matchState.m_emPostalCode.m_i32Index == index) return;
  if (FindCachedPostalCodeMatch(index) >= 0) {
    LoadReferenceRecordAt(index);
    return;
  }
  MatchElementAgainstReference(postalEntry);
  CachePostalCodeMatch(index);
}

void CountryProcessor::ReadMainSetAreas(std::uint64_t set, std::int32_t threshold) {
  const WordHit& hit = m_candidateSets.PostalCodeHits()[set];
  ZBRL::GrowableBuffer<std::uint32_t> areas(m_pAllocator, 1);
  ZBRL::GrowableBuffer<std::uint32_t> all(m_pAllocator, 1);
  const auto readAreas = [&] {
    ScopeSetView view = EntryView(hit);
    view.entryIds = all.Items();
    view.secondIds = all.Items();
    view.bigEndian = false;
    view.entries = all.Count();
    ReadSetDirect(view, threshold);
  };
  // A set no postal-entry pass went over (a postal code typed alone) has no
  // postal-code match yet: each entry is matched first and its own areas are
  // read under that match, so that the areas are ranked by how well the code
  // itself matched.
  const bool passed = hit.info.marks[kMarkPass1Done] != 0;
  for (std::uint64_t a = 0; a < hit.PairCount(); ++a) {
    if (a > 0 && hit.Id(a) == hit.Id(a - 1)) continue;
    CollectPostalEntries(hit, hit.Id(a), areas);
    if (!passed) all.Clear();
    for (std::uint64_t k = 0; k < areas.Count(); ++k) all.Append(&areas[k]);
    if (passed || all.Count() == 0) continue;
    MatchPostalEntry(hit.Id(a));
    readAreas();
    if (m_bStopSearch != 0 || IsSearchBudgetSpent()) return;
  }
  if (passed) readAreas();
}

void CountryProcessor::AddScopesOfLocalityKey(std::uint32_t scopeId, std::uint32_t count,
                                              bool nearExact) {
  const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
  if (locality == nullptr || locality->m_usText.IsEmpty()) return;
  UniString value(m_pAllocator, locality->m_usText);
  UniString key(m_pAllocator);
  GetElementNormalizer().Normalize(key, value, 16);
  key.RemoveCodePoint(u' ');
  WordEntryValues entry{};
  if (FindKeyEntry(key, entry) == 0 || entry.count == 0) return;
  RangeBuffer<StoredId> scopes(m_pAllocator, 1), others(m_pAllocator, 1);
  m_referenceTables.ReadIds(entry.idOffset, entry.count, scopes);
  m_referenceTables.ReadIds(entry.subIdOffset, entry.count, others);
  const std::uint64_t n = scopes.Count() < others.Count() ? scopes.Count() : others.Count();
  for (std::uint64_t i = 0; i < n; ++i) {
    if (IdValue(scopes[i]) != scopeId) continue;
    const std::uint32_t v = IdValue(others[i]);
    if (!AddScopeIdGroups(v, count, true)) continue;
    if (nearExact) AddLocalityScope(v, count, false);
  }
}

void CountryProcessor::ReadCandidateSetIds(bool firstCycle) {
  const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
  const bool wide = StrictnessOf(m_pProcessParameters) == kOptimizationLevelWide;
  const bool gbr = m_eCountry == Country::kGBR;
  // 1. A settled completion search reads nothing more.
  if (m_eProcessMode == kProcessFastCompletion && scope != kScopeLocalityLevel &&
      (m_ui32TermSummary & 0x611f) != 0 && m_matchStates.Count() != 0 &&
      m_matchStates[0].m_i32Score >= 800000 && m_i32BestScore >= 850001) {
    return;
  }
  // 2.
  ResetMatchState();
  ResetCandidateMatches(true);
  SelectCurrentCandidate(true, false);
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  const std::uint64_t limit = kSearchLimitTable[1][column];
  ZBRL::GrowableBuffer<std::uint32_t> entries(m_pAllocator, 1);
  WordHitList& sets = m_candidateSets.PostalCodeHits();
  for (std::uint64_t s = 0; s < sets.Count(); ++s) {
    WordHit& set = sets[s];
    if (set.collected.Count() == 0 || set.info.marks[kMarkMatched] != 0) continue;
    set.info.marks[kMarkMatched] = 1;
    const std::uint64_t pairs = set.PairCount();
    for (std::uint64_t a = 0; a < pairs; ++a) {
      const std::uint32_t p = set.Id(a);
      if (a > 0 && set.Id(a - 1) == p) continue;
      // 3.1 The entry's cached postal-code match.
      if (p != 0xFFFFFFFFu && m_matchState.m_emPostalCode.m_i32Index != static_cast<std::int32_t>(p) &&
          FindCachedPostalCodeMatch(static_cast<std::int32_t>(p)) >= 0) {
        LoadReferenceRecordAt(static_cast<std::int32_t>(p));
      }
      if (m_eCountry == Country::kCAN && (m_ui32ReferenceFlagWord & 0x20) != 0) continue;
      const std::int32_t postalScore = m_matchState.m_emPostalCode.m_i32Score;
      CollectPostalEntries(set, p, entries);
      if (entries.Count() == 0 || entries.Count() > limit) continue;
      for (std::uint64_t i = 0; i < entries.Count(); ++i) {
        const std::uint32_t e = entries[i];
        if (i > 0 && entries[i - 1] == e) continue;
        if (!MatchSearchTerms(e, false)) continue;
        const ElementMatch* l1 = m_matchState.MatchAt(0, kTermLocality);
        const ElementMatch* l2 = m_matchState.MatchAt(1, kTermLocality);
        const ElementMatch* p1 = m_matchState.MatchAt(0, kTermProvince);
        if (!IsOutcomeAllowed() && l1 != nullptr && l1->m_i32Kind == 1 &&
            (l2 == nullptr || l2->m_i32Kind < 2) && (p1 == nullptr || p1->m_i32Kind < 2)) {
          ResetMatchState();
          SelectCurrentCandidate(true, false);
          continue;
        }
        ResetCandidateMatches(true);
        const std::uint64_t before = CandidateCount();
        DropConflictingElementMatches();
        if (CandidateCount() > before && m_elementStatusCodes.GetDigit1(0) != 12) {
          const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
          if (!(m_matchState.m_emPostalCode.m_i32Quality == 13 && locality != nullptr &&
                locality->m_i32Quality == 13)) {
            m_elementStatusCodes.SetDigit1(2, 12);
          }
          if ((m_ui16SearchKinds & 0x1) != 0) m_elementStatusCodes.SetDigit1(3, 12);
        }
        if (scope != kScopeLocalityLevel && postalScore > kNearExact && IsOutcomeAllowed() &&
            entries.Count() == 1 && sets.Count() == 1 && set.collected.Count() == 1 && pairs == 1) {
          ReadMainSetEntries(s, false);
        }
        const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
        const bool good = m_matchState.m_emPostalCode.m_i32Score > kNearExact ||
                          (locality != nullptr && locality->m_i32Score > 859999);
        if (firstCycle || wide || (!gbr && (postalScore > kNearExact || good))) {
          AddScopesOfLocalityKey(e, static_cast<std::uint32_t>(entries.Count()), postalScore > kNearExact);
        }
        ExpandReferenceGroups(500, true, true);
        if (m_bStopSearch != 0 || (m_bReadAccepted != 0 && !HasNoConfirmedCandidate(false))) return;
        ResetCandidateMatches(true);
        LoadReferenceRecordAt(static_cast<std::int32_t>(p));
      }
    }
  }
}

void CountryProcessor::SearchTrimmedLocalityKey() {
  // 1. A good postal code or a good sixth element with a fair postal code.
  for (std::uint64_t i = 0; i < m_matchStates.Count(); ++i) {
    const MatchState& state = m_matchStates[i];
    const std::int32_t postal = state.m_emPostalCode.m_i32Score;
    if (postal > 799999 || (state.m_aResults[5].m_i32Score > 899999 && postal > 500000)) return;
  }
  // 2.
  if (m_tlLocalityKeys.Count() == 0) return;
  const UniString& key = m_tlLocalityKeys[0]->m_usText;
  const auto n = static_cast<std::int32_t>(key.GetCharLength());
  if (n < 4) return;
  // 3-4. The key without its last, then without its first character.
  ZBRL::GrowableBuffer<std::uint32_t> ids(m_pAllocator, 1);
  for (const UniString& trimmed :
       {UniString::ConstructLeft(key, n - 1), UniString::ConstructSubstring(key, 1, -1)}) {
    WordEntryValues entry{};
    if (FindKeyEntry(trimmed, entry) == 0 || entry.count == 0) continue;
    RangeBuffer<StoredId> found(m_pAllocator, 1);
    m_referenceTables.ReadIds(entry.idOffset, entry.count, found);
    for (std::uint64_t i = 0; i < found.Count(); ++i) {
      const std::uint32_t id = IdValue(found[i]);
      ids.Append(&id);
    }
  }
  // 5-6. Every locality found becomes a scope.
  m_bTrimmedSearch = 1;
  const auto count = static_cast<std::uint32_t>(ids.Count());
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    AddScopeIdGroups(ids[i], count, true);
  }
  ExpandReferenceGroups(500, true, false);
  m_bTrimmedSearch = 0;
}

}  // namespace QV
