// Building the combinations of a free-form input: a depth-first walk over
// the token positions that takes every usable hint (or a required pair of
// hints) as the next group, keeps the address's zones in order, inserts
// filler groups where a hint pattern asks for an element, and files every
// complete, rated combination.

#include "hints/CountryElementTable.h"
#include "hints/HintContext.h"
#include "hints/correctors/HintCorrector.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// The pairs taken as a group followed directly by a second group.
bool PairsStreetAndNumber(const HintPatternBlock& block) {
  return block.m_i32HouseNumberPosition == 2 || block.m_i32HouseNumberPosition == 3;
}

// The most words a locality filler that ends the text takes.
constexpr std::uint64_t kLocalityFillerWords = 4;
// The most words a street line without hints is filled with.
constexpr std::uint64_t kStreetFillerWords = 4;

// A group of `c` ends between two words joined by a hyphen alone, and so
// cuts one name in two (SAINT-MARTIN | LYON).
bool CutsAHyphenatedName(const HintCombination& c, const TokenRange& range) {
  for (std::uint64_t g = 0; g + 1 < c.GetGroupCount(); ++g) {
    const TokenRange& group = c.GetGroup(g);
    if (group.GetCount() == 0) continue;
    const std::uint64_t last = group.GetStart() + group.GetCount() - 1;
    if (last + 1 < range.GetCount() &&
        range.GetToken(last).normalizedTrailingSeparators.EqualsAscii("-")) {
      return true;
    }
  }
  return false;
}

bool IsLocality(ElementHintMask h) {
  return h == C_LO1 || h == C_LO2 || h == C_LO3 || h == C_LO4 || h == C_LO5 || h == C_LO6;
}

// The zones after a group of zone z; false when the group may not follow.
bool StepZones(std::int32_t z, std::int32_t& current, std::int32_t& first) {
  if (first == 0) {
    if (z == 0) return false;
    current = first = z;
    return true;
  }
  if (current == 0) return false;
  if (first == 2 && current == 2 && z == 4) current = 4;
  else if (first == 2 && current == 4 && z == 2) return false;
  else if (first == 4 && current == 4 && z == 2) current = 2;
  else if (first == 4 && current == 2 && z == 4) return false;
  return true;
}

}  // namespace

bool HintCorrector::HasHintStartingAfter(std::uint64_t p, bool streetsToo) const {
  for (std::uint64_t q = p + 1; q < TokenCount(); ++q) {
    const HintList& list = m_store.GetList(q);
    for (std::uint64_t k = 0; k < list.Count(); ++k) {
      const HintRecord& h = list[k];
      if (h.IsDeactivated() || h.GetCount() <= 0) continue;
      if (!streetsToo && h.GetMask() == D_ST) continue;
      return true;
    }
  }
  return false;
}

std::uint64_t HintCorrector::StreetLineWithoutHints(std::uint64_t p) const {
  const auto breakAfter = [this](std::uint64_t q) {
    return m_store.HasBreakAfter(static_cast<std::int64_t>(q));
  };
  // A German street opens its line; a New Zealand street opens it too, or
  // follows the house number that opens it ("Cuba Stret, Wellington", "10
  // Cuba Stret, Wellington": the type misspelt), where its first word holds
  // no hint but a street's (a suburb's line, "Te Aro", is no street).
  bool opensLine = false;
  if (Country() == Country::kDEU) {
    opensLine = p == 0 || breakAfter(p - 1);
  } else if (Country() == Country::kNZL) {
    opensLine = p >= 1 && m_store.HasMask(D_NR, static_cast<std::int64_t>(p - 1)) &&
                !breakAfter(p - 1) && (p == 1 || breakAfter(p - 2));
    if (!opensLine && (p == 0 || breakAfter(p - 1))) {
      const HintList& own = m_store.GetList(p);
      opensLine = true;
      for (std::uint64_t k = 0; k < own.Count() && opensLine; ++k) {
        opensLine = own[k].IsDeactivated() || own[k].GetCount() <= 0 || own[k].GetMask() == D_ST;
      }
    }
  }
  if (!opensLine || breakAfter(p)) return 0;
  const auto opensNoLine = [&](std::uint64_t q) { return q + 1 == TokenCount() || !breakAfter(q); };
  for (std::uint64_t q = p + 1; q < TokenCount() && q < p + kStreetFillerWords; ++q) {
    const HintList& list = m_store.GetList(q);
    for (std::uint64_t k = 0; k < list.Count(); ++k) {
      if (list[k].IsDeactivated() || list[k].GetCount() <= 0) continue;
      // The house number that ends the line follows its street.
      const bool number = q >= p + 2 && m_store.HasMask(D_NR, static_cast<std::int64_t>(q));
      return number && !opensNoLine(q) ? q - p : 0;
    }
    if (m_range.GetToken(q).digitsOnly != 0) return 0;
    if (breakAfter(q)) return opensNoLine(q) ? 0 : q + 1 - p;
  }
  return 0;
}

