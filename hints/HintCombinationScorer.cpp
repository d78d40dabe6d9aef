#include "hints/HintCombinationScorer.h"

#include "hints/HintContext.h"
#include "hints/HintStore.h"
#include "hints/patterns/HintPatternSelection.h"
#include "parse/ElementHints.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr ElementHintMask kAllLocalities = 0xFC;
constexpr ElementHintMask kAllProvinces = 0x700;
constexpr ElementHintMask kUnnamedDeliveryHint = 0x800000;
// The lexicon's class of direction words (NORTH, EAST, N).
constexpr std::uint32_t kOrientationClass = 0x200000;

bool IsLocality(ElementHintMask h) {
  return h == C_LO6 || h == C_LO5 || h == C_LO4 || h == C_LO3 || h == C_LO2 || h == C_LO1;
}
bool IsProvince(ElementHintMask h) { return h == C_PV1 || h == C_PV2 || h == C_PV3; }

// The limit counted for a mask; `wide` also counts the all-levels masks.
int LimitOf(ElementHintMask h, bool wide) {
  using S = HintCombinationScorer;
  if (h == C_CO) return S::kCountry;
  if (IsLocality(h) || (wide && h == kAllLocalities)) return S::kLocality;
  if (IsProvince(h) || (wide && h == kAllProvinces)) return S::kProvince;
  switch (h) {
    case C_PC: return S::kPostalCode;
    case D_DS: return S::kDeliveryService;
    case D_BLDG: return S::kBuilding;
    case D_SBLDG: return S::kSubBuilding;
    case D_ST: return S::kStreet;
    case D_NR: return S::kHouseNumber;
    case R_ORG: return S::kOrganization;
    case R_DEP: return S::kDepartment;
    case R_CNT: return S::kContact;
    case R_FCT: return S::kFunction;
    default: return -1;
  }
}

// The statistics category of a mask; -1 for none.
int StatsCategoryOf(ElementHintMask h) {
  switch (h) {
    case D_SBLDG: return 0;
    case D_BLDG: return 1;
    case D_ST: return 2;
    case D_NR: return 3;
    case D_DS: return 4;
    case C_PC: return 5;
    case kAllProvinces: return 7;
    default: return IsLocality(h) ? 6 : -1;
  }
}

// The order state after a group of zone z.
struct OrderState {
  std::int32_t first = 0;
  std::int32_t current = 0;
  void Step(std::int32_t z) {
    if (first == 0) {
      if (z != 0) first = current = z;
      return;
    }
    if (current == 0 || first == 1) return;
    if (first == 2 && current == 2 && z == 4) current = 4;
    else if (first == 2 && current == 4 && z == 2) current = 0;
    else if (first == 4 && current == 4 && z == 2) current = 2;
    else if (first == 4 && current == 2 && z == 4) current = 0;
  }
};

// Conditions: off, absent (-3), present (-2), at least C groups (-19),
// tokens below A (-8), tokens at most A (-9), texts at least C long (-1).
constexpr RuleCondition kOff{false, 0, 0, 0, 0, 0, 0};
constexpr RuleCondition Absent(std::int32_t s = 0) { return {true, -3, 0, 0, 0, 0, s}; }
constexpr RuleCondition Present(std::int32_t s = 0) { return {true, -2, 0, 0, 0, 0, s}; }
constexpr RuleCondition AtLeast(std::int32_t n, std::int32_t s) { return {true, -19, n, 0, n, 0, s}; }
constexpr RuleCondition TokensBelow(std::int32_t n, std::int32_t s) {
  return {true, -8, n, 0, n, 0, s};
}
constexpr RuleCondition TokensAtMost(std::int32_t n, std::int32_t s) {
  return {true, -9, n, 0, n, 0, s};
}
constexpr RuleCondition TextsAtLeast(std::int32_t n, std::int32_t s) {
  return {true, -1, n, 0, n, 0, s};
}

