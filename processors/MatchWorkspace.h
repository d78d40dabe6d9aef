// MatchWorkspace: the working memory of a country processor for one address
// and the steps that keep it: the input-term rows, the term coverage, the
// current, previous and saved match states, the summary words of the input
// terms, the per-candidate table, the number texts of the result slots, the
// run bit sets and status digits, and the work candidates.
//
// The country processor derives from it and provides, through the pure
// virtual operations below, what the steps need of the processor: its
// country and process mode, its two candidate lists, its input record and
// the processor slots that the steps call. The workspace never reaches the
// processor otherwise.
//
//     class CountryProcessor : public MatchingLibProcessor /* : MatchWorkspace */ {
//       std::int32_t GetCountry() const override { return m_eCountry; }
//       ...
//     };
//     processor.ResetRunState();
//     processor.SummariseSearchTerms();
//     processor.SelectCurrentCandidate(true, false);
//
// Thread-safety: a workspace belongs to one processor and its thread.

#ifndef QV_PROCESSORS_MATCHWORKSPACE_H
#define QV_PROCESSORS_MATCHWORKSPACE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "model/AddressRecord.h"
#include "processors/CandidateList.h"
#include "processors/InputTermRow.h"
#include "processors/MatchState.h"
#include "processors/RecordArray.h"
#include "processors/TermCoverageRecord.h"
#include "text/ElementStatusCodes.h"

namespace QV {

class MatchWorkspace {
 public:
  using Allocator = ZBRL::Allocator;
  static constexpr std::uint64_t kCandidateTableSize = 128;
  static constexpr std::uint32_t kNumberTextBytes = 4096;
  // The run bit sets; the first holds the candidates still in play.
  static constexpr int kRunBitSets = 3;

  explicit MatchWorkspace(Allocator* allocator);
  virtual ~MatchWorkspace() = default;
  MatchWorkspace(const MatchWorkspace&) = delete;
  MatchWorkspace& operator=(const MatchWorkspace&) = delete;

  // ---- What the processor provides ------------------------------------------

  // The processor's CountryIndex.
  virtual std::int32_t GetCountry() const = 0;
  // The process mode index: 0 CERTIFIED, 1 BATCH, 2 FASTCOMPLETION, ...
  virtual std::int32_t GetProcessMode() const = 0;
  // The processor's two candidate lists; candidate i is the i-th of the
  // first, then of the second.
  virtual CandidateList& FirstCandidates() = 0;
  virtual CandidateList& SecondCandidates() = 0;
  // The input record of the address.
  virtual const AddressRecord& GetInputRecord() const = 0;

  // ---- Candidates ------------------------------------------------------------

  // The number of candidates in both lists.
  std::uint64_t CandidateCount();
  // Candidate i across the two lists; past both, the first candidate; null
  // when there is none at all.
  CandidateRecord* GetCandidate(std::uint64_t i);

  // ---- Match state and score classes -----------------------------------------

  // Stores a raw score in `match` under the score floors of the process
  // mode for element group `group` (0..10), with the text and index given.
  void SetElementMatchScore(ElementMatch& match, std::int32_t group, std::int32_t rawScore,
                            const UniString& text, std::int32_t index) const;
  // Turns the first-level street match of `state` into a rule match (or, in
  // the delivery-service branch, the first-level delivery-service result),
  // clearing bits 0x4, 0x8 and 0x10 of `flags`.
  static void DemoteToRuleMatch(MatchState& state, std::int32_t& flags);
  // Resets every saved state; none in use.
  void ResetSavedMatchStates();
  // Destroys the work candidates, the last first.
  void ClearWorkCandidates() { m_workCandidates.Clear(); }
  // The run reset of the workspace: run bits, status digits, both match
  // states, the coverage list, the saved states, the summary words, the
  // candidate table, the number texts and the work candidates.
  void ResetRunState();

  // ---- Current candidate and term summary -------------------------------------

  // Chooses the current candidate of m_matchState (the first active one
  // unless one is chosen) and, with `preset`, marks the element matches the
  // input terms expect (kind 1); sets the result kinds from the coverage.
  void SelectCurrentCandidate(bool preset, bool onlyFirstCandidate);
  // Sets the kinds of the eight results of m_matchState from coverage
  // record `index` (nothing for an index out of range).
  void SetResultKindsFromCoverage(std::uint64_t index);
  // ORs the summary words from the input-term rows and the coverage.
  void SummariseSearchTerms();
  // True when the input record has an entry of `group` (0..7).
  bool HasInputElement(std::int64_t group) const;
  // The bit of the element-option word that allows `group` at `levelClass`
  // (0..2); 0 when not set.
  std::uint32_t IsElementOptionSet(std::int64_t group, std::int64_t levelClass) const;
  // Derives m_ui32ElementOptionMask from m_ui16ElementOptions.
  void BuildElementOptionMask();
  // The bit of group 0..7: 1, 2, 4, 8, 16, 64, 128, 256; 0 otherwise.
  static std::uint32_t ElementGroupBit(std::int64_t group);

  // ---- State ---------------------------------------------------------------------

  Allocator* m_pWorkAllocator;
  InputTermRow m_inputTermRows[kInputTermRowCount];
  InputTermRow m_extraInputTerms;
  InputTermRow m_keptInputTerms;
  TermCoverageList m_termCoverage;
  WordRecordList m_wordRecords;
  MatchState m_matchState;
  MatchState m_savedMatchState;
  RecordArray<MatchState> m_matchStates;
  std::uint64_t m_stSavedStatesInUse = 0;
  std::uint32_t m_ui32TermSummary = 0;
  std::uint32_t m_ui32TermDescriptorSummary = 0;
  struct CandidateSlot {
    std::int64_t m_i64Index = -1;
    std::uint32_t m_ui32Flags = 0;
  };
  CandidateSlot m_aCandidateTable[kCandidateTableSize];
  char m_aacNumberTexts[kNumberSlots][kNumberTextBytes] = {};
  ZBRL::BitSet m_abRunBits[kRunBitSets];
  ElementStatusCodes m_elementStatusCodes;
  CandidateList m_workCandidates;
  // 0, or 1 in FASTCOMPLETION: the row of the score tables.
  std::int32_t m_i32ScoreTableRow = 0;
  std::uint16_t m_ui16ElementOptions = 0;
  std::uint32_t m_ui32ElementOptionMask = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHWORKSPACE_H
