// The review of the order in which the input gave an element's levels: a
// level-2 element that stood where the level-1 element was expected gets
// origin 7 in the first two rows of the match state, an element that came
// through the field of another element kind origin 8.

#include "processors/base/CountryProcessor.h"

#include "processors/base/PatternText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kFieldedBits = 0x7f60;
constexpr std::uint32_t kLineOrigin = 1;
constexpr std::uint32_t kLineOriginB = 4;
constexpr std::uint32_t kLocalityLineOrigin = 32;
constexpr std::uint32_t kOrganizationFieldL1 = 0x4000;
constexpr std::int32_t kWrongOrder = 7;
constexpr std::int32_t kOtherField = 8;
constexpr std::int32_t kListed = 12;

// The fielded code of each element kind 0-4.
constexpr std::uint32_t kOwnField[5] = {0x100, 0x1000, 0x400, 0x800, 0x2000};

bool IsFielded(std::uint32_t origin) { return origin != kLocalityLineOrigin && (origin & kFieldedBits) != 0; }

void Mark(ElementMatch* m, std::int32_t value) {
  if (m != nullptr && m->m_i32OriginCode == 0) m->m_i32OriginCode = value;
}

struct LevelValues {
  std::uint64_t position[4] = {};
  std::uint32_t origin[4] = {};
};

// The last entry of each level 1-3 gives its position and origin.
template <typename Level, typename Position, typename Origin>
LevelValues GatherLevels(std::uint64_t count, Level level, Position position, Origin origin) {
  LevelValues v;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t l = level(i);
    if (l < 1 || l > 3) continue;
    v.position[l] = static_cast<std::uint64_t>(position(i));
    v.origin[l] = origin(i);
  }
  return v;
}

}  // namespace

void CountryProcessor::ReviewLevelOrder(MatchState& state, std::uint64_t p1, std::uint64_t p2,
                                        std::int64_t e, std::uint32_t o1, std::uint32_t o2) {
  if (e < 0 || e > 4) return;
  const std::uint32_t own = kOwnField[e];
  ElementMatch* r0 = state.MatchAt(0, e);
  ElementMatch* r1 = state.m_rows.Count() >= 2 ? state.MatchAt(1, e) : nullptr;
  const bool exempt = o1 == kOrganizationFieldL1 && e == kTermOrganization;
  auto markSecond = [&] {
    if (IsFielded(o2) && !exempt) Mark(r1, kOtherField);
  };
  if (o1 != kLineOrigin && o1 != kLineOriginB && o1 != own) {
    if (IsFielded(o1) && !exempt) Mark(r0, kOtherField);
    if (o2 != own) markSecond();
    return;
  }
  if (p1 != 0 && p2 != 0 && o2 == o1) {
    bool wrong = false;
    if (o1 == own) {
      wrong = p1 > p2;
    } else if (e == kTermStreet) {
      const std::int32_t c = m_eCountry;
      const bool reversed = c == Country::kGBR || c == 101 || c == 167 || c == 205;
      wrong = reversed ? p1 < p2 : p1 > p2;
    }
    if (wrong) {
      Mark(r0, kWrongOrder);
      Mark(r1, kWrongOrder);
    }
    return;
  }
  if (o2 == own) return;
  markSecond();
}

void CountryProcessor::ReviewLocalityOrder(const CandidateRecord& r, MatchState& state) {
  if (m_eCountry == Country::kARE && GetInputRecord().GetCountrySpecificLocalityLineCount() != 0 &&
      GetInputRecord().GetLocalityCount() != 0) {
    return;
  }
  const LevelValues v = GatherLevels(
      r.localityEntries.Count(), [&](std::uint64_t i) { return LevelOfFlags(r.GetLocalityLevelFlags(i)); },
      [&](std::uint64_t i) { return r.GetLocalityTokenInfo1(i); },
      [&](std::uint64_t i) { return r.GetLocalityTokenInfo3(i); });
  ElementMatch* l0 = state.MatchAt(0, kTermLocality);
  ElementMatch* l1 = state.m_rows.Count() >= 2 ? state.MatchAt(1, kTermLocality) : nullptr;
  auto outOfOrder = [&](std::uint32_t origin, int k) {
    return origin == kLineOrigin ? v.position[1] < v.position[k] : v.position[1] > v.position[k];
  };
  const std::uint32_t o1 = v.origin[1], o2 = v.origin[2], o3 = v.origin[3];
  if (o1 != kLineOrigin && o1 != kLocalityLineOrigin) {
    if (IsFielded(o1)) Mark(l0, kOtherField);
  } else {
    for (int k : {2, 3}) {
      if (v.origin[k] == o1 && outOfOrder(o1, k)) {
        Mark(l0, kWrongOrder);
        Mark(l1, kWrongOrder);
      }
    }
  }
  if (state.m_rows.Count() < 2) return;
  if (o2 == kLineOrigin || o2 == kLocalityLineOrigin) {
    // The level-2 and level-3 localities of one line origin: level 1
    // against level 3 in the sense of that origin, marked on the row-1
    // street match.
    if (o3 == o2 && outOfOrder(o2, 3)) Mark(state.MatchAt(1, kTermStreet), kWrongOrder);
  } else if (IsFielded(o2)) {
    Mark(l1, kOtherField);
  }
  if (IsFielded(o3)) Mark(l1, kOtherField);
}

