// CountryProcessor: one variant of a completed search text tried as a key
// of the word index, and the matching of the entry it finds.

#include "processors/search/CandidateSetStore.h"
#include "processors/base/CountryProcessor.h"

namespace QV {

bool CountryProcessor::TryLookupKey(UniString& text) {
  text.Truncate(static_cast<std::int32_t>(kKeyCharacters));
  WordEntryValues entry{};
  const std::uint32_t record = FindKeyEntry(text, entry);
  if (record == 0) return false;
  m_lookupResult.position = record;
  m_lookupResult.values[0] = entry.value;
  m_lookupResult.values[1] = entry.count;
  m_lookupResult.values[2] = entry.idOffset;
  m_lookupResult.values[3] = entry.subIdOffset;
  m_lookupResult.text.AssignOrClear(text);
  MatchLookupResultEntries(false);
  return !HasExactStreetCandidate();
}

// The lookup result's entry is read as the current group: each of its
// (id, sub-id) pairs is matched against the input from the saved match
// state, and the acceptable ones are recorded. Without `keepLookup` the
// group store's lookup records are reset first, so that no pair counts as
// read before.
void CountryProcessor::MatchLookupResultEntries(bool keepLookup) {
  if (!HasReferenceTables() || m_lookupResult.values[1] == 0) return;
  if (!keepLookup) m_pGroupStore->ResetLookup();
  ProcessorSnapshot snapshot(m_pAllocator);
  SaveSnapshot(snapshot);
  m_usCurrentGroupKey.AssignOrClear(m_lookupResult.text);
  m_currentGroupIds.Select(m_lookupResult.values[1], m_lookupResult.values[2],
                           m_lookupResult.values[3]);
  ReadCurrentGroup(false);
  RestoreSnapshot(snapshot);
}

}  // namespace QV
