// Range deactivation rules: the hints that compete with a strong hint inside
// its span, or on one side of a landmark, are switched off. They never add.

#include <algorithm>
#include <vector>

#include "hints/HintContext.h"
#include "hints/HintStore.h"
#include "hints/correctors/HintCorrector.h"
#include "hints/correctors/RuleValues.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// The rules collect hints near a landmark into a pointer list and pass it with a predicate to
// DeactivateWhere, which switches off the matching ones. CollectOverlapping is used where hints
// reaching into the span count too, CollectStartingIn where only the start matters. Rules that
// differ only in mask or strictness share a helper. The first rule acts only once the postal-code
// pass has set m_postalCodeValidated to 1.
void HintCorrector::correctHints_Deactivate_ALL_wenn_in_PC_range(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_ALL_wenn_in_PC_range";
  const std::uint64_t n = TokenCount();
  if (m_postalCodeValidated != 1) return;
  QV_COLLECT_VALUES(codes, CollectMask(codesList, C_PC, static_cast<std::int64_t>(p)));
  // Outside Argentina the rule looks ahead first and gives up if a postal code of full percent
  // lies behind p or a street starts at p + 1. For Argentina this check is skipped, and without
  // codes the list below simply stays empty.
  if (Country() != Country::kARG) {
    if (codes.empty()) return;
    HintRecordPointers after(m_allocator, 1);
    m_store.CollectOverlapping(after, static_cast<std::int64_t>(p + 1), static_cast<std::int64_t>(n));
    for (std::uint64_t i = 0; i < after.Count(); ++i) {
      const HintRecord& r = *after[i];
      if ((r.GetMask() == C_PC && r.GetPercent() == kFullPercent) ||
          (r.GetMask() == D_ST && static_cast<std::uint64_t>(r.GetFirst()) == p + 1)) {
        return;
      }
    }
  }
  HintRecordPointers inside(m_allocator, 1);
  for (const HintValue& q : codes) {
    // The length is cut at the end of the input: p = 4, q.count = 3 and n = 6 give 2 tokens. One
    // list gathers the hints for all codes at p.
    m_store.CollectOverlapping(inside, static_cast<std::int64_t>(p),
                               static_cast<std::int64_t>(std::min(p + q.count, n) - p));
  }
  DeactivateWhere(inside, kRule, [](const HintRecord& r) { return r.GetMask() != C_PC; });
}

// Only a hint of exactly full percent clears its span, and hints with its own mask stay whatever
// their percent. Unlike the first rule, this does not ask whether a postal code was validated.
void HintCorrector::DeactivateInCertainRange(std::uint64_t p, ElementHintMask mask,
                                             const char* rule) {
  QV_COLLECT_VALUES(certain, CollectMask(certainList, mask, static_cast<std::int64_t>(p)));
  for (const HintValue& q : certain) {
    if (q.percent != kFullPercent) continue;
    HintRecordPointers inside(m_allocator, 1);
    m_store.CollectOverlapping(inside, static_cast<std::int64_t>(p), static_cast<std::int64_t>(q.count));
    DeactivateWhere(inside, rule, [mask](const HintRecord& r) { return r.GetMask() != mask; });
  }
}

void HintCorrector::correctHints_Deactivate_ALL_wenn_in_PC_range_2nd(std::uint64_t p) {
  DeactivateInCertainRange(p, C_PC, "correctHints_Deactivate_ALL_wenn_in_PC_range_2nd");
}

void HintCorrector::correctHints_Deactivate_ALL_wenn_in_PV_range(std::uint64_t p) {
  DeactivateInCertainRange(p, C_PV1, "correctHints_Deactivate_ALL_wenn_in_PV_range");
}

void HintCorrector::correctHints_Deactivate_ALL_in_the_DS_range(std::int32_t flag) {
  static const char* const kRule = "correctHints_Deactivate_ALL_in_the_DS_range";
  // Any flag other than 0 turns the rule off. It takes no position and walks over all tokens
  // itself.
  if (flag != 0) return;
  for (std::uint64_t b = 0; b < TokenCount(); ++b) {
    QV_COLLECT_VALUES(services, CollectMask(servicesList, D_DS, static_cast<std::int64_t>(b)));
    for (const HintValue& d : services) {
      HintRecordPointers inside(m_allocator, 1);
      m_store.CollectStartingIn(inside, static_cast<std::int64_t>(d.first),
                                static_cast<std::int64_t>(d.count));
      DeactivateWhere(inside, kRule, [](const HintRecord& r) {
        // A postal code of full percent is the one other element that survives inside a D_DS span.
        return r.GetMask() != D_DS && !(r.GetMask() == C_PC && r.GetPercent() == kFullPercent);
      });
    }
  }
}

