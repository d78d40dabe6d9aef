// WordPairMatcher: a postal code's linked ids against a word's postings.

#include "processors/WordPairMatcher.h"

namespace QV {

WordPairMatcher::WordPairMatcher(ZBRL::Allocator* allocator, const DatabaseTables& tables)
    : m_pAllocator(allocator), m_tables(tables), m_first(allocator), m_second(allocator),
      m_result(allocator) {}

// Record number 0 means not found; empty text and text longer than kKeyCharacters get it without a
// lookup.
std::uint32_t WordPairMatcher::Find(int index, const UniString& text) const {
  if (text.IsEmpty() || text.GetCharLength() > kKeyCharacters) return 0;
  return m_tables.file->Index(index).FindText(m_tables.cache, text);
}

void WordPairMatcher::SetFirstWord(const UniString& text) {
  const std::uint32_t record = Find(kPostalCodeIndex, text);
  if (record == 0) {
    // The id lists are not emptied here; the zero record number is what keeps Intersect from using
    // them.
    m_first.info.recordNumber = 0;
    m_second.info.recordNumber = 0;
  } else {
    m_first.info.recordNumber = record;
    m_first.info.keyText.AssignOrClear(text);
    m_first.info.marks[kMarkPostalIndex] = 1;
    m_first.info.SetEntry(ReadWordEntryRecord(m_tables, kPostalCodeIndex, record));
    // With no ids or too many, the lists are released so that ids of an earlier postal code cannot
    // enter an intersection. The record number stays set.
    const std::uint32_t n = m_first.info.idCount;
    if (n < 1 || n > kMaxHitIds) {
      m_first.ids.ReleaseStorage();
      m_first.subIds.ReleaseStorage();
      m_first.collected.ReleaseStorage();
      return;
    }
    m_tables.ReadIds(m_first.info.subIdOffset, n, m_first.subIds);
    m_tables.ReadIds(m_first.info.idOffset, n, m_first.ids);
  }
  // This has to follow the reads above, since it collects from m_first.
  CollectLinkedIds();
}

void WordPairMatcher::SetSecondWord(const UniString& text) {
  const std::uint32_t record = Find(kWordIndex, text);
  // The number is stored before the return, so an unknown word also replaces the previous word's
  // record.
  m_second.info.recordNumber = record;
  if (record == 0) return;
  m_second.info.keyText.AssignOrClear(text);
  m_second.info.marks[kMarkPostalIndex] = 0;
  m_second.info.SetEntry(ReadWordEntryRecord(m_tables, kWordIndex, record));
  const std::uint32_t n = m_second.info.idCount;
  if (n < 1 || n > kMaxHitIds) {
    m_second.ids.ReleaseStorage();
    m_second.subIds.ReleaseStorage();
    return;
  }
  m_tables.ReadIds(m_second.info.idOffset, n, m_second.ids);
}

// SetFirstWord comes first; its postal code then stays in place while several words are tried.
// Each call replaces the second word and clears the previous result, so an unknown word yields
// false.
bool WordPairMatcher::Intersect(const UniString& text) {
  SetSecondWord(text);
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