// Categories: D_SBLDG, D_BLDG, D_ST, D_NR, D_DS, C_PC, locality, provinces.
constexpr CombinationRule kRules[] = {
    {{Absent(), Absent(), Absent(), Present(), Absent(), Absent(), Present(), Absent(1000)}},
    {{Absent(), Absent(), Absent(), Present(), Absent(), Absent(), Present(), Absent(1000)}},
    {{Absent(), Present(), Absent(), Present(), Absent(), Absent(), Absent(), Absent(1000)}},
    {{kOff, kOff, kOff, kOff, kOff, kOff, Absent(), Present(200)}},
    {{kOff, Present(80), kOff, kOff, kOff, kOff, Absent(), kOff}},
    {{kOff, Present(80), Absent(), kOff, kOff, kOff, Present(), kOff}},
    {{kOff, Present(120), Absent(), Present(), kOff, kOff, kOff, kOff}},
    {{kOff, Present(80), Absent(), kOff, kOff, kOff, kOff, kOff}},
    {{kOff, kOff, Present(80), Absent(), kOff, kOff, Absent(), kOff}},
    {{kOff, Present(80), Present(), kOff, kOff, kOff, Absent(), kOff}},
    {{kOff, kOff, kOff, kOff, AtLeast(2, 200), kOff, kOff, kOff}},
    {{kOff, kOff, Present(80), kOff, Present(), kOff, kOff, kOff}},
    {{kOff, kOff, AtLeast(2, 80), kOff, kOff, kOff, Absent(), kOff}},
    {{kOff, kOff, AtLeast(2, 80), kOff, kOff, kOff, kOff, kOff}},
    {{TokensBelow(2, 200), kOff, kOff, kOff, kOff, kOff, kOff, kOff}},
    {{kOff, TokensBelow(2, 200), kOff, kOff, kOff, kOff, kOff, kOff}},
    {{kOff, kOff, TokensBelow(2, 200), kOff, kOff, kOff, kOff, kOff}},
    {{kOff, TokensAtMost(1, 200), TokensAtMost(1, 0), kOff, kOff, kOff, kOff, kOff}},
    {{kOff, kOff, kOff, kOff, kOff, kOff, TextsAtLeast(3, 200), kOff}},
};

// A Canadian street group of one word that nothing but the reference's
// municipalities names: no street hint of any kind at it, a locality hint of
// the reference over exactly it. With no other locality in the combination
// the text's town is read as a street ("TORONTO ON M5V 2T6"), and the street
// search under the postal code then finds one the user never typed.
bool IsCanadianTownReadAsStreet(const TokenRange& group, const HintStore& store,
                                std::int32_t country) {
  if (country != Country::kCAN || group.GetCount() != 1) return false;
  const auto at = static_cast<std::int64_t>(group.GetStart());
  return !store.HasMask(D_ST, at) && store.Has(HS_REFERENCE, C_LO1, at, 1);
}

bool HasAsciiDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t c = text.GetUnits()[i];
    if (c >= u'0' && c <= u'9') return true;
  }
  return false;
}

// `a` and the group `b` right after it stand in one line, no line
// delimiter between them.
bool NamesOfOneLine(const TokenRange& a, const TokenRange& b, const HintStore& store) {
  return !store.HasBreakInside(static_cast<std::int64_t>(a.GetStart()),
                               static_cast<std::int64_t>(a.GetCount() + b.GetCount()));
}

// A group naming a street, a town or a province, or a delivery service or
// a building of words alone (a station's name "MAIN", the floor "UPPER"),
// not a number or a postal code.
bool IsNameOfItsLine(const TokenRange& group) {
  const ElementHintMask h = group.GetHintMask();
  if (h == D_ST || IsLocality(h) || IsProvince(h)) return true;
  return (h == D_DS || h == D_BLDG || h == D_SBLDG) && !HasAsciiDigit(group.GetText(0));
}

// ST, ND, RD or TH, the ending of an English ordinal.
bool IsOrdinalEnding(const TokenEntry& token) {
  const UniString& t = token.matchText;
  if (t.GetUnitLength() != 2) return false;
  const char16_t a = t.GetUnits()[0], b = t.GetUnits()[1];
  return (a == u'S' && b == u'T') || (a == u'N' && b == u'D') || (a == u'R' && b == u'D') ||
         (a == u'T' && b == u'H');
}

