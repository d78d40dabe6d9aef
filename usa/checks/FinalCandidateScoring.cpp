// ScoreFinalCandidates: the scores the final choice orders the candidates
// by. The rank score is a sum of terms whose weights lie far apart, so that
// a term of a higher class outweighs every lower one: 321,000 and 100,000
// for firm, high-rise and primary-number classes, 32,000 to 39,300 for firm
// and unit agreement, 11,000 to 15,000 for the kind of unit match, 10,000
// for perfect sub-scores, single points to break ties.
//
// The request's texts read here: the parsed city, state, ZIP code, add-on,
// primary number, first unit, box number and general delivery (Parsed), the
// last-line city, state and ZIP code, the primary number and units and the
// second street reading (Standard), the delivery line and second firm line
// as entered (Input), and the alias streets gathered in LookupStrings.
// Candidate values by role: the match score (MatchScore), the city score
// (LocalityScore), the last-line score (UrbanizationState), the firm scores
// (FirmScore, UnitFirmScore), the correction count (MismatchCount), the unit
// match kind (MatchKind), the unit status (UnitState), the primary and
// secondary match classes (RankLevel, RankClass) and the street score
// (Parts.Codes[0]).
#include <algorithm>

#include "usa/CassProcessor.h"
#include "usa/checks/FinalStageNames.h"
#include "usa/checks/FinalStage.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace FinalStage;


// A deferred work item is searched when its kind flags share at least one bit with this mask.
constexpr std::uint32_t kSearchedKinds =
    kWorkItemStreetKey | kWorkItemPoBoxKey | kWorkItemGeneralDeliveryKey;


// Rank either raises this street score to 10000, when the city score is perfect and the city came
// from the reference, or takes 100,000 or more off the rank.
constexpr std::int32_t kSpecialStreetScore = 7023;

// One object scores one pass over the candidates. The fields below carry over from one candidate
// to the next, so the order of the candidates affects the result.
class Scoring : StageAccess {
 public:
  Scoring(CassMatcher& m, CassProcessor& p, FinalScoring& out) : StageAccess(m, p), out_(out) {}

  void Run();

 private:

  bool AliasKept(CassCandidate& c);
  bool Base(CassCandidate& c, std::uint32_t& base);
  bool PassesReset(const CassCandidate& c);
  std::uint32_t Rank(CassCandidate& c, std::uint32_t base, bool& unitFlag);
  void Penalties(CassCandidate& c);
  std::uint32_t Preference(const CassCandidate& c, std::uint32_t r);
  std::int32_t Validate(CassCandidate& c, std::int32_t r, bool unitFlag);
  bool UnitTestFails(const CassCandidate& c) const;

  FinalScoring& out_;
  // How strictly a candidate is judged: 3 for a certified run or one with no narrower scope, 2 for
  // delivery-point scope, 1 for street, 0 for locality. Several deductions below apply at 3 alone.
  int level_ = 3;
  // Becomes true once a candidate up to the current one has a rank score other than 0, and then
  // stays true. Base uses it to decide whether an incomplete locality-level candidate may still be
  // ranked.
  bool earliestScoredSeen_ = false;
  // Set at most once per pass, by Base; from then on PassesReset filters the candidates that
  // follow.
  bool statusResetDone_ = false;
};