// A New Zealand suburb has a line of its own: a word no hint reaches inside
// the street line after the house number opening it ("STRET" of "10 Cuba
// Stret, Wellington") is a word of the street, no locality.
bool HintCorrector::IsInsideHintlessStreetLine(std::uint64_t p) const {
  if (Country() != Country::kNZL || p < 2) return false;
  std::uint64_t first = p;
  while (first > 0 && !m_store.HasBreakAfter(static_cast<std::int64_t>(first - 1))) --first;
  if (p < first + 2) return false;
  return p < first + 1 + StreetLineWithoutHints(first + 1);
}

bool HintCorrector::IsOneLineText() const {
  for (std::uint64_t q = 0; q + 1 < TokenCount(); ++q) {
    if (m_store.HasBreakAfter(static_cast<std::int64_t>(q))) return false;
  }
  return true;
}

// A German text of one line whose first word no grammar or reference reads
// as a street ("Neu Berlin", "Bad Homburg": BAD is a type word alone) holds
// no street of that word before the town: the word is the town's own.
bool HintCorrector::IsTownWordReadAsStreet(const HintCombination& c) const {
  if (Country() != Country::kDEU || c.GetGroupCount() < 2 || !IsOneLineText()) return false;
  const TokenRange& street = c.GetGroup(0);
  if (street.GetHintMask() != D_ST || street.GetCount() != 1 ||
      !IsLocality(c.GetGroup(1).GetHintMask())) {
    return false;
  }
  const auto at = static_cast<std::int64_t>(street.GetStart());
  return !m_store.Has(HS_GRAMMAR, D_ST, at, 1) && !m_store.Has(HS_REFERENCE, D_ST, at, 1);
}

// Nor does a German one-line text name its town before its street: a town
// no hint names there is a word of the street ("Karl Marx Allee": the
// place KARL and the street MARX ALLEE).
bool HintCorrector::IsHintlessTownBeforeItsStreet(const HintCombination& c) const {
  if (Country() != Country::kDEU || c.GetGroupCount() < 2 || !IsOneLineText()) return false;
  const TokenRange& town = c.GetGroup(0);
  if (!IsLocality(town.GetHintMask()) || c.GetGroup(1).GetHintMask() != D_ST) return false;
  const HintList& list = m_store.GetList(town.GetStart());
  for (std::uint64_t k = 0; k < list.Count(); ++k) {
    if (!list[k].IsDeactivated() && IsLocality(list[k].GetMask())) return false;
  }
  return true;
}

// Nor does an Australian text read a town typed whole as two elements: the
// town of its last words would stand for the town typed ("NORTH SYDNEY NSW
// 3803" is no delivery service NORTH in SYDNEY, with a box type for no box;
// "UPPER BINGARA NSW" no sub-building UPPER in BINGARA, "LAKE EILDON VIC"
// no street LAKE in EILDON), nor as three or more ("CAPE RANGE NATIONAL
// PARK WA" no delivery service CAPE and street RANGE in NATIONAL PARK).
bool HintCorrector::SplitsATownTyped(const HintCombination& c) const {
  if (Country() != Country::kAUS) return false;
  for (std::uint64_t g = 0; g + 1 < c.GetGroupCount(); ++g) {
    const auto at = static_cast<std::int64_t>(c.GetGroup(g).GetStart());
    auto words = static_cast<std::int32_t>(c.GetGroup(g).GetCount());
    for (std::uint64_t h = g + 1; h < c.GetGroupCount(); ++h) {
      words += static_cast<std::int32_t>(c.GetGroup(h).GetCount());
      for (const ElementHintMask mask : kLocalityLevelMasks) {
        if (m_store.HasMaskCount(mask, at, words)) return true;
      }
    }
  }
  return false;
}

