// The first kind of word-list comparison (members of TokenListComparer):
// the checks before a comparison, the count of a comparison that the whole
// texts decided, and the scoring after the alignment: pair summation and
// checks, the optional weighting of the parts, order inversions, the
// all-exact shortcut, the average with its unpaired-position penalty, and
// the final choice against the whole-text score.
//
//     comparer.CheckComparable(first, second);
//     comparer.Reset(nF);
//     ... whole texts and alignment ...
//     score = comparer.ScoreAlignedSequence(first, second, weighted, note, 0, 1000000);
//
// Arithmetic is on 64-bit integers where products can grow; no allocation.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/CoverageRules.h"
#include "match/compare/FormListAccess.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/PairChecks.h"
#include "match/compare/PairSummation.h"
#include "match/compare/TokenAlignment.h"
#include "match/compare/TokenListComparer.h"
#include "match/compare/UnpairedParts.h"
#include "match/compare/WholeTexts.h"
#include "match/engines/OrderPass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// Runs a whole comparison of two word lists and turns the aligned pairs into a score from 0 to
// 1,000,000. ScoreSequence leads the way: PrepareSequence checks the lists, resets the state and
// tries the whole texts, and only an undecided comparison goes on to PairTokens and
// ScoreAlignedSequence. The methods share the counters, flags and pair records of the comparer, so
// this order is required. F and S are the lists in alignment order; when swapped is set, F is the
// second text, and members named by first and second still follow the original order.
template <typename List>
void TokenListComparer::CheckComparable(const List& first, const List& second) const {
  for (const List* list : {&first, &second}) {
    if (PositionCount(*list) == 0 || WorkingTextLength(*list) == 0 ||
        JoinedTextLength(*list) == 0) {
      throw QV_MatchingException(1);
    }
  }
  const std::uint32_t a = TextClassFlags(first);
  const std::uint32_t b = TextClassFlags(second);
  constexpr std::uint32_t kAboveLatin1 = 0x200000;
  // For primary language 64 one shared class bit is enough; otherwise both lists must agree on the
  // single bit 0x200000, either both having it or both lacking it.
  const bool agree = m_ePrimaryLanguage == 64 ? (a & b) != 0
                                              : ((a & kAboveLatin1) != 0) == ((b & kAboveLatin1) != 0);
  if (!agree) throw QV_MatchingException(6);
}

template <typename List>
bool TokenListComparer::PrepareSequence(const List& F, const List& S, bool swapped,
                                        bool& textNote, std::int32_t& result) {
  CheckComparable(F, S);
  result = 0;
  textNote = false;
  std::uint32_t nF = 0, nS = 0;
  const bool cut = CutPositionCounts(F, S, kMaxTokenPositions, nF, nS);
  // Comes before the flags and counts are stored, so that they describe this comparison and are
  // not lost to the reset.
  Reset(nF);
  if (cut) m_bTruncated = 1;
  m_bSwapped = swapped ? 1 : 0;
  m_ui32FirstCount = swapped ? nS : nF;
  m_ui32SecondCount = swapped ? nF : nS;
  // The whole texts are compared in their original order, which keeps the stored offsets and
  // lengths tied to the right text.
  const bool decided = swapped ? CompareWholeTexts(S, F, textNote, result)
                               : CompareWholeTexts(F, S, textNote, result);
  if (decided) CountWholeTextPairs(S, nS);
  return decided;
}

template <typename List>
std::int32_t TokenListComparer::ScoreSequence(List& F, List& S, bool swapped, bool weighted) {
  bool textNote = false;
  std::int32_t result = 0;
  // An undecided comparison leaves result at 0, which is the starting score if the alignment then
  // finds no pair.
  if (PrepareSequence(F, S, swapped, textNote, result)) return result;
  PairTokens(F, S, false, true, false);
  return ScoreAlignedSequence(F, S, weighted, textNote, result, 1000000);
}

// Stands in for an alignment that never ran: each position of the list is counted as an exact pair
// with itself, so the counters agree with a comparison decided by the whole texts.
template <typename List>
void TokenListComparer::CountWholeTextPairs(const List& second, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto& form = TokenAt(second, i, 0);
    CountPair(form, form, 1000000, 4, 0, 0);
    ++m_ui32PairCount;
    ++m_ui32ExactPairs;
  }
}