// The alias re-check of a candidate found through a street alias: whether
// it stays in the running.
bool Scoring::AliasKept(CassCandidate& c) {
  UsAddressParts& parts = c.Parts;
  const bool needsCheck = parts.Marks[kMarkNeedsAliasCheck] != 0;
  // Without a ZIP code the candidate survives only while its alias check is still pending.
  // Otherwise its match score falls from 10000 to 5000 and it loses its rank.
  if (Empty(c.Zip)) {
    if (needsCheck) return true;
    c.MatchScore -= 5000;
    c.RankScore = 0;
    return false;
  }
  // The street was found again among the alias streets of the request.
  bool hit = false;
  // The count is capped at the array's capacity so that the loop cannot read past LookupStrings.
  const std::uint32_t n = std::min<std::uint32_t>(p_.LookupStringCount, CassProcessor::kLookupStringCount);
  for (std::uint32_t i = 0; i < n; ++i) {
    if (p_.LookupStrings[i].Equals(parts.WholeStreet.Get())) {
      hit = true;
      break;
    }
  }
  // Run calls this when at least one of the two alias marks is set, so here the alias was matched
  // earlier and has to be among the request's alias streets to stay.
  if (!needsCheck) {
    if (hit) return true;
    c.MatchScore -= 5000;
    c.RankScore = 0;
    return false;
  }
  if (!hit) return true;
  parts.Marks[kMarkAliasMatched] = 1;
  c.MatchFlags[kFlagStreetRefresh] = 1;
  parts.Marks[4] = parts.Marks[6] = parts.Marks[7] = 0;
  bool altReading = false;
  for (int f = kRunAltFirst; f <= kRunAltLast; ++f) altReading = altReading || Flag(f);
  std::int32_t& score = parts.Codes[0];
  const UsAddressParts& alt = p_.Standard.Parts;
  if (!altReading) {
    // A confirmed alias lifts the street score to at least 9900, then loses 50 for a directional
    // the request did not give: 9700 becomes 9900, then 9850. The else-if keeps the loss at 50
    // even when both directionals are missing from the request.
    score = std::max(score, 9900);
    if (!Empty(parts.PreDirectional) && Empty(alt.PreDirectional)) {
      score -= 50;
    } else if (!Empty(parts.PostDirectional) && Empty(alt.PostDirectional)) {
      score -= 50;
    }
  } else {
    score = std::max(score, 8900);
  }
  return true;
}

// The base of the rank score; false when the candidate gets no rank score
// in this run.
bool Scoring::Base(CassCandidate& c, std::uint32_t& base) {
  const std::int32_t street = c.Parts.Codes[0];
  // The large base keeps ranked candidates far above 0, so that the deductions in Rank order them
  // without pushing them out.
  base = 10000000;
  if (!Empty(c.CarrierRoute) && !Empty(c.City)) return true;
  if (Interactive()) {
    if (!Empty(c.CarrierRoute) || LocalityLevel() || StreetLevel()) return true;
    c.MatchScore -= 100;
    // An incomplete candidate in an interactive run stays visible but starts 500,000 lower than a
    // complete one.
    base = 9500000;
    return true;
  }
  if (!Certified() && ((!earliestScoredSeen_ && LocalityLevel()) || (StreetLevel() && street > 7499))) {
    return true;
  }
  // This candidate gets no rank either way. A near-perfect street whose ZIP code came from the
  // input only switches on the filter in PassesReset for the later candidates.
  if (!statusResetDone_ && street > 9899 && c.MatchFlags[kFlagPerfectStreet] != 0 &&
      !Empty(p_.Parsed.Zip) &&
      (c.MatchFlags[kFlagZipFromInput13] != 0 || c.MatchFlags[kFlagZipFromInput14] != 0)) {
    statusResetDone_ = true;
    if (p_.ElementStatus.GetDigit1(6) == 3) Digit(6, 0);
  }
  return false;
}

// After a status reset only candidates of the last line's ZIP code, or
// those that do not contradict it, are scored.
bool Scoring::PassesReset(const CassCandidate& c) {
  if (!statusResetDone_) return true;
  const CassCandidate& c0 = C(0);
  const ByteString& lastLineZip = p_.Standard.Zip;
  if (c0.MatchFlags[kFlagZipFromInput14] != 0 && c0.MatchFlags[kFlagZipFromInput13] == 0 &&
      c.Zip.Get().Equals(lastLineZip)) {
    return true;
  }
  if (c.Parts.Marks[kMarkOtherZip] != 0) return false;
  // What is refused here is a candidate in another ZIP code that has no directional at all
  // although the request gave a leading one.
  return !(lastLineZip.Differs(c.Zip.Get()) && Empty(c.Parts.PreDirectional) &&
           Empty(c.Parts.PostDirectional) && !Empty(p_.Parsed.Parts.PreDirectional));
}

bool Scoring::UnitTestFails(const CassCandidate& c) const {
  // At street and locality level the unit and number are not held against the candidate. Above
  // that, an empty unit field in the candidate is no conflict, but the primary number has to be
  // equal to the request's in upper case.
  if (level_ <= 1) return false;
  if (!Empty(c.UnitNumber1) && c.UnitNumber1.Get().Differs(Upper(p_.Parsed.UnitNumber1))) return true;
  if (!Empty(c.UnitDesignator1) && c.UnitDesignator1.Get().Differs(Upper(p_.Parsed.UnitType1))) {
    return true;
  }
  return c.PrimaryNumber.Get().Differs(Upper(p_.Parsed.PrimaryNumber));
}

