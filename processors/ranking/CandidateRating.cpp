// The rating of one candidate against a rival: 0 rules it out, 1 keeps it
// in the running, otherwise 2 plus 1, 2 or 10 for each element in which it
// does better. The pair decision rates both ways and prefers the larger
// value.

#include "processors/base/CountryProcessor.h"

#include "processors/ranking/RankingFields.h"
#include "processors/results/StringProbes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;

constexpr char16_t kBlockSuffix[] = {0x4E01, 0x76EE, 0};

bool EndsWithBlockSuffix(const UniString& text) { return text.EndsWithUnits(kBlockSuffix); }

bool Contains(const UniString& text, const UniString& part) { return text.Find(part, 0) >= 0; }

// The subtraction runs in 64 bits and the sign is dropped, so the order of the arguments does not
// matter: lengths 3 and 5 give 2 either way. Only the lengths are compared, not the characters.
std::int32_t CharDistance(const UniString& a, const UniString& b) {
  const std::int64_t d = static_cast<std::int64_t>(a.GetCharLength()) - b.GetCharLength();
  return static_cast<std::int32_t>(d < 0 ? -d : d);
}

// Compares the cell at this level with the one a level above, so level must be at least 2; the
// rating asks only from n = 2 on. Row 3, column 1 at both levels is a repeat, while row -1 is not.
// The rating then skips the element, so one input term does not earn points twice.
bool InputTermRepeats(const Cmp& x, int slot, std::uint64_t level) {
  const std::int64_t row = Row(x, slot, level);
  return row >= 0 && row <= 6 && row == Row(x, slot, level - 1) &&
         Col(x, slot, level) == Col(x, slot, level - 1);
}

// Both conditions are needed: K 1 with Q 7 passes, but K 3 fails even with Q 13, and so does Q 6
// with K 1.
bool RealMatch(const Cmp& x, int slot) {
  const std::int32_t k = K(x, slot);
  return k != 0 && k != 3 && Q(x, slot) > 6;
}

}  // namespace