void HintCorrector::correctHints_Deactivate_sub_hints(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_sub_hints";
  HintRecordPointers starting(m_allocator, 1);
  // The pointers stay usable through the loop because the rule only deactivates and never adds, so
  // no record moves.
  m_store.CollectStartingIn(starting, static_cast<std::int64_t>(p), 1);
  for (std::uint64_t i = 0; i < starting.Count(); ++i) {
    const HintRecord& h = *starting[i];
    if (h.GetPercent() != kFullPercent || (h.GetMask() != C_LO1 && h.GetMask() != C_PV1)) continue;
    const ElementHintMask mask = h.GetMask();
    HintRecordPointers inside(m_allocator, 1);
    m_store.CollectStartingIn(inside, h.GetFirst(), h.GetCount());
    DeactivateWhere(inside, kRule, [mask](const HintRecord& r) {
      // Only weaker hints of the same element go: a full C_LO1 over tokens 2 to 4 switches off
      // lesser C_LO1 hints starting at 2, 3 or 4 but leaves C_PV1 hints there alone.
      return r.GetMask() == mask && r.GetPercent() < kFullPercent;
    });
  }
}

void HintCorrector::correctHints_Deavtivate_ALL_wenn_good_LO(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deavtivate_ALL_wenn_good_LO";
  // The test for p < 3 comes first because p - 3 is unsigned and would wrap around.
  if (p < 3 || !Holds(p, C_LO1)) return;
  // Street, number, postal code and locality must hold on four consecutive tokens ending at p.
  // This order marks the locality at p as the real one.
  if (!Holds(p - 1, C_PC) || !Holds(p - 2, D_NR) || !Holds(p - 3, D_ST)) return;
  // Despite the rule's name only C_LO1 hints go, at every position before p and at any percent.
  for (std::uint64_t q = 0; q < p; ++q) {
    HintRecordPointers list(m_allocator, 1);
    m_store.CollectMask(list, C_LO1, static_cast<std::int64_t>(q));
    DeactivateAll(list, kRule);
  }
}

void HintCorrector::correctHints_Deactivate_ALL_wenn_100_LO(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_ALL_wenn_100_LO";
  QV_COLLECT_VALUES(places, CollectMask(placesList, C_LO1, static_cast<std::int64_t>(p)));
  if (places.empty()) return;
  // One confirmed place is enough for all: the flag is shared, so a full-percent place below may
  // clear its span although a different place had the fitting neighbour.
  bool confirmed = false;
  for (const HintValue& l : places) {
    HintRecordPointers next(m_allocator, 1);
    m_store.CollectStartingIn(next, static_cast<std::int64_t>(p + l.count), 1);
    for (std::uint64_t i = 0; i < next.Count(); ++i) {
      const ElementHintMask m = next[i]->GetMask();
      if (m == C_LO1 || m == C_PV1 || m == C_PC) {
        confirmed = true;
      } else {
        // The first hint of another element ends the look at this token, so list order counts:
        // C_PC before D_NR confirms, D_NR before C_PC does not.
        break;
      }
    }
  }
  if (!confirmed) return;
  for (const HintValue& l : places) {
    if (l.percent != kFullPercent) continue;
    HintRecordPointers inside(m_allocator, 1);
    m_store.CollectStartingIn(inside, static_cast<std::int64_t>(p), static_cast<std::int64_t>(l.count));
    DeactivateWhere(inside, kRule, [](const HintRecord& r) {
      // Besides localities, only a street of full percent from keywords or reference data stays; a
      // full-percent street from another source is switched off.
      const bool certainStreet = r.GetMask() == D_ST && r.GetPercent() == kFullPercent &&
                                 (r.GetSource() == HS_KEYWORD || r.GetSource() == HS_REFERENCE);
      return r.GetMask() != C_LO1 && !certainStreet;
    });
  }
}

