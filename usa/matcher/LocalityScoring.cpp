// CassMatcher::ScoreCandidateLocality: how well the locality of a street
// record's name fits the request's city. It fills the candidate's locality
// fields, scores the name (exact, loose, alternate names), scores the
// urbanization of a Puerto Rico candidate, gives a second chance to a
// candidate whose ZIP code and street fit although its name does not,
// marks last lines that the request's own last line contradicts, and
// applies the locality alias settings.
//
// The rules after the name comparison are a small state machine: each rule
// names the one that follows it, so they are written as functions that
// return the next rule.
#include <cstdint>
#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/LocalityText.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

// Candidate flags.
constexpr int kFlagZipWithinTen = 2;
// These index CassCandidate::MatchFlags. The rules read some flags from candidate 0 through first_
// and others from the candidate being scored through F(), so check which of the two is meant
// before changing a condition.
constexpr int kFlagLocalitySimilar = 6;
constexpr int kFlagMarkedName = 7;
constexpr int kFlagGeneralDeliveryPair = 8;
constexpr int kFlagZipCityAgree = 9;
constexpr int kFlagNonPreferredCity = 10;
constexpr int kFlagBoxTextsAgree = 20;
constexpr int kFlagZipKind3 = 23;
constexpr int kFlagZipAgrees = 31;
constexpr int kFlagLocalityScored = 32;
constexpr int kFlagLastLineMarked = 35;
constexpr int kFlagWorkItemsAgree = 36;
constexpr int kFlagZipNotConfirmed = 1;
// Request flags beyond UsRunFlag.
constexpr int kRunZipPresent = 7;
// These index CassProcessor::RunFlags, which belongs to the request and not to a candidate, so a
// flag set while scoring one candidate is seen when the next one is scored.
constexpr int kRunPuertoRico = 11;
constexpr int kRunRecordForm23 = 23;
constexpr int kRunAlternateNameAllowed = 38;
constexpr int kRunPreferredCityUnscored = 73;
constexpr int kRunLocalityReplaced = 74;
// The street score that only an equality with the accepted city may not
// carry into a full locality score.
constexpr std::int32_t kStreetScoreOfLooseRoute = 7023;
// The urbanization text kept with the candidate's street parts.
constexpr int kPartsUrbanizationText = 12;

// Character i of a text, '0' when the text is shorter.
char CharOr0(const ByteString& t, std::uint32_t i) {
  // Rule O compares ZIP prefixes with this, so a missing position counts as the digit zero: "627"
  // and "62700" give the same characters at each index.
  return i < t.GetLength() ? static_cast<char>(t.GetBuffer()[i]) : '0';
}

// The empty tests keep a missing name from counting as a part of some other name.
bool Occurs(const ByteString& part, const ByteString& whole) {
  return !Empty(part) && !Empty(whole) && Contains(whole, part);
}

bool Loose(LooseRule rule, const ByteString& a, const ByteString& b) {
  return LooseOnCopies(rule, a, b);
}

// The enumerators follow the flow: Puerto Rico enters at kE or kG, other states at kK. From kK the
// way leads through kY1 or through kM and perhaps kY2, with kO as a second step after kY1, and
// joins again at kP, kQ, kN and kR. S and U have no enumerator because R calls S directly and both
// return kEnd.
enum class Rule { kE, kG, kK, kM, kY1, kY2, kO, kP, kQ, kN, kR, kEnd };

// One object scores one candidate. The rules share their state through the candidate's
// LocalityScore and MatchFlags, the request's RunFlags and the booleans below, so the order in
// which they run is part of the result.
class LocalityScoring {
 public:
  // Candidate 0 must exist, as it is bound by reference here. The request's city is copied because
  // it is upper-cased for the comparisons, while the accepted city is used in place.
  LocalityScoring(CassMatcher& m, CassProcessor& p, CassCandidate& c)
      : m_(m),
        p_(p),
        c_(c),
        first_(*p.Candidates[0]),
        parsedCity_(p.Parsed.City),
        acceptedCity_(p.Standard.City) {
    parsedCity_.ToUpper();
  }

