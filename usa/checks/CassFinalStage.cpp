// CassMatcher::ChooseFinalCandidate: with every candidate scored, orders the
// candidates by rank, looks at the best one and its nearest rivals, and
// ends one of four ways: it completes the best into the request's first
// result (true), marks that result unresolved because two candidates stay
// equally good, rejects the match with the reason in the status digits, or
// in interactive runs with several candidates fills the result list with
// suggestions (false in the last three).
//
// The request's texts read here are those of the scoring (see
// FinalCandidateScoring.cpp); the candidate values by role likewise.
// Further: the text 76 of the rules is the finance number, text 81 the
// time zone, text 68 the city alternative, the street's text 18 its extra
// text 12 and its kind its word class.
#include "base/Sort.h"
#include "usa/CassProcessor.h"
#include "usa/checks/FinalStageNames.h"
#include "usa/CassSteps.h"
#include "usa/checks/CandidateComparison.h"
#include "usa/checks/FinalStage.h"
#include "usa/matcher/CandidateRanking.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace FinalStage;


int ByRank(void* a, void* b) { return CompareCassCandidates(a, b); }

constexpr std::int32_t kStepRangeCompletion = 224;
// Lowest match score a candidate needs to be listed as a suggestion; Suggestions may lower it for
// an input without any number.
constexpr std::int32_t kSuggestionThreshold = 6500;

// Works as a chain of rules. Run sorts the candidates and calls the rules in turn, and each names
// its successor through a Go value. The rules share open_ and lead_, set on the way and read in
// Decision, Tie, Low and Several. The scoring is held by reference and must outlive the object.
class Choice : StageAccess {
 public:
  Choice(CassMatcher& m, CassProcessor& p, const FinalScoring& s) : StageAccess(m, p), s_(s) {}

  bool Run();

 private:
  // The next rule to run, or kReturn when the stage is finished. Run tests the values once in
  // rising order, so a rule can send control forward but not back.
  enum class Go { kRule6, kRule7, kRule8, kRule9, kRule10, kReturn };

  CassCandidate& R0() { return *p_.Candidates[0]; }
  bool Pair(const ByteString& a, const ByteString& b) const { return m_.IsKnownZipCityPair(a, b); }
  // Orders the first n pointers and leaves those behind them in place, so a caller can rearrange a
  // leading group alone.
  void SortByRank(std::uint64_t n) {
    if (n > 1) ZBRL::QuickSortPointers(m_.m_candidates.Items(), n, &ByRank);
  }

  // The unit of the input is applied to the best candidate before the result is completed from it.
  // The value passed in is handed back, because one caller fills the result and still has to
  // report false.
  bool Complete(bool v) {
    m_.ApplyInputUnit(p_, C(0));
    m_.CompleteCandidate(p_, R0(), C(0), false);
    return v;
  }
  // The mark goes on the request's first result and on the best candidate alike, since Certified3
  // and TieBreak read it from the candidate.
  void Unresolved() { R0().MatchFlags[kFlagUnresolved] = C(0).MatchFlags[kFlagUnresolved] = 1; }
  // Returns false so that a rule can record the digits and end with one statement. Reject6 does
  // the same but leaves digit 6 alone.
  bool Reject7() {
    Digit(6, 7);
    Digit(0, 7);
    Digit(2, 7);
    return false;
  }
  bool Reject6() {
    Digit(0, 6);
    Digit(2, 6);
    return false;
  }
  void UnitCodes(bool withNumberCode);

  // For these four rules the returned value counts only when go comes back as kReturn. Otherwise
  // Run replaces it with the value of the next rule.
  bool Certified3(Go& go);
  bool NonCertified45(Go& go);
  bool CityCheck(Go& go);
  bool OpenChoice(Go& go);
  bool Lead(Go& go);
  bool Decision();
  bool Tie();
  bool Low();
  bool Difference200();
  bool NearTie();
  bool TieBreak(std::uint64_t k);
  bool Ambiguous(std::uint64_t k);
  bool NoDecision();
  bool Several();
  void Suggestions();

  const FinalScoring& s_;
  bool open_ = false;  // E: the choice is open
  bool lead_ = false;  // L: the first leads clearly
};

// Match kinds of 3 and above can set digit 14, kind 2 sets digit 8, so one call sets at most one
// of them. At rank level 6 a number such as "12" gives 5 in digit 14, while the mixed "12B" gives
// 3.
void Choice::UnitCodes(bool withNumberCode) {
  const CassCandidate& c0 = C(0);
  const ByteString& number = p_.Parsed.UnitNumber1;
  if (c0.MatchKind >= 3 && !Empty(number) && withNumberCode) {
    const bool plain = number.IsLettersOrBlanks() || number.IsDigitsOrBlanks();
    Digit(14, plain && c0.RankLevel == 6 ? 5 : 3);
  }
  if (c0.MatchKind == 2) Digit(8, 5);
}