// Averages the pair scores over the positions of S, applies the deductions, and takes the better
// of that and the whole-text score. The compound check receives the address of cap, so the limit
// used at the end may differ from the one passed in.
template <typename List>
std::int32_t TokenListComparer::ScoreAlignedSequence(const List& F, const List& S, bool weighted,
                                                     bool textNote, std::int32_t result,
                                                     std::int32_t cap) {
  std::uint32_t nF = 0, nS = 0;
  if (CutPositionCounts(F, S, m_ulPairRecords, nF, nS)) m_bTruncated = 1;
  const bool swapped = m_bSwapped != 0;

  // Typed pairs: the first pair of a kind other than 0 and 4, the first of
  // kind 5.
  for (std::uint32_t i = 0; i < nF; ++i) {
    const TokenPair& pair = m_aPairs[i];
    if (pair.i32Score <= 0 || pair.i32Kind == 0 || pair.i32Kind == 4) continue;
    // Only the first such pair is stored. The search continues until a pair of kind 5 appears,
    // which may be the same pair.
    if (m_i32FirstDecisivePos < 0) m_i32FirstDecisivePos = static_cast<std::int32_t>(i);
    if (pair.i32Kind == 5) {
      m_i32FirstKind5Pos = static_cast<std::int32_t>(i);
      break;
    }
  }
  bool groupsConsistent = true;
  std::int64_t h = result;
  std::uint32_t coveredLinked = 0, coveredUnlinked = 0, spannedLinked = 0, spannedUnlinked = 0;
  bool spanFlag = false;
  if (m_ui32PairCount != 0) {
    std::int64_t score = SumPairScores(F, S, 0, textNote, false);
    std::int64_t D = nS;
    // The divisor D belongs to S, so a swapped comparison takes the exclusions of the first text.
    // With 4 positions and 1 excluded, D is 3.
    const std::uint32_t skipped = swapped ? m_ui32ExcludedFirst : m_ui32ExcludedSecond;
    if (skipped > nS) {
      CountUnpairedByClass(F, S, nF, nS);
      if (!CheckCompoundPairs(nF, nS, F, S, &cap)) return 0;
      throw QV_MatchingException(3);
    }
    if (skipped > 0) D = nS - skipped;
    CountUnpairedByClass(F, S, nF, nS);
    // A failed compound check gives 0, and it runs before the test of D so that this result takes
    // precedence over the exception.
    if (!CheckCompoundPairs(nF, nS, F, S, &cap)) return 0;
    if (D == 0) throw QV_MatchingException(3);

    if (weighted) {
      std::int32_t s1 = static_cast<std::int32_t>(score);
      // Full weight is 10,000 per position, and a changed weight rescales the sum. With D = 3, W =
      // 20,000 and a sum of 1,800,000 the score becomes 2,700,000, which averages to 900,000, as
      // if two positions had been counted.
      std::int32_t W = static_cast<std::int32_t>(D * 10000);
      const List& X = swapped ? S : F;
      const List& Y = swapped ? F : S;
      PenalizeWeakFirstPair(X, Y, true, s1);
      AdjustForCoverage(X, Y, s1, W);
      // Below 100 the division W / 100 would give 0 and the rescaling would divide by it.
      if (W <= 99) throw QV_MatchingException(3);
      score = W == D * 10000 ? s1 : std::int64_t{s1} * 100 * D / (W / 100);
    }
    if (m_ui32ConfirmedPairs == 0 && m_ui32WeakPairs <= 1) {
      score = 0;
      // Clearing the pair count makes every position of F count as unpaired in the penalty below.
      m_ui32PairCount = 0;
    }

    // Must run before the all-exact shortcut, which subtracts the inversions it counts.
    CountOrderInversions(F, nF, true);

    std::int32_t exactScore = 0;
    if (ScoreIfAllExact(F, S, groupsConsistent, exactScore)) return exactScore;

    bool modePenalty = true;
    // Both lists are fully paired in order and the confirmed pairs are all exact, but some pairs
    // are unconfirmed. Such a comparison gets at least 970,000. This branch sets an average
    // directly, while the other still has to divide the sum.
    if (m_ui32ConfirmedPairs != 0 && m_ui32ConfirmedPairs == m_ui32ExactPairs &&
        nF == m_ui32PairCount && nS == m_ui32PairCount &&
        m_ui32ConfirmedPairs != m_ui32PairCount && m_ui32OrderInversions == 0 &&
        score / D <= 969999) {
      score = 970000;
    } else {
      if (D > 1) {
        spanFlag = CountJoinedParts(F, S, coveredLinked, coveredUnlinked, spannedLinked,
                                    spannedUnlinked);
        // Parts of a compound that no pair names do not dilute the average. A sum of 1,900,000
        // over 3 positions with 1 such part gives 950,000 instead of 633,333. D stays at least 1.
        if (spannedUnlinked > 0 && spannedUnlinked < D) D -= spannedUnlinked;
      }
      score /= D;
      const std::uint32_t k = m_ui32ExcludedSecond != 0 ? m_ui32ExcludedSecond : m_ui32ExcludedFirst;
      if (score == 1000000 && k > 0) score -= std::int64_t{k} * 30000;
      if (score <= 500000) {
        if (m_i32TextScore <= score) m_i32TextScore = 0;
        modePenalty = false;
      }
    }
    if (modePenalty) {
      // True when the first text in original order has more number words than the second,
      // whichever way the lists were aligned.
      const bool fewerNumbers = swapped ? NumberWords(S) > NumberWords(F)
                                        : NumberWords(F) > NumberWords(S);
      if (m_i32Mode == 2 && fewerNumbers) {
        score -= 100000;
        // Clearing the text score keeps the final choice from undoing the deduction.
        m_i32TextScore = 0;
      } else if (m_i32TextScore <= score) {
        m_i32TextScore = 0;
      }
    }
    if (m_ui32PairCount > 1) score -= std::int64_t{m_ui32OrderInversions} * 5000;

    std::uint32_t v = nF > m_ui32PairCount ? nF - m_ui32PairCount : 0;
    // Unpaired parts already explained by a compound are not penalized again, provided no part in
    // either list has a pair of its own. With 4 positions, 2 pairs and 1 such part, v falls from 2
    // to 1.
    if (coveredLinked == 0 && spannedLinked == 0 && coveredUnlinked > 0 && coveredUnlinked <= v) {
      v -= coveredUnlinked;
    }
    const std::int64_t rc = ApplyUnpairedPenalty(
        nF, nS, v, coveredUnlinked, spannedUnlinked,
        static_cast<std::int32_t>(std::clamp<std::int64_t>(score, INT32_MIN, INT32_MAX)));
    h = rc < 0 ? 0 : rc > 1000000 ? 980000 : rc;
    if (spanFlag && coveredLinked + spannedLinked > 0) {
      // Each compound part that also has a pair of its own costs 30,000; a negative result is
      // lifted to 0 at the end.
      h -= std::int64_t{coveredLinked + spannedLinked} * 30000;
    }
  }

  // Final choice against the whole-text score.
  m_i32Result = static_cast<std::int32_t>(h);
  // The stored result keeps the value before this deduction for truncated lists.
  std::int64_t m = m_bTruncated ? h - 50000 : h;
  const std::int64_t l = m_i32TextScore;
  bool penalty;
  if (m_eCountry == Country::kJPN && m == 990000) {
    if (l > 1000000) {
      m = l;
      penalty = m_i32TextForm == 3;
    } else {
      penalty = m_bVariantPair != 0;
      m = 1000000;
    }
  } else if (l > m) {
    m = l;
    penalty = m_i32TextForm == 3;
  } else {
    penalty = m_bVariantPair != 0;
  }
  std::int64_t r;
  if (m == 1000000) {
    // A full score drops to 990,000 when the groups disagree. The penalty makes it 980,000 with
    // consistent groups and 970,000 without.
    r = groupsConsistent ? 1000000 - (penalty ? 20000 : 0) : (penalty ? 970000 : 990000);
  } else {
    r = m - (penalty ? (m >= 1000000 ? 20000 : 15000) : 0);
  }
  // A penalty on a result of 0 would leave the scale (and read as a failure).
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, 0, cap));
}