  std::uint32_t Run(std::uint32_t localityId);
  // The rules that run after the name comparison, from rule `r` on.
  void RunRules(Rule r);

 private:
  std::uint8_t* F() { return c_.MatchFlags; }
  std::uint32_t& Score() { return c_.LocalityScore; }
  // SearchWorkItem stores 9900 here for a listed street that was not accepted, which is below the
  // 9950 that the second-chance rules ask for.
  std::int32_t StreetScore() const { return c_.Parts.Codes[0]; }
  bool RequestFlag(int k) const { return p_.RunFlags[k] != 0; }
  bool Usage(const char* v) const { return Is(c_.NameUsage.Get(), v); }
  // The code is the digits behind the "+" of the locality text, so "SPRINGFIELD_IL+17NA" gives 17.
  // It is looked up among the ids of the first work item.
  std::uint32_t LocalityCode() const {
    return static_cast<std::uint32_t>(LeadingDecimal(c_.LocalityCode.Get()));
  }
  // The ZIP code and the city form a known pair whose name is not the
  // preferred one.
  bool NonPreferredPair(const ByteString& zip, const ByteString& city) const {
    return m_.IsKnownZipCityPair(zip, city) && !m_.IsPreferredZipCityPair(zip, city);
  }
  bool InFirstItemCityIds(std::uint32_t id) const;
  bool InFirstItemZipIds(std::uint32_t id) const;
  bool FirstItemCityIdsEmpty() const;
  void Mark();
  void CompareNames();
  Rule StateAndUrbanization();
  void AlternateNames();
  Rule E();
  Rule G();
  Rule K();
  Rule M();
  Rule Y1();
  Rule Y2();
  Rule O();
  Rule P();
  Rule Q();
  Rule N();
  Rule R();
  Rule S();
  Rule U();
  void AliasRules();
  void PairScore();
  void GeneralDeliveryPair();
  std::uint32_t Result();

  CassMatcher& m_;
  CassProcessor& p_;
  CassCandidate& c_;
  const CassCandidate& first_;
  ByteString parsedCity_;
  const ByteString& acceptedCity_;
  bool puertoRico_ = false;
  // Set in Run when the name usage is "N" or when the record's own ZIP code and name are a
  // preferred pair. It must be known before CompareNames, which reads it.
  bool markedName_ = false;
  // Both stay false when CompareNames returns early without comparing; rule P then cannot withdraw
  // the score.
  bool exactParsed_ = false;
  bool exactAccepted_ = false;
};

bool LocalityScoring::InFirstItemCityIds(std::uint32_t id) const {
  if (m_.m_workItems.Count() == 0) return false;
  const UsWordList& ids = m_.m_workItems[0]->CityIds;
  return ContainsStoredId(ids.First, ids.Count(), id);
}

bool LocalityScoring::InFirstItemZipIds(std::uint32_t id) const {
  if (m_.m_workItems.Count() == 0) return false;
  const UsWordList& ids = m_.m_workItems[0]->ZipIds;
  return ContainsStoredId(ids.First, ids.Count(), id);
}

// No work item counts as empty here but as "not found" in InFirstItemZipIds. Rules O and Y2 ask
// for both, so without work items neither of them holds.
bool LocalityScoring::FirstItemCityIdsEmpty() const {
  return m_.m_workItems.Count() == 0 || m_.m_workItems[0]->CityIds.Count() == 0;
}

// The last-line mark: the flag, and in certified mode the two digits.
void LocalityScoring::Mark() {
  F()[kFlagLastLineMarked] = 1;
  if (p_.CertifiedMode != 0) {
    p_.ElementStatus.SetDigit1(2, 8);
    p_.ElementStatus.SetDigit1(0, 8);
  }
}