// A Brazilian text whose one locality is a bairro without its town reads
// it as its lines do. A name of the locality grammar's dependent localities
// ("Jardim Paulista") is the dependent locality; any other ("Consolação")
// is the locality, which the matching finds as a bairro of its town and
// replaces by the town. True when a locality reading became the dependent
// locality: the caller then also files it as it was, the locality, whose
// keys find the town (a dependent locality alone finds none).
bool HintCorrector::ReadLoneDistrictAsLocality(HintCombination& c) const {
  if (Country() != Country::kBRA) return false;
  const std::uint64_t none = c.GetGroupCount();
  std::uint64_t locality = none;
  for (std::uint64_t g = 0; g < c.GetGroupCount(); ++g) {
    const ElementHintMask h = c.GetGroup(g).GetHintMask();
    if ((h & KIND_LOCALITY) == 0) continue;
    if ((h != C_LO1 && h != C_LO2) || locality != none) return false;
    locality = g;
  }
  if (locality == none) return false;
  TokenRange& group = c.GetGroup(locality);
  UniString words;
  for (std::uint64_t t = 0; t < group.GetCount(); ++t) {
    if (t != 0) words.AppendAscii(" ");
    words.Append(group.GetToken(t).matchText);
  }
  const bool dependent = IsKnownDependentLocalityName(words, Country::kBRA);
  const bool town = group.GetHintMask() == C_LO1;
  group.SetHintMask(dependent ? C_LO2 : C_LO1);
  return dependent && town;
}

namespace {

// The words of two groups are the same when their tokens match one by one.
bool SameWords(const TokenRange& a, const TokenRange& b) {
  if (a.GetCount() != b.GetCount()) return false;
  for (std::uint64_t t = 0; t < a.GetCount(); ++t) {
    if (!a.GetToken(t).matchText.HasSameUnits(b.GetToken(t).matchText)) return false;
  }
  return true;
}

}  // namespace

// Read as two localities, the second of "SAO PAULO - SAO PAULO" was a
// bairro of the town that matched nothing and was set aside, its lines
// reading the town and the state: the second becomes the state wherever
// the text may name a state in its words.
void HintCorrector::ReadRepeatedTownAsState(HintCombination& c) const {
  if (Country() != Country::kBRA) return;
  for (std::uint64_t g = 0; g + 1 < c.GetGroupCount(); ++g) {
    const TokenRange& town = c.GetGroup(g);
    TokenRange& next = c.GetGroup(g + 1);
    if (!IsLocality(town.GetHintMask()) || !IsLocality(next.GetHintMask()) ||
        !SameWords(town, next)) {
      continue;
    }
    if (m_store.HasMaskCount(C_PV1, static_cast<std::int64_t>(next.GetStart()),
                             static_cast<std::int32_t>(next.GetCount()))) {
      next.SetHintMask(C_PV1);
    }
  }
}

void HintCorrector::CopyUnrated(const HintCombination& c, HintCombination& out) const {
  out.CopyValues(c);
  for (std::uint64_t g = 0; g < c.GetGroupCount(); ++g) out.AddGroup(c.GetGroup(g));
  out.SetState(0);
  out.SetOrderBroken(0);
  out.SetRatingCounters(0, 0, 0);
}

void HintCorrector::ClearSideLists() {
  m_side1.Clear();
  m_side2.Clear();
  m_side3.Clear();
}

void HintCorrector::File(const HintCombination& c) {
  if (c.GetState() == 1 && !c.IsOrderBroken()) {
    m_results.AddCopy(c);
    m_results.Prune(true);
    return;
  }
  if (m_sideListsInUse == 0) return;
  CombinationList& side = c.GetState() == 1 ? m_side1 : c.IsOrderBroken() ? m_side3 : m_side2;
  side.AddCopy(c);
  side.Prune(true);
}

void HintCorrector::RateAndFile(const HintCombination& c, bool fallback) {
  // A French name joined by hyphens is one element: a commune, a street, a
  // saint's name (SAINT-MARTIN-LYON is no province SAINT-MARTIN and commune
  // LYON).
  if (Country() == Country::kFRA && CutsAHyphenatedName(c, m_range)) return;
  HintCombination rated(m_allocator, m_range);
  CopyUnrated(c, rated);
  m_scorer.JoinRepeatedGroups(rated, m_store);
  m_scorer.Rate(rated, TokenCount(), m_store, Country());
  if (m_sideListsInUse != 0 && m_results.GetCount() > kSideListsOffAbove) {
    m_sideListsInUse = 0;
    if (fallback) return;  // the side lists keep what they hold
    ClearSideLists();
  }
  File(rated);
}

