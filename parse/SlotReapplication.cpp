/*
 * Runs the element grammars over the lines of a candidate and adds what they accept as
 * alternatives of the line's slot. ReapplySubGrammars sends a single line to OneSlot, which
 * chooses grammars by the line kind and the input's filled fields, and otherwise calls ToSlots.
 * ToSlots first derives a kind for every slot from its neighbours and then works the slots from
 * last to first. WorkSlot tries last-line, delivery, recipient and residue grammars in that order,
 * and a strong score narrows what is still expected or ends the slot. Apply makes each reading and
 * Add records it in the candidate, which is the state the steps share.
 */
#include "parse/SlotReapplication.h"

#include <algorithm>
#include <initializer_list>

#include "parse/GrammarDrivers.h"
#include "parse/HintSlot.h"
#include "parse/TextSegment.h"
#include "text/constants/CountryIndex.h"
#include "words/OneLineAddresses.h"

namespace QV {

namespace {

// The three masks share no bit, so a set of kinds can be turned into a set of hints and back
// without overlap.
constexpr ElementHintMask kRecipientBits = 0x4e0000;
constexpr ElementHintMask kDeliveryBits = 0x181f000;
constexpr ElementHintMask kLastLineBits = 0xfff;
constexpr ElementHintMask kLocalityLineHints = 0x200fe3;
constexpr std::int32_t kLastSlot = ParseCandidate::kSlotCount - 1;

// Source tags of the readings added here.
enum Tag : std::int32_t {
  TAG_COUNTRY = 3,
  TAG_LOCALITY = 252,
  TAG_POSTAL_CODE = 2048,
  TAG_PROVINCE = 1792,
  TAG_LOCALITY_LINE = 0x200000,
  TAG_DELIVERY_SERVICE = 4096,
  TAG_SUB_BUILDING = 0x4000,
  TAG_BUILDING = 8192,
  TAG_STREET = 0x8000,
  TAG_HOUSE_NUMBER = 0x10000,
  TAG_ORGANIZATION = 0x20000,
  TAG_DEPARTMENT = 0x40000,
  TAG_CONTACT = 0x80000,
  TAG_FUNCTION = 0x400000,
  TAG_RESIDUE = 0x100000,
};

bool IsOneOf(std::int32_t country, std::initializer_list<Country::Index> list) {
  return std::find(list.begin(), list.end(), country) != list.end();
}

// What a grammar made of a range.
struct Reading {
  bool accepted = false;
  ElementHintMask hints = 0;
  std::int32_t score = 0;
  std::int32_t rule = 0;
};

// A street grammar that found no reading of the street and its number alone
// leaves the attributes of the last rule that took the line in the segment.
// When that rule split a unit off the street ("12/345 GEORGE ST", "100 MAIN
// ST SUITE 200") with a score above the street threshold, its reading is the
// slot's street reading; without it the second pass reads the whole line as
// one street name. A weaker reading of that kind (a number with a lone street
// word, "5 BLOCK A") or one that also claims a building is not taken.
bool IsConfidentStreetWithUnit(const TextSegment& segment) {
  constexpr ElementHintMask kStreetWithUnit = D_ST | D_NR | D_SBLDG;
  const ElementHintMask hints = segment.GetHintMask();
  // Apply starts each segment at rule id 0, so another id shows that a rule has written its
  // attributes here.
  return segment.GetRuleId() != 0 && (hints & D_ST) != 0 && (hints & D_SBLDG) != 0 &&
         (hints & ~kStreetWithUnit) == 0 && segment.GetScore() > kElementStopScore;
}

class Reapplier {
 public:
  Reapplier(GeneralParser& parser, ParseWorkspace& ws, ParseCandidate& c, std::uint32_t pass)
      : m_parser(parser), m_ws(ws), m_c(c), m_pass(pass), m_country(ws.CountryIndex) {}

  void ToSlots(const ParseValueList<TokenRange>& slots);
  void OneSlot(std::uint32_t setKind, const TokenRange& range);

