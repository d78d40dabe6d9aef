// CandidateComparison: the comparison record of one candidate of a pair.
// It points at the candidate's match state, reference and street-term
// snapshot (none owned), carries the country and processing mode, and
// receives the comparison codes of the pair, each from its own point of
// view. Every comparison builds two of them on the caller's stack:
//
//     CandidateComparison a, b;
//     a.Construct(alloc, &currentState, &currentRef, &currentTerm, country, mode);
//     b.Construct(alloc, &rankedState, &rankedRef, &rankedTerm, country, mode);
//     if (!a.IsSameCandidate(b, false, false, false)) a.CompareDetails(b);
//
// Preference codes: 0 not set, 1 equal, 2 this candidate better, 3 this
// candidate worse, 4 not orderable. Same-codes: 0 not computed, 1 same,
// 2 different.
//
// Thread-safety: a record is used by one thread; it owns nothing.

#ifndef QV_PROCESSORS_CANDIDATECOMPARISON_H
#define QV_PROCESSORS_CANDIDATECOMPARISON_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/CandidateAttributes.h"
#include "processors/CandidateReference.h"
#include "processors/MatchState.h"

namespace QV {

struct CandidateComparison {
  // Fills the pointers, clears every code and byte, and computes the two
  // construction flags (m_bAllWeak, m_bNumberPlausible).
  void Construct(ZBRL::Allocator* allocator, MatchState* state, CandidateReference* reference,
                 CandidateAttributes* streetTerm, std::int32_t country, std::int32_t mode);

  // The duplicate test with `b`; fills the same-codes of both records.
  bool IsSameCandidate(CandidateComparison& b, bool fullCompare, bool compareLocalityTexts,
                       bool ignoreUnit);
  // Fills the preference codes of both records.
  void CompareDetails(CandidateComparison& b);
  // Pair corrections of the two candidates themselves.
  void ClearConflictingOrganizations(CandidateComparison& b);
  bool TakeOverUnmatchedElement(CandidateComparison& b, std::uint64_t level, int slot);
  // True when `x` is outranked by `y`; may mark x's unit match.
  static bool IsOutrankedBy(CandidateComparison& x, CandidateComparison& y);

  // ---- Shared comparison predicates (ComparisonPredicates.cpp) -------------
  // None of them changes anything.

  // True when result k of the two candidates differs in a comparable way.
  static bool HasSameResultEntry(const CandidateComparison& x, const CandidateComparison& y,
                                 int k);
  static bool IsLocalityLevelBetter(const CandidateComparison& x, const CandidateComparison& y);
  static bool IsGeneralDelivery(const CandidateComparison& x);
  static bool IsReferenceStreetInInput(const CandidateComparison& x,
                                       const CandidateComparison& y);
  static bool IsLocalityTextBetter(const CandidateComparison& x, const CandidateComparison& y,
                                   std::int32_t mode, int level);
  static bool IsResultEmptyOver(const CandidateComparison& x, const CandidateComparison& y,
                                int k);
  static bool IsResult2Better(const CandidateComparison& x, const CandidateComparison& y);
  static bool IsSameReferenceAndSummary(const CandidateComparison& x,
                                        const CandidateComparison& y);
  // A candidate that is exact everywhere (total 1,000,000, nothing dropped).
  static bool IsPerfect(const CandidateComparison& x);
  // Both have `level` (1-based); y's match of `slot` there is a real match
  // (kind not 0 or 3, quality above 6) and x scores below it.
  static bool IsScoreBelowAt(const CandidateComparison& x, const CandidateComparison& y,
                             std::uint64_t level, int slot);
  static bool DominatesByExactUnit(const CandidateComparison& x, const CandidateComparison& y);
  // True when y carries unmatched input text at (slot, level from 0) that x
  // lacks; may fill x's lazy range codes.
  static bool LacksUnmatchedElement(CandidateComparison& x, const CandidateComparison& y,
                                    int slot, std::uint64_t level);

  ZBRL::Allocator* m_pAllocator = nullptr;
  MatchState* m_pState = nullptr;
  CandidateReference* m_pReference = nullptr;
  CandidateAttributes* m_pStreetTerm = nullptr;
  std::int32_t m_i32Country = 0;
  std::int32_t m_i32Mode = 0;
  std::int32_t m_ePostal = 0;
  std::int32_t m_eLocality1 = 0;
  std::int32_t m_eLocality2 = 0;
  std::int32_t m_eLocality3 = 0;
  std::int32_t m_eStreet = 0;
  std::int32_t m_eBuilding = 0;
  std::int32_t m_eHouseNumber = 0;
  std::int32_t m_eResult2 = 0;
  std::int32_t m_eResults = 0;
  std::int32_t m_eLocalitySame = 0;
  std::int32_t m_eStreetSame = 0;
  std::int32_t m_eAreaSame = 0;
  std::int32_t m_eHouseRangeSame = 0;
  std::int32_t m_eResult1Same = 0;
  std::uint8_t m_bTie = 0;
  std::uint8_t m_bAllWeak = 0;
  std::uint8_t m_bCandidateSetMember = 0;
  std::uint8_t m_bNumberPlausible = 0;
  std::uint8_t m_bOutranked = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATECOMPARISON_H