// The sum is unsigned, so a deduction larger than the total wraps around; Run relies on the cast
// to signed to see that as a negative score. `street` is a reference: raising it here changes the
// candidate, and Validate reads the changed value.
std::uint32_t Scoring::Rank(CassCandidate& c, std::uint32_t base, bool& unitFlag) {
  const CassParsedFields& in = p_.Parsed;
  const std::int32_t primary = c.RankLevel;
  const std::int32_t secondary = c.RankClass;
  std::int32_t& street = c.Parts.Codes[0];
  const std::uint8_t* f = c.MatchFlags;
  std::uint32_t r = base + (f[kFlagBaseBonus] != 0 ? 1001 : 0);
  // Firm and unit.
  if (f[kFlagFirmUnit] != 0 && !Flag(kRunZipPresent) && !Empty(in.UnitType1)) {
    // The two terms add up: a firm record with both classes 0 and a reference firm gains 32000 +
    // 39300 = 71300.
    if (Is(c.RecordType, "F")) r += 32000;
    if (primary == 0 && secondary == 0) r += Empty(c.ReferenceFirm) ? 36100 : 39300;
  }
  // High-rise and firm.
  if (f[kFlagParsedNumber] == 0) {
    // An equal add-on alone is not enough; the candidate also needs unit status 3 or a reference
    // firm before the firm record gets the dominant 321,000.
    if (Flag(kRunHasAddOn) && c.Zip4.Get().Equals(in.Zip4) &&
        (c.UnitState == 3 || !Empty(c.ReferenceFirm))) {
      if (Is(c.RecordType, "F")) {
        r += 321000;
        c.MatchFlags[kFlagSplitSecondaryText] = 1;
      }
    } else if (Is(c.RecordType, "H") && !Empty(c.ReferenceFirm) && c.FirmScore == 0 &&
               !Flag(kRunHasAddOn) && !Flag(kRunKeptAcrossReset) && Is(in.UnitType1, "#")) {
      r += 1;
    }
  }
  // Box.
  const bool boxAddress = Flag(kRunHasPoBox) && Flag(kRunHasStreet);
  if (boxAddress && Is(c.RecordType, "P")) r += 1;
  if (f[kFlagFirmUnit] != 0 && f[kFlagParsedNumber] != 0 && c.UnitState == 0) {
    r -= 30;
  } else if (c.UnitState > 1) {
    r += 10;
  }
  // Primary number.
  if (primary == 0) {
    // Class 0 earns the full 4900 at all levels, whereas the deductions for classes 4 and 5 apply
    // at level 3 and also cost 50 points of match score.
    r += 4900;
  } else if (primary == 4 && level_ == 3) {
    c.MatchScore -= 50;
    r -= 9001;
  } else if (primary == 5 && level_ == 3) {
    c.MatchScore -= 50;
    r -= 2001;
  }
  if (primary == 6 && !p_.Standard.UnitNumber1.IsDigitsOrBlanks()) {
    const ByteString& unit = c.UnitNumber1.Get();
    // The empty test keeps an empty request unit from counting as contained. A request unit "A"
    // inside a candidate's "12A" costs 5006 instead of 3006.
    const bool inside = !Empty(p_.Standard.UnitNumber1) &&
                        unit.Find(p_.Standard.UnitNumber1, 0) != ByteString::kNotFound;
    r -= inside ? 5006 : 3006;
  }
  // Secondary number.
  if (secondary == 0) r += 4900;
  if (secondary == 4) r -= 5000;
  if (primary == 10) {
    r -= 5000;
  } else if (primary == 8 && level_ == 3) {
    c.MatchScore -= 250;
    r -= 2050;
  } else if (c.Parts.Marks[kMarkAliasMatched] == 0 && secondary == 2 && primary == 9 &&
             c.RecordFlags[1] == 0 && c.UnitListText.Get().GetLength() > 4 &&
             Empty(in.UnitNumber1) && level_ == 3) {
    if (Is(c.City, "FLUSHING")) {
      r += 3050;
    } else {
      r -= 2;
    }
  }
  // Kind of unit match.
  if (!Certified() && (LocalityLevel() || StreetLevel())) {
    unitFlag = true;
  } else {
    r += 10;  // the unit-range kind the matcher keeps is always 0
    unitFlag = true;
    switch (c.MatchKind) {
      case 0:
        // No kind of unit match wipes out the sum so far, including the base of ten million, so
        // the candidate drops far below those that kept theirs. Terms further down still change
        // the total.
        if (level_ > 1) {
          c.MatchScore -= 600;
          r = 0;
        }
        break;
      case 1: r += 11000; break;
      case 2: r += 100; break;
      case 12:
        if (Empty(c.UnitNumber1) && Empty(in.UnitType1)) {
          r += 14000;
        } else {
          if (UnitTestFails(c)) c.MatchScore -= 200;
          r += 100;
        }
        break;
      case 13: r += 15000; break;
      default:
        if (c.MatchKind >= 3 && c.MatchKind <= 11) {
          r += Flag(kRunPuertoRico) ? 11500 : 12000;
          // The range 3 to 11 keeps its rank bonus even when the unit or number text differs; the
          // difference shows in the match score, which loses 200.
          if (UnitTestFails(c)) {
            if (c.MatchKind == 5 && in.UnitNumber1.GetLength() > 1) r += 100;
            c.MatchScore -= 200;
          }
        }
        break;
    }
  }
  // Record name and primary number.
  const ByteString& line = p_.Input.DeliveryLine;
  const std::uint32_t hash = line.FindChar('#');
  // A "#" in the first place does not count: "#5 MAIN ST" gives index 0, "12 MAIN ST #5" gives 11.
  if ((hash != ByteString::kNotFound && hash >= 1) || Empty(c.UnitDesignator1)) {
    if (!Empty(c.ReferenceFirm) && c.ReferenceFirm.Get().Equals(c.Parts.WholeStreet.Get()) &&
        !(Is(c.RecordType, "F") && c.ReferenceFirm.Get().Equals(p_.Input.Organization2))) {
      r -= 12011;
    } else if (c.PrimaryNumber.Get().Differs(Upper(in.PrimaryNumber)) && c.UnitState < 2) {
      r -= !Flag(kRunHasPoBox) && c.Parts.Marks[7] == 0 ? 12001 : 1;
    }
  }
  // Corrections and street.
  r -= 3100 * c.MismatchCount;
  if (street == kSpecialStreetScore && c.LocalityScore == 10000 &&
      f[kFlagCityFromReference] != 0) {
    street = 10000;
    r += 10000;
  } else {
    if (f[kFlagSpecialStreet] != 0) {
      r -= 106000;
    } else if (street == kSpecialStreetScore) {
      r -= 100000;
    } else {
      // The first two letters of the city are enough for this small bonus; both lengths are
      // checked before the characters are read.
      const ByteString city = Upper(in.City);
      const ByteString& own = c.City.Get();
      if (own.GetLength() >= 2 && city.GetLength() >= 2 && own.GetCharAt(0) == city.GetCharAt(0) &&
          own.GetCharAt(1) == city.GetCharAt(1)) {
        r += 200;
      }
    }
    // The street score is added here and again in the sum below, so 9900 contributes 19800 and a
    // difference of one point moves the rank by two.
    r += static_cast<std::uint32_t>(street);
  }
  if (f[kFlagStreetBonus] != 0) r += 10000;
  // Scores of 4000 or less add nothing at all, so a weak city or last-line match does not lift a
  // candidate.
  if (c.LocalityScore > 4000) r += c.LocalityScore;
  if (c.UrbanizationState > 4000) r += static_cast<std::uint32_t>(c.UrbanizationState);
  if (c.LocalityScore == 0 && !Empty(c.CityAlternative)) r += 3;
  if (Flag(kRunPuertoRico) && Empty(c.Urbanization) && Empty(in.Urbanization)) r += 3;
  std::uint32_t boxes = 0;
  if (boxAddress && Is(c.RecordType, "P")) boxes = 1;
  // The unit firm score counts for a hundredth, 9000 giving 90, so it does little more than
  // separate near-equal candidates.
  r += c.StateScore + static_cast<std::uint32_t>(street) + static_cast<std::uint32_t>(c.FirmScore) +
       c.ZipScore + static_cast<std::uint32_t>(c.UnitFirmScore) / 100 + boxes;
  // ZIP agreement.
  if (!Empty(in.Zip)) {
    if (c.Zip.Get().Differs(in.Zip) && c.Zip.Get().Differs(p_.Standard.Zip)) {
      // A street score of 9950 or more on a plain street address outweighs the differing ZIP code
      // and earns 6500; otherwise the mismatch costs 1000.
      if (Flag(kRunHasStreet) && !Flag(kRunHasPoBox) && street > 9949) {
        r += 6500;
      } else {
        r -= 1000;
      }
    }
    if (c.Zip.Get().Equals(in.Zip) && c.LocalityScore == 10000) r += 7500;
  }
  // Street confidence.
  if (street == 10000 || out_.PerfectStreetSeen) {
    out_.PerfectStreetSeen = true;
    if (Empty(in.Zip) && f[kFlagFirmUnit] != 0 && Is(c.RecordType, "F")) r += 3100;
  } else if (c.Parts.Marks[kMarkAliasMatched] == 0 && level_ != 0) {
    c.MatchScore -= 1000 - street / 100;
  }
  if (boxes != 0 && level_ > 1) c.MatchScore -= 100;
  return r;
}