void HintCorrector::BuildCombinations(std::uint64_t p, const HintCombination& c,
                                      std::uint64_t& budget) {
  if (++budget > kBuildBudget) return;
  ++m_counters.buildCalls;
  const std::uint64_t n = TokenCount();
  if (p >= n) {
    if (!IsTownWordReadAsStreet(c) && !IsHintlessTownBeforeItsStreet(c) && !SplitsATownTyped(c)) {
      RateAndFile(c, false);
    }
    return;
  }
  const std::int32_t country = Country();
  const HintPatternBlock& block = SelectHintPatternBlock(country, m_context);
  const HintList& hints = m_store.GetList(p);
  for (std::uint64_t k = 0; k < m_store.GetList(p).Count(); ++k) {
    bool paired = false;
    if (PairsStreetAndNumber(block)) {
      paired = ExtendCombination(p, c, k, D_ST, D_NR, budget);
      paired = ExtendCombination(p, c, k, D_NR, C_PC, budget) || paired;
    }
    const bool ds = ExtendCombination(p, c, k, D_DS, D_NR, budget);
    const bool sb = ExtendCombination(p, c, k, D_SBLDG, D_NR, budget);
    if (!paired && !ds && !sb) ExtendCombination(p, c, k, 0, 0, budget);
  }
  if (hints.Count() != 0) {
    bool r = false;
    if (PairsStreetAndNumber(block) && CountryHasElement(D_ST, country) &&
        CountryHasElement(D_NR, country)) {
      r = ExtendCombination(p, c, 0, D_ST, D_NR, budget);
      r = ExtendCombination(p, c, 0, D_NR, C_PC, budget) || r;
    }
    if (CountryHasElement(D_DS, country) && CountryHasElement(D_NR, country)) {
      r = ExtendCombination(p, c, 0, D_DS, D_NR, budget) || r;
    }
    if (CountryHasElement(D_SBLDG, country) && CountryHasElement(D_NR, country)) {
      r = ExtendCombination(p, c, 0, D_SBLDG, D_NR, budget) || r;
    }
    if (!r) ExtendCombination(p, c, 0, 0, 0, budget);
  }
  if (c.GetExtensionCount() >= m_extensionLimit) return;
  const std::uint64_t groups = c.GetGroupCount();
  for (std::size_t k = 0; k < kHintPatternSlots && block.m_aPatterns[k].m_aMasks[0] != 0; ++k) {
    const HintPattern& pattern = block.m_aPatterns[k];
    if (groups >= kHintPatternMasks) continue;
    bool fits = true;
    for (std::uint64_t g = 0; g < groups && fits; ++g) {
      fits = pattern.m_aMasks[g] == c.GetGroup(g).GetHintMask();
    }
    if (!fits) continue;
    const ElementHintMask kind = pattern.m_aMasks[groups];
    // A filler goes at the current token position, so that is where the
    // store is asked for a house number or postal code: the group count
    // names another token as soon as one group covers several (a street of
    // two words).
    const auto at = static_cast<std::int64_t>(p);
    if (kind != D_SBLDG && kind != D_NR && kind != C_PC && kind != 0 && kind != C_PV1 &&
        !m_store.HasMask(D_NR, at) && !m_store.HasMask(C_PC, at)) {
      AddFillerGroup(c, p, 1, kind, budget);
      HintRecordPointers starting(m_allocator, 1);
      m_store.CollectStartingIn(starting, static_cast<std::int64_t>(p) + 1, 3);
      for (std::uint64_t h = 0; h < starting.Count(); ++h) {
        const HintRecord& record = *starting[h];
        if (record.IsDeactivated() || record.GetMask() != kind) continue;
        const std::uint64_t length =
            static_cast<std::uint64_t>(record.GetFirst()) - p + static_cast<std::uint64_t>(record.GetCount());
        AddFillerGroup(c, p, length, kind, budget);
      }
      // A locality that ends the text takes the words after it that no
      // hint reaches ("60311 Frankfurt am Mainn", "Frankfurt (Main)"): no
      // other element can take them, and the locality search reads them.
      // A German town right after its postal code is followed by no street,
      // so a street hint there ("Frankfurt a. M.") does not stop it.
      const std::uint64_t rest = n - p;
      const bool afterCode = Country() == Country::kDEU && groups != 0 &&
                             c.GetGroup(groups - 1).GetHintMask() == C_PC;
      // Nor does a street the grammar reads in a German text of one line
      // ("Bad Homburg"): a town alone is as likely as a street and its town
      // without a comma. A street type word after the town's first word
      // still ends it ("Karl Marx Allee" is a street).
      bool oneLine = Country() == Country::kDEU && IsOneLineText();
      for (std::uint64_t q = p + 1; q < n && oneLine; ++q) {
        oneLine = !m_store.HasSourceMask(HS_KEYWORD, D_ST, static_cast<std::int64_t>(q));
      }
      if (IsLocality(kind) && rest >= 2 && rest <= kLocalityFillerWords &&
          !HasHintStartingAfter(p, !afterCode && !oneLine)) {
        AddFillerGroup(c, p, rest, kind, budget);
      }
      // A German street line whose words no hint reaches ("Aachener
      // Strase, Köln": the type word misspelt) is one street up to its
      // line delimiter, as the line is read when written apart.
      const std::uint64_t line = StreetLineWithoutHints(p);
      if (kind == D_ST && line >= 2) AddFillerGroup(c, p, line, kind, budget);
    }
    if (p != 0 && groups != 0 && kind == C_PV1 &&
        IsLocality(c.GetGroup(groups - 1).GetHintMask())) {
      // The locality swallows the tokens up to the province, but not over a
      // line delimiter: "BOX 1234 STN ADELAIDE, TORONTO" is no municipality.
      const auto start = static_cast<std::int64_t>(c.GetGroup(groups - 1).GetStart());
      for (std::uint64_t q = p + 1; q < m_range.GetCount(); ++q) {
        if (m_store.HasBreakInside(start, static_cast<std::int64_t>(q) - start)) break;
        if (!m_store.HasMask(C_PV1, static_cast<std::int64_t>(q))) continue;
        HintCombination copy(m_allocator, m_range);
        CopyUnrated(c, copy);
        if (copy.ExtendGroup(groups - 1, q - p)) BuildCombinations(q, copy, budget);
      }
    }
  }
}