// Returns true with a score only when every pair is exact and the chosen forms agree within each
// group. A false return may also clear groupsConsistent, which lowers a full score in the caller.
// The list walked is that of the second text in original order, F when swapped and S when not.
template <typename List>
bool TokenListComparer::ScoreIfAllExact(const List& F, const List& S, bool& groupsConsistent,
                                        std::int32_t& score) {
  std::uint32_t nF = 0, nS = 0;
  if (CutPositionCounts(F, S, m_ulPairRecords, nF, nS)) m_bTruncated = 1;
  score = 0;
  if (m_ui32PairCount != m_ui32ExactPairs || m_bInvertedSameClass) return false;
  bool overF;
  if (nF == m_ui32PairCount) {
    if (m_aui32ExactPairsByClass[2] != 0) {
      for (std::uint32_t i = 0; i < nF; ++i) {
        const TokenPair& pair = m_aPairs[i];
        if (pair.i32Score != 1000000 || pair.i32Partner < 0) continue;
        const auto& own = TokenAt(F, i, static_cast<std::uint32_t>(pair.i32Alt));
        if (own.m_i32WordClass != 3) continue;
        const auto& other = TokenAt(S, static_cast<std::uint32_t>(pair.i32Partner),
                                    static_cast<std::uint32_t>(pair.i32PartnerAlt));
        // Equal text is not enough for word class 3: a different form kind rules out the shortcut.
        if (own.m_i32FormKind != other.m_i32FormKind) {
          groupsConsistent = false;
          return false;
        }
      }
    }
    if (m_bSwapped && nS != m_ui32PairCount) return false;
    overF = m_bSwapped != 0;
  } else {
    if (!(m_bSwapped && nS == m_ui32PairCount)) return false;
    overF = true;
  }

  // Walk the parts of one list with the forms chosen for them: within a
  // group of parts, some form slot must hold the chosen reading throughout.
  bool marks[12];
  std::fill(std::begin(marks), std::end(marks), true);
  auto AnyMark = [&marks]() { return std::any_of(std::begin(marks), std::end(marks), [](bool b) { return b; }); };
  for (std::uint32_t i = 0; i < nF; ++i) {
    const TokenPair& pair = m_aPairs[i];
    std::int64_t part;
    std::int64_t k;
    const List* list;
    if (overF) {
      part = i;
      k = pair.i32Alt;
      list = &F;
    } else {
      if (pair.i32Partner < 0) throw QV_MatchingException(5);
      part = pair.i32Partner;
      k = pair.i32PartnerAlt;
      list = &S;
    }
    const auto& set = PositionAt(*list, part);
    const std::uint64_t count = std::min<std::uint64_t>(FormCount(set), 12);
    // A part of F left unpaired has no chosen form; it keeps placeholder
    // slots only.
    const bool withoutPartner = overF && pair.i32Partner < 0;
    const bool chosen = !(withoutPartner && k < 0);
    if (chosen && (k < 0 || static_cast<std::uint64_t>(k) >= count)) throw QV_TokenListException(4);
    // A flagged form opens a new group, so the finished one must still have a mark before all
    // marks are set again. The first part has no group before it, and the last group is tested
    // after the loop.
    if (chosen && i > 0 && (set.m_aForms[k].m_ui8Flags & 0x08) != 0) {
      if (!AnyMark()) {
        groupsConsistent = false;
        return false;
      }
      std::fill(std::begin(marks), std::end(marks), true);
    }
    for (std::uint64_t j = 0; j < 12; ++j) {
      if (j >= count) {
        marks[j] = false;
        continue;
      }
      const auto& form = set.m_aForms[j];
      if (withoutPartner) {
        if ((form.m_ui8Flags & 0x10) == 0) marks[j] = false;
      } else if (static_cast<std::int64_t>(j) != k) {
        // A slot other than the chosen one survives only if it repeats the chosen text. If one
        // part chose slot 1 and the next part of the group chose slot 0, no mark is left unless
        // such a repeat links the slots.
        const bool repeats = (form.m_ui8Flags & 0x02) != 0 && form.m_ui8SameTextAs == k;
        if (!repeats) marks[j] = false;
      }
    }
  }
  if (!groupsConsistent) return false;
  if (!AnyMark()) {
    groupsConsistent = false;
    return false;
  }
  // Two inversions turn 1,000,000 into 990,000, or 980,000 into 970,000 when a variant pair is
  // present.
  score = (m_bVariantPair ? 980000 : 1000000) - static_cast<std::int32_t>(m_ui32OrderInversions) * 5000;
  return true;
}

}  // namespace QV
