// MatchState: everything the processor has found for one candidate: one
// CandidateMatch row per level of the address (at most six; row r holds the
// element matches of level r + 1), eight ElementResults (one per result
// slot), up to six residue origins and three single matches (the postal
// code, its second level, and the match of term row 8).
//
//     MatchState state(allocator);
//     state.Reset();                                  // one empty row
//     ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
//
// The resets clear and never free: rows, texts and bit sets keep their
// memory between passes. A state is copied whole when the processor saves a
// candidate.
//
// Thread-safety: a state belongs to one processor.

#ifndef QV_PROCESSORS_MATCHSTATE_H
#define QV_PROCESSORS_MATCHSTATE_H

#include <cstdint>

#include "base/Allocator.h"
#include "processors/matching/CandidateMatch.h"
#include "processors/matching/ElementMatch.h"
#include "processors/results/ElementResult.h"
#include "processors/base/FixedRecordArray.h"
#include "processors/base/IndexedText.h"

namespace QV {

class MatchState {
 public:
  using Allocator = ZBRL::Allocator;
  static constexpr std::uint64_t kMaxRows = 6;
  static constexpr std::uint64_t kMaxTexts = 6;

  // An empty state on `allocator`: no rows, no texts, everything 0.
  explicit MatchState(Allocator* allocator);
  MatchState(Allocator* allocator, const MatchState& source);
  MatchState(const MatchState&) = delete;
  MatchState& operator=(const MatchState&) = delete;

  // Copies every field, rows and texts included; nothing for the state
  // itself.
  void Assign(const MatchState& source);

  // Starts a new pass: values and flags 0; the three single matches and
  // every match of the rows in use reset (without keeping codes); the texts
  // in use reset (their count stays); the eight results reset. A state
  // without rows gets one empty row.
  void Reset();
  // Reset for a state as constructed (nothing written to it since): the
  // same state as Reset gives, without resetting again what construction
  // already left in that form (the results' rule flags and the one empty
  // row are all it adds).
  void ResetNew();

  // Destroys the rows, the last first (the count becomes 0).
  void ClearRows() { m_rows.Clear(); }

  // The match of `group` (0..6) in row `row`; null when the row is not in
  // use or the group out of range.
  ElementMatch* MatchAt(std::uint64_t row, std::int64_t group);
  const ElementMatch* MatchAt(std::uint64_t row, std::int64_t group) const;

  Allocator* GetAllocator() const { return m_rows.GetAllocator(); }

  // Confirms an entry of the unmatched-element list (index 1 the element
  // kind, 7 the postal code; index 2 the level; index 3 the result slot or
  // -1) against `text`: the element it points at gets kind 6 and quality 13
  // when the texts are equal, else 4 and 7, and then (not for the postal
  // code) a score above 900,000 is lowered by 20,000. An origin that points
  // at no row of the state changes nothing.
  void ConfirmIndexedText(const IndexedText& origin, const UniString& text);

  // Bit of m_i32OutcomeFlags: the conflict step found the candidate's
  // delivery service in play (a delivery-service number scored or without
  // input, or one the reference data cannot confirm).
  static constexpr std::int32_t kDeliveryServiceInPlay = 0x10;

  std::int32_t m_i32OutcomeFlags = 0;
  std::int32_t m_i32Score = 0;
  std::int32_t m_i32Mark = 0;
  std::uint64_t m_stCurrentCandidate = 0;
  std::uint64_t m_stWork = 0;
  // Set when the candidate's reference texts hold alternatives.
  std::uint8_t m_bWork = 0;
  FixedRecordArray<CandidateMatch, kMaxRows> m_rows;
  std::uint64_t m_aResultHeader[2] = {};
  ElementResult m_aResults[kNumberSlots];
  FixedRecordArray<IndexedText, kMaxTexts> m_texts;
  ElementMatch m_emPostalCode;
  ElementMatch m_emExtra;
  ElementMatch m_emGroup8;
  std::int32_t m_i32RuleState = 0;
  std::uint8_t m_bTail1 = 0;
  std::int32_t m_i32Tail = 0;
  // Set while the candidate-set walk reads an id that collected exactly one
  // reference entry.
  std::uint8_t m_bTail2 = 0;
  // Set while a pair group of one unique pair is read.
  std::uint8_t m_bUniqueSinglePair = 0;
  // Set when the state's deeper levels must stay as matched: the level-drop
  // rules leave it alone and a best state keeps it as partial.
  std::uint8_t m_bHoldLevels = 0;
  // The attribute flags of the reference record the state was matched
  // against: the flag digits of its postal-code entry's code, which the
  // postal-code matching copies here (0x20: a kind the postal promotion of
  // the completion run leaves alone; 0x40, French: a CEDEX record).
  std::uint32_t m_ui32ReferenceKind = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHSTATE_H