// Entry rule of certified runs. A best candidate with a rank and a carrier route is checked for an
// open unit, an earlier unresolved mark and a weak special street before it may go on; one lacking
// either ends the stage here.
bool Choice::Certified3(Go& go) {
  CassCandidate& c0 = C(0);
  if (c0.RankScore != 0 && !Empty(c0.CarrierRoute)) {
    const bool streetOnly = Flag(kRunHasStreet) && !Flag(kRunHasMilitaryBox);
    const bool unitKind =
        c0.MatchKind == 7 ||
        (c0.MatchKind == 1 && !(Is(c0.RecordType, "S") && c0.MatchFlags[kFlagZipKeyListed] != 0));
    if (streetOnly && unitKind) {
      Unresolved();
      const CassParsedFields& in = p_.Parsed;
      // The digit is set only if the building number agrees and the input named a unit, which
      // leaves the unit as the part in question.
      if (Upper(in.PrimaryNumber).Equals(c0.PrimaryNumber.Get()) &&
          (!Empty(in.UnitType1) || !Empty(in.UnitNumber1))) {
        Digit(14, 3);
      }
      go = Go::kReturn;
      return false;
    }
    if (c0.MatchFlags[kFlagUnresolved] != 0) {
      R0().MatchFlags[kFlagUnresolved] = 1;
      go = Go::kReturn;
      return false;
    }
    // The street code must reach 9800 here: 9799 is rejected with sevens, 9800 goes on to the city
    // check.
    if (c0.MatchFlags[kFlagSpecialStreet] != 0 && c0.Parts.Codes[0] < 9800) {
      go = Go::kReturn;
      return Reject7();
    }
    go = Go::kRule6;
    return false;
  }
  if (Count() > 1 && Flag(kRunHasStreet) && R0().MatchFlags[kFlagNoResultCandidate] == 0) {
    Digit(6, 5);
  }
  go = Go::kReturn;
  return false;
}

// Entry rule of the other runs. It settles most cases of a single candidate itself, then tests for
// a weak city and for general delivery, and passes what survives to the city check.
bool Choice::NonCertified45(Go& go) {
  CassCandidate& c0 = C(0);
  // Preset to kReturn, so every early return below ends the stage; the last lines alone switch to
  // the next rule.
  go = Go::kReturn;
  if (Count() == 1) {
    // A single candidate gets past this block only by this branch, with a nonzero rank. The other
    // branches return.
    if (c0.MatchFlags[kFlagPerfectStreet] == 0 && c0.MatchKind != 0) {
      if (c0.RankScore == 0) return false;
    } else if (Interactive() && c0.MatchFlags[kFlagCityFromReference] == 0) {
      m_.ApplyInputUnit(p_, c0);
      std::uint32_t n = 0, x = 0;
      if (p_.ExpandAllRanges != 0 && !LocalityLevel() && !StreetLevel()) {
        m_.ShareResultQuota(p_, 0, &n, &x);
      }
      // n is the share of results for a candidate and x the number of shares that may be one
      // larger: with n 3 and x 1 this candidate may use 4.
      m_.ExpandCandidateRanges(p_, c0, static_cast<std::int32_t>(x != 0 ? n + 1 : n));
      if (p_.ResultCount > 1) {
        ZBRL::QuickSortPointers(p_.Candidates.Items(), p_.ResultCount, &CompareCandidatesForResult);
      }
      return false;
    } else if (c0.MatchFlags[kFlagZipKeyListed] != 0 || c0.MatchFlags[kFlagZipKey32] != 0) {
      return Complete(false);
    } else {
      return false;
    }
  } else if (c0.RankScore == 0) {
    if (Flag(kRunHasStreet) && R0().MatchFlags[kFlagNoResultCandidate] == 0) Digit(6, 5);
    return false;
  }
  // Weak city and general delivery.
  const CassParsedFields& in = p_.Parsed;
  const CassStandardFields& std = p_.Standard;
  const std::uint8_t* f = c0.MatchFlags;
  // A locality score of 5900 with a street code of 9700 is rejected once one of the two city
  // conditions holds. A street code of 9800 or more outweighs the weak city.
  if (f[kFlagCityKept] == 0 && c0.LocalityScore < 6000 &&
      (f[kFlagCityFromReference] != 0 || (Empty(in.Zip) && f[kFlagFirstTwoZipDigits] != 0)) &&
      c0.Parts.Codes[0] < 9800) {
    return Reject7();
  }
  if (LocalityLevel()) {
    const bool general = Is(c0.RecordType, "G");
    // A general delivery record without a listed ZIP code gets three chances, tried in order: the
    // standardized ZIP with the typed city, the same ZIP with the standardized city, then the
    // typed ZIP with the candidate's own city. The first two overwrite the candidate's ZIP and
    // city, so the pair must be confirmed beforehand.
    if (general && f[kFlagZipKeyListed] == 0 && f[kFlagZipKey32] == 0) {
      if (Pair(std.Zip, in.City)) {
        c0.Zip.Set(std.Zip);
        c0.City.Set(in.City);
        c0.LocalityLastLine.Set(in.City);
        c0.MatchScore = 10000;
      } else if (Upper(in.City).Differs(std.City) && Pair(std.Zip, std.City)) {
        c0.Zip.Set(std.Zip);
        c0.City.Set(std.City);
      } else if (Flag(kRunZipPresent) && Empty(in.City) &&
                 (Empty(in.State) || std.State.Equals(c0.State.Get())) &&
                 Pair(in.Zip, c0.City.Get())) {
        c0.MatchFlags[kFlagZipPairListed] = c0.MatchFlags[kFlagZipKeyListed] = 1;
      } else {
        return Reject6();
      }
    } else if (general && f[kFlagPairAlternate] == 0 && f[kFlagZipKey32] == 0 &&
               !Flag(kRunZipPresent)) {
      return false;
    }
  }
  go = Go::kRule6;
  return false;
}

