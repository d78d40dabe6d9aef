// Widening and completing rules: a hint stretched over its neighbours (a
// locality to the end of the text or back to the postal code, a street up to
// the last line or the house number, a hint over an unexplained token after
// it), and hints the scanners missed (a province between locality and postal
// code, a street before a lone house number, words found by shortening).

#include <vector>

#include "hints/HintContext.h"
#include "hints/correctors/HintCorrector.h"
#include "hints/correctors/RuleValues.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kKnown = 900000;

// The records of one list with this source and mask, deactivated ones
// included, read out before the rule adds to any list.
std::vector<HintValue> RawValues(const HintList& list, std::int32_t source, ElementHintMask mask) {
  std::vector<HintValue> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    const HintRecord& r = list[i];
    if (r.GetSource() != source || r.GetMask() != mask) continue;
    if (r.GetFirst() < 0 || r.GetCount() < 0) continue;
    out.push_back({static_cast<std::uint64_t>(r.GetFirst()),
                   static_cast<std::uint64_t>(r.GetCount()), r.GetSource(), r.GetPercent()});
  }
  return out;
}

bool IsLocalityMask(ElementHintMask m) { return IsLocalityLevel(m) || m == KIND_LOCALITY; }

bool IsProvinceMask(ElementHintMask m) {
  return m == C_PV1 || m == C_PV2 || m == C_PV3 || m == KIND_PROVINCE;
}

}  // namespace

std::int32_t HintCorrector::StrictWordValue(std::uint64_t first, std::uint64_t count,
                                            std::int32_t kind) const {
  if (count == 0 || first >= TokenCount() || count > TokenCount() - first) return 0;
  const TokenRange w = Window(first, count);
  return m_context.GetWordChecker().CheckWordStrict(w.CopyMatchText(), kind);
}

void HintCorrector::correctHints_Expand_LO_to_the_right(std::uint64_t p) {
  static const char* const kRule = "correctHints_Expand_LO_to_the_right";
  const std::uint64_t n = TokenCount();
  if (!Holds(p, C_LO1)) return;
  for (std::uint64_t i = p + 1; i < n; ++i) {
    if (Holds(i, C_PC) || Holds(i, C_PV1)) return;
  }
  // A locality ends its line: a commune word before a delimiter ("RUE" of
  // "15 RUE DE LA REPUBLIQUE, LYON") does not take the lines after it.
  if (m_store.HasBreakInside(static_cast<std::int64_t>(p), static_cast<std::int64_t>(n - p))) return;
  AddCorrection(kRule, C_LO1, p, static_cast<std::int64_t>(n - p), kFullPercent);
}

void HintCorrector::correctHints_Expand_LO_to_the_left(std::uint64_t p) {
  static const char* const kRule = "correctHints_Expand_LO_to_the_left";
  if (p < 2 || !Holds(p, C_LO1)) return;
  // Position 0 is never looked at.
  for (std::uint64_t k = p - 1; k >= 1; --k) {
    if (Holds(k, C_PC) || Holds(k, C_PV1)) {
      AddCorrection(kRule, C_LO1, k + 1, static_cast<std::int64_t>(p - k), kFullPercent);
      return;
    }
  }
}