// The first fitting comparison decides, from equality (10000) down to the loosest rule (9700).
// When nothing fits, the score is left as it was, and a score of 0 is what opens the second-chance
// rules later.
void LocalityScoring::CompareNames() {
  if (m_.m_ulCityAlternative == 0) {
    if (markedName_) Score() = 100;
    return;
  }
  const ByteString& locality = c_.City.Get();
  const ByteString& variant = c_.LocalityVariant.Get();
  const ByteString& alternate = c_.CityAlternative.Get();
  exactParsed_ = parsedCity_.Equals(locality);
  exactAccepted_ = acceptedCity_.Equals(locality);
  if (exactParsed_ || exactAccepted_ || parsedCity_.Equals(variant) ||
      acceptedCity_.Equals(variant) || parsedCity_.Equals(alternate) ||
      acceptedCity_.Equals(alternate)) {
    Score() = 10000;
    return;
  }
  // Only this pair earns the full score when blanks differ: a request for "LA PORTE" against the
  // record name "LAPORTE" gets 10000, while the same difference against the accepted city or
  // another name gets 9900.
  if (Loose(UsTextComparer::EqualIgnoringBlanks, locality, parsedCity_)) {
    Score() = 10000;
    return;
  }
  const ByteString* members[] = {&locality, &variant, &alternate};
  const ByteString* cities[] = {&parsedCity_, &acceptedCity_};
  // Tries the three record names against both cities. With skipFirst the pair of record name and
  // request city is left out, because it has just been tested for the higher score.
  auto anyPair = [&](LooseRule rule, bool skipFirst) {
    for (const ByteString* member : members) {
      for (const ByteString* city : cities) {
        if (skipFirst && member == &locality && city == &parsedCity_) continue;
        if (Loose(rule, *member, *city)) return true;
      }
    }
    return false;
  };
  if (anyPair(UsTextComparer::EqualIgnoringBlanks, true)) {
    Score() = 9900;
  } else if (anyPair(UsTextComparer::EqualIgnoringVowels, false)) {
    Score() = 9800;
  } else if (anyPair(UsTextComparer::EqualIgnoringDoubledLetter, false)) {
    Score() = 9700;
  }
}

// Where the state test and the name-usage indicator send the candidate:
// rule E or G for Puerto Rico, else the alternate names (then rule K).
Rule LocalityScoring::StateAndUrbanization() {
  // The state differs only if the request gave one, candidate 0 carries neither of the two flags,
  // and the street is not a full match of kind 13. A mismatch marks the last line but keeps the
  // score from CompareNames, and the rules go on.
  const bool stateMismatch =
      !Empty(p_.Parsed.State) && !p_.Standard.State.Equals(c_.State.Get()) &&
      first_.MatchFlags[kFlagZipCityAgree] == 0 && first_.MatchFlags[kFlagMarkedName] == 0 &&
      !(StreetScore() == 10000 && c_.MatchKind == 13);
  if (stateMismatch) {
    Mark();
  } else if (Usage("N") && puertoRico_) {
    // With an urbanization in the request, G has to judge it. Without one, the name usage alone
    // gives the full score, whatever CompareNames found, and E decides about the urbanization.
    if (!Empty(p_.Parsed.Urbanization)) return Rule::kG;
    Score() = 10000;
  }
  if (puertoRico_) return Rule::kE;
  AlternateNames();
  return Rule::kK;
}