// The countries whose lines end in the town: there a town is never
// followed by a street of its own line.
bool TownEndsItsLine(std::int32_t country) {
  return country == Country::kUSA || country == Country::kCAN || country == Country::kAUS ||
         country == Country::kNZL || country == Country::kGBR;
}

// The locality mask of a place the file knows over the words of a and b
// together, the line unbroken; 0 for none.
ElementHintMask KnownPlaceOfBoth(const TokenRange& a, const TokenRange& b, const HintStore& store) {
  const auto start = static_cast<std::int64_t>(a.GetStart());
  const auto count = static_cast<std::int32_t>(a.GetCount() + b.GetCount());
  if (store.HasBreakInside(start, count)) return 0;
  for (const ElementHintMask m : kLocalityLevelMasks) {
    if (store.Has(HS_REFERENCE, m, start, count)) return m;
  }
  return 0;
}

// True when group `j` of `c` is a word of another name of its line rather
// than an element of its own:
// - a street type word after a name of its line, a street's or a town's, is
//   no town ("5 Unknown Street, YO1 7LJ", "High Street": the town STREET);
//   after a postal code it may be ("5000 GAP");
// - a street after a town of its line is the town's word starting the
//   street's name ("King William St": KING; "High Street": HIGH), where
//   the lines end in the town, and elsewhere where the street is its type
//   word alone;
// - a direction word is neither a street nor a town before a town of its
//   line ("East London"), nor, where the lines end in the town, a type word
//   the street a text starts with ("St Mary Street": ST);
// - a text of nothing but words ending in a street type word, or in one
//   and a direction word, is a street ("Adelaide St", "Main Street", "King
//   St E"), unless the reference holds the words as a place ("Palm Beach",
//   "Burgess Hill").
bool IsWordOfAnotherName(const HintCombination& c, std::uint64_t j, const HintStore& store,
                         std::int32_t country) {
  const TokenRange& group = c.GetGroup(j);
  const ElementHintMask h = group.GetHintMask();
  const std::uint64_t n = c.GetGroupCount();
  if (h == D_SBLDG) {
    // Nor is a unit of words alone after the town ("King St E": ST E).
    return j > 0 && TownEndsItsLine(country) && IsLocality(c.GetGroup(j - 1).GetHintMask()) &&
           NamesOfOneLine(c.GetGroup(j - 1), group, store) && !HasAsciiDigit(group.GetText(0));
  }
  // Nor is a compass word alone a delivery service before a town of its
  // line ("W HOLLYWOOD", "N LITTLE ROCK": no station W in HOLLYWOOD).
  if (h == D_DS) {
    return group.GetCount() == 1 && j + 1 < n && IsLocality(c.GetGroup(j + 1).GetHintMask()) &&
           NamesOfOneLine(group, c.GetGroup(j + 1), store) &&
           (group.GetWordInfoAt(0, 1).classBits & kOrientationClass) != 0;
  }
  if (h != D_ST && !IsLocality(h)) return false;
  // Nor is a US street the first words of a town of its line that the file
  // knows with them ("NORTH LITTLE ROCK", "EGG HARBOR CITY": no street
  // NORTH LITTLE in ROCK, nor EGG in a HARBOR CITY of another state).
  if (h == D_ST && country == Country::kUSA && j + 1 < n &&
      IsLocality(c.GetGroup(j + 1).GetHintMask()) &&
      KnownPlaceOfBoth(group, c.GetGroup(j + 1), store) != 0) {
    return true;
  }
  // A British town of one letter right after a unit word of its line is the
  // unit's value ("12 HIGH STREET FLAT B": not the street HIGH STREET FLAT in
  // the town B).
  if (country == Country::kGBR && IsLocality(h) && j > 0 && group.GetCount() == 1 &&
      group.GetToken(0).lettersOnly != 0 && group.GetToken(0).matchText.GetUnitLength() == 1 &&
      NamesOfOneLine(c.GetGroup(j - 1), group, store)) {
    const TokenRange& before = c.GetGroup(j - 1);
    const auto last = static_cast<std::int64_t>(before.GetStart() + before.GetCount() - 1);
    if (store.HasSourceMask(HS_KEYWORD, D_SBLDG, last)) return true;
  }
  const bool typeWord =
      group.GetCount() == 1 &&
      store.HasSourceMask(HS_KEYWORD, D_ST, static_cast<std::int64_t>(group.GetStart()));
  if (j > 0 && NamesOfOneLine(c.GetGroup(j - 1), group, store)) {
    const TokenRange& before = c.GetGroup(j - 1);
    if (IsLocality(h) && typeWord && IsNameOfItsLine(before)) return true;
    if (h == D_ST && IsLocality(before.GetHintMask()) && (typeWord || TownEndsItsLine(country))) {
      return true;
    }
  }
  if (typeWord && j + 1 < n && IsLocality(c.GetGroup(j + 1).GetHintMask()) &&
      NamesOfOneLine(group, c.GetGroup(j + 1), store)) {
    const bool direction = (group.GetWordInfoAt(0, 1).classBits & kOrientationClass) != 0;
    if (direction || (h == D_ST && j == 0 && TownEndsItsLine(country))) return true;
  }
  // An ordinal written with its number ("34TH ST", "1ST AVE") is one word
  // of the street's name, not a house number and a street "TH ST".
  if (h == D_ST && j > 0 && TownEndsItsLine(country) &&
      c.GetGroup(j - 1).GetHintMask() == D_NR && IsOrdinalEnding(group.GetToken(0))) {
    const TokenRange& number = c.GetGroup(j - 1);
    const TokenEntry& digits = number.GetToken(number.GetCount() - 1);
    if (digits.digitsOnly != 0 && digits.trailingSeparators.IsEmpty()) return true;
  }
  if (IsLocality(h) && n == 1 && group.GetCount() >= 2) {
    // The type word may stand before a direction word ("King St E").
    const auto direction = [&group](std::uint64_t k) {
      return (group.GetWordInfoAt(k, 1).classBits & kOrientationClass) != 0;
    };
    std::uint64_t last = group.GetCount() - 1;
    if (direction(last) && last >= 2) --last;
    return store.HasSourceMask(HS_KEYWORD, D_ST,
                               static_cast<std::int64_t>(group.GetStart() + last)) &&
           !direction(last) &&
           !store.Has(HS_REFERENCE, h, static_cast<std::int64_t>(group.GetStart()),
                      static_cast<std::int32_t>(group.GetCount()));
  }
  return false;
}

}  // namespace

