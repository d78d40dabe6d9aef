// PostalCodeLookup: one postal code of the reference data and the localities
// that belong to it. A short-lived object on the caller's stack, built on
// the processor's reference tables.
//
//     PostalCodeLookup lookup(allocator, tables);
//     lookup.Load(word);                    // the postal-code index
//     if (lookup.Key().GetCharLength() == length) ...
//     if (lookup.MatchesLocality(name)) ... // the word index, linked ids
//
// Tables without a reference file find nothing. Keys longer than the
// indexes hold are never found.
//
// Errors: reads outside a table raise AssertException, allocation failures
// OutOfMemoryException.
//
// Thread-safety: one lookup per caller.

#ifndef QV_PROCESSORS_POSTALCODELOOKUP_H
#define QV_PROCESSORS_POSTALCODELOOKUP_H

#include "processors/search/WordPairMatcher.h"

namespace QV {

class PostalCodeLookup {
 public:
  PostalCodeLookup(ZBRL::Allocator* allocator, const DatabaseTables& tables);
  PostalCodeLookup(const PostalCodeLookup&) = delete;
  PostalCodeLookup& operator=(const PostalCodeLookup&) = delete;

  // Looks `postalCode` up as a postal-code key and makes it the loaded
  // postal code; a key that is found becomes Key(), a miss leaves the key
  // found before (and loads nothing).
  void Load(const UniString& postalCode);
  // The key of the last postal code found; empty before any find.
  const UniString& Key() const { return m_key; }
  // Looks `locality` up as a locality key (IsLocalityKey() tells the
  // outcome) and answers whether it shares a linked id with the loaded
  // postal code.
  bool MatchesLocality(const UniString& locality);
  // True when the last MatchesLocality text was a locality key.
  bool IsLocalityKey() const { return m_bLocalityKey; }

 private:
  bool m_bTables;
  WordPairMatcher m_matcher;
  UniString m_key;
  bool m_bLocalityKey = false;
};

}  // namespace QV

#endif  // QV_PROCESSORS_POSTALCODELOOKUP_H
