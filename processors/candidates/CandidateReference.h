// CandidateReference: the reference side of one candidate: the reference
// record index and lookup id, seven texts, the view of its reference
// sub-entry, its candidate texts, seven flags and the set of saved
// candidates it was compared with (100 bits, one per saved candidate).
//
// The processor holds the current one and, per saved candidate, a copy in a
// CandidateReferenceArray at the same index as the saved match state.
//
// Thread-safety: a record belongs to one processor.

#ifndef QV_PROCESSORS_CANDIDATEREFERENCE_H
#define QV_PROCESSORS_CANDIDATEREFERENCE_H

#include <cstdint>

#include "base/BitSet.h"
#include "processors/candidates/CandidateTextRecord.h"
#include "processors/base/RecordArray.h"
#include "processors/search/ReferenceRecordView.h"

namespace QV {

// The texts of a reference record by role: the coded values of its
// address ("values¤codes"), the element value text that the element results
// point into, the postal-code text and the last code text.
enum CandidateReferenceText : int {
  kReferenceValuesCodes = 0,
  kReferenceElementValues = 3,
  kReferencePostalCode = 4,
  kReferenceLastCode = 6,
};

struct CandidateReference {
  static constexpr int kTexts = 7;

  // Values 0, texts empty, the view and the texts record empty, flags 0
  // except the sixth (1), 100 clear bits.
  explicit CandidateReference(ZBRL::Allocator* allocator);
  CandidateReference(ZBRL::Allocator* allocator, const CandidateReference& source);
  CandidateReference(const CandidateReference&) = delete;
  CandidateReference& operator=(const CandidateReference&) = delete;

  void Assign(const CandidateReference& source);

  std::int32_t m_i32Value = 0;
  std::int32_t m_i32RecordIndex = 0;
  std::int32_t m_i32LookupId = 0;
  UniString m_ausTexts[kTexts];
  ReferenceRecordView m_view;
  CandidateTextRecord m_texts;
  std::uint8_t m_abFlags[7] = {0, 0, 0, 0, 0, 1, 0};
  ZBRL::BitSet m_bsCompared;
  // Slot 5 of its results may hold sub-building triples (A¬B¬C groups).
  std::uint8_t m_bSubBuildingTriples = 0;
  // Its results lose the input's sub-building.
  std::uint8_t m_bClearSubBuilding = 0;
  // Its organisation values stand only where the input has none.
  std::uint8_t m_bOrganizationFlag = 0;
  // Per element result: set when the reference fixes the result's value,
  // which candidate merges then never change.
  std::uint8_t m_abFixedResults[8] = {};
  // Set when a step dropped the organization match of its state.
  std::uint8_t m_bMatchDropped = 0;
  // Its sub-building results stand even when the sub-building match goes.
  std::uint8_t m_bKeepSubBuildingResults = 0;
  // Per element result: set when the element's reference text holds marked
  // groups (U+00AC-delimited alternatives, each counted as one value).
  std::uint8_t m_abMarkedGroups[8] = {};
  // Set when the reference record holds no building entries (read by the
  // British building test of the complete-locality result; no step sets it
  // yet).
  std::uint8_t m_bNoBuildingEntries = 0;
  // The attribute flags of the matched reference record (0x40: the record
  // stands for a firm; read by the US address type; no step sets them yet).
  std::uint32_t m_ui32RecordFlags = 0;
  // Set when a locality term of the match named a CEDEX delivery office.
  std::uint8_t m_bCedexLocality = 0;
  // The special-entry byte of the matched reference record (the French
  // address type reads it; no step of the reading sets it yet).
  std::uint8_t m_bSpecialEntry = 0;
};

using CandidateReferenceArray = RecordArray<CandidateReference>;

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATEREFERENCE_H
