// Re-scoring of a pair whose forms carry a trailing part (an ending such as
// a street-type word written onto the name): the stems without the trailing
// parts are compared and the pair score raised or lowered (member of
// TokenListComparer, defined here).
//
// A form's trailing part is the ending that the standardiser found in it
// (m_i32EndingLength units from m_psEnding, at the end of its text).
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "match/compare/ContainmentScores.h"
#include "match/compare/EditSimilarity.h"
#include "match/compare/RunSimilarity.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

namespace trailing_detail {

// The stem points into the form's own text, so the form must outlive it. A length of 12 with an
// ending of 7 leaves 5 units; an ending longer than the form leaves 0.
template <typename Form>
auto StemOf(const Form& form) {
  using U = std::remove_cv_t<std::remove_pointer_t<decltype(form.m_psText)>>;
  const std::int32_t ending = std::max(form.m_i32EndingLength, 0);
  BuiltForm<U> stem;
  stem.m_i32Length = std::max(form.m_i32Length - ending, 0);
  stem.m_psText = form.m_psText;
  return stem;
}

template <typename Form>
bool SameTrailingPart(const Form& a, const Form& b) {
  // A missing ending text counts as different, even when the lengths agree.
  if (a.m_i32EndingLength != b.m_i32EndingLength || a.m_psEnding == nullptr ||
      b.m_psEnding == nullptr) {
    return false;
  }
  for (std::int32_t i = 0; i < a.m_i32EndingLength; ++i) {
    if (a.m_psEnding[i] != b.m_psEnding[i]) return false;
  }
  return true;
}

}  // namespace trailing_detail

// Changes the pair in place. For kinds other than 5 and 6 only the part state, the part score and
// the counter can change.
template <typename Form>
void TokenListComparer::RefinePairScore(const Form& first, const Form& second, TokenPair& pair) {
  using namespace trailing_detail;
  const std::int32_t s = pair.i32Score;
  const std::int32_t t1 = std::max(first.m_i32EndingLength, 0);
  const std::int32_t t2 = std::max(second.m_i32EndingLength, 0);
  // Scores above 970000 are left as they are.
  if ((t1 == 0 && t2 == 0) || s == 0 || s > 970000) return;
  const bool russian = m_ePrimaryLanguage == 64;
  int state;
  if ((t1 == 0) != (t2 == 0)) {
    // State 1 also guards the score: the averaging steps that would lower it skip a pair with an
    // ending on one side only.
    pair.i32PartState = 1;
    if (russian) return;
    state = 1;
  } else if (SameTrailingPart(first, second)) {
    pair.i32PartState = 5;
    pair.i32PartScore = 1000000;
    // The counter is unsigned, so the test keeps it from wrapping below 0.
    if (m_ui32MarkedPairs > 0) --m_ui32MarkedPairs;
    state = 5;
  } else {
    pair.i32PartState = 2;
    state = 2;
  }
  const auto stem1 = StemOf(first);
  const auto stem2 = StemOf(second);
  if (pair.i32Kind == 6) {
    const SimilarityResult r =
        LcsSimilarity(stem1.m_psText, static_cast<std::uint32_t>(stem1.m_i32Length), stem2.m_psText,
                      static_cast<std::uint32_t>(stem2.m_i32Length), false);
    std::int64_t f = r.score;
    // Weak stems of five or more units get a second opinion on the same scale: f = 300000 and a
    // run similarity of 45 give 375000.
    if (f < 700000 && stem1.m_i32Length > 4 && stem2.m_i32Length > 4) {
      const std::int64_t p =
          std::int64_t{RunSimilarity3(stem1.m_psText, static_cast<std::uint32_t>(stem1.m_i32Length),
                                      stem2.m_psText, static_cast<std::uint32_t>(stem2.m_i32Length))} *
          10000;
      if (p < 500000 && f < p) f = (p + f) / 2;
    }
    // For language 64 better stems replace the score outright, and the part state stays as set
    // above.
    if (russian && s < f) {
      pair.i32Score = static_cast<std::int32_t>(f);
      return;
    }
    if (f >= 700000) {
      // Strong stems.
      if (f == 1000000) {
        pair.i32PartState = 3;
        // Identical stems move the score halfway to the maximum, 800000 to 900000.
        pair.i32Score = static_cast<std::int32_t>((s + 1000000LL) / 2);
        return;
      }
      // State 3 marks a raised score, state 4 a lowered one. Raising needs a result kind above 3.
      if (s < f && r.kind > 3) {
        pair.i32PartState = 3;
        pair.i32Score = static_cast<std::int32_t>((s + f) / 2);
        return;
      }
      if (s > 899999 || s <= f || pair.i32PartState == 1) return;
      pair.i32Score = static_cast<std::int32_t>((s + f) / 2);
      pair.i32PartState = 4;
      return;
    }
    // Weak stems.
    if (s > 899999 || s <= f || pair.i32PartState == 1) {
      // The averaging is ruled out here, yet a low score still loses 100000, also with an ending
      // on one side only.
      if (s <= 599999) {
        pair.i32Score = s - 100000;
        pair.i32PartState = 4;
      }
      return;
    }
    // The wider the gap, the harder the cut: with f = 550000, a score of 800000 falls to 450000
    // and one of 700000 to 550000. Smaller gaps, or f above 600000, give the mean.
    if (f <= 600000 && s - f > 200000) {
      pair.i32Score = static_cast<std::int32_t>(f - 100000);
    } else if (f <= 600000 && s - f > 100000) {
      pair.i32Score = static_cast<std::int32_t>(f);
    } else {
      pair.i32Score = static_cast<std::int32_t>((s + f) / 2);
    }
    pair.i32PartState = 4;
    return;
  }
  if (pair.i32Kind == 5) {
    // Equal endings, state 5, are spared this deduction.
    if (s < 600000 && (state == 1 || state == 2)) {
      pair.i32Score = s - 100000;
      pair.i32PartState = 4;
      return;
    }
    // A form made only of its trailing part has no stem to compare.
    ContainmentResult g;
    if (stem1.m_i32Length > 0 && stem2.m_i32Length > 0) {
      g = CompareTokenContainment(stem1, stem2, m_i32Mode);
    }
    const std::int64_t gs = g.score;
    if (russian) {
      if (s < gs) {
        pair.i32Score = g.score;
        return;
      }
    } else if (s > 700000 && s < gs && g.kind == 5) {
      // The old score weighs double: 750000 with a stem score of 900000 gives 800000.
      pair.i32PartState = 3;
      pair.i32Score = static_cast<std::int32_t>((gs + 2LL * s) / 3);
      return;
    }
    // Scores from 900000 on and pairs with a one-sided ending are not lowered; otherwise 800000
    // against 600000 becomes 700000.
    if (s <= gs || s > 899999 || pair.i32PartState == 1) return;
    pair.i32PartState = 4;
    pair.i32Score = static_cast<std::int32_t>((s + gs) / 2);
  }
}

}  // namespace QV
