// CandidateSetStore: the questions the processor's merging and ranking
// steps ask of the hits and sets, and the id records behind a postal code.

#include "processors/search/CandidateSetStore.h"

namespace QV {

namespace {

constexpr std::uint64_t kMaxRankedSize = 65535;

int PassMark(bool pass) { return pass ? kMarkPass1Done : kMarkPass0Done; }

bool FirstOrLastHasIds(const CandidateSetList& list) {
  // The empty test must come first: Count() - 1 would wrap around on an empty list.
  if (list.IsEmpty()) return false;
  return list[0].HasIds() || list[list.Count() - 1].HasIds();
}

// Binary search over the half-open range [low, high), so the set's ids must be in ascending order.
bool SetHoldsId(const CandidateSet& set, std::uint32_t id) {
  std::uint64_t low = 0;
  std::uint64_t high = set.ids.Count();
  while (low < high) {
    const std::uint64_t middle = low + (high - low) / 2;
    const std::uint32_t v = set.ids.Items()[middle];
    if (v == id) return true;
    if (v < id) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
}

bool EndsWithXKey(const UniString& key) { return key.EndsWithAscii("_X") || key.EndsWithAscii("~X"); }

}  // namespace

// Picks the smallest non-empty set not yet marked for this pass. The mark is only read here; until
// a caller sets it, the same set is returned again.
CandidateSet* CandidateSetStore::NextCandidateSet(bool pass) {
  const int mark = PassMark(pass);
  CandidateSet* best = nullptr;
  const auto consider = [&](CandidateSetList& list) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      CandidateSet& set = list[i];
      const std::uint64_t size = set.Size();
      if (size == 0 || size >= kMaxRankedSize || set.info.Mark(mark)) continue;
      // The strict comparison keeps the earlier set on a tie: sizes 40, 12, 12 yield the first 12,
      // so the order of the consider() calls below decides between equal sizes.
      if (best == nullptr || size < best->Size()) best = &set;
    }
  };
  consider(m_postalFirstSets);
  consider(m_firstSecondSets);
  consider(m_postalSecondSets);
  // Second-word pairs compete only while the first of the first-with-second sets is missing or has
  // no ids.
  if (m_firstSecondSets.IsEmpty() || !m_firstSecondSets[0].HasIds()) consider(m_secondPairSets);
  return best;
}

// Like NextCandidateSet, this reads the pass mark without setting it. First-word hits are searched
// before second-word hits, which can replace the best one only by being strictly smaller.
WordHit* CandidateSetStore::NextWordHit(bool pass) {
  const int mark = PassMark(pass);
  // Once an X key was found, pass 0 is restricted to first hits of slot 1 whose key has an X
  // ending, and the second hits are left out altogether.
  const bool xKeysOnly = m_bXKeyFound != 0 && !pass;
  WordHit* best = nullptr;
  std::uint64_t bestSize = 0;
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < m_firstHits.Count(); ++i) {
    WordHit& hit = m_firstHits[i];
    const std::uint64_t size = hit.Size();
    // A hit that cannot become the best still adds its size to the total, which the second hits
    // are measured against below. Marked and oversized hits count there too.
    if (size == 0 || (best != nullptr && size >= bestSize)) {
      total += size;
      continue;
    }
    if (xKeysOnly && (hit.info.slot != 1 || !EndsWithXKey(hit.info.keyText))) continue;
    total += size;
    if (size < kMaxRankedSize && !hit.info.Mark(mark)) {
      best = &hit;
      bestSize = size;
    }
  }
  if (!xKeysOnly) {
    for (std::uint64_t i = 0; i < m_secondHits.Count(); ++i) {
      WordHit& hit = m_secondHits[i];
      const std::uint64_t size = hit.Size();
      if (size == 0 || size >= kMaxRankedSize || (best != nullptr && size >= bestSize) ||
          hit.info.Mark(mark)) {
        continue;
      }
      // A second hit longer than 10 ids is taken only if it stays below 31 together with all first
      // hits: with a total of 15, size 15 passes (30) and size 16 does not (31).
      if (size <= 10 || size + total < 31) {
        best = &hit;
        bestSize = size;
      }
    }
  }
  return best;
}

bool CandidateSetStore::HasNoWordHits() const {
  return m_postalHits.IsEmpty() && m_firstHits.IsEmpty() && m_secondHits.IsEmpty();
}

// The second-pair sets are not consulted, so a store holding ids only there reports no candidate
// sets.
bool CandidateSetStore::HasCandidateSets() const {
  return FirstOrLastHasIds(m_postalFirstSets) || FirstOrLastHasIds(m_postalSecondSets) ||
         FirstOrLastHasIds(m_firstSecondSets) || m_fullMatch.HasIds() || m_triple.HasIds();
}

