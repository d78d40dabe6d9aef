// Rules that weigh hints by confidence: the postal-code hints validated by
// the reference data or the postal-code grammar, and the hints of one
// position far below the best percentage there.

#include "hints/CountryElementTable.h"
#include "hints/HintContext.h"
#include "hints/correctors/HintCorrector.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Postal-code hints of all positions are gathered and tested twice: the first pass looks for one
// that the word check or the grammar confirms, the second switches off those graded too low.
// Without a confirmed code nothing is switched off. A confirmed one also sets
// m_postalCodeValidated, which correctHints_Deactivate_ALL_wenn_in_PC_range requires to be 1. The
// low-percentage rule works on a single position and compares its hints with a best percent
// carried through four stages.
const char* const kBadPostalCode = "correctHints_Deactivate_bad_PC";

}  // namespace

void HintCorrector::DeactivateBadPostalCodes(bool secondForm) {
  const std::int32_t country = Country();
  if (!CountryHasElement(C_PC, country)) return;
  HintRecordPointers codes(m_allocator, 1);
  for (std::uint64_t q = 0; q < TokenCount(); ++q) {
    m_store.CollectMask(codes, C_PC, static_cast<std::int64_t>(q));
  }
  const HintWordChecker& checker = m_context.GetWordChecker();
  // For these three countries the word check is skipped, so only the grammar test can confirm a
  // code.
  const bool reference =
      country != Country::kDEU && country != Country::kNZL && country != Country::kCAN;
  // The limit is exclusive: a score of 90 confirms a code in the first form but not in the second,
  // which needs 100.
  const std::int32_t gradeAbove = secondForm ? 99 : 89;
  bool found = false;
  std::uint64_t bestStart = 0;
  for (std::uint64_t k = 0; k < codes.Count(); ++k) {
    const HintRecord& q = *codes[k];
    TokenRange w = Window(static_cast<std::uint64_t>(q.GetFirst()),
                          static_cast<std::uint64_t>(q.GetCount()));
    const bool fits = checker.FitsPostalCodeLength(w.GetText(0));
    bool validated = reference && fits && checker.CheckRangeWord(w, 12);
    if (!validated && fits) {
      TestPercent(w, 12);
      validated = w.GetHintMask() == C_PC && w.GetScore() > gradeAbove;
    }
    if (validated) {
      m_postalCodeValidated = 1;
      // Each confirmed code overwrites the start, so the last one collected is the one spared
      // below.
      bestStart = w.GetStart();
      found = true;
    }
  }
  if (!found) return;
  for (std::uint64_t k = 0; k < codes.Count(); ++k) {
    HintRecord& q = *codes[k];
    TokenRange w = Window(static_cast<std::uint64_t>(q.GetFirst()),
                          static_cast<std::uint64_t>(q.GetCount()));
    TestPercent(w, 12);
    // The first form spares codes starting at bestStart even when their grammar score is low, as
    // can happen when the word check confirmed them. The second form spares none.
    const bool spared = !secondForm && w.GetStart() == bestStart;
    if (!spared && w.GetHintMask() == C_PC && w.GetScore() <= gradeAbove) {
      DeactivateHint(q, kBadPostalCode);
    }
  }
}

void HintCorrector::correctHints_Deactivate_bad_PC() { DeactivateBadPostalCodes(false); }

void HintCorrector::correctHints_Deactivate_bad_PC_SecondForm() { DeactivateBadPostalCodes(true); }

bool HintCorrector::IsBrazilianStreetOfItsOwnLine(const HintRecord& h) const {
  if (Country() != Country::kBRA || h.GetCount() < 2) return false;
  const auto first = static_cast<std::uint64_t>(h.GetFirst());
  const auto count = static_cast<std::uint64_t>(h.GetCount());
  // No break within the hint but one when a token is added means the line ends right after the
  // street.
  return HoldsFrom(first, HS_KEYWORD, D_ST) && !BreakInside(first, count) &&
         BreakInside(first, count + 1);
}

void HintCorrector::correctHints_Low_Percentage(std::uint64_t p) {
  static const char* const kRule = "correctHints_Low_Percentage";
  const auto at = static_cast<std::int64_t>(p);
  std::int32_t best = 0;
  // best is shared by the stages and never falls, so their order matters. After a D_NR hint of
  // 900000, a D_ST hint of 750000 is switched off while one of 800000 stays.
  const auto stage = [&](ElementHintMask mask, std::int32_t margin, bool streets) {
    HintRecordPointers list(m_allocator, 1);
    m_store.CollectMask(list, mask, at);
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      // A hint must beat best by the full margin to replace it: with a margin of 100000, 550000
      // after 500000 changes nothing.
      if (static_cast<std::int64_t>(list[i]->GetPercent()) >= static_cast<std::int64_t>(best) + margin) {
        best = list[i]->GetPercent();
      }
    }
    if (best == 0) return;
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      HintRecord& h = *list[i];
      if (streets) {
        const std::uint64_t e = static_cast<std::uint64_t>(h.GetFirst() + h.GetCount());
        // A street directly followed by a number or postal code is spared, however low its
        // percent.
        if (e < m_range.GetCount() && (Holds(e, D_NR) || Holds(e, C_PC))) continue;
        if (IsBrazilianStreetOfItsOwnLine(h)) continue;
      }
      if (static_cast<std::int64_t>(h.GetPercent()) < static_cast<std::int64_t>(best) - margin) {
        DeactivateHint(h, kRule);
      }
    }
  };
  stage(D_NR, Country() == Country::kNLD ? 400000 : 100000, false);
  stage(D_ST, 100000, true);
  stage(C_LO1, 100000, false);
  stage(C_PV1, 100000, false);
}

}  // namespace QV
