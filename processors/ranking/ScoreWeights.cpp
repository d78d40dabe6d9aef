// The candidate score of a match state: shares, weights and the weighted
// sum.

#include "processors/ranking/ScoreWeights.h"

#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Rates a match state as a weighted average of postal code, area and delivery point. Distribute
// turns the covered elements into points and the points into percentages; it must run before
// Score, which does not set the shares itself. Score then lets CollectWeights sum the match
// weights, and Compute multiplies each part's average by its percentage. Match scores run up to
// 1000000 and are often divided by 100 before a percentage is applied, so small remainders are
// lost by design of the arithmetic. The blend helpers mix a match score with the score of its
// number slot.
std::int32_t Points(std::uint32_t emphasis, std::uint32_t bit, std::int32_t strong,
                    std::int32_t plain) {
  return (emphasis & bit) != 0 ? strong : plain;
}

// There is no bounds check, so callers have to make sure that the row exists.
const ElementMatch& At(const MatchState& state, std::uint64_t row, int group) {
  return state.m_rows[row].m_aMatches[group];
}

bool Excluded(const ElementMatch& match) { return match.m_mfMatch.m_bExcluded != 0; }
std::int64_t Weight(const ElementMatch& match) { return match.m_mfMatch.m_i32Weight; }

// The street blend of a first- or second-level street match with its slot.
void AddStreetBlend(const ElementMatch& match, std::int64_t slotScore, bool britishOrUs,
                    std::int64_t& sum, std::int64_t& weight) {
  // The street dominates, with 70 percent in Britain and the US and 80 elsewhere. Street 900000
  // and slot 800000 give 870000 or 880000. Slot score 600000 uses the o and u line instead, which
  // still lets a perfect street reach 1000000.
  const std::int64_t l = britishOrUs ? 70 : 80;
  const std::int64_t h = britishOrUs ? 30 : 20;
  const std::int64_t o = britishOrUs ? 200000 : 100000;
  const std::int64_t u = britishOrUs ? 80 : 90;
  const std::int64_t s = match.m_i32Score;
  const std::int64_t w = Weight(match);
  const bool exactReference = slotScore == 1000000 && match.m_i32Quality == 8;
  if (w != 0) {
    std::int64_t value;
    if (slotScore == 0 || slotScore == 200000) {
      value = s;
    } else if (slotScore == 600000) {
      value = o + (s / 100) * u;
    } else if (exactReference) {
      value = 1000000;
    } else {
      value = (s / 100) * l + (slotScore / 100) * h;
    }
    // A street without weight normally adds nothing. With a full slot score and quality 8 it
    // enters as a perfect score of weight 4, and the divisor grows by the same 4 to keep the
    // average within range.
    sum += w * value;
  } else if (exactReference) {
    sum += 4000000;
    weight += 4;
  }
}

// The blend of a delivery-service match with its slot.
std::int64_t DeliveryBlend(std::int64_t s, std::int64_t slotScore, bool britishOrUs) {
  // Here the slot has the larger share, the reverse of the street blend: match 500000 and slot
  // 1000000 give 850000 in Britain and the US. A slot score of 200000 stands alone only when the
  // match score is 0.
  const std::int64_t l = britishOrUs ? 70 : 80;
  const std::int64_t h = britishOrUs ? 30 : 20;
  const std::int64_t m = britishOrUs ? 600000 : 700000;
  const std::int64_t t = britishOrUs ? 40 : 30;
  if (slotScore == 0) return s;
  if (slotScore == 600000) return m + (s / 100) * t;
  if (slotScore == 200000 && s == 0) return 200000;
  return (s / 100) * h + (slotScore / 100) * l;
}

// The blend of a building or sub-building match with its slot.
std::int64_t BuildingBlend(std::int64_t s, std::int64_t slotScore) {
  // The same 80 to 20 blend serves every country. Slot score 600000 gives 90 percent of the match
  // plus 100000, so a match of 800000 becomes 820000.
  if (slotScore == 0 || slotScore == 200000) return s;
  if (slotScore == 600000) return (s / 100) * 90 + 100000;
  return (s / 100) * 80 + (slotScore / 100) * 20;
}

}  // namespace

