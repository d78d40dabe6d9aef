// The pair decision of processing mode FASTCOMPLETION: a two-sided veto
// (a candidate ruled out by its rival loses when the rival stands), then a
// short list of preference rules.

#include "processors/base/CountryProcessor.h"

#include "processors/candidates/PlaceOnlyCandidates.h"
#include "processors/ranking/RankingFields.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;

bool Same(const UniString& a, const UniString& b) { return SameUnits(a, b); }
std::uint32_t Chars(const UniString& t) { return t.GetCharLength(); }

// A slot without a match is weak, because its quality is then taken as 0. Quality 7 and those from
// 9 up are not weak unless the kind is 3; quality 8 is weak although it lies between them.
bool Weak(const Cmp& x, int slot) {
  const ElementMatch* m = M(x, slot, 1);
  const std::int32_t q = m != nullptr ? m->m_i32Quality : 0;
  const std::int32_t k = m != nullptr ? m->m_i32Kind : 0;
  return q < 7 || q == 8 || k == 3;
}

// Needs three locality levels, each at 13; a candidate with two levels fails however well they
// match.
bool FullLocalities(const Cmp& x) {
  return Levels(x) > 2 && Q(x, kLocality) == 13 && Q(x, kLocality, 2) == 13 &&
         Q(x, kLocality, 3) == 13;
}

bool ExactUnit(const Cmp& x) { return Q(x, kUnit) == 13 || Q(x, kUnit, 2) == 13; }

}  // namespace

// Looks for one building or unit element that is exact in x and at most 9, or absent, in y, then
// checks that y does not beat x in the other elements. Rule 13 of the rating calls it with the
// rival as x, so true there rules out the rated candidate.
bool CandidateComparison::DominatesByExactUnit(const CandidateComparison& x,
                                               const CandidateComparison& y) {
  if (x.m_ePostal == 3 || !(x.m_eStreetSame == 1 && x.m_eAreaSame == 1) ||
      x.m_eHouseNumber == 3 || x.m_eResults == 3 || RK(x, 0) == 3 || Levels(x) == 0) {
    return false;
  }
  // A text that is a single blank does not count as exact, even at 13.
  auto exact = [&](int slot, std::uint64_t level) {
    const UniString& t = T(x, slot, level);
    const bool blank = t.GetUnitLength() == 1 && t.GetUnits()[0] == u' ';
    return Levels(x) >= level && Q(x, slot, level) == 13 && !blank;
  };
  // The probes run from building to unit, level 1 before level 2, and the first hit ends the
  // search. A y without any level loses at once to an exact element, with no further comparison.
  int found = -1;  // the slot of the exact detail element
  if (exact(kBuilding, 1)) {
    if (Levels(y) == 0) return true;
    if (Q(y, kBuilding) <= 9) found = kBuilding;
  }
  if (found < 0 && exact(kBuilding, 2)) {
    if (Levels(y) >= 2) {
      if (Q(y, kBuilding, 2) <= 9) found = kBuilding;
    } else if (Levels(y) == 0) {
      // With exactly one level in y there is nothing to set against x's second building, so it
      // counts as found.
      return true;
    } else {
      found = kBuilding;
    }
  }
  if (found < 0 && exact(kUnit, 1)) {
    if (Levels(y) == 0) return true;
    if (Q(y, kUnit) <= 9) found = kUnit;
  }
  if (found < 0 && exact(kUnit, 2)) {
    // This is the last probe, so a y above 9 ends the test just as finding nothing would.
    if (Levels(y) >= 2 && Q(y, kUnit, 2) > 9) return false;
    found = kUnit;
  }
  if (found < 0) return false;
  // y can only object where it has the level, its Q is not 8 and its S is above 0. Then x must
  // have the level too and reach y's S: 900000 against 900000 passes, 899999 fails.
  auto passes = [&](int slot, std::uint64_t level) {
    if (Levels(y) < level) return true;
    if (Q(y, slot, level) == 8 || S(y, slot, level) <= 0) return true;
    return Levels(x) >= level && S(x, slot, level) >= S(y, slot, level);
  };
  // The found slot is left out here and skipped in the second list, since x is already ahead in
  // it.
  const int other = found == kBuilding ? kUnit : kBuilding;
  const int first[] = {kStreet, kDelivery, other, kOrg};
  for (int slot : first) {
    if (!passes(slot, 1)) return false;
  }
  if (Levels(y) < 2) return true;
  const int second[] = {kStreet, kDelivery, kBuilding, kUnit};
  for (int slot : second) {
    if (slot == found) continue;
    if (!passes(slot, 2)) return false;
  }
  // The second organisation level is judged apart from passes: only an S of exactly 0 is let by,
  // while a negative one still goes to the comparison.
  if (Q(y, kOrg, 2) == 8 || S(y, kOrg, 2) == 0) return true;
  return Levels(x) >= 2 && S(y, kOrg, 2) <= S(x, kOrg, 2);
}

