// Candidate references: construction and copy.

#include "processors/candidates/CandidateReference.h"

#include <cstring>

namespace QV {

// Builds and copies the reference side of one candidate. The texts, the view, the text record and
// the bit set take the allocator handed to the constructor, so a copy does not depend on its
// source's allocator. The copying constructor and Assign must carry the same members: one added to
// the struct needs a line in both, or a copy keeps the member's default value and an assignment
// keeps its previous one.
CandidateReference::CandidateReference(ZBRL::Allocator* allocator)
    : m_ausTexts{UniString(allocator), UniString(allocator), UniString(allocator),
                 UniString(allocator), UniString(allocator), UniString(allocator),
                 UniString(allocator)},
      m_view(allocator),
      m_texts(allocator),
      m_bsCompared(allocator, 100, 100, 1) {}

CandidateReference::CandidateReference(ZBRL::Allocator* allocator,
                                       const CandidateReference& source)
    : m_i32Value(source.m_i32Value),
      m_i32RecordIndex(source.m_i32RecordIndex),
      m_i32LookupId(source.m_i32LookupId),
      m_ausTexts{UniString(allocator, source.m_ausTexts[0]),
                 UniString(allocator, source.m_ausTexts[1]),
                 UniString(allocator, source.m_ausTexts[2]),
                 UniString(allocator, source.m_ausTexts[3]),
                 UniString(allocator, source.m_ausTexts[4]),
                 UniString(allocator, source.m_ausTexts[5]),
                 UniString(allocator, source.m_ausTexts[6])},
      m_view(allocator, source.m_view),
      m_texts(allocator, source.m_texts),
      m_bsCompared(allocator, source.m_bsCompared) {
  // The members set in this body have already received their defaults from the struct and are now
  // overwritten. The sizeof covers a whole array only because the member is an array; it would be
  // wrong for a pointer.
  std::memcpy(m_abFlags, source.m_abFlags, sizeof m_abFlags);
  m_bSubBuildingTriples = source.m_bSubBuildingTriples;
  m_bClearSubBuilding = source.m_bClearSubBuilding;
  m_bOrganizationFlag = source.m_bOrganizationFlag;
  std::memcpy(m_abFixedResults, source.m_abFixedResults, sizeof m_abFixedResults);
  m_bMatchDropped = source.m_bMatchDropped;
  m_bKeepSubBuildingResults = source.m_bKeepSubBuildingResults;
  std::memcpy(m_abMarkedGroups, source.m_abMarkedGroups, sizeof m_abMarkedGroups);
  m_bNoBuildingEntries = source.m_bNoBuildingEntries;
  m_ui32RecordFlags = source.m_ui32RecordFlags;
  m_bCedexLocality = source.m_bCedexLocality;
  m_bSpecialEntry = source.m_bSpecialEntry;
}

void CandidateReference::Assign(const CandidateReference& source) {
  // Without this return, memcpy below would get the same memory as source and destination, which
  // it does not allow.
  if (&source == this) return;
  m_i32Value = source.m_i32Value;
  m_i32RecordIndex = source.m_i32RecordIndex;
  m_i32LookupId = source.m_i32LookupId;
  // This loop follows kTexts, but both constructors spell out one initializer per text and must be
  // changed by hand with it.
  for (int i = 0; i < kTexts; ++i) m_ausTexts[i].AssignOrClear(source.m_ausTexts[i]);
  m_view.Assign(source.m_view);
  m_texts.Assign(source.m_texts);
  std::memcpy(m_abFlags, source.m_abFlags, sizeof m_abFlags);
  m_bsCompared.Assign(source.m_bsCompared);
  m_bSubBuildingTriples = source.m_bSubBuildingTriples;
  m_bClearSubBuilding = source.m_bClearSubBuilding;
  m_bOrganizationFlag = source.m_bOrganizationFlag;
  std::memcpy(m_abFixedResults, source.m_abFixedResults, sizeof m_abFixedResults);
  m_bMatchDropped = source.m_bMatchDropped;
  m_bKeepSubBuildingResults = source.m_bKeepSubBuildingResults;
  std::memcpy(m_abMarkedGroups, source.m_abMarkedGroups, sizeof m_abMarkedGroups);
  m_bNoBuildingEntries = source.m_bNoBuildingEntries;
  m_ui32RecordFlags = source.m_ui32RecordFlags;
  m_bCedexLocality = source.m_bCedexLocality;
  m_bSpecialEntry = source.m_bSpecialEntry;
}

}  // namespace QV