// Runs for states other than Puerto Rico, where the alternate name is a city name and not an
// urbanization. A score set here replaces the one from CompareNames; 10020 and 10010 rank an equal
// variant or alternate name above an equal record name.
void LocalityScoring::AlternateNames() {
  const ByteString& variant = c_.LocalityVariant.Get();
  const ByteString& alternate = c_.CityAlternative.Get();
  if (!Empty(variant) && variant.Equals(parsedCity_)) {
    c_.City.Set(variant);
    Score() = 10020;
  } else if (!Empty(alternate)) {
    const ByteString& locality = c_.City.Get();
    auto looseWith = [&](const ByteString& city) {
      return Loose(UsTextComparer::EqualIgnoringBlanks, city, alternate) ||
             Loose(UsTextComparer::EqualIgnoringVowels, city, alternate) ||
             Loose(UsTextComparer::EqualIgnoringDoubledLetter, city, alternate);
    };
    if (parsedCity_.Equals(alternate)) {
      Score() = 10020;
    } else if (acceptedCity_.Equals(alternate)) {
      Score() = 10010;
    } else if (Occurs(parsedCity_, alternate) || Occurs(acceptedCity_, alternate) ||
               Occurs(alternate, parsedCity_) || Occurs(alternate, acceptedCity_)) {
      Score() = 9950;
    } else if (parsedCity_.Equals(locality) || acceptedCity_.Equals(locality)) {
      Score() = 9970;
    } else if (looseWith(parsedCity_) || looseWith(acceptedCity_)) {
      Score() = 9960;
    } else if (UsTextComparer::SimilarityPercent(alternate, acceptedCity_) > 80.0) {
      Score() = 9940;
    } else if (markedName_) {
      Score() = 9930;
    }
    // On the first street try the alternate name becomes the candidate's city, so later rules that
    // read City see the alternate. On a retry the record name stays, unless AliasRules replaces
    // it.
    if (p_.StreetRetryCount == 0) {
      const ByteString name(alternate);
      c_.City.Set(name);
      p_.RunFlags[kRunLocalityReplaced] = 1;
    }
  }
  c_.UrbanizationState = 10000;
}

Rule LocalityScoring::E() {
  // In Puerto Rico the alternate name holds the urbanization. If neither the request nor the
  // street parts name one, a record without it fits fully (10000) and a record with it fits in
  // part (6000).
  if (Empty(p_.Parsed.Urbanization) &&
      Empty(c_.Parts.ExtraTexts[kPartsUrbanizationText].Get())) {
    c_.UrbanizationState = Empty(c_.CityAlternative.Get()) ? 10000 : 6000;
    return Rule::kK;
  }
  return Rule::kG;
}

Rule LocalityScoring::G() {
  const ByteString& alternate = c_.CityAlternative.Get();
  if (Empty(alternate)) {
    c_.UrbanizationState = 6000;
    return Rule::kK;
  }
  ByteString parsed(p_.Parsed.Urbanization);
  parsed.ToUpper();
  if (alternate.Equals(parsed) || alternate.Equals(p_.Standard.Urbanization) ||
      alternate.Equals(c_.Parts.ExtraTexts[kPartsUrbanizationText].Get())) {
    c_.UrbanizationState = 10000;
  } else if (c_.UrbanizationState != 10000) {
    // A state that is already 10000 is kept even though none of the three texts matches.
    c_.UrbanizationState = 6000;
  }
  return Rule::kK;
}

Rule LocalityScoring::K() {
  // Y1 and Y2 treat the same situation, usage "Y" with no score for the first city alternative. Y1
  // is taken when candidate 0 has no marked name; otherwise M leads to Y2, provided this candidate
  // is not marked itself.
  if (first_.MatchFlags[kFlagMarkedName] == 0 && Usage("Y") && Score() == 0 &&
      m_.m_ulCityAlternative == 1) {
    return Rule::kY1;
  }
  return Rule::kM;
}

Rule LocalityScoring::M() {
  if (markedName_) return Rule::kP;
  if (Usage("Y") && Score() == 0 && m_.m_ulCityAlternative == 1) return Rule::kY2;
  return Rule::kP;
}

Rule LocalityScoring::Y1() {
  if (RequestFlag(kRunZipPresent)) return Rule::kO;
  // Without a ZIP code in the request, a good street and a known but non-preferred city name are
  // enough for 8000, if the locality is among the city ids. The candidate then takes the accepted
  // city as its name.
  if (StreetScore() >= 9950) {
    if (NonPreferredPair(c_.Zip.Get(), parsedCity_) && Score() < 8000 &&
        InFirstItemCityIds(LocalityCode())) {
      const ByteString accepted(acceptedCity_);
      c_.City.Set(accepted);
      Score() = 8000;
      return Rule::kN;
    }
    if (StreetScore() >= 10000) return Rule::kO;
  }
  // O requires a ZIP code in the request, so from here both answers end in P with the score
  // unchanged.
  return InFirstItemCityIds(LocalityCode()) ? Rule::kP : Rule::kO;
}

