// TokenListComparer: everything one comparison of two word lists needs and
// produces: the country's settings, the whole-text measures, one TokenPair
// record per position of its first list (the position list), counters per
// word class, and a reverse map from the second list's positions to the
// first's.
//
// The three copies of the matching machinery (8-bit, 16-bit and 32-bit
// units) share this one record; its operations that read forms take the
// forms of the copy. At most kMaxTokenPositions (30) positions of each list
// take part; longer lists are cut by the driver, which sets m_bTruncated.
//
//     TokenListComparer comparer(allocator);
//     comparer.SetUp(Country::kDEU, /*identityRules=*/false);
//     comparer.Reset(positions);           // before every comparison
//     ...                                  // alignment, summing, rules
//     comparer.ExportResult(result);       // per-position entries
//
// Nothing here allocates; all records have fixed sizes. A comparer belongs to
// one token matcher and is used by one thread at a time.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "match/compare/CountryLanguages.h"
#include "match/compare/MatchResult.h"

namespace QV {

// The pairing of one position of the position list.
struct TokenPair {
  std::uint8_t bCounted = 0;            // final (alignment) or counted (summing)
  std::int32_t i32Kind = 0;             // 0 none; 1-5 match kind; 6 similar/joined/identical; 7 numbers
  std::int32_t i32Score = 0;
  std::int32_t i32CandKind = 0;         // best candidate of the current partner pass
  std::int32_t i32CandScore = 0;
  std::int32_t i32Partner = -1;         // position in the partner list
  std::int32_t i32Alt = -1;             // own alternative
  std::int32_t i32PartnerAlt = -1;
  std::int32_t i32CandAlt = -1;
  std::int32_t i32CandPartnerAlt = -1;
  std::int32_t i32SoundAgreement = 0;
  std::int32_t i32CandSoundAgreement = 0;
  std::int32_t i32BestPartial = 0;      // highest partial score over all passes
  std::int32_t i32CandPartial = 0;
  std::uint8_t bJoined = 0;             // stands for the partner and the one after it
  std::int32_t i32CandForm = 0;
  std::int32_t i32Form = 0;             // 1 identical, 2 prefix, 4 common start, 8 inside, 16 end
  std::int32_t i32CandMatchLength = 0;
  std::int32_t i32MatchLength = 0;
  std::int32_t i32CandOffset = -1;
  std::int32_t i32Offset = -1;          // joins: -1 two partner tokens, 1 two own tokens
  std::int32_t i32PartScore = 0;        // 1,000,000 when the trailing parts agree
  std::int32_t i32PartState = 0;        // 1 one part, 2 differ, 3 raised, 4 lowered, 5 agree
};

static_assert(sizeof(TokenPair) == 23 * 4, "23 fields of 32 bits");

// Settings of a comparer, kept across comparisons.
struct TokenListComparerSettings {
  ZBRL::Allocator* m_pAllocator = nullptr;
  std::int32_t m_eCountry = 0;
  std::uint8_t m_bNumberRules = 0;      // the alignment applies its number rules
  std::uint8_t m_bIdentityRules = 0;    // CAN, second comparison of a matcher
  std::int32_t m_i32Mode = 2;           // process mode handed to the measures
  std::uint32_t m_ePrimaryLanguage = 0;
  std::uint32_t m_ui32LanguageSet = 0;
};

// Whole-text measures of one comparison; cleared by Reset.
struct TokenListComparerText {
  std::int32_t m_i32TextScore = 0;          // best whole-text score
  std::int32_t m_i32Result = 0;             // final result of the part-based comparison
  std::int32_t m_i32AltTextScore = 0;       // secondary whole-text score
  std::int32_t m_i32TextForm = 0;           // comparison that gave m_i32TextScore (0 none, 1-5)
  std::int32_t m_i32AltTextForm = 0;
  std::int32_t m_i32SecondInFirstAt = -1;   // offset of the second whole text in the first
  std::int32_t m_i32FirstInSecondAt = -1;
  std::uint64_t m_ulFirstTextLength = 0;
  std::uint64_t m_ulSecondTextLength = 0;
  std::uint8_t m_bSwapped = 0;              // the first list is the caller's second
  std::uint8_t m_bVariantPair = 0;          // a counted pair used a variant form
  std::int32_t m_i32TextMatchKind = 0;
  std::uint8_t m_bInvertedSameClass = 0;    // an order inversion within one word class
  std::uint8_t m_bUnflaggedPair = 0;        // a pair used a form that is no standard form
  std::uint8_t m_bUnflaggedPairClass1 = 0;  // ... of a street-type word
  std::uint8_t m_bUnflaggedPairClass3 = 0;  // ... of a directional word
  std::uint8_t m_bNumberWordPair = 0;
  std::uint8_t m_bFarIdentity = 0;
  std::uint8_t m_bNearIdentity = 0;
  std::uint8_t m_bTextNearlyIdentical = 0;
  std::uint8_t m_bFloorApplied = 0;
  std::uint8_t m_bPenaltyApplied = 0;
  std::uint32_t m_ui32OrderInversions = 0;
  std::uint32_t m_ui32NumberClasses = 0;
  std::int32_t m_i32FirstDecisivePos = -1;  // first pair of a kind other than 0 and 4
  std::int32_t m_i32FirstKind5Pos = -1;
  std::int32_t m_i32TextSoundAgreement = 0;
  std::uint32_t m_ui32FirstCount = 0;       // positions of the caller's lists taken (<= 30)
  std::uint32_t m_ui32SecondCount = 0;
};

// Word classes counted by the statistics, in the order of the per-class
// arrays: 1, 2, 3, 4, 7, 8. The unpaired arrays use the order 1, 3, 2, 4, 7, 8.
int PairClassIndex(std::int32_t wordClass);     // -1 for a class not counted
int UnpairedClassIndex(std::int32_t wordClass);  // -1 for a class not counted

// Counters of one comparison; cleared by Reset. "First" and "second" list
// are the caller's order.
struct TokenListComparerStatistics {
  std::uint32_t m_ui32PairCount = 0;         // pairs made by the alignment
  std::uint32_t m_ui32JoinedPairs = 0;
  std::uint32_t m_ui32WeakPairs = 0;
  std::uint32_t m_ui32ConfirmedPairs = 0;
  std::uint32_t m_ui32ExactPairs = 0;
  std::uint32_t m_ui32ExtraCountedPairs = 0;  // pairs the matchers add to the count
  std::uint32_t m_aui32PairsByClass[6] = {};
  std::uint32_t m_ui32MatcherExactPairs = 0;  // kept by the matchers only
  std::uint32_t m_aui32ExactPairsByClass[6] = {};
  std::uint32_t m_ui32ExactCompoundPairs = 0;  // classes 4, 7, 8
  std::uint32_t m_ui32NearCompoundPairs = 0;   // inexact, above 939,999
  std::uint32_t m_ui32FarCompoundPairs = 0;    // inexact, at most 939,999
  std::uint32_t m_ui32Unused = 0;
  std::uint32_t m_aui32ExactLengthByClass[6] = {};
  std::uint32_t m_ui32UnpairedFirst = 0;
  std::uint32_t m_ui32UnpairedSecond = 0;
  std::uint32_t m_aui32UnpairedSecondByClass[6] = {};
  std::uint32_t m_aui32UnpairedFirstByClass[6] = {};
  std::uint32_t m_ui32ExcludedSecond = 0;      // absorbed by joins besides their partner
  std::uint32_t m_ui32ExcludedFirst = 0;
  std::uint32_t m_ui32MarkedPairs = 0;         // pairs with a trailing part
};

// The class under which a pair is counted: mode 3 the second class, 4 the
// first, 1 the smaller, otherwise the larger.
std::int32_t SelectPairClass(std::int32_t firstClass, std::int32_t secondClass,
                             std::int32_t classMode);

// Score a pair must reach for its shorter form length: 600,000 below 5,
// 700,000 up to 7, 800,000 up to 10, 900,000 above.
std::int32_t ThresholdByLength(std::uint32_t length);

// Penalty step of a pair score: 0 above 984,999; 10,000 above 954,999; 20,000
// above 934,999; 40,000 above 904,999; 50,000 above 854,999; 80,000 above
// 804,999; 100,000 above 704,999; 120,000 otherwise.
std::int32_t ScoreToPenalty(std::int32_t score);

class TokenListComparer : public TokenListComparerSettings,
                          public TokenListComparerText,
                          public TokenListComparerStatistics {
 public:
  explicit TokenListComparer(ZBRL::Allocator* allocator);

  TokenListComparer(const TokenListComparer&) = delete;
  TokenListComparer& operator=(const TokenListComparer&) = delete;

  void SetAllocator(ZBRL::Allocator* allocator) { m_pAllocator = allocator; }

  // Country, its languages and the number rules; the identity rules only for
  // CAN when `identityRules` is asked for.
  void SetUp(std::int32_t country, bool identityRules);

  // Prepares a comparison whose first list has n positions (cut to 30).
  void Reset(std::uint32_t n);

  // Adds one pair to the statistics. Forms of any copy (word class and length
  // are read).
  template <typename Form>
  void CountPair(const Form& first, const Form& second, std::int32_t score,
                 std::int32_t classMode, std::int32_t overrideClass, std::int32_t forcedClass);

  // Appends the comparison's positions to a result record, in the caller's
  // order of the lists.
  void ExportResult(MatchResult& result) const;

  // Penalty for holes in the runs of paired positions of both lists (0 when
  // nothing is paired).
  std::int32_t ScoreOrderGaps(std::uint32_t ownCount, std::uint32_t partnerCount) const;

  // The last correction of the first kind of comparison: subtracts a weight
  // per unpaired position by the word classes left unpaired.
  std::int32_t ApplyUnpairedPenalty(std::uint32_t ownCount, std::uint32_t partnerCount,
                                    std::uint32_t unpaired, std::uint32_t ownPartsUnpaired,
                                    std::uint32_t partnerPartsUnpaired, std::int32_t score) const;

  // ---- steps over two word lists of one copy (templates over the list
  // type; defined in the headers named)

  // UnpairedParts.h: counts the unpaired positions of both lists per word
  // class and fills m_aui8PairOfPartner; ownCount and partnerCount are the
  // positions weighed (at most 30).
  template <typename List>
  void CountUnpairedByClass(const List& positionList, const List& partnerList,
                            std::uint32_t ownCount, std::uint32_t partnerCount);

  // UnpairedParts.h: the positions that belong to a compound word paired as
  // one form, paired (a, c) and unpaired (b, d), own and partner side; true
  // when any count is above 0.
  template <typename List>
  bool CountJoinedParts(const List& positionList, const List& partnerList,
                        std::uint32_t& ownPaired, std::uint32_t& ownUnpaired,
                        std::uint32_t& partnerPaired, std::uint32_t& partnerUnpaired);

  // PairSummation.h: decides for each pair whether and how it counts, records
  // it in the statistics and returns the sum of the counted scores.
  template <typename List>
  std::int32_t SumPairScores(const List& positionList, const List& partnerList,
                             std::int32_t classMode, bool containment, bool ratioRule);

  // SoundAgreement.h: sound agreement of two forms under the sound rules of
  // the primary language; 0 when not compared (no rules, or neither form of
  // class 4 or 8 unless forced). QV_TokenListException 11 for an empty form.
  template <typename FormA, typename FormB>
  std::int32_t CompareTokensBySound(const FormA& first, const FormB& second, bool forced) const;

  // SoundAgreement.h: the same on two unit texts, without the emptiness and
  // class tests.
  template <typename U>
  std::int32_t CompareStringsBySound(const U* first, std::uint32_t firstLength, const U* second,
                                     std::uint32_t secondLength) const;

  // SoundAgreement.h: the bonus that the forms' sound agreement adds to
  // `score`; the agreement is stored in `agreement`.
  template <typename FormA, typename FormB>
  std::int32_t SoundBonusOf(const FormA& first, const FormB& second, std::int32_t score,
                            bool forced, std::int32_t& agreement) const;

  // WordScores.h: LCS score of two whole texts, lowered when long texts share
  // only scattered runs, raised by sound agreement; mode 3 tightens the run
  // rule.
  template <typename U>
  std::int32_t CompareWordStrings(const U* first, std::uint32_t firstLength, const U* second,
                                  std::uint32_t secondLength, bool soundAllowed, std::int32_t mode,
                                  std::int32_t& matchKind, std::int32_t& agreement) const;

  // WordScores.h: one form against two neighbouring forms of the other list
  // read as one word; 0 when the join does not hold.
  template <typename Form, typename List>
  std::int32_t ScoreAgainstJoinedPair(const Form& form, const List& otherList,
                                      std::uint32_t firstPosition, std::uint32_t firstAlternative,
                                      std::uint32_t secondPosition,
                                      std::uint32_t secondAlternative, std::int32_t firstScore,
                                      std::int32_t secondScore, std::int32_t pairKind,
                                      std::int32_t candidateKind, std::int32_t& agreement,
                                      std::int32_t& matchedLength) const;

  // WholeTexts.h: compares the lists' whole-text forms; true when they decide
  // the comparison (`score` holds the result), else leaves the best
  // whole-text score, its form, match kind and sound agreement, the
  // containment offsets and the secondary score. `containment` is set when
  // one whole text lies inside the other or a prefix score became the
  // whole-text score.
  template <typename List>
  bool CompareWholeTexts(const List& first, const List& second, bool& containment,
                         std::int32_t& score);

  // WholeTexts.h: rates one whole text lying inside the other (an
  // abbreviation, or the leading words of the longer text); may raise
  // m_i32TextScore and sets `contained`.
  template <typename List>
  void ScoreTextContainment(const List& first, const List& second, bool& contained);

  // TrailingParts.h: re-scores a pair whose forms carry a trailing part by
  // comparing their stems; changes the pair's score and trailing-part state
  // and m_ui32MarkedPairs (never below 0).
  template <typename Form>
  void RefinePairScore(const Form& first, const Form& second, TokenPair& pair);

  // PairChecks.h: neighbour checks of number pairs and unpaired number
  // words; false rejects the comparison (its result is then 0). May lower
  // *cap to 695,000 or 780,000. counts are the lists' positions cut to 30.
  template <typename List>
  bool CheckCompoundPairs(std::uint32_t ownCount, std::uint32_t partnerCount,
                          const List& positionList, const List& partnerList, std::int32_t* cap);

  // PairChecks.h: lowers the score sum when the decisive first pair of kind
  // 5 is only a small containment match. Lists in the comparison's order.
  template <typename List>
  void PenalizeWeakFirstPair(const List& firstList, const List& secondList, bool enabled,
                             std::int32_t& scoreSum);

  // CoverageRules.h: turns the score sum and weight into a fair average when
  // the lists do not cover each other. Lists in the comparison's order; only
  // called when a pair was made. QV_MatchingException 3 when a weight taken
  // as divisor falls to 0 or below.
  template <typename List>
  void AdjustForCoverage(const List& firstList, const List& secondList, std::int32_t& scoreSum,
                         std::int32_t& weight);

  // TokenPairScoring.h: scores position i1 of the position list against
  // position i2 of the partner list, every pair of their forms (or only the
  // given pair when the form indexes are not negative), and leaves the best
  // judgement as the candidate of record i1.
  template <typename List>
  void ScoreTokenPair(const List& positionList, const List& partnerList, std::uint32_t i1,
                      std::int32_t i2, bool shortWordRule, bool doubledLetterRule,
                      bool restrictSound, std::int32_t onlyOwnAlt, std::int32_t onlyPartnerAlt);

  // TokenAlignment.h: pairs the positions of the two lists into the pair
  // records (anchors, landmarks, partner passes with joins).
  template <typename List>
  void PairTokens(const List& positionList, const List& partnerList, bool shortWordRule,
                  bool doubledLetterRule, bool restrictSound);

  // ---- the first kind of comparison (CompareEngineA.h)

  // Scores two word lists of one copy, 0 to 1,000,000: checks them, resets
  // the comparison, compares their whole texts (which may decide), aligns
  // the positions and scores the pairs. `swapped` says that the caller's own
  // order was the reverse; `weighted` switches on the weighting of the parts.
  // QV_MatchingException 1 (a list without positions, working or joined
  // text), 6 (scripts differ), 3 (nothing left to weigh), 5;
  // QV_TokenListException 3, 4, 11.
  template <typename List>
  std::int32_t ScoreSequence(List& first, List& second, bool swapped, bool weighted);

  // The steps both kinds share before the alignment: the checks, the reset
  // for the first list's positions, the swap flag, the counts in the caller's
  // order and the whole-text comparison. True when the whole texts decided
  // (`result` is the score; every position of `second` counted as an exact
  // pair).
  template <typename List>
  bool PrepareSequence(const List& first, const List& second, bool swapped, bool& textNote,
                       std::int32_t& result);


  // Both lists can be compared: each has a position, a working text and a
  // joined text (else QV_MatchingException 1), and their scripts agree
  // (Russian: some character class in common; otherwise both or neither
  // hold characters above U+00FF; else QV_MatchingException 6).
  template <typename List>
  void CheckComparable(const List& first, const List& second) const;

  // When the whole texts decided a comparison: every one of the first
  // `count` positions of `second` counts as an exact pair with itself.
  template <typename List>
  void CountWholeTextPairs(const List& second, std::uint32_t count);

  // The scoring of the first kind after the alignment: sums the pairs,
  // applies the checks, the weighting (when `weighted`), the order and
  // unpaired-position penalties and the whole-text floor. `textNote` is the
  // containment evidence of the whole-text comparison, `result` its score,
  // `cap` the cap of the result (1,000,000 when none).
  template <typename List>
  std::int32_t ScoreAlignedSequence(const List& first, const List& second, bool weighted,
                                    bool textNote, std::int32_t result, std::int32_t cap);

  // The all-exact shortcut: true with `score` when every position is paired
  // exactly and the forms chosen agree group by group; `groupsConsistent`
  // turns false when they do not.
  template <typename List>
  bool ScoreIfAllExact(const List& first, const List& second, bool& groupsConsistent,
                       std::int32_t& score);

  // OrderPass.h: counts order inversions among the scored pairs of the first
  // `count` positions and marks an inversion between two forms of one word
  // class; with `countScoredParts` the class-8 pair counters are reused as the
  // number of scored and of exactly scored positions.
  template <typename List>
  void CountOrderInversions(const List& first, std::uint32_t count, bool countScoredParts);

  // ---- the second, detailed kind of comparison (CompareEngineB.h)

  // Scores two word lists with the detailed kind of comparison; arguments
  // and failures as ScoreSequence.
  template <typename List>
  std::int32_t ScoreSequenceDetailed(List& first, List& second, bool swapped);


  // The scoring of the detailed kind after the alignment: re-scores strong
  // pairs with trailing parts, weights every part, forgives order inversions
  // in Canada when both lists expect the same kinds of words, and grades
  // unpaired parts, the fast-completion mode, weak whole-text agreement and
  // the alignment's flags. The lists' kind-order caches may be filled.
  template <typename List>
  std::int32_t ScoreDetailedAlignedSequence(List& first, List& second, bool textNote,
                                            std::int32_t result, std::int32_t cap);

  // Average weight of the unpaired positions of the first (or second) list:
  // 18 for classes 1 and 3, 16 for class 2, 22 for classes 4, 7 and 8.
  std::int32_t UnpairedWeight(bool secondList) const;

  TokenPair m_aPairs[kMaxTokenPositions];
  std::uint64_t m_ulPairRecords = 0;
  std::uint8_t m_aui8PairOfPartner[kMaxTokenPositions];  // 255 none
  std::int32_t m_i32ResultValue1 = 0;  // status of a caught QV_MatchingException
  std::int32_t m_i32ResultValue2 = 0;  // status of a caught QV_TokenListException
  std::uint8_t m_bTruncated = 0;       // a list had more than 30 positions
};

using TokenListComparer8 = TokenListComparer;
using TokenListComparer16 = TokenListComparer;
using TokenListComparer32 = TokenListComparer;

template <typename Form>
void TokenListComparer::CountPair(const Form& first, const Form& second, std::int32_t score,
                                  std::int32_t classMode, std::int32_t overrideClass,
                                  std::int32_t forcedClass) {
  std::int32_t wordClass = forcedClass;
  if (wordClass == 0) {
    wordClass = SelectPairClass(first.m_i32WordClass, second.m_i32WordClass, classMode);
    if (wordClass == 7) {
      wordClass = first.m_i32WordClass == 7 ? second.m_i32WordClass : first.m_i32WordClass;
    }
  }
  if (overrideClass == 4 || overrideClass == 8) wordClass = overrideClass;
  const int k = PairClassIndex(wordClass);
  if (k < 0) return;
  const std::uint32_t length = first.m_i32Length > 0 ? static_cast<std::uint32_t>(first.m_i32Length) : 0;
  const bool exact = score == 1000000;
  ++m_aui32PairsByClass[k];
  if (wordClass == 7) m_aui32ExactLengthByClass[k] += length;
  if (exact) {
    ++m_aui32ExactPairsByClass[k];
    if (wordClass != 7) m_aui32ExactLengthByClass[k] += length;
    if (wordClass == 4 || wordClass == 7 || wordClass == 8) ++m_ui32ExactCompoundPairs;
  } else if (wordClass == 4 || wordClass == 7 || wordClass == 8) {
    if (score > 939999) ++m_ui32NearCompoundPairs;
    else ++m_ui32FarCompoundPairs;
  }
}

}  // namespace QV
