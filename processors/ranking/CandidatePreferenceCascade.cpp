// The preference cascade: the tie-breaker of the pair decision when the
// rating gives both candidates the same value. An ordered run of rules,
// most of them country-specific or guarded by the comparison codes; the
// first rule that fires decides. A symmetric rule P is tried as P(A, B)
// (A wins) and then P(B, A) (B wins).

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CascadeRulePredicates.h"
#include "processors/ranking/RankingFields.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;
using namespace cascade;

bool Same(const UniString& a, const UniString& b) { return SameUnits(a, b); }
std::uint32_t Chars(const UniString& t) { return t.GetCharLength(); }

// Bit `i` lives in word i / 64 at position i % 64, so index 70 is bit 6 of the second word. An
// index below 0 or above 127 reads as not set, which keeps the access inside the two words.
bool TestBit64(const std::uint64_t (&bits)[2], std::int64_t i) {
  return i >= 0 && i < 128 && (bits[i / 64] >> (i % 64) & 1) != 0;
}

// Whether some candidate set of the store holds candidate `in` but not
// candidate `out` (membership is the candidate's bit in the set's bits; a
// full-match or triple set without ids is no set).
bool SomeSetHoldsOnly(CandidateSetStore& store, std::uint64_t in, std::uint64_t out) {
  // One set has to show both facts. Two sets that each hold just one half do not count.
  auto holdsOnly = [&](const CandidateSet& set) {
    return TestBit(set.info.candidates, in) && !TestBit(set.info.candidates, out);
  };
  // The four lists are searched first and the search stops at the first hit. The two single sets
  // are looked at afterwards, and their HasIds test comes before their bits are read.
  for (CandidateSetList* list : {&store.PostalFirstSets(), &store.FirstSecondSets(),
                                 &store.PostalSecondSets(), &store.SecondPairSets()}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) {
      if (holdsOnly((*list)[i])) return true;
    }
  }
  return (store.FullMatchSet().HasIds() && holdsOnly(store.FullMatchSet())) ||
         (store.TripleSet().HasIds() && holdsOnly(store.TripleSet()));
}

}  // namespace