// The request forms that rule out a second chance: delivery-line kinds,
// route forms, general delivery, PO box, record form 23, Puerto Rico.
bool SecondChanceFormsClear(const CassProcessor& p) {
  for (const int k : std::initializer_list<int>{kRunHasMilitaryBox, kRunHasGeneralDelivery,
                                                kRunHasPoBox, kRunHasHighwayContract,
                                                kRunHasRuralRoute, kRunRecordForm23,
                                                kRunPuertoRico}) {
    if (p.RunFlags[k] != 0) return false;
  }
  return true;
}

// The second chance by ZIP code: the first work item has no city ids, but its ZIP ids contain this
// locality, and the street fits at 10000 or 9950. The steps after the test can still refuse it,
// and their order matters because a refusal marks the last line and leaves the city name alone.
Rule LocalityScoring::O() {
  const std::uint8_t* f1 = first_.MatchFlags;
  const bool holds =
      p_.CheckRetryCount == 0 && p_.RunDepth <= 1 && Empty(c_.CityAlternative.Get()) &&
      RequestFlag(kRunZipPresent) && m_.m_bZipFound == 1 && f1[kFlagZipCityAgree] != 0 &&
      f1[kFlagGeneralDeliveryPair] != 0 && f1[kFlagZipKind3] == 0 && f1[kFlagMarkedName] == 0 &&
      SecondChanceFormsClear(p_) && (StreetScore() == 10000 || StreetScore() == 9950) &&
      Score() <= 7999 && FirstItemCityIdsEmpty() && Empty(c_.UnitDesignator1.Get()) &&
      InFirstItemZipIds(LocalityCode());
  if (!holds) return Rule::kP;
  const ByteString& zip = c_.Zip.Get();
  const bool pair = NonPreferredPair(zip, parsedCity_);
  const std::uint64_t zc = LeadingDecimal(zip);
  const std::uint64_t za = LeadingDecimal(p_.Standard.Zip);
  // The values are unsigned, so the smaller is taken from the larger to avoid wrapping. For a
  // non-preferred pair, 62701 against 62709 differs by 8 and sets the flag; 62701 against 62712
  // differs by 11 and clears it.
  F()[kFlagZipWithinTen] = pair && (zc > za ? zc - za : za - zc) <= 10 ? 1 : 0;
  if (markedName_ || m_.IsPreferredZipCityPair(zip, acceptedCity_)) {
    Mark();
    return Rule::kP;
  }
  // Closeness in number is not enough, as the first three digits must agree too: 62799 and 62801
  // are 2 apart, yet 627 and 628 differ, so the last line is marked and no score is given.
  for (std::uint32_t i = 0; i < 3; ++i) {
    if (CharOr0(zip, i) != CharOr0(p_.Standard.Zip, i)) {
      Mark();
      return Rule::kP;
    }
  }
  // The request's own name wins if it is known for this ZIP code. Otherwise the accepted city is
  // used when it is known there or when the work items disagree; failing both, the record's name
  // stays.
  if (pair) {
    const ByteString city(parsedCity_);
    c_.City.Set(city);
  } else if (m_.IsKnownZipCityPair(zip, acceptedCity_) || m_.WorkItemsDisagree()) {
    const ByteString city(acceptedCity_);
    c_.City.Set(city);
  }
  if (F()[kFlagZipWithinTen] != 0) {
    Score() = 8000;
    return Rule::kN;
  }
  // This score is provisional, since Q sets it back to 0. For a non-preferred pair PairScore may
  // later give 7500 instead.
  Score() = 800;
  return Rule::kQ;
}