// Looks for a ZIP code that contradicts the input while the city names differ too. A city that
// needs no check, or raises no doubt, passes on to OpenChoice.
bool Choice::CityCheck(Go& go) {
  CassCandidate& c0 = C(0);
  const CassParsedFields& in = p_.Parsed;
  const std::uint8_t* f = c0.MatchFlags;
  go = Go::kRule7;
  // Only locality scores of 0 and 8000 are examined further; any other score, like any other
  // condition here, settles the city.
  if (f[kFlagCityKept] != 0 || (c0.LocalityScore != 0 && c0.LocalityScore != 8000) ||
      Empty(in.City) || !c0.City.Get().Differs(Upper(in.City)) || f[kFlagPairAlternate] != 0) {
    return false;
  }
  // The request asks no separate city check, so only a ZIP code that
  // disagrees with both of the request's puts the city in doubt.
  const bool doubt = Flag(kRunZipPresent) && c0.Zip.Get().Differs(in.Zip) &&
                     c0.Zip.Get().Differs(p_.Standard.Zip);
  if (!doubt) return false;
  if (f[kFlagWithdrawn] != 0 && c0.Parts.Codes[0] != 10000) {
    Unresolved();
    go = Go::kReturn;
    return false;
  }
  if (f[kFlagSpecialStreet] != 0) return false;
  if (Flag(kRunCityPairCheck) && Pair(p_.Standard.Zip, in.City)) {
    if (c0.Parts.Codes[0] < 9800) {
      Reject7();
      if (!Interactive()) {
        go = Go::kReturn;
        return false;
      }
      // A rank of 1 keeps the candidate in play without letting it win: Decision and Tie send
      // ranks of 1 or less to Low, while Suggestions leaves out rank 0 alone.
      c0.RankScore = 1;
    }
    return false;
  }
  Digit(0, 7);
  Digit(2, 7);
  if (Interactive() && Count() != 1) {
    c0.RankScore = 1;
    open_ = true;
    // With several candidates the open choice leads on to the lead rule.
    go = Go::kRule7;
    return false;
  }
  go = Go::kReturn;
  return false;
}