std::int32_t GetHintLevel(ElementHintMask h) noexcept {
  if (h == R_ORG || h == R_DEP || h == R_CNT || h == R_FCT) return 1;
  if (h == D_DS || h == D_BLDG || h == D_SBLDG || h == D_ST || h == D_NR ||
      h == kUnnamedDeliveryHint || h == D_SDI) {
    return 2;
  }
  if (h == C_CO || h == C_ISO || h == (C_CO | C_ISO) || IsLocality(h) || h == kAllLocalities ||
      IsProvince(h) || h == kAllProvinces || h == C_PC || h == C_CSLL) {
    return 4;
  }
  return 0;
}

std::int32_t ElementKindOfHint(ElementHintMask h) noexcept {
  if (IsLocality(h)) return 9;
  switch (h) {
    case D_BLDG: return 0;
    case C_CO: return 1;
    case R_CNT: return 2;
    case D_DS: return 4;
    case R_DEP: return 5;
    case R_FCT: return 6;
    case D_ST: return 7;
    case D_SBLDG: return 8;
    case D_NR: return 10;
    case R_ORG: return 11;
    case C_PC: return 12;
    case C_PV1: return 13;
    default: return 14;
  }
}

const CombinationRule* HintCombinationScorer::GetRules(std::uint64_t* count) {
  if (count != nullptr) *count = sizeof kRules / sizeof kRules[0];
  return kRules;
}

