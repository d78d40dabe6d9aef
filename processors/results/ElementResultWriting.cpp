// The texts of the eight result slots (house numbers, delivery-service,
// building and sub-building numbers) written into a result record: one text
// per slot, from the slot itself or from the input term its coverage
// record names, into the entry of the slot's element and level.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kMadeHere = 0x40;
constexpr char16_t kUnitMark = 0xAC;

bool IsDigitsOnly(const UniString& text) { return !text.IsEmpty() && IsAllDigits(text); }

bool IsActive(const ElementResult& slot) { return slot.m_i32Quality != 0 && slot.m_i32Quality != 6; }

bool EndsWith(const UniString& text, const UniString& tail) {
  const std::uint32_t n = text.GetUnitLength(), m = tail.GetUnitLength();
  if (m > n) return false;
  for (std::uint32_t i = 0; i < m; ++i) {
    if (text.GetUnits()[n - m + i] != tail.GetUnits()[i]) return false;
  }
  return true;
}

// Entry `entry` keeps exactly one part sub-entry whose list 0 is `text`.
template <typename Parts, typename AddPart, typename SetText>
void WriteSinglePart(Parts& parts, AddPart addPart, SetText setText) {
  while (parts.Count() > 1) parts.DestroyLast();
  if (parts.Count() == 0) addPart();
  setText();
}

}  // namespace

void CountryProcessor::ApplyElementResults(CandidateRecord& result, MatchState& state) {
  UniString texts[kNumberSlots] = {UniString(m_pAllocator), UniString(m_pAllocator), UniString(m_pAllocator),
                                   UniString(m_pAllocator), UniString(m_pAllocator), UniString(m_pAllocator),
                                   UniString(m_pAllocator), UniString(m_pAllocator)};
  for (int i = 0; i < kNumberSlots; ++i) {
    ElementResult& slot = state.m_aResults[i];
    UniString& t = texts[i];
    if (slot.m_i64Count != 0 && slot.m_bRuleFlag == 0) {
      t.Assign(slot.m_usText1);
      continue;
    }
    if (slot.m_i32Kind == 0) continue;
    const std::int64_t b = ResolveMatchIndex(state, i);
    if (b < 0 || b >= kNumberSlots || slot.m_i64CoverageIndex < 0 ||
        static_cast<std::uint64_t>(slot.m_i64CoverageIndex) >= m_termCoverage.Count()) {
      continue;
    }
    const TermCoverageRecord* coverage = &m_termCoverage[static_cast<std::uint64_t>(slot.m_i64CoverageIndex)];
    if (i == 0 && coverage->m_ai64Rows[b] >= 0) {
      if (m_bTermNumberOption == 0) {
        slot.m_i32Kind = 0;
        slot.m_i32Quality = 0;
        continue;
      }
      const std::uint64_t current = state.m_stCurrentCandidate;
      if (!TestBit(coverage->m_bsCandidates, current)) {
        for (std::uint64_t k = 0; k < m_termCoverage.Count(); ++k) {
          if (TestBit(m_termCoverage[k].m_bsCandidates, current)) {
            coverage = &m_termCoverage[k];
            break;
          }
        }
      }
    }
    const std::int64_t row = coverage->m_ai64Rows[b];
    const std::int64_t column = coverage->m_ai64Columns[b];
    if (row < 0 || row >= kInputTermRowCount || column < 0 ||
        static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
      continue;
    }
    const InputTerm& term = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
    if (m_eCountry == Country::kCAN || m_eCountry == Country::kFRA || term.m_usExtraText6.IsEmpty()) {
      t.Assign(term.m_usNumberText);
    } else {
      t.Assign(term.m_usExtraText6);
    }
    if (slot.m_i32Code2 == 6 && slot.m_bRuleFlag != 0 && IsDigitsOnly(t)) slot.m_i32Code2 = 0;
    const bool suffixCountry = m_eCountry == Country::kMEX ||
                               (m_eCountry == Country::kITA && m_eProcessMode == kProcessFastCompletion);
    if (suffixCountry && !slot.m_usText4.IsEmpty() && !EndsWith(t, slot.m_usText4)) {
      if (m_bRepeatCombination == 0) {
        m_bRepeatCombination = 1;
      } else {
        std::int32_t digits = 0;
        while (digits < static_cast<std::int32_t>(t.GetCharLength()) && t.CodePointAt(digits) >= '0' &&
               t.CodePointAt(digits) <= '9') {
          ++digits;
        }
        UniString lead = UniString::ConstructLeft(t, digits);
        lead.Append(slot.m_usText4);
        t.Assign(lead);
      }
    }
  }
  WriteElementResults(result, state, texts);
}

