// CassMatcher: construction, the candidate store, reset and release.
#include "usa/matcher/CassMatcher.h"

#include <new>

#include "refdata/ContextCache.h"
#include "refdata/DatabaseManager.h"
#include "usa/CassProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

const UsDatabaseFile* UsDatabaseOf(const DatabaseManager* manager) {
  // Without a manager the matcher is still built, with a null database handle.
  return manager != nullptr ? manager->GetUsDatabase(Country::kUSA, kDatabaseBatchInteractive)
                            : nullptr;
}

// The street-alias database, a CASS file of the US layout.
constexpr int kStreetAliasFile = 1;

}  // namespace

CassMatcher::CassMatcher(ZBRL::Allocator* working, ZBRL::Allocator* region,
                         const DatabaseManager* manager, ContextCache* blockCache,
                         ContextCache* contextCache)
    : m_pAllocator(working),
      m_pRegion(region),
      m_pDatabaseManager(manager),
      m_pBlockCache(blockCache),
      m_usTables{working, UsDatabaseOf(manager), blockCache},
      m_pStreetAliasDatabase(manager != nullptr ? manager->GetCassUsFile(kStreetAliasFile)
                                                : nullptr),
      m_pEmbeddedTables(contextCache != nullptr ? contextCache->GetEmbeddedTables() : nullptr),
      m_pContextCache(contextCache),
      m_visitedIds(region, kIdSetCapacity),
      m_seenRecordKeys(region, kIdSetCapacity),
      m_usedStreetKeys(region, kIdSetCapacity),
      m_workItems(region, kWorkItemCapacity),
      m_candidates(region, 1) {
  // The list starts with one slot and grows here to 9,301, above the 9,000 that AddCandidate
  // allows, so adding candidates does not have to move the array.
  m_candidates.ReserveExactly(kCandidateCapacity);
}

// The list holds bare pointers, so the candidates must be destroyed explicitly.
CassMatcher::~CassMatcher() { DestroyCassCandidateList(m_candidates); }

bool CassMatcher::AddCandidate() {
  if (m_stCandidatesAdded >= kMaxCandidates) return false;
  // Tests the working allocator although the candidate itself is taken from the region.
  if (m_pAllocator->GetFreeBytes() <= kMinFreeBytes) return false;
  // Room is made before the candidate is built, so a refused growth cannot leave a candidate that
  // no list owns.
  if (m_candidates.Count() + 1 > m_candidates.Capacity()) {
    m_candidates.Reserve(m_candidates.Count() + 1);
  }
  void* storage = ZBRL::Allocate(m_pRegion, sizeof(CassCandidate));
  CassCandidate* candidate = new (storage) CassCandidate(m_pRegion);
  m_candidates.Append(&candidate);
  // Counted only once the list holds the pointer, because LastCandidate uses this count as its
  // index.
  ++m_stCandidatesAdded;
  return true;
}

void CassMatcher::Reset() {
  while (m_candidates.Count() > 0) {
    CassCandidate* candidate = m_candidates[m_candidates.Count() - 1];
    // The pointer leaves the list before its candidate is destroyed, so the list never refers to a
    // dead object.
    m_candidates.RemoveLast();
    candidate->~CassCandidate();
    // Placement new built the candidate, so the destructor call and this release, with the size
    // used to allocate it, replace a delete.
    m_pRegion->Free(candidate, sizeof(CassCandidate));
  }
  m_workItems.DestroyItems();
  // The count is kept apart from the list and must be cleared with it, or LastCandidate would
  // index past the end.
  m_stCandidatesAdded = 0;
  m_ulCityKey = m_ulZipKey = m_ulStreetKey = m_ulCityAlternative = 0;
  m_bZipFound = m_bStreetKeyFound = 0;
}

}  // namespace QV
