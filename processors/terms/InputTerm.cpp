// Input terms: construction, reset, copy and the name alternatives.

#include "processors/terms/InputTerm.h"

#include <cstring>

namespace QV {
namespace {

// Zeroes the words of a bit set, keeping them allocated.
void ClearBits(ZBRL::BitSet& bits) {
  // The word count is in units of four bytes, hence the factor. A set without words is skipped,
  // because memset needs a valid pointer even for a length of zero.
  if (bits.WordCount() != 0) std::memset(bits.Words(), 0, bits.WordCount() * 4);
}

}  // namespace

InputTerm::InputTerm(Allocator* allocator)
    : TermBase(allocator),
      m_bsCandidates(allocator, 128, 128, 1),
      m_usBracketFreeText(allocator),
      m_usNumberText(allocator),
      m_usExtraText6(allocator),
      m_usPattern1(allocator),
      m_usPattern2(allocator),
      m_usRangeLowText(allocator),
      m_usRangeHighText(allocator) {}

InputTerm::InputTerm(Allocator* allocator, const InputTerm& source) : InputTerm(allocator) {
  // The delegated constructor has run by now, so Assign works on texts and a bit set already built
  // on this term's allocator.
  Assign(source);
}

void InputTerm::Reset() {
  TermBase::Reset();
  m_i64Level = 0;
  ClearBits(m_bsCandidates);
  std::memset(m_abFlags, 0, sizeof m_abFlags);
  m_i64RepresentativeIndex = 0;
  EmptyText(m_usBracketFreeText);
  EmptyText(m_usNumberText);
  EmptyText(m_usPattern1);
  EmptyText(m_usPattern2);
  m_recNumber.Reset();
  m_i64SourceRow = 0;
  // This mark starts at 1, unlike the ones below it, in step with its member initializer. At 0 a
  // reused term would count as one that can no longer give words away.
  m_bUnclaimed = 1;
  m_bWeak = 0;
  m_bRescore = 0;
  EmptyText(m_usRangeLowText);
  EmptyText(m_usRangeHighText);
  m_ui64RangeLow = 0;
  m_ui64RangeHigh = 0;
  m_i32QualityCode = 0;
  m_ui8Strength = 0;
  m_bUnitFlag = 0;
  m_i32UnitCode = 0;
  m_bCorrected = 0;
  m_bTextGroupMark = 0;
  m_ui32TermFlags = 0;
  m_i32LengthValue = 0;
}

void InputTerm::Assign(const InputTerm& other) {
  TermBase::Assign(other);
  m_i64Level = other.m_i64Level;
  m_bsCandidates.Assign(other.m_bsCandidates);
  std::memcpy(m_abFlags, other.m_abFlags, sizeof m_abFlags);
  m_i64RepresentativeIndex = other.m_i64RepresentativeIndex;
  // The texts are skipped when a term is assigned to itself; the plain values below can be copied
  // onto themselves without effect.
  if (&other != this) {
    m_usBracketFreeText.AssignOrClear(other.m_usBracketFreeText);
    m_usNumberText.AssignOrClear(other.m_usNumberText);
    m_usExtraText6.AssignOrClear(other.m_usExtraText6);
    m_usPattern1.AssignOrClear(other.m_usPattern1);
    m_usPattern2.AssignOrClear(other.m_usPattern2);
    m_usRangeLowText.AssignOrClear(other.m_usRangeLowText);
    m_usRangeHighText.AssignOrClear(other.m_usRangeHighText);
  }
  m_ui64RangeLow = other.m_ui64RangeLow;
  m_ui64RangeHigh = other.m_ui64RangeHigh;
  m_i32QualityCode = other.m_i32QualityCode;
  m_recNumber = other.m_recNumber;
  m_i64SourceRow = other.m_i64SourceRow;
  m_bUnclaimed = other.m_bUnclaimed;
  m_bWeak = other.m_bWeak;
  m_bRescore = other.m_bRescore;
  m_ui8Strength = other.m_ui8Strength;
  m_bUnitFlag = other.m_bUnitFlag;
  m_i32UnitCode = other.m_i32UnitCode;
  m_bCorrected = other.m_bCorrected;
  m_bTextGroupMark = other.m_bTextGroupMark;
  m_ui32TermFlags = other.m_ui32TermFlags;
  m_i32LengthValue = other.m_i32LengthValue;
}

void InputTerm::AddNameAlternative(const UniString& text) {
  // The old closing mark goes before the emptiness test. A list of just "^^", left by an empty
  // text, is cut to nothing, so a following "A" gives "A^^" with no leading separator.
  if (m_usNamePartAlt.EndsWithAscii("^^")) {
    m_usNamePartAlt.Truncate(static_cast<std::int32_t>(m_usNamePartAlt.GetCharLength()) - 2);
  }
  if (!m_usNamePartAlt.IsEmpty()) m_usNamePartAlt.AppendAscii("|");
  m_usNamePartAlt.AppendChecked(text);
  m_usNamePartAlt.AppendAscii("^^");
}

void InputTerm::AddChomeDigitForms() {
  if (m_i64SourceRow != kTermLocality || m_i64Level != 3) return;
  static constexpr char16_t kChome[] = u"\u4E01\u76EE";
  UniString mark = UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, kChome, 2);
  UniString working(m_pAllocator, m_usEntryText);
  std::int32_t at = working.Find(mark, 0);
  if (at < 0 || !working.ReplaceNumeralWithDigits(0, at, false)) return;
  AddNameAlternative(working);
  // The mark is looked up again because the first replacement can change the length of the text
  // before it. The second call works on the text that already has half-width digits, so the
  // full-width form is made from the first alternative and not from the entry text.
  at = working.Find(mark, 0);
  if (at >= 0 && working.ReplaceNumeralWithDigits(0, at, true)) AddNameAlternative(working);
}

}  // namespace QV