 private:
  Reading Apply(std::int32_t g, const TokenRange& range) {
    // Each grammar starts from a clean copy, so hints, score and rule id of an earlier reading
    // can't pass for its own.
    TokenRange fresh = range;
    fresh.ClearHintsAndScore();
    fresh.SetRuleId(0);
    TextSegment segment = TextSegment::ConstructFromRange(fresh);
    std::uint32_t passFlags = m_pass == 2 ? kPassSecond : kPassFirst;
    Reading r;
    // A sub-building reading of two parts (a floor with its door) ends the
    // grammar's search only when any reading is taken: a line that holds
    // nothing but such a unit would otherwise get no sub-building reading.
    r.accepted = ApplySubGrammar(g, m_parser, segment, m_parser.GetGrammarRunState(), passFlags,
                                 g == SubBuildingGrammar);
    if (!r.accepted && g == StreetGrammar) r.accepted = IsConfidentStreetWithUnit(segment);
    // A refused reading keeps zeros in all fields, whatever the grammar left in the segment.
    if (r.accepted) {
      r.hints = segment.GetHintMask();
      r.score = segment.GetScore();
      r.rule = segment.GetRuleId();
    }
    return r;
  }
  std::int32_t AlternativeCount(std::int32_t k) const {
    std::int32_t n = 0;
    while (n < ParseCandidate::kMaxEntries && m_c.HintRecords[k][n + 1] != 0) ++n;
    return n;
  }
  ElementHintMask Combined(std::int32_t k) const {
    return static_cast<ElementHintMask>(m_c.HintRecords[k][0]);
  }
  // Adds reading (hints, score, rule, tag) to slot k; nothing when the
  // eleven places hold other masks.
  void Add(std::int32_t k, ElementHintMask hints, std::int32_t score, std::int32_t rule,
           std::int32_t tag) {
    // The count before the call tells a new alternative from one whose mask was already listed. In
    // the second case score, rule and tag are replaced, but the entry counts must not rise.
    const std::int32_t before = AlternativeCount(k);
    const std::int32_t j = AddHintAlternative(m_c.HintRecords[k], hints, 0, false);
    if (j < 1) return;
    m_c.EntryScores[k][j] = score;
    m_c.EntryWords[k][j] = rule;
    m_c.EntryFlags[k][j] = tag;
    m_c.HintRecords[k][0] |= static_cast<std::int32_t>(hints);
    // Index 0 of HintRecords, FoundZones and EntryCounts holds the totals of the whole candidate,
    // and has to be kept in step with slot k.
    m_c.HintRecords[0][0] |= static_cast<std::int32_t>(hints);
    const std::int32_t kinds = KindsOfHints(hints);
    m_c.FoundZones[k] |= kinds;
    m_c.FoundZones[0] |= kinds;
    if (AlternativeCount(k) > before) {
      ++m_c.EntryCounts[k];
      ++m_c.EntryCounts[0];
    }
  }
  // The locality readings: one per locality level of the grammar's mask.
  void AddLocalities(std::int32_t k, const Reading& r) {
    bool added = false;
    const struct {
      ElementHintMask level, others;
      std::int32_t id;
    } levels[] = {{C_LO1, C_LO2 | C_LO3, 1}, {C_LO2, C_LO1 | C_LO3, 2}, {C_LO3, C_LO1 | C_LO2, 3}};
    // Under rules 0 to 3 a mask with several levels is split. C_LO1 and C_LO2 under rule 1 give
    // C_LO1 with rule 1 and C_LO2 with rule 2. From rule 4 on, mask and rule stay whole, so every
    // level adds the same mask.
    for (const auto& l : levels) {
      if ((r.hints & l.level) == 0) continue;
      const ElementHintMask hints = r.rule < 4 ? r.hints & ~l.others : r.hints;
      const bool renumber = r.rule >= 1 && r.rule <= 3 && r.rule != l.id;
      Add(k, hints, r.score, renumber ? l.id : r.rule, TAG_LOCALITY);
      added = true;
    }
    // A reading that names no level is still kept, as it came.
    if (!added) Add(k, r.hints, r.score, r.rule, TAG_LOCALITY);
  }
  // The locality-line step; true when it ends the slot.
  bool TryLocalityLine(std::int32_t k, const TokenRange& range, bool candidateWide,
                       bool unrestricted, std::int32_t kind) {
    // The ordinary try is skipped once any slot has a locality line. The late try in WorkSlot
    // passes false to get past this.
    if (candidateWide && (Combined(0) & C_CSLL) != 0) return false;
    // A slot that already has a last-line reading, even a weak one, gets no locality line.
    if ((Combined(k) & kLastLineBits) != 0) return false;
    if (range.GetFirstToken().originFlags != 1) return false;
    const ElementHintMask permitted = m_c.ExpectedHints[k];
    // In the second pass a slot of last-line kind may be tried even when its permitted hints name
    // none of these bits.
    const bool allowed = ((m_pass == 1 || unrestricted) && (permitted & kLocalityLineHints) != 0) ||
                         (m_pass == 2 && (kind & 4) != 0);
    if (!allowed) return false;
    const Reading r = Apply(LocalityLineGrammar, range);
    if (!r.accepted) return false;
    Add(k, (r.hints & kLastLineBits) | C_CSLL, r.score, r.rule, TAG_LOCALITY_LINE);
    // Slots are worked from last to first, so slot k - 1 is still to come and will see the bit
    // added to its permitted hints.
    if (k > 1 && (m_c.Zones[k - 1] & 4) != 0) m_c.ExpectedHints[k - 1] |= C_CSLL;
    // A weaker reading stays in the slot, but the caller goes on with its other grammars.
    return r.score > kElementStopScore;
  }
  void DefaultStreet(std::int32_t k) {
    Add(k, D_ST, kDefaultStreetScore, 0, TAG_STREET);
  }
  void ComputeKinds(std::int32_t n, std::int32_t* kinds) const;
  void WorkSlot(std::int32_t k, const TokenRange& range, std::int32_t kind);