void CountryProcessor::WriteElementResults(CandidateRecord& result, MatchState& state, UniString* texts) {
  const std::uint64_t wanted = !texts[7].IsEmpty() ? 3 : !texts[6].IsEmpty() ? 2 : 0;
  while (state.m_rows.Count() < wanted) state.m_rows.AppendNew();
  CompareElementValues(texts, state);
  ElementResult* slots = state.m_aResults;
  auto writeStreet = [&](std::uint64_t s, const UniString& text) {
    result.SetStreetAttr2(s, 1);
    WriteSinglePart(
        result.streetEntries[s].parts, [&] { result.AddStreetPart(s, 0, 0); },
        [&] { result.SetStreetPartElementListText(s, 0, 0, text); });
  };
  const bool slot0 = m_eCountry == Country::kJPN
                         ? !texts[0].IsEmpty() && slots[0].m_bRuleFlag != 0 && slots[0].m_i32Quality != 6
                         : IsActive(slots[0]);
  if (slot0) {
    std::uint64_t s = result.FindStreetEntryByLevel(1, false);
    if (s >= result.streetEntries.Count()) s = result.AddStreetEntry(1 | kMadeHere, 0, 0);
    writeStreet(s, texts[0]);
  }
  if (IsActive(slots[1])) {
    std::uint64_t s = result.FindStreetEntryByLevel(2, false);
    const ElementMatch* street2 = state.MatchAt(1, kTermStreet);
    if (slots[1].m_i32Quality == 4 && (street2 == nullptr || street2->m_i32Quality == 0)) {
      // Only a new entry takes an unconfirmed second house number.
      s = s < result.streetEntries.Count() ? result.streetEntries.Count() : s;
      if (s == result.streetEntries.Count()) {
        s = result.AddStreetEntry(2 | kMadeHere, 0, 0);
        writeStreet(s, texts[1]);
      }
    } else {
      if (s >= result.streetEntries.Count()) s = result.AddStreetEntry(2 | kMadeHere, 0, 0);
      writeStreet(s, texts[1]);
    }
  }
  CompareDeliveryValues(result, state, texts[2]);
  WriteDeliveryServiceNumberIfMatched(result, slots[2], texts[2], 1);
  WriteDeliveryServiceNumberIfMatched(result, slots[3], texts[3], 2);
  if (IsActive(slots[4])) {
    std::uint64_t b = result.FindBuildingEntryByLevel(1, false);
    if (b >= result.buildingEntries.Count()) b = result.AddBuildingEntry(1 | kMadeHere, 0, 0);
    result.SetBuildingAttr2(b, 1);
    WriteSinglePart(
        result.buildingEntries[b].parts, [&] { result.AddBuildingPart(b); },
        [&] { result.SetBuildingPartElementListText(b, 0, 0, texts[4]); });
  }
  if (m_eCountry == Country::kGBR && !(m_eProcessMode == kProcessInteractive && ResultLevel() == 3) &&
      slots[4].m_i32Kind == 0 && slots[4].m_i32Quality == 0) {
    const ElementMatch* building = state.MatchAt(0, kTermBuilding);
    const std::uint64_t b = result.FindBuildingEntryByLevel(1, false);
    if ((building == nullptr || building->m_i32Quality != 4) && b < result.buildingEntries.Count() &&
        result.buildingEntries[b].parts.Count() != 0) {
      bool anyText = false;
      for (int i = 0; i < kNumberSlots; ++i) anyText = anyText || !texts[i].IsEmpty();
      UniString whole(m_pAllocator), part(m_pAllocator);
      result.AddressRecord::GetBuildingText(b, whole, true, false);
      result.GetBuildingText(b, part, true);
      if (anyText || part.IsEmpty() || whole.Find(part, 0) >= 0) {
        result.buildingEntries[b].parts.DestroyLast();
      } else {
        slots[4].m_i32Kind = 2;
        slots[4].m_i32Quality = 4;
      }
    }
  }
  if (m_eCountry == Country::kESP && m_bSplitUnitOption != 0 && slots[5].m_i32Quality == 8 && texts[5].FindChar(kUnitMark, 0) >= 0) {
    const UniString whole(texts[5]);
    const std::int32_t first = whole.FindChar(kUnitMark, 0);
    const std::int32_t second = whole.FindChar(kUnitMark, first + 1);
    texts[5] = UniString::ConstructLeft(whole, first);
    texts[6] = UniString::ConstructSubstring(whole, first + 1, second < 0 ? -1 : second - first - 1);
    texts[7].AssignUnits(nullptr, 0);
    if (second >= 0) {
      const std::int32_t end = whole.FindChar(';', second + 1);
      texts[7] = UniString::ConstructSubstring(whole, second + 1, end < 0 ? -1 : end - second - 1);
    }
    slots[6].m_i32Quality = 8;
    slots[7].m_i32Quality = 8;
  }
  for (std::uint32_t k = 0; k < 3; ++k) WriteSubBuildingNumber(result, slots[5 + k], texts[5 + k], 1u << k);
  CompareRouteValues(result, state);
}

}  // namespace QV
