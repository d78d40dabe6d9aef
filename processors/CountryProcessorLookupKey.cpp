// CountryProcessor: one variant of a completed search text tried as a key
// of the word index.

#include "processors/CandidateSetStore.h"
#include "processors/CountryProcessor.h"

namespace QV {

bool CountryProcessor::TryLookupKey(UniString& text) {
  text.Truncate(static_cast<std::int32_t>(kKeyCharacters));
  if (text.IsEmpty() || !HasReferenceTables()) return false;
  const KeyIndex& index = m_referenceFile->Index(kWordIndex);
  if (index.keyCount == 0) return false;
  std::uint8_t key[kKeyCharacters];
  const std::uint32_t n = ExportKeyBytes(text, kKeyCharacters, key);
  const std::uint32_t record = index.Find(m_referenceTables.cache, key, n);
  if (record == 0) return false;
  const WordEntryValues entry = ReadWordEntryRecord(m_referenceTables, kWordIndex, record);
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

// Stand-in: the exact-street test comes with the element corrections of the
// reference search; without a search summary there is no exact street
// candidate.
bool CountryProcessor::HasExactStreetCandidate() const { return false; }

}  // namespace QV