  GeneralParser& m_parser;
  ParseWorkspace& m_ws;
  ParseCandidate& m_c;
  std::uint32_t m_pass;
  std::int32_t m_country;
};

void Reapplier::ComputeKinds(std::int32_t n, std::int32_t* kinds) const {
  bool postalAfter = false;
  for (std::int32_t k = n; k >= 1; --k) {
    postalAfter = postalAfter || (Combined(k) & C_PC) != 0;
    // The residue bit is cut off, so a slot with nothing but residue counts as undecided, like an
    // empty one.
    kinds[k] = KindsOfHints(Combined(k)) & 7;
    // A lone number with no postal code in a later slot may itself be the postal code, so it is
    // taken as last-line kind.
    if (Combined(k) == D_NR && !postalAfter) kinds[k] = 4;
  }
  // Undecided slots are filled from last to first, so the kind of slot k + 1 is final when slot k
  // needs it. An undecided last slot stays 0.
  for (std::int32_t k = n; k >= 1; --k) {
    if (kinds[k] != 0) continue;
    if (k < n) {
      const std::int32_t next = kinds[k + 1];
      // A line can be of the next line's kind or of one that stands above it: above a last line
      // any kind, above a delivery line delivery or recipient, above a recipient line only
      // recipient.
      kinds[k] = (next & 4) ? 7 : (next & 2) ? 3 : (next & 1) ? 1 : 0;
    }
    std::int32_t j = k - 1;
    while (j >= 1 && kinds[j] == 0) --j;
    // The nearest decided slot before narrows this further. Kinds 2, 0, 4 give the middle slot 7
    // from below, then 6, as no recipient follows a delivery line. A result of 0 means no
    // restriction in WorkSlot.
    if (j >= 1 && kinds[j] == 4 && m_country != Country::kHUN) kinds[k] &= 4;
    if (j >= 1 && kinds[j] == 2) kinds[k] &= ~1;
  }
}

void Reapplier::WorkSlot(std::int32_t k, const TokenRange& range, std::int32_t kind) {
  // The first pass and slots of kind 0 try everything the slot's zones and permitted hints allow.
  const bool restricting = m_pass == 2 && kind != 0;
  ElementHintMask expected = ~0u;
  if (restricting) {
    expected = ((kind & 4) ? kLastLineBits : 0) | ((kind & 2) ? kDeliveryBits : 0) |
               ((kind & 1) ? kRecipientBits : 0);
  }
  bool unrestricted = !restricting;
  bool skipLocalityLine = false;
  const bool empty = AlternativeCount(k) == 0;
  // A filled slot is finished, with two exceptions that get one more meaning: a British or Irish
  // building may be a street, and a lone number may be a postal code.
  if (!empty) {
    if (IsOneOf(m_country, {Country::kGBR, Country::kIRL}) && Combined(k) == D_BLDG) {
      expected = D_ST;
    } else if (Combined(k) == D_NR) {
      expected = C_PC;
      skipLocalityLine = true;
    } else {
      return;
    }
    unrestricted = true;
  }
  // This comes before the zone and hint tests, so the marker word decides alone. If the contact
  // grammar refuses the line, it still becomes a contact with the range's own score and rule 0.
  if (range.GetFirstToken().text.EqualsAscii("ATTN")) {
    const Reading r = Apply(ContactGrammar, range);
    Add(k, r.accepted ? r.hints & kRecipientBits : R_CNT,
        r.accepted ? r.score : range.GetScore(), r.accepted ? r.rule : 0, TAG_CONTACT);
    return;
  }
  const ElementHintMask permitted = m_c.ExpectedHints[k];
  // `expected` is captured by reference, so each narrowing below takes effect in the next call.
  // `permitted` is a copy and stays fixed for the slot.
  auto may = [&](ElementHintMask bits) { return (expected & bits) && (permitted & bits); };
  const std::int32_t zones = m_c.Zones[k];

  if (zones & 4) {
    // A slot reopened for a second meaning isn't empty and so isn't tried as a country.
    if (may(KIND_COUNTRY) && empty && (!restricting || (kind & 4))) {
      const Reading r = Apply(CountryGrammar, range);
      if (r.accepted) {
        Add(k, r.hints, r.score, r.rule, TAG_COUNTRY);
        if (r.score >= kCountryStopScore) {
          // Where a city bears the country's name (Macau, Singapore ...) the
          // line may name the locality as well.
          if (!IsOneOf(m_country, {Country::kBRA, Country::kSGP, Country::kVAT, Country::kHKG,
                                   Country::kMAC, Country::kLUX, Country::kMCO, Country::kMEX})) {
            return;
          }
          expected = KIND_LOCALITY;
        } else if (r.score >= kCountryNarrowScore) {
          // A middling country score keeps the reading and leaves only the other last-line
          // elements open.
          expected = kLastLineBits & ~KIND_COUNTRY;
        }
      }
    }
    if (may(KIND_LOCALITY)) {
      const Reading r = Apply(LocalityGrammar, range);
      if (r.accepted) {
        AddLocalities(k, r);
        // 0x7fc holds no delivery or recipient bit, so a strong locality closes those steps. The
        // Irish mask keeps 0x8000, one of kDeliveryBits. Here a score equal to the stop score is
        // enough, while the steps below need more.
        if (r.score >= kElementStopScore) expected = m_country == Country::kIRL ? 0x87fc : 0x7fc;
      }
    }
    if (may(C_PC) && range.GetMatchText().GetCharLength() <= 15) {
      const Reading r = Apply(PostalCodeGrammar, range);
      if (r.accepted) {
        Add(k, r.hints, r.score, r.rule, TAG_POSTAL_CODE);
        // After a strong postal code the house number is the one other meaning still tried, if the
        // slot's zones allow a delivery line.
        if (r.score > kElementStopScore) expected = D_NR;
      }
    }
    if (may(KIND_PROVINCE)) {
      const Reading r = Apply(ProvinceGrammar, range);
      if (r.accepted) {
        Add(k, r.hints, r.score, r.rule, TAG_PROVINCE);
        if (r.score > kElementStopScore) return;
      }
    }
    // This goes by the conditions of TryLocalityLine, not by `expected`. It comes after the single
    // elements because any last-line reading they added rules it out.
    if (!skipLocalityLine && TryLocalityLine(k, range, true, unrestricted, kind)) return;
  }
  if (zones & 2) {
    if (may(D_DS)) {
      const Reading r = Apply(DeliveryServiceGrammar, range);
      if (r.accepted) {
        Add(k, r.hints & kDeliveryBits, r.score, r.rule, TAG_DELIVERY_SERVICE);
        if (r.score > kElementStopScore) return;
        // This mask and the 0x18000 below hold no bit of kRecipientBits, so a fairly sure delivery
        // reading also shuts out the recipient grammars.
        if (r.score > kDeliveryServiceNarrowScore) expected = 0x1e000;
      }
    }
    if (may(D_SBLDG)) {
      const Reading r = Apply(SubBuildingGrammar, range);
      if (r.accepted) {
        Add(k, r.hints & kDeliveryBits, r.score, r.rule, TAG_SUB_BUILDING);
        if (r.score > kElementStopScore) expected = 0x18000;
      }
    }
    if (may(D_BLDG)) {
      const Reading r = Apply(BuildingGrammar, range);
      if (r.accepted) {
        Add(k, r.hints & kDeliveryBits, r.score, r.rule, TAG_BUILDING);
        if (r.score > kElementStopScore) expected = 0x18000;
        // The building reading already covers a street, so the street grammar isn't run on the
        // same line.
        if (r.hints & D_ST) expected &= ~static_cast<ElementHintMask>(D_ST);
      }
    }
    if (may(D_ST)) {
      const Reading r = Apply(StreetGrammar, range);
      if (r.accepted) {
        Add(k, r.hints, r.score, r.rule, TAG_STREET);
        if (r.score > kElementStopScore) return;
      }
    }
    if (may(D_NR)) {
      const Reading r = Apply(HouseNumberGrammar, range);
      if (r.accepted && (r.hints & D_NR)) {
        Add(k, r.hints & kDeliveryBits, r.score, r.rule, TAG_HOUSE_NUMBER);
        if (r.score > kElementStopScore) return;
      }
    }
  }
  // A New Zealand line ending in a street type misspelt ("QUEEN STRET":
  // QUEEN is a contact word) is a street's line, not a recipient's.
  const std::uint64_t words = range.GetCount();
  // The test for two words comes first, as the unsigned words - 1 would wrap on an empty range.
  const bool misspeltStreet =
      m_country == Country::kNZL && words >= 2 &&
      IsMisspeltEnglishStreetType(range.GetToken(words - 1).matchText);
  if ((zones & 1) && !misspeltStreet) {
    const struct {
      std::int32_t grammar;
      ElementHintMask bit;
      std::int32_t tag;
      bool needsOwnBit;
    } recipients[] = {{OrganizationGrammar, R_ORG, TAG_ORGANIZATION, false},
                      {DepartmentGrammar, R_DEP, TAG_DEPARTMENT, false},
                      {ContactGrammar, R_CNT, TAG_CONTACT, true},
                      {FunctionGrammar, R_FCT, TAG_FUNCTION, true}};
    // No score ends this loop, so one line can collect a reading from each of the four grammars.
    // Contact and function readings count only when they contain their own bit.
    for (const auto& g : recipients) {
      if (!may(g.bit)) continue;
      const Reading r = Apply(g.grammar, range);
      if (r.accepted && (!g.needsOwnBit || (r.hints & g.bit))) {
        Add(k, r.hints & kRecipientBits, r.score, r.rule, g.tag);
      }
    }
  }
  // A late locality line, once the candidate has one elsewhere.
  if ((Combined(0) & C_CSLL) && (zones & 4) && AlternativeCount(k) == 0 && !skipLocalityLine) {
    if (TryLocalityLine(k, range, false, unrestricted, kind)) return;
  }
  // Residue is held back by `expected` alone, not by the permitted hints, and may join readings
  // already in the slot.
  if (expected & X_RES) {
    const Reading r = Apply(ResidueGrammar, range);
    if (r.accepted) Add(k, r.hints, r.score, r.rule, TAG_RESIDUE);
  }
  if (AlternativeCount(k) == 0) ++m_c.EmptySlotCount;
}

void Reapplier::ToSlots(const ParseValueList<TokenRange>& slots) {
  // Element 0 of `slots` isn't worked. The caller guarantees at least two elements, so the
  // subtraction can't wrap. Lines beyond the last slot are left out.
  const std::int32_t n =
      static_cast<std::int32_t>(std::min<std::uint64_t>(slots.Count() - 1, kLastSlot));
  std::int32_t kinds[ParseCandidate::kSlotCount] = {};
  // All kinds are computed before any slot is worked, because WorkSlot changes the combined masks
  // they are derived from.
  ComputeKinds(n, kinds);
  for (std::int32_t k = n; k >= 1; --k) WorkSlot(k, slots[static_cast<std::uint64_t>(k)], kinds[k]);
}

void Reapplier::OneSlot(std::uint32_t setKind, const TokenRange& range) {
  constexpr std::int32_t k = 1;
  if (AlternativeCount(k) != 0) return;
  const ParseResult& in = m_ws.Input;
  // A reading of a delivery grammar other than the street keeps only its
  // delivery bits.
  auto delivery = [&](std::int32_t g, std::int32_t tag) {
    const Reading r = Apply(g, range);
    if (!r.accepted) return false;
    Add(k, g == StreetGrammar ? r.hints : r.hints & kDeliveryBits, r.score, r.rule, tag);
    return true;
  };
  // The first grammar to accept ends the chain. Only the second pass falls back on a default
  // street, so the first can leave the slot empty.
  auto streetOrService = [&](bool building) {
    if (delivery(StreetGrammar, TAG_STREET)) return;
    if (delivery(DeliveryServiceGrammar, TAG_DELIVERY_SERVICE)) return;
    if (building && delivery(BuildingGrammar, TAG_BUILDING)) return;
    if (m_pass == 2) DefaultStreet(k);
  };
  if (setKind == LINE_DELIVERY) {
    streetOrService(IsOneOf(m_country, {Country::kSGP, Country::kHKG, Country::kMEX, Country::kESP}));
    return;
  }
  if (setKind != LINE_FORMATTED) return;
  // When the input already has a last-line element, this line is read as the delivery element
  // still missing. With street, building and sub-building all given, nothing is added.
  if (!in.LocalityLineList.IsEmpty() || !in.LocalityList.IsEmpty() ||
      !in.PostalCodeList.IsEmpty() || !in.ProvinceList.IsEmpty()) {
    const bool streets = !in.StreetList.IsEmpty();
    const bool buildings = !in.BuildingList.IsEmpty();
    const bool subBuildings = !in.SubBuildingList.IsEmpty();
    if (streets && buildings && !subBuildings) {
      delivery(SubBuildingGrammar, TAG_SUB_BUILDING);
    } else if (streets && !buildings) {
      delivery(BuildingGrammar, TAG_BUILDING);
    } else if (!streets) {
      streetOrService(false);
    }
    return;
  }
  // With no last-line element in the input, the line is tried as one, and a strong reading stops
  // the search.
  const Reading locality = Apply(LocalityGrammar, range);
  if (locality.accepted) AddLocalities(k, locality);
  if (locality.accepted && locality.score >= kElementStopScore) return;
  // It starts as not accepted, so a line of 16 or more characters passes the score test below
  // without being tried.
  Reading postal;
  if (range.GetMatchText().GetCharLength() < 16) {
    postal = Apply(PostalCodeGrammar, range);
    if (postal.accepted) Add(k, postal.hints, postal.score, postal.rule, TAG_POSTAL_CODE);
  }
  if (postal.accepted && postal.score > kElementStopScore) return;
  const Reading province = Apply(ProvinceGrammar, range);
  if (province.accepted) Add(k, province.hints, province.score, province.rule, TAG_PROVINCE);
  if (province.accepted && province.score > kElementStopScore) return;
  // This takes effect only when the three grammars above added no last-line hint, and the slot's
  // permitted hints must allow it in either pass.
  TryLocalityLine(k, range, true, true, 0);
}

}  // namespace

std::int32_t KindsOfHints(ElementHintMask hints) {
  // The bits add up for mixed masks: 0x1001 has a delivery and a last-line bit and gives 2 + 4 =
  // 6.
  return ((hints & kRecipientBits) ? 1 : 0) | ((hints & kDeliveryBits) ? 2 : 0) |
         ((hints & kLastLineBits) ? 4 : 0) | ((hints & X_RES) ? 8 : 0);
}

int ReapplySubGrammars(GeneralParser& parser, ParseWorkspace& workspace, std::uint32_t setKind,
                       ParseCandidate& candidate, const ParseValueList<TokenRange>& slots,
                       std::int32_t effectiveMode, std::uint32_t pass) {
  if (slots.Count() <= 1) return 0;
  Reapplier reapplier(parser, workspace, candidate, pass);
  const std::int32_t country = workspace.CountryIndex;
  // A count of 2 means one line, as element 0 isn't worked. With mode 0, or in the two countries
  // named, even one line takes the general path.
  if (slots.Count() == 2 && effectiveMode != 0 && country != Country::kARE &&
      country != Country::kCHN) {
    reapplier.OneSlot(setKind, slots[1]);
  } else {
    reapplier.ToSlots(slots);
  }
  // 1 says that the slots were worked, not that a reading was added.
  return 1;
}

}  // namespace QV