void HintCorrector::correctHints_Expand_ST_to_PC_or_LO(std::uint64_t p) {
  static const char* const kRule = "correctHints_Expand_ST_to_PC_or_LO";
  const std::uint64_t n = TokenCount();
  if (Holds(p, D_ST)) return;
  std::uint64_t e = p + 1;
  while (e < n && !Holds(e, C_PC) && !Holds(e, C_LO1)) ++e;
  // A French street line followed by a commune no hint reaches (misspelt,
  // "DIJOM"): the street's line ends at its delimiter, and only a street of
  // that whole line is widened to it.
  bool toDelimiter = false;
  if (e >= n && Country() == Country::kFRA) {
    e = p;
    while (e < n && !BreakInside(e, 2)) ++e;
    ++e;
    toDelimiter = true;
  }
  if (e >= n) return;
  // Streets from position 1 on, wherever p is; one at position 0 is never
  // widened, except a French street line that opens the text with its type
  // word and ends at its delimiter, before the postal code, the commune or
  // a commune no hint reaches ("RUE NATIONALE, LILLE", "RUE SAINTE
  // CATHERINE, 33000 BORDEAUX", "RUE SAINTE CATHERINE, BORDAUX"): left at
  // its type word, a word of the street line became a commune or a
  // province, or the commune after the delimiter the street.
  for (std::uint64_t i = Country() == Country::kFRA ? 0 : 1; i < e; ++i) {
    if (!Holds(i, D_ST)) continue;
    // A street that starts with its type word and ends its line takes the
    // words up to the delimiter, though one of them also names a commune
    // ("RUE" of RUE DE LA PAIX, "SAINT MICHEL" of BOULEVARD SAINT MICHEL):
    // the commune stands after the delimiter. A French last line opens with
    // its postal code, so the street's line ends before the code, delimiter
    // or not ("RUE DES LILAS 92160 ANTONY").
    const bool lineEnds = BreakInside(i, e - i + 1) ||
                          (Country() == Country::kFRA && !toDelimiter && Holds(e, C_PC));
    const bool wholeLine =
        HoldsFrom(i, HS_KEYWORD, D_ST) && e - i >= 2 && !BreakInside(i, e - i) && lineEnds;
    if ((toDelimiter || i == 0) && !wholeLine) continue;
    HintRecordPointers overlapping(m_allocator, 1);
    m_store.CollectOverlapping(overlapping, static_cast<std::int64_t>(i),
                               static_cast<std::int64_t>(e - i));
    for (std::uint64_t k = 0; k < overlapping.Count(); ++k) {
      const ElementHintMask m = overlapping[k]->GetMask();
      if (m == C_LO1 && wholeLine) continue;
      if (m == C_PC || m == C_LO1) return;
    }
    AddCorrection(kRule, D_ST, i, static_cast<std::int64_t>(e - i), kFullPercent);
    // The commune's line after the delimiter is then the commune. Where a
    // word found by shortening it had a locality reading that a rule
    // switched off (TOUL of "TOULOUZE", no postal code before it), no
    // filler may read the commune there either: the line is given its
    // locality reading here, as a commune that no hint reaches at all gets
    // from a filler ("BORDAUX").
    if (toDelimiter && wholeLine && m_store.HasDeactivated(C_LO1, static_cast<std::int64_t>(e)) &&
        !BreakInside(e, n - e)) {
      AddCorrection(kRule, C_LO1, e, static_cast<std::int64_t>(n - e), kFullPercent);
    }
    // In France the commune words after the type word of the street's own
    // line are the street's: read as a commune beside the one after the
    // delimiter they made a second locality ("SAINT-HONORE" of RUE
    // SAINT-HONORE, PARIS).
    if (!wholeLine || Country() != Country::kFRA) continue;
    // The correction may have moved the store's records: collect them anew.
    HintRecordPointers inside(m_allocator, 1);
    m_store.CollectOverlapping(inside, static_cast<std::int64_t>(i), static_cast<std::int64_t>(e - i));
    for (std::uint64_t k = 0; k < inside.Count(); ++k) {
      HintRecord& r = *inside[k];
      if (r.GetMask() != C_LO1 || r.GetFirst() <= static_cast<std::int32_t>(i) ||
          r.GetFirst() + r.GetCount() > static_cast<std::int32_t>(e)) {
        continue;
      }
      DeactivateHint(r, kRule);
    }
  }
}

void HintCorrector::correctHints_Expand_ST_to_NR(std::uint64_t p) {
  static const char* const kRule = "correctHints_Expand_ST_to_NR";
  if (!Holds(p, D_ST)) return;
  for (std::uint64_t i = p + 1; i < TokenCount(); ++i) {
    if (!Holds(i, D_NR) && !Holds(i, C_PC)) continue;
    if (m_range.GetToken(i).matchText.GetCharLength() > 4) continue;
    AddCorrection(kRule, D_ST, p, static_cast<std::int64_t>(i - p), kFullPercent);
    return;
  }
}

void HintCorrector::correctHints_Expand_STnum_to_STdesc(std::uint64_t p) {
  static const char* const kRule = "correctHints_Expand_STnum_to_STdesc";
  const std::uint64_t n = TokenCount();
  // A number at p: the words after it up to a street keyword.
  if (p + 1 < n && HoldsFrom(p, HS_KEYWORD, D_NR) && !Holds(p + 1, D_ST)) {
    for (std::uint64_t j = p + 1; j < n; ++j) {
      if (!HoldsFrom(j, HS_KEYWORD, D_ST)) continue;
      for (const HintValue& r : RawValues(m_store.GetList(j), HS_KEYWORD, D_ST)) {
        const std::uint64_t c = j - p - 1 + r.count;
        const std::int32_t v = StrictWordValue(p + 1, c, 7);
        if (v > kKnown) AddCorrection(kRule, D_ST, p + 1, static_cast<std::int64_t>(c), v);
      }
    }
  }
  // A number before p: the words from p up to a street keyword.
  if (p > 0 && p + 1 < n && HoldsFrom(p - 1, HS_KEYWORD, D_NR) && !Holds(p, D_ST)) {
    for (std::uint64_t i = p + 1; i < n; ++i) {
      if (!HoldsFrom(i, HS_KEYWORD, D_ST)) continue;
      for (const HintValue& r : RawValues(m_store.GetList(i), HS_KEYWORD, D_ST)) {
        const std::uint64_t c = i - p + r.count;
        const std::int32_t v = StrictWordValue(p, c, 7);
        if (v > kKnown) AddCorrection(kRule, D_ST, p, static_cast<std::int64_t>(c), v);
      }
    }
  }
}

