/*
 * Gives plausible hints to lines that are not yet settled, working directly on one candidate's
 * rows. The workspace overload gathers input counts, line pointers and row pointers into a
 * LineHintInference and hands it to the other overload. That one classifies the lines, collects
 * the hints already in use and then walks from the first line to the last. Each open line gets a
 * mask built from its neighbours and the expected hints, which a fixed sequence of tests narrows
 * before mask, zones and scores are written. The walk reads rows it has just written, so an
 * inferred line influences the one below it.
 */
#include "parse/LineHintInference.h"

#include <algorithm>

#include "parse/ElementOrder.h"
#include "parse/HintSlot.h"
#include "parse/LineHintTables.h"
#include "parse/ParseWorkspace.h"
#include "parse/TokenEntry.h"
#include "parse/TokenRange.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr ElementHintMask kRecipient = R_ORG | R_DEP | R_CNT | R_FCT;  // 0x4E0000
constexpr ElementHintMask kDelivery = 0x181F000;
constexpr ElementHintMask kLocalityLine = 0xFFF;

// The most lines a candidate row holds.
constexpr std::uint64_t kMaxLine = 21;

ElementHintMask Mask(const LineHintInference& in, std::uint64_t k) {
  return static_cast<ElementHintMask>(in.hintRecords[k][0]);
}

// Folds a mask into bits: 1 recipient, 2 delivery, 4 locality line, 8 residue. R_ORG together with
// a bit of 0xFFF gives 5. Residue alone gives 8, for which ClassZone returns 0, so such a line is
// not filtered by zone.
std::int32_t LineClass(ElementHintMask m) {
  std::int32_t cl = 0;
  if (m & kRecipient) cl |= 1;
  if (m & kDelivery) cl |= 2;
  if (m & kLocalityLine) cl |= 4;
  if (m & X_RES) cl |= 8;
  return cl;
}

// Recipient hints the input format type leaves out.
ElementHintMask FormatTypeRemovals(std::int32_t formatType) {
  // Type 0 keeps only R_CNT of the four recipient hints and type 2 only R_ORG; type 4 and unknown
  // values remove nothing.
  switch (formatType) {
    case 0: return R_ORG | R_DEP | R_FCT;
    case 1: return kRecipient;
    case 2: return R_DEP | R_CNT | R_FCT;
    case 3: return R_DEP | R_FCT;
    case 5: return R_CNT | R_FCT;
    default: return 0;
  }
}

// The hints the line class admits (step 22); 0 when the class admits none.
ElementHintMask ClassZone(std::int32_t cl, std::int32_t country) {
  if (cl & 2) {
    // Each constant is the union of the masks of the set bits: class 6 gives 0x181F000 | 0xFFF =
    // 0x181FFFF.
    ElementHintMask z = (cl & 1) && (cl & 4) ? 0x1CFFFFF
                        : (cl & 1)           ? 0x1CFF000
                        : (cl & 4)           ? 0x181FFFF
                                             : 0x181F000;
    if (DeliveryLineLocalityFlags[country]) z |= C_LO1;
    return z;
  }
  if (cl & 1) return (cl & 4) ? 0x4E0FFF : 0x4E0000;
  if (cl & 4) return 0xFFF;
  return 0;
}

struct HintScore {
  ElementHintMask hint;
  std::int32_t score;
};
// The scores straddle the threshold of 59 used below: an inferred 60 can make a line sure for its
// neighbour, a recipient hint's 50 cannot. A hint without a row here, such as D_DS, stays in the
// line's mask but gets no entry.
constexpr HintScore kEntryOrder[] = {
    {C_CO, 60},  {C_ISO, 60},  {C_LO3, 60},   {C_LO2, 60}, {C_LO1, 60}, {C_PV1, 60},
    {C_PV2, 60}, {C_PV3, 60},  {C_PC, 60},    {D_BLDG, 60}, {D_SBLDG, 60}, {D_ST, 60},
    {D_NR, 60},  {R_ORG, 50},  {R_DEP, 50},   {R_CNT, 50}, {R_FCT, 50}};

}  // namespace

std::int32_t MaxEntryScore(const std::int32_t* scores) noexcept {
  std::int32_t r = scores[1];
  if (r == 0) return 0;
  // A negative first score is raised to 0 without ending the scan: -5, 60, 0, 90 from word 1 on
  // gives 60.
  r = std::max(r, 0);
  for (int j = 2; j <= 11; ++j) {
    if (scores[j] == 0) break;
    r = std::max(r, scores[j]);
  }
  return r;
}

