// Checks over a whole match state: count values of the area and delivery
// matches, weak states and a conclusive best state.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// A row of -1 means no input terms stand behind the match; several count rules below clear such a
// match where they would leave a linked one alone.
bool Unlinked(const ElementMatch& m) { return m.m_i64InputTermRow == -1; }

}  // namespace

// Handles up to three locality and province levels, one per row. Quality decides first, then the
// term summary: without a locality bit (0x640) or a province bit (0x1080) the positive counts of
// that group go to 0. With summary 0x80 and locality counts 1, 1, 1, the three localities become
// 0, province row 0 keeps its count, and province row 1 loses its own only at quality 8.
void MatchWorkspace::ClearAreaCountValues(MatchState& state) const {
  const std::uint64_t rows = state.m_rows.Count();
  if (rows == 0) return;
  auto locality = [&state](std::uint64_t r) -> ElementMatch& {
    return state.m_rows[r].m_aMatches[kTermLocality];
  };
  auto province = [&state](std::uint64_t r) -> ElementMatch& {
    return state.m_rows[r].m_aMatches[kTermProvince];
  };
  if (rows > 2) {
    ElementMatch& l2 = locality(2);
    if (l2.m_i32Quality == 8 && Unlinked(l2) && l2.m_i32CountValue > 0 &&
        ((locality(1).m_i32Quality == 8 && Unlinked(locality(1))) ||
         (GetRuleOptionByte1() & 0x4) != 0)) {
      l2.m_i32CountValue = 0;
    }
  }
  // When the two upper provinces are both of quality 8 and unlinked, the second gives up its
  // count. The third then needs no particular quality, just a missing link, to lose its count too.
  if (rows > 1 && province(0).m_i32Quality == 8 && Unlinked(province(0)) &&
      province(1).m_i32Quality == 8 && Unlinked(province(1))) {
    province(1).m_i32CountValue = 0;
    if (rows > 2 && Unlinked(province(2))) province(2).m_i32CountValue = 0;
  }
  const bool localityBits = (m_ui32TermSummary & 0x640) != 0;
  const bool provinceBits = (m_ui32TermSummary & 0x1080) != 0;
  if (!localityBits && locality(0).m_i32CountValue > 0) {
    locality(0).m_i32CountValue = 0;
    if (rows <= 1) {
      if (!provinceBits && province(0).m_i32CountValue > 0) province(0).m_i32CountValue = 0;
      return;
    }
    locality(1).m_i32CountValue = 0;
    if (rows > 2) locality(2).m_i32CountValue = 0;
    if (provinceBits) {
      if (province(1).m_i32CountValue > 0 && province(1).m_i32Quality == 8) {
        province(1).m_i32CountValue = 0;
      }
    } else if (province(0).m_i32CountValue > 0 || province(1).m_i32CountValue > 0) {
      province(0).m_i32CountValue = 0;
      province(1).m_i32CountValue = 0;
    }
    return;
  }
  // Reached when the summary has a locality bit or the first locality count is not positive, so
  // the locality counts are not touched from here on.
  if (provinceBits) {
    if (rows > 1 && province(1).m_i32CountValue > 0 && province(1).m_i32Quality == 8) {
      province(1).m_i32CountValue = 0;
    }
  } else if (province(0).m_i32CountValue > 0) {
    province(0).m_i32CountValue = 0;
    if (rows > 1) province(1).m_i32CountValue = 0;
  } else if (rows > 1 && province(1).m_i32CountValue > 0) {
    province(0).m_i32CountValue = 0;
    province(1).m_i32CountValue = 0;
  }
}

// Cuts counts to 1 or 0 for delivery matches without an input term. A street matched in row 0, or
// a linked delivery match in any row, is the anchor. Without an anchor, the first count above 1 is
// spared and takes that role: counts 3 and then 2 end as 3 and 1 if the second has a match kind.
void MatchWorkspace::NormaliseCountValues(MatchState& state) const {
  const bool canada = GetCountry() == Country::kCAN;
  bool anchored = state.m_rows.Count() != 0 &&
                  state.m_rows[0].m_aMatches[kTermStreet].m_i32Kind != 0;
  for (std::uint64_t r = 0; r < state.m_rows.Count() && !anchored; ++r) {
    for (int g = kTermStreet; g <= kTermOrganization; ++g) {
      if (!Unlinked(state.m_rows[r].m_aMatches[g])) anchored = true;
    }
  }
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (int g = kTermStreet; g <= kTermOrganization; ++g) {
      ElementMatch& m = state.m_rows[r].m_aMatches[g];
      if (m.m_pInputTerm != nullptr) continue;
      if (!anchored && m.m_i32CountValue > 1) {
        anchored = true;
        continue;
      }
      if (canada) {
        const bool keep = (r == 0 && g == kTermStreet) ||
                          (r <= 1 && g == kTermDeliveryService) ||
                          (r == 0 && g == kTermBuilding && GetProcessMode() != 2) ||
                          (r == 0 && (g == kTermSubBuilding || g == kTermOrganization));
        if (keep) continue;
      }
      if (m.m_i32CountValue > 0) m.m_i32CountValue = m.m_i32Kind != 0 ? 1 : 0;
    }
    // Lower locality levels of quality 8 lose their count whether linked or not, unless option bit
    // 0x1 is set.
    if (r != 0 && (m_ui16ElementOptions & 0x1) == 0) {
      ElementMatch& locality = state.m_rows[r].m_aMatches[kTermLocality];
      if (locality.m_i32Quality == 8) locality.m_i32CountValue = 0;
    }
  }
}