// Decides whether the best candidate may be preferred over its rivals, and sends a single
// candidate to the closing rule in Run and several to Lead.
bool Choice::OpenChoice(Go& go) {
  const bool localityRule = !Certified() && LocalityLevel();
  if (!localityRule) {
    open_ = true;
    go = Count() == 1 ? Go::kRule9 : Go::kRule8;
    return false;
  }
  if (Count() == 1) {
    go = Go::kRule9;
    return false;
  }
  go = Go::kRule8;
  const CassParsedFields& in = p_.Parsed;
  // Without a typed ZIP code nothing separates localities of the same name, so the choice is
  // closed and Decision cannot complete on a rank difference.
  if (Empty(in.Zip)) {
    open_ = false;
    return false;
  }
  const CassCandidate& c0 = C(0);
  const CassCandidate& c1 = C(1);
  auto own = [this, &in](const CassCandidate& c) {
    return c.Zip.Get().Equals(p_.Standard.Zip) && !Pair(c.Zip.Get(), in.City);
  };
  auto other = [this, &in](const CassCandidate& c) {
    return c.Zip.Get().Differs(p_.Standard.Zip) && Pair(c.Zip.Get(), in.City);
  };
  // The choice closes when the evidence is split within one state: one candidate has the input's
  // ZIP code but does not pair with the typed city, and the other pairs with that city under a
  // different ZIP code.
  open_ = !(Same(c0.State, c1.State) && ((own(c0) && other(c1)) || (own(c1) && other(c0))));
  return false;
}

// Completes at once when a perfect street leaves the best candidate as the one of the first two
// with a carrier route, or when it has no rival. Otherwise it determines lead_ for Decision.
bool Choice::Lead(Go& go) {
  CassCandidate& c0 = C(0);
  go = Go::kReturn;
  if (s_.PerfectStreetSeen && Count() > 1 && !Empty(c0.CarrierRoute) && Empty(C(1).CarrierRoute)) {
    if (Interactive() && !Pair(c0.Zip.Get(), c0.City.Get())) return Reject6();
    R0().MatchFlags[kFlagBaseBonus] = c0.MatchFlags[kFlagBaseBonus];
    return Complete(true);
  }
  if (Count() < 2) return Complete(true);
  // Rivals are walked while they lie less than 11 behind. With ranks 9000, 8995 and 8990 the
  // differences are 5 and 10, and the 10 denies an H record its lead if the third has another
  // street or ZIP code. In the other cases lead_ becomes true, even for equal ranks.
  std::uint32_t d = c0.RankScore - C(1).RankScore;
  for (std::uint64_t j = 1; d < 11; ++j) {
    const CassCandidate& cj = C(j);
    if (d == 10 && Is(c0.RecordType, "H") &&
        (!Same(c0.Parts.WholeStreet, cj.Parts.WholeStreet) || !Same(c0.Zip, cj.Zip))) {
      lead_ = false;
      open_ = false;
      go = Go::kRule10;
      return false;
    }
    if (j + 1 >= Count()) break;
    d = c0.RankScore - C(j + 1).RankScore;
  }
  lead_ = true;
  go = Go::kRule10;
  return false;
}

// Certified runs go through the near-tie rules, other runs try a direct completion first. Both
// fall back on Tie, then Low, then NoDecision.
bool Choice::Decision() {
  CassCandidate& c0 = C(0);
  if (!Certified()) {
    if (c0.RankScore <= 1) return Low();
    // Lead passes on only two or more candidates, so a second one exists here and in the tie
    // rules.
    const CassCandidate& c1 = C(1);
    // Equal ranks still count as apart when the best has a nonzero match kind that its rival
    // lacks, except for rank class 4 or rank level 10.
    const bool apart = c1.RankScore != c0.RankScore ||
                       (c0.MatchKind != 0 && c0.MatchKind != c1.MatchKind && c0.RankClass != 4 &&
                        c0.RankLevel != 10);
    if (open_ && apart && (!Interactive() || LocalityLevel() || StreetLevel() || c0.MatchKind != 0)) {
      return Complete(true);
    }
    return Tie();
  }
  m_.GetCommonRouteOfPair(R0().CarrierRoute);
  return lead_ ? NearTie() : Difference200();
}

// Needs a lead, a rank above 1 and some difference between the first two. With equal ranks and
// record types, unit states 3 and 2 are enough: match kind 4 then completes, match kind 1 goes to
// Low.
bool Choice::Tie() {
  const CassCandidate& c0 = C(0);
  if (!lead_ || c0.RankScore <= 1) return Low();
  const CassCandidate& c1 = C(1);
  bool apart = c0.RankScore != c1.RankScore || !Same(c0.RecordType, c1.RecordType);
  if (!apart) {
    apart = (c0.UnitState == 3 && c1.UnitState != 3) || !Same(c0.TimeZone, c1.TimeZone) ||
            (Flag(kRunHasPoBox) && Flag(kRunHasStreet));
  }
  if (apart && c0.MatchKind > 1) return Complete(true);
  return Low();
}

