// WordPairMatcher: which reference ids are linked to a postal-code key and
// also posted under a word? A short-lived object on the caller's stack: one
// first word (a postal code, looked up in the postal-code index), any
// number of second words (looked up in the word index).
//
//     WordPairMatcher m(allocator, tables);
//     m.SetFirstWord(postalCode);
//     if (m.Intersect(word)) { ... m.Result().ids ... }
//
// Postings of more than 5,000 ids are not read (the hit keeps empty
// ranges); a postal code whose postings change id more than 500 times
// links nothing. No lookup is counted anywhere.
//
// Errors: reads outside a table raise AssertException, allocation failures
// OutOfMemoryException.
//
// Thread-safety: one matcher per caller.

#ifndef QV_PROCESSORS_WORDPAIRMATCHER_H
#define QV_PROCESSORS_WORDPAIRMATCHER_H

#include "processors/search/CandidateSetStore.h"

namespace QV {

class WordPairMatcher {
 public:
  WordPairMatcher(ZBRL::Allocator* allocator, const DatabaseTables& tables);
  WordPairMatcher(const WordPairMatcher&) = delete;
  WordPairMatcher& operator=(const WordPairMatcher&) = delete;

  void SetFirstWord(const UniString& text);
  void SetSecondWord(const UniString& text);
  // The first hit's linked ids that the second word posts; true when any.
  bool Intersect(const UniString& text);
  // Linked ids of the first hit, large postal codes refused.
  void CollectLinkedIds();

  const WordHit& FirstHit() const { return m_first; }
  const WordHit& SecondHit() const { return m_second; }
  const CandidateSet& Result() const { return m_result; }

 private:
  // Record number, key, mark and entry values of `hit`; false (both
  // ranges emptied) unless the entry holds 1 to 5,000 ids.
  bool TakeEntry(WordHit& hit, int index, std::uint32_t record, const UniString& text);
  // The record of `text` in index `index`, 0 when absent or not a key.
  std::uint32_t Find(int index, const UniString& text) const;

  ZBRL::Allocator* m_pAllocator;
  DatabaseTables m_tables;
  WordHit m_first;
  WordHit m_second;
  CandidateSet m_result;
};

}  // namespace QV

#endif  // QV_PROCESSORS_WORDPAIRMATCHER_H
