// CandidateSetStore: building the candidate sets from the three hit lists.

#include "processors/search/CandidateSetStore.h"

#include <algorithm>

#include "text/CharClass.h"

namespace QV {

namespace {

constexpr std::uint64_t kMaxPostalChanges = 500;

bool IsDigitChar(std::uint32_t cp) { return cp <= 0xFFFF && (CharClassOf(cp) & CC_DIGIT) != 0; }

// A key "<first>_..." of at least three characters: its first character,
// else 0.
std::uint32_t SlotKeyChar(const UniString& key) {
  if (key.GetCharLength() < 3 || key.CodePointAt(1) != '_') return 0;
  return key.CodePointAt(0);
}

// Two hits of the whole-text source (index 5) for different slots, keyed
// "<digit>_..." with different digits, stay apart even with equal postings.
bool AreDistinctSlotKeys(const HitInfo& x, const HitInfo& y) {
  if (x.sourceIndex != 5 || y.sourceIndex != 5 || x.slot == y.slot) return false;
  const std::uint32_t a = SlotKeyChar(x.keyText);
  const std::uint32_t b = SlotKeyChar(y.keyText);
  return a != 0 && b != 0 && a != b && IsDigitChar(a) && IsDigitChar(b);
}

template <typename List, typename Same>
void RemoveLaterDuplicates(List& list, Same same) {
  for (std::uint64_t k = list.Count(); k-- > 1;) {
    for (std::uint64_t j = k; j-- > 0;) {
      if (same(list[k], list[j])) {
        list.RemoveAt(k);
        break;
      }
    }
  }
}

// Removes the hits whose key begins with a slot digit in [low, high] and "_".
void RemoveSlotKeyedHits(WordHitList& list, std::uint32_t low, std::uint32_t high) {
  for (std::uint64_t i = 0; i < list.Count();) {
    const std::uint32_t c = SlotKeyChar(list[i].info.keyText);
    if (c >= low && c <= high) {
      list.RemoveAt(i);
    } else {
      ++i;
    }
  }
}

// Removes every pair of `full` from the sets of the lists: the same as
// RemovePair for each of its pairs, in one pass over each set.
void RemovePairsOf(const CandidateSet& full, CandidateSetList* const (&lists)[4],
                   ZBRL::Allocator* allocator) {
  const std::uint64_t n = full.ids.Count();
  if (n == 0) return;
  ZBRL::GrowableBuffer<std::uint64_t> keys(allocator, 0);
  keys.ReserveExactly(n);
  keys.SetCount(n);
  std::uint64_t* k = keys.Items();
  for (std::uint64_t i = 0; i < n; ++i) {
    k[i] = (static_cast<std::uint64_t>(full.ids.Items()[i]) << 32) | full.subIds.Items()[i];
  }
  std::sort(k, k + n);
  for (CandidateSetList* list : lists) {
    for (std::uint64_t s = 0; s < list->Count(); ++s) {
      CandidateSet& set = (*list)[s];
      std::uint32_t* ids = set.ids.Items();
      std::uint32_t* subIds = set.subIds.Items();
      std::uint64_t kept = 0;
      for (std::uint64_t i = 0; i < set.ids.Count(); ++i) {
        const std::uint64_t key = (static_cast<std::uint64_t>(ids[i]) << 32) | subIds[i];
        if (std::binary_search(k, k + n, key)) continue;
        ids[kept] = ids[i];
        subIds[kept] = subIds[i];
        ++kept;
      }
      set.ids.SetCount(kept);
      set.subIds.SetCount(kept);
    }
  }
}

}  // namespace

void RemoveDuplicateHits(WordHitList& list) {
  RemoveLaterDuplicates(list, [](const WordHit& x, const WordHit& y) {
    return x.IsDuplicateOf(y) && !AreDistinctSlotKeys(x.info, y.info);
  });
}

void RemoveDuplicateSets(CandidateSetList& list) {
  RemoveLaterDuplicates(list,
                        [](const CandidateSet& x, const CandidateSet& y) { return x.IsDuplicateOf(y); });
}

void RemovePair(CandidateSetList& list, std::uint32_t id, std::uint32_t subId) {
  for (std::uint64_t s = 0; s < list.Count(); ++s) {
    CandidateSet& set = list[s];
    std::uint32_t* ids = set.ids.Items();
    std::uint32_t* subIds = set.subIds.Items();
    std::uint64_t kept = 0;
    for (std::uint64_t i = 0; i < set.ids.Count(); ++i) {
      if (ids[i] == id && subIds[i] == subId) continue;
      ids[kept] = ids[i];
      subIds[kept] = subIds[i];
      ++kept;
    }
    set.ids.SetCount(kept);
    set.subIds.SetCount(kept);
  }
}

void FillDistinctSubIds(WordHitList& list) {
  for (std::uint64_t h = 0; h < list.Count(); ++h) {
    WordHit& hit = list[h];
    if (hit.collected.Count() != 0) continue;
    for (std::uint64_t i = 0; i < hit.subIds.Count(); ++i) {
      AppendDistinct(hit.collected, hit.SubId(i), kMaxListedIds);
    }
  }
}

void FillDistinctSubIds(CandidateSetList& list) {
  for (std::uint64_t s = 0; s < list.Count(); ++s) {
    CandidateSet& set = list[s];
    if (set.distinctSubIds.Count() != 0) continue;
    for (std::uint64_t i = 0; i < set.subIds.Count(); ++i) {
      AppendDistinct(set.distinctSubIds, set.subIds.Items()[i], kMaxListedIds);
    }
  }
}

void CandidateSetStore::CollectLinkedIds(WordHit& hit, bool allowLarge) {
  CollectPostalLinkedIds(m_tables, m_pAllocator, hit, allowLarge);
}

void CollectPostalLinkedIds(const DatabaseTables& tables, ZBRL::Allocator* allocator, WordHit& hit,
                            bool allowLarge) {
  hit.collected.ReleaseStorage();
  const std::uint64_t n = hit.subIds.Count();
  if (n == 0) return;
  std::uint64_t changes = 0;
  for (std::uint64_t i = 1; i < n && i < hit.ids.Count(); ++i) {
    if (hit.ids[i] != hit.ids[i - 1]) ++changes;
  }
  const bool large = changes > kMaxPostalChanges;
  if (large && !allowLarge) return;
  RangeBuffer<StoredId> linked(allocator, 1);
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint32_t s = hit.SubId(i);
    if (s == 0) continue;
    const IdRecord record = tables.ReadIdRecord(s);
    if (record.count == 0) break;
    tables.ReadIdList1(record, linked);
    for (std::uint64_t k = 0; k < linked.Count(); ++k) {
      AppendDistinct(hit.collected, IdValue(linked[k]), kMaxListedIds);
    }
  }
  if (large && hit.collected.Count() > n / 10) hit.collected.ReleaseStorage();
}