bool HintCorrector::ExtendCombination(std::uint64_t p, const HintCombination& c, std::uint64_t k,
                                      ElementHintMask a, ElementHintMask b,
                                      std::uint64_t& budget) {
  const HintList& list = m_store.GetList(p);
  if (k >= list.Count()) return false;
  const HintRecord& h = list[k];
  if (h.IsDeactivated()) return false;
  if (a != 0 && (h.GetMask() & a) != a) return false;
  if (IsStateReadingOfTheCodesTown(c, p, h)) return false;
  if (!m_scorer.FitsElementLimits(c)) return false;
  std::int32_t current = c.GetCurrentZone();
  std::int32_t first = c.GetFirstZone();
  if (!StepZones(GetHintLevel(h.GetMask()), current, first)) return false;
  const std::uint64_t n = TokenCount();
  if (h.GetCount() < 0) return false;
  const std::uint64_t e = p + static_cast<std::uint64_t>(h.GetCount());
  if (e > n) return false;
  HintCombination copy(m_allocator, m_range);
  CopyUnrated(c, copy);
  TokenRange group = TokenRange::ConstructSub(m_range, p, static_cast<std::uint64_t>(h.GetCount()));
  group.SetHintMask(h.GetMask());
  if (e == n || b == 0) {
    copy.AddGroup(group);
    copy.SetZones(current, first);
    BuildCombinations(e, copy, budget);
    return true;
  }
  const HintList& next = m_store.GetList(e);
  for (std::uint64_t j = 0; j < next.Count(); ++j) {
    const HintRecord& h2 = next[j];
    if (h2.IsDeactivated() || (h2.GetMask() & b) != b || h2.GetCount() < 0) continue;
    const auto count2 = static_cast<std::uint64_t>(h2.GetCount());
    if (e + count2 > n) return false;
    TokenRange second = TokenRange::ConstructSub(m_range, e, count2);
    second.SetHintMask(b);
    copy.AddGroup(group);
    copy.AddGroup(second);
    copy.SetZones(current, first);
    BuildCombinations(e + count2, copy, budget);
    return true;
  }
  return false;
}

