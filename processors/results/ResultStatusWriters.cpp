// The outcome level of a run and the result values derived from it: the
// two-character ProcessStatus, the MailabilityScore, the ResultPercentage
// and the address-type value.
//
// Status strings are 20 characters: the input status holds match kinds
// '0'-'6', the result status quality codes '0'-'9' and 'C'-'F' (10-13).
// Positions: 0-1 postal code, 2-3 locality, 4-5 province, 6-7 street, 8-9
// house number, 10-11 delivery service, 12-13 building, 14-15 sub-building,
// 16-17 organisation.

#include "processors/base/CountryProcessor.h"

#include <cstring>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr int kElementPositions = 18;
constexpr std::int32_t kScopeAll = ValueCode(NameValue(kMatchingScopeNamesList, "ALL"));
constexpr std::int32_t kScopeDeliveryPoint =
    ValueCode(NameValue(kMatchingScopeNamesList, "DELIVERYPOINT_LEVEL"));
constexpr std::int32_t kScopeLocality = ValueCode(NameValue(kMatchingScopeNamesList, "LOCALITY_LEVEL"));
constexpr std::int32_t kScopeStreet = ValueCode(NameValue(kMatchingScopeNamesList, "STREET_LEVEL"));

bool IsSingleResultMode(std::int32_t mode) {
  return mode == kProcessCertified || mode == kProcessBatch;
}

// Whether position n is scanned for element hits in `scope`.
bool IsScanned(std::int32_t scope, int n) {
  if (scope == kScopeLocality) return n <= 5;
  if (scope == kScopeStreet) return n != 8 && n != 9;
  if (scope == kScopeDeliveryPoint) return n < 12 || n > 15;
  return true;
}

UniString StatusText(ZBRL::Allocator* allocator, const char* status) {
  UniString text(allocator);
  text.AssignLatin1(status, static_cast<std::uint32_t>(std::strlen(status)));
  return text;
}

void StoreStatus(CandidateRecord& candidate, const char* code) {
  std::memcpy(candidate.shortStatus, code, 2);
  candidate.shortStatus[2] = '\0';
}

std::int32_t MailabilityOf(std::int32_t base, std::uint32_t reduction) {
  if (base < 0 || static_cast<std::uint32_t>(base) < reduction) return 0;
  return base - static_cast<std::int32_t>(reduction);
}

// Two states name one locality when they matched one area record, or two
// area records of one locality and province that differ below it (a
// street whose parts lie in two districts of its town).
bool IsSameLocality(const MatchState& a, const MatchState& b) {
  const ElementMatch* first = a.MatchAt(0, kTermLocality);
  const ElementMatch* second = b.MatchAt(0, kTermLocality);
  if (first == nullptr || second == nullptr) return false;
  if (first->m_i32Index == second->m_i32Index) return true;
  const ElementMatch* firstProvince = a.MatchAt(0, kTermProvince);
  const ElementMatch* secondProvince = b.MatchAt(0, kTermProvince);
  return !first->m_usText.IsEmpty() && first->m_usText.HasSameUnits(second->m_usText) &&
         firstProvince != nullptr && secondProvince != nullptr &&
         firstProvince->m_usText.HasSameUnits(secondProvince->m_usText);
}

}  // namespace

bool CountryProcessor::AnswersAtStreetLevel(const MatchState& state) const {
  if (!IsStreetWithoutNumber(state)) return false;
  return state.m_emPostalCode.m_i32Kind != 0 || PostalCodesOfStreetParts(state) == 1;
}

bool CountryProcessor::AnswersAtLocalityLevel(const MatchState& state) const {
  return m_eProcessMode != kProcessInteractive && m_eProcessMode != kProcessFastCompletion &&
         IsStreetOfSeveralPostalCodes(state);
}

bool CountryProcessor::IsStreetWithoutNumber(const MatchState& state) const {
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  return street != nullptr && street->m_i32Kind != 0 && state.m_aResults[0].m_i32Kind == 0 &&
         state.m_aResults[1].m_i32Kind == 0 && !IsStreetNumberTyped();
}

bool CountryProcessor::IsStreetOfSeveralPostalCodes(const MatchState& state) const {
  return state.m_emPostalCode.m_i32Kind == 0 && IsStreetWithoutNumber(state) && PostalCodesOfStreetParts(state) == 2;
}

std::int32_t CountryProcessor::PostalCodesOfStreetParts(const MatchState& state) const {
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  const UniString& code = state.m_emPostalCode.m_usText;
  if (m_inputTermRows[kTermPostalCode].Count() != 0 || street == nullptr || locality == nullptr || code.IsEmpty()) {
    return 0;
  }
  std::int32_t codes = 1;
  const std::uint64_t states = StatesInUse();
  for (std::uint64_t i = 0; i < states; ++i) {
    const MatchState& other = m_matchStates[i];
    if (other.m_i32Score <= 0) continue;
    const ElementMatch* otherStreet = other.MatchAt(0, kTermStreet);
    if (otherStreet == nullptr || !IsSameLocality(other, state) ||
        !otherStreet->m_usText.HasSameUnits(street->m_usText) || !IsStreetWithoutNumber(other)) {
      return 0;
    }
    if (!other.m_emPostalCode.m_usText.HasSameUnits(code)) codes = 2;
  }
  return codes;
}