bool CountryProcessor::IsPlaceStreetBesidePlace(const CandidateComparison& a,
                                                const CandidateComparison& b) const {
  // The null test must come first: the reading is looked up through a.m_pState below.
  if (a.m_pState == nullptr || !IsPlaceAloneState(b) || a.m_eAreaSame != 1 ||
      Index(a) != Index(b)) {
    return false;
  }
  // The street must be one the input did not ask for: no term stands behind it, and the reading of
  // a's candidate holds no street-side term.
  return Q(a, kStreet) == 8 && Term(a, kStreet) == nullptr &&
         (TermSummaryOfReading(a.m_pState->m_stCurrentCandidate) & kStreetSideTerms) == 0;
}

// Rates a against its rival b: 0 rules a out, 2 lets it stand. The first rule that decides ends
// the rating, so the order of the rules is part of the result. DecideFastCompletionPair calls it
// both ways round.
std::uint32_t CountryProcessor::RateFastCompletionCandidate(CandidateComparison& a,
                                                            CandidateComparison& b) {
  constexpr std::uint32_t kOut = 0, kStand = 2;
  const std::int32_t c = m_eCountry;
  const bool single = m_bSingleLineInput != 0;
  const bool orgSame = Q(a, kOrg) == Q(b, kOrg);
  const bool sameIds = Id2(a) == Id2(b);
  // 1.
  if ((c == Country::kGBR || c == Country::kIRL) && a.m_ePostal == 3 &&
      P(b).m_i32Quality > 11 && a.m_eAreaSame == 1 && Weak(a, kDelivery) && Weak(a, kUnit) &&
      Weak(a, kBuilding) && Weak(a, kOrg) &&
      (b.m_eResults != 3 || (RQ(a, 0) < 9 && RQ(a, 1) < 9))) {
    // With a's delivery, unit, building and organisation all weak, the same street is enough to
    // rule a out; otherwise b needs a second street level above 880000.
    if (a.m_eStreetSame == 1) return kOut;
    if (Levels(b) > 1 && b.m_eStreet != 3 && S(b, kStreet, 2) > 880000) return kOut;
  }
  // 2.
  if (a.m_eStreetSame == 1 && a.m_eAreaSame == 1 && a.m_ePostal == 1) {
    // Turning rest off skips only the unit and sub-building tests of this rule; the rating then
    // goes on with rule 3.
    bool rest = true;
    if (Levels(a) > 1 && Levels(b) > 1 && Q(b, kStreet, 2) == 13) {
      if (K(a, kStreet, 2) == 2 || K(a, kStreet, 2) == 3) return kOut;
      if (c == Country::kJPN && Q(a, kStreet, 2) != 13 && b.m_eHouseNumber != 3 &&
          b.m_eBuilding != 3 && b.m_eResult2 != 3 && orgSame) {
        return kOut;
      }
    }
    if (b.m_eHouseNumber == 3 || b.m_eBuilding == 3 || b.m_eResult2 == 3 || RQ(a, 5) == 13) {
      rest = false;
    }
    if (rest) {
      // The bar for b depends on a's unit: with K of 3 an S of 880000 is enough. Otherwise b needs
      // 990000 while a has at most 879999 and an empty text or a Q of 7.
      if (K(a, kUnit) == 3) {
        if (S(b, kUnit) > 879999) return kOut;
      } else if (S(b, kUnit) > 989999 && S(a, kUnit) <= 879999 &&
                 (T(a, kUnit).IsEmpty() || Q(a, kUnit) == 7)) {
        return kOut;
      }
      if (sameIds && RQ(a, 5) == 8 && RK(b, 5) == 3 && SameCandidate(a, b)) {
        const CandidateRecord* r = GetCandidate(a.m_pState->m_stCurrentCandidate);
        // Part 0 may be asked for only once the record is known to have a sub-building.
        if (r != nullptr && r->GetSubBuildingCount() != 0 && r->GetSubBuildingPartCount(0) != 0) {
          return kOut;
        }
      }
    }
  }
  // 3.
  if (!HasRefText(a) && HasRefText(b) && (Total(a) <= Total(b) || Total(b) > 969999) &&
      P(a).m_i32Index == P(b).m_i32Index && Ix(a, kLocality) == Ix(b, kLocality)) {
    // A higher total does not save a once b's reaches 970000: with a at 990000 and b at 975000, a
    // is still out.
    return kOut;
  }
  // 4.
  if (single && Q(a, kLocality) == 8 && Q(b, kLocality) == 8 && P(a).m_i32Quality == 8 &&
      P(b).m_i32Quality == 8 && K(a, kOrg) == 0 && K(b, kOrg) == 0 &&
      S(b, kProvince) <= S(a, kProvince) && a.m_eResults != 3 && a.m_eResult2 != 3 &&
      a.m_eBuilding != 3 && b.m_eStreetSame == 2 && Q(a, kStreet) == 13 &&
      b.m_eHouseNumber != 2) {
    // Standing here is final: none of the vetoes below is tried for a.
    return kStand;
  }
  // 5-6.
  if (a.m_ePostal == 1 && sameIds &&
      (Ix(a, kLocality) == Ix(b, kLocality) ||
       CandidateComparison::IsScoreBelowAt(a, b, 1, kLocality) ||
       CandidateComparison::IsScoreBelowAt(a, b, 2, kLocality)) &&
      CandidateComparison::IsResult2Better(b, a)) {
    return kOut;
  }
  if (a.m_ePostal == 1 && a.m_eLocality1 == 3 &&
      (Q(a, kLocality) == 7 || Q(a, kProvince) == 7 || a.m_eHouseNumber == 3 || RK(a, 0) == 3) &&
      a.m_eStreet == 3 && a.m_eHouseNumber != 2 && a.m_eBuilding != 2 && a.m_eResult2 != 2 &&
      !CandidateComparison::IsScoreBelowAt(b, a, 1, kOrg)) {
    return kOut;
  }
  // 7.
  if ((m_ui32TermSummary & 0x611f) == 0) {
    // Reached only when the input summary has none of the 0x611f bits. b wins if its postal code
    // and first locality are both at 13 and a lacks either of them.
    if (P(b).m_i32Quality == 13 && Q(b, kLocality) == 13 &&
        !(P(a).m_i32Quality == 13 && Q(a, kLocality) == 13)) {
      return kOut;
    }
    // Here b must not fall below a on the second and third locality or the second province, and a
    // must fall below b on the third province. Both need three levels for these reads.
    if (Levels(b) > 2 && Levels(a) >= 3 && b.m_ePostal != 3 && b.m_eLocality1 != 3 &&
        !CandidateComparison::IsScoreBelowAt(b, a, 2, kLocality) &&
        !CandidateComparison::IsScoreBelowAt(b, a, 3, kLocality) &&
        !CandidateComparison::IsScoreBelowAt(b, a, 2, kProvince) && Q(b, kProvince, 3) == 13 &&
        CandidateComparison::IsScoreBelowAt(a, b, 3, kProvince)) {
      return kOut;
    }
  }
  // 8. The postal-code branches; r9 and r10 say where they lead.
  enum Next { kRule9, kRule10, kRule11 } next = kRule9;
  {
    // The branch blocks below must keep their order, as each hands on only to a later one: 8a to
    // 8b or 8d, 8b to 8d, 8c to 8d. With e of 1 and b.m_eResults of 2, the path is 8a, 8d, then
    // rule 9 or 10 by b.m_eLocality1.
    const std::int32_t e = b.m_ePostal;
    enum Branch { k8a, k8b, k8c, k8d, kDone } branch = k8d;
    // France differs when e is neither 1 nor 3: a b with m_eLocality1 of 3 then goes past rules 9
    // and 10, where other countries would go on to rule 10.
    if (c == Country::kFRA) {
      if (e == 3) {
        branch = k8c;
      } else {
        if (a.m_eLocality1 == 3 && Q(a, kStreet) != 13 && Q(b, kStreet) == 13) return kOut;
        if (e == 1) {
          branch = k8a;
        } else {
          next = b.m_eLocality1 != 3 ? kRule9 : kRule11;
          branch = kDone;
        }
      }
    } else {
      branch = e == 1 ? k8a : e == 3 ? k8c : k8d;
    }
    if (branch == k8a) {
      if (b.m_eResults != 1) {
        branch = k8d;
      } else if (b.m_eLocality1 == 3) {
        next = kRule10;
        branch = kDone;
      } else {
        // Clearing levelRules skips only the vetoes on the second and third locality; branch 8b
        // follows in either case.
        bool levelRules = true;
        if (sameIds) {
          // Single-line input has to support b's locality first: with one level its K must be 5,
          // otherwise its second locality and its street must share a candidate.
          if (single) {
            if (Levels(b) == 1) {
              levelRules = K(b, kLocality) == 5;
            } else {
              const ElementMatch* l2 = M(b, kLocality, 2);
              const ElementMatch* s1 = M(b, kStreet, 1);
              levelRules = l2 != nullptr && s1 != nullptr &&
                           l2->m_bsCandidates.Intersects(s1->m_bsCandidates);
            }
          }
          if (levelRules && K(b, kLocality) == 5 && K(a, kLocality) == 5 &&
              Term(a, kLocality) != nullptr && Term(b, kLocality) != nullptr) {
            const UniString& key = TermKey(*Term(a, kLocality));
            // Spares a when only its locality text contains the typed key. With key "FORD", "FORD
            // END" in a and "STONEHAVEN" in b, the level vetoes are skipped.
            if (T(a, kLocality).Find(key, 0) >= 0 && T(b, kLocality).Find(key, 0) < 0) {
              levelRules = false;
            }
          }
          if (levelRules) {
            if (Levels(b) > 1 && Q(b, kLocality, 2) == 13 &&
                (Levels(a) == 1 || Q(a, kLocality, 2) != 13)) {
              return kOut;
            }
            // For the third level a one-level a loses outright. A deeper one loses only if its
            // second locality is not above b's and its own third is missing or not at 13.
            if (Levels(b) > 2 && Q(b, kLocality, 3) == 13) {
              if (Levels(a) == 1) return kOut;
              if (S(a, kLocality, 2) <= S(b, kLocality, 2) &&
                  (Levels(a) == 2 || Q(a, kLocality, 3) != 13)) {
                return kOut;
              }
            }
          }
        }
        branch = k8b;
      }
    }
    if (branch == k8b) {
      if (RQ(b, 4) == 13 && RQ(b, 5) == 0 && RQ(b, 6) == 0 && RQ(a, 4) == 8 && RQ(a, 5) != 13 &&
          RQ(a, 6) != 13) {
        if (sameIds) return kOut;
        if (a.m_eStreetSame == 1 && a.m_eHouseNumber == 1 &&
            Same(T(a, kBuilding), T(b, kBuilding))) {
          return kOut;
        }
      }
      branch = k8d;
    }
    if (branch == k8c) {
      // This single-line case can still reach rule 9 through 8d; the other cases of 8c go straight
      // to rule 10.
      if (single && P(b).m_i32Quality == 8 && P(a).m_i32Quality != 13 && b.m_eStreet == 2) {
        branch = k8d;
      } else {
        next = kRule10;
        branch = kDone;
      }
    }
    if (branch == k8d) next = b.m_eLocality1 != 3 ? kRule9 : kRule10;
  }
  // 9.
  if (next == kRule9) {
    // Set before the tests, so that a candidate no test here rules out goes on to rule 10.
    next = kRule10;
    if (orgSame) {
      if (S(b, kStreet) > 950000 && Q(a, kStreet) == 4) return kOut;
      if (b.m_eStreet != 3) {
        if (Q(b, kBuilding) == 13 && Q(a, kBuilding) != 13) return kOut;
        if (Levels(a) > 1 && Levels(b) > 1 && b.m_eBuilding != 3 &&
            Q(a, kDelivery) == Q(b, kDelivery)) {
          if (ExactUnit(b) && !ExactUnit(a)) return kOut;
          if ((RQ(b, 5) == 13 || RQ(b, 6) == 13) && RQ(a, 5) != 13 && RQ(a, 6) != 13) return kOut;
          if (b.m_eResults != 3 && Q(b, kStreet) > 6 && S(b, kStreet) > 799999 &&
              Q(a, kUnit) == Q(b, kUnit) && P(b).m_i32Quality == 13 && P(a).m_i32Score < 800000) {
            return kOut;
          }
        }
        if (b.m_eLocality2 != 3 && b.m_eLocality3 != 3 && b.m_eStreet == 2 &&
            b.m_eBuilding != 3 && b.m_eResult2 != 3) {
          if (b.m_eHouseNumber == 2) return kOut;
          if (RQ(b, 0) == 13 && RQ(a, 0) < 9) return kOut;
        }
      }
      if (a.m_ePostal == 3 && Q(b, kLocality) == 13 && Q(a, kLocality) == 8 &&
          Q(a, kDelivery) == Q(b, kDelivery)) {
        return kOut;
      }
      if (a.m_ePostal == 3 && a.m_eLocality1 == 3 && a.m_eStreet == 3) return kOut;
      if (single && S(a, kProvince) <= S(b, kProvince) && b.m_eStreet != 3 && b.m_eResults != 3 &&
          b.m_eResult2 != 3 && b.m_eBuilding != 3) {
        if (a.m_ePostal == 3 && P(b).m_i32Quality == 13) return kOut;
        // b's street at 13 needs one more point in its favour: a longer street text, or a 2 for
        // street or house number. A "MAIN" in a against "MAIN ROAD" in b is out.
        if (b.m_eStreetSame == 2 && Q(b, kStreet) == 13 &&
            (Chars(T(a, kStreet)) < Chars(T(b, kStreet)) || b.m_eStreet == 2 ||
             b.m_eHouseNumber == 2)) {
          return kOut;
        }
      }
    }
  }
  // 10.
  enum Part { kOrgPart, kHousePart, kRule12 } part = kOrgPart;
  // Chooses how much of rule 11 applies: kOrgPart runs the organisation and the house-number test,
  // kHousePart only the latter, kRule12 neither. Pairs that do not meet this condition keep
  // kOrgPart.
  if (next == kRule10 && (c == Country::kCZE || c == Country::kSVK) && a.m_eStreetSame == 1 &&
      a.m_ePostal == 1 && (Q(b, kBuilding) == 13 || RQ(b, 0) == 13)) {
    if (a.m_eLocality1 == 3) return kOut;
    if (a.m_eLocality1 != 1) {
      part = kOrgPart;
    } else if (RQ(b, 0) != 13) {
      part = Total(a) > Total(b) ? kRule12 : kOrgPart;
    } else {
      bool decided = false;
      // If a's total is not above b's, decided stays false and the choice below still sets the
      // part.
      if (Q(b, kBuilding) == 7) {
        if (Q(a, kBuilding) == 4 || K(a, kBuilding) == 2 || RQ(a, 0) != 13) return kOut;
        if (Total(a) > Total(b)) {
          part = kRule12;
          decided = true;
        }
      }
      if (!decided) {
        part = Total(b) < Total(a) ? kHousePart : Q(a, kOrg) == 13 ? kHousePart : kOrgPart;
      }
    }
  }
  // 11.
  if (part == kOrgPart && Total(a) <= Total(b) && Q(a, kOrg) != 13 && Q(b, kOrg) == 13) return kOut;
  if (part != kRule12 && RQ(b, 0) == 13) {
    // Keeps a in play in Great Britain when its postal score is far ahead: 900000 against 799999
    // qualifies, since 899999 is still below it. The sum is taken in 64 bits so that adding 100000
    // cannot overflow.
    const bool gbrException = c == Country::kGBR &&
                              static_cast<std::int64_t>(P(a).m_i32Score) >
                                  static_cast<std::int64_t>(P(b).m_i32Score) + 100000 &&
                              Dropped(b, kOrg) && Q(b, kBuilding) == 8 &&
                              P(b).m_i32Score <= 799999;
    // A slot where K(a) is 0 has nothing to hold against b; elsewhere a must not score above it.
    auto notAbove = [&](int slot) { return K(a, slot) == 0 || S(a, slot) <= S(b, slot); };
    if (RQ(a, 0) != 13 && (P(a).m_i32Quality != 13 || P(b).m_i32Quality == 13) && !gbrException &&
        S(a, kLocality) <= S(b, kLocality) && notAbove(kDelivery) && notAbove(kBuilding) &&
        notAbove(kUnit) && (K(a, kOrg) == 0 || S(a, kOrg) == 5 || S(a, kOrg) <= S(b, kOrg)) &&
        Same(T(a, kStreet), T(b, kStreet)) &&
        ((RQ(a, 0) != 4 && RQ(a, 0) != 9) || (b.m_eLocality2 != 3 && b.m_eLocality3 != 3))) {
      // The one way out for a after all these conditions: RQ 13 at index 1 together with 0 at
      // index 0.
      if (!(RQ(a, 1) == 13 && RQ(a, 0) == 0)) return kOut;
    }
  }
  // 12.
  if (Same(RefText(a), RefText(b)) && P(a).m_i32Score == P(b).m_i32Score &&
      S(a, kProvince) == S(b, kProvince) &&
      (Levels(a) == 1 || Levels(b) == 1 || S(a, kLocality, 2) == S(b, kLocality, 2)) &&
      !IsOutcomeAllowed() && c != Country::kDEU) {
    // Only pairs level in reference text, postal score, province and second locality get here, so
    // a locality at 13 on one side alone settles it.
    if (Q(a, kLocality) != 13 && Q(b, kLocality) == 13) return kOut;
    if (Levels(a) > 2 && Levels(b) > 2 && Q(a, kLocality, 3) != 13 && Q(b, kLocality, 3) == 13) {
      return kOut;
    }
  }
  // 13.
  if (CandidateComparison::DominatesByExactUnit(b, a)) return kOut;
  // 14.
  if (a.m_eLocalitySame == 1) {
    bool toRule15 = false;
    // Stands before toRule15 is set, so a 2 for building or result2 does not protect a from this
    // veto.
    if (a.m_ePostal == 3 && a.m_eStreet == 3 && RK(a, 0) == 3) return kOut;
    // A 2 in any of these three skips the rest of rule 14; the rating continues with rule 15.
    if (a.m_ePostal == 2 || a.m_eBuilding == 2 || a.m_eResult2 == 2) toRule15 = true;
    if (!toRule15 && (Q(a, kOrg) == 8 || S(a, kOrg) <= S(b, kOrg)) &&
        (Q(a, kProvince) == 8 || S(a, kProvince) <= S(b, kProvince))) {
      if (a.m_eStreetSame == 1 &&
          ((RQ(b, 5) == 13 && RQ(a, 5) != 13) || a.m_eBuilding == 3)) {
        if (RQ(b, 0) == 13) return kOut;
        if (RQ(a, 0) == RQ(b, 0) && b.m_eLocality2 == 2) return kOut;
        if (c == Country::kUSA && RQ(b, 0) > 8 && RQ(a, 0) == 7) return kOut;
      }
      if (a.m_eHouseNumber != 2) {
        if (Q(a, kStreet) != 13 && Q(b, kStreet) == 13) return kOut;
        if (c == Country::kGBR) {
          if (a.m_eStreetSame == 1 && P(b).m_i32Quality == 13 && P(a).m_i32Quality != 13 &&
              S(b, kOrg) > 900000 && K(a, kOrg) == 2) {
            return kOut;
          }
        } else if (a.m_eStreetSame == 1 && Q(b, kStreet) != 8 && b.m_eResults != 3 &&
                   Same(T(a, kBuilding), T(b, kBuilding)) && K(a, kOrg) == 0 &&
                   K(b, kOrg) == 0 && Q(a, kOrg) == 8 && Q(b, kOrg) == 0) {
          // A rival without a level has no organisation match to mark.
          ElementMatch* org = MutM(b, kOrg, 1);
          // Besides ruling a out, this marks b's organisation match as unmatched. The null test
          // covers a b without a first level.
          if (a.m_eResults == 1 && org != nullptr) {
            org->m_bUnmatched = 1;
            org->m_i32ExtendedCode = 1;
          }
          return kOut;
        }
      }
    }
  }
  // 15-16.
  if (RQ(b, 2) == 13 && a.m_eLocality1 != 2 && a.m_eBuilding != 2 && a.m_eStreet != 2 &&
      P(a).m_i32Quality != 13 && Q(a, kOrg) != 13 && RQ(a, 2) != 13) {
    return kOut;
  }
  if ((c == Country::kCAN || c == Country::kBRA) && CompareCandidates(a, b)) return kOut;
  // 17.
  if (IsPerfectRuleApplicable(a, b) && CandidateComparison::IsPerfect(b) &&
      !CandidateComparison::IsPerfect(a)) {
    // Does nothing when both are perfect or neither is.
    return kOut;
  }
  // The same place typed alone, completed into a street it did not type,
  // gives way to the place without the street (as its line lists it).
  if (IsPlaceStreetBesidePlace(a, b)) return kOut;
  // 18.
  if (a.m_eStreet == 3 && a.m_eHouseNumber == 3 && b.m_eLocality1 != 3 && b.m_ePostal != 3 &&
      b.m_eResult2 != 3 && S(b, kStreet) > 929999 && S(a, kStreet) < 850000) {
    // Both limits must be met: b at 930000 against a at 849999 rules a out, while a at 850000
    // escapes.
    return kOut;
  }
  // 19. Post box.
  {
    const InputTerm* t = Term(b, kDelivery);
    // Length 6 and the start "PO BOX" together mean that the words are exactly that; "PO BOX 12"
    // does not qualify. The term may be null, so it is tested before its words are read.
    if (Row(b, kDelivery) == 1 && t != nullptr && TermWords(*t).GetUnitLength() == 6 &&
        TermWords(*t).StartsWithAscii("PO BOX") && (StsClass(b) & 0x40) != 0 &&
        (StsClass(a) & 0x40) == 0 && b.m_eStreet != 3 && b.m_eHouseNumber != 3 &&
        b.m_eLocality1 != 3 && b.m_ePostal != 3) {
      return kOut;
    }
  }
  // 20.
  if (a.m_eResults == 3 && a.m_eAreaSame == 1 && a.m_ePostal != 2 && a.m_eBuilding != 2 &&
      a.m_eStreet != 2 && b.m_eResult2 != 3 && (RQ(b, 0) == 13 || RQ(b, 1) == 13) &&
      RQ(a, 0) != 13 && RQ(a, 1) != 13) {
    return kOut;
  }
  // 21.
  if (a.m_ePostal == 1 && a.m_eLocalitySame == 1) {
    if (!HasRefText(a) && !HasRefText(b) && Levels(b) > 1 && Q(b, kLocality, 2) == 13 &&
        (Levels(a) == 1 || Q(a, kLocality, 2) != 13)) {
      return kOut;
    }
    if (c == Country::kUSA && Total(a) == Total(b) && b.m_eResults == 1 &&
        Q(a, kStreet) == 13 && Q(b, kStreet) == 13 && !Same(T(a, kStreet), T(b, kStreet))) {
      // Two candidates are told apart by the 0x800 flag of their records, and a loses if it alone
      // carries it. Two states of one candidate are told apart by which street text equals the
      // typed key.
      if (!SameCandidate(a, b)) {
        const CandidateRecord* ra = GetCandidate(a.m_pState->m_stCurrentCandidate);
        const CandidateRecord* rb = GetCandidate(b.m_pState->m_stCurrentCandidate);
        if (ra != nullptr && rb != nullptr && (RecordFlags(*ra, 3) & 0x800) != 0 &&
            (RecordFlags(*rb, 3) & 0x800) == 0) {
          return kOut;
        }
      } else if (Row(a, kStreet) == 0 && Row(b, kStreet) == 0 && Term(a, kStreet) != nullptr) {
        const UniString& key = TermKey(*Term(a, kStreet));
        if (!Same(T(a, kStreet), key) && Same(T(b, kStreet), key)) return kOut;
      }
    }
    // Two records of one delivery service: the one whose number the
    // reference lists goes before the one that lists none. Records of two
    // services (a route beside a box range, a general delivery beside a
    // route) are not told apart by their numbers: the input named one of
    // them without a number.
    if (a.m_eStreetSame == 1 && !T(a, kDelivery).IsEmpty() && Same(T(a, kDelivery), T(b, kDelivery)) &&
        RK(a, 2) == 0 && RK(b, 2) == 0 && CandidateComparison::IsResultEmptyOver(b, a, 2)) {
      return kOut;
    }
    if (a.m_eStreetSame == 2 && b.m_eResults == 1 && Index(a) != 0 && Index(b) == 0 &&
        Total(a) == Total(b) && R(a, 0).m_i64CoverageIndex != 0 &&
        R(b, 0).m_i64CoverageIndex == 0) {
      return kOut;
    }
    // A pair with the same postal code and locality ends here, so rule 22 sees only the others.
    return kStand;
  }
  // 22.
  if (a.m_eLocality1 == 2 || a.m_eLocalitySame == 1) return kStand;
  if (a.m_ePostal != 2 && a.m_eStreet != 2 && b.m_eResults != 2 && Total(a) <= Total(b) &&
      Col(a, kLocality) != 0 && Col(b, kLocality) == 0) {
    const CandidateRecord* ra = GetCandidate(a.m_pState->m_stCurrentCandidate);
    // The last veto: it needs the flag on a's own record, and a missing record lets a stand.
    if (ra != nullptr && (RecordFlags(*ra, 1) & 0x1000000) != 0) return kOut;
  }
  return kStand;
}