// Lowers the match score for missing or imperfect parts, mostly by 1000 less a hundredth of the
// sub-score: a last-line score of 9000 costs 910. The result may go below 0 here; Run raises it to
// 0 afterwards.
void Scoring::Penalties(CassCandidate& c) {
  const CassParsedFields& in = p_.Parsed;
  std::int32_t& score = c.MatchScore;
  if (Empty(c.Zip4) && (Certified() || level_ > 1)) score -= 1000;
  const std::int32_t zip = static_cast<std::int32_t>(c.ZipScore);
  if (zip == 0 || Empty(in.Zip)) {
    if (!(level_ == 0 && c.MatchFlags[kFlagZipPairListed] != 0)) score -= 500;
  } else if (zip < 10000) {
    // At locality level a listed ZIP pair excuses a partial ZIP score; at the other levels an
    // exactly equal ZIP code does.
    if ((level_ == 0 && c.MatchFlags[kFlagZipPairListed] == 0) ||
        (level_ != 0 && c.Zip.Get().Differs(in.Zip))) {
      score -= 1000 - zip / 100;
    }
  }
  const std::int32_t lastLine = c.UrbanizationState;
  // Both ends are left out: 10000 is perfect, and 0 carries no penalty here.
  if (lastLine >= 1 && lastLine <= 9999) score -= 1000 - lastLine / 100;
  const std::int32_t state = static_cast<std::int32_t>(c.StateScore);
  if (state == 0 || Empty(in.State)) {
    score -= 300;
  } else if (state < 9900) {
    score -= 1000 - state / 100;
  }
  const std::int32_t city = static_cast<std::int32_t>(c.LocalityScore);
  const bool otherCity = c.City.Get().Differs(Upper(in.City));
  if (city == 0 || Empty(in.City)) {
    // A city score of 0 costs nothing when the candidate's city still equals the request's in
    // upper case.
    if (otherCity) score -= 1000;
  } else if (city < 10000 && otherCity) {
    score -= 1000 - city / 100;
  }
  // The firm scores weigh a tenth of the others: 9000 costs 100 - 90 = 10, and at level 3 alone.
  if (c.FirmScore >= 1 && c.FirmScore <= 9999 && level_ == 3) score -= 100 - c.FirmScore / 100;
  if (c.UnitFirmScore >= 1 && c.UnitFirmScore <= 9999 && level_ == 3) {
    score -= 100 - c.UnitFirmScore / 100;
  }
}