// Narrower than HasCandidateSets: the first-with-second sets and the triple set do not count here.
bool CandidateSetStore::HasPostalCodeSets() const {
  return FirstOrLastHasIds(m_postalFirstSets) || FirstOrLastHasIds(m_postalSecondSets) ||
         m_fullMatch.HasIds();
}

bool CandidateSetStore::HasPostalCodeId(StoredId storedId) const {
  for (std::uint64_t h = 0; h < m_postalHits.Count(); ++h) {
    const WordHit& hit = m_postalHits[h];
    for (std::uint64_t i = 0; i < hit.ids.Count(); ++i) {
      if (hit.ids[i] == storedId) return true;
    }
  }
  return false;
}

// Searches the collected lists of the postal hits, whereas HasPostalCodeId searches their own ids.
bool CandidateSetStore::IsLinkedId(std::uint32_t id) const {
  for (std::uint64_t h = 0; h < m_postalHits.Count(); ++h) {
    if (FindU32(m_postalHits[h].collected, id) >= 0) return true;
  }
  return false;
}

bool CandidateSetStore::IsLinkedToPostalCode(std::uint32_t id, std::uint32_t value) const {
  if (m_postalHits.IsEmpty()) return false;
  const StoredId stored = StoredIdOf(id);
  bool seen = false;
  bool linked = false;
  for (std::uint64_t h = 0; h < m_postalHits.Count(); ++h) {
    const WordHit& hit = m_postalHits[h];
    // Starting from seen means that once one hit holds the id, each later hit is treated as
    // holding it and goes straight to the link test.
    bool here = seen;
    for (std::uint64_t i = 0; i < hit.ids.Count() && !here; ++i) here = hit.ids[i] == stored;
    if (!here) continue;
    seen = true;
    // Only hits with a drop count of exactly 1 can prove the link through their collected ids.
    if (hit.info.dropCount == 1 && FindU32(hit.collected, value) >= 0) linked = true;
  }
  // An id found in no postal hit is never linked, even if the postal code sets hold the value;
  // those sets are only a fallback for an id that was seen.
  if (!seen) return false;
  if (linked) return true;
  const auto inSets = [value](const CandidateSetList& list) {
    for (std::uint64_t s = 0; s < list.Count(); ++s) {
      if (FindU32(list[s].ids, value) >= 0) return true;
    }
    return false;
  };
  return inSets(m_postalFirstSets) || inSets(m_postalSecondSets);
}

// With inSets only the first-with-second sets are asked; otherwise the word hits and then the
// postal hits' collected ids. The set and word-hit lookups are binary searches and need ascending
// ids.
bool CandidateSetStore::ContainsId(std::uint32_t id, bool inSets) const {
  if (inSets) {
    for (std::uint64_t s = 0; s < m_firstSecondSets.Count(); ++s) {
      if (SetHoldsId(m_firstSecondSets[s], id)) return true;
    }
    return false;
  }
  for (const WordHitList* list : {&m_firstHits, &m_secondHits}) {
    for (std::uint64_t h = 0; h < list->Count(); ++h) {
      if ((*list)[h].FindId(id) >= 0) return true;
    }
  }
  return IsLinkedId(id);
}

std::uint64_t CandidateSetStore::MaxPostalCodeHitSize() const {
  std::uint64_t most = 0;
  for (std::uint64_t h = 0; h < m_postalHits.Count(); ++h) {
    if (m_postalHits[h].ids.Count() > most) most = m_postalHits[h].ids.Count();
  }
  return most;
}

// Adds up the counts taken from the word entries, not the lengths of the id lists held in the
// hits.
std::uint64_t CandidateSetStore::TotalWordHitSize() const {
  std::uint64_t total = 0;
  for (const WordHitList* list : {&m_firstHits, &m_secondHits}) {
    for (std::uint64_t h = 0; h < list->Count(); ++h) total += (*list)[h].info.idCount;
  }
  return total;
}

// Counts occurrences, so a sub id listed three times in one set adds 3. Second-pair, full-match
// and triple sets are left out.
std::uint64_t CandidateSetStore::CountSubIdInSets(std::uint32_t value) const {
  std::uint64_t n = 0;
  for (const CandidateSetList* list : {&m_postalFirstSets, &m_firstSecondSets, &m_postalSecondSets}) {
    for (std::uint64_t s = 0; s < list->Count(); ++s) {
      const U32List& subIds = (*list)[s].subIds;
      for (std::uint64_t i = 0; i < subIds.Count(); ++i) n += subIds.Items()[i] == value ? 1 : 0;
    }
  }
  return n;
}