bool Choice::Low() {
  const CassCandidate& c0 = C(0);
  if (!(open_ && LocalityLevel()) || c0.RankScore == 0) return NoDecision();
  const CassStandardFields& std = p_.Standard;
  // A rival with a rank makes the city matter: the standardized ZIP must pair with the city as
  // typed or as standardized. Without such a rival the best is completed unchecked.
  if (Count() > 1 && C(1).RankScore != 0 && !Pair(std.Zip, p_.Parsed.City)) {
    return Pair(std.Zip, std.City) ? Complete(true) : NoDecision();
  }
  return Complete(true);
}

// Treats a gap of exactly 200 between different finance numbers as undecided: 9200 against 9000 is
// left unresolved, 9201 against 9000 goes to Tie.
bool Choice::Difference200() {
  const CassCandidate& c0 = C(0);
  const CassCandidate& c1 = C(1);
  if (c0.RankScore - c1.RankScore != 200 || Same(c0.FinanceNumber, c1.FinanceNumber) ||
      Flag(kRunNoRankDifferenceRule) || Flag(kRunPuertoRico)) {
    return Tie();
  }
  Unresolved();
  R0().MatchFlags[kFlagListedAlternative] = C(0).MatchFlags[kFlagListedAlternative] = 1;
  if (!Empty(p_.Parsed.UnitNumber1)) UnitCodes(true);
  return false;
}

bool Choice::NearTie() {
  const CassCandidate& c0 = C(0);
  const CassCandidate& c1 = C(1);
  // The two ranks are put in order first, because their difference is unsigned and would wrap to a
  // huge value if the second were higher.
  const std::uint32_t high = c0.RankScore > c1.RankScore ? c0.RankScore : c1.RankScore;
  const std::uint32_t low = c0.RankScore > c1.RankScore ? c1.RankScore : c0.RankScore;
  // With a city alternative and a shared ZIP or city, 9400 and 9000 are handled as a tie. Without
  // them, unequal ranks leave for Difference200.
  const bool close = high - low < 500 && (!Empty(c0.CityAlternative) || !Empty(c1.CityAlternative)) &&
                     (Same(c0.Zip, c1.Zip) || Same(c0.City, c1.City));
  if (!close && c1.RankScore != c0.RankScore) return Difference200();
  if (c0.MismatchCount != c1.MismatchCount || c0.DpvConfirmation != c1.DpvConfirmation ||
      c0.MatchKind != c1.MatchKind || c0.RankClass != c1.RankClass ||
      c0.RankLevel != c1.RankLevel || c0.Parts.Codes[0] != c1.Parts.Codes[0]) {
    return Difference200();
  }
  if (Flag(kRunHasPoBox) && Flag(kRunHasStreet)) return Complete(true);
  if (!Empty(c0.Parts.ExtraTexts[12]) && !Empty(c1.Parts.ExtraTexts[12]) &&
      c0.Parts.Codes[1] != 1 && c0.Parts.Codes[1] != 7) {
    // Index 0 makes Ambiguous compare the best with itself, so the street and urbanization digits
    // stay untouched.
    return Ambiguous(0);
  }
  const std::uint64_t n = m_.ConfirmLeadingCandidates(p_, 0);
  if (n == 0) return TieBreak(0);
  // n serves as the index of the last confirmed candidate, so n + 1 entries are sorted, capped at
  // the count. The best is looked up afterwards, since the sort may change it.
  SortByRank(n + 1 < Count() ? n + 1 : Count());
  const CassCandidate& first = C(0);
  for (std::uint64_t j = 1; j <= n && j < Count(); ++j) {
    if (CandidatesEqual(C(j), first)) continue;
    // k runs from the first differing candidate to the last one sharing the best rank. With ranks
    // 9000, 9000, 9000, 8800, n of 3 and a difference first at index 2, k stays 2 and TieBreak(2)
    // follows. If index 2 had 8900, the best would be completed.
    std::uint64_t k = j;
    while (k + 1 <= n && k + 1 < Count() && C(k + 1).RankScore == first.RankScore) ++k;
    if (C(1).RankScore == first.RankScore && C(k).RankScore == first.RankScore) return TieBreak(k);
    return Complete(true);
  }
  return Complete(true);
}