// True means that b has Q 8 without a term at level n + 1 of element s, while a has nothing there.
// The tests below are exits with false, so a new condition belongs before the country decisions at
// the end. n counts from 0 but the accessors take levels from 1, which is why the rating passes n
// - 1. a is not const because the organisation case stores results in it.
bool CandidateComparison::LacksUnmatchedElement(CandidateComparison& a,
                                                const CandidateComparison& b, int s,
                                                std::uint64_t n) {
  const std::int32_t c = a.m_eCountry;
  const std::uint64_t here = n + 1, next = n + 2;
  if (s == kLocality) {
    if (c == Country::kFRA && n == 1) return false;
  } else {
    // Looks one level below the one being tested: for n = 0 this is level 2. Something of a's
    // there, or Q 13 of b's, ends the test, so a gap followed by a deeper match earns nothing. The
    // locality is exempt.
    if (Levels(a) >= next && (K(a, s, next) != 0 || Q(a, s, next) != 0)) return false;
    if (Levels(b) >= next && Q(b, s, next) == 13) return false;
  }
  if (c == Country::kGBR) {
    if ((s == kBuilding || s == kUnit) && b.m_eResults != 3 && b.m_ePostal != 3 &&
        Q(b, kOrg) > 6 && Q(b, kOrg) != 8 && S(b, kOrg) > 800000 && S(a, kOrg) <= 800000) {
      return false;
    }
    if (K(b, kOrg) == 0 && K(b, kBuilding) == 0 && K(b, kUnit) == 0 && RQ(b, 0) == 0 &&
        RQ(b, 1) == 0) {
      return false;
    }
  }
  if (n > 0 && Q(b, s) == 13 && Q(a, s) != 13) return false;
  if (Levels(b) < here) return false;
  if (Q(b, s, here) != 8) return false;
  // a counts as blank at this level either because it has fewer levels or because K and Q are both
  // 0 there.
  if (Levels(a) >= here && (K(a, s, here) != 0 || Q(a, s, here) != 0)) return false;
  if (Term(b, s, here) != nullptr) return false;
  if (P(a).m_i32Score < P(b).m_i32Score) return false;
  if (s == kLocality && n >= 2 && Q(a, kLocality, n) == 8) return false;
  // What b leaves unmatched may only repeat what a holds one level up: for n = 1, a's trimmed
  // level 1 text is compared with b's level 2 text. An empty text of a's is passed over, since it
  // would say nothing about a repeat.
  if (n > 0) {
    UniString own(a.m_pAllocator, T(a, s, n));
    own.TrimSimple();
    if (!own.IsEmpty() && SameUnits(own, T(b, s, here))) return false;
  }
  switch (s) {
    case kStreet:
      if (Q(b, kDelivery) == 13 && c == Country::kNZL &&
          (RQ(b, 2) == 13 || T(b, kDelivery).ContainsAsciiDigit())) {
        return false;
      }
      break;
    case kBuilding:
      if (c == Country::kSGP || c == Country::kCZE || c == Country::kHKG || c == Country::kIRL) {
        if (n == 1 && Q(b, kBuilding) == 8) return false;
        if (n == 0 && S(a, kStreet) < S(b, kStreet)) return false;
      }
      if (c == Country::kIRL && a.m_eStreetSame == 1 && S(b, kUnit) > 900000 &&
          (S(a, kUnit) < S(b, kUnit) || (RS(a, 5) < RS(b, 5) && RQ(b, 5) > 8))) {
        return false;
      }
      break;
    case kUnit:
      if (n == 0 && RQ(b, 5) == 13) return false;
      // At the second level, RQ 13 in slot 6 of b is enough on its own, whereas RQ 13 in slot 5
      // counts only when a does not have it too.
      if (n == 1 && (RQ(b, 6) == 13 || (RQ(b, 5) == 13 && RQ(a, 5) != 13))) return false;
      break;
    case kLocality:
      // The street and delivery-service matches count only when both sides
      // have levels; the building and organisation matches always.
      for (int slot : {kStreet, kDelivery, kBuilding, kOrg}) {
        const bool bothLevels = Levels(a) != 0 && Levels(b) != 0;
        // b must have a strictly higher S in the slot; on a tie the loop goes on to the next slot.
        if ((bothLevels || slot == kBuilding || slot == kOrg) && RealMatch(b, slot) &&
            S(b, slot) > S(a, slot)) {
          return false;
        }
      }
      break;
    default:
      break;
  }
  if (s != kLocality) {
    if (RQ(b, 0) == 13 && RQ(a, 0) != 13) return false;
    if (s == kOrg) {
      // Both comparisons are kept in a: 0 means not yet made, 1 different, 2 the same. They are
      // made once and reused at later levels, so the fields must be 0 again before a meets another
      // rival, or the answer for the earlier one would be used.
      if (a.m_eHouseRangeSame == 0) a.m_eHouseRangeSame = HasSameResultEntry(a, b, 0) ? 2 : 1;
      if (a.m_eResult1Same == 0) a.m_eResult1Same = HasSameResultEntry(a, b, 1) ? 2 : 1;
      if (a.m_eHouseRangeSame == 2 || a.m_eResult1Same == 2) return false;
    }
  }
  // For this country bit 0 of Flags(a) has the last word: set gives false, clear gives true.
  if (c == Country::kFRA) return (Flags(a) & 1) == 0;
  if (c == Country::kKOR && s == kBuilding && n == 0) return false;
  return true;
}

// The base adjustment of the rating: the comparison weight of the two
// candidates' match states (a complete building in the city states, the
// Indian locality rows) adds to a's points. The two values stay 0.
void CountryProcessor::CompareCandidateDetails(CandidateComparison& a, CandidateComparison& b,
                                               std::uint32_t& result, std::int32_t& /*value1*/,
                                               std::int32_t& /*value2*/) {
  if (a.m_pState == nullptr || b.m_pState == nullptr) return;
  std::int32_t weight = 0;
  AddComparisonWeight(*a.m_pState, *b.m_pState, weight);
  // Only a positive weight is added. This also keeps a negative one from wrapping to a huge value
  // in the unsigned cast: a weight of 3 turns 6 into 9, and -3 leaves it at 6.
  if (weight > 0) result += static_cast<std::uint32_t>(weight);
}

