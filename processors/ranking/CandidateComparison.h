// CandidateComparison: the comparison record of one candidate of a pair.
// Whenever two candidates are compared (duplicate test, ranking, dominance)
// the caller builds one record per candidate on its stack; the record
// points at the candidate's three rows (match state, reference, street-term
// snapshot), carries the country and the processing mode, and receives the
// findings of the comparison as small codes that the ranking rules read.
//
//     CandidateComparison a(alloc, &stateA, &refA, &termA, country, mode);
//     CandidateComparison b(alloc, &stateB, &refB, &termB, country, mode);
//     if (!a.IsSameCandidate(b, true, false, false)) a.CompareDetails(b);
//
// The record owns nothing. Every operation that fills a code fills it in
// both records of the pair, each from its own point of view.
//
// Codes. A same-code is 0 (not computed), 1 (same) or 2 (different). A
// preference code is 0 (not set), 1 (equal), 2 (this candidate is better),
// 3 (worse) or 4 (the two cannot be ordered).
//
// Fields of the candidate rows read here (one place, the accessors below):
// ElementMatch: m_bUnmatched is the dropped byte (a rule removed the
// element), m_i32ExtendedCode the unmatched mark (0, 1 or 10),
// m_mfMatch.m_i32Value the type code. ElementResult: m_usText2 its own
// text, m_i64Value and m_i64Count the span of the reference's element value
// text, m_i64CoverageIndex the reference index, m_bRuleFlag the flag byte,
// m_i32Code2 the form code. CandidateReference: m_i32RecordIndex and
// m_i32LookupId the two reference ids, text 0 the composed text (also its
// first text), text 1 the locality text, text 3 the element value text,
// m_abFlags[0] the override byte, m_abFixedResults the fixed-result bytes,
// m_bsCompared the dominance set. CandidateAttributes (the street-term
// snapshot): text 0 the street term text, text 3 its fourth text, value 0
// the count, values 1-3 codes A-C, value 4 the bit field (bit 0 verified,
// bit 1 range), flags 0-2 bytes A-C. MatchState: m_i32Mark the fallback
// mark, m_stCurrentCandidate the candidate index.
//
// Untrusted spans: a result span that reaches past the reference's text
// reads nothing and sets m_i32Status to 206; callers forward that status.
//
// Thread-safety: a record is used by one thread; the rows it reads belong
// to one country processor.

#ifndef QV_PROCESSORS_CANDIDATECOMPARISON_H
#define QV_PROCESSORS_CANDIDATECOMPARISON_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/candidates/CandidateAttributes.h"
#include "processors/candidates/CandidateReference.h"
#include "processors/matching/MatchState.h"
#include "text/UniString.h"

namespace QV {

class CandidateComparison {
 public:
  using Allocator = ZBRL::Allocator;
  static constexpr std::int32_t kInvalidSpan = 206;

  // Fills the record; every code and byte 0, then m_bAllWeak and
  // m_bNumberPlausible from the candidate's matches.
  CandidateComparison(Allocator* allocator, MatchState* state, CandidateReference* reference,
                      CandidateAttributes* streetTerm, std::int32_t country, std::int32_t mode);
  // An empty record for Construct: the ranking builds its pair in place.
  CandidateComparison() = default;
  CandidateComparison(const CandidateComparison&) = delete;
  CandidateComparison& operator=(const CandidateComparison&) = delete;
  // Fills the record as the constructor does, clearing every code first.
  void Construct(Allocator* allocator, MatchState* state, CandidateReference* reference,
                 CandidateAttributes* streetTerm, std::int32_t country, std::int32_t mode);

  // The text of element result k (0..7) of candidate x: its own text, else
  // its span of x's element value text. A span past that text gives the
  // empty text and sets x's status to 206. A k outside 0..7 gives nothing.
  static void GetResultText(CandidateComparison& x, int k, UniString& out);

  // Result-text merge of result k into b's own text (this record is A):
  // true when the texts are equal (nothing written) or merged into b; false,
  // nothing written, when the two come from different reference entries
  // that may not be merged.
  bool MergeResultTexts(CandidateComparison& b, int k);

  // The duplicate test: true when this candidate and b stand for the same
  // result. Leaves the same-codes in both records. Merges of number texts
  // into b and the unmatched and fallback marks are made on the way but
  // committed only when the answer is true; a false answer leaves both
  // candidates as they were.
  bool IsSameCandidate(CandidateComparison& b, bool bFullCompare, bool bCompareLocalityTexts,
                       bool bIgnoreUnit);

  // The preference codes of both records, this record's m_bTie and the
  // m_bOutranked of at most one side. Run IsSameCandidate on the pair first:
  // it clears the codes and leaves the same-codes read here.
  void CompareDetails(CandidateComparison& b);

  // True when candidate x is outranked by candidate y; may set the
  // unmatched mark of x's level-1 unit match. x supplies the country.
  static bool IsOutrankedBy(CandidateComparison& x, CandidateComparison& y);

  // Clears two partly matched organisations of candidates from different
  // reference entries that otherwise agree.
  void ClearConflictingOrganizations(CandidateComparison& b);

  // Charges b with the unmatched element of this candidate at `level`
  // (0 for level 1) and `slot` (0 street .. 6 province); true when the
  // element is now accounted for on b's side.
  bool TakeOverUnmatchedElement(CandidateComparison& b, std::uint64_t level, int slot);

  // ---- Shared comparison predicates (ComparisonPredicates.cpp) ----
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

  Allocator* m_pAllocator = nullptr;
  MatchState* m_pState = nullptr;
  CandidateReference* m_pReference = nullptr;
  CandidateAttributes* m_pStreetTerm = nullptr;
  std::int32_t m_eCountry = 0;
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
  // 0, or 206 after a result span that reaches past its text.
  std::int32_t m_i32Status = 0;

 private:
  void ClearCodes();
  // The second stage of the duplicate test.
  bool DecideSameCandidate(CandidateComparison& b, bool computed, bool bFullCompare,
                           bool bIgnoreUnit);
};

// True when the texts of the element match of `slot` at `level` (0 for
// level 1) of the two states are equal; a level a state lacks reads as the
// empty text.
bool IsSameElementText(const MatchState& a, const MatchState& b, std::uint64_t level, int slot);

// Replaces every `from` by `to` in `text`; nothing when the text is empty or
// cannot hold `from` (its character-class flags are not all in the text's).
void ReplaceCodePointIfPresent(UniString& text, std::uint32_t from, std::uint32_t to);

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATECOMPARISON_H
