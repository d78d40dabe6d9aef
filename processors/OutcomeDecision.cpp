// The outcome of a cleaned candidate state: whether it is a complete
// address on its own, and the tests of strong element matches that decide
// whether the ranked result states still leave room for it.

#include "processors/CountryProcessor.h"

#include "processors/MatchStateReads.h"
#include "processors/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kExact = 1000000;

// The element result of element kind `kind` at row `row`, or null.
const ElementResult* ResultOf(const MatchState& s, std::int64_t kind, std::uint64_t row) {
  const std::int64_t k = MatchWorkspace::FlatMatchIndex(kind, static_cast<std::int64_t>(row) + 1);
  return k >= 0 && k < kNumberSlots ? &s.m_aResults[k] : nullptr;
}

}  // namespace

std::int32_t CountryProcessor::ClassifyCandidateOutcome() {
  const MatchState& s = m_matchState;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  for (std::int64_t kind : {kTermOrganization, kTermBuilding}) {
    const std::int32_t q = QualityAt(s, 0, kind);
    if (q == 7 || q > 9) return 0;
  }
  const ElementMatch& postal = s.m_emPostalCode;
  if (m_usElementPresence > 2 && fast && ScoreAt(s, 0, kTermStreet) <= 500000 &&
      ScoreAt(s, 0, kTermLocality) == 350000 && postal.m_i32Score <= 859999) {
    return 4;
  }
  if (m_eCountry == Country::kMCO && postal.m_i32Score == kExact && KindAt(s, 0, kTermStreet) != 0) {
    return 0;
  }
  const std::int32_t scope =
      m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
  if (scope == kScopeLocalityLevel && QualityAt(s, 0, kTermLocality) > 6 &&
      !((m_usElementPresence & 0x4) != 0 && postal.m_i32Quality <= 6)) {
    return 0;
  }
  // The country outcome table has no rows: its code is 0, so only a state
  // of post-box or postal-code matches alone is complete by itself.
  if (!fast && (m_ui32TermSummary & 0x611f) == 0) {
    const std::uint32_t flags = static_cast<std::uint32_t>(s.m_i32OutcomeFlags) & 0x611f;
    if ((flags == 0x10 || flags == 0x1) && postal.m_i32Quality <= 9) return 4;
  }
  return 0;
}

bool CountryProcessor::HasStrongElementMatch(const MatchState& s, bool strict) {
  for (std::uint64_t row = 0; row < s.m_rows.Count(); ++row) {
    for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
      const ElementMatch& m = s.m_rows[row].m_aMatches[kind];
      const std::int32_t limit = std::max(800000, GetScoreLimit(kind, static_cast<std::int64_t>(row)));
      if (m.m_i32Score <= limit || m.m_i32Quality == 4 || m.m_i32Quality == 8) continue;
      if (!strict || m.m_i32Score > 880000) return true;
      const ElementResult* r = ResultOf(s, kind, row);
      if (r == nullptr || r->m_i32Kind == 0 || r->m_i32Quality == 4 || r->m_i32Quality > 7) {
        return true;
      }
    }
  }
  return false;
}

bool CountryProcessor::HasStrongElementMatchForCountry(const MatchState& s, bool strict) {
  if (m_eCountry == Country::kIRL && QualityAt(s, 0, kTermLocality) == 7 &&
      KindAt(s, 0, kTermProvince) == 3 && QualityAt(s, 0, kTermStreet) <= 10) {
    return false;
  }
  return HasStrongElementMatch(s, strict);
}

bool CountryProcessor::AreResultStatesAcceptable(bool strict) {
  const std::uint64_t n = std::min({m_stSavedStatesInUse, m_matchStates.Count(),
                                    m_savedReferences.Count()});
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_i32Score <= 0 || m_savedReferences[i].m_ausTexts[kReferenceValuesCodes].IsEmpty()) {
      continue;
    }
    if (HasStrongElementMatchForCountry(s, strict)) return false;
  }
  return true;
}

}  // namespace QV