ElementHintMask KindExclusion(std::uint32_t kind, const InputElementCounts& c,
                              bool localityLevel2, bool localityLevel3) noexcept {
  if (kind != 1 && kind != 2) return 0;
  ElementHintMask x = 0;
  if (kind == 1) {
    if (c.street) x |= D_ST;
    if (c.houseNumber) x |= D_NR;
    if (c.building) x |= D_BLDG;
    if (c.subBuilding) x |= D_SBLDG;
    if (c.deliveryService) x |= D_DS;
  } else {
    if (c.organization) x |= R_ORG;
    if (c.department) x |= R_DEP;
    if (c.contact) x |= R_CNT;
    if (c.function) x |= R_FCT;
    if (localityLevel2) x |= C_LO2;
    if (localityLevel3) x |= C_LO3;
  }
  if (c.postalCode) x |= C_PC;
  if (c.locality) x |= C_LO1;
  if (c.province) x |= C_PV1;
  if (c.country) x |= C_CO;
  // A supplied locality line rules out both kinds, even if neither came as a separate element.
  if (c.localityLines) x |= C_PC | C_LO1;
  return x;
}

std::int32_t InferLineHints(const LineHintInference& in) {
  // The per-country tables are indexed without a check below, so an index outside them must become
  // kNone first.
  const std::int32_t c =
      in.country >= 0 && in.country <= kMaxCountryIndex ? in.country : Country::kNone;
  const std::uint64_t N = in.lineEntries;
  // Rows above 21 do not exist: such lines are neither read nor inferred.
  const std::uint64_t n = N == 0 ? 0 : std::min<std::uint64_t>(N - 1, kMaxLine);
  const ElementOrderRules& rules = ElementOrderRules::ForCountry(c);

  // The test stands before the first write, so a result of 0 leaves the rows untouched. Eight
  // lines with three hinted stop here; four against four go on.
  if (c == Country::kCHN && n >= 1) {
    std::uint64_t empty = 0, hinted = 0;
    for (std::uint64_t k = 1; k <= n; ++k) (Mask(in, k) == 0 ? empty : hinted) += 1;
    if (N > 8 && hinted < empty) return 0;
  }

  std::int32_t lineClass[kMaxLine + 2] = {};
  for (std::uint64_t k = n; k >= 1; --k) lineClass[k] = LineClass(Mask(in, k));
  // Going upwards, the class below is already settled and can pass through a run of unclassified
  // lines, while the lines above still show only their own hints. Classes 2, 0, 4 turn the middle
  // line into 7 because of the 4 below, then into 6 because the nearest class above is exactly 2.
  for (std::uint64_t k = n; k >= 1; --k) {
    if (lineClass[k] != 0) continue;
    const std::int32_t next = lineClass[k + 1];
    lineClass[k] = (next & 4) ? 7 : (next & 2) ? 3 : (next & 1) ? 1 : 0;
    std::int32_t previous = 0;
    for (std::uint64_t j = k - 1; j >= 1 && previous == 0; --j) previous = lineClass[j];
    if (previous == 4) lineClass[k] &= ~3;
    if (previous == 2) lineClass[k] &= ~1;
  }

  ElementHintMask used = 0;
  for (std::uint64_t k = 1; k <= n; ++k) {
    ElementHintMask m = Mask(in, k);
    // Leaving C_LO1 out of the used set lets another line still receive it. The bit matters only
    // in the fallback expected & ~used, because the first choice below ignores it.
    if ((m & C_LO1) && (RepeatableLocalityFlags[c] ||
                       ((m & KIND_PROVINCE) && in.lines[k]->GetCount() == 1 &&
                        in.lines[k]->GetText(0).GetCharLength() <= 3)))
      m &= ~C_LO1;
    used |= m;
  }
  if (N <= 1) return 1;

  const ElementHintMask allLines = static_cast<ElementHintMask>(in.hintRecords[0][0]);
  const std::uint64_t longestPostalCode = PostalCodeLengths[c].longest;
  ElementHintMask fixedMask = 0;
  std::int64_t fixedStreetLine = -1;
  for (std::uint64_t k = 1; k <= n; ++k) {
    const TokenRange& line = *in.lines[k];
    const ElementHintMask own = Mask(in, k);
    // A fixed line is kept as it is. fixedMask is replaced, not merged, so the tests below see
    // only the nearest fixed line above, and an empty line counts as one.
    if (line.IsEmpty() || (own != 0 && in.foundZones[k] != 0)) {
      fixedMask = own;
      if (own & (D_ST | D_DS)) fixedStreetLine = static_cast<std::int64_t>(k);
      continue;
    }
    // A sole line has no neighbours, so allowed stays 0 and its mask comes from the expected hints
    // instead.
    ElementHintMask allowed = 0;
    bool nextSure = false, previousSure = false;
    if (k < n) {
      allowed |= AllowedBeforeAll(rules, Mask(in, k + 1));
      nextSure = MaxEntryScore(in.scoreRecords[k + 1]) > 59;
    }
    if (k >= 2) {
      allowed |= AllowedAfterAll(rules, Mask(in, k - 1));
      previousSure = MaxEntryScore(in.scoreRecords[k - 1]) > 59;
    }
    const ElementHintMask expected = in.expectedHints[k];
    ElementHintMask base;
    if (nextSure || previousSure) {
      const std::uint64_t from = nextSure ? 1 : k, to = nextSure ? k : n;
      base = own;
      for (std::uint64_t j = from; j <= to; ++j) {
        base |= in.expectedHints[j];
        in.foundZones[k] |= in.zones[j];
      }
    } else {
      base = expected;
      in.foundZones[k] = in.zones[k];
    }
    // The order of preference is neighbour-approved and unused, then expected and unused, then
    // merely expected.
    ElementHintMask m = allowed & base;
    m &= ~(used & ~C_LO1);
    if (m == 0) m = expected & ~used;
    if (m == 0) m = expected;
    m &= ~FormatTypeRemovals(in.formatType);
    m &= ~(KIND_COUNTRY | KIND_PROVINCE | D_DS | D_SBLDG);
    if ((m & C_PC) && (line.CopyMatchText().GetClassFlags() & CC_DIGIT) == 0) m &= ~C_PC;
    m &= ~D_NR;
    // Another value of the kind is always counted, so an inferred street
    // goes whenever the grammars already found one.
    if ((allLines & D_ST) && (m & D_ST)) m &= ~D_ST;
    if (fixedMask & (D_ST | D_DS)) {
      m &= ~kRecipient;
      if (static_cast<std::int64_t>(k) > fixedStreetLine + 2) m &= ~(D_BLDG | D_SBLDG);
    } else if ((fixedMask & C_PC) || (fixedMask & KIND_LOCALITY) == KIND_LOCALITY ||
               (fixedMask & KIND_PROVINCE) == KIND_PROVINCE || (fixedMask & KIND_COUNTRY) == KIND_COUNTRY) {
      m &= ~(kRecipient | D_BLDG | D_SBLDG);
    }
    m &= ~in.exclusion;
    if (line.GetJoinedToken().hasDigits && (m & R_CNT)) m &= ~R_CNT;
    if (const ElementHintMask zone = ClassZone(lineClass[k], c); zone != 0) {
      const ElementHintMask inZone = m & zone;
      // If nothing of the mask lies in the zone, the mask is kept and the zone's expected hints
      // are added. That can bring country hints back, which is why they are cleared again
      // afterwards.
      m = inZone != 0 ? inZone : (expected & zone) | m;
    }
    m &= ~KIND_COUNTRY;

    const UniString& text = line.GetMatchText();
    const std::uint32_t flags = text.GetClassFlags();
    // The margin of 4 is added to the country's longest code: with a longest code of 5, a line of
    // 10 characters loses both hints.
    if ((flags & CC_DIGIT) == 0 || text.GetCharLength() > longestPostalCode + 4)
      m &= ~(D_NR | C_PC);
    if ((flags & (CC_UPPER | CC_LOWER)) == 0) {
      m &= ~(R_ORG | R_CNT | R_FCT | D_ST);
      if ((m & KIND_PROVINCE) == KIND_PROVINCE) m &= ~KIND_PROVINCE;
      if (text.GetCharLength() > 2) m &= ~KIND_LOCALITY;
      m |= expected & (C_PC | D_NR);
    }
    // Must be stored before the next turn, which reads this row as its previous line.
    in.hintRecords[k][0] = static_cast<std::int32_t>(m);

    for (const HintScore& e : kEntryOrder) {
      if (!(m & e.hint)) continue;
      const std::int32_t j = FindOrAddEntry(in.hintRecords[k], e.hint, 0, false);
      if (j >= 1) in.scoreRecords[k][j] = e.score;
    }
  }
  return 1;
}

}  // namespace QV