void CountryProcessor::ChooseInputLevel(const MatchState& state) {
  const std::int32_t level = ResultLevel();
  if (level == 2) return;
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  const std::int32_t l = locality != nullptr ? locality->m_i32Kind : 0;
  const std::int32_t p = state.m_emPostalCode.m_i32Kind;
  const std::int32_t q = street != nullptr ? street->m_i32Quality : 0;
  const std::int32_t streetTest = (q == 7 || q > 9 || q == 0 || q == 1) ? 3 : 4;
  const bool rows = state.m_rows.Count() != 0;
  if (m_eCountry == Country::kFRA) {
    if (level == 3) return;
    if (!rows) {
      SetResultLevel(p == 6 ? 3 : 4);
    } else {
      SetResultLevel(l == 6 || p == 6 ? streetTest : 4);
    }
    return;
  }
  if (!rows) {
    SetResultLevel(level == 3 || p == 6 ? 3 : 4);
    return;
  }
  if ((l == 6 && p == 0) || (l == 0 && p == 6)) {
    if (q == 7 || q > 9) {
      SetResultLevel(2);
    } else {
      SetResultLevel(level == 3 ? 3 : streetTest);
    }
  } else if (l == 6 || p == 6) {
    SetResultLevel(level == 3 ? 3 : streetTest);
  } else {
    SetResultLevel(level == 3 ? 3 : 4);
  }
}

std::uint32_t CountryProcessor::ComputeAddressType(const CandidateRecord& candidate) const {
  std::uint32_t value = 0;
  if (candidate.GetDeliveryServiceCount() != 0) value |= 1;
  if (candidate.GetStreetCount() != 0) value |= 2;
  return value == 0 ? 2 : value;
}

void CountryProcessor::SetAddressType(const CandidateRecord& candidate, MatchState& state) {
  const std::int32_t level = ResultLevel();
  if (level == 4 || level == 8 || (IsSingleResultMode(m_eProcessMode) && level >= 2)) {
    m_ui32AddressTypeValue = ComputeAddressType(candidate);
    return;
  }
  std::uint32_t value = m_ui32AddressTypeValue & ~3u;
  if (candidate.GetDeliveryServiceCount() != 0) value |= 1;
  if (candidate.GetStreetCount() != 0) value |= 2;
  AdjustSummaryFlags(value, state);
  m_ui32AddressTypeValue = value == 0 ? 2 : value;
}

bool CountryProcessor::IsLevelAbove1Not5() const {
  const std::int32_t level = ResultLevel();
  return level != 0 && level != 1 && level != 5;
}

bool CountryProcessor::IsOutcomeLevelOpen() {
  if (ForceStatusCodes()) return false;
  const std::int32_t level = ResultLevel();
  if (level < 2) return true;
  return level != 4 && level != 8 && m_eProcessMode >= kProcessFastCompletion;
}

void CountryProcessor::WriteProcessStatus(MatchState& state, CandidateRecord& candidate,
                                          const char* inputStatus, char* resultStatus) {
  const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : kScopeAll;
  const std::int32_t country = m_eCountry;
  const std::int32_t level = ResultLevel();
  bool doubt = false;
  bool streetBlank = false;
  if (scope != kScopeLocality) {
    doubt = ClassifyStatusCode(state, StatusText(m_pAllocator, resultStatus)) || AnswersAtLocalityLevel(state);
    if (country == Country::kIRL || country == Country::kJPN) {
      streetBlank = true;
      for (int n = 6; n < kElementPositions; ++n) streetBlank = streetBlank && resultStatus[n] == '0';
    }
    if (country == Country::kIRL && doubt && streetBlank) {
      if (state.m_emPostalCode.m_i32Quality == 13) {
        doubt = false;
      } else if (state.m_rows.Count() >= 2) {
        doubt = state.m_rows[1].m_aMatches[kTermLocality].m_abTrail[0] == 0;
      }
    }
  }
  if (level == 0) {
    for (int n = 0; n < kElementPositions; ++n) {
      if (resultStatus[n] == '7') resultStatus[n] = '4';
    }
  }
  const std::uint32_t mask = m_ui32StatusCodeMask;
  bool hit = false;
  for (int n = 0; n < kElementPositions && !hit; ++n) {
    if (!IsScanned(scope, n) || (mask >> n & 1u) == 0) continue;
    if (country == Country::kJPN && scope != kScopeLocality && n == 6 && resultStatus[8] >= '9') continue;
    const char rs = resultStatus[n];
    const char in = inputStatus[n];
    if (level == 0) {
      hit = (rs >= '1' && rs <= '4') || rs == '9';
    } else if (level == 1) {
      hit = rs == '1' || rs == '2' || (in == '3' && rs != '6' && rs != '7') ||
            (in != '3' && (rs == '4' || rs == '9'));
    }
  }
  const char* code = "00";
  std::int32_t base = 0;
  if (level == 0) {
    if (hit || doubt) {
      code = "V2";
      base = doubt ? 3 : 4;
    } else {
      bool lesser = false;
      for (int n = 0; n < kElementPositions; ++n) {
        const char rs = resultStatus[n];
        lesser = lesser || rs == 'C' || rs == 'D' || rs == 'E' || rs == '2';
      }
      code = lesser || AnswersAtStreetLevel(state) ? "V3" : "V4";
      base = 5;
    }
  } else if (level == 1) {
    if (!doubt) {
      const bool street = hit || AnswersAtStreetLevel(state);
      code = street ? "C3" : "C4";
      base = street ? 3 : 4;
    } else {
      code = "C2";
      base = 2;
      if (country == Country::kJPN && state.m_rows.Count() >= 2) {
        const std::int32_t kind = state.m_rows[1].m_aMatches[kTermStreet].m_i32Kind;
        if (kind != 0 && kind != 3) base = 3;
      }
    }
  } else if (level == 2) {
    code = m_stDistinctMatchCount >= 2 || m_bAmbiguousResult != 0 ? "I3" : "I4";
    base = 2;
  } else if (level == 3) {
    code = "I2";
    base = 1;
  } else if (level == 4) {
    code = "I1";
  }
  StoreStatus(candidate, code);
  std::int32_t m = MailabilityOf(base, m_ui32MailabilityReduction);
  if (m >= 2 && streetBlank && country != Country::kIRL) m = 1;
  candidate.mailabilityScore = m;
}

