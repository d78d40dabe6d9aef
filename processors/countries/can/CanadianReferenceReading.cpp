// Canadian questions of the reference reading: whether the expansion of
// reference entries ends, whether the first or the second pass over the
// reference ids is skipped (a saved postal match, rural postal codes,
// records flagged 0x10), the note of rural-route input when the candidate
// sets are incomplete, and the acceptance of parts a record states weakly
// (250,000) when the record belongs to the postal code.

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/results/ResultCorrectionTexts.h"

namespace QV {
namespace {

using ResultCorrection::KindOf;

// A Canadian postal code: three letters and three digits, no blank.
constexpr std::uint32_t kPostalCodeCharacters = 6;

const UniString* TextOf(const ElementMatch* m) { return m != nullptr ? &m->m_usText : nullptr; }
bool HoldsAscii(const ElementMatch* m, const char* text) {
  return TextOf(m) != nullptr && TextOf(m)->EqualsAscii(text);
}

}  // namespace

void CountryProcessorCAN::LoadReferenceRecordAt(std::int32_t id) {
  ElementMatch& postal = m_matchState.m_emPostalCode;
  // A negative id names no record, and no saved match to restore.
  if (id < 0 || id == postal.m_i32Index) return;
  if (id != m_perfectPostalCodeMatch.m_i32Index) {
    postal.m_i32Index = id;
    MatchElementAgainstReference(static_cast<std::uint32_t>(id));
    return;
  }
  postal.Assign(m_perfectPostalCodeMatch);
  m_usReferencePostalCode.AssignOrClear(m_perfectPostalCodeMatch.m_usText);
  m_usReferencePostalCode.TruncateTo(kPostalCodeCharacters);
  m_currentReference.m_ui32RecordFlags = m_ui32OutcomeFlags;
}

bool CountryProcessorCAN::StopReferenceExpansion() {
  return !HoldsAscii(m_matchState.MatchAt(0, kTermDeliveryService), "GD");
}

bool CountryProcessorCAN::SkipFirstReferencePass() {
  if (m_perfectPostalCodeMatch.m_i32Index == -1 || m_eProcessMode != kProcessCertified) {
    return false;
  }
  const UniString& code = m_usReferencePostalCode;
  if ((m_ui32OutcomeFlags & 0x10) != 0) return true;
  if (IsRuralPostalCode(code)) return true;
  const std::int32_t number = m_matchState.m_aResults[0].m_i32Kind;
  if (number == 0) return false;
  if (KindOf(m_matchState.MatchAt(0, kTermDeliveryService)) == 0 &&
      (m_ui32OutcomeFlags & 0x20) != 0) {
    return false;
  }
  if (number == 3) return false;
  const std::int32_t unit = m_matchState.m_aResults[5].m_i32Kind;
  return unit == 6 || unit == 0;
}

bool CountryProcessorCAN::SkipSecondReferencePass() {
  if (m_eProcessMode == kProcessFastCompletion) return false;
  if (m_perfectPostalCodeMatch.m_i32Index != -1) return true;
  if (m_eProcessMode != kProcessCertified) return false;
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Quality <= 6) return true;
  return m_matchState.m_aResults[0].m_i32Kind != 0;
}

void CountryProcessorCAN::OnCandidateSetsIncomplete() {
  const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
  if (HoldsAscii(m_matchState.MatchAt(0, kTermDeliveryService), "RR") && services.Count() != 0 &&
      services[0].m_usEntryText.EqualsAscii("RR")) {
    m_bRuralRouteInput = 1;
  }
}

bool CountryProcessorCAN::AcceptWeakReferencePart(std::int64_t index, std::int32_t stated) {
  if (stated != 250000 || m_perfectPostalCodeMatch.m_i32Index == -1) return false;
  const std::int32_t id = m_matchState.m_emPostalCode.m_i32Index;
  const bool listed = id >= 0 && IsIdListed(static_cast<std::uint32_t>(id));
  if ((m_ui32OutcomeFlags & 0x10) != 0 &&
      (index == 0 || index == 2 || (index == 5 && m_bUnitNumberAdjusted != 0))) {
    return listed;
  }
  const ElementMatch* delivery = m_matchState.MatchAt(0, kTermDeliveryService);
  if ((m_ui32OutcomeFlagsTwin & 0x10) != 0 && index == 2 &&
      (HoldsAscii(delivery, "CP") || HoldsAscii(delivery, "PO BOX"))) {
    return listed;
  }
  return false;
}

}  // namespace QV