std::uint64_t CandidateSetStore::CountSubIdInWordHits(std::uint32_t value) const {
  std::uint64_t n = 0;
  for (const WordHitList* list : {&m_firstHits, &m_secondHits}) {
    for (std::uint64_t h = 0; h < list->Count(); ++h) {
      const WordHit& hit = (*list)[h];
      for (std::uint64_t i = 0; i < hit.subIds.Count(); ++i) n += hit.SubId(i) == value ? 1 : 0;
    }
  }
  return n;
}

bool CandidateSetStore::AreWordHitsSpecific() const {
  for (std::uint64_t h = 0; h < m_firstHits.Count(); ++h) {
    const WordHit& hit = m_firstHits[h];
    // The entry must count at least ten times as many ids as the hit's size: with idCount 500,
    // size 50 passes and size 60 fails. An entry count of 0 is ignored.
    if (hit.info.idCount > 0 && hit.info.idCount < 10 * hit.Size()) return false;
  }
  for (std::uint64_t h = 0; h < m_secondHits.Count(); ++h) {
    const WordHit& hit = m_secondHits[h];
    // Second hits face the same ratio only above an entry count of 100.
    if (hit.info.idCount > 100 && hit.info.idCount < 10 * hit.Size()) return false;
  }
  return true;
}

void CandidateSetStore::ClearWordHitPass0Marks() {
  for (WordHitList* list : {&m_firstHits, &m_secondHits}) {
    // Only pass 0 is reopened: NextWordHit(false) can offer these hits again, while their pass 1
    // marks stay.
    for (std::uint64_t h = 0; h < list->Count(); ++h) (*list)[h].info.marks[kMarkPass0Done] = 0;
  }
}

template <typename Visit>
void CandidateSetStore::ForEachLinkedRecord(const WordHit& hit, std::uint32_t id,
                                            Visit visit) const {
  // The whole list is walked rather than searched with FindId, because an id may occur several
  // times, each with its own sub id.
  for (std::uint64_t i = 0; i < hit.ids.Count() && i < hit.subIds.Count(); ++i) {
    if (hit.Id(i) != id) continue;
    const std::uint32_t s = hit.SubId(i);
    // A sub id of 0 leads to no record and is passed over, whereas an empty record ends the whole
    // walk.
    if (s == 0) continue;
    const IdRecord record = m_tables.ReadIdRecord(s);
    if (record.count == 0) return;
    visit(record);
  }
}

void CandidateSetStore::CollectLinkedIdsFor(const WordHit& hit, U32List& out,
                                            std::uint32_t id) const {
  // The output is emptied first, so an id without linked records leaves an empty list and not the
  // previous result.
  out.ReleaseStorage();
  RangeBuffer<StoredId> linked(m_pAllocator, 1);
  ForEachLinkedRecord(hit, id, [&](const IdRecord& record) {
    m_tables.ReadIdList1(record, linked);
    for (std::uint64_t k = 0; k < linked.Count(); ++k) {
      AppendDistinct(out, IdValue(linked[k]), kMaxListedIds);
    }
  });
}

void CandidateSetStore::CollectLinkedPairs(const WordHit& hit, U32List& outFirst,
                                           U32List& outSecond, std::uint32_t id,
                                           bool filtered) const {
  outFirst.ReleaseStorage();
  outSecond.ReleaseStorage();
  // These live outside the callback, so the comparison with the last pair carries on from one
  // record to the next.
  std::uint32_t lastFirst = 0;
  std::uint32_t lastSecond = 0;
  RangeBuffer<StoredId> list1(m_pAllocator, 1);
  RangeBuffer<StoredId> list2(m_pAllocator, 1);
  RangeBuffer<StoredId> list3(m_pAllocator, 1);
  ForEachLinkedRecord(hit, id, [&](const IdRecord& record) {
    m_tables.ReadIdList2(record, list2);
    m_tables.ReadIdList3(record, list3);
    if (filtered) m_tables.ReadIdList1(record, list1);
    // Only positions that every list read holds.
    std::uint64_t n = list2.Count() < list3.Count() ? list2.Count() : list3.Count();
    if (filtered && list1.Count() < n) n = list1.Count();
    // Checking outFirst alone is enough, as both outputs grow together and stay paired by
    // position.
    for (std::uint64_t k = 0; k < n && outFirst.Count() < kMaxListedIds; ++k) {
      if (filtered && !IsFilterId(IdValue(list1[k]))) continue;
      const std::uint32_t a = IdValue(list2[k]);
      const std::uint32_t b = IdValue(list3[k]);
      // Both values must differ from the last pair taken: from (4,7), (4,9), (5,7), (6,8) only
      // (4,7) and (6,8) are kept. As both start at 0, a leading pair with a 0 in it is dropped.
      if (a != lastFirst && b != lastSecond) {
        AppendU32(outFirst, a);
        AppendU32(outSecond, b);
        lastFirst = a;
        lastSecond = b;
      }
    }
  });
}

}  // namespace QV
