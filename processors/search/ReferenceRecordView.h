// ReferenceRecordView: one reference sub-entry split into its eight
// sections, section k belonging to number slot k: the begin and end of the
// section in a sub-entry text, its parsed NumberRange and a flag that says
// whether it holds sub-parts (the byte 0xAC).
//
// The section positions designate the sub-entry text they were taken from;
// a copy of the view keeps them pointing there, not into its own Latin-1
// copy. Sections own nothing.
//
// Thread-safety: a view belongs to one processor.

#ifndef QV_PROCESSORS_REFERENCERECORDVIEW_H
#define QV_PROCESSORS_REFERENCERECORDVIEW_H

#include <cstdint>

#include "processors/results/ElementResult.h"
#include "processors/base/LatinTextRecord.h"
#include "processors/matching/NumberRange.h"

namespace QV {

struct ReferenceSection {
  const char* m_pBegin = nullptr;
  const char* m_pEnd = nullptr;
  NumberRange m_range;
  std::uint8_t m_bHasSubParts = 0;
};

class ReferenceRecordView : public LatinTextRecord {
 public:
  // Empty text part; the eight sections all zero (positions null, ranges of
  // form 0 with parities and single flags 0, flags 0).
  explicit ReferenceRecordView(Allocator* allocator);
  // The text part as LatinTextRecord's copy; the sections as they are.
  ReferenceRecordView(Allocator* allocator, const ReferenceRecordView& source);
  ~ReferenceRecordView() override = default;

  void Assign(const ReferenceRecordView& source);

  // Empties the text part; every section's positions null, its range form 0
  // and its flag 0.
  void Clear() override;

  ReferenceSection m_aSections[kNumberSlots];
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCERECORDVIEW_H