std::uint32_t Scoring::Preference(const CassCandidate& c, std::uint32_t r) {
  // The preference matters only when the request holds both a box and a street; otherwise the rank
  // passes through unchanged.
  if (!Flag(kRunHasPoBox) || !Flag(kRunHasStreet)) return r;
  const ByteString& name = c.Parts.StreetName.Get();
  if (p_.StreetPriority != 0) {
    if ((Is(c.RecordType, "S") || Is(c.RecordType, "H") || Is(c.RecordType, "F")) &&
        !Empty(c.CarrierRoute) && !MatcherText::Contains(name, "PO BOX")) {
      p_.ElementStatus.SetDigit2(6, 10);
      // Returning here means that a candidate gets at most one of the two bonuses, and that the
      // street preference is tried first.
      return r + 20000;
    }
  }
  if (p_.DeliveryServicePriority != 0 && (Is(c.RecordType, "P") || Is(c.RecordType, "F")) &&
      !Empty(c.CarrierRoute) && MatcherText::StartsWith(name, "PO BOX")) {
    p_.ElementStatus.SetDigit2(10, 10);
    r += 20000;
  }
  return r;
}

// Each failed test replaces the score instead of lowering it, so a later failure overrides an
// earlier one. The tests also record their reason in the status digits.
std::int32_t Scoring::Validate(CassCandidate& c, std::int32_t r, bool unitFlag) {
  if (LocalityLevel() && c.MatchFlags[kFlagZipPairListed] != 0) return r;
  // An interactive run marks a refused candidate with 1 instead of 0: it ranks last but still
  // counts as scored.
  const std::int32_t reject = Interactive() ? 1 : 0;
  const ByteString& lastLineZip = p_.Standard.Zip;
  const ByteString& zip = c.Zip.Get();
  std::int32_t v = r;
  if (Certified() || Flag(kRunKeptAcrossReset)) {
    if (!Empty(lastLineZip) && lastLineZip.Differs(zip) && c.Parts.Marks[kMarkOtherZip] != 0) {
      v = reject;
      Digit(6, 7);
      Digit(0, 7);
    }
    if (Certified() && c.MatchFlags[kFlagSpecialStreet] != 0 && c.Parts.Codes[0] < 9950) {
      v = 0;
      Digit(6, 7);
      Digit(0, 7);
      Digit(2, 6);
    }
  }
  // A ZIP code shorter than two characters counts as a mismatch, which also guards the reads.
  // "10001" and "10118" agree; "10001" and "11201" do not.
  if (c.MatchFlags[kFlagFirstTwoZipDigits] != 0 && !Empty(lastLineZip) &&
      (zip.GetLength() < 2 || lastLineZip.GetLength() < 2 ||
       zip.GetCharAt(0) != lastLineZip.GetCharAt(0) || zip.GetCharAt(1) != lastLineZip.GetCharAt(1))) {
    v = reject;
    Digit(4, 7);
    Digit(0, 7);
  }
  // With several candidates an interactive run skips the pair tests. With a single one a failure
  // gives 0, not the interactive 1.
  if (!Certified() && (!Interactive() || Count() == 1)) {
    if (!m_.IsKnownZipCityPair(zip, c.City.Get())) {
      v = 0;
      Digit(0, 6);
      Digit(2, 6);
    }
    const std::uint8_t* f = c.MatchFlags;
    // The second test is left to candidates with none of these four flags, and fails when neither
    // the candidate's ZIP code with the request's city nor the last-line ZIP code with the
    // candidate's city is a known pair.
    if (f[kFlagSpecialStreet] == 0 && f[kFlagZipKeyListed] == 0 && f[kFlagZipKey32] == 0 &&
        f[kFlagPairAlternate] == 0 && !m_.IsKnownZipCityPair(zip, p_.Parsed.City) &&
        !m_.IsKnownZipCityPair(lastLineZip, c.City.Get())) {
      v = 0;
      Digit(0, 6);
      Digit(2, 6);
    }
  }
  if (c.MatchKind == 1 && Is(c.RecordType, "F")) v = reject;
  if (Flag(kRunKeptAcrossReset) && !unitFlag && lastLineZip.Differs(zip)) v = reject;
  return v;
}

