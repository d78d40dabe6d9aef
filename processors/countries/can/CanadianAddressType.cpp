// The AddressType letter of a Canadian result.

#include "processors/candidates/CandidateReference.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"

namespace QV {

namespace {

void SetLetter(CandidateRecord& result, const char* letter) {
  result.resultTexts[kAddressType].AssignLatin1(letter, 1);
}

const ElementMatch* RowOne(const MatchState& state, std::int64_t group) {
  return state.MatchAt(0, group);
}

std::int32_t Quality(const MatchState& state, std::int64_t group) {
  const ElementMatch* m = RowOne(state, group);
  return m != nullptr ? m->m_i32Quality : 0;
}

// Quality above 9, or 7 with a score above `limit`.
bool IsStrong(const MatchState& state, std::int64_t group, std::int32_t limit) {
  const ElementMatch* m = RowOne(state, group);
  if (m == nullptr) return false;
  return m->m_i32Quality > 9 || (m->m_i32Quality == 7 && m->m_i32Score > limit);
}

}  // namespace

void CountryProcessorCAN::WriteAddressType(CandidateRecord& result, MatchState& state,
                                           const CandidateReference& reference) {
  const std::int32_t level = ResultLevel();
  if (m_eProcessMode == kProcessFastCompletion ? level >= 7 : level >= 2) {
    SetLetter(result, "U");
    return;
  }
  if (IsStrong(state, kTermOrganization, 699999)) {
    SetLetter(result, "F");
    return;
  }
  const UniString& items = reference.m_ausTexts[kReferenceValuesCodes];
  UniString type(m_pAllocator);
  GetDeliveryServiceTypeCode(type, items);
  // A matched delivery service is a box, a route or general delivery. The
  // state's delivery-service mark is set for every delivery-service number
  // that scored, so it is tested after this step: tested first, it would
  // make every matched box or route "L".
  const std::int32_t third = state.m_aResults[2].m_i32Quality;
  const bool deliveryMatched = third > 6 || (third == 0 && Quality(state, kTermDeliveryService) > 6);
  if (!deliveryMatched && (state.m_i32OutcomeFlags & MatchState::kDeliveryServiceInPlay) != 0) {
    SetLetter(result, "L");
    return;
  }
  if (deliveryMatched) {
    if (IsOneOf(type, {"RR", "SS"})) {
      SetLetter(result, "R");
    } else if (IsOneOf(type, {"GD", "PR"})) {
      SetLetter(result, "G");
    } else {
      SetLetter(result, "P");  // "PO BOX", "CP" and any other type
    }
    return;
  }
  if (!items.IsEmpty()) {
    if (IsStrong(state, kTermBuilding, 699999)) {
      SetLetter(result, "B");
    } else if (IsStrong(state, kTermStreet, 749999)) {
      SetLetter(result, "S");
    } else if (IsOneOf(type, {"GD", "PR"})) {
      SetLetter(result, "G");
    } else {
      SetAddressTypeByEntries(result);
    }
    return;
  }
  if (state.m_emPostalCode.m_i32Quality >= 10 && (m_ui32OutcomeFlagsTwin & 0x10) != 0) {
    SetLetter(result, "L");
    return;
  }
  SetAddressTypeByEntries(result);
}

void CountryProcessorCAN::ResultCodeLetter(CandidateRecord& result, MatchState& state,
                                           const CandidateReference& reference) {
  WriteAddressType(result, state, reference);
}

}  // namespace QV