// Reached when candidate 0 has a marked name, a case that O excludes. It compares no ZIP digits
// and leaves the city name as it is, and a street score of 9950 counts only if the request allows
// alternate names.
Rule LocalityScoring::Y2() {
  const std::uint8_t* f1 = first_.MatchFlags;
  const bool streetFits =
      StreetScore() == 10000 || (StreetScore() == 9950 && RequestFlag(kRunAlternateNameAllowed));
  if (Empty(c_.CityAlternative.Get()) && RequestFlag(kRunZipPresent) && m_.m_bZipFound == 1 &&
      f1[kFlagZipCityAgree] != 0 && f1[kFlagGeneralDeliveryPair] != 0 &&
      f1[kFlagZipKind3] == 0 && SecondChanceFormsClear(p_) && streetFits &&
      FirstItemCityIdsEmpty() && Empty(c_.UnitDesignator1.Get()) &&
      InFirstItemZipIds(LocalityCode())) {
    Score() = 8000;
    return Rule::kN;
  }
  return Rule::kP;
}

Rule LocalityScoring::P() {
  // A name that equals the accepted city but not the request's own is not enough beside this
  // street score, so the score is withdrawn. The value 9970 is included because AlternateNames
  // gives it for equality with the record name.
  if (!exactParsed_ && exactAccepted_ && (Score() == 10000 || Score() == 9970) &&
      StreetScore() == kStreetScoreOfLooseRoute) {
    Mark();
    Score() = 0;
    return Rule::kN;
  }
  // Scores below 8000 do not pass this point: the 100 that CompareNames gives a marked name, if
  // nothing has replaced it, goes to Q and becomes 0.
  if (Score() >= 1 && Score() <= 7999) return Rule::kQ;
  return Rule::kN;
}

// The reset of a provisional score; a PO-box request whose box texts agree
// keeps that fact.
Rule LocalityScoring::Q() {
  if (RequestFlag(kRunHasPoBox) && !RequestFlag(kRunHasStreet) && !RequestFlag(kRunHasRuralRoute) &&
      !RequestFlag(kRunHasGeneralDelivery)) {
    ByteString parsedBox(p_.Parsed.RouteBoxDesignator);
    parsedBox.ToUpper();
    if (parsedBox.Equals(p_.Standard.RouteBoxDesignator)) F()[kFlagBoxTextsAgree] = 1;
  }
  Score() = 0;
  return Rule::kN;
}

Rule LocalityScoring::N() {
  // The record's alternate name comes first, then the accepted urbanization if the request gave
  // one, and last the text of the street parts. This follows G, so the choice has no effect on
  // UrbanizationState.
  if (puertoRico_) {
    const ByteString& alternate = c_.CityAlternative.Get();
    const ByteString& partsUrbanization = c_.Parts.ExtraTexts[kPartsUrbanizationText].Get();
    if (!Empty(alternate)) {
      c_.Urbanization.Set(alternate);
    } else if (!Empty(p_.Parsed.Urbanization)) {
      c_.Urbanization.Set(p_.Standard.Urbanization);
    } else if (!Empty(partsUrbanization) && Empty(p_.Standard.Urbanization)) {
      const ByteString text(partsUrbanization);
      c_.Urbanization.Set(text);
    }
  }
  return Rule::kR;
}

Rule LocalityScoring::R() {
  const ByteString& locality = c_.City.Get();
  if (first_.MatchFlags[kFlagGeneralDeliveryPair] != 0 && !locality.Equals(parsedCity_) &&
      Empty(c_.CityAlternative.Get())) {
    p_.RunFlags[kRunLocalityReplaced] = 1;
  }
  // An unscored name that is known for the ZIP code, though not preferred, is noted here. The flag
  // ends the rules at the next test, so S does not mark the last line for it.
  if (Score() == 0 && !RequestFlag(kRunHasPoBox) && NonPreferredPair(c_.Zip.Get(), parsedCity_)) {
    F()[kFlagNonPreferredCity] = 1;
  }
  if (Empty(parsedCity_) || Score() != 0 || F()[kFlagNonPreferredCity] != 0) return Rule::kEnd;
  // SearchWorkItem sets this flag for items whose CityAlternative is above 1. For those a similar
  // or contained name is enough to escape the marking in S. The limit of 80 is inclusive here,
  // unlike the one in AlternateNames.
  if (F()[kFlagLocalitySimilar] != 0 &&
      (UsTextComparer::SimilarityPercent(locality, parsedCity_) >= 80.0 ||
       Occurs(parsedCity_, locality) || Occurs(locality, parsedCity_))) {
    return Rule::kEnd;
  }
  return S();
}