// Returns 1 when `a` wins, 2 when `b` wins and 0 when nothing decides or step 14 declares a tie.
// The order of the rules is the behaviour: moving one changes which rule speaks first. The call
// also has side effects, because some steps set flags on the comparisons or on m_rankingSwitches,
// and steps 21 and 25 can change the match states of the candidates.
std::int32_t CountryProcessor::RankCandidatePair(CandidateComparison& a, CandidateComparison& b,
                                                 bool late) {
  const std::int32_t c = m_eCountry;
  const RankingSwitches& sw = m_rankingSwitches;
  // These relation codes are read from `a` alone and stand for the pair as a whole. They are
  // copies taken once, so a later change to a match state does not alter them, while the Q, T and
  // S calls below are evaluated where they stand.
  const std::int32_t postal = a.m_ePostal, localitySame = a.m_eLocalitySame;
  const std::int32_t streetSame = a.m_eStreetSame, areaSame = a.m_eAreaSame;
  const std::int32_t building = a.m_eBuilding, result2 = a.m_eResult2, results = a.m_eResults;
  const bool sameCandidate = SameCandidate(a, b);
  const bool orgQSame = Q(a, kOrg) == Q(b, kOrg);
  const bool deliveryQSame = Q(a, kDelivery) == Q(b, kDelivery);
  const bool row8 = m_inputTermRows[8].Count() != 0;
  const std::int32_t mode = m_eProcessMode;
  const bool haveSets = m_candidateSets.HasCandidateSets();
  // Either lookup may yield null. Rules that take a CandidateRecord are therefore guarded by
  // `records`, and without both records the cascade passes over them.
  CandidateRecord* ra = GetCandidate(a.m_pState->m_stCurrentCandidate);
  CandidateRecord* rb = GetCandidate(b.m_pState->m_stCurrentCandidate);
  const bool records = ra != nullptr && rb != nullptr;

// The do/while wrapper makes the two tests one statement, so the macro can follow an `if` without
// braces. Its returns leave RankCandidatePair itself. The second call is evaluated only if the
// first is false, so when a rule would accept both orders, A wins.
#define QV_TRY(call_ab, call_ba) \
  do {                           \
    if (call_ab) return 1;       \
    if (call_ba) return 2;       \
  } while (0)
#define QV_SYM(pred) QV_TRY(pred(a, b), pred(b, a))

  // 1-2.
  QV_SYM(PrefersReferenceText);
  QV_SYM(PrefersUpperLocalityTerm);
  if ((c == Country::kBRA || c == Country::kITA || c == Country::kTHA) && localitySame == 1) {
    if (c == Country::kBRA && GetInputRecord().GetStreetCount() != 0) QV_SYM(PrefersStreetRow);
    QV_SYM(PrefersKilometreStreet);
  }
  // 3. Turkish streets: a candidate of its own street term.
  if (c == Country::kTUR && sw.m_bTurkishStreets != 0) {
    const InputTermRow& streets = m_inputTermRows[kTermStreet];
    const std::int64_t ia = Index(a), ib = Index(b);
    // Both indexes must point into the street row before its terms are read. A candidate without a
    // street term, or with an index past the end, drops out of this step.
    if (ia >= 0 && ib >= 0 && static_cast<std::uint64_t>(ia) < streets.Count() &&
        static_cast<std::uint64_t>(ib) < streets.Count()) {
      const bool fa = TestBit64(sw.m_u64TurkishStreetBits, ia);
      const bool fb = TestBit64(sw.m_u64TurkishStreetBits, ib);
      const UniString& ta = TermText(streets[static_cast<std::uint64_t>(ia)]);
      const UniString& tb = TermText(streets[static_cast<std::uint64_t>(ib)]);
      // `x` may not win when its street has quality 7 against quality 13 for `y`, unless `x` also
      // has a street text on level 2. With any other pair of qualities the lambda agrees.
      auto wins = [](const Cmp& x, const Cmp& y) {
        return Q(y, kStreet) != 13 || Q(x, kStreet) != 7 ||
               (Levels(x) >= 2 && !T(x, kStreet, 2).IsEmpty());
      };
      // The flagged term wins over an unflagged one, but not when it merely ends with the other
      // term or the other term is empty. EndsWith also holds for equal texts, so two identical
      // terms decide nothing here.
      if (fa && !fb && !(tb.IsEmpty() || ta.EndsWith(tb)) && wins(a, b)) return 1;
      if (fb && !fa && !(ta.IsEmpty() || tb.EndsWith(ta)) && wins(b, a)) return 2;
    }
  }
  // 4.
  QV_SYM(PrefersExactOrganization);
  if (c == Country::kFRA) QV_SYM(PrefersFrenchOrganization);

  // 5-7. Street identity and numbers. `at7` skips step 6.
  bool at7 = false;
  // With bit 0 set and a country other than Great Britain, neither branch runs, so the street
  // reference and exact street rules of the `else` part are passed over as well.
  if ((sw.m_bBritish & 1) != 0) {
    if (c == Country::kGBR) {
      bool postalBuilding = true;
      // When both postal codes have quality 7 and the streets differ, the exact street gets its
      // say before the postal building. In either case the postal building and organization rules
      // below need areaSame to be 1.
      if (P(a).m_i32Quality == 7 && P(b).m_i32Quality == 7 && streetSame == 2) {
        QV_SYM(PrefersExactStreet);
        if (areaSame != 1) postalBuilding = false;
      } else if (areaSame != 1) {
        postalBuilding = false;
        at7 = true;
      }
      if (postalBuilding) {
        QV_SYM(PrefersPostalBuilding);
        if (m_inputTermRows[kTermOrganization].Count() != 0) {
          // A dropped organization is not enough alone: the reference text of the same side must
          // also be the better organization. If the second test fails, the other side can still
          // win through the next pair of tests.
          if (PrefersDroppedOrganization(a, b) && IsOrganizationBetter(RefText(a), RefText(b))) {
            return 1;
          }
          if (PrefersDroppedOrganization(b, a) && IsOrganizationBetter(RefText(b), RefText(a))) {
            return 2;
          }
        }
      }
    }
  } else if (mode != kProcessFastCompletion || P(a).m_i32Kind != 0 || P(b).m_i32Kind != 0) {
    // The run counts as small from 1 to 100 matches inclusive. A count of 0 is not small.
    const bool smallRun = sw.m_u64CandidateMatches >= 1 && sw.m_u64CandidateMatches <= 100;
    QV_TRY(PrefersStreetReference(a, b, smallRun), PrefersStreetReference(b, a, smallRun));
    QV_SYM(PrefersExactStreet);
  }
  if (!at7 && (c == Country::kITA || c == Country::kSGP)) QV_SYM(PrefersHouseNumber);
  const bool postalNumber = sw.m_bPostalNumber != 0;
  // Here the switch is handed to the rule as an argument, so the rule is tried with the switch off
  // too. The delivery rule further down needs the switch on.
  QV_TRY(PrefersNumberedPostal(a, b, postalNumber), PrefersNumberedPostal(b, a, postalNumber));
  if (c == Country::kCAN) QV_SYM(PrefersRangeResult);
  if (c == Country::kFRA) QV_SYM(PrefersFrenchRoadNumber);
  if (postalNumber && localitySame == 1 && areaSame == 1 && postal == 1 && sw.m_i32Option39 != 2) {
    QV_SYM(PrefersDeliveryTerm);
  }
  // 8-9.
  if (CandidateComparison::IsSameReferenceAndSummary(b, a)) {
    // The number rule needs one shared, non-empty street term text. The Roman numeral rule after
    // it needs only the same reference and summary.
    if (!StsText(a).IsEmpty() && Same(StsText(a), StsText(b))) QV_SYM(PrefersStreetTermNumber);
    QV_SYM(PrefersRomanNumeralWord);
  }
  if (c == Country::kJPN) QV_SYM(PrefersJapaneseBlock);
  QV_SYM(PrefersPostalWithoutReference);

  // 10. The same street.
  if (streetSame == 1) {
    if (localitySame == 1) {
      // Both orders are tried with 0 before either is tried with 1, so a win of B at 0 takes
      // precedence over a win of A at 1.
      QV_TRY(IsBuildingBetter(a, b, 0, mode), IsBuildingBetter(b, a, 0, mode));
      QV_TRY(IsBuildingBetter(a, b, 1, mode), IsBuildingBetter(b, a, 1, mode));
      if (c == Country::kGBR) QV_SYM(PrefersUnitSpelling);
    }
    if (building == 1 && result2 == 1 && deliveryQSame && orgQSame && postal == 1) {
      // `at` says where in this block the pair continues: kRun goes through the range and result
      // rules, kIrl enters at the Irish and British rules, kOverflow goes straight to the locality
      // overflow rule and kSkip leaves out even that one.
      enum { kRun, kIrl, kOverflow, kSkip } at = kRun;
      // With different localities the range rules do not apply. The second pass still lets the
      // pair reach the overflow rule, otherwise the block ends without a decision.
      if (localitySame != 1) at = sw.m_bSecondPass != 0 ? kOverflow : kSkip;
      if (at == kRun) {
        QV_SYM(PrefersRangeKind);
        const std::int32_t qa = RQ(a, 0), qb = RQ(b, 0);
        // Equal qualities of result 0 stay in kRun, except in Canada, which jumps ahead. Unequal
        // ones go to the overflow rule, except an Irish pair of 8 and 0 in either order: 8 against
        // 0 stays in kRun, while 8 against 7 leaves it.
        if (qa == qb) {
          if (c == Country::kCAN) at = results == 1 ? kIrl : kOverflow;
        } else if (!(c == Country::kIRL && ((qa == 8 && qb == 0) || (qa == 0 && qb == 8)))) {
          at = kOverflow;
        }
      }
      if (at == kRun) {
        if (sw.m_bLowerResults != 0) QV_SYM(PrefersLowerResults);
        if (PrefersExactResult5(a, b)) {
          // The flag records that this rule made the decision. It has to be set before the return,
          // and nothing in this method clears it again.
          m_rankingSwitches.m_bRangeDecision = 1;
          return 1;
        }
        if (PrefersExactResult5(b, a)) {
          m_rankingSwitches.m_bRangeDecision = 1;
          return 2;
        }
        QV_SYM(PrefersExactResult4);
        if (c == Country::kAUS) QV_SYM(PrefersAustralianUnit);
        // When `results` is not 1 the state stays kRun. The Irish and British rules are then
        // skipped, but the overflow rule below still runs, since it excludes only kSkip.
        if (results == 1) at = kIrl;
      }
      if (at == kIrl) {
        if (c == Country::kIRL && P(a).m_i32Index == P(b).m_i32Index) QV_SYM(PrefersMissingResult4);
        // Both sides must exceed 11 on the same result. 12 and 13 on result 5 qualify, whereas
        // result 5 of one side and result 4 of the other do not combine.
        if (c == Country::kGBR && !sameCandidate && records &&
            ((RQ(a, 5) > 11 && RQ(b, 5) > 11) || (RQ(a, 4) > 11 && RQ(b, 4) > 11))) {
          QV_TRY(PrefersPlainRecord(*ra, *rb), PrefersPlainRecord(*rb, *ra));
        }
      }
      if (at != kSkip && !sameCandidate && postal == 1 && a.m_eLocality1 == 1) {
        QV_SYM(PrefersLocalityOverflow);
      }
    }
  }
  // 11.
  if ((c == Country::kESP || c == Country::kTWN || c == Country::kMEX || c == Country::kNLD ||
       c == Country::kFRA || c == Country::kGBR) &&
      a.m_eLocality1 == 1 && building == 1 && results != 4 &&
      !(Q(a, kBuilding) == 7 && K(a, kBuilding) == 3)) {
    if (PrefersFullResult(a, b)) {
      // This step marks the loser as outranked in addition to returning the winner, so the mark
      // goes on the opposite side of the result.
      b.m_bOutranked = 1;
      return 1;
    }
    if (PrefersFullResult(b, a)) {
      a.m_bOutranked = 1;
      return 2;
    }
  }
  // 12. Only for the same localities.
  if (localitySame == 1) {
    // Testing A's street text for emptiness is paired with streetSame being 1, and both delivery
    // texts must agree, before result 2 may decide.
    if (postal == 1 && streetSame == 1 && T(a, kStreet).IsEmpty() &&
        Same(T(a, kDelivery), T(b, kDelivery)) && building == 1) {
      QV_SYM(CandidateComparison::IsResult2Better);
    }
    QV_SYM(PrefersExactResult2Only);
    // The building score is compared only where the rest is level: neither side carries flag
    // 0x2000, the street scores are equal and result 0 has the same quality on both sides.
    if ((Flags(a) & 0x2000) == 0 && (Flags(b) & 0x2000) == 0 && S(a, kStreet) == S(b, kStreet) &&
        RQ(a, 0) == RQ(b, 0)) {
      QV_SYM(PrefersBuildingScore);
      if (Same(T(a, kDelivery), T(b, kDelivery)) && Same(T(a, kOrg), T(b, kOrg)) && building == 1) {
        QV_SYM(PrefersUnitSpelling);
      }
    }
  }
  // 13.
  if (c == Country::kCAN && RK(a, 2) != 0 && !Same(T(a, kDelivery), T(b, kDelivery)) &&
      m_inputTermRows[kTermDeliveryService].Count() != 0 &&
      TermText(m_inputTermRows[kTermDeliveryService][0]).IsEmpty()) {
    // The side that is not general delivery wins. B is tested first, so if both are general
    // delivery the answer is 1.
    if (CandidateComparison::IsGeneralDelivery(b)) return 1;
    if (CandidateComparison::IsGeneralDelivery(a)) return 2;
  }
  // 14. An exact postal code with a slightly lower street score ties.
  if (results == 1 && localitySame == 1 &&
      ((P(a).m_i32Quality == 13) != (P(b).m_i32Quality == 13))) {
    const bool aExact = P(a).m_i32Quality == 13;
    const std::int64_t e = S(aExact ? a : b, kStreet), o = S(aExact ? b : a, kStreet);
    // `e` is the street score of the exact side and `o` that of the other. With e = 900000, scores
    // from 900001 to 949999 tie, while 950000 or anything up to 900000 goes on to the next step.
    // The tie ends the cascade at once, with the mark set on `a`.
    if (e < o && o <= e + 49999) {
      a.m_bTie = 1;
      return 0;
    }
  }
  // 15. Locality and province.
  if (postal == 1 && !T(a, kLocality).IsEmpty() && !T(b, kLocality).IsEmpty() &&
      c != Country::kFRA && a.m_eStreet == 1 && building == 1 && results < 2 && Q(a, kOrg) == 0 &&
      Q(b, kOrg) == 0) {
    // Each level is settled in both directions before the next one is looked at, so a difference
    // at level 0 outweighs any at levels 1 and 2.
    for (int level = 0; level <= 2; ++level) {
      QV_TRY(CandidateComparison::IsLocalityTextBetter(a, b, mode, level),
             CandidateComparison::IsLocalityTextBetter(b, a, mode, level));
    }
  }
  // Handles two localities with one name in different provinces. The first character of the typed
  // province is tried first: typed "NY" favours "New York" over "Texas". If it fits both or
  // neither, or no province was typed, the lower province index wins, and equal indexes leave the
  // pair open.
  if ((sw.m_u32OptionWord & 0x2) == 0 && (m_ui32TermSummary & 0x20) != 0 && postal == 1 &&
      Ix(a, kLocality) != Ix(b, kLocality) && !T(a, kProvince).IsEmpty() &&
      !T(b, kProvince).IsEmpty() && Same(T(a, kLocality), T(b, kLocality)) &&
      !Same(T(a, kProvince), T(b, kProvince))) {
    const InputTermRow& provinces = m_inputTermRows[kTermProvince];
    if (provinces.Count() != 0 && !TermText(provinces[0]).IsEmpty()) {
      const std::uint32_t f = TermText(provinces[0]).FirstCodePoint();
      const bool pa = T(a, kProvince).FirstCodePoint() == f;
      const bool pb = T(b, kProvince).FirstCodePoint() == f;
      if (pa && !pb) return 1;
      if (pb && !pa) return 2;
    }
    if (Ix(a, kProvince) < Ix(b, kProvince)) return 1;
    if (Ix(b, kProvince) < Ix(a, kProvince)) return 2;
  }
  // 16.
  if (streetSame == 1 && areaSame == 1 && building == 1 && result2 == 1 && deliveryQSame &&
      Q(a, kUnit) == Q(b, kUnit)) {
    QV_SYM(PrefersHouseNumberOverBuilding);
  }
  QV_SYM(PrefersReferencePostal);
  // Ireland may enter without the same street when both street qualities are above 10. Result 0
  // must then be 13 on one side and 4 on the other, and a winner whose m_ePostal is 3 is refused.
  if ((streetSame == 1 || (c == Country::kIRL && Q(a, kStreet) > 10 && Q(b, kStreet) > 10)) &&
      areaSame == 1 && results != 4) {
    if (a.m_ePostal != 3 && RQ(a, 0) == 13 && RQ(b, 0) == 4) return 1;
    if (b.m_ePostal != 3 && RQ(b, 0) == 13 && RQ(a, 0) == 4) return 2;
  }
  // Both postal scores have to be at most 799999. One side at 800000 is enough to leave the
  // locality score out.
  if (building == 1 && result2 == 1 && P(a).m_i32Score <= 799999 && P(b).m_i32Score <= 799999) {
    QV_TRY(PrefersLocalityScore(a, b, row8), PrefersLocalityScore(b, a, row8));
  }

  // 17-26 as a walk over the steps; every jump goes forward except the
  // all-weak step, which resumes at step 21's main guard once.
  enum Step { k17, k18, k19, k20, k20Last, k21, k21Guard, k22, k23, k24, k25, k26, kEnd };
  Step step = localitySame == 1 ? k17 : k18;
  // The bound is a safety stop. The longest path, from k17 through k20 and k26 and back over
  // k21Guard to k25, takes 12 steps, so 32 leaves room. A new backward jump must keep the walk
  // finite, because running out of rounds returns 0 like an undecided pair.
  for (int guard = 0; guard < 32 && step != kEnd; ++guard) {
    switch (step) {
      case k17: {
        step = k18;
        const bool frca = c == Country::kFRA || c == Country::kCAN;
        if (!frca && a.m_eStreet == 1 && streetSame == 2 && haveSets) {
          const std::uint64_t ia = a.m_pState->m_stCurrentCandidate;
          const std::uint64_t ib = b.m_pState->m_stCurrentCandidate;
          // `x` means that some set holds B without A, `y` the reverse. The side that alone has
          // such a set loses if its street text is the shorter one. Equal lengths, or sets on both
          // sides, decide nothing.
          const bool x = SomeSetHoldsOnly(m_candidateSets, ib, ia);
          const bool y = SomeSetHoldsOnly(m_candidateSets, ia, ib);
          if (!x && y && Chars(T(a, kStreet)) < Chars(T(b, kStreet))) return 2;
          if (!y && x && Chars(T(b, kStreet)) < Chars(T(a, kStreet))) return 1;
        }
        if (!frca) {
          // Two comparisons of one candidate share its record, so the record rules could not tell
          // them apart. The walk skips them and k18, whose postal test is made here instead.
          if (sameCandidate) {
            step = postal == 1 ? k19 : k20Last;
            break;
          }
          if (records) {
            if (sw.m_bDirectRating != 0) {
              if (ra->GetResidueCount() < rb->GetResidueCount()) return 1;
              if (rb->GetResidueCount() < ra->GetResidueCount()) return 2;
            } else if (FourthHeaderWord(*ra) == 0) {
              if (Total(a) >= Total(b)) return 1;
              if (FourthHeaderWord(*rb) == 0) return 2;
            } else if (FourthHeaderWord(*rb) == 0 && Total(b) >= Total(a)) {
              return 2;
            }
            const std::uint64_t m = m_candidates.Count();
            QV_TRY(PrefersRecordFlags(a, b, *ra, *rb, m), PrefersRecordFlags(b, a, *rb, *ra, m));
          }
        }
        // This rule stands outside the `frca` test, so France and Canada reach it although they
        // skip the record rules above.
        if (records && postal == 1 && !sameCandidate && a.m_eStreet == 1 && streetSame == 2) {
          QV_TRY(PrefersRecordOrigin(a, b, *ra, *rb), PrefersRecordOrigin(b, a, *rb, *ra));
        }
        break;
      }
      case k18:
        if (postal != 1) {
          // Only a pair that is weak on both sides takes the detour through k26. A single weak
          // side goes directly to k22.
          step = a.m_bAllWeak != 0 && b.m_bAllWeak != 0 ? k26 : k22;
        } else {
          step = k19;
        }
        break;
      case k19:
        if (localitySame != 1) {
          step = k22;
          break;
        }
        // Any difference in the second locality, building, result 2, delivery, unit or
        // organization bypasses k20 and k20Last, so the street preferences there apply only to
        // pairs that agree on the rest.
        if (a.m_eLocality2 != 1 || building != 1 || result2 != 1 || !deliveryQSame ||
            Q(a, kUnit) != Q(b, kUnit) || !orgQSame) {
          step = a.m_bAllWeak != 0 ? k26 : k21;
          break;
        }
        step = k20;
        // Colombia leaves the step here whether or not its rule could be tried. `step` is already
        // k20, so the break goes on to the street rules.
        if (c == Country::kCOL) {
          const InputTerm* ta = Term(a, kStreet);
          const InputTerm* tb = Term(b, kStreet);
          auto markers = [](const InputTerm* t) {
            return t != nullptr && !TermPartA(*t).IsEmpty() && !TermPartB(*t).IsEmpty();
          };
          if (!sameCandidate && records && markers(ta) && markers(tb)) {
            QV_TRY(PrefersColombianRegion(a, b, *ra, *rb), PrefersColombianRegion(b, a, *rb, *ra));
          }
          break;
        }
        if (c == Country::kTHA) QV_SYM(PrefersThaiRoad);
        if (c == Country::kCAN) QV_SYM(PrefersCanadianRoute);
        break;
      case k20:
        if (results <= 1) {
          if (Q(a, kStreet) == 13 && Q(b, kStreet) != 13) return 1;
          if (Q(b, kStreet) == 13 && Q(a, kStreet) != 13) return 2;
          // The two returns above have removed pairs with quality 13 on one side only, so B's
          // street has quality 13 here as well. With one common term, the side whose text equals
          // the typed street is preferred.
          if (Q(a, kStreet) == 13 && SameTerm(a, b, kStreet)) {
            const UniString& t = TermText(*Term(a, kStreet));
            const bool ea = Same(T(a, kStreet), t), eb = Same(T(b, kStreet), t);
            if (ea && !eb) return 1;
            // Both equal the typed street: B is preferred, unless the two
            // are one street entry of one locality (the street under two
            // postal codes). A loser of the same entry and locality is no
            // alternative of the winner, so its postal code would be lost
            // to the list of results: the cascade goes on instead.
            if (eb && !(ea && Id2(a) == Id2(b) && Ix(a, kLocality) == Ix(b, kLocality))) return 2;
          }
          if (a.m_eStreet == 1 && haveSets && (c == Country::kTWN || c == Country::kBRA)) {
            QV_SYM(PrefersNumberQuality);
          }
        }
        step = k20Last;
        break;
      case k20Last:
        if (c == Country::kTWN && a.m_eStreet == 1 && haveSets && m_candidates.Count() != 0 &&
            m_candidates[0].GetStreetCount() > 1) {
          QV_SYM(PrefersLaneStreet);
        }
        step = k21;
        break;
      case k21:
        step = a.m_bAllWeak != 0 ? k26 : k21Guard;
        break;
      case k21Guard: {
        step = k22;
        // Everything in this step assumes a pair that agrees on postal code, locality, street,
        // building, result 2, delivery and organization. Any other pair goes on to k22.
        if (!(postal == 1 && localitySame == 1 && streetSame == 1 && results < 2 &&
              building == 1 && result2 == 1 && deliveryQSame && orgQSame)) {
          break;
        }
        // Quality 1 is raised to 4 before the second comparison. A pair of 1 and 4 becomes equal
        // and continues. A pair of 1 and 13 still differs and leaves the step, but keeps the
        // raised value, which the unit tests of k24 then meet.
        if (Q(a, kUnit) != Q(b, kUnit)) {
          // A weak sub-building on either side counts as one a rule
          // accepted; the rewrite stays in the match states.
          for (const Cmp* x : {&a, &b}) {
            ElementMatch* unit = MutM(*x, kUnit, 1);
            if (unit != nullptr && unit->m_i32Quality == 1) unit->m_i32Quality = 4;
          }
          if (Q(a, kUnit) != Q(b, kUnit)) break;
        }
        if (c == Country::kFRA && !sameCandidate && Q(a, kBuilding) > 6 && Q(a, kBuilding) != 8) {
          QV_SYM(PrefersBuildingTextLength);
        }
        // The level 2 rule is withheld when a second building text exists, both buildings have
        // quality 8 and their first texts differ. If any of these fails, the rule is tried.
        const bool secondBuilding = (Levels(a) >= 2 && !T(a, kBuilding, 2).IsEmpty()) ||
                                    (Levels(b) >= 2 && !T(b, kBuilding, 2).IsEmpty());
        if (!(secondBuilding && Q(a, kBuilding) == 8 && Q(b, kBuilding) == 8 &&
              !Same(T(a, kBuilding), T(b, kBuilding)))) {
          QV_SYM(PrefersLevel2Unmatched);
        }
        if (c == Country::kJPN && Levels(a) >= 3 && Levels(b) >= 3) {
          const InputTerm* t = Term(a, kLocality, 3);
          if (Q(a, kLocality, 3) == 13 && Q(b, kLocality, 3) == 13 && SameTerm(a, b, kLocality, 3) &&
              Row(a, kLocality, 3) == 5) {
            // Different texts at level 3 are settled by the typed term. With equal texts, level 2
            // must have quality 13 on both sides, and the higher total wins only with street
            // quality 1 on level 2 against at most 12 on the other side.
            if (!Same(T(a, kLocality, 3), T(b, kLocality, 3))) {
              if (Same(TermText(*t), T(a, kLocality, 3))) return 1;
              if (Same(TermText(*t), T(b, kLocality, 3))) return 2;
            } else if (Q(a, kLocality, 2) == 13 && Q(b, kLocality, 2) == 13) {
              if (Total(a) > Total(b) && Q(a, kStreet, 2) == 1 && Q(b, kStreet, 2) <= 12) return 1;
              if (Total(b) > Total(a) && Q(b, kStreet, 2) == 1 && Q(a, kStreet, 2) <= 12) return 2;
            }
          }
        }
        break;
      }
      case k22:
        step = k23;
        if (late || c == Country::kFRA || c == Country::kCAN) {
          // In France, with terms in row 8, a win by locality is held back if the loser has the
          // alternative byte, the winner lacks it and the loser's locality scores at least 980000.
          // The test `> 979999` in the mirrored case is the same bound for whole numbers.
          const bool french = c == Country::kFRA && row8;
          if (PrefersLocalityOnly(a, b) &&
              !(french && RefAltByte(b) && !RefAltByte(a) && S(b, kLocality) >= 980000)) {
            return 1;
          }
          if (PrefersLocalityOnly(b, a) &&
              !(french && RefAltByte(a) && !RefAltByte(b) && S(a, kLocality) > 979999)) {
            return 2;
          }
        }
        break;
      case k23:
        step = k24;
        if (c == Country::kFRA && postal == 1 && localitySame == 1 && streetSame == 1 &&
            Q(a, kStreet) >= 7 && building == 1 && a.m_eHouseNumber == 1 && !Dropped(a, kOrg) &&
            orgQSame && Same(T(a, kOrg), T(b, kOrg))) {
          if (Total(a) == Total(b)) {
            QV_TRY(PrefersUnmatchedSlot(a, b, 0, kDelivery), PrefersUnmatchedSlot(b, a, 0, kDelivery));
          }
          // Kind 2 of result 2 beats kind 3, provided its total is not the lower one. Unlike the
          // slot rule above, this does not need equal totals.
          if (RK(b, 2) == 3 && RK(a, 2) == 2 && Total(a) >= Total(b)) return 1;
          if (RK(a, 2) == 3 && RK(b, 2) == 2 && Total(b) >= Total(a)) return 2;
        }
        break;
      case k24:
        step = k25;
        if (postal == 1 && localitySame == 1 && streetSame == 1 && building == 1 && result2 == 1 &&
            Total(a) == Total(b) && a.m_bNumberPlausible != 0 && b.m_bNumberPlausible != 0 &&
            deliveryQSame && IsOutcomeAllowed()) {
          const std::int32_t oa = Q(a, kOrg), ob = Q(b, kOrg);
          // Differing organization qualities are accepted if both are at most 9 and neither is 7:
          // 8 and 9 pass, 7 and 9 do not. Two equal values pass whatever they are, even 7 and 7.
          if (orgQSame || (oa != 7 && oa <= 9 && ob != 7 && ob <= 9)) {
            if (Q(a, kUnit) == 13 && Q(b, kUnit) == 7) return 1;
            if (Q(b, kUnit) == 13 && Q(a, kUnit) == 7) return 2;
            if (c == Country::kGBR && Q(b, kUnit) > 6) QV_SYM(PrefersUnitLastWord);
          }
          // Within one candidate, quality 7 on result 0 beats quality 0, and the side with 0 can
          // otherwise win through its text. Between different candidates both 7 and 8 beat 0
          // outright and the text is not consulted.
          if (sameCandidate) {
            if (RQ(b, 0) == 0) {
              if (RQ(a, 0) == 7) return 1;
              if (PrefersResult0Text(b, a)) return 2;
            }
            if (RQ(a, 0) == 0) {
              if (RQ(b, 0) == 7) return 2;
              if (PrefersResult0Text(a, b)) return 1;
            }
          } else {
            if ((RQ(a, 0) == 7 || RQ(a, 0) == 8) && RQ(b, 0) == 0) return 1;
            if ((RQ(b, 0) == 7 || RQ(b, 0) == 8) && RQ(a, 0) == 0) return 2;
          }
          if (mode != kProcessFastCompletion) {
            QV_TRY(PrefersUnmatchedSlot(a, b, 0, kUnit), PrefersUnmatchedSlot(b, a, 0, kUnit));
            if (Levels(a) > 1 || Levels(b) > 1) {
              QV_TRY(PrefersUnmatchedSlot(a, b, 1, kUnit), PrefersUnmatchedSlot(b, a, 1, kUnit));
            }
          }
          if (results == 1) {
            QV_TRY(PrefersBuildingOrigin(a, b, 0, kUnit), PrefersBuildingOrigin(b, a, 0, kUnit));
            // The second slot needs more than one level on both sides here, while the unmatched
            // slot rule above is content with one such side.
            if (Levels(a) > 1 && Levels(b) > 1) {
              QV_TRY(PrefersBuildingOrigin(a, b, 1, kUnit), PrefersBuildingOrigin(b, a, 1, kUnit));
            }
          }
        }
        break;
      case k25: {
        step = kEnd;
        // Japan's first item needs only its street guard.
        const bool postalGuard = postal == 1 && localitySame == 1;
        // Japan may pass without the same postal code and locality, but just for the street block
        // that follows. The second test of `postalGuard` ends the step for it before the remaining
        // rules.
        if (!postalGuard && c != Country::kJPN) break;
        if (streetSame == 1 && building == 1 && result2 == 1) {
          if (c == Country::kJPN && !sameCandidate && records && Levels(a) >= 2 &&
              Levels(b) >= 2 && T(a, kStreet).IsEmpty() && T(b, kStreet).IsEmpty() &&
              Q(a, kStreet, 2) == 13 && Q(b, kStreet, 2) == 13 &&
              !Same(T(a, kStreet, 2), T(b, kStreet, 2))) {
            QV_TRY(PrefersPartedStreet(*ra, *rb), PrefersPartedStreet(*rb, *ra));
          }
          // Each side's term index is looked up in the tokens of its own result 0, and the side
          // that finds it wins if the other does not. Street quality 0 on A, or kind 3 on either
          // side in Japan, skips the test.
          if (!(Q(a, kStreet) == 0 ||
                (c == Country::kJPN && (K(a, kStreet) == 3 || K(b, kStreet) == 3)))) {
            const bool ta = TestBit(R(a, 0).m_bsTokens, static_cast<std::uint64_t>(Index(a)));
            const bool tb = TestBit(R(b, 0).m_bsTokens, static_cast<std::uint64_t>(Index(b)));
            if (ta && !tb) return 1;
            if (tb && !ta) return 2;
          }
        }
        if (!postalGuard) break;
        if (streetSame == 1) {
          if (Same(T(a, kDelivery), T(b, kDelivery)) && !T(a, kDelivery).IsEmpty() &&
              RK(a, 2) == 0 && RK(b, 2) == 0) {
            QV_TRY(CandidateComparison::IsResultEmptyOver(a, b, 2),
                   CandidateComparison::IsResultEmptyOver(b, a, 2));
          }
          // Stays true if the first candidate record has no parts in its first street, first
          // building and first delivery service, or if there are no candidates. Each count is
          // checked before entry 0 is asked for its parts.
          bool plainFirst = true;
          if (m_candidates.Count() != 0) {
            const CandidateRecord& first = m_candidates[0];
            plainFirst = (first.GetStreetCount() == 0 || first.GetStreetPartCount(0) == 0) &&
                         (first.GetBuildingCount() == 0 || first.GetBuildingPartCount(0) == 0) &&
                         (first.GetDeliveryServiceCount() == 0 ||
                          first.GetDeliveryServicePartCount(0) == 0);
          }
          // Only the ranges can still separate two matches with the same postal index, locality
          // and ids, so results 0 to 4 are compared in turn and the lowest one that differs
          // decides.
          if (P(a).m_i32Index == P(b).m_i32Index && Ix(a, kLocality) == Ix(b, kLocality) &&
              Id1(a) == Id1(b) && Id2(a) == Id2(b) && plainFirst) {
            for (int k = 0; k <= 4; ++k) {
              QV_TRY(PrefersRangeUnmatched(a, b, k), PrefersRangeUnmatched(b, a, k));
            }
          }
        }
        if (c == Country::kJPN && b.m_ePostal == 1 && a.m_eLocality1 == 1 &&
            b.m_eLocality1 == 1 && (a.m_eLocality3 == 3 || b.m_eLocality3 == 3) &&
            Levels(a) >= 3 && Levels(b) >= 3) {
          if (Q(a, kLocality, 3) == 13 && Q(b, kLocality, 3) != 13) return 1;
          if (Q(b, kLocality, 3) == 13 && Q(a, kLocality, 3) != 13) return 2;
        }
        if (Q(a, kOrg) == 13 && Q(b, kOrg) == 13 && !Same(T(a, kOrg), T(b, kOrg)) &&
            SameTerm(a, b, kOrg) && Row(a, kOrg) == 4) {
          // The term is dereferenced after SameTerm has matched it. The side that spells the
          // organization as typed wins, and as the two texts differ, at most one can.
          const UniString& t = TermText(*Term(a, kOrg));
          if (Same(T(a, kOrg), t)) return 1;
          if (Same(T(b, kOrg), t)) return 2;
        }
        if (areaSame == 1 && results == 1) {
          // For one shared Id2, the side with origin code 15 loses to the side without it.
          // Different ids take the other branch, where two streets of quality 13 are compared with
          // the input, except in France.
          if (Id2(a) == Id2(b) && streetSame == 1 && sw.m_bCandidateSetOption != 0) {
            const bool oa = P(a).m_i32OriginCode == 15, ob = P(b).m_i32OriginCode == 15;
            if (oa && !ob) return 2;
            if (ob && !oa) return 1;
          } else if (Id2(a) != Id2(b) && Q(a, kStreet) == 13 && Q(b, kStreet) == 13 &&
                     c != Country::kFRA) {
            QV_TRY(CandidateComparison::IsReferenceStreetInInput(a, b),
                   CandidateComparison::IsReferenceStreetInInput(b, a));
          }
        }
        if (streetSame == 1 && results == 1 && a.m_eLocality2 == 1 && a.m_eLocality3 == 1 &&
            building == 1 && (m_ui16ReferenceOptions & 0x1) == 0 && Levels(b) >= 3 &&
            Q(b, kLocality, 2) == 8 && Q(b, kLocality, 3) == 8 && S(b, kOrg) == S(a, kOrg)) {
          // B wins here, but first loses two of its locality matches. The removal changes B's
          // state and outlasts this call, so it must come before the return and must not run for a
          // pair that B does not win.
          RemoveElementMatch(*b.m_pState, kLocality, 1, true);
          RemoveElementMatch(*b.m_pState, kLocality, 2, true);
          return 2;
        }
        if (streetSame == 1 && building == 1) QV_SYM(PrefersHouseRange);
        if (c == Country::kCHN && a.m_eStreet == 1 && streetSame == 2 && areaSame == 1) {
          const bool sa = Attr(a, 1, kStreet) == 12, sb = Attr(b, 1, kStreet) == 12;
          if (sa != sb) {
            // `s` is the one side with attribute 12 and `o` the other. `s` wins if its street text
            // contains the whole street text of `o`, and `o` has a building match while `s` has
            // none.
            const Cmp& s = sa ? a : b;
            const Cmp& o = sa ? b : a;
            if (T(s, kStreet).Find(T(o, kStreet), 0) >= 0 && Q(o, kBuilding) != 0 &&
                Q(s, kBuilding) == 0) {
              return sa ? 1 : 2;
            }
          }
        }
        break;
      }
      case k26:
        if (a.m_bAllWeak != 0 && b.m_bAllWeak != 0) QV_SYM(PrefersLocalityLevel2);
        // The walk resumes behind the weak test of k21. Going back to k21 itself would send a weak
        // `a` here again and again until the loop bound ended the walk.
        step = k21Guard;
        break;
      case kEnd:
        break;
    }
  }
#undef QV_SYM
#undef QV_TRY
  return 0;
}

}  // namespace QV