void HintCorrector::DeactivateInGoodStreet(std::uint64_t p, bool includingReference,
                                           const char* rule) {
  const std::uint64_t n = TokenCount();
  QV_COLLECT_VALUES(streets, CollectMask(streetsList, D_ST, static_cast<std::int64_t>(p)));
  // The list collects across all accepted streets and is filtered once at the end.
  HintRecordPointers inside(m_allocator, 1);
  for (const HintValue& s : streets) {
    const std::uint64_t end = std::min(p + s.count, n);
    // The number may stand directly before or directly behind the street; the two bounds keep
    // Holds within the input.
    const bool nextToNumber = (p > 0 && Holds(p - 1, D_NR)) || (p + s.count < n && Holds(p + s.count, D_NR));
    bool descriptor = false;
    // One street keyword anywhere in the span is enough. A hint with count 0 never enters the
    // loop, so it is not accepted as a good street.
    for (std::uint64_t q = p; q < end && !descriptor; ++q) descriptor = HoldsFrom(q, HS_KEYWORD, D_ST);
    TokenRange w = Window(p, s.count);
    TestPercent(w, 7, 1);
    const bool street = w.GetHintMask() == D_ST && w.GetScore() > 59;
    // In the form that includes reference hints, France accepts the street without the grammar's
    // consent; the number and keyword conditions still apply.
    const bool good = includingReference ? (Country() == Country::kFRA || street) : street;
    if (!good || !nextToNumber || !descriptor) continue;
    for (std::uint64_t q = p; q < end; ++q) {
      // D_ST and C_PC are not collected, so rival streets and postal codes inside the span are
      // left to other rules.
      for (ElementHintMask mask : {D_SBLDG, D_BLDG, D_NR, D_DS, C_LO1, C_PV1}) {
        m_store.CollectMask(inside, mask, static_cast<std::int64_t>(q));
      }
    }
  }
  DeactivateWhere(inside, rule, [includingReference](const HintRecord& r) {
    // Hints of full percent always stay. Reference hints stay as well unless includingReference is
    // set.
    return r.GetPercent() != kFullPercent && (includingReference || r.GetSource() != HS_REFERENCE);
  });
}

void HintCorrector::correctHints_Deactivate_ALL_wenn_in_good_ST_range(std::uint64_t p) {
  DeactivateInGoodStreet(p, false, "correctHints_Deactivate_ALL_wenn_in_good_ST_range");
}

void HintCorrector::correctHints_Deactivate_ALL_including_MD_wenn_in_good_ST_range(std::uint64_t p) {
  DeactivateInGoodStreet(p, true, "correctHints_Deactivate_ALL_including_MD_wenn_in_good_ST_range");
}

void HintCorrector::correctHints_Deactivate_CAL_left_to_NR(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_CAL_left_to_NR";
  if (p == 0 || !Holds(p, D_NR)) return;
  HintRecordPointers before(m_allocator, 1);
  m_store.CollectStartingIn(before, 0, static_cast<std::int64_t>(p));
  DeactivateWhere(before, kRule, [this, p](const HintRecord& r) {
    const ElementHintMask m = r.GetMask();
    if (m == D_ST) {
      // A Brazilian highway up to its kilometre holds its own numbers.
      return static_cast<std::uint64_t>(r.GetFirst() + r.GetCount()) > p &&
             !IsKilometreHighway(Window(r.GetFirst(), r.GetCount()));
    }
    // These elements go by their start alone, without regard to percent or source.
    return IsLocalityLevel(m) || m == C_PV1 || m == C_PC || m == C_CO;
  });
}

void HintCorrector::correctHints_Deactivate_DAL_right_to_NR(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_DAL_right_to_NR";
  // A number on the first token does nothing here, so a street written after its number keeps its
  // hints.
  if (p == 0) return;
  QV_COLLECT_VALUES(numbers, CollectMask(numbersList, D_NR, static_cast<std::int64_t>(p)));
  for (const HintValue& h : numbers) {
    HintRecordPointers after(m_allocator, 1);
    // Each reading of the number starts its own sweep at its end. With counts 1 and 2 at p, the
    // shorter one sweeps from p + 1 and so also reaches hints starting inside the longer one.
    m_store.CollectStartingIn(after, static_cast<std::int64_t>(h.first + h.count),
                              static_cast<std::int64_t>(TokenCount()));
    // A Brazilian flat follows the house number ("RUA AUGUSTA 500 APTO 12",
    // as the country's hint patterns order street, number and sub-building):
    // its sub-building hints stay.
    const bool flatsFollow = Country() == Country::kBRA;
    DeactivateWhere(after, kRule, [flatsFollow](const HintRecord& r) {
      const ElementHintMask m = r.GetMask();
      return m == D_ST || m == D_BLDG || (m == D_SBLDG && !flatsFollow) || m == R_CNT ||
             m == R_ORG;
    });
  }
}