// Compares the best with the candidate at k and with the second one. The first rule that applies
// decides, so their order matters; when none applies, the best is completed.
bool Choice::TieBreak(std::uint64_t k) {
  CassCandidate& c0 = C(0);
  const CassCandidate& ck = C(k);
  const CassCandidate& c1 = Count() > 1 ? C(1) : c0;
  auto agree = [&c0](const CassCandidate& c, bool route) {
    return (!route || Same(c.CarrierRoute, c0.CarrierRoute)) && Same(c.Zip4, c0.Zip4) &&
           Same(c.RecordType, c0.RecordType) && Same(c.City, c0.City) &&
           Same(c.FinanceNumber, c0.FinanceNumber);
  };
  auto streetDiffers = [&c0](const CassCandidate& c) {
    return !Same(c.CarrierRoute, c0.CarrierRoute) || !Same(c.FinanceNumber, c0.FinanceNumber) ||
           !Same(c.Parts.PreDirectional, c0.Parts.PreDirectional) ||
           !Same(c.Parts.StreetName, c0.Parts.StreetName) ||
           !Same(c.Parts.StreetSuffix, c0.Parts.StreetSuffix) ||
           !Same(c.Parts.PostDirectional, c0.Parts.PostDirectional);
  };
  const ByteString unit = Upper(p_.Parsed.UnitType1);
  if (Is(c0.RecordType, "H") && Is(ck.RecordType, "H") && c0.UnitDesignator1.Get().Differs(unit) &&
      !Same(c0.UnitDesignator1, ck.UnitDesignator1)) {
    // Lowering the whole tied group lets a candidate behind it move up: 12000, 12000 and 9500
    // become 8900, 8900 and 9500. Complete then uses whichever stands first after the sort.
    for (std::uint64_t i = 0; i <= k; ++i) C(i).RankScore -= 3100;
    SortByRank(Count());
    return Complete(true);
  }
  // Must precede the full agreement test below, which would complete these same candidates when
  // their routes agree too.
  if (Flag(kRunHasPoBox) && !Flag(kRunZipPresent) && agree(ck, false) && agree(c1, false)) {
    return Ambiguous(k);
  }
  if (ck.MatchFlags[kFlagBaseBonus] != 0 && c0.MatchFlags[kFlagBaseBonus] != 0) return Ambiguous(k);
  // Route, ZIP+4, record type, city and finance number all agree, so the choice makes no
  // difference to these values.
  if (agree(ck, true) && agree(c1, true)) return Complete(true);
  if (streetDiffers(ck) || streetDiffers(c1)) return Ambiguous(k);
  if ((!Same(ck.Urbanization, c0.Urbanization) || !Same(c1.Urbanization, c0.Urbanization)) &&
      (c0.UnitState == ck.UnitState || c0.UnitState == c1.UnitState)) {
    return Ambiguous(k);
  }
  if (Flag(kRunPuertoRico) && !Same(ck.Zip4, c0.Zip4) && Empty(p_.Parsed.Urbanization) &&
      (c0.UnitState == ck.UnitState || c0.UnitState == c1.UnitState)) {
    return Ambiguous(k);
  }
  const bool sameNotes = Same(ck.DpvFootnote1, c0.DpvFootnote1) && Same(ck.DpvFootnote2, c0.DpvFootnote2);
  if ((c0.DpvConfirmation == 1 || c0.MatchFlags[kFlagUnresolved] != 0) && sameNotes) {
    return Ambiguous(k);
  }
  if (Same(ck.RecordType, c0.RecordType) && !Is(c0.RecordType, "F") && !Is(c0.DpvFootnote2, "F1") &&
      sameNotes && !Same(ck.Zip4, c0.Zip4)) {
    if (Is(c0.DpvFootnote2, "BB")) {
      CassCandidate* pair[2] = {&c0, &C(k)};
      for (int i = 0; i < 2; ++i) {
        // Unit state 3 beats state 2, whichever of the two has it. If the best has 2 and its rival
        // 3, the second pass adds 1000 to the rival before the sort, so that it can move to the
        // front for Complete.
        if (pair[i]->UnitState == 3 && pair[1 - i]->UnitState == 2) {
          pair[i]->RankScore += 1000;
          SortByRank(Count());
          return Complete(true);
        }
      }
      SortByRank(Count());
      return Ambiguous(k);
    }
    if (Is(c0.DpvFootnote2, "CC")) {
      // Sorting comes between promotion and completion because Complete takes the candidate that
      // stands first at that moment.
      const bool promoted = m_.PromoteHighRiseDefault(k);
      SortByRank(Count());
      return promoted ? Complete(true) : Ambiguous(k);
    }
    SortByRank(Count());
    return Ambiguous(k);
  }
  return Complete(true);
}

