// The Canadian result of an address that matched nothing, and the status
// codes of the result after the postal-code sweep (the fallback that
// matches an unmatched address against every reference entry of its
// postal code).

#include <cstring>

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/search/CandidateSetStore.h"

namespace QV {
namespace {

constexpr std::uint32_t kCorrectableMark = 0x00200000u;
constexpr std::uint32_t kPostBoxRecords = 0x10u;

void SetProcessStatus(CandidateRecord& result, const char* status) {
  std::memcpy(result.shortStatus, status, 3);
}

}  // namespace

void CountryProcessorCAN::BuildUnmatchedResult(MatchState& state) {
  const bool sweep = m_bCandidateSetsRematched != 0;
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  ElementMatch& unit = state.m_rows[0].m_aMatches[kTermSubBuilding];
  if (sweep && street.m_i32Kind == 1 && (unit.m_i32Kind == 0 || unit.m_i32Kind == 4) &&
      m_addedCandidates.Count() != 0) {
    PrepareResultSlot(0, 1, state, false);
  } else {
    if (!sweep && unit.m_i32Quality == 13 && state.m_aResults[5].m_i32Quality == 7) {
      unit.m_i32Kind = 3;
      unit.m_i32Quality = 3;
    }
    // A rule copy with a unit stands for the address at the same place of
    // the first list.
    std::uint64_t c = state.m_stCurrentCandidate;
    const std::uint64_t first = m_candidates.Count();
    if (c >= first && c - first < m_addedCandidates.Count() &&
        m_addedCandidates[c - first].GetSubBuildingCount() != 0) {
      c -= first;
    }
    PrepareResultSlot(0, c, state, false);
  }
  if (m_results.Count() == 0) return;
  CandidateRecord& result = m_results[0];
  if (sweep) {
    SetProcessStatus(result, "V2");
    SetResultLevel(0);
    const std::uint64_t e = result.FindDeliveryServiceEntryByLevel(0x1, false);
    ElementMatch& delivery = state.m_rows[0].m_aMatches[kTermDeliveryService];
    if (e < result.GetDeliveryServiceCount() && delivery.m_i32Quality <= 9) {
      UniString t = result.GetDeliveryServiceElementList(e, 1).JoinText();
      if ((!t.IsEmpty() && !IsCanadianDeliveryWord(t)) || m_bHashPrefixDropped != 0) {
        delivery.m_i32Kind = 4;
        SetResultLevel(1);
        SetProcessStatus(result, "C3");
        if (t.StartsWithAscii("RURAL")) {
          UniString rr(m_pAllocator);
          rr.AssignLatin1("RR", 2);
          result.SetDeliveryServiceElementListText(e, 1, rr);
          result.resultTexts[kAddressType].AssignLatin1("R", 1);
        }
        if (m_bHashPrefixDropped != 0 && result.GetDeliveryServicePartCount(e) != 0) {
          UniString number = result.GetDeliveryServicePartElementList(e, 0, 0).JoinText();
          number.RemoveCodePoint(u'#');
          result.SetDeliveryServicePartElementListText(e, 0, 0, number);
        }
      }
    }
  }
  result.m_ui32ElementPositionMarks &= ~kCorrectableMark;
}

void CountryProcessorCAN::FinishResults() {
  if (m_eProcessMode != kProcessCertified || m_bCandidateSetsRematched == 0 || m_results.Count() == 0) {
    return;
  }
  CandidateRecord& r = m_results[0];
  ElementStatusCodes w(m_pAllocator, r.statusCodes);
  const char* input = r.elementInputStatus;
  const std::uint64_t accepted = m_ui64LiveStates;
  if (accepted == 1) {
    // One accepted match keeps its codes unless its locality was corrected.
    if (input[2] != '3') return;
    w.SetDigit1(2, 6);
  } else if (input[0] != '0' && input[2] != '0' && !m_candidateSets.HasPostalCodeSets()) {
    if (w.GetDigit1(0) == 0) w.SetDigit1(0, 6);
    if (w.GetDigit1(2) == 0) w.SetDigit1(2, 6);
  }
  UniString& type = r.resultTexts[kAddressType];
  if (accepted == 0 && (m_ui32OutcomeFlags & kPostBoxRecords) != 0) type.AssignLatin1("L", 1);
  if (type.EqualsAscii("L")) {
    if (w.GetDigit2(0) == 0) w.SetDigit2(0, 10);
    for (std::uint32_t i = 2; i < 18; ++i) {
      const char out = r.elementResultStatus[i];
      if (((out >= '1' && out <= '7') || (out == '9' && input[i] == '1')) && w.GetDigit2(i) == 0) {
        w.SetDigit2(i, 9);
      }
    }
  }
  r.statusCodes.Assign(w);
  SetProcessStatus(r, accepted == 0 ? "I1" : "I2");
  std::memset(r.elementResultStatus, '0', 20);
  r.elementResultStatus[20] = 0;
  r.resultTexts[kElementRelevance].AssignLatin1("00000000000000000000", 20);
  r.resultTexts[kResultPercentage].AssignLatin1("0.00", 4);
  r.mailabilityScore = 0;
}

// ---- Slot overrides ----------------------------------------------------------

void CountryProcessorCAN::PrepareResult(MatchState& state) { BuildUnmatchedResult(state); }

}  // namespace QV
