// The US general-delivery rule (a street that reads "GENERAL DELIVERY" is a
// delivery service) and the one-letter address type of a US result: "U"
// weak, "F" firm, "L" a firm's own record, "P" post box, "R" rural route,
// "G" general delivery, "B" building, "S" street.

#include "processors/countries/usa/CountryProcessorUSA.h"
#include "processors/countries/usa/UsaWordTests.h"

namespace QV {
namespace {

// The rule bit of the general-delivery rule in rule set 2.
constexpr std::uint32_t kGeneralDeliveryBit = 0;
constexpr std::uint32_t kGeneralDeliverySet = 2;
// The attribute flag of a reference record that stands for a firm.
constexpr std::uint32_t kFirmRecordFlag = 0x40;

std::int32_t QualityAt(const MatchState& s, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(0, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}

std::int32_t ScoreAt(const MatchState& s, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(0, kind);
  return m != nullptr ? m->m_i32Score : 0;
}

// Quality 10 or more, or 7 with a score of at least `score`.
bool IsFirmMatch(const MatchState& s, std::int64_t kind, std::int32_t score) {
  const std::int32_t q = QualityAt(s, kind);
  return q >= 10 || (q == 7 && ScoreAt(s, kind) >= score);
}

// Whether the codes part of a reference text (after its first U+00A4; all
// of it without one) holds an organisation code letter "O".
bool HasOrganizationCode(const UniString& text) {
  const std::int32_t separator = text.FindChar(0xA4, 0);
  return text.FindChar('O', separator < 0 ? 0 : separator + 1) >= 0;
}

void SetLetter(CandidateRecord& result, const char* letter) {
  result.resultTexts[kAddressType].AssignLatin1(letter, 1);
}

}  // namespace

bool CountryProcessorUSA::ApplyCountryRules(CandidateRecord& c) {
  const std::uint64_t a = c.FindStreetEntryByLevel(1, false);
  if (a >= c.GetStreetCount()) return false;
  if (c.FindDeliveryServiceEntryByLevel(1, false) < c.GetDeliveryServiceCount()) return false;
  if (IsRuleBlocked(c, kGeneralDeliveryBit, kGeneralDeliverySet)) return false;
  UniString text(m_pAllocator);
  c.AddressRecord::GetStreetText(a, text, false, false);
  UpperCaseIfNeeded(text);
  if (!text.EqualsAscii("GENERAL DELIVERY")) return false;
  CandidateRecord& d = AppendRuleCopy(c, kGeneralDeliveryBit, kGeneralDeliverySet);
  d.ConvertStreetToDeliveryService(a, true);
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(d);
}

void CountryProcessorUSA::SetAddressType(CandidateRecord& result, MatchState& state,
                                         const CandidateReference& reference) {
  // 1. A weak match.
  const std::int32_t level = ResultLevel();
  if (m_eProcessMode == kProcessFastCompletion ? level >= 7 : level >= 2) {
    SetLetter(result, "U");
    return;
  }
  // 2. A firm.
  const UniString& valuesCodes = reference.m_ausTexts[kReferenceValuesCodes];
  const ElementMatch* organization = state.MatchAt(0, kTermOrganization);
  const std::int32_t qorg = QualityAt(state, kTermOrganization);
  if (IsFirmMatch(state, kTermOrganization, 700000)) {
    SetLetter(result, "F");
    return;
  }
  if ((reference.m_ui32RecordFlags & kFirmRecordFlag) != 0) {
    const bool cleared = organization != nullptr && organization->m_bChanged != 0;
    if (qorg != 0 || (cleared && HasOrganizationCode(valuesCodes))) {
      SetLetter(result, "L");
      return;
    }
  }
  // 3. A delivery service, by the reference's delivery type.
  UniString type(m_pAllocator);
  const std::int32_t qdsn = state.m_aResults[2].m_i32Quality;
  if (qdsn >= 7 || (qdsn == 0 && QualityAt(state, kTermDeliveryService) >= 7)) {
    GetDeliveryServiceTypeCode(type, valuesCodes);
    if (type.EqualsAscii("RR") || type.EqualsAscii("SS")) {
      SetLetter(result, "R");
    } else if (type.EqualsAscii("GD") || type.EqualsAscii("PR")) {
      SetLetter(result, "G");
    } else {
      SetLetter(result, "P");  // "PO BOX", "CP" and every other type
    }
    return;
  }
  // 4. No reference text.
  if (valuesCodes.IsEmpty()) {
    SetAddressTypeByEntries(result);
    return;
  }
  // 5-7. Building, street, then general delivery by the reference.
  if (IsFirmMatch(state, kTermBuilding, 700000)) {
    SetLetter(result, "B");
  } else if (IsFirmMatch(state, kTermStreet, 750000)) {
    SetLetter(result, "S");
  } else {
    GetDeliveryServiceTypeCode(type, valuesCodes);
    if (type.EqualsAscii("GD") || type.EqualsAscii("PR")) {
      SetLetter(result, "G");
    } else {
      SetAddressTypeByEntries(result);
    }
  }
}

}  // namespace QV