void HintCombinationScorer::LoadElementLimits() {
  static constexpr std::int32_t kColumns[kLimitCount] = {6, 14, 12, 15, 10, 9, 8,
                                                         11, 7, 4, 3, 5, 0};
  for (int k = 0; k < kLimitCount; ++k) {
    m_limits[k] = m_context != nullptr ? m_context->GetTester().GetCountryTableByte(kColumns[k]) : 0;
  }
  const std::int32_t country = m_context != nullptr ? m_context->GetCountry() : 0;
  if (country == Country::kCHE || country == Country::kDEU) m_limits[kProvince] = 1;
  if (country == Country::kUSA) m_limits[kLocality] = 2;
}

bool HintCombinationScorer::FitsElementLimits(const HintCombination& c) const {
  std::uint64_t counts[kLimitCount] = {};
  for (std::uint64_t g = 0; g < c.GetGroupCount(); ++g) {
    const ElementHintMask h = c.GetGroup(g).GetHintMask();
    if (h == X_JOINED || h == X_LINEBREAK) return false;
    const int k = LimitOf(h, true);
    if (k >= 0) ++counts[k];
  }
  for (int k = 0; k < kLimitCount; ++k) {
    if (counts[k] > m_limits[k]) return false;
  }
  return true;
}

void HintCombinationScorer::JoinRepeatedGroups(HintCombination& c, const HintStore& store) const {
  std::uint64_t i = 0;
  while (i + 1 < c.GetGroupCount()) {
    const TokenRange& a = c.GetGroup(i);
    const TokenRange& b = c.GetGroup(i + 1);
    const ElementHintMask h = a.GetHintMask();
    const bool candidate = (h & (C_PC | D_DS | D_ST | D_NR | D_SBLDG)) != 0;
    if (candidate && b.GetHintMask() == h &&
        !store.HasBreakInside(static_cast<std::int64_t>(a.GetStart()),
                              static_cast<std::int64_t>(a.GetCount() + b.GetCount())) &&
        c.ExtendGroup(i, b.GetCount())) {
      c.RemoveGroup(i + 1);
      continue;
    }
    // A Brazilian place of two words or more the file knows whole ("JARDIM
    // PAULISTA", a bairro) is one locality: read as two places of its words
    // (the town JARDIM and the town PAULISTA) it scored above its own name.
    // Read as a dependent locality and a town, it is the place the file
    // knows too.
    const ElementHintMask whole = m_context != nullptr &&
                                          m_context->GetCountry() == Country::kBRA &&
                                          IsLocality(h) && IsLocality(b.GetHintMask())
                                      ? KnownPlaceOfBoth(a, b, store)
                                      : 0;
    if (whole != 0 && c.ExtendGroup(i, b.GetCount())) {
      c.GetGroup(i).SetHintMask(whole);
      c.RemoveGroup(i + 1);
      continue;
    }
    // A French CEDEX right after the commune of its line is the commune's
    // distribution mark ("92160 ANTONY CEDEX"), read with it as the
    // locality, where the matching takes it apart; read as a postal code of
    // its own it made the reading one of two postal codes.
    if (m_context != nullptr && m_context->GetCountry() == Country::kFRA && IsLocality(h) &&
        b.GetHintMask() == C_PC && b.GetToken(0).matchText.EqualsAscii("CEDEX") &&
        !store.HasBreakInside(static_cast<std::int64_t>(a.GetStart()),
                              static_cast<std::int64_t>(a.GetCount() + b.GetCount())) &&
        c.ExtendGroup(i, b.GetCount())) {
      c.RemoveGroup(i + 1);
      continue;
    }
    ++i;
  }
}

bool HintCombinationScorer::MatchesPattern(const HintCombination& c, std::int32_t country) const {
  const HintPatternBlock& block = m_context != nullptr ? SelectHintPatternBlock(country, *m_context)
                                                       : SelectHintPatternBlock(country, -1, -1);
  const std::uint64_t n = c.GetGroupCount();
  for (std::size_t k = 0; k < kHintPatternSlots && block.m_aPatterns[k].m_aMasks[0] != 0; ++k) {
    const HintPattern& pattern = block.m_aPatterns[k];
    if (GetHintPatternLength(pattern) != n) continue;
    bool all = true;
    for (std::uint64_t j = 0; j < n && all; ++j) {
      const ElementHintMask p = pattern.m_aMasks[j];
      const ElementHintMask g = c.GetGroup(j).GetHintMask();
      all = IsLocality(p) ? g == C_LO1 : g != 0 && (g & ~p) == 0;
    }
    if (all) return true;
  }
  return false;
}

