// CountryProcessor: one variant of a completed search text tried as a key
// of the word index.

#include "processors/CandidateSetStore.h"
#include "processors/CountryProcessor.h"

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

// Stand-in: matching the lookup result's entries comes with the reference
// search ("Candidate records, search keys, reference search"); nothing is
// matched until then.
void CountryProcessor::MatchLookupResultEntries(bool) {}

}  // namespace QV