namespace QV {

std::int32_t InferLineHints(ParseWorkspace& ws, LineGroup& group, std::int32_t formatType,
                            bool localityLevel2, bool localityLevel3) {
  const ParseResult& input = ws.Input;
  InputElementCounts counts;
  counts.country = input.CountryList.Count();
  counts.locality = input.LocalityList.Count();
  counts.postalCode = input.PostalCodeList.Count();
  counts.province = input.ProvinceList.Count();
  counts.street = input.StreetList.Count();
  counts.houseNumber = input.HouseNumberList.Count();
  counts.building = input.BuildingList.Count();
  counts.subBuilding = input.SubBuildingList.Count();
  counts.deliveryService = input.DeliveryServiceList.Count();
  counts.organization = input.OrganizationList.Count();
  counts.department = input.DepartmentList.Count();
  counts.contact = input.ContactList.Count();
  counts.function = input.FunctionList.Count();
  counts.localityLines = input.LocalityLineList.Count();

  const TokenRange* lines[kMaxLine + 1] = {};
  const std::uint64_t entries = std::min<std::uint64_t>(group.Lines.Count(), kMaxLine + 1);
  for (std::uint64_t k = 0; k < entries; ++k) lines[k] = &group.Lines[k];
  ParseCandidate& c = group.FirstCandidate();
  LineHintInference in;
  in.country = ws.CountryIndex;
  in.kind = group.KindCode;
  in.formatType = formatType;
  in.exclusion = KindExclusion(group.KindCode, counts, localityLevel2, localityLevel3);
  in.hintRecords = c.HintRecords;
  in.scoreRecords = c.EntryScores;
  in.expectedHints = c.ExpectedHints;
  in.zones = c.Zones;
  in.foundZones = c.FoundZones;
  in.lines = lines;
  in.lineEntries = group.Lines.Count();
  return InferLineHints(in);
}

}  // namespace QV
