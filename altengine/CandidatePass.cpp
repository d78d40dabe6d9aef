// The candidate search: reference records ranked by their votes, each read
// and run through the rule passes, given its element points and kept or
// dropped, until the votes fall off, too many were refused, a certain
// candidate was found or the run's budget of examined records is spent.

#include "altengine/FreeformPreparation.h"
#include "base/Sort.h"
#include "refdata/DatabaseFileBase.h"
#include "refdata/LookupString.h"

namespace QV {

namespace {

// Both level codes are resolved from the option names once, when the program loads, and are then
// compared directly with OptimizationLevel.
const std::int32_t kWide = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
const std::int32_t kNarrow = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));

// The reference texts: slot table 13 over character table 10.
constexpr int kTextSlotTable = 13;
constexpr int kTextCharacterTable = 10;

// An entry packs the votes into the top 8 bits and the record id into the low 24, so 0x05000012
// means 5 votes for record 18.
std::uint32_t Votes(std::uint32_t entry) { return entry >> 24; }
std::uint32_t Id(std::uint32_t entry) { return entry & 0xFFFFFFu; }

// Most votes first.
std::int32_t CompareEntries(void* a, void* b) {
  // Only the votes are compared. Entries with equal votes count as equal, so this function sets no
  // order among their ids.
  const std::uint32_t x = Votes(*static_cast<const std::uint32_t*>(a));
  const std::uint32_t y = Votes(*static_cast<const std::uint32_t*>(b));
  return x > y ? -1 : x < y ? 1 : 0;
}

}  // namespace

UniString FreeformPreparation::ReadReferenceText(std::uint32_t id) {
  // With no reference data, or too few tables to reach the slot table, the text comes back empty
  // instead of failing.
  if (m_pReference == nullptr || m_pReference->GetTableCount() < kTextSlotTable) {
    return UniString(m_pAllocator);
  }
  return ReadLookupString(m_pAllocator, m_pCache,
                          m_pReference->View<LookupSlot>(kTextSlotTable),
                          m_pReference->View<std::uint8_t>(kTextCharacterTable), id,
                          m_pReference->GetTextEncoding());
}

// Nothing stops the search before a first candidate is kept. After that it stops more than 3 votes
// below the best, but only where the vote count changes: with best 9, the first entry with 5 votes
// ends it if the one before had 6, while a group already begun is finished. Outside WIDE, entries
// past index 100 also stop it when they have a single vote, or when even the best has no more than
// 2.
bool FreeformPreparation::VotesFellOff(std::uint32_t best, std::uint32_t votes,
                                       std::uint32_t previous, std::uint64_t e,
                                       std::uint64_t kept, bool wide) {
  if (kept == 0) return false;
  if (best - votes > 3 && e > 0 && votes != previous) return true;
  return !wide && e > 100 && ((best <= 2 && votes <= 2) || votes == 1);
}