// Answering false makes step 7 of the rating return 0 unless its Chinese case applies; answering
// true lets the rating go on to step 8.
bool CountryProcessor::KeepsAllWeakCandidate(const CandidateComparison& /*a*/,
                                              const CandidateComparison& /*b*/) {
  return false;
}

// Steps 1 to 9 can end with a fixed 0 or 1; after them points are collected, and steps 18 and 19
// may return early with what has been gathered so far. Both candidates must have a state, because
// the states are dereferenced without a test. The order matters: an early verdict hides the later
// ones.
std::uint32_t CountryProcessor::RateCandidateAgainst(CandidateComparison& a,
                                                     CandidateComparison& b) {
  const std::int32_t c = m_eCountry;
  const bool mode2 = m_eProcessMode == kProcessFastCompletion;
  const RankingSwitches& sw = m_rankingSwitches;
  const bool levelCheck = (m_ui16ReferenceOptions & 0x1) != 0;
  const bool streetLevelCheck = (sw.m_bOptionByte15 & 0x4) != 0;
  const bool postalState = (sw.m_bPostalState & 0x1) != 0;
  const bool streetSide = (m_ui32TermSummary & 0x611f) != 0;
  const MatchState& sa = *a.m_pState;
  const MatchState& sb = *b.m_pState;

  // 1. Fallback marks.
  if (!(c == Country::kFRA && P(a).m_i32Quality == 8 && P(b).m_i32Quality == 8 &&
        !HasRefText(a))) {
    // The mark decides only when exactly one side has it; with both or neither marked the rating
    // goes on.
    if (sa.m_i32Mark != 0 && sb.m_i32Mark == 0) return 0;
    if (sa.m_i32Mark == 0 && sb.m_i32Mark != 0) return 1;
  }
  // 2-3.
  std::uint32_t result = 2;
  std::int32_t margin = 50000;
  if (mode2 && sw.m_bOnePass == 0 && streetSide) {
    const bool gapA = !IsCandidateComplete(sa, false);
    const bool gapB = !IsCandidateComplete(sb, false);
    if (gapA && !gapB) return 0;
    if (gapB && !gapA) return 1;
    // The wider margin makes steps 4 to 6 more tolerant. With S 800000 against 860000, a is behind
    // at a margin of 50000 but not at 200000.
    margin = 200000;
  }
  // Needed again in steps 14 and 20: if either side is verified, the street gains and the results
  // in slots 0 and 1 are skipped.
  const bool neitherVerified = !StsVerified(a) && !StsVerified(b);

  // 4. Locality tokens.
  if (P(a).m_i32Quality <= 9 && (HasTokens(a, kLocality) || HasTokens(b, kLocality))) {
    const bool behind = S(a, kLocality) + margin < S(b, kLocality) ||
                        (P(b).m_i32Quality == 13 && Q(b, kLocality) == 13 &&
                         S(a, kLocality) <= 969999 && (Flags(b) & 1) != 0);
    // Being behind in the locality is forgiven when a's total leads by 150000 or more. With
    // Total(a) at 2000000, a rival at 1850001 still rules a out, one at 1850000 does not. The sum
    // is widened so that it cannot overflow 32 bits.
    if (behind && static_cast<std::int64_t>(Total(b)) + 149999 >= Total(a) &&
        (S(a, kLocality) < 900000 || Levels(b) < 2 || K(b, kLocality, 2) != 3)) {
      return 0;
    }
  }
  // 5. Locality text.
  if (!SameUnits(T(a, kLocality), T(b, kLocality)) && S(a, kLocality) <= 859999 &&
      static_cast<std::int64_t>(P(a).m_i32Score) < static_cast<std::int64_t>(P(b).m_i32Score) - margin) {
    // At a margin of 50000, a score of 800000 loses to 850001 but not to 850000.
    return 0;
  }
  // 6. Lower locality levels.
  bool toStep8 = false;
  if (levelCheck && (Q(a, kOrg) <= 6 || S(a, kOrg) <= 879999 || !T(b, kOrg).IsEmpty())) {
    const bool weak = a.m_bAllWeak != 0;
    if ((!weak && (a.m_eStreet == 2 || a.m_eBuilding == 2 || a.m_eResult2 == 2)) ||
        Levels(a) <= 1) {
      // There is nothing to compare here below the first level, or it is not to be compared. An
      // all-weak candidate must still face step 7; another one goes straight to step 8.
      toStep8 = !weak;
    } else {
      auto below = [&](std::uint64_t level) {
        return static_cast<std::int64_t>(S(a, kLocality, level)) <
               static_cast<std::int64_t>(S(b, kLocality, level)) - margin;
      };
      auto termRowOk = [&](std::uint64_t level) {
        const std::int64_t row = Row(b, kLocality, level);
        return row != -1 && row != 2;
      };
      // One lost level is enough. Both sides need a nonzero K there, and b's row must be neither
      // -1 nor 2. Levels(a) is above 1 at this point, so the test against 2 means that level 3 is
      // compared only when a has at least three levels.
      const bool lost =
          (Levels(b) >= 2 && K(a, kLocality, 2) != 0 && K(b, kLocality, 2) != 0 &&
           termRowOk(2) && below(2)) ||
          (Levels(a) != 2 && Levels(b) >= 3 && K(a, kLocality, 3) != 0 &&
           K(b, kLocality, 3) != 0 && termRowOk(3) && Q(a, kLocality, 3) != 6 && below(3));
      // The loss is overlooked when a's level 2 text is empty and either m_eLocality1 is 2 or b
      // merely repeats its first locality text at level 2.
      if (lost && !(T(a, kLocality, 2).IsEmpty() &&
                    (a.m_eLocality1 == 2 || SameUnits(T(b, kLocality), T(b, kLocality, 2))))) {
        if (c == Country::kZAF) {
          if (!(a.m_ePostal == 2 && P(a).m_i32Quality >= 10)) return 0;
        } else if (c == Country::kJPN && Levels(a) >= 3 && Levels(b) >= 3 &&
                   P(a).m_i32Quality == 13 && P(b).m_i32Quality <= 12) {
          const UniString& ta = T(a, kLocality, 3);
          const UniString& tb = T(b, kLocality, 3);
          // Three likenesses keep a in the running: b's text found in a's at position 1, both
          // texts ending in the block suffix, or one containing the other with lengths at most 1
          // apart. By the last test lengths 3 and 4 pass, 3 and 5 do not.
          const bool goOn = (!tb.IsEmpty() && ta.Find(tb, 1) == 1) ||
                            (EndsWithBlockSuffix(ta) && EndsWithBlockSuffix(tb)) ||
                            ((Contains(ta, tb) || Contains(tb, ta)) && CharDistance(ta, tb) <= 1);
          if (!goOn && !(Q(a, kLocality, 3) == 13 && Q(b, kLocality, 3) <= 7)) return 0;
        } else {
          return 0;
        }
      }
    }
  }
  // 7. All-weak rule.
  if (!toStep8 && a.m_bAllWeak != 0 && P(b).m_i32Quality >= 10 && P(a).m_i32Quality <= 9 &&
      S(b, kLocality) >= S(a, kLocality)) {
    // The exception demands equal locality scores, although the rule around it also applies when b
    // is ahead; a strictly better b therefore still leads to KeepsAllWeakCandidate.
    const bool chinese = c == Country::kCHN && sw.m_bChineseLocalityFilter != 0 &&
                         Levels(a) >= 3 && S(b, kLocality) == S(a, kLocality) &&
                         Q(a, kLocality, 2) >= 10 && Q(a, kLocality, 3) >= 10;
    if (!chinese && !KeepsAllWeakCandidate(a, b)) return 0;
  }
  // 8. The rival's exact postal code.
  if (P(b).m_i32Quality == 13 && P(a).m_i32Quality != 13 && sw.m_i64CurrentPostalEntry != -1 &&
      postalState && b.m_bAllWeak != 0 && Q(a, kStreet) == 7 && b.m_eLocality1 != 3) {
    if (a.m_eLocality1 == 3) return 0;
    if (Levels(b) > 1) {
      // The levels are compared in order: level 3 is read only on a tie at level 2, so a lead at
      // level 2 cannot be undone below it.
      if (S(a, kLocality, 2) < S(b, kLocality, 2)) return 0;
      if (Levels(b) > 2 && S(a, kLocality, 2) == S(b, kLocality, 2) &&
          S(a, kLocality, 3) < S(b, kLocality, 3)) {
        return 0;
      }
    }
  }
  // 9. The country's veto.
  if (CompareCandidates(a, b)) return 0;

  // 10. Score limits and the exact-element bonus.
  std::int32_t high = 899999, low = 800000;
  // low is the score an element normally needs for its gain in step 14, and high caps the street
  // exception there. The ranges start at 600000 in this mode, 700000 for France outside it and
  // 800000 otherwise; kind 3, tested last, overrides them with 900000.
  if (mode2) {
    high = 699999;
    low = 600000;
  } else if (c != Country::kAUS && c != Country::kNZL) {
    if (P(a).m_i32Score >= P(b).m_i32Score && S(a, kLocality) >= S(b, kLocality) &&
        RK(a, 0) != 3) {
      for (int s : {kBuilding, kUnit}) {
        const std::uint64_t levels = std::min<std::uint64_t>(Levels(a), 2);
        for (std::uint64_t n = 1; n <= levels; ++n) {
          // Only Q 13 on a's side earns the bonus, and only where b lacks the level or has at most
          // 9 there.
          if (Q(a, s, n) != 13 || (Levels(b) >= n && Q(b, s, n) > 9)) continue;
          // A shorter building text than that of a different British candidate, with no unit text
          // of its own or K 2 for the unit, is not enough by itself. The bonus is withheld if the
          // second locality level speaks for b or both record flags are set.
          if (c == Country::kGBR && s == kBuilding && n == 1 && !SameCandidate(a, b) &&
              T(a, s, n).GetCharLength() < T(b, s, n).GetCharLength() &&
              (K(a, kUnit, n) == 2 || T(a, kUnit, n).IsEmpty())) {
            const CandidateRecord* ra = GetCandidate(sa.m_stCurrentCandidate);
            const bool tenant = ra != nullptr && (RecordFlags(*ra, 1) & 0x10000) != 0 &&
                                (RecordFlags(*ra, 2) & 0x200) != 0;
            if ((Levels(a) > 1 && K(a, kLocality, 2) == 3 && Levels(b) > 1 &&
                 Q(b, kLocality, 2) > 6 && S(b, kLocality, 2) > 860000) ||
                tenant) {
              continue;
            }
          }
          bool beaten = false;
          // One other element between street and organisation with a higher S for b, at level 1 or
          // 2, cancels the bonus. Entries of b with Q 8 do not count against a.
          for (std::uint64_t level = 1; level <= 2 && !beaten; ++level) {
            for (int other = kStreet; other <= kOrg && !beaten; ++other) {
              if (other == s || Levels(b) < level) continue;
              beaten = Q(b, other, level) != 8 && S(b, other, level) > S(a, other, level);
            }
          }
          if (!beaten && (a.m_eHouseNumber == 1 || a.m_eHouseNumber == 2) &&
              (a.m_eResults == 1 || a.m_eResults == 2)) {
            // Two elements at two levels can earn this four times, lifting the rating from 2 to
            // 42.
            result += 10;
          }
        }
      }
    }
    if (c == Country::kFRA) {
      high = 799999;
      low = 700000;
    }
  }
  if (P(a).m_i32Kind == 3) {
    high = 999999;
    low = 900000;
  }

  // 11. Street bonus.
  if (S(a, kLocality) >= S(b, kLocality) && K(a, kLocality) != 0 && K(a, kLocality) != 3 &&
      P(a).m_i32Score >= P(b).m_i32Score && (sw.m_bOnePass == 0 || FirstFlag(a, kProvince)) &&
      Cnt(b, kProvince) < Cnt(a, kProvince)) {
    result += 2;
  }

  // 12. Whether the other elements count.
  bool checkOthers;
  // Decides whether step 14 looks for unmatched elements of b. When the outcome is allowed it does
  // not; otherwise it may depend on b being unacceptable. The locality has its own rule there.
  if (IsOutcomeAllowed()) {
    checkOthers = false;
  } else if (sb.m_bTail2 != 0 || !streetSide) {
    checkOthers = !IsCandidateAcceptable(sb, false);
  } else {
    checkOthers = true;
  }

  // 13. The gain flags.
  const bool rivalStreet = Row(b, kStreet) != -1 && S(b, kStreet) > 970000 && RK(b, 0) != 3;
  // The flags of this step work against a: when set they make step 14 skip elements that might
  // otherwise earn points. This one concerns the organisation.
  const bool streetGain = S(a, kStreet) == 0 && rivalStreet;
  bool postalGain = false, rowGain = false, byRow = false, gbrStreet = false;
  if (P(b).m_i32Quality != 0) {
    postalGain = P(a).m_i32Quality != 0 && b.m_ePostal != 3 && a.m_eStreet == 3 && rivalStreet;
  }
  if (P(b).m_i32Quality == 13) {
    rowGain = Q(b, kStreet) < 5 && Q(b, kStreet) != 3 &&
              !(b.m_eLocality1 == 3 || P(a).m_i32Score > 799999 || (sb.m_bTail1 & 1) == 0);
    if (S(a, kStreet) > 980000) {
      rowGain = rowGain && Q(a, kStreet) != 13 && P(a).m_i32Score < 700000;
    }
    byRow = P(a).m_i32Quality != 13 && b.m_eStreet != 3 && Row(b, kStreet) == 0 &&
            Row(a, kStreet) != 0;
    // Here postalGain is replaced, not combined with the value found above.
    if (b.m_eLocalitySame == 1 && Levels(a) > 1) {
      postalGain = Levels(b) > 1 && Q(b, kLocality, 2) > 10 && Q(a, kLocality, 2) == 7 &&
                   (sb.m_bTail1 & 1) != 0 && levelCheck && !HasRefText(b) &&
                   Q(a, kStreet) < 10;
    }
  }
  if (c == Country::kGBR) {
    // Has to come after the assignments above, since it discards their result for this country.
    postalGain = false;
    gbrStreet = a.m_eStreetSame == 1 && a.m_eLocality1 == 1 && a.m_ePostal != 2 &&
                Q(a, kBuilding) != 13 && S(b, kStreet) > 900000;
  }
  const bool gbrPostalOrg = c == Country::kGBR && a.m_ePostal == 2 &&
                            P(a).m_i32Quality == 13 && S(a, kOrg) > 950000;
  const bool gbrBlocked = (P(b).m_i32Quality == 13 && P(a).m_i32Quality != 13) ||
                          (Q(a, kUnit) <= 9 && Q(b, kUnit) > 9);

  // 14. Per-element gains.
  for (std::uint64_t n = 1; n <= Levels(a) && n <= MatchState::kMaxRows; ++n) {
    // One element at one level can earn twice, first for what b leaves unmatched and then for a's
    // own match, so at most 4 points.
    for (int s = kStreet; s <= kLocality; ++s) {
      if (s == kStreet && (rowGain || !neitherVerified || postalGain || byRow)) continue;
      if (n >= 2) {
        if (s == kLocality && !levelCheck && Q(a, kLocality, n) < 11) continue;
        if (InputTermRepeats(a, s, n)) continue;
      }
      bool unmatchedTest = checkOthers;
      if (s == kLocality) {
        // The locality is the last element, so this ends only the current level; the next level
        // still runs.
        if (mode2) break;
        // The locality is tested even when the other elements are not, except for India or when
        // K(a, kLocality) is 0.
        if ((c == Country::kIND || K(a, kLocality) == 0) && !checkOthers) unmatchedTest = false;
        else unmatchedTest = true;
      }
      if (unmatchedTest &&
          !(a.m_eStreetSame != 1 && s == kLocality && n >= 3 && streetLevelCheck) &&
          CandidateComparison::LacksUnmatchedElement(a, b, s, n - 1)) {
        result += (s == kLocality && Q(b, kStreet) > 9) ? 1 : 2;
      }
      // The points just added stay; the gain tests below apply only when the streets were found to
      // differ in the sense of the value 2.
      if (a.m_eStreetSame != 2) continue;
      bool toGain = false;
      // A unit that passes these three tests skips the exclusions for numbers and buildings that
      // follow, and goes directly to the gain test.
      if (s == kUnit && !(a.m_eBuilding == 2 && Q(a, kBuilding) == 13 && Row(a, kBuilding) == 2)) {
        if (!(Q(a, kStreet) == 13 && Q(b, kStreet) != 13 && Q(b, kBuilding) != 13)) continue;
        if (gbrStreet && gbrBlocked) continue;
        if (!(a.m_bNumberPlausible != 0 || gbrPostalOrg)) continue;
        toGain = true;
      }
      if (!toGain) {
        if (s == kBuilding) {
          const bool bEmpty = T(b, kBuilding).IsEmpty();
          if (c != Country::kGBR) {
            if (a.m_ePostal != 2 && a.m_eStreet == 3 && Q(b, kStreet) > 9 && bEmpty) continue;
          } else if (a.m_eStreet == 3) {
            if (a.m_ePostal == 3 &&
                (P(b).m_i32Quality == 13 || (Q(b, kStreet) > 9 && bEmpty))) {
              continue;
            }
            if (a.m_ePostal == 1 && Q(b, kStreet) > 9 && bEmpty) continue;
          }
        }
        if ((s == kBuilding || s == kUnit) && gbrStreet && gbrBlocked) continue;
        if ((s == kBuilding || s == kUnit || s == kOrg) &&
            !(a.m_bNumberPlausible != 0 || gbrPostalOrg)) {
          continue;
        }
      }
      // The gain test.
      if (s == kOrg && streetGain) continue;
      if (s == kLocality && postalGain &&
          (Levels(b) < n || Term(b, kLocality, n) == nullptr ||
           (S(b, kLocality, n) < low && sw.m_i64CurrentPostalEntry != P(b).m_i32Index))) {
        continue;
      }
      if (a.m_eStreet == 3 && Q(b, kBuilding) != 7 && c == Country::kARE && n >= 2 &&
          s == kLocality) {
        continue;
      }
      if (c == Country::kZAF && n == 1 && s == kDelivery && P(a).m_i32Quality == 7 &&
          P(b).m_i32Quality == 13 && K(b, kDelivery) != 3) {
        continue;
      }
      if (s == kStreet && P(b).m_i32Quality == 13 && Q(b, kStreet) == 4 && postalState &&
          S(a, kStreet, n) <= high) {
        continue;
      }
      if (c == Country::kFRA && s == kBuilding &&
          (K(a, kStreet) == 3 || Q(a, kStreet) == 8) && Q(b, kOrg) > 9 && Q(a, kOrg) < 10) {
        continue;
      }
      if (Q(a, s, n) <= 4 || Term(a, s, n) == nullptr) continue;
      // A score below the limit survives only for the current postal entry. At the default limit
      // an S of 750000 needs that exception, while under the French limit of 700000 it does not.
      // China is settled here, and its continue prevents a second addition further down.
      if (S(a, s, n) < low) {
        if (sw.m_i64CurrentPostalEntry != P(a).m_i32Index) continue;
        if (c == Country::kCHN) {
          if ((sa.m_bTail1 & 1) != 0) continue;
          if (!(s == kBuilding && Q(a, kBuilding, n) == 8)) result += 2;
          continue;
        }
      }
      if (s == kBuilding && Q(a, kBuilding, n) == 8) {
        const InputTerm* term = Term(a, kBuilding, n);
        // term can be read without a null test because the check of Term(a, s, n) above has
        // already passed for the same element and level.
        if (!(term->m_i64SourceRow == 2 || a.m_eResults != 3)) continue;
      }
      // The third Japanese level is settled here and does not reach the common addition. Q 11
      // earns nothing, Q 13 only if b's term is absent or differs from b's own text, and other
      // values that got this far earn 2.
      if (c == Country::kJPN && n == 3 && s == kLocality && Levels(a) >= 3 && Levels(b) >= 3) {
        if (Q(b, kLocality, 3) == 13 && P(a).m_i32Quality == 7 && P(b).m_i32Quality == 13) continue;
        const std::int32_t q = Q(a, kLocality, 3);
        const InputTerm* tb = Term(b, kLocality, 3);
        if ((q != 11 && q != 13) ||
            (q == 13 && (tb == nullptr || !SameUnits(TermText(*tb), T(b, kLocality, 3))))) {
          result += 2;
        }
        continue;
      }
      result += 2;
    }
  }

  // 15-16.
  if (c == Country::kGBR && a.m_eStreetSame == 1 && a.m_eAreaSame == 1 && a.m_ePostal != 3 &&
      a.m_eHouseNumber != 3 && Q(b, kBuilding) != 13 && Q(b, kUnit) <= 9 && Q(a, kUnit) > 9 &&
      S(b, kStreet) > 900000) {
    result += 2;
  }
  const AddressRecord& input = GetInputRecord();
  // The street count is tested before the parts of street 0 are asked for, so an input without
  // streets stops there.
  if (Q(b, kStreet) <= 6 && Q(a, kStreet) > 6 && input.GetBuildingCount() == 0 &&
      input.GetStreetCount() != 0 && input.GetStreetPartCount(0) != 0) {
    result += 2;
  }
  // 17. The country's adjustment.
  std::int32_t value1 = 0, value2 = 0;
  // Must run before step 19, which hands value1 and value2 to PrefersCandidate. The base version
  // leaves both at 0 and changes only result.
  CompareCandidateDetails(a, b, result, value1, value2);
  // 18. Weak postal code.
  if (P(a).m_i32Score <= 799999 && a.m_eLocality1 == 3 &&
      (Levels(a) < 2 || Q(a, kLocality, 2) <= 9) &&
      ((Q(a, kLocality) != 13 && Q(b, kLocality) == 13) ||
       S(a, kLocality) + 200000 < S(b, kLocality))) {
    // The points so far are kept; only those of step 20 are lost.
    return result;
  }
  // 19. Different streets.
  if (a.m_eStreetSame != 1 &&
      (S(b, kStreet) != S(a, kStreet) || (StsCodeC(a) == 8 && StsCodeC(b) == 8)) &&
      !PrefersCandidate(a, b, value1, value2)) {
    return result;
  }
  // 20. Element results.
  const std::uint32_t step = mode2 ? 1 : 2;
  // A slot can earn the step twice, and slot 0 a third time through the equal texts, which makes
  // at most 6 points for it, or 3 in the mode with step 1.
  for (int j = 0; j < kNumberSlots; ++j) {
    if (j == 0) {
      const ElementMatch* street = M(a, kStreet, 1);
      // Slot 0 counts only if its tokens overlap the candidates of the street match. The null test
      // comes first because the next operand dereferences the pointer.
      if (street == nullptr || !R(a, 0).m_bsTokens.Intersects(street->m_bsCandidates) ||
          !neitherVerified) {
        continue;
      }
      if (a.m_ePostal == 3 && a.m_eStreet == 3) continue;
      if (c == Country::kGBR && a.m_ePostal == 3 && a.m_eStreet == 1 &&
          ((RQ(a, 0) <= 7 && P(b).m_i32Score > 899999) ||
           (FirstFlag(a, kOrg) && Q(a, kBuilding) == 8 && P(a).m_i32Quality == 7 &&
            P(a).m_i32Score + 100000 < P(b).m_i32Score && P(a).m_i32Score < 800000))) {
        continue;
      }
      if (RK(a, 0) == 3) continue;
    }
    if (j == 1 && !neitherVerified) continue;
    if (j == 5 && gbrStreet && Q(a, kUnit) != 13 && RQ(a, 5) <= 9 && RQ(a, 0) == 8 &&
        RK(b, 0) > 2) {
      continue;
    }
    if (RK(a, j) == 3) continue;
    // Slots 2 and 3 count even when the number is not plausible.
    if (!(j == 2 || j == 3 || a.m_bNumberPlausible != 0)) continue;
    const std::int32_t score = RS(a, j);
    // Exactly 600000 passes, 650000 fails and 700000 passes. A score of 600000 cannot earn the
    // second addition below, which asks for more than 699999.
    if (score != 600000 && score <= 699999) continue;
    if (RK(b, j) == 3 || RQ(b, j) == 5 || RQ(b, j) == 7) result += step;
    if (score > 699999 && RK(b, j) == 0) result += step;
    if (j == 0 && SameUnits(T(a, kStreet), T(b, kStreet)) &&
        SameUnits(T(a, kLocality), T(b, kLocality)) &&
        SameUnits(P(a).m_usText, P(b).m_usText) && RQ(a, 0) == 13 && RQ(b, 0) != 13) {
      result += step;
    }
  }
  return result;
}

}  // namespace QV