void HintCorrector::correctHints_Expand_if_empty(std::uint64_t p) {
  static const char* const kRule = "correctHints_Expand_if_empty";
  if (p == 0 || p >= m_store.GetPositionCount() || m_store.GetList(p).Count() > 0) return;
  for (std::uint64_t k = 0; k < p; ++k) {
    const std::int32_t count = static_cast<std::int32_t>(p - k);
    struct Ending {
      std::uint64_t first;
      std::uint64_t count;
      ElementHintMask mask;
    };
    std::vector<Ending> ending;
    for (const std::int32_t source : {HS_REFERENCE, HS_KEYWORD}) {
      HintRecordPointers list(m_allocator, 1);
      m_store.CollectSourceCount(list, source, static_cast<std::int64_t>(k), count);
      for (std::uint64_t i = 0; i < list.Count(); ++i) {
        const HintRecord& r = *list[i];
        if (r.GetMask() == D_NR || r.GetMask() == C_PC) continue;
        ending.push_back({static_cast<std::uint64_t>(r.GetFirst()),
                          static_cast<std::uint64_t>(r.GetCount()), r.GetMask()});
      }
    }
    for (const Ending& h : ending) {
      const ElementHintMask mask = h.mask;
      const std::uint64_t widened = h.count + 1;
      if (h.first + widened > TokenCount()) continue;
      std::int32_t value = 0;
      if (mask == KIND_COUNTRY) {
        TokenRange w = Window(h.first, widened);
        value = TestPercent(w, 1);
      } else if (IsLocalityMask(mask)) {
        value = StrictWordValue(h.first, widened, 9);
      } else if (IsProvinceMask(mask)) {
        TokenRange w = Window(h.first, widened);
        value = TestPercent(w, 13);
      } else if (mask == D_DS) {
        TokenRange w = Window(h.first, widened);
        value = TestPercent(w, 4, 1);
      } else if (mask == D_BLDG) {
        TokenRange w = Window(h.first, widened);
        value = TestPercent(w, 0);
      } else if (mask == D_SBLDG) {
        TokenRange w = Window(h.first, widened);
        value = TestPercent(w, 8);
      } else if (mask == D_ST) {
        value = StrictWordValue(h.first, widened, 7);
      } else {
        continue;
      }
      if (value != 0) AddCorrection(kRule, mask, h.first, static_cast<std::int64_t>(widened), value);
    }
  }
}

void HintCorrector::correctHints_add_missing_hints_over_truncation(std::uint64_t p) {
  static const char* const kRule = "correctHints_add_missing_hints_over_truncation";
  if (p >= TokenCount() || m_store.HasActive(static_cast<std::int64_t>(p))) return;
  const HintWordChecker& checker = m_context.GetWordChecker();
  TokenRange w = Window(p, 1);
  UniString t = w.CopyLookupText();
  // The whole word first, then every shorter prefix down to four characters.
  while (t.GetCharLength() > 3) {
    if (checker.CheckWord(t, 0)) AddCorrection(kRule, D_BLDG, p, 1, TestPercent(w, 0));
    if (checker.CheckWordStrict(t, 7) > kKnown) {
      // The score the last test left on the window (100 when none ran).
      AddCorrection(kRule, D_ST, p, 1, w.GetScore() * 10000);
    }
    const std::int32_t v = checker.CheckWordStrict(t, 9);
    if (v > kKnown) AddCorrection(kRule, C_LO1, p, 1, v);
    if (checker.CheckWord(t, 13)) AddCorrection(kRule, C_PV1, p, 1, TestPercent(w, 13));
    t.Truncate(static_cast<std::int32_t>(t.GetCharLength()) - 1);
  }
}

void HintCorrector::correctHints_add_PV_between_LO_PC(std::uint64_t p) {
  static const char* const kRule = "correctHints_add_PV_between_LO_PC";
  if (p == 0 || p + 1 >= m_store.GetPositionCount()) return;
  if (m_store.GetList(p - 1).Count() == 0 || m_store.GetList(p + 1).Count() == 0) return;
  if (m_range.GetToken(p).digitsOnly != 0) return;
  if (!m_store.HasMaskEndingAt(C_LO1, static_cast<std::int64_t>(p - 1)) || !Holds(p + 1, C_PC)) {
    return;
  }
  AddCorrection(kRule, C_PV1, p, 1, 500000);
}

void HintCorrector::correctHints_add_ST_if_NR_is_on_the_right(std::uint64_t p) {
  static const char* const kRule = "correctHints_add_ST_if_NR_is_on_the_right";
  if (p == 0 || !Holds(p, D_NR)) return;
  for (std::uint64_t k = 0; k < p; ++k) {
    if (Holds(k, D_SBLDG) || Holds(k, D_NR)) return;
  }
  AddCorrection(kRule, D_ST, 0, static_cast<std::int64_t>(p), kFullPercent);
}

void HintCorrector::correctHints_NR_plus_ST() {
  static const char* const kRule = "correctHints_NR_plus_ST";
  const std::uint64_t n = TokenCount();
  bool number = false;
  for (std::uint64_t k = 0; k < n; ++k) {
    if (Holds(k, D_ST)) return;
    number = number || Holds(k, D_NR);
  }
  if (!number) return;
  std::uint64_t q = 0;
  while (q < n && Holds(q, D_NR)) ++q;
  if (q >= n) return;
  AddCorrection(kRule, D_ST, q, 1, 500000);
}

}  // namespace QV