void Scoring::Run() {
  // The order decides when several scopes are on: certified comes first, then delivery point,
  // street and locality.
  level_ = Certified() ? 3 : p_.DeliveryPointLevelScope != 0 ? 2 : StreetLevel() ? 1
                                                              : LocalityLevel() ? 0
                                                                                : 3;
  const std::uint64_t count = Count();
  bool sameStreetDiffers = false;
  for (std::uint64_t k = 0; count > 1 && k + 1 < count && !sameStreetDiffers; ++k) {
    const CassCandidate& a = C(k);
    const CassCandidate& b = C(k + 1);
    // Becomes true at the first pair of neighbours that both have ZIP codes but lie on different
    // streets; street variants are then skipped in the main loop.
    sameStreetDiffers = a.Parts.WholeStreet.Get().Differs(b.Parts.WholeStreet.Get()) &&
                        !Empty(a.Zip) && !Empty(b.Zip);
  }
  for (std::uint64_t k = 0; k < Count(); ++k) {
    CassCandidate& c = C(k);
    if (k == 0) {
      earliestScoredSeen_ = c.RankScore != 0;
    } else if (!earliestScoredSeen_) {
      // The previous candidate has already been through this loop, so its new score counts, not
      // the one it came in with.
      earliestScoredSeen_ = C(k - 1).RankScore != 0;
    }
    if (sameStreetDiffers && c.Parts.Marks[kMarkStreetVariant] != 0) continue;
    // A score from an earlier stage is kept, except in an uncertified run with at most two
    // candidates, where it is worked out afresh.
    if (c.RankScore != 0 && !(Count() <= 2 && !Certified())) continue;
    if (c.MatchFlags[kFlagWithdrawn] != 0 && Certified()) {
      out_.AllKept = false;
      continue;
    }
    // The match score starts as perfect and is mostly lowered, so this has to come before
    // AliasKept, which may already take 5000 off.
    c.MatchScore = 10000;
    if ((c.Parts.Marks[kMarkAliasMatched] != 0 || c.Parts.Marks[kMarkNeedsAliasCheck] != 0) &&
        !AliasKept(c)) {
      continue;
    }
    std::uint32_t base = 0;
    // A candidate turned away here keeps its earlier rank score and the fresh match score of
    // 10000.
    if (!Base(c, base) || !PassesReset(c)) continue;
    bool unitFlag = false;
    std::uint32_t r = Rank(c, base, unitFlag);
    Penalties(c);
    r = Preference(c, r);
    // The cast turns a wrapped sum back into a negative number: 0 - 3100 is held as 4294964196,
    // becomes -3100 and is stored as 0.
    const std::int32_t v = Validate(c, static_cast<std::int32_t>(r), unitFlag);
    c.RankScore = v < 0 ? 0 : static_cast<std::uint32_t>(v);
    if (c.MatchScore < 0) c.MatchScore = 0;
  }
  // A withdrawn candidate in a certified run clears AllKept, and the two status digits then keep
  // their 8.
  if (out_.AllKept) {
    if (p_.ElementStatus.GetDigit1(0) == 8) Digit(0, 0);
    if (p_.ElementStatus.GetDigit1(2) == 8) Digit(2, 0);
  }
}

}  // namespace

