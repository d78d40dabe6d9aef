// What the delivery-service element of an Australian or New Zealand result
// holds once a matched reference record is written into it: each delivery
// part at its level with the reference data's flags of its delivery type
// (the rural flag, status 206 for a type this class does not support), the
// care-of and community-agent words moved to the residue, box numbers with
// the digits of the input, and the New Zealand rural-delivery number.

#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/search/ValueParts.h"
#include "processors/terms/TermBase.h"

namespace QV {
namespace {

constexpr std::uint32_t kFromReference = 0x40000000u;
// Delivery types the reference data marks as rural delivery.
constexpr std::uint32_t kRuralDeliveryTypes = 0x204000u;
// Bit of the run flags: a rural delivery type was written.
constexpr std::uint32_t kRuralDeliveryWritten = 0x8u;

constexpr std::uint64_t kNone = 255;

std::uint64_t DeliveryEntryOfLevel(const CandidateRecord& c, std::uint32_t levelBit) {
  const std::uint64_t e = c.FindDeliveryServiceEntryByLevel(levelBit, false);
  return e < c.deliveryServiceEntries.Count() ? e : kNone;
}

UniString DeliveryText(const CandidateRecord& c, std::uint64_t e) {
  UniString text(c.GetAllocator());
  c.GetDeliveryServiceText(e, text, false, false);
  return text;
}

bool EndsWithDigit(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  return n != 0 && text.GetUnits()[n - 1] >= u'0' && text.GetUnits()[n - 1] <= u'9';
}

}  // namespace

bool CountryProcessorAUS::WriteDeliveryServicePart(MatchState& state, const UniString& part,
                                                   const UniString& marker, std::uint64_t result) {
  // A type number outside the table, or not two digits, reads no mask.
  std::uint32_t mask = AllowedTypeBits(ReferenceTypeMasks::kDeliveryService,
                                       CodeNumber(marker, 2, 2), s_ui32DeliveryTypeMask);
  if ((mask & kRuralDeliveryTypes) != 0) m_ui32RunFlags |= kRuralDeliveryWritten;
  const std::uint32_t level = CodeLevel(marker, 3);
  if (level == 0) return true;
  const std::uint32_t levelBit = 1u << (level - 1);
  mask |= levelBit;
  if (result >= m_results.Count()) return true;
  CandidateRecord& c = m_results[result];
  std::uint64_t e = DeliveryEntryOfLevel(c, levelBit);
  if (e == kNone) {
    e = c.AddDeliveryServiceEntry(mask);
  } else {
    if (IsMatchedFromOtherRow(state, kTermDeliveryService, level) &&
        !HasMatchInRowWithSlot(state, kTermDeliveryService, level)) {
      MoveEntryToResidue(c, e, state, kTermDeliveryService, level, false);
      e = c.AddDeliveryServiceEntry(mask);
    }
    c.SetDeliveryServiceLevelFlags(e, mask);
  }
  const ElementMatch* first = state.MatchAt(0, kTermDeliveryService);
  const bool keepInputWord = level == 1 && (m_ui32RunFlags & kRuralDeliveryWritten) == 0 &&
                             first != nullptr &&
                             (first->m_i32Quality == 13 || first->m_i32Quality == 4);
  c.SetDeliveryServiceElementListText(e, 1, keepInputWord ? first->m_usText : part);
  c.SetDeliveryServiceElementListText(e, 0, UniString(m_pAllocator));
  c.SetDeliveryServiceAttr3(e, kFromReference);
  return true;
}

void CountryProcessorAUS::AdjustDeliveryServiceWrite(CandidateRecord& candidate, MatchState& state,
                                                     UniString& text) {
  const std::uint64_t e1 = DeliveryEntryOfLevel(candidate, 1);
  ElementResult& result = state.m_aResults[2];
  ElementMatch* first = state.MatchAt(0, kTermDeliveryService);
  if (!text.IsEmpty()) {
    if (!IsAustralia()) return;
    if (first != nullptr &&
        (first->m_usText.EqualsAscii("CARE PO") || first->m_usText.EqualsAscii("CMA") ||
         first->m_usText.EqualsAscii("CPA"))) {
      // Care of a post office or a community agent: no delivery of its own.
      result.m_i32Kind = 3;
      result.m_i32Quality = 6;
      first->m_i32Kind = 3;
      first->m_i32Quality = 6;
      if (!candidate.ResidueContains(text)) {
        const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
        candidate.SetResidueElementListText(r, 1, text);
      }
      if (e1 != kNone) candidate.ClearDeliveryServiceParts(e1);
    }
    if (result.m_i32Quality == 9 || result.m_i32Kind == 5) {
      // A box result keeps the input's digits behind the reference word.
      UniString digits(m_pAllocator);
      digits.AssignDigitsOf(text, 0);
      digits.PrependN(result.m_usText3, -1);
      text.AssignOrClear(digits);
      result.m_i32Kind = 4;
      result.m_i32Quality = 7;
      result.m_i32Code2 = 3;
    }
    return;
  }
  if (!IsNewZealand() || m_usRuralDeliveryNumber.IsEmpty() || e1 == kNone ||
      candidate.GetDeliveryServicePartCount(e1) != 0 || result.m_i32Quality == 0) {
    return;
  }
  if (DeliveryText(candidate, e1).EqualsAscii("RD")) text.AssignOrClear(m_usRuralDeliveryNumber);
}

void CountryProcessorAUS::FinishReferenceWrite(CandidateRecord& candidate, MatchState& state) {
  if (!IsNewZealand()) return;
  const ElementMatch* first = state.MatchAt(0, kTermDeliveryService);
  if (first == nullptr || first->m_i32Quality <= 6 ||
      !(first->m_usText.StartsWithAscii("R D") || first->m_usText.StartsWithAscii("RD"))) {
    return;
  }
  const std::uint64_t e1 = DeliveryEntryOfLevel(candidate, 1);
  if (e1 != kNone && candidate.GetDeliveryServicePartCount(e1) != 0 &&
      EndsWithDigit(DeliveryText(candidate, e1))) {
    // The number is already in the delivery text.
    state.m_aResults[2].Reset();
    candidate.deliveryServiceEntries[e1].parts.RemoveAt(0);
  }
  const std::uint64_t e2 = DeliveryEntryOfLevel(candidate, 2);
  while (state.m_rows.Count() < 3) state.m_rows.AppendNew();
  ElementMatch& second = state.m_rows[1].m_aMatches[kTermDeliveryService];
  if (e2 != kNone && second.m_i32Quality == 0 &&
      MoveEntryToResidue(candidate, e2, state, kTermDeliveryService, 2, false)) {
    second.m_i32Kind = 1;
    second.m_i32Quality = 6;
  }
}

}  // namespace QV