void CandidateSetStore::IntersectThree(CandidateSet& set, const WordHit& third,
                                       const WordHit& first, const WordHit& second) {
  const std::uint64_t q0 = set.ids.Count();
  std::uint64_t j = 0;
  std::uint64_t k = 0;
  for (std::uint64_t i = 0; i < third.ids.Count(); ++i) {
    const std::uint32_t c = third.Id(i);
    bool known = false;
    for (std::uint64_t q = 0; q < q0 && !known; ++q) known = set.ids.Items()[q] == c;
    if (known) continue;
    while (j < first.ids.Count() && first.Id(j) < c) ++j;
    while (k < second.ids.Count() && second.Id(k) < c) ++k;
    if (j < first.ids.Count() && k < second.ids.Count() && first.ids[j] == third.ids[i] &&
        second.ids[k] == third.ids[i]) {
      set.Append(c, first.SubId(j));
      ++j;
      ++k;
    }
  }
}

CandidateSet& CandidateSetStore::TargetSet(CandidateSetList& list) {
  if (!list.IsEmpty() && !list[list.Count() - 1].HasIds()) return list[list.Count() - 1];
  return list.AppendNew();
}

void CandidateSetStore::BuildCandidateSets(bool allowLarge) {
  WordHitList& A = m_postalHits;
  WordHitList& B = m_firstHits;
  WordHitList& C = m_secondHits;
  RemoveDuplicateHits(A);
  RemoveDuplicateHits(B);
  RemoveDuplicateHits(C);
  RemoveSlotKeyedHits(B, '2', '8');
  RemoveSlotKeyedHits(C, '1', '1');
  for (std::uint64_t a = 0; a < A.Count(); ++a) CollectLinkedIds(A[a], allowLarge);

  // Postal codes against the first and the second words.
  const auto pairWithPostal = [&](WordHitList& words, CandidateSetList& sets) {
    for (std::uint64_t a = 0; a < A.Count(); ++a) {
      for (std::uint64_t b = 0; b < words.Count(); ++b) {
        CandidateSet& target = TargetSet(sets);
        target.IntersectCollectedIds(A[a], words[b]);
        target.info.marks[kMarkBuilt] = 1;
      }
    }
  };
  pairWithPostal(B, m_postalFirstSets);
  pairWithPostal(C, m_postalSecondSets);

  CandidateSet& P = m_fullMatch;
  CandidateSet& Q = m_triple;
  if (m_bTripleEnabled != 0 && !B.IsEmpty()) {
    for (std::uint64_t x = 0; x < C.Count(); ++x) {
      if (C[x].info.slot != 3) continue;
      for (std::uint64_t y = 0; y < B.Count(); ++y) {
        for (std::uint64_t z = 0; z < C.Count(); ++z) {
          if (C[z].info.slot != 2) continue;
          const HitInfo& hx = C[x].info;
          const HitInfo& hy = B[y].info;
          const HitInfo& hz = C[z].info;
          if (hx.recordNumber == hy.recordNumber || hx.recordNumber == hz.recordNumber ||
              hy.recordNumber == hz.recordNumber) {
            continue;
          }
          if (hy.candidates.Intersects(hz.candidates) && hy.candidates.Intersects(hx.candidates) &&
              hz.candidates.Intersects(hx.candidates)) {
            IntersectThree(Q, C[x], B[y], C[z]);
            Q.info.slot = 3;
          }
        }
      }
    }
  }
  for (std::uint64_t i = 0; i < Q.subIds.Count(); ++i) {
    AppendDistinct(Q.distinctSubIds, Q.subIds.Items()[i], kMaxListedIds);
  }

  if (!Q.HasIds()) {
    m_bTripleEnabled = 0;
    for (std::uint64_t y = 0; y < B.Count(); ++y) {
      for (std::uint64_t z = 0; z < C.Count(); ++z) {
        if (B[y].info.recordNumber == C[z].info.recordNumber ||
            !B[y].info.candidates.Intersects(C[z].info.candidates)) {
          continue;
        }
        TargetSet(m_firstSecondSets).IntersectHitIds(B[y], C[z]);
      }
    }
    for (std::uint64_t x = 0; x < C.Count(); ++x) {
      if (C[x].info.slot != 3) continue;
      for (std::uint64_t z = 0; z < C.Count(); ++z) {
        if (C[z].info.slot != 2 || C[z].info.recordNumber == C[x].info.recordNumber ||
            !C[z].info.candidates.Intersects(C[x].info.candidates)) {
          continue;
        }
        TargetSet(m_secondPairSets).IntersectHitIds(C[x], C[z]);
      }
    }
    CandidateSetList& G = m_secondPairSets;
    if (G.Count() >= 2 && !G[G.Count() - 1].HasIds()) G.PopLast();
  }

  // What the postal/first and the first/second sets share is a full match.
  // The set stops growing at kMaxFullMatchIds ids: the test of an id
  // against it is a linear scan.
  CandidateSetList& D = m_postalFirstSets;
  CandidateSetList& E = m_firstSecondSets;
  for (std::uint64_t d = 0; d < D.Count() && P.ids.Count() < kMaxFullMatchIds; ++d) {
    for (std::uint64_t i = 0; i < D[d].ids.Count() && P.ids.Count() < kMaxFullMatchIds; ++i) {
      const std::uint32_t u = D[d].ids.Items()[i];
      for (std::uint64_t e = 0; e < E.Count() && P.ids.Count() < kMaxFullMatchIds; ++e) {
        // E's ids ascend (merged from ascending postings): the first
        // position of u by bisection.
        const std::uint32_t* first = E[e].ids.Items();
        const std::uint32_t* last = first + E[e].ids.Count();
        const std::uint32_t* at = std::lower_bound(first, last, u);
        if (at == last || *at != u) continue;
        const std::uint32_t w = E[e].subIds.Items()[at - first];
        const std::int64_t there = FindU32(P.ids, u);
        if (there < 0 || P.subIds.Items()[there] != w) P.Append(u, w);
        AppendDistinct(P.distinctSubIds, w, kMaxFullMatchIds);
      }
    }
  }
  P.info.marks[kMarkBuilt] = 1;
  CandidateSetList* partial[] = {&D, &E, &m_postalSecondSets, &m_secondPairSets};
  for (CandidateSetList* list : partial) RemoveDuplicateSets(*list);
  RemovePairsOf(P, partial, m_pAllocator);
  FillDistinctSubIds(B);
  FillDistinctSubIds(C);
  FillDistinctSubIds(D);
  FillDistinctSubIds(m_postalSecondSets);
  FillDistinctSubIds(E);
  FillDistinctSubIds(m_secondPairSets);
}

}  // namespace QV