void HintCombinationScorer::Rate(HintCombination& c, std::uint64_t expectedTokens,
                                 const HintStore& store, std::int32_t country) const {
  if (MatchesPattern(c, country)) c.SetPatternMatched(1);
  const std::uint64_t n = c.GetGroupCount();
  if (c.GetState() != 0 || n == 0) return;
  SubGrammarTester* tester = m_context != nullptr ? &m_context->GetTester() : nullptr;
  const HintWordChecker* checker = m_context != nullptr ? &m_context->GetWordChecker() : nullptr;
  const auto test = [tester](const TokenRange& group, std::int32_t kind) {
    if (tester == nullptr) return false;
    TokenRange copy(group);
    std::uint32_t pass = 3;
    return tester->Test(copy, kind, &pass);
  };
  OrderState order;
  ElementStats stats[kStatsCategories];
  std::uint64_t counts[kLimitCount] = {};
  std::uint64_t tokens = 0;
  std::int64_t scoreSum = 0, penalty = 0;
  std::int32_t confirmedTokens = 0, unconfirmedReference = 0, grammarConfirmed = 0;
  bool hasStreet = false, hasDelivery = false, hasNumber = false, streetBesideNumber = false;
  bool wordOfOneName = false;
  bool hasLocality = false, townAsStreet = false;
  for (std::uint64_t j = 0; j < n; ++j) {
    TokenRange& group = c.GetGroup(j);
    const ElementHintMask h = group.GetHintMask();
    order.Step(GetHintLevel(h));
    tokens += group.GetCount();
    const int limit = LimitOf(h, false);
    if (limit >= 0) ++counts[limit];
    const UniString text = group.GetText(0);
    std::int32_t score = 10;
    if ((h & C_PC) != 0) {
      if (test(group, h == C_PC ? 12 : 14)) ++grammarConfirmed;
      const bool inBounds = checker != nullptr && checker->FitsPostalCodeLength(text);
      score = inBounds ? 100 : 50;
    } else {
      const bool reference =
          store.Has(HS_REFERENCE, h, static_cast<std::int64_t>(group.GetStart()),
                    static_cast<std::int32_t>(group.GetCount()));
      const bool grammar = test(group, ElementKindOfHint(h));
      if (reference && grammar) {
        score = 100;
        confirmedTokens += static_cast<std::int32_t>(group.GetCount());
      } else if (grammar) {
        score = 95;
        ++grammarConfirmed;
      } else if (reference) {
        score = 80;
        ++unconfirmedReference;
      }
    }
    group.SetScore(1, score, 0);
    group.SetHintMask(h);
    scoreSum += score;
    const int category = StatsCategoryOf(h);
    if (category >= 0) {
      ElementStats& s = stats[category];
      ++s.count;
      if (group.GetCount() < s.fewestTokens) s.fewestTokens = group.GetCount();
      if (group.GetCount() > s.mostTokens) s.mostTokens = group.GetCount();
      if (text.GetCharLength() < s.shortestText) s.shortestText = text.GetCharLength();
      if (text.GetCharLength() > s.longestText) s.longestText = text.GetCharLength();
    }
    if (h == D_SBLDG && !HasAsciiDigit(text)) penalty += 100;
    if (h == D_BLDG) {
      if (group.GetCount() <= 1) penalty += 80;
      bool streetAndLocality = false;
      for (std::uint64_t t = 0; t < group.GetCount() && !streetAndLocality; ++t) {
        const auto at = static_cast<std::int64_t>(group.GetStart() + t);
        streetAndLocality = store.HasSourceMask(HS_REFERENCE, D_ST, at) &&
                            store.HasSourceMask(HS_REFERENCE, C_LO1, at);
      }
      if (!streetAndLocality) penalty += 80;
    }
    if (h == D_ST) {
      hasStreet = true;
      const auto has = [&group](std::uint32_t bits) {
        return group.FindLexiconClass(bits, 0, false, 0, TokenRange::kWholeRange);
      };
      if (has(0x2000)) penalty += 80;
      if (has(0x400)) penalty += 80;
      if ((j > 0 && (c.GetGroup(j - 1).GetHintMask() & D_NR) != 0) ||
          (j + 1 < n && (c.GetGroup(j + 1).GetHintMask() & D_NR) != 0)) {
        streetBesideNumber = true;
      }
    }
    if (h == D_ST && IsCanadianTownReadAsStreet(group, store, country)) townAsStreet = true;
    if (IsLocality(h)) hasLocality = true;
    if (h == D_DS) hasDelivery = true;
    if (h == D_NR) hasNumber = true;
    if (IsWordOfAnotherName(c, j, store, country)) wordOfOneName = true;
  }
  c.SetOrderBroken(order.current == 0 ? 1 : 0);
  bool rejected = tokens != expectedTokens || (hasStreet && hasDelivery) || wordOfOneName ||
                  (townAsStreet && !hasLocality) ||
                  (hasNumber && hasStreet && !streetBesideNumber);
  for (int k = 0; k < kLimitCount && !rejected; ++k) rejected = counts[k] > m_limits[k];
  c.SetState(rejected ? 2 : 1);
  std::int32_t bonus = 0;
  if (country == Country::kNLD && stats[2].count > 0 && stats[3].count > 0 && stats[5].count > 0) {
    bonus = stats[6].count > 0 ? 100 : 0;
  }
  std::uint64_t ruleCount = 0;
  const CombinationRule* rules = GetRules(&ruleCount);
  for (std::uint64_t r = 0; r < ruleCount; ++r) penalty += EvaluateRule(rules[r], stats);
  std::int64_t score = static_cast<std::int32_t>(scoreSum - penalty) / static_cast<std::int32_t>(n);
  score += 100 * static_cast<std::int64_t>(confirmedTokens) + 66 * unconfirmedReference +
           33 * grammarConfirmed + bonus;
  c.SetRatingCounters(unconfirmedReference, grammarConfirmed, confirmedTokens);
  c.SetScore(score < 1 ? 1 : static_cast<std::int32_t>(score));
}