void CountryProcessor::ReviewElementOrder(std::uint64_t n, MatchState& state) {
  if (n >= m_results.Count()) return;
  const CandidateRecord& r = m_results[n];
  ReviewLocalityOrder(r, state);
  auto review = [&](std::int64_t e, std::uint64_t count, auto level, auto position, auto origin) {
    const LevelValues v = GatherLevels(count, level, position, origin);
    ReviewLevelOrder(state, v.position[1], v.position[2], e, v.origin[1], v.origin[2]);
  };
  review(kTermStreet, r.streetEntries.Count(),
         [&](std::uint64_t i) { return LevelOfFlags(r.GetStreetLevelFlags(i)); },
         [&](std::uint64_t i) { return r.GetStreetTokenInfo1(i); },
         [&](std::uint64_t i) { return r.GetStreetTokenInfo3(i); });
  review(kTermDeliveryService, r.deliveryServiceEntries.Count(),
         [&](std::uint64_t i) { return LevelOfFlags(r.GetDeliveryServiceLevelFlags(i)); },
         [&](std::uint64_t i) { return r.GetDeliveryServiceTokenInfo1(i); },
         [&](std::uint64_t i) { return r.GetDeliveryServiceTokenInfo3(i); });
  review(kTermBuilding, r.buildingEntries.Count(),
         [&](std::uint64_t i) { return LevelOfFlags(r.GetBuildingLevelFlags(i)); },
         [&](std::uint64_t i) { return r.GetBuildingTokenInfo1(i); },
         [&](std::uint64_t i) { return r.GetBuildingTokenInfo3(i); });
  review(kTermSubBuilding, r.subBuildingEntries.Count(),
         [&](std::uint64_t i) { return LevelOfFlags(r.GetSubBuildingLevelFlags(i)); },
         [&](std::uint64_t i) { return r.GetSubBuildingTokenInfo1(i); },
         [&](std::uint64_t i) { return r.GetSubBuildingTokenInfo3(i); });
  review(kTermOrganization, r.organizationEntries.Count(),
         [&](std::uint64_t i) { return r.GetOrganizationLevel(i) <= 3 ? r.GetOrganizationLevel(i) : 0u; },
         [&](std::uint64_t i) { return r.GetOrganizationTokenInfo1(i); },
         [&](std::uint64_t i) { return r.GetOrganizationTokenInfo3(i); });
  // Matches made through the input term of another element kind; in a
  // FASTCOMPLETION run cut at the result limit, the countries that ask for
  // it mark their unconfirmed elements (origin 12).
  const bool listMarking = m_pYesNoResult != nullptr && *m_pYesNoResult &&
                           m_eProcessMode == kProcessFastCompletion;
  auto markListed = [&](std::int64_t k, ElementMatch& m) {
    if (listMarking && m_bFirstListMarking != 0 && k <= kTermOrganization && m.m_i32Quality == 8 &&
        m.m_i32OriginCode == 0) {
      m.m_i32OriginCode = kListed;
    }
  };
  for (std::uint64_t row = 0; row < state.m_rows.Count(); ++row) {
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      ElementMatch& m = state.m_rows[row].m_aMatches[k];
      ReviewOtherKindMatch(state, k, m);
      markListed(k, m);
    }
  }
  if (listMarking && m_bSecondListMarking != 0) {
    for (ElementResult& e : state.m_aResults) {
      if ((e.m_i32Quality == 7 || e.m_i32Quality == 8) && e.m_i32Code2 == 0) e.m_i32Code2 = kListed;
    }
  }
}

// A match made through the input term of another element kind gets origin
// 8; a locked match or one whose text is the term's is exact, and the
// term's own element at its level, when only dropped, is reset.
void CountryProcessor::ReviewOtherKindMatch(MatchState& state, std::int64_t k, ElementMatch& m) {
  if (m.m_i32OriginCode != 0) return;
  const std::int64_t c = m.m_i64InputTermRow;
  if (c < 0 || c > 6 || c == k || !HasInputElement(c)) return;
  m.m_i32OriginCode = kOtherField;
  const InputTerm* term = m.m_pInputTerm;
  if (m.m_bLocked != 0) {
    m.m_i32Kind = 6;
    m.m_i32Quality = 13;
  } else if (term == nullptr || !term->m_usEntryText.HasSameUnits(m.m_usText)) {
    if (m.m_i32Quality == 8) m.m_i32Quality = 7;
  } else {
    m.m_i32Kind = 6;
    m.m_i32Quality = 13;
    const std::int64_t j = term->m_i64Level;
    if (j >= 1 && static_cast<std::uint64_t>(j) <= state.m_rows.Count()) {
      ElementMatch& other = state.m_rows[static_cast<std::uint64_t>(j - 1)].m_aMatches[c];
      if (other.m_i32Quality == 6) {
        other.Reset(false);
        other.m_i32OriginCode = kOtherField;
      }
    }
  }
}

}  // namespace QV
