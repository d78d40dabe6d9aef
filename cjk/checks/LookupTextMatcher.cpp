// LookupTextMatcher.

#include "cjk/checks/LookupTextMatcher.h"

#include "base/Exceptions.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Tests a candidate by reading the text of one id after another, parsing it into a single shared
// record and comparing one field until something matches. MatchKind2 and MatchKind3 first choose
// which id list to scan, and the narrowed lists live in the id set, not here. The flags remember
// successful narrowings only, so a failed one is tried again on a later call. MatchKind3 reads the
// flag that MatchKind2 sets, so calling MatchKind2 first can change the list it scans.
LookupTextMatcher::LookupTextMatcher(ZBRL::Allocator* allocator, IdSet* idSet,
                                     const LookupTextTables* tables)
    : m_pAllocator(allocator), m_pIdSet(idSet), m_pTables(tables), m_tRecord(allocator) {}

UniString LookupTextMatcher::ReadText(const ArrayView<LookupSlot>& slots, std::uint32_t id) const {
  // ReadLookupString checks the id against the slots and the whole text
  // range against the character table before it reads. A charset code the
  // decoder does not know would quietly give an empty text for every id:
  // the table set is refused instead.
  if (m_pTables->charset >= kCharsetCodeCount) {
    throw ZBRL::Exception::AssertException("charset < kCharsetCodeCount");
  }
  return ReadLookupString(m_pAllocator, m_pTables->database.cache, slots, m_pTables->characters, id,
                          m_pTables->charset);
}

bool LookupTextMatcher::MatchSearchList(const UniString& candidate) {
  const RangeBuffer<StoredId>& ids = m_pIdSet->Compound().ids;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    m_tRecord.ParseStreetRecord(ReadText(m_pTables->searchSlots, IdValue(ids[i])));
    // A hit leaves its parsed text in the record; after a miss the record holds the last id tried,
    // or its earlier content if the list was empty.
    if (m_tRecord.StreetEquals(candidate)) return true;
  }
  return false;
}

bool LookupTextMatcher::MatchListL2(const UniString& candidate, const RangeBuffer<StoredId>& ids) {
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    m_tRecord.ParseAreaRecord(ReadText(m_pTables->kindSlots, IdValue(ids[i])));
    if (m_tRecord.L2Equals(candidate)) return true;
  }
  return false;
}

bool LookupTextMatcher::MatchListL3(const UniString& candidate, const RangeBuffer<StoredId>& ids) {
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    m_tRecord.ParseAreaRecord(ReadText(m_pTables->kindSlots, IdValue(ids[i])));
    if (m_tRecord.L3Matches(candidate)) return true;
  }
  return false;
}

bool LookupTextMatcher::MatchKind2(const UniString& candidate) {
  if (!m_bCommon12) m_bCommon12 = m_pIdSet->CombineKinds(1, 2);
  // Without a successful narrowing the full kind 2 list is scanned, so a failed combine widens the
  // search instead of ending it.
  return MatchListL2(candidate, m_bCommon12 ? m_pIdSet->Result(2).ids : m_pIdSet->Kind(2).ids);
}

bool LookupTextMatcher::MatchKind3(const UniString& candidate) {
  const RangeBuffer<StoredId>& result = m_pIdSet->Result(3).ids;
  // Kinds 2 and 3 are combined only once kinds 1 and 2 have agreed and no kind 3 narrowing is in
  // force; otherwise the pair 1 and 3 is tried next.
  if (m_bCommon12 && !m_bCommon13 && !m_bCommon23) m_bCommon23 = m_pIdSet->CombineKinds(2, 3);
  if (m_bCommon23) return MatchListL3(candidate, result);
  if (!m_bCommon13) m_bCommon13 = m_pIdSet->CombineKinds(1, 3);
  if (m_bCommon13) return MatchListL3(candidate, result);
  // An earlier reload is reused only while it still holds ids; an empty result is intersected
  // again.
  if (m_bKind3Reloaded && result.Count() != 0) return MatchListL3(candidate, result);
  m_bKind3Reloaded = m_pIdSet->IntersectOwnWithKind(3);
  if (m_bKind3Reloaded) return MatchListL3(candidate, result);
  return MatchListL3(candidate, m_pIdSet->Kind(3).ids);
}

}  // namespace QV