// Works in two stages: points d, g and h for postal code, area and delivery point, then shares
// from their proportions. Each later correction moves percentage points from one part to another,
// so the three shares add up to 100, or are all 0 if no part has points.
void ScoreWeights::Distribute(const MatchState& state, std::uint32_t present, std::int32_t country,
                              std::uint32_t checked, std::uint32_t emphasis,
                              std::uint32_t options, bool areaFromRows) {
  const bool japan = country == Country::kJPN;
  const bool singapore = country == Country::kSGP;
  const ElementMatch& postal = state.m_emPostalCode;

  std::int32_t d = 0;
  if ((present & 0x20) != 0 && (checked & 0x4) != 0) {
    // A matched postal code without positive weight earns no points, while one that was not
    // matched still earns 4.
    d = (postal.m_i32Kind != 0 && postal.m_mfMatch.m_i32Weight <= 0) ? 0 : 4;
  }
  // The first locality level earns 4 points even if localities are not checked; levels 2 and 3
  // need the check and earn 1 each, or 2 with emphasis.
  std::int32_t g = (present & 0x40) != 0 ? 4 : 0;
  if ((checked & 0x1) != 0) {
    for (std::uint32_t bit : {0x200u, 0x400u}) {
      if ((present & bit) != 0) g += Points(emphasis, 0x1, 2, 1);
    }
  }
  // Japan counts provinces without the check, and the same exception recurs below for streets,
  // delivery services, buildings and organisations, but not for sub-buildings.
  if ((checked & 0x2) != 0 || japan) {
    if ((present & 0x80) != 0) g += Points(emphasis, 0x2, 4, 2);
    for (std::uint32_t bit : {0x1000u, 0x8000u}) {
      if ((present & bit) != 0) g += Points(emphasis, 0x2, 2, 1);
    }
  }
  std::int32_t h = 0;
  if ((checked & 0x40) != 0 || japan) {
    if ((present & 0x2000) != 0) h += Points(emphasis, 0x1000, 2, 1);
    if ((present & 0xC) != 0) {
      // Either street bit earns 2 points once, not twice; the emphasis bonus needs the level 1 bit
      // itself.
      h += 2;
      if ((present & 0x4) != 0 && (emphasis & 0x40) != 0) h += 2;
    }
  }
  if ((checked & 0x10) != 0 || japan) {
    if ((present & 0x10) != 0) h += Points(emphasis, 0x10, 4, 2);
    if ((present & 0x4000) != 0) h += Points(emphasis, 0x10, 2, 1);
  }
  if ((present & 0x2) != 0 && ((checked & 0x100) != 0 || japan)) {
    h += Points(emphasis, 0x100, 4, 2);
  }
  if ((present & 0x100) != 0 && (checked & 0x200) != 0) h += Points(emphasis, 0x200, 4, 2);
  if ((present & 0x1) != 0 && ((checked & 0x400) != 0 || japan)) {
    h += Points(emphasis, 0x400, 4, 2);
  }

  // Taken before the British case below overwrites d, g and h, so they record which parts really
  // earned points.
  const bool D = d > 0;
  const bool G = g > 0;
  const bool H = h > 0;
  postalShareAlone = singapore ? 70 : 50;
  areaShareAlone = singapore ? 30 : 50;
  std::int32_t c = singapore ? 65 : 45;
  std::int32_t b = singapore ? 35 : 55;

  // Example without special flags: d = 4, g = 6, h = 6 starts at 25/35/40. Because d < h, the
  // delivery share becomes 50 and the postal share 25 - 10, which ends at 15/35/50.
  if (D && G && H) {
    postalShare = 30;
    areaShare = 30;
    deliveryShare = 40;
    std::int32_t v;
    if (country == Country::kGBR && areaFromRows) {
      d = g = h = 4;
      v = 30;
    } else if (g <= d) {
      v = 30;
    } else if (g <= 2 * d) {
      postalShare = 25;
      areaShare = 35;
      v = 25;
    } else {
      postalShare = 20;
      areaShare = 40;
      v = 20;
    }
    if (d < h) {
      deliveryShare = 50;
      postalShare = v - 10;
    }
    if (g < h) {
      areaShare -= 10;
      deliveryShare += 10;
    }
    // Gives area 10 points back when it clearly outweighs the delivery point: d = 4, g = 4, h = 2
    // turns 30/30/40 into 30/40/30.
    if (2 * h < g || (g > 3 && h <= 2)) {
      areaShare += 10;
      deliveryShare -= 10;
    }
    if (areaFromRows) {
      postalShare += 5;
      areaShare += 5;
      deliveryShare -= 10;
    }
    if (singapore) {
      postalShare += 5;
      areaShare -= 20;
      deliveryShare += 15;
    }
  }

  // Derives the split between postal code and area alone. The pair c and b and the two stored
  // shares are adjusted separately but end up equal. With d = 4 and no rows flag, g = 4 gives
  // 50/50, g = 6 gives 45/55 and g = 8 gives 40/60 outside Singapore.
  if (d < g) {
    postalShareAlone = c;
    areaShareAlone = b;
  } else {
    c += 5;
    b -= 5;
  }
  if (g < 2 * d) {
    c += 5;
    b -= 5;
  } else {
    postalShareAlone = c - 5;
    areaShareAlone = b + 5;
  }
  if (areaFromRows) {
    postalShareAlone = c;
    areaShareAlone = b;
  } else {
    c -= 5;
    b += 5;
  }

  if (D && G && !H) {
    postalShare = c;
    areaShare = b;
    deliveryShare = 0;
  } else if (D && H && !G) {
    areaShare = 0;
    // The more delivery points there are, the smaller the postal share: 50 up to 4 points, 45 for
    // 5 to 7, 40 from 8, each 5 higher with areaFromRows.
    if (h <= 4) {
      postalShare = areaFromRows ? 55 : 50;
    } else if (h < 8) {
      postalShare = areaFromRows ? 50 : 45;
    } else {
      postalShare = areaFromRows ? 45 : 40;
    }
    deliveryShare = 100 - postalShare;
  } else if (D && !G && !H) {
    postalShare = 100;
    areaShare = 0;
    deliveryShare = 0;
  } else if (G && !D) {
    postalShare = 0;
    if (!H) {
      areaShare = 100;
      deliveryShare = 0;
    } else if ((country == Country::kHKG || singapore) && g < 3 * h) {
      areaShare = g < h ? 10 : (g == h ? 20 : 30);
      deliveryShare = 100 - areaShare;
    } else if (country == Country::kHKG || singapore) {
      areaShare = 40;
      deliveryShare = 60;
    } else {
      areaShare = g < h ? 40 : (g == h ? 50 : 60);
      deliveryShare = 100 - areaShare;
    }
  } else if (!D && !G) {
    postalShare = 0;
    areaShare = 0;
    deliveryShare = H ? 100 : 0;
  }

  // The option bits are applied in turn and add up. Bit 1 turns 15/35/50 into 25/30/45; bit 2 then
  // tests this new postal share and gives 15/30/55.
  if (D && (options & 1) != 0) {
    if (H) {
      postalShare += 5;
      deliveryShare -= 5;
    }
    if (G) {
      postalShare += 5;
      areaShare -= 5;
    }
  }
  if (H) {
    if ((options & 2) != 0 && postalShare > 10) {
      deliveryShare += 10;
      postalShare -= 10;
    }
    if ((options & 4) != 0) {
      if (D) {
        postalShare += 5;
        deliveryShare -= 5;
      }
      if (G) {
        areaShare += 5;
        deliveryShare -= 5;
      }
    }
  }
}