// Ends a tie without a winner: marks it unresolved and records in the digits where the tied
// candidates differ. The unit codes are called even without a unit number, since match kind 2
// still sets digit 8.
bool Choice::Ambiguous(std::uint64_t k) {
  Unresolved();
  R0().MatchFlags[kFlagListedAlternative] = C(0).MatchFlags[kFlagListedAlternative] = 1;
  UnitCodes(!Empty(p_.Parsed.UnitNumber1));
  const CassCandidate& c0 = C(0);
  // An index past the end falls back to the best itself, which then shows no difference.
  const CassCandidate& ck = C(k < Count() ? k : 0);
  if (!Same(c0.Parts.WholeStreet, ck.Parts.WholeStreet)) Digit(6, 5);
  if (!Same(c0.Urbanization, ck.Urbanization)) Digit(3, 5);
  return false;
}

// Keeps certified runs away from Several: they end unresolved and get no suggestion list.
bool Choice::NoDecision() {
  if (Certified()) {
    Unresolved();
    if (!Empty(p_.Parsed.UnitNumber1)) UnitCodes(true);
    return false;
  }
  return Several();
}

bool Choice::Several() {
  if (Count() < 2) return Complete(true);
  CassCandidate& c0 = C(0);
  const CassCandidate& c1 = C(1);
  if (c0.RankScore == c1.RankScore && Is(c0.RecordType, "H")) {
    std::uint64_t k = 0;
    while (k + 1 < Count() && C(k + 1).RankScore == c0.RankScore) ++k;
    // Some candidate must follow the tied group: ranks 9000, 9000, 8000 give k 1 and qualify,
    // 9000, 9000 alone do not. The promotion is tried last, once all other conditions hold.
    if (k + 1 < Count() && c0.RankClass == 0 && C(k).RankClass == 0 && c0.RankLevel >= 1 &&
        C(k).RankLevel >= 1 && m_.PromoteHighRiseDefault(k)) {
      SortByRank(Count());
      return Complete(true);
    }
  }
  R0().MatchFlags[kFlagListedAlternative] = 1;
  UnitCodes(true);
  if (!Same(C(0).Parts.WholeStreet, C(1).Parts.WholeStreet)) Digit(6, 5);
  if (!Same(C(0).Urbanization, C(1).Urbanization)) Digit(3, 5);
  if (Interactive()) {
    Suggestions();
    return false;
  }
  const CassCandidate& a = C(0);
  const CassCandidate& b = C(1);
  // A street-level match on one ZIP code and street is completed when the input had a ZIP code.
  // Otherwise every candidate has to share that ZIP, as a single different one leaves the ZIP
  // undecided.
  if (StreetLevel() && Same(a.Zip, b.Zip) && Same(a.Parts.WholeStreet, b.Parts.WholeStreet)) {
    if (Flag(kRunZipPresent)) return Complete(true);
    for (std::uint64_t i = 1; i < Count(); ++i) {
      if (!Same(C(i).Zip, a.Zip)) return false;
    }
    return Complete(true);
  }
  // Last chance for an open tie: if everything compared here is equal, either candidate stands for
  // the same address range and the first is taken.
  if (open_ && !LocalityLevel() && !StreetLevel() && !Certified() && a.RankScore != 0 &&
      a.RankScore == b.RankScore && a.MismatchCount == b.MismatchCount &&
      a.MatchKind == b.MatchKind && a.RankClass == b.RankClass && a.RankLevel == b.RankLevel &&
      a.Parts.Codes[0] == b.Parts.Codes[0] && Same(a.Zip4, b.Zip4) && Same(a.State, b.State) &&
      Same(a.Parts.WholeStreet, b.Parts.WholeStreet)) {
    return Complete(true);
  }
  return false;
}

