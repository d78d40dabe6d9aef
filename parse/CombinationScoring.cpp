/*
 * Scores one combination of slot alternatives in steps: it averages the picks' scores, subtracts
 * the weights of missing elements, then the recipient and count penalty, then the position, order
 * and limit penalties. The three public handlers run the same Score function with a different
 * Handler value, which switches single rules on or off. One pass over slots 1 to n fills a Tally,
 * and the later steps take their counts and presence bits from it. Two tables built at compile
 * time map a country index to its handler.
 */
#include "parse/CombinationScoring.h"

#include <bit>

#include "parse/ElementCountLimits.h"
#include "parse/ElementOrder.h"
#include "text/constants/CountryIndex.h"
#include "words/MissingElements.h"

namespace QV {
namespace {

constexpr ElementHintMask kAllDelivery = 0x181F000;
constexpr ElementHintMask kAllLocalityLine = 0xFFF;

constexpr std::uint32_t kCountryPresence = 0x100000;

// Presence bit by hint bit position.
constexpr std::array<std::uint32_t, 32> kPresenceOfBit = {
    kCountryPresence, kCountryPresence, 0x40000, 0x20000, 0x10000, 0x400, 0x200, 0x40,  // 0-7
    0x80, 0x1000, 0x8000, 0x20,                                                       // 8-11
    0x10, 0x2, 0x100, 0x4, 0x8,                                                       // 12-16
    0x1, 0, 0, 0, 0, 0, 0x4000,                                                       // 17-23
    0x80000, 0, 0, 0, 0, 0, 0, 0};                                                    // 24-31

// Gap weights by presence bit position, one row per column.
constexpr std::array<std::array<std::int32_t, 21>, 3> kGapWeights = {{
    {2, 4, 12, 4, 4, 6, 12, 6, 4, 6, 6, 6, 6, 4, 4, 0, 0, 0, 0, 0, 6},
    {2, 4, 12, 4, 4, 6, -12, 0, 4, 0, 0, 6, 0, 4, 4, 0, 0, 0, 0, 0, 6},
    {2, 4, 12, 4, 4, 6, 12, 6, 4, 6, 6, 6, 6, 4, 4, 0, 0, 0, 0, 0, 6},
}};

// Takes a mask with one bit set. Zero would give the mask's width, an index past the end of the
// 32-entry count arrays.
std::int32_t BitIndex(ElementHintMask bit) { return std::countr_zero(bit); }

enum class Handler { Standard, WithRules, India };

// The counts and presence of one combination.
struct Tally {
  std::array<std::int32_t, 32> chosen{};
  // Not owned. Null means that the input gave no separate elements, and Input() then answers 0 for
  // every kind.
  const std::array<std::int32_t, 32>* input;
  std::uint32_t presence = 0;

  std::int32_t Chosen(ElementHintMask bit) const { return chosen[BitIndex(bit)]; }
  std::int32_t Input(ElementHintMask bit) const { return input ? (*input)[BitIndex(bit)] : 0; }
  std::int32_t Both(ElementHintMask bit) const { return Chosen(bit) + Input(bit); }
};

// Step 3: recipient kinds without their head, street with delivery service,
// more house numbers than streets, repeated localities.
std::int32_t RecipientAndCountPenalty(const Tally& t, std::int32_t country, Handler handler) {
  // g is the charge for a function without a contact. It rises to 10 once a department without an
  // organisation has cost 5, so both together cost 10 and either alone costs 5.
  std::int32_t h = 0, g = 5;
  if (t.Both(R_ORG) == 0 && t.Chosen(R_DEP) > 0) h = 5, g = 10;
  if (t.Both(R_CNT) == 0 && t.Chosen(R_FCT) > 0) h = g;
  if (t.Both(D_ST) > 0 && t.Both(D_DS) > 0) h += 20;
  // One house number without a street already costs 100, since 0 is below 1. Streets given by the
  // input count here, house numbers given by the input do not.
  if (country != Country::kCHN && t.Both(D_ST) < t.Chosen(D_NR)) h += 100;
  const bool chosenOnly = handler != Handler::Standard;
  if (t.Both(C_LO1) >= 2) h += 5;
  if ((chosenOnly ? t.Chosen(C_LO2) : t.Both(C_LO2)) >= 2) h += 5;
  if ((chosenOnly ? t.Chosen(C_LO3) : t.Both(C_LO3)) >= 2) h += 5;
  return h;
}

// Tracks a pair of recipient kinds (organisation and department, contact and
// function) and charges 5 per slot of distance between them.
struct PairDistance {
  // Slots are numbered from 1, so -1 means not met yet. Neither anchor moves once set: with the
  // head in slot 1, members in slots 3 and 4 cost 10 and 15, while a member in slot 2 costs
  // nothing.
  std::int64_t firstHead = -1, firstMember = -1;