bool ScoreFinalCandidates(CassMatcher& m, CassProcessor& p, bool flag, FinalScoring& out) {
  // Deferred searches first; each may add candidates and work items.
  for (std::uint64_t i = m.m_stMark; i < m.m_workItems.Count(); ++i) {
    const CassWorkItem& item = *m.m_workItems[i];
    if (item.KindFlags == 0 || item.CandidateIds.Count() == 0 ||
        (item.KindFlags & kSearchedKinds) == 0) {
      continue;
    }
    // A search may add work items; the loop reads the count again on each turn, so those are
    // looked at as well.
    m.SearchWorkItem(p, item, !flag);
  }
  // Moving the mark to the end keeps a later call from repeating these searches.
  m.m_stMark = m.m_workItems.Count();
  // This has to follow the searches, since they may supply the first candidate.
  if (m.m_stCandidatesAdded == 0) {
    if (p.Candidates.Count() > 0) p.Candidates[0]->MatchFlags[kFlagNoResultCandidate] = 0;
    const CassParsedFields& in = p.Parsed;
    if (Empty(in.Parts.WholeStreet) && Empty(in.DualBoxDesignator) && Empty(in.GeneralDelivery)) {
      p.ElementStatus.SetDigit1(6, 2);
    }
    return false;
  }
  // A new object per call starts the pass state afresh, while `out` keeps what the caller passed
  // in.
  Scoring(m, p, out).Run();
  return true;
}

}  // namespace QV