void ScoreWeights::CollectWeights(MatchState& state, std::int32_t country) {
  if (state.m_rows.Count() != 0) {
    ElementMatch& province = state.m_rows[0].m_aMatches[kTermProvince];
    const std::uint8_t count = province.m_mfMatch.m_bCount;
    // Hong Kong needs a count of at least 2. The weight is zeroed in the state itself, so Compute,
    // which reads the weights again, leaves the province out of both the sum and the divisor.
    const bool unsupported = count == 0 || (country == Country::kHKG && count == 1);
    if (province.m_mfMatch.m_i32Weight > 0 && unsupported && province.m_i64InputTermRow == -1) {
      province.m_mfMatch.m_i32Weight = 0;
    }
  }
  postalWeight = Weight(state.m_emPostalCode);
  areaWeight = Weight(state.m_emGroup8);
  deliveryWeight = 0;
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (int group : {kTermLocality, kTermProvince}) {
      const ElementMatch& match = At(state, r, group);
      // An excluded match must not enlarge the divisor, because Compute leaves it out of the area
      // sum by the same test.
      if (!Excluded(match)) areaWeight += Weight(match);
    }
    for (int group = kTermStreet; group <= kTermOrganization; ++group) {
      const ElementMatch& match = At(state, r, group);
      if (!Excluded(match)) deliveryWeight += Weight(match);
    }
  }
}