void CountryProcessor::WriteCompletionStatus(MatchState& state, CandidateRecord& candidate,
                                             char* resultStatus) {
  const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : kScopeAll;
  bool doubt = false;
  if (scope != kScopeLocality) doubt = ClassifyStatusCode(state, StatusText(m_pAllocator, resultStatus));
  const char* code = "Q0";
  std::int32_t base = 0;
  std::int32_t level = ResultLevel();
  const std::uint32_t mask = m_ui32StatusCodeMask;
  if (state.m_i32Mark == 7) {
    code = "Q1";
    base = 1;
  } else {
    if (level == 5) {
      bool open = false;
      for (int n = 0; n < kElementPositions && !open; ++n) {
        const char rs = resultStatus[n];
        const bool masked = (mask >> n & 1u) != 0;
        open = rs == '3' || (masked && (rs == '1' || rs == '2')) ||
               (masked && n != 8 && n != 10 && (rs == '4' || rs == '9'));
      }
      if (open) {
        level = 6;
        SetResultLevel(6);
      } else {
        code = "Q3";
        state.m_i32Mark = 5;
        base = m_stDistinctMatchCount == 1 ? 4 : 2;
      }
    }
    if (level != 5) {
      state.m_i32Mark = level;
      if (level == 7) {
        code = "Q1";
        base = 1;
      } else if (level == 6) {
        code = "Q2";
        base = m_stDistinctMatchCount == 1 && !doubt ? 3 : 2;
      }
    }
  }
  StoreStatus(candidate, code);
  candidate.mailabilityScore = MailabilityOf(base, m_ui32MailabilityReduction);
}

void CountryProcessor::FormatResultPercentage(std::int32_t score, UniString& out) {
  const std::int64_t s = score < 0 ? 0 : (score > 1000000 ? 1000000 : score);
  std::int64_t v = 0;
  if (s >= 950000) {
    v = 4 * s - 3000000;
  } else if (s >= 850000) {
    v = 2 * s - 1100000;
  } else if (s >= 650000) {
    v = s - 250000;
  } else if (s >= 400000) {
    v = (4 * s - 1600000) / 5 + 200000;
  } else {
    v = s / 2;
  }
  const std::int64_t remainder = v % 10000;
  out.AssignNumber(static_cast<std::uint64_t>(v / 10000));
  out.AppendAscii(".");
  out.AppendCodePoint(static_cast<std::uint32_t>(u'0' + remainder / 1000));
  out.AppendCodePoint(static_cast<std::uint32_t>(u'0' + remainder / 100 % 10));
}

void CountryProcessor::WriteResultPercentage(const MatchState& state, CandidateRecord& candidate,
                                             char* resultStatus) {
  UniString& out = candidate.resultTexts[kResultPercentage];
  const std::int32_t level = ResultLevel();
  if (IsSingleResultMode(m_eProcessMode) && level >= 2) {
    for (int n = 0; n < kElementPositions; ++n) resultStatus[n] = '0';
    out.AssignLatin1("0.00", 4);
  } else if (level == 0) {
    out.AssignLatin1("100.00", 6);
  } else if (m_eProcessMode == kProcessInteractive && level > 2) {
    out.AssignLatin1("0.00", 4);
  } else {
    FormatResultPercentage(state.m_i32Score, out);
  }
}

}  // namespace QV
