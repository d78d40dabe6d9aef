// Element matches: construction, copy, reset and the score classes.

#include "processors/matching/ElementMatch.h"

#include <cstring>

namespace QV {

// Keeps one element match consistent while it is copied, emptied and scored. The constructors bind
// the text and the bit set to an allocator and leave the plain fields to their initialisers; the
// copying one then runs Assign over them. ClassifyScore turns score, text and link state into kind
// and quality, so those inputs must be filled first, and IsWeak reads its result.
ElementMatch::ElementMatch(Allocator* allocator)
    : m_usText(allocator), m_bsCandidates(allocator, 128, 128, 1) {}

ElementMatch::ElementMatch(Allocator* allocator, const ElementMatch& source)
    : m_usText(allocator), m_bsCandidates(allocator, source.m_bsCandidates) {
  Assign(source);
}

// Fields are copied by name, so a new field must be added here, and in Reset too, or a reused
// match keeps its old value.
void ElementMatch::Assign(const ElementMatch& source) {
  if (&source == this) return;
  m_usText.AssignOrClear(source.m_usText);
  m_i32Index = source.m_i32Index;
  m_i64Value = source.m_i64Value;
  m_i32TakenOver = source.m_i32TakenOver;
  m_i32Score = source.m_i32Score;
  m_mfMatch = source.m_mfMatch;
  m_i32Kind = source.m_i32Kind;
  m_i32Quality = source.m_i32Quality;
  m_i32ResolutionCode = source.m_i32ResolutionCode;
  m_i32ExtendedCode = source.m_i32ExtendedCode;
  m_i64InputTermRow = source.m_i64InputTermRow;
  m_i64InputTermColumn = source.m_i64InputTermColumn;
  m_bsCandidates.Assign(source.m_bsCandidates);
  // Both matches now point to the same input term, which must outlive them.
  m_pInputTerm = source.m_pInputTerm;
  std::memcpy(m_abTrail, source.m_abTrail, sizeof m_abTrail);
  m_i32CountValue = source.m_i32CountValue;
  m_bUnmatched = source.m_bUnmatched;
  m_bStrong = source.m_bStrong;
  m_bForced = source.m_bForced;
  m_bReleased = source.m_bReleased;
  m_bReferenceValue = source.m_bReferenceValue;
  m_i32OriginCode = source.m_i32OriginCode;
  m_bLocked = source.m_bLocked;
  m_u64Language = source.m_u64Language;
  m_i32Status = source.m_i32Status;
  m_bChanged = source.m_bChanged;
  m_bSecondLink = source.m_bSecondLink;
  m_i32UnitCode = source.m_i32UnitCode;
  m_bMadeByRule = source.m_bMadeByRule;
  m_i32ArchiveCode = source.m_i32ArchiveCode;
}

void ElementMatch::Reset(bool keep) {
  m_usText.AssignUnits(nullptr, 0);
  m_i32Index = -1;
  m_i64Value = 0;
  m_i32TakenOver = 0;
  m_i32Score = 0;
  m_i32Kind = 0;
  m_i32Quality = 0;
  Unlink();
  // The set keeps its size; only its 4-byte words are zeroed, and an empty set is skipped.
  if (m_bsCandidates.WordCount() != 0) {
    std::memset(m_bsCandidates.Words(), 0, m_bsCandidates.WordCount() * 4);
  }
  std::memset(m_abTrail, 0, sizeof m_abTrail);
  m_i32CountValue = 0;
  m_bUnmatched = 0;
  m_mfMatch.ResetCounters();
  m_bForced = 0;
  m_bReleased = 0;
  m_bReferenceValue = 0;
  m_i32OriginCode = 0;
  m_i32ArchiveCode = 0;
  m_bLocked = 0;
  m_u64Language = 0;
  m_i32Status = 0;
  m_bChanged = 0;
  m_bSecondLink = 0;
  m_i32UnitCode = 0;
  m_bMadeByRule = 0;
  if (!keep) {
    m_i32ResolutionCode = 0;
    m_i32ExtendedCode = 0;
    m_bStrong = 0;
  }
}

void ElementMatch::ClassifyScore(bool weak) {
  if (m_i32Quality > 9) return;
  if (IsLinked()) {
    if (m_i32Score == kExactScore) {
      m_i32Kind = 6;
      m_i32Quality = 13;
    } else if (m_i32Score > kAcceptedScore) {
      // The test is strict: 350,001 lands here, while exactly 350,000 falls through to the text
      // test.
      m_i32Kind = 4;
      m_i32Quality = 7;
    } else if (!m_usText.IsEmpty()) {
      m_i32Kind = 3;
      m_i32Quality = 7;
    } else if (weak) {
      m_i32Kind = 1;
      m_i32Quality = 6;
    } else {
      m_i32Kind = 2;
      m_i32Quality = 1;
    }
    return;
  }
  if (!m_usText.IsEmpty()) {
    m_i32Quality = 8;
    // Kind is 0 and column -1 here, but row and pointer may still be set.
    Unlink();
  } else {
    m_i32Quality = 0;
    m_i32Score = 0;
  }
}

bool ElementMatch::IsWeak() const {
  // Quality 7 alone does not decide: with kind 4 the match is strong, with kind 3 weak.
  if (m_i32Quality < 7 || m_i32Quality == 8) return true;
  return m_i32Kind == 3;
}

}  // namespace QV
