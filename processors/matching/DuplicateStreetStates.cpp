// Duplicate street match states. Where the reference data lists one street
// under several buildings or postal codes, the search gives a match state
// for the street alone and states that repeat it with a building the input
// did not have. A single repeat replaces the street-only state when it
// tells the same more precisely; several repeats are dropped in favour of
// the street-only state.

#include "processors/base/CountryProcessor.h"

#include <algorithm>
#include <vector>

#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

const ElementMatch* MatchOf(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  return state.MatchAt(row, kind);
}

std::int32_t QualityOf(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = MatchOf(state, row, kind);
  return m == nullptr ? 0 : m->m_i32Quality;
}

// A street matched well, not from the reference alone.
bool HasStrongStreet(const MatchState& state) {
  const std::int32_t q = QualityOf(state, 0, kTermStreet);
  return q > 6 && q != 8;
}

bool HasNoBuildingMatch(const MatchState& state) {
  const ElementMatch* b = MatchOf(state, 0, kTermBuilding);
  return b == nullptr || (b->m_i32Kind == 0 && b->m_i32Quality == 0);
}

// A match released as changed, with its origin marking it.
void ReleaseMatch(ElementMatch* match) {
  if (match == nullptr) return;
  match->Reset(false);
  match->m_bUnmatched = 1;
  match->m_i32OriginCode = 1;
}

bool SameText(const UniString& a, const UniString& b) {
  return a.GetUnitLength() == b.GetUnitLength() &&
         std::equal(a.GetUnits(), a.GetUnits() + a.GetUnitLength(), b.GetUnits());
}

// The part of `block` that a house-number result points at; empty for a
// span outside the block.
UniString SpanOf(const UniString& block, const ElementResult& result) {
  UniString out(block.GetAllocator());
  const std::int64_t at = result.m_i64Value;
  const std::int64_t length = result.m_i64Count;
  const auto size = static_cast<std::int64_t>(block.GetUnitLength());
  if (at < 0 || length <= 0 || at > size || length > size - at) return out;
  out.AssignUnits(block.GetUnits() + at, static_cast<std::uint32_t>(length));
  return out;
}

}  // namespace

void CountryProcessor::DropDuplicateStreetStates() {
  const std::int32_t c = m_eCountry;
  const bool listed = c == Country::kSGP || (c == Country::kHKG && m_eProcessMode != 2) ||
                      c == Country::kAUS || c == Country::kCZE || c == Country::kGBR ||
                      c == Country::kSVK;
  // The states in use; the array may hold more from earlier passes.
  const std::uint64_t n = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  if (!listed || n == 0) return;
  auto positive = [&](std::uint64_t i) { return m_matchStates[i].m_i32Score > 0; };

  std::uint64_t h = n;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!positive(i) || !HasStrongStreet(m_matchStates[i]) || !HasNoBuildingMatch(m_matchStates[i])) {
      continue;
    }
    if (h != n) return;  // two street-only states: nothing to decide
    h = i;
  }
  if (h == n) {
    if (c != Country::kCZE && c != Country::kSVK && c != Country::kGBR) return;
    for (std::uint64_t i = 0; i < n && h == n; ++i) {
      if (!positive(i) || !HasStrongStreet(m_matchStates[i])) continue;
      const ElementMatch* b = MatchOf(m_matchStates[i], 0, kTermBuilding);
      if (c != Country::kGBR || (b != nullptr && b->m_i32Quality == 8 && b->m_bUnmatched != 0)) {
        h = i;
      }
    }
    if (h == n) return;
  }

  MatchState& base = m_matchStates[h];
  const UniString& baseStreet = MatchOf(base, 0, kTermStreet)->m_usText;
  std::vector<bool> repeats(n, false);
  std::uint64_t count = 0;
  std::uint64_t first = n;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!positive(i)) continue;
    const MatchState& state = m_matchStates[i];
    const ElementMatch* street = MatchOf(state, 0, kTermStreet);
    // Every positive state must repeat the base state's street.
    if (street == nullptr || !SameText(street->m_usText, baseStreet)) return;
    if (state.m_emPostalCode.m_i32Score >= base.m_emPostalCode.m_i32Score &&
        QualityOf(state, 0, kTermBuilding) == 8 &&
        state.m_aResults[0].m_i32Quality == base.m_aResults[0].m_i32Quality &&
        state.m_aResults[1].m_i32Quality == base.m_aResults[1].m_i32Quality) {
      repeats[i] = true;
      ++count;
      if (first == n) first = i;
    }
  }

  if (count == 1) {
    ElementMatch* building = m_matchStates[first].MatchAt(0, kTermBuilding);
    if (building != nullptr) building->m_bUnmatched = 0;
    if (QualityOf(base, 0, kTermBuilding) == 8) return;
    const std::int32_t number = base.m_aResults[0].m_i32Quality;
    if (number == 7 || number == 8) {
      // Both must point at the same house-number text.
      if (h >= m_savedReferences.Count() || first >= m_savedReferences.Count()) return;
      const UniString a = SpanOf(m_savedReferences[h].m_ausTexts[kReferenceElementValues],
                                 base.m_aResults[0]);
      const UniString b = SpanOf(m_savedReferences[first].m_ausTexts[kReferenceElementValues],
                                 m_matchStates[first].m_aResults[0]);
      if (SameText(a, b)) base.m_i32Score = 0;
    } else {
      base.m_i32Score = 0;
    }
    return;
  }
  if (count < 2 || m_eProcessMode == 2) return;
  const bool baseHasBuilding = QualityOf(base, 0, kTermBuilding) == 8;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!positive(i)) continue;
    MatchState& state = m_matchStates[i];
    if (i == h && baseHasBuilding) {
      ReleaseMatch(state.MatchAt(0, kTermBuilding));
    } else if (!repeats[i]) {
      if (ElementMatch* building = state.MatchAt(0, kTermBuilding)) building->m_i32OriginCode = 1;
      const std::uint64_t levels = state.m_rows.Count();
      if (QualityOf(state, 0, kTermOrganization) == 8 &&
          (levels == 1 || QualityOf(state, 1, kTermOrganization) != 13)) {
        ReleaseMatch(state.MatchAt(0, kTermOrganization));
        if (levels > 1 && QualityOf(state, 1, kTermOrganization) == 8) {
          ReleaseMatch(state.MatchAt(1, kTermOrganization));
        }
      }
    } else {
      state.m_i32Score = 0;
    }
  }
}

}  // namespace QV
