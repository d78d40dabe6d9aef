// PostalCodeLookup: a postal code and its localities, over the word pair
// matcher.

#include "processors/search/PostalCodeLookup.h"

namespace QV {

// Runs both look-ups through one word pair matcher: Load sets its first word and MatchesLocality
// intersects a second with it, so Load has to come first.
PostalCodeLookup::PostalCodeLookup(ZBRL::Allocator* allocator, const DatabaseTables& tables)
    : m_bTables(tables.file != nullptr), m_matcher(allocator, tables), m_key(allocator) {}

void PostalCodeLookup::Load(const UniString& postalCode) {
  if (!m_bTables || postalCode.IsEmpty()) return;
  m_matcher.SetFirstWord(postalCode);
  if (m_matcher.FirstHit().info.recordNumber != 0) m_key.AssignOrClear(postalCode);
}

bool PostalCodeLookup::MatchesLocality(const UniString& locality) {
  // Cleared before the early return, so an empty locality does not keep the previous call's
  // answer.
  m_bLocalityKey = false;
  if (!m_bTables || locality.IsEmpty()) return false;
  const bool shared = m_matcher.Intersect(locality);
  m_bLocalityKey = m_matcher.SecondHit().info.recordNumber != 0;
  return shared;
}

}  // namespace QV
