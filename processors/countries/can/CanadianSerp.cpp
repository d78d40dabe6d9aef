// The SERP category of a Canadian result: valid ("V" and its qualified
// forms), correctable ("C" and its forms) or not valid ("N"), from the
// result level, the first match state and the first saved candidate
// attributes, written at the end of a CERTIFIED run.

#include <cstring>

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"

namespace QV {

namespace {

constexpr std::uint32_t kSerpKind = 8;
// The result-flag bit of a correctable reading at result level 0.
constexpr std::uint32_t kCorrectableMark = 0x00200000;
// Term-summary bits that keep a rural postal code from being questionable.
constexpr std::uint32_t kPlainRuralFeatures = 0x611F;

void PutValue(CandidateRecord& result, std::uint64_t record, std::uint64_t slot, const char* text,
              ZBRL::Allocator* allocator) {
  ElementItem item(allocator);
  item.value.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
  result.SetEnrichmentValueAt(record, slot, item);
}

}  // namespace

const char* CountryProcessorCAN::SerpCategory(const CandidateRecord& result) const {
  const std::int32_t level = ResultLevel();
  if (level >= 2) return "N";
  // A result verified at the locality level only (V2, C2: the street the
  // input names is not confirmed) certifies no delivery address.
  if (result.shortStatus[1] == '2') return "N";
  // No match state or no attributes: nothing qualifies the category.
  const MatchState* m = m_matchStates.Count() != 0 ? &m_matchStates[0] : nullptr;
  const std::uint8_t* flags =
      m_savedAttributes.Count() != 0 ? m_savedAttributes[0].m_abFlags : nullptr;
  const std::uint8_t first = flags != nullptr ? flags[0] : 0;
  const std::uint8_t second = flags != nullptr ? flags[1] : 0;
  const std::uint8_t third = flags != nullptr ? flags[2] : 0;
  const ElementMatch* delivery = m != nullptr ? m->MatchAt(0, kTermDeliveryService) : nullptr;
  const ElementMatch* unit = m != nullptr ? m->MatchAt(0, kTermSubBuilding) : nullptr;
  const ElementMatch* street = m != nullptr ? m->MatchAt(0, kTermStreet) : nullptr;
  const std::int32_t q1 = delivery != nullptr ? delivery->m_i32Quality : 0;
  const std::int32_t q2 = unit != nullptr ? unit->m_i32Quality : 0;

  if (level == 1 || (result.m_ui32ElementPositionMarks & kCorrectableMark) != 0) {
    if (first != 0) return q2 != 0 || q1 != 0 ? "C" : "C1A";
    return second == 0 || q2 != 0 || q1 != 0 ? "C" : "C2A";
  }
  bool questionable = false;
  const InputTermRow& postal = m_inputTermRows[kTermPostalCode];
  if (postal.Count() != 0) {
    const UniString& code = postal[0].m_usEntryText;
    if (code.GetCharLength() >= 2 && code.CodePointAt(1) == u'0') {
      questionable = (m_ui32TermSummary & kPlainRuralFeatures) == 0;
      if (m != nullptr && delivery != nullptr && delivery->m_usText.EqualsAscii("RR")) {
        const std::int32_t streetKind = street != nullptr ? street->m_i32Kind : 0;
        if (m->m_i32Score == 1000000 && streetKind == 0 && result.GetStreetCount() == 0 &&
            (m->m_i32OutcomeFlags & 0x80) != 0) {
          questionable = questionable || third != 0;
        }
        if (m->m_aResults[2].m_i32Kind == 3 || m->m_aResults[0].m_i32Kind == 3 ||
            streetKind == 1) {
          questionable = true;
        }
      }
    }
  }
  const bool plainUnit = (q2 == 0 || q2 == 9) && q1 == 0;
  if (first != 0) {
    if (plainUnit) return "V1A";
  } else if (second != 0 && plainUnit) {
    return "V2A";
  }
  return questionable ? "VQ" : "V";
}

void CountryProcessorCAN::WriteEnrichments() {
  if (m_pProcessParameters == nullptr || m_pProcessParameters->EnrichmentSERP != kSwitchOn) return;
  if (m_results.Count() == 0) return;
  CandidateRecord& result = m_results[0];
  // The category goes into the kind-8 record the result holds, else into a
  // new one (never into whichever record happens to be last).
  std::uint64_t record = result.FindEnrichmentOfKind(kSerpKind);
  if (record >= result.GetEnrichmentCount()) record = result.AddEnrichment(kSerpKind);
  PutValue(result, record, 0, SerpCategory(result), m_pAllocator);
  if (m_bKeptStateRowFlag != 0) PutValue(result, record, 1, "EXCLUDED", m_pAllocator);
}

void CountryProcessorCAN::FinishCertified() { WriteEnrichments(); }

}  // namespace QV