bool MatchWorkspace::IsStateWeak(const MatchState& state) const {
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  const std::int32_t localityQuality = locality != nullptr ? locality->m_i32Quality : 0;
  // Has to come before the option test: with bit 0x20 alone in the summary, the locality may be
  // missing and count as quality 0, which that test would call weak despite the postal match of
  // quality 13.
  if (m_ui32TermSummary == 0x20 && state.m_emPostalCode.m_i32Quality == 13) return false;
  if ((GetMatchingOptionWord() & 0x4) != 0 &&
      (localityQuality <= 6 || state.m_emPostalCode.m_i32Quality <= 6)) {
    return true;
  }
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  const ElementMatch* service = state.MatchAt(0, kTermDeliveryService);
  const ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (street != nullptr && street->m_i32Quality == 8 && service->m_i32Quality <= 11 &&
      state.m_aResults[2].m_i32Quality != 13 && building->m_i32Quality <= 9) {
    return true;
  }
  return state.m_emPostalCode.m_i32Kind == 3 && state.m_aResults[0].m_i32Kind == 3 &&
         street != nullptr && street->m_i32Score <= 879999 && localityQuality <= 11;
}

// Not a pure query: the last part can write resolution code 7 into the best state and still return
// false. The tests run in order, so those codes are written only when no earlier test has settled
// the answer.
bool MatchWorkspace::IsBestStateConclusive() {
  if (GetLevelValue() > 1) return false;
  if (GetOptimizationLevel() == 1) return true;
  if (m_matchStates.Count() == 0) return false;
  MatchState& s0 = m_matchStates[0];
  const std::uint64_t rows = s0.m_rows.Count();
  auto score = [&s0](std::uint64_t r, int g) {
    const ElementMatch* m = s0.MatchAt(r, g);
    return m != nullptr ? m->m_i32Score : 0;
  };
  if (s0.m_i32Score > 900000) return true;
  if (score(0, kTermLocality) == kExactScore || s0.m_emPostalCode.m_i32Score == kExactScore ||
      score(0, kTermBuilding) == kExactScore || score(0, kTermStreet) == kExactScore ||
      (rows > 1 && score(1, kTermStreet) == kExactScore) ||
      s0.m_aResults[2].m_i32Score == kExactScore) {
    return true;
  }
  // Optimization level 2 skips this test, so a postal score of 960000 is conclusive at the other
  // levels, while level 2 needs one of the tests around it to hold.
  if (GetOptimizationLevel() != 2 &&
      (s0.m_emPostalCode.m_i32Score > 950000 || score(0, kTermLocality) > 950000 ||
       (rows > 1 && score(1, kTermLocality) > 950000))) {
    return true;
  }
  const bool option4 = (GetMatchingOptionWord() & 0x4) != 0;
  if (!option4 && s0.m_emPostalCode.m_i32Score == 0) return true;
  const std::int32_t country = GetCountry();
  if ((country == Country::kSGP || country == Country::kHKG) &&
      score(0, kTermStreet) > 879999) {
    return true;
  }
  if (m_inputTermRows[kTermStreet].Count() == 0 || !option4) return false;
  // Bits 0x4, 0x20 and 0x40 must all be set: flags 0x64 pass, 0x44 do not.
  if ((s0.m_i32OutcomeFlags & 0x44) != 0x44 || (s0.m_i32OutcomeFlags & 0x20) == 0) return false;
  ElementMatch* locality0 = s0.MatchAt(0, kTermLocality);
  auto q78 = [](const ElementMatch* m) {
    return m != nullptr && (m->m_i32Quality == 7 || m->m_i32Quality == 8);
  };
  if (!q78(&s0.m_emPostalCode) || !q78(locality0)) return false;
  s0.m_emPostalCode.m_i32ResolutionCode = 7;
  locality0->m_i32ResolutionCode = 7;
  ElementMatch* province0 = s0.MatchAt(0, kTermProvince);
  if (q78(province0)) province0->m_i32ResolutionCode = 7;
  ElementMatch* street0 = s0.MatchAt(0, kTermStreet);
  if (street0 != nullptr && street0->m_i32Quality == 7) street0->m_i32ResolutionCode = 7;
  for (std::uint64_t r = 1; r <= 2 && r < rows; ++r) {
    ElementMatch* l = s0.MatchAt(r, kTermLocality);
    if (q78(l)) l->m_i32ResolutionCode = 7;
  }
  return false;
}

}  // namespace QV