// Fills the request's result list from the candidates in result order, within the maximum count,
// expanding ranges where a candidate has no number of its own, and drops a result that repeats the
// one before it.
void Choice::Suggestions() {
  ZBRL::QuickSortPointers(m_.m_candidates.Items(), Count(), &CompareCandidatesForResult);
  const CassCandidate& c0 = C(0);
  const CassParsedFields& in = p_.Parsed;
  std::int32_t threshold = kSuggestionThreshold;
  // With neither number in the input, a best score of 5200 becomes the threshold, so the first
  // candidate is not shut out by its score.
  if (Empty(in.PrimaryNumber) && Empty(in.DualBoxNumber) && c0.MatchScore < threshold) {
    threshold = c0.MatchScore;
  }
  std::uint32_t n = 0, x = 0;
  if (p_.ExpandAllRanges != 0 && !LocalityLevel() && !StreetLevel()) {
    m_.ShareResultQuota(p_, threshold, &n, &x);
  }
  if (p_.ResultCount == 0) p_.ResultCount = 1;  // the first result is always there
  const std::uint64_t max = p_.MaxResultCount;
  const std::uint64_t limit = max < Count() ? max : Count();
  bool full = false;
  for (std::uint64_t j = 0; j < limit; ++j) {
    if (p_.ResultCount >= max) {
      full = true;
      break;
    }
    CassCandidate& cj = C(j);
    // Stopping instead of skipping relies on the sort above having put the better scores first.
    if (cj.MatchScore < threshold) break;
    if (cj.RankScore == 0 || (!Empty(C(0).Zip4) && Empty(cj.Zip4))) continue;
    m_.ApplyInputUnit(p_, cj);
    cj.MatchFlags[kFlagListedAlternative] = 1;
    if (Empty(cj.PrimaryNumber) && !Empty(cj.NamesText)) {
      // A larger share is used up only when the expansion succeeds, so a failed one leaves it for
      // a later candidate.
      if (m_.ExpandCandidateRanges(p_, cj, static_cast<std::int32_t>(x != 0 ? n + 1 : n)) && x != 0) {
        --x;
      }
    } else {
      // The first candidate fills the slot already counted. Later ones raise the count first, for
      // example from 1 to 2, and are written at index 1.
      if (!(j == 0 && p_.ResultCount <= 1)) ++p_.ResultCount;
      CassCandidate& last = *p_.Candidates[p_.ResultCount - 1];
      m_.CompleteCandidate(p_, last, cj, true);
      DispatchCassStep(&m_.m_pEmbeddedTables, p_, p_.ResultCount - 1, kStepRangeCompletion);
    }
    if (p_.ResultCount > 1) {
      CassCandidate& last = *p_.Candidates[p_.ResultCount - 1];
      const CassCandidate& before = *p_.Candidates[p_.ResultCount - 2];
      // Only the directly preceding result is compared. The numbers of a dropped entry are cleared
      // because its slot stays in the list and may be filled again, and a count back at 1 means
      // there is no alternative to flag.
      if (Same(last.PrimaryNumber, before.PrimaryNumber) &&
          Same(last.DualBoxNumber, before.DualBoxNumber) && Same(last.Zip, before.Zip) &&
          Same(last.Zip4, before.Zip4)) {
        ClearLazy(last.PrimaryNumber);
        ClearLazy(last.DualBoxNumber);
        --p_.ResultCount;
        if (p_.ResultCount == 1) {
          R0().MatchFlags[kFlagListedAlternative] = 0;
          cj.MatchFlags[kFlagListedAlternative] = 0;
        }
      }
    }
  }
  // Set only if the list was full while a candidate within the limit still waited.
  if (full) p_.CountOverflow = 1;
}

// Puts the best candidate first, then lets each rule choose the next. The entry rule depends on
// whether the run is certified.
bool Choice::Run() {
  SortByRank(Count());
  CassCandidate& c0 = C(0);
  const ByteString& lastState = p_.Standard.State;
  if (Flag(kRunHasMilitaryBox) && !Empty(c0.State) &&
      (Is(lastState, "AE") || Is(lastState, "AP") || Is(lastState, "AA")) &&
      !Is(c0.State, "AE") && !Is(c0.State, "AP") && !Is(c0.State, "AA")) {
    // Cleared before the rules run, because Certified3 takes the flag as a reason not to treat the
    // input as a plain street address.
    p_.RunFlags[kRunHasMilitaryBox] = 0;
  }
  Go go = Go::kReturn;
  bool result = Certified() ? Certified3(go) : NonCertified45(go);
  if (go == Go::kRule6) result = CityCheck(go);
  if (go == Go::kRule7) result = OpenChoice(go);
  if (go == Go::kRule8) result = Lead(go);
  // The end for a single candidate: a carrier route or an interactive run is enough to complete
  // it, otherwise it stays unresolved.
  if (go == Go::kRule9) {
    if (!Empty(c0.CarrierRoute)) {
      R0().MatchFlags[kFlagBaseBonus] = c0.MatchFlags[kFlagBaseBonus];
      return Complete(true);
    }
    if (Interactive()) return Complete(true);
    Unresolved();
    return false;
  }
  if (go == Go::kRule10) result = Decision();
  return result;
}

}  // namespace

bool CassMatcher::ChooseFinalCandidate(CassProcessor& p, bool firstPass) {
  m_stCountAtFinalStage = m_stCandidatesAdded;
  FinalScoring scoring;
  if (!ScoreFinalCandidates(*this, p, firstPass, scoring)) return false;
  // The rules use the request's first result without testing for it, so an empty list has to stop
  // here.
  if (p.Candidates.Count() == 0) return false;
  return Choice(*this, p, scoring).Run();
}

}  // namespace QV