// Reached when the request named a city and nothing has explained why it does not fit. The order
// of the tests matters: a certified request whose ZIP code differs from that of a marked record
// goes to U before the agreement flags are looked at.
Rule LocalityScoring::S() {
  const bool certified = p_.CertifiedMode != 0;
  const ByteString& parsedZip = p_.Parsed.Zip;
  if (certified && markedName_ && !Empty(parsedZip) && !parsedZip.Equals(c_.Zip.Get())) return U();
  if ((first_.MatchFlags[kFlagZipAgrees] != 0 || first_.MatchFlags[kFlagWorkItemsAgree] != 0) &&
      F()[kFlagZipNotConfirmed] != 0) {
    if (!RequestFlag(kRunHasStreet) || m_.WorkItemsDisagree()) return U();
    // With a street and agreeing work items the candidate is flagged instead of marked. If this is
    // candidate 0, later candidates read the flag through first_.
    F()[kFlagWorkItemsAgree] = 1;
    return Rule::kEnd;
  }
  if (certified && markedName_ && Empty(parsedZip)) {
    F()[kFlagLastLineMarked] = 1;
    p_.ElementStatus.SetDigit1(2, 8);
    // The request gave no ZIP code, so digit 0 becomes 2 here, where Mark and U set 8.
    p_.ElementStatus.SetDigit1(0, 2);
  }
  return Rule::kEnd;
}

// Differs from Mark in setting the digits without asking for certified mode, because S can also
// come here in an uncertified run.
Rule LocalityScoring::U() {
  F()[kFlagLastLineMarked] = 1;
  p_.ElementStatus.SetDigit1(2, 8);
  p_.ElementStatus.SetDigit1(0, 8);
  return Rule::kEnd;
}

void LocalityScoring::RunRules(Rule r) {
  // Every rule moves forward through the chain, so the walk ends within
  // the number of rules.
  for (int steps = 0; r != Rule::kEnd && steps < 16; ++steps) {
    switch (r) {
      case Rule::kE: r = E(); break;
      case Rule::kG: r = G(); break;
      case Rule::kK: r = K(); break;
      case Rule::kM: r = M(); break;
      case Rule::kY1: r = Y1(); break;
      case Rule::kY2: r = Y2(); break;
      case Rule::kO: r = O(); break;
      case Rule::kP: r = P(); break;
      case Rule::kQ: r = Q(); break;
      case Rule::kN: r = N(); break;
      case Rule::kR: r = R(); break;
      case Rule::kEnd: break;
    }
  }
}

// Runs after the rules and so has the last word on the city name. While an alias is to be
// preserved, the request's name goes before the accepted one, and the digit is set only if the
// name really changes.
void LocalityScoring::AliasRules() {
  const ByteString& zip = c_.Zip.Get();
  if (p_.PreserveLocalityAlias != 0 || p_.LocalityLevelScope != 0) {
    if (NonPreferredPair(zip, parsedCity_)) {
      if (!c_.City.Get().Equals(parsedCity_)) {
        const ByteString city(parsedCity_);
        c_.City.Set(city);
        p_.ElementStatus.SetDigit2(2, 5);
      }
    } else if (NonPreferredPair(zip, acceptedCity_)) {
      const ByteString city(acceptedCity_);
      c_.City.Set(city);
    }
  } else if (p_.LocalityAliasOff != 0 && !c_.City.Get().Equals(c_.LocalityLastLine.Get())) {
    // Outside Puerto Rico the last-line name is the alternate name if there is one, so a record
    // that AlternateNames left alone on a street retry receives its alternate name here.
    c_.City.SetFromLazy(c_.LocalityLastLine);
    p_.RunFlags[kRunLocalityReplaced] = 1;
  }
}