// A German postal code opens its town's line: the words right after it
// that name a town and a state alike (Berlin, Hamburg, Bremen) are the
// town. Read as the state alone they would leave the code to find a town
// of its own, and a code of another town would then stand against the town
// typed.
bool HintCorrector::IsStateReadingOfTheCodesTown(const HintCombination& c, std::uint64_t p,
                                                 const HintRecord& h) const {
  if (Country() != Country::kDEU || (h.GetMask() & ~KIND_PROVINCE) != 0 ||
      (h.GetMask() & KIND_PROVINCE) == 0) {
    return false;
  }
  const std::uint64_t groups = c.GetGroupCount();
  return groups != 0 && c.GetGroup(groups - 1).GetHintMask() == C_PC &&
         m_store.HasMaskCount(C_LO1, static_cast<std::int64_t>(p), h.GetCount());
}

// The short forms of the compass words (N, S, E, W and the four between
// them), and NTH and STH.
static bool IsShortCompassWord(const UniString& word) {
  const std::u16string_view text(word.GetUnits(), word.GetUnitLength());
  for (const CompassWordPair& pair : s_ausCompassWords) {
    if (text == pair.shortForm) return true;
  }
  return text == u"NTH" || text == u"STH";
}

void HintCorrector::AddFillerGroup(const HintCombination& c, std::uint64_t p,
                                   std::uint64_t length, ElementHintMask kind,
                                   std::uint64_t& budget) {
  const bool numeric = m_range.GetToken(p).digitsOnly != 0;
  if (numeric && kind != D_NR && kind != C_PC) return;
  if (m_store.HasDeactivated(kind, static_cast<std::int64_t>(p))) return;
  if (length == 0 || p + length > TokenCount()) return;
  // A filler stands for one element: it never reaches over a line delimiter
  // ("RUE | DE RIVOLI, PARIS" is no commune).
  if (m_store.HasBreakInside(static_cast<std::int64_t>(p), static_cast<std::int64_t>(length))) {
    return;
  }
  // A German delivery service is named by its keyword (Postfach): no word is
  // one without it ("Unbekanntestraße 5, 04109", "Kurfürstendam, Berlin").
  if (kind == D_DS && Country() == Country::kDEU) return;
  // Nor is an Australian compass word shortened (N, STH), the first word of
  // a town written short ("N SYDNEY NSW"): read as one, the rest of the
  // town stood for the town typed, a post-office box of SYDNEY for no box.
  if (kind == D_DS && Country() == Country::kAUS && length == 1 &&
      IsShortCompassWord(m_range.GetToken(p).matchText)) {
    return;
  }
  if (IsLocality(kind) && IsInsideHintlessStreetLine(p)) return;
  HintCombination copy(m_allocator, m_range);
  CopyUnrated(c, copy);
  TokenRange group = TokenRange::ConstructSub(m_range, p, length);
  group.SetHintMask(kind);
  copy.AddGroup(group);
  copy.CountExtension();
  BuildCombinations(p + length, copy, budget);
}

void HintCorrector::BuildFallbackCombinations(std::uint64_t p, const HintCombination& c) {
  if (m_counters.fallbackCeilingReached) return;
  if (++m_counters.fallbackSteps >= kFallbackCeiling) {
    m_counters.fallbackCeilingReached = true;
    return;
  }
  const std::uint64_t n = TokenCount();
  if (p < n) {
    const HintList& list = m_store.GetList(p);
    for (std::uint64_t k = 0; k < list.Count() && !m_counters.fallbackCeilingReached; ++k) {
      const HintRecord& h = list[k];
      if (h.GetCount() <= 0 || h.GetSource() == HS_JOINED || h.IsDeactivated()) continue;
      const auto count = static_cast<std::uint64_t>(h.GetCount());
      if (p + count > n) continue;
      HintCombination copy(m_allocator, m_range);
      CopyUnrated(c, copy);
      TokenRange group = TokenRange::ConstructSub(m_range, p, count);
      group.SetHintMask(h.GetMask());
      copy.AddGroup(group);
      BuildFallbackCombinations(p + count, copy);
    }
    return;
  }
  if (!SplitsATownTyped(c)) RateAndFile(c, true);
}

}  // namespace QV
