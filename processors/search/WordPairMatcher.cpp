// WordPairMatcher: a postal code's linked ids against a word's postings.

#include "processors/search/WordPairMatcher.h"

namespace QV {

// Finds the ids shared by one postal code and a word. SetFirstWord must come first: it loads the
// postal code's postings and collects the linked ids, which Intersect then compares with the
// postings of each word it is given. A record number of 0 in either hit means there is nothing to
// compare.
WordPairMatcher::WordPairMatcher(ZBRL::Allocator* allocator, const DatabaseTables& tables)
    : m_pAllocator(allocator), m_tables(tables), m_first(allocator), m_second(allocator),
      m_result(allocator) {}

std::uint32_t WordPairMatcher::Find(int index, const UniString& text) const {
  if (text.IsEmpty() || text.GetCharLength() > kKeyCharacters) return 0;
  return m_tables.file->Index(index).FindText(m_tables.cache, text);
}

void WordPairMatcher::SetFirstWord(const UniString& text) {
  const std::uint32_t record = Find(kPostalCodeIndex, text);
  if (record == 0) {
    m_first.info.recordNumber = 0;
    m_second.info.recordNumber = 0;
  } else {
    if (!TakeEntry(m_first, kPostalCodeIndex, record, text)) {
      // TakeEntry has emptied only the ids and sub-ids. Without this, the linked ids of an earlier
      // postal code would remain and be intersected.
      m_first.collected.ReleaseStorage();
      return;
    }
    m_tables.ReadIds(m_first.info.subIdOffset, m_first.info.idCount, m_first.subIds);
    m_tables.ReadIds(m_first.info.idOffset, m_first.info.idCount, m_first.ids);
  }
  CollectLinkedIds();
}

void WordPairMatcher::SetSecondWord(const UniString& text) {
  const std::uint32_t record = Find(kWordIndex, text);
  m_second.info.recordNumber = record;
  // Ids of the previous word may stay in m_second, but the record number 0 keeps Intersect from
  // using them.
  if (record == 0) return;
  if (TakeEntry(m_second, kWordIndex, record, text)) {
    m_tables.ReadIds(m_second.info.idOffset, m_second.info.idCount, m_second.ids);
  }
}

bool WordPairMatcher::TakeEntry(WordHit& hit, int index, std::uint32_t record,
                                const UniString& text) {
  hit.info.recordNumber = record;
  hit.info.keyText.AssignOrClear(text);
  hit.info.marks[kMarkPostalIndex] = index == kPostalCodeIndex ? 1 : 0;
  hit.info.SetEntry(ReadWordEntryRecord(m_tables, index, record));
  const std::uint32_t n = hit.info.idCount;
  if (n >= 1 && n <= kMaxHitIds) return true;
  hit.ids.ReleaseStorage();
  hit.subIds.ReleaseStorage();
  return false;
}

bool WordPairMatcher::Intersect(const UniString& text) {
  SetSecondWord(text);
  // Cleared before the check, so a missing word gives an empty result and not the previous one.
  m_result.ids.Clear();
  if (m_first.info.recordNumber != 0 && m_second.info.recordNumber != 0) {
    IntersectCollectedIdsOnly(m_result.ids, m_first, m_second);
  }
  return m_result.HasIds();
}

void WordPairMatcher::CollectLinkedIds() {
  CollectPostalLinkedIds(m_tables, m_pAllocator, m_first, false);
}

}  // namespace QV