  std::int32_t Visit(std::int64_t k, ElementHintMask h, ElementHintMask head,
                     ElementHintMask member) {
    if (firstHead < 0 && (h & head)) {
      firstHead = k;
    } else if (firstHead >= 0 && k - firstHead > 1 && (h & member)) {
      return static_cast<std::int32_t>(5 * (k - firstHead));
    } else if (firstMember < 0 && (h & member)) {
      firstMember = k;
    } else if (firstMember >= 0 && k - firstMember > 1 && (h & head)) {
      return static_cast<std::int32_t>(5 * (k - firstMember));
    }
    return 0;
  }
};

// Step 4: penalties for where the elements stand.
std::int32_t PositionPenalty(const CombinationScoringInput& in, const Tally& t, Handler handler) {
  const std::int64_t n = static_cast<std::int64_t>(in.n);
  PairDistance orgDep, cntFct;
  const bool orgAndDep = t.Chosen(R_ORG) > 0 && t.Chosen(R_DEP) > 0;
  const bool cntAndFct = t.Chosen(R_CNT) > 0 && t.Chosen(R_FCT) > 0;
  const bool streets = t.Chosen(D_ST) > 1, street = t.Chosen(D_ST) > 0;
  const bool building = t.Chosen(D_BLDG) > 0;
  const bool anyRecipient =
      t.Chosen(R_ORG) > 0 || t.Chosen(R_DEP) > 0 || t.Chosen(R_CNT) > 0 || t.Chosen(R_FCT) > 0;
  const bool lastLineLocality = street && (t.Chosen(C_LO1) > 0 || t.Chosen(C_LO3) > 0);
  std::int64_t firstStreet = -1;
  ElementHintMask seen = 0;
  std::int32_t p = 0;

  // Charges 15 per slot of distance for each building after slot k, then makes k the reference for
  // the next street. It runs for each street, so streets in slots 1 and 2 with a building in slot
  // 4 cost 45 and 30.
  auto buildingSweep = [&](std::int64_t k) {
    for (std::int64_t l = k; l <= n; ++l)
      if (in.hints[l] & D_BLDG) p += static_cast<std::int32_t>(15 * (l - k));
    firstStreet = k;
  };

  for (std::int64_t k = 1; k <= n; ++k) {
    const ElementHintMask h = in.hints[k];
    if (orgAndDep) p += orgDep.Visit(k, h, R_ORG, R_DEP);
    if (cntAndFct) p += cntFct.Visit(k, h, R_CNT, R_FCT);

    if (handler == Handler::WithRules) {
      if (h & D_ST) {
        // Must come before the sweep, which moves firstStreet to k and would make this distance 0.
        // Without a building, firstStreet stays at the first street.
        if (streets && firstStreet >= 0 && k - firstStreet > 1)
          p += static_cast<std::int32_t>(5 * (k - firstStreet));
        if (building) buildingSweep(k);
        if (firstStreet < 0) firstStreet = k;
      }
    } else {
      if (streets && (h & D_ST)) {
        if (firstStreet < 0)
          firstStreet = k;
        else if (k - firstStreet > 1)
          p += static_cast<std::int32_t>(5 * (k - firstStreet));
      }
      if (handler == Handler::Standard && building) {
        if (in.country == Country::kCHN) {
          if (street && (h & D_ST)) buildingSweep(k);
        } else {
          if ((h & D_BLDG) && (h & D_NR) && !(h & D_ST)) p += 5;
          if (street && (h & D_ST)) buildingSweep(k);
        }
      }
      // Charges the choice of a street where the slot's combined mask also allows a building and a
      // building word stands at its edge. A null array switches the rule off.
      if (handler == Handler::India && (h & D_ST) && in.combined != nullptr &&
          (in.combined[k] & (D_BLDG | D_SBLDG)) && in.buildingWordAtEdge != nullptr &&
          in.buildingWordAtEdge[k])
        p += 20;
    }

    // seen holds earlier slots only, so this charges recipient kinds that first appear in or after
    // a slot showing all delivery bits. Two contact slots behind it, with none before, cost 40.
    if (anyRecipient && (h & kAllDelivery) == kAllDelivery) {
      for (ElementHintMask kind : {R_ORG, R_DEP, R_CNT, R_FCT})
        if (t.Chosen(kind) > 0 && !(seen & kind)) p += 20 * t.Chosen(kind);
    }
    // The charge grows with the slot number: 10 in slot 1, 20 in slot 3. It no longer applies once
    // an earlier slot held a street.
    if (lastLineLocality && !(seen & D_ST) && (h & kAllLocalityLine) == kAllLocalityLine)
      p += static_cast<std::int32_t>(5 * (k + 1));
    seen |= h;
  }
  return p;
}

// Step 5: order violations and element counts above the country's limits.
std::int32_t OrderAndLimitPenalty(const CombinationScoringInput& in, const Tally& t) {
  ElementOrderRules observed{};
  CollectElementNeighbours(observed, in.hints, in.n);
  std::int32_t p = 30 * ElementOrderRules::CountViolations(in.country, observed);
  const struct {
    ElementHintMask bit;
    int column;
  } kinds[] = {{R_ORG, kOrganizationColumn}, {R_DEP, kDepartmentColumn}, {R_CNT, kContactColumn},
               {R_FCT, kFunctionColumn},     {D_SBLDG, kSubBuildingColumn},
               {D_BLDG, kBuildingColumn},    {D_ST, kStreetColumn},
               {D_NR, kHouseNumberColumn},   {D_DS, kDeliveryServiceColumn},
               {C_PC, kPostalCodeColumn},    {C_LO1, kLocalityColumn},
               {C_PV1, kProvinceColumn},     {C_CO, kCountryColumn}};
  // A country index outside the table falls back to row 0 and so never reads past the array.
  const ElementLimitRow& limits =
      ElementCountLimits[in.country >= 0 && in.country <= kMaxCountryIndex ? in.country : 0];
  // A kind over its limit costs 20 once, however far over it is. Elements given by the input count
  // too.
  for (const auto& k : kinds)
    if (t.Both(k.bit) > limits[k.column]) p += 20;
  return p;
}

std::int32_t Score(const CombinationScoringInput& in, Handler handler) {
  if (in.n == 0) return 0;
  const bool turkey = handler == Handler::Standard && in.country == Country::kTUR;
  Tally t;
  t.input = in.inputCounts;
  std::int64_t sum = 0;
  for (std::uint64_t k = 1; k <= in.n; ++k) {
    const ElementHintMask h = in.hints[k];
    sum += in.scores[k];
    for (ElementHintMask rest = h; rest != 0; rest &= rest - 1) ++t.chosen[std::countr_zero(rest)];
    t.presence |= handler == Handler::India ? HintPresenceBitsIndia(h) : HintPresenceBits(h);
    if (turkey && h != 0) {
      // For TUR, each kind from the mask's lowest to its highest bit counts as present if the
      // input gave it. A mask with bits 7 and 10 also tests bits 8 and 9.
      const int high = 31 - std::countl_zero(h);
      for (int b = std::countr_zero(h); b <= high; ++b)
        if (t.Input(1u << b) != 0) t.presence |= kPresenceOfBit[b];
    }
  }
  std::int32_t score = static_cast<std::int32_t>(sum / static_cast<std::int64_t>(in.n));
  // With best at 100, a score of 90 stops and 91 goes on. The 64-bit sum keeps the addition from
  // overflowing.
  auto stop = [&] { return static_cast<std::int64_t>(score) + 9 < in.best; };
  if (stop()) return score;

  std::uint32_t gaps;
  GapWeights column = GapWeights::RulesAndIndia;
  if (handler == Handler::India) {
    // The IND presence bits leave out the country, so the gaps come straight from the country
    // table, without the country gap that AdjustElementGaps would add.
    gaps = FindMissingElementsByCountry(in.country, 0, t.presence);
  } else {
    gaps = AdjustElementGaps(in.country, 0, t.presence);
    if (handler == Handler::Standard)
      column = in.formattedLines ? GapWeights::StandardFormatted : GapWeights::StandardOther;
  }
  score -= GapPenalty(gaps, column);
  if (stop()) return score;

  score -= RecipientAndCountPenalty(t, in.country, handler);
  if (stop()) return score;

  std::int32_t p = PositionPenalty(in, t, handler);
  if (handler != Handler::India) p += OrderAndLimitPenalty(in, t);
  return score - p;
}

constexpr std::array<CombinationScorer, 252> BuildCertifiedTable() {
  std::array<CombinationScorer, 252> t{};
  // The loop leaves the last entry null. ScoringHandlerFor tests the index first, so it does not
  // hand that null out.
  for (int c = 0; c <= kMaxCountryIndex; ++c) t[c] = &ScoreCombinationStandard;
  t[Country::kAUS] = t[Country::kCAN] = t[Country::kFRA] = &ScoreCombinationWithRules;
  t[Country::kIND] = &ScoreCombinationIndia;
  return t;
}

constexpr std::array<CombinationScorer, 251> BuildStandardTable() {
  std::array<CombinationScorer, 251> t{};
  for (auto& s : t) s = &ScoreCombinationStandard;
  t[Country::kIND] = &ScoreCombinationIndia;
  return t;
}

}  // namespace

std::int32_t ScoreCombinationStandard(const CombinationScoringInput& input) {
  return Score(input, Handler::Standard);
}
std::int32_t ScoreCombinationWithRules(const CombinationScoringInput& input) {
  return Score(input, Handler::WithRules);
}
std::int32_t ScoreCombinationIndia(const CombinationScoringInput& input) {
  return Score(input, Handler::India);
}

// constinit has the tables filled at compile time, so code that runs during static initialisation
// can already use them.
constinit const std::array<CombinationScorer, 252> CertifiedScoringTable = BuildCertifiedTable();
constinit const std::array<CombinationScorer, 251> StandardScoringTable = BuildStandardTable();

CombinationScorer ScoringHandlerFor(std::int32_t country, bool certified) noexcept {
  if (country < 0 || country > kMaxCountryIndex) return &ScoreCombinationStandard;
  return certified ? CertifiedScoringTable[country] : StandardScoringTable[country];
}

std::uint32_t HintPresenceBits(ElementHintMask hints) noexcept {
  std::uint32_t presence = 0;
  for (; hints != 0; hints &= hints - 1) presence |= kPresenceOfBit[std::countr_zero(hints)];
  return presence;
}

std::uint32_t HintPresenceBitsIndia(ElementHintMask hints) noexcept {
  return HintPresenceBits(hints & ~(C_CO | C_ISO | D_SDI));
}

std::int32_t GapPenalty(std::uint32_t gaps, GapWeights column) noexcept {
  const auto& weights = kGapWeights[static_cast<int>(column)];
  std::int32_t penalty = 0;
  // The mask drops bits from 21 up, which have no weight and would index past the row. Gaps of
  // 0x1C cost 12 + 4 + 4 = 20. The StandardOther row holds -12 at bit 6, so that gap lowers the
  // penalty.
  for (gaps &= (1u << weights.size()) - 1; gaps != 0; gaps &= gaps - 1)
    penalty += weights[static_cast<std::size_t>(std::countr_zero(gaps))];
  return penalty;
}

std::uint32_t AdjustElementGaps(std::int32_t country, std::int32_t table,
                                std::uint32_t presence) noexcept {
  constexpr std::uint32_t kDeliveryPresence = 0x4 | 0x8 | 0x2000 | 0x10 | 0x4000;
  std::uint32_t gaps = FindMissingElementsByCountry(country, table, presence);
  // gaps is tested too: if the country's table already reports a missing delivery element, no more
  // are added.
  if (((presence | gaps) & kDeliveryPresence) == 0 && (country & 0x38) != 0) gaps |= 0x1C;
  if ((presence & kCountryPresence) == 0) gaps |= kCountryPresence;
  return gaps;
}

}  // namespace QV
