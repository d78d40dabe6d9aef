// Reference views: construction, copy and clear.

#include "processors/search/ReferenceRecordView.h"

namespace QV {

ReferenceRecordView::ReferenceRecordView(Allocator* allocator) : LatinTextRecord(allocator) {
  for (ReferenceSection& section : m_aSections) section.m_range.Zero();
}

ReferenceRecordView::ReferenceRecordView(Allocator* allocator, const ReferenceRecordView& source)
    : LatinTextRecord(allocator, source) {
  for (int k = 0; k < kNumberSlots; ++k) m_aSections[k] = source.m_aSections[k];
}

void ReferenceRecordView::Assign(const ReferenceRecordView& source) {
  if (&source == this) return;
  CopyFrom(source);
  for (int k = 0; k < kNumberSlots; ++k) m_aSections[k] = source.m_aSections[k];
}

void ReferenceRecordView::Clear() {
  LatinTextRecord::Clear();
  for (ReferenceSection& section : m_aSections) {
    section.m_pBegin = nullptr;
    section.m_pEnd = nullptr;
    section.m_range.m_i32Form = 0;
    section.m_bHasSubParts = 0;
  }
}

}  // namespace QV