std::int64_t ScoreWeights::Compute(const MatchState& state, std::int32_t country) const {
  const std::uint64_t rows = state.m_rows.Count();
  std::int64_t a;
  std::int64_t f;
  std::int64_t p;
  std::int64_t B = deliveryWeight;
  // Hong Kong and Macao take only the postal share from Distribute and fix area at 10 and delivery
  // at 90. The total can pass 100, which is one reason for the cap in Score.
  if (country == Country::kHKG || country == Country::kMAC) {
    a = postalShare;
    f = 10;
    p = 90;
  } else if (deliveryWeight != 0) {
    p = deliveryShare;
    f = areaShare;
    a = postalShare;
    // Without area weight its percentage would be lost, so the postal code takes everything the
    // delivery point leaves.
    if (areaWeight == 0) {
      f = 0;
      // A first street of quality 13 shifts weight to the delivery point: 30/30/40 becomes
      // 20/25/55. The guards keep the other shares above 0.
      a = 100 - p;
    } else if (rows != 0 && At(state, 0, kTermStreet).m_i32Quality == 13) {
      if (a > 10) {
        a -= 10;
        p += 10;
      }
      if (f >= 6) {
        f -= 5;
        p += 5;
      }
    } else if (country == Country::kSVN) {
      if (a > 25) {
        a -= 25;
        p += 25;
      }
      if (f > 10) {
        f -= 10;
        p += 10;
      }
    }
  } else {
    // With no delivery weight its share has to be spread over the other parts, which is what the
    // two stored shares for postal code and area alone are for.
    p = 0;
    B = 0;
    if (postalShare == 0) {
      a = 0;
      f = 100;
    } else if (areaShare != 0) {
      a = postalShareAlone;
      f = areaShareAlone;
    } else {
      a = 100;
      f = 0;
    }
  }

  std::int64_t result = 0;
  if (postalWeight > 0) {
    // The postal weight cancels out, so it matters only whether it is positive: share 30 and score
    // 900000 give 270000.
    result = (a * postalWeight * (state.m_emPostalCode.m_i32Score / 100)) / postalWeight;
  }
  if (areaWeight > 0) {
    std::int64_t sum = 0;
    for (std::uint64_t r = 0; r < rows; ++r) {
      for (int group : {kTermLocality, kTermProvince}) {
        const ElementMatch& match = At(state, r, group);
        if (!Excluded(match)) sum += (match.m_i32Score / 100) * Weight(match);
      }
    }
    // Added without an exclusion test, just as CollectWeights adds its weight to areaWeight.
    sum += (state.m_emGroup8.m_i32Score / 100) * Weight(state.m_emGroup8);
    result += f * (sum / areaWeight);
  }
  if (B <= 0 || rows == 0) return result;

  const bool britishOrUs = country == Country::kGBR || country == Country::kUSA;
  const std::int64_t l = britishOrUs ? 70 : 80;
  std::int64_t I = 0;
  const auto slot = [&state](int k) -> std::int64_t { return state.m_aResults[k].m_i32Score; };

  // Passes B by reference because an exact street without weight also raises the divisor. The
  // early return above guarantees that row 0 exists.
  AddStreetBlend(At(state, 0, kTermStreet), slot(0), britishOrUs, I, B);
  if (rows >= 2) AddStreetBlend(At(state, 1, kTermStreet), slot(1), britishOrUs, I, B);

  const ElementMatch& service0 = At(state, 0, kTermDeliveryService);
  I += Weight(service0) * DeliveryBlend(service0.m_i32Score, slot(2), britishOrUs);
  if (rows >= 2) {
    const ElementMatch& service1 = At(state, 1, kTermDeliveryService);
    I += Weight(service1) * DeliveryBlend(service1.m_i32Score, slot(3), britishOrUs);
  } else {
    // A single row: the second-level slot still counts, unweighted; there is
    // no second-level delivery-service match, so its score counts as 0.
    const std::int64_t k3 = slot(3);
    if (k3 == 200000) {
      I += 200000;
    } else if (k3 != 0 && k3 != 600000) {
      I += (k3 / 100) * l;
    }
  }

  const ElementMatch& building0 = At(state, 0, kTermBuilding);
  if (!Excluded(building0)) I += Weight(building0) * BuildingBlend(building0.m_i32Score, slot(4));
  if (rows < 2 || !Excluded(At(state, 1, kTermBuilding))) {
    const ElementMatch& sub0 = At(state, 0, kTermSubBuilding);
    I += Weight(sub0) * BuildingBlend(sub0.m_i32Score, slot(5));
  }
  const ElementMatch& organization0 = At(state, 0, kTermOrganization);
  if (!Excluded(organization0)) I += Weight(organization0) * organization0.m_i32Score;

  for (std::uint64_t r = 1; r < rows; ++r) {
    for (int group = kTermStreet; group <= kTermOrganization; ++group) {
      // Second-row streets and delivery services were blended with their slots above and would
      // count twice here. From the third row on, every group enters with its plain match score.
      if (group <= kTermDeliveryService && r < 2) continue;
      const ElementMatch& match = At(state, r, group);
      if (!Excluded(match)) I += Weight(match) * match.m_i32Score;
    }
  }
  // The average comes first, then the percentage: an average of 870000 with share 40 adds 348000.
  return result + ((I / B) * p) / 100;
}

