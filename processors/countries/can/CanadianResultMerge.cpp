// Canadian part of the result merging: rural-route and suburban-service
// input that no delivery-service record matched skips the whole
// post-processing; and whether the merge may go on to its wider searches
// once the first results are kept. The first kept state
// decides in CERTIFIED mode or when it is the only one: its delivery
// service (element result 2, and the delivery-service match of its second
// row) and the bits of its outcome flags (0x10, 0x20, 0x80).

#include "processors/countries/can/CountryProcessorCAN.h"

namespace QV {
namespace {

std::int32_t QualityAt(const MatchState& s, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}

}  // namespace

bool CountryProcessorCAN::HandleResultPostProcessing() {
  if ((m_ui32TermSummary & 0x20) != 0) return false;
  const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
  if (services.Count() == 0) return false;
  const UniString& text = services[0].m_usEntryText;
  if (!text.EqualsAscii("RR") && !text.EqualsAscii("SS")) return false;
  return m_matchState.m_aResults[2].m_i32Kind == 0;
}

bool CountryProcessorCAN::AllowFurtherSearch() {
  const bool certified = m_eProcessMode == kProcessCertified;
  const std::uint64_t kept = RankedStateCount();
  if (kept != 1 && !certified) return true;
  // Nothing kept yet: nothing speaks against searching on.
  if (kept == 0) return true;
  const MatchState& s = m_matchStates[0];
  const std::int32_t q = s.m_aResults[2].m_i32Quality;
  const std::uint32_t flags = static_cast<std::uint32_t>(s.m_i32OutcomeFlags);
  const bool twoRows = s.m_rows.Count() > 1;
  const bool weakStreet = !certified && QualityAt(s, 0, kTermStreet) == 7;
  bool flagsDecide = false;  // straight to the last test
  if (q == 7) {
    const ElementMatch* second = s.MatchAt(1, kTermDeliveryService);
    if (twoRows && second != nullptr && second->m_i32Kind != 0 && second->m_i32Quality != 4 &&
        second->m_i32Quality <= 9) {
      return true;
    }
  } else if (q == 4 && twoRows && QualityAt(s, 1, kTermDeliveryService) == 7) {
    if ((flags & 0x10) != 0 || weakStreet) return true;
    flagsDecide = true;
  }
  if (!flagsDecide) {
    if (weakStreet) return true;
    if ((flags & 0x10) != 0) return false;
  }
  if ((flags & 0x20) == 0) return true;
  return (flags & 0x80) != 0 || flags == 0x22;
}

}  // namespace QV