// Returns false only when no record in the hit range has a vote. True does not promise a kept
// candidate, so callers have to look at the list's count.
bool FreeformPreparation::BuildCandidates() {
  FreeformCandidateList& work = *m_pCandidates;
  BuildWordList();
  ScoreWordList();

  // The voted records, as (votes << 24) | id in ascending id order.
  std::uint64_t n = 0;
  // The first pass only counts, so that the array can be allocated at its exact size. The second
  // pass fills it, and both ends of the range are included.
  for (std::uint64_t id = m_stHitRangeFirst; id <= m_stHitRangeLast; ++id) {
    n += RecordHits(id) != 0 ? 1 : 0;
  }
  if (n == 0) return false;
  // The old array is freed with the size computed from m_ulRankedCount, so pointer and count must
  // change together.
  if (m_aulRankedIds != nullptr) {
    m_pAllocator->Free(m_aulRankedIds, m_ulRankedCount * sizeof(std::uint32_t));
  }
  m_aulRankedIds =
      static_cast<std::uint32_t*>(ZBRL::Allocate(m_pAllocator, n * sizeof(std::uint32_t)));
  m_ulRankedCount = n;
  std::uint64_t k = 0;
  for (std::uint64_t id = m_stHitRangeFirst; id <= m_stHitRangeLast; ++id) {
    const std::uint8_t votes = RecordHits(id);
    if (votes != 0) m_aulRankedIds[k++] = (static_cast<std::uint32_t>(votes) << 24) | Id(id);
  }
  if (n > 1) ZBRL::QuickSort(m_aulRankedIds, n, sizeof(std::uint32_t), CompareEntries);

  const bool wide = m_pProcess->OptimizationLevel == kWide;
  const std::uint32_t best = Votes(m_aulRankedIds[0]);
  std::uint32_t refusals = 0;
  if (work.m_ulCount >= FreeformCandidateList::kMaxAccepted) return true;
  UniString text(m_pAllocator);
  for (std::uint64_t e = 0; e < n; ++e) {
    const std::uint32_t v = Votes(m_aulRankedIds[e]);
    const std::uint32_t d = Id(m_aulRankedIds[e]);
    const std::uint32_t previous = e > 0 ? Votes(m_aulRankedIds[e - 1]) : v;
    if (VotesFellOff(best, v, previous, e, work.m_ulCount, wide)) break;
    // Id 0 ends the whole search, not just this entry. The examined count is a member that is not
    // reset here, so earlier calls use up the same budget.
    if (d == 0 || m_ulExaminedRecords >= kMaxExaminedRecords) break;
    ++m_ulExaminedRecords;
    text = ReadReferenceText(d);
    // The new candidate is built one place past the kept ones. m_ulCount rises only on acceptance;
    // otherwise DropLastCandidate takes the candidate off again.
    const std::uint64_t i = work.m_ulCount;
    AddCandidateFromReference(i, text, false);
    CompleteMainTexts(i);
    ResetInputMatches();
    MatchCandidateElements(i);
    CrossCheckWithInput(i);
    ScoreCandidate(i);
    AddElementPoints(i);
    if (AcceptCandidate(i)) {
      CarryInputIntoCandidate(i);
      ++work.m_ulCount;
      const FreeformCandidate& c = work.Candidate(i);
      const FreeformElementBlock& localities = c.m_Elements.m_Locality;
      // A candidate is certain with the full score of 10000, nothing unmatched and one to six
      // localities whose first texts are all firm matches. Further records are then not read.
      bool certain = c.m_i32Score == 10000 && localities.Count() >= 1 && localities.Count() <= 6 &&
                     c.m_ui32Unmatched == 0;
      for (std::uint64_t a = 1; certain && a <= localities.Count(); ++a) {
        certain = localities.Match(a, 1).IsFirm();
      }
      if (certain || e + 1 >= n || work.m_ulCount >= FreeformCandidateList::kMaxAccepted) break;
    } else {
      work.DropLastCandidate();
      // Refusals add up over the call and are not reset by an acceptance, so the sixth ends the
      // search. WIDE does not count them and stops here only with more than 19 kept.
      if (!wide) ++refusals;
      if (work.m_ulCount > 19 || refusals > 5) break;
    }
  }
  return true;
}

// Locality 1 counts twice, once as the starting value and once in the loop. The sum is added to
// the points already there, so a second call for the same candidate would count everything again.
void FreeformPreparation::AddElementPoints(std::uint64_t i) {
  std::int32_t points = GetLocalityMatch(i, 1).Points();
  for (std::uint64_t a = 1; a <= 6; ++a) {
    points += GetLocalityMatch(i, a).Points();
    points += GetProvinceMatch(i, a).Points();
    points += GetStreetMatch(i, a).Points();
    points += GetHouseNumberMatch(i, a).Points();
    points += GetBuildingMatch(i, a).Points();
    points += GetSubBuildingMatch(i, a).Points();
    if (a <= 3) {
      points += GetPostalCodeMatch(i, a).Points();
      points += GetDeliveryServiceMatch(i, a).Points();
      points += GetOrganizationMatch(i, a).Points();
    }
  }
  m_pCandidates->Candidate(i).m_i32Points += points;
}

// A candidate is refused only when neither its first postal code nor its first locality is a firm
// match. One that is merely outscored is still kept, with m_bValid cleared.
bool FreeformPreparation::AcceptCandidate(std::uint64_t i) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformCandidate& c = work.Candidate(i);
  const FreeformElementSet& e = c.m_Elements;
  const FreeformMatch& p1 = e.m_PostalCode.Match(1, 1);
  const FreeformMatch& l1 = e.m_Locality.Match(1, 1);
  const FreeformMatch& s1 = e.m_Street.Match(1, 1);
  const FreeformMatch& d1 = e.m_DeliveryService.Match(1, 1);
  if (!p1.IsFirm() && !l1.IsFirm()) return false;
  const std::int32_t level = m_pProcess->OptimizationLevel;
  const std::int32_t t1 = level == kNarrow ? 8000 : level == kWide ? 4000 : 5000;
  const std::int32_t t2 = level == kWide ? 4000 : 7000;
  // All conditions must hold, the last being a gap of at least 1000 to candidate 0, the first one
  // kept. If that has 9500, a score of 8500 can be marked invalid, but 8501 cannot. Candidate 0
  // has a gap of 0 to itself and so stays valid.
  const bool outscored =
      c.m_i32Score >= t1 && s1.m_bNoMatch == 0 &&
      ((l1.m_bNoMatch == 0 && l1.m_i32Score >= t1) ||
       (p1.m_bNoMatch == 0 && p1.m_i32Score >= t2)) &&
      ((l1.m_bExact != 0 && l1.m_bEquivalent == 0) || p1.IsFirm() || s1.IsFirm() || d1.IsFirm()) &&
      static_cast<std::int64_t>(work.Candidate(0).m_i32Score) - c.m_i32Score > 999;
  c.m_bValid = outscored ? 0 : 1;
  return true;
}

}  // namespace QV