std::int32_t HintCombinationScorer::EvaluateRule(const CombinationRule& rule,
                                                 const ElementStats (&stats)[kStatsCategories]) {
  std::int32_t sum = 0;
  bool any = false;
  for (int k = 0; k < kStatsCategories; ++k) {
    const RuleCondition& condition = rule.conditions[k];
    if (!condition.enabled) continue;
    if (!ConditionHolds(condition, stats[k])) return 0;
    any = true;
    sum += condition.score;
  }
  return any ? sum : 0;
}

bool HintCombinationScorer::ConditionHolds(const RuleCondition& k, const ElementStats& s) {
  const auto set = [](std::int32_t v) { return v != 0; };
  const std::uint64_t c = s.count;
  switch (k.test) {
    case -3: return c == 0;
    case -2: return c > 0;
    case -19:
      if (!set(k.c) && !set(k.d)) return false;
      return c > 0 && (!set(k.c) || c >= static_cast<std::uint64_t>(k.c)) &&
             (!set(k.d) || c >= static_cast<std::uint64_t>(k.d));
    case -9:
      if (!set(k.a) && !set(k.b)) return false;
      return c > 0 && (!set(k.a) || s.fewestTokens <= static_cast<std::uint64_t>(k.a)) &&
             (!set(k.b) || s.mostTokens <= static_cast<std::uint64_t>(k.b));
    case -8:
      if (!set(k.a) && !set(k.b)) return false;
      return c > 0 && (!set(k.a) || s.fewestTokens < static_cast<std::uint64_t>(k.a)) &&
             (!set(k.b) || s.mostTokens < static_cast<std::uint64_t>(k.b));
    case -1:
      if (!set(k.c) && !set(k.d)) return false;
      return c > 0 && (!set(k.c) || s.shortestText >= static_cast<std::uint64_t>(k.c)) &&
             (!set(k.d) || s.longestText <= static_cast<std::uint64_t>(k.d));
    default: return false;
  }
}

}  // namespace QV