void HintCorrector::DeactivateInsideWholeNumber(std::uint64_t p) {
  static const char* const kRule = "DeactivateInsideWholeNumber";
  QV_COLLECT_VALUES(numbers, CollectMask(numbersList, D_NR, static_cast<std::int64_t>(p)));
  for (const HintValue& h : numbers) {
    // A single-token number has no inner tokens to clear, and a joined number below full percent
    // is not sure enough to overrule others.
    if (h.count < 2 || h.percent != kFullPercent) continue;
    HintRecordPointers inside(m_allocator, 1);
    m_store.CollectStartingIn(inside, static_cast<std::int64_t>(h.first),
                              static_cast<std::int64_t>(h.count));
    DeactivateWhere(inside, kRule, [&h](const HintRecord& r) {
      // The number is recognised by mask and span, because a pointer to it was not kept. All else
      // starting inside goes, including the single numbers it was joined from and hints of full
      // percent.
      const bool sameNumber = r.GetMask() == D_NR && static_cast<std::uint64_t>(r.GetFirst()) == h.first &&
                              static_cast<std::uint64_t>(r.GetCount()) == h.count;
      return !sameNumber;
    });
  }
}

void HintCorrector::DeactivateInsideKilometreHighway(std::uint64_t p) {
  static const char* const kRule = "DeactivateInsideKilometreHighway";
  QV_COLLECT_VALUES(streets, CollectMask(streetsList, D_ST, static_cast<std::int64_t>(p)));
  for (const HintValue& s : streets) {
    // At least two tokens are needed, since the sweep begins behind the first: a highway from 0
    // with count 4 clears starts 1 to 3. Numbers inside it stay.
    if (s.count < 2 || !IsKilometreHighway(Window(s.first, s.count))) continue;
    HintRecordPointers inside(m_allocator, 1);
    m_store.CollectStartingIn(inside, static_cast<std::int64_t>(s.first + 1),
                              static_cast<std::int64_t>(s.count - 1));
    DeactivateWhere(inside, kRule, [](const HintRecord& r) {
      const ElementHintMask m = r.GetMask();
      return IsLocalityLevel(m) || m == C_PV1 || m == C_PC;
    });
  }
}

void HintCorrector::correctHints_Deactivate_left_LO_hints_wenn_STdesc_100(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_left_LO_hints_wenn_STdesc_100";
  QV_COLLECT_VALUES(streets, CollectMask(streetsList, D_ST, static_cast<std::int64_t>(p)));
  for (const HintValue& s : streets) {
    if (s.percent != kFullPercent || s.source != HS_KEYWORD) continue;
    HintRecordPointers before(m_allocator, 1);
    m_store.CollectStartingIn(before, 0, static_cast<std::int64_t>(p));
    if (before.Count() == 0) continue;
    for (std::uint64_t i = 0; i < before.Count(); ++i) {
      const HintRecord& r = *before[i];
      // An earlier street keyword of full percent ends the rule, so localities are cleared only
      // left of the first such keyword.
      if (r.GetSource() == HS_KEYWORD && r.GetMask() == D_ST && r.GetPercent() == kFullPercent) return;
    }
    DeactivateWhere(before, kRule, [](const HintRecord& r) { return r.GetMask() == C_LO1; });
  }
}

void HintCorrector::correctHints_Deactivate_Only_one_LO_on_the_right_side(std::uint64_t p) {
  static const char* const kRule = "correctHints_Deactivate_Only_one_LO_on_the_right_side";
  QV_COLLECT_VALUES(codes, CollectMask(codesList, C_PC, static_cast<std::int64_t>(p)));
  for (const HintValue& q : codes) {
    if (q.percent != kFullPercent) continue;
    HintRecordPointers before(m_allocator, 1);
    m_store.CollectStartingIn(before, 0, static_cast<std::int64_t>(p));
    DeactivateWhere(before, kRule, [](const HintRecord& r) {
      // Localities starting before a certain postal code go, except those the reference data holds
      // at full percent.
      return r.GetMask() == C_LO1 && !(r.GetSource() == HS_REFERENCE && r.GetPercent() == kFullPercent);
    });
  }
}

}  // namespace QV
