// Follow-ups of the group reading: the compass variants of the current
// lookup key, and the Canadian reading of a main candidate set of one entry
// (partial postal codes).

#include "processors/base/CountryProcessor.h"
#include "processors/base/ProcessorSnapshot.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The compass words tried after a street key, in this order.
constexpr const char* kCompassWords[] = {"N", "S", "E", "W", "NE", "SE", "NW", "SW"};

UniString Word(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AppendAscii(text);
  return out;
}

}  // namespace

// The text (cut to the index's key length) becomes the first store's
// selection and its group is read; the answer says whether that settled
// the street.
bool CountryProcessor::ReadKeyGroup(const UniString& text) {
  if (!HasReferenceTables()) return false;
  UniString key(m_pAllocator, text);
  key.Truncate(static_cast<std::int32_t>(kKeyCharacters));
  if (!m_generalLookup.SelectKey(key)) return false;
  m_usCurrentGroupKey.AssignOrClear(key);
  m_currentGroupIds.Select(m_generalLookup.m_ui32SelectionIdCount,
                           m_generalLookup.m_ui32SelectionIdOffset,
                           m_generalLookup.m_ui32SelectionSubIdOffset);
  ReadCurrentGroup(false);
  return !HasStrongStreetResults();
}

void CountryProcessor::TryCompassKeys() {
  m_bSkipFollowUp = 1;
  const InputTermRow& streets = m_inputTermRows[kTermStreet];
  // The current lookup key is read afresh for every variant: a variant that
  // was found but did not settle the street became the current key.
  const UniString& key = m_generalLookup.m_usSelectionKey;
  for (std::uint64_t i = 0; i < streets.Count(); ++i) {
    const InputTerm& term = streets[i];
    if (!term.m_usNameVariant.IsEmpty()) continue;
    const UniString& a = AlternateName(term);
    if (!a.IsEmpty() && key.EndsWith(a)) {
      for (const char* c : kCompassWords) {
        const std::int64_t at = static_cast<std::int64_t>(key.GetCharLength()) -
                                static_cast<std::int64_t>(a.GetCharLength());
        UniString w(m_pAllocator, key);
        if (at <= 0) {
          EmptyText(w);
        } else {
          w.Truncate(static_cast<std::int32_t>(at));
        }
        w.AppendAscii(c);
        w.Append(a);
        if (ReadKeyGroup(w)) return;
      }
    }
    for (const char* c : kCompassWords) {
      UniString w(m_pAllocator, key);
      w.Append(Word(m_pAllocator, c));
      if (ReadKeyGroup(w)) return;
    }
  }
}

void CountryProcessor::ReadCanadianMainSet(const WordHit& set) {
  const bool filter = m_candidateSets.FilterIds().Count() != 0;
  U32List ids(m_pAllocator, 1);
  U32List subIds(m_pAllocator, 1);
  for (std::uint64_t s = 0; s < set.collected.Count(); ++s) {
    const std::uint32_t scope = set.collected.Items()[s];
    MatchElementAgainstReference(scope);
    if (m_matchState.m_emPostalCode.m_i32Score <= 799999) continue;
    ProcessorSnapshot snapshot(m_pAllocator);
    SaveSnapshot(snapshot);
    m_candidateSets.CollectLinkedPairs(set, ids, subIds, scope, filter);
    if (filter && ids.Count() == 0) {
      m_candidateSets.CollectLinkedPairs(set, ids, subIds, scope, false);
    }
    // A scope id without any pair has no record to read: the next one.
    if (ids.Count() == 0) continue;
    m_ui32RecordIndex = ids.Items()[0];
    m_ui32LookupId = subIds.Items()[0];
    if (!IsMatchAcceptable()) continue;
    TakeReferenceTextForPair(subIds.Items()[0], ids.Items()[0]);
    FetchReferenceRecord(snapshot);
    // A full ranking list of perfect results after more than 100 scope ids
    // ends the reading; the state is not put back.
    if (m_bResultsCut != 0 && s > 100 && StatesInUse() == kMaxRankedCandidates &&
        m_i32BestScore == 1000000) {
      return;
    }
    RestoreSnapshot(snapshot);
  }
}

void CountryProcessor::ReadMainSet(std::uint64_t set) {
  if (set >= MainSetCount()) return;
  const InputTermRow& codes = m_inputTermRows[kLookupTermRow];
  if (m_eCountry == Country::kCAN && codes.Count() != 0 &&
      StreetKeyWord(codes[0]).GetCharLength() <= 5) {
    ReadCanadianMainSet(m_candidateSets.PostalCodeHits()[set]);
    return;
  }
  ReadMainSetEntries(set, false);
}

}  // namespace QV