std::int32_t ScoreWeights::Score(MatchState& state, std::int32_t country) {
  CollectWeights(state, country);
  const std::int64_t result = Compute(state, country);
  const bool exactBritishPostal =
      country == Country::kGBR && state.m_emPostalCode.m_i32Quality == 13;
  // Marks the state without changing the score: the organisation has quality above 6 but no input
  // row, beside a matched street of quality above 6, other than 8, scoring at most 750000. A
  // British postal code of quality 13 prevents the mark.
  if (!exactBritishPostal && state.m_rows.Count() != 0) {
    const ElementMatch& organization = At(state, 0, kTermOrganization);
    const ElementMatch& building = At(state, 0, kTermBuilding);
    const ElementMatch& street = At(state, 0, kTermStreet);
    if (organization.m_i32Quality > 6 && organization.m_i64InputTermRow == -1 &&
        building.m_i32Quality != 13 && street.m_i32Quality > 6 && street.m_i32Quality != 8 &&
        street.m_i32Kind != 0 && street.m_i32Score <= 750000 &&
        (state.m_i32OutcomeFlags & 0x10) == 0) {
      state.m_i32Mark = 2;
    }
  }
  // Both limits have to be applied in 64 bits, before the cast narrows the value.
  if (result > 1000000) return 1000000;
  if (result < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(result);
}

}  // namespace QV