// Returns 1 when a is preferred, 2 for b and 0 when neither is. The two ratings decide first; only
// if both stand or both are out do the preference rules follow, each tried for a and then for b.
std::int32_t CountryProcessor::DecideFastCompletionPair(CandidateComparison& a,
                                                        CandidateComparison& b) {
  // Keep this order: rating a can mark b's organisation match (rule 14), and the second call may
  // read that mark.
  const std::uint32_t ra = RateFastCompletionCandidate(a, b);
  const std::uint32_t rb = RateFastCompletionCandidate(b, a);
  if (ra < rb) return 2;
  if (rb < ra) return 1;
  // 2. Full locality levels.
  auto full = [](const Cmp& x, const Cmp& y) {
    return x.m_ePostal != 3 && Total(x) >= Total(y) && FullLocalities(x) && !FullLocalities(y);
  };
  // full can hold one way round at most, because it asks for full localities in one and their
  // absence in the other.
  if (full(a, b)) return 1;
  if (full(b, a)) return 2;
  const std::int32_t c = m_eCountry;
  enum Step { k4, k5, k6, k7, k8, k9 } step = k9;
  // 3.
  if (a.m_eAreaSame == 1 && a.m_ePostal == 1) {
    if (a.m_eResults == 1 && Q(a, kStreet) > 11 && Q(b, kStreet) > 11) {
      if (CandidateComparison::IsReferenceStreetInInput(a, b)) return 1;
      if (CandidateComparison::IsReferenceStreetInInput(b, a)) return 2;
      // Prefers the longer street text when its total is at least as high, unless the other has a
      // second street level above 880000.
      auto s = [](const Cmp& x, const Cmp& y) {
        return (Levels(y) == 1 || S(y, kStreet, 2) <= 880000) && Q(x, kStreet) == 13 &&
               RQ(x, 0) != 3 && StsNumq(x) == 0 && StsNumq(y) == 0 &&
               Chars(T(y, kStreet)) < Chars(T(x, kStreet)) && Total(x) >= Total(y);
      };
      if (s(a, b)) return 1;
      if (s(b, a)) return 2;
    }
    step = a.m_eStreetSame == 1 ? k4 : k6;
  } else if (a.m_eAreaSame == 1) {
    step = k7;
  } else {
    step = a.m_ePostal == 1 ? k6 : a.m_eBuilding == 1 ? k8 : k9;
  }
  const bool orgTextsSame = Same(T(a, kOrg), T(b, kOrg));
  // The steps cannot circle. The longest path is k6, k5, k7, k8, k9, five rounds, so the guard of
  // eight does not cut a decision short.
  for (int guard = 0; guard < 8; ++guard) {
    switch (step) {
      case k4:
        if (a.m_eBuilding == 1) {
          if (orgTextsSame) {
            // The dividing line is 8: RQ 9 in a against 8 in b gives a, while 9 against 10 leaves
            // the pair open for the next step.
            if (a.m_eResults == 2 && RQ(a, 0) > 8 && RQ(b, 0) <= 8) return 1;
            if (b.m_eResults == 2 && RQ(b, 0) > 8 && RQ(a, 0) <= 8) return 2;
          }
          step = a.m_eLocalitySame == 1 ? k5 : k8;
        } else {
          step = a.m_eLocalitySame == 1 ? k5 : k9;
        }
        break;
      case k5: {
        // Favours x when its second street repeats y's first street with at least its S and RQ(x,
        // 0) is 13. Japan has a looser way in, which needs no equal text but the same street and a
        // y whose second level is absent or has K below 5.
        auto t = [c](const Cmp& x, const Cmp& y) {
          if (!(Levels(x) > 1 && Q(x, kStreet) == 13 && K(x, kStreet, 2) > 3 && RQ(y, 0) != 13)) {
            return false;
          }
          if (Same(T(x, kStreet, 2), T(y, kStreet)) && S(x, kStreet, 2) >= S(y, kStreet) &&
              RQ(x, 0) == 13) {
            return true;
          }
          return c == Country::kJPN && x.m_eStreetSame == 1 && K(x, kStreet, 2) != 4 &&
                 (Levels(y) == 1 || K(y, kStreet, 2) < 5);
        };
        if (t(a, b)) return 1;
        if (t(b, a)) return 2;
        step = k7;
        break;
      }
      case k6:
        step = a.m_ePostal == 1 && a.m_eLocalitySame == 1 ? k5 : k7;
        break;
      case k7:
        step = a.m_eBuilding == 1 ? k8 : k9;
        break;
      case k8: {
        if (a.m_eResult2 == 1 && orgTextsSame) {
          // The gap must exceed 50000: with y's street at 700000, x wins at 750001 but not at
          // 750000.
          auto u = [](const Cmp& x, const Cmp& y) {
            return Q(x, kStreet) > 6 && RQ(x, 0) > 8 &&
                   (x.m_eAreaSame == 1 ||
                    (x.m_eLocality1 != 3 && x.m_eLocality2 != 3 && x.m_eLocality3 != 3)) &&
                   P(x).m_i32Quality == 13 && P(y).m_i32Quality == 7 && Q(y, kStreet) == 7 &&
                   static_cast<std::int64_t>(S(y, kStreet)) + 50000 < S(x, kStreet);
          };
          if (u(a, b)) return 1;
          if (u(b, a)) return 2;
        }
        step = k9;
        break;
      }
      case k9:
        // Outside China the pair stays undecided at this point. For China the locality texts
        // decide, and only when postal code, street and building compare as 1 and Q of the
        // organisation is 0 on both sides.
        if (c != Country::kCHN) return 0;
        if (a.m_ePostal != 1 || T(a, kLocality).IsEmpty() || T(b, kLocality).IsEmpty() ||
            a.m_eStreet != 1 || a.m_eBuilding != 1 || (a.m_eResults != 0 && a.m_eResults != 1) ||
            Q(a, kOrg) != 0 || Q(b, kOrg) != 0) {
          return 0;
        }
        if (CandidateComparison::IsLocalityTextBetter(a, b, m_eProcessMode, 2)) return 1;
        if (CandidateComparison::IsLocalityTextBetter(b, a, m_eProcessMode, 2)) return 2;
        return 0;
    }
  }
  return 0;
}

}  // namespace QV