// Must follow RunRules, because P would send 7500 to Q and lose it. Example: O gives 800 to a
// non-preferred pair whose ZIP codes are 11 apart, Q resets it to 0, R flags the pair, and this
// gives 7500 if the last line is unmarked and candidate 0 lacks the ZIP flag.
void LocalityScoring::PairScore() {
  if (Score() == 0 && F()[kFlagLastLineMarked] == 0 && first_.MatchFlags[kFlagZipAgrees] == 0 &&
      NonPreferredPair(c_.Zip.Get(), parsedCity_)) {
    Score() = 7500;
  }
}

// Must run before Result, which overwrites kFlagLocalityScored; the value read here is the one the
// candidate had before this scoring.
void LocalityScoring::GeneralDeliveryPair() {
  if (p_.LocalityLevelScope != 0 && RequestFlag(kRunHasGeneralDelivery) &&
      F()[kFlagGeneralDeliveryPair] == 0 && F()[kFlagLocalityScored] != 0 &&
      c_.State.Get().Equals(p_.Standard.State) && !c_.City.Get().Equals(p_.Parsed.City)) {
    F()[kFlagGeneralDeliveryPair] = m_.IsKnownZipCityPair(p_.Standard.Zip, c_.City.Get()) ? 1 : 0;
  }
}

std::uint32_t LocalityScoring::Result() {
  if (Score() != 0) {
    F()[kFlagLocalityScored] = 1;
    return Score();
  }
  F()[kFlagLocalityScored] = 0;
  // A score of 0 although the request's city is preferred for its ZIP code is recorded for the
  // whole request. The candidate's ZIP code stands in only when there is no accepted one.
  const bool preferred =
      m_.IsPreferredZipCityPair(p_.Parsed.Zip, parsedCity_) ||
      m_.IsPreferredZipCityPair(p_.Standard.Zip, acceptedCity_) ||
      (Empty(p_.Standard.Zip) && (m_.IsPreferredZipCityPair(c_.Zip.Get(), parsedCity_) ||
                                  m_.IsPreferredZipCityPair(c_.Zip.Get(), acceptedCity_)));
  if (preferred) p_.RunFlags[kRunPreferredCityUnscored] = 1;
  return 0;
}

std::uint32_t LocalityScoring::Run(std::uint32_t localityId) {
  const ByteString text = m_.m_usTables.ReadText(UsTableRoles::kLocalityTexts, localityId);
  // Without a text the name rules are skipped, but the alias, pair and result steps still run on
  // what the candidate already holds.
  if (!Empty(text)) {
    SplitLocalityText(m_.m_pAllocator, text, c_);
    puertoRico_ = Is(c_.State.Get(), "PR");
    if (Usage("N") || m_.IsPreferredZipCityPair(c_.Zip.Get(), c_.City.Get())) {
      F()[kFlagMarkedName] = 1;
      markedName_ = true;
    }
    CompareNames();
    RunRules(StateAndUrbanization());
  }
  AliasRules();
  PairScore();
  GeneralDeliveryPair();
  return Result();
}

}  // namespace

std::uint32_t CassMatcher::ScoreCandidateLocality(CassProcessor& p, CassCandidate& c,
                                                  std::uint32_t localityId) {
  // Id 0 leaves the candidate and its flags untouched, unlike an id whose text is empty.
  if (localityId == 0) return 0;
  LocalityScoring scoring(*this, p, c);
  return scoring.Run(localityId);
}

// A single item disagrees with itself if it has more than one candidate id. Several items are
// compared by their first ids: lists starting 5 and 5 agree whatever follows, while 5 and 7
// disagree.
bool CassMatcher::WorkItemsDisagree() const {
  const std::uint64_t n = m_workItems.Count();
  if (n == 0) return false;
  const auto& first = m_workItems[0]->CandidateIds;
  if (n == 1) return first.Count() > 1;
  // An item without candidate ids has no first id to compare; it counts as
  // agreeing.
  if (first.Count() == 0) return false;
  for (std::uint64_t i = 1; i < n; ++i) {
    const auto& ids = m_workItems[i]->CandidateIds;
    if (ids.Count() != 0 && ids[0] != first[0]) return true;
  }
  return false;
}

}  // namespace QV
