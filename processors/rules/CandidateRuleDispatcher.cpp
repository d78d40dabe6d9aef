// The candidate-rule dispatcher: for one candidate it finds the entries of
// each element by level, runs the country rules, then tries the candidate
// rules in their fixed order. A rule that applies appends a rewritten copy
// and dispatches the copy again through the guard, so the dispatcher is
// re-entered once per derived candidate. True means stop: the candidate
// limit was passed, a rule or the country rules asked for it, or the stop
// byte was set; every caller passes it up at once.

#include <type_traits>

#include "QV_XMLParser/Parameters.h"
#include "processors/candidates/CandidateRecordInternals.h"
#include "processors/base/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using candidate_detail::HasText;

namespace {

// Chooses which rewriting rules are tried on a candidate, guarding the calls by country, rule-set
// bits, and the presence and origin of entries. ApplyCandidateRules starts with the street-type
// repair and the country rules; the general steps follow and then split into a street branch or a
// building branch, and both can lead on to the closing rules. A rule may also retire the candidate
// without asking for a stop, so many calls are followed by an activity test that ends work on this
// candidate only. The order of the steps matters, since the first rule to answer true ends the
// run.
constexpr std::uint64_t kNone = AddressRecord::kNotFound;
// Resolved from the name list at compile time, so the scope test below is a plain integer
// comparison.
constexpr std::int32_t kScopeAll = ValueCode(NameValue(kMatchingScopeNamesList, "ALL"));

// The shift binds tighter than the mask, so exactly one bit is tested. Set 2 is mostly read
// together with a country: bit 10, for example, is tested for Spain, France and Canada in separate
// conditions, so a bit number there has to be read per country.
bool Bit(const CandidateRecord& c, int set, int bit) {
  return (c.m_aui64RuleSets[set] >> bit & 1u) != 0;
}

// True when any bit of `bits` (a list of bit numbers) is set in rule set `set`.
bool AnyBit(const CandidateRecord& c, int set, std::initializer_list<int> bits) {
  for (int b : bits) {
    if (Bit(c, set, b)) return true;
  }
  return false;
}

bool OneOf(std::int32_t country, std::initializer_list<std::int32_t> countries) {
  for (std::int32_t c : countries) {
    if (c == country) return true;
  }
  return false;
}

// Meant for indexes returned by the finders. It does not compare with the current count, so an
// index kept across a change of the entries can still pass.
bool Exists(std::uint64_t i) { return i != kNone; }

// Origin line, second origin value and origin flags of an entry; 0 for none.
std::int64_t StreetRef(const CandidateRecord& c, std::uint64_t i) {
  // The bounds test also covers an index that was not found, so callers may pass one on unchecked.
  // The 0 returned then has to be kept apart from real lines where it matters.
  return i < c.GetStreetCount() ? c.GetStreetTokenInfo1(i) : 0;
}

std::uint32_t StreetKind(const CandidateRecord& c, std::uint64_t i) {
  return i < c.GetStreetCount() ? c.GetStreetTokenInfo3(i) : 0;
}

// The first part's prefix and suffix each hold at most one character.
bool ShortPartAffixes(const CandidateRecord& c, std::uint64_t s) {
  // Each list is joined before it is measured, so two one-letter items already exceed the limit.
  return c.GetStreetPartElementList(s, 0, 2).JoinText().GetCharLength() <= 1 &&
         c.GetStreetPartElementList(s, 0, 3).JoinText().GetCharLength() <= 1;
}

// What the street branch reads of its street entry s1 and its neighbours.
struct StreetFacts {
  // The level-1 street must exist, since its lists are read unchecked. Members are initialised in
  // declaration order, and kindOK and sbSame use members declared before them. The two structured
  // bindings below also unpack by that order, so adding or moving a member means changing both of
  // them. The values are a snapshot and do not follow later edits of the record.
  StreetFacts(const CandidateRecord& c, std::uint64_t s1, const CandidateRecord& input)
      : sb1(c.FindSubBuildingEntryByLevel(1, false)),
        b1(c.FindBuildingEntryByLevel(1, false)),
        ref1(StreetRef(c, s1)),
        kindS1(StreetKind(c, s1)),
        kindOK(kindS1 == 4 || kindS1 == 1),
        inS1(input.FindStreetEntryByLevel(1, false)),
        sbSame(Exists(sb1) && !Bit(c, 0, 13) && c.GetSubBuildingTokenInfo1(sb1) == ref1),
        noPost(!HasText(c.GetStreetElementList(s1, 4)) && !HasText(c.GetStreetElementList(s1, 6))),
        noPre(!HasText(c.GetStreetElementList(s1, 3)) && !HasText(c.GetStreetElementList(s1, 5))),
        has(c.HasStreetContent(s1)),
        parts(c.GetStreetPartCount(s1)),
        attr(c.GetStreetAttr1(s1)) {}
  std::uint64_t sb1;      // the level-1 sub-building
  std::uint64_t b1;       // the level-1 building
  std::int64_t ref1;      // the street's origin line
  std::uint32_t kindS1;   // its origin flags
  bool kindOK;            // origin flags 4 (an address line) or 1
  std::uint64_t inS1;     // the input record's level-1 street
  bool sbSame;            // the sub-building was read on the street's line
  bool noPost;            // no post words
  bool noPre;             // no pre words
  bool has;               // a house number
  std::uint64_t parts;    // its part sub-entries
  std::uint32_t attr;     // its first attribute word
};

}  // namespace

// Runs the street-type repair, then the country rules, then the general rules. False means that
// this candidate is finished or has nothing more to give, and the caller may go on with others.
bool CountryProcessor::ApplyCandidateRules(CandidateRecord& candidate) {
  CandidateRecord& c = candidate;
  if (!c.IsActive()) return false;
  const std::int32_t country = m_eCountry;
  std::uint64_t s1 = c.FindStreetEntryByLevel(1, false);
  std::uint64_t s2 = c.FindStreetEntryByLevel(2, false);
  // Pre words in list 3 without post words in lists 4 and 6 suggest that the type word is really
  // the name. The step stands before the country rules and so also reaches Japan, which leaves
  // before the general rules.
  if (Exists(s1) && !HasText(c.GetStreetElementList(s1, 4)) &&
      !HasText(c.GetStreetElementList(s1, 6)) && HasText(c.GetStreetElementList(s1, 3))) {
    if (RuleStreetTypeAsName(c, s1)) return true;
    if (!c.IsActive()) return false;
  }
  if (ApplyCountryRules(c)) return true;
  // Tested apart from the answer above, because the stop byte may be set although the country
  // rules returned false.
  if (m_bStopCandidates != 0) return true;
  if (!c.IsActive() || country == Country::kJPN) return false;
  return ApplyCandidateRulesForEveryCountry(c, s1, s2);
}

// Takes the steps common to all countries but Japan. The entry indexes are looked up once at the
// top and serve as guards throughout, so a step that edits the record in place must leave them
// valid or retire the candidate.
bool CountryProcessor::ApplyCandidateRulesForEveryCountry(CandidateRecord& c, std::uint64_t s1,
                                                          std::uint64_t s2) {
  const std::int32_t country = m_eCountry;
  const std::uint64_t sb1 = c.FindSubBuildingEntryByLevel(1, false);
  const std::uint64_t b1 = c.FindBuildingEntryByLevel(1, false);
  const std::uint64_t ds1 = c.FindDeliveryServiceEntryByLevel(1, false);
  const std::uint64_t l1 = c.FindLocalityEntryByLevel(1, false);
  const std::uint64_t l2 = c.FindLocalityEntryByLevel(2, false);
  // Levels are asked for as bit flags: 1, 2 and 4 stand for levels 1, 2 and 3.
  const std::uint64_t l3 = c.FindLocalityEntryByLevel(4, false);
  const std::uint64_t p1 = c.FindProvinceEntryByLevel(1, false);
  const std::uint64_t sb2 = c.FindSubBuildingEntryByLevel(2, false);
  const std::uint64_t kindS1 = StreetKind(c, s1);
  const auto retired = [&c] { return !c.IsActive(); };

  // Great Britain passes over this rule once bit 24 or 2 of set 2 is set; the other countries try
  // it whenever they get here.
  if ((country != Country::kGBR || !AnyBit(c, 2, {24, 2})) && RuleBuildingIntoStreet(c)) {
    return true;
  }
  if (Exists(ds1) && !c.HasDeliveryServiceContent(ds1)) {
    if (RuleDeliveryServiceNumber(c, ds1)) return true;
    if (retired()) return false;
  }
  // Splitting the words of the second locality needs level 3 to be free for the piece split off.
  if (Exists(l2) && !Exists(l3)) {
    if (RuleSplitJoinedLocalityWords(c, l2)) return true;
    if (retired()) return false;
  }
  // A building can turn into a locality only while locality levels 2 and 3 are both free.
  if (Exists(b1) && !Exists(l2) && !Exists(l3)) {
    const std::uint32_t kindB1 = c.GetBuildingTokenInfo3(b1);
    // Plain means origin flags 4 or 1, nothing in lists 2 and 3, and no content. A building with a
    // number or descriptive words is therefore not taken for a locality.
    const bool plainB1 = (kindB1 == 4 || kindB1 == 1) && !HasText(c.GetBuildingElementList(b1, 3)) &&
                         !HasText(c.GetBuildingElementList(b1, 2)) && !c.HasBuildingContent(b1);
    if (plainB1 && Exists(ds1)) {
      if (MoveBuildingWordsToLocality(c, b1)) return true;
      if (retired()) return false;
    }
    if (plainB1 && country == Country::kTWN && Exists(l1) &&
        c.GetLocalityTokenInfo3(l1) == kindB1 &&
        c.GetLocalityTokenInfo1(l1) == c.GetBuildingTokenInfo1(b1) + 1) {
      if (RuleTWNBuildingToLocality(c, b1)) return true;
      if (retired()) return false;
    }
  }
  // The same neighbour test as for Taiwan, here between a sub-building and the locality on the
  // next line, and only while level 2 is free.
  if (country == Country::kMEX && Exists(l1) && !Exists(l2) && Exists(sb1) &&
      c.GetLocalityTokenInfo3(l1) == c.GetSubBuildingTokenInfo3(sb1) &&
      c.GetLocalityTokenInfo1(l1) == c.GetSubBuildingTokenInfo1(sb1) + 1 &&
      RuleMEXSubBuildingToLocality(c, sb1)) {
    return true;
  }
  // Both sub-building levels are offered in turn, each only if its origin flags equal those of the
  // street.
  if (country == Country::kNZL && Exists(s1)) {
    if (Exists(sb1) && kindS1 == c.GetSubBuildingTokenInfo3(sb1) &&
        RuleNZLSubBuildingToNumber(c, s1, sb1)) {
      return true;
    }
    if (Exists(sb2) && kindS1 == c.GetSubBuildingTokenInfo3(sb2) &&
        RuleNZLSubBuildingToNumber(c, s1, sb2)) {
      return true;
    }
  }
  // With no street at all, a single delivery service that has content but nothing in list 2 may be
  // a street in disguise. This is tried for Canada and the German-speaking setting only.
  if ((country == Country::kCAN || m_bGermanSpeaking != 0) && Exists(ds1) &&
      c.HasDeliveryServiceContent(ds1) && c.GetDeliveryServiceCount() == 1 &&
      c.GetStreetCount() == 0 && !HasText(c.GetDeliveryServiceElementList(ds1, 2))) {
    if (RuleDeliveryServiceToStreet(c, ds1)) return true;
    if (retired()) return false;
  }
  if (c.GetPostalCodeCount() > 1) {
    if (RuleSeveralPostalCodes(c)) return true;
    if (retired()) return false;
  }
  if (c.GetPostalCodeCount() == 1) {
    // The answer is kept in a variable rather than returned at once, so that the search terms are
    // cleared on every way out of this step.
    const bool stop = RulePostalCodeLocality(c, l1, l2, p1);
    // The search terms were built for the candidate as it was; they are
    // rebuilt for whatever the rule made of it.
    m_searchTerms.Clear();
    if (stop) return true;
    if (retired()) return false;
  }
  if (c.GetLocalityCount() > 1 && !Bit(c, 1, 22)) {
    if (RuleLocalitiesSameLevel(c)) return true;
    if (retired()) return false;
  }
  // Exactly two streets are needed; Great Britain and Singapore are left out.
  if (c.GetStreetCount() == 2 && country != Country::kGBR && country != Country::kSGP) {
    if (RuleSecondStreetNumber(c)) return true;
    if (retired()) return false;
  }
  if (country == Country::kZAF) {
    // The count is read again on each pass, so the loop stays within the list if a rule removes a
    // building.
    for (std::uint64_t i = 0; i < c.GetBuildingCount(); ++i) {
      if (RuleZAFBuildingToLocality(c, i)) return true;
      if (retired()) return false;
    }
  }
  // With a count of one, entry 0 is the sub-building itself. A street or building must be present
  // to supply the number.
  if (c.GetSubBuildingCount() == 1 && c.GetSubBuildingPartCount(0) == 1 &&
      (c.GetStreetCount() > 0 || c.GetBuildingCount() > 0)) {
    if (RuleSubBuildingTakesNumber(c, 0)) return true;
    if (retired()) return false;
  }
  if (c.GetStreetCount() > 0) {
    if (country == Country::kZAF) {
      if (RuleZAFAddInfoToLocality(c, c.GetStreetCount())) return true;
      if (retired()) return false;
    }
    // A lone French street without a number, next to a lone organization, suggests that the street
    // text was read as the organization.
    if (country == Country::kFRA && c.GetStreetCount() == 1 && c.GetOrganizationCount() == 1 &&
        !c.HasStreetContent(0)) {
      if (RuleFRAOrganizationToStreet(c)) return true;
      if (retired()) return false;
    }
    if (country == Country::kMEX && RuleMEXEntreToAddInfo(c, c.GetStreetCount())) return true;
  }
  if (country == Country::kCZE) {
    if (c.GetResidueCount() > 0 || c.GetLocalityCount() > 1) {
      if (RuleCZEStreetFromResidue(c)) return true;
      if (retired()) return false;
    }
    // Joining is left out in fast completion. Both localities must share origin line and flags,
    // and the flags must not be 32, so that only pieces of one input line are put together.
    if (m_eProcessMode != kProcessFastCompletion && Exists(l1) && Exists(l2) &&
        c.GetLocalityTokenInfo3(l1) != 32 &&
        c.GetLocalityTokenInfo1(l1) == c.GetLocalityTokenInfo1(l2) &&
        c.GetLocalityTokenInfo3(l1) == c.GetLocalityTokenInfo3(l2) &&
        RuleCZEJoinLocalities(c, l1, l2)) {
      return true;
    }
  }
  if (Exists(s1)) {
    // A negative answer means go on to the closing rules; 0 and 1 are final. The building branch
    // is tried only without a level-1 street, so a street branch that gives up goes straight to
    // the closing rules.
    const int branch = ApplyStreetBranch(c, s1, s2);
    if (branch >= 0) return branch != 0;
  } else if (ApplyBuildingBranch(c)) {
    return true;
  }
  return ApplyClosingCandidateRules(c);
}

// The street branch; -1 when the closing steps follow, else the answer.
int CountryProcessor::ApplyStreetBranch(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2) {
  const std::int32_t country = m_eCountry;
  const auto retired = [&c] { return !c.IsActive(); };
  const bool numberFirst = m_ucHouseNumberFirst != 0;
  // Streets sharing a level are separated before anything else in this branch is decided, unless
  // bit 21 of set 1 is set.
  if (c.GetStreetCount() > 1 && !Bit(c, 1, 21)) {
    if (RuleStreetsSameLevel(c)) return 1;
    if (retired()) return 0;
    // The rule may have changed levels or entries, so both indexes are looked up afresh. Without a
    // level-1 street none of the steps below can work.
    s1 = c.FindStreetEntryByLevel(1, false);
    s2 = c.FindStreetEntryByLevel(2, false);
    if (!Exists(s1)) return -1;
  }
  const std::uint64_t l2 = c.FindLocalityEntryByLevel(2, false);
  // Taken only after the levels are settled, so the facts describe the street that the steps below
  // will use.
  const auto [sb1, b1, ref1, kindS1, kindOK, inS1, sbSame, noPost, noPre, has, parts, attr] =
      StreetFacts(c, s1, m_inputCandidate);
  // Any of these bits closes the steps below that would read the number part as something else;
  // partOK includes the same test.
  const bool number1Bits = AnyBit(c, 1, {0, 1, 2, 3, 4, 6, 7});

  if (Exists(s2)) {
    if (country == Country::kAUS) {
      // Either street may be the building, so the rule is tried in both directions, each time with
      // the origin line of the street to be converted.
      if (RuleAUSStreetToBuilding(c, s1, s2, static_cast<std::uint64_t>(ref1))) return 1;
      if (RuleAUSStreetToBuilding(c, s2, s1, static_cast<std::uint64_t>(StreetRef(c, s2)))) {
        return 1;
      }
      if (retired()) return 0;
    }
    // The second street's first part must come from the street's own line, and its prefix and
    // suffix may hold one character at most; otherwise the number is not taken into the name.
    if (country == Country::kVNM && !c.IsStreetEntryBare(s2, false) &&
        c.GetStreetPartCount(s2) > 0 && c.GetStreetPartTokenInfo1(s2, 0) == StreetRef(c, s2) &&
        !number1Bits && !HasText(c.GetStreetElementList(s2, 4)) &&
        !HasText(c.GetStreetElementList(s2, 6)) && (c.GetStreetAttr1(s2) & 0x40) != 0 &&
        !Bit(c, 0, 1) && ShortPartAffixes(c, s2) && RuleNumberIntoName(c, s2)) {
      return 1;
    }
    if (!HasText(c.GetStreetElementList(s2, 4)) && HasText(c.GetStreetElementList(s2, 3))) {
      if (RuleStreetTypeAsName(c, s2)) return 1;
      if (retired()) return 0;
    }
    if (noPost && !has && kindOK && !HasText(c.GetStreetElementList(s2, 4)) &&
        !HasText(c.GetStreetElementList(s2, 3)) && StreetKind(c, s2) == kindS1 &&
        StreetRef(c, s2) == ref1 + 1 && !numberFirst && (c.GetStreetAttr1(s2) & 0x40) != 0 &&
        RuleJoinStreetEntries(c, s1, s2)) {
      return 1;
    }
    if (numberFirst && country == Country::kSGP && has && c.IsStreetEntryBare(s2, false) &&
        c.HasStreetContent(s2) && RuleSGPNumberedStreetName(c, s1, s2)) {
      return 1;
    }
    // A first street that is bare but numbered can hand its number to the second. Taiwan never
    // does this, and Great Britain not once bit 7 of set 2 is set.
    if (has && c.IsStreetEntryBare(s1, false) && country != Country::kTWN &&
        !(country == Country::kGBR && Bit(c, 2, 7)) && RuleNumberToSecondStreet(c, s1, s2)) {
      return 1;
    }
    // Outside the listed countries the second street may become the first. Turkey passes
    // regardless of the number; elsewhere a numbered first street with origin flags 256 keeps its
    // place.
    if (!OneOf(country, {Country::kAUS, Country::kCAN, Country::kFRA, Country::kGBR,
                         Country::kNZL, Country::kTHA, Country::kTWN}) &&
        (country == Country::kTUR || !has || kindS1 != 256) && !Bit(c, 1, 20) &&
        RuleSecondStreetFirst(c, s1, s2)) {
      return 1;
    }
  }
  if (c.GetStreetCount() == 1 && c.GetLocalityCount() == 2 && ref1 > 1 && Exists(l2) &&
      c.GetLocalityTokenInfo1(l2) == ref1) {
    if (RuleLocalityIntoStreetName(c, s1, l2)) return 1;
    if (retired()) return 0;
  }
  // sbSame already includes the existence test, so sb1 can be read here. If the street has post
  // words, the sub-building must have no content; Brazil also needs origin flags 256.
  if (sbSame && !c.AreSubBuildingElementsEmpty(sb1) && !Bit(c, 0, 21) &&
      (country != Country::kBRA || kindS1 == 256) &&
      (noPost || !c.HasSubBuildingContent(sb1)) &&
      RuleSubBuildingTextIntoStreetName(c, s1, sb1, inS1, static_cast<std::uint64_t>(ref1), noPre,
                                        noPost)) {
    return 1;
  }
  // There are two ways in: no pre words on the street and no content on the building, or a country
  // that writes the number last and a street without one.
  if (Exists(b1) && c.GetBuildingTokenInfo1(b1) == ref1 && !Bit(c, 0, 19) &&
      ((noPre && !c.HasBuildingContent(b1)) || (!numberFirst && !has)) &&
      !(country == Country::kGBR && Bit(c, 2, 40)) &&
      RuleBuildingTextIntoStreetName(c, s1, b1, inS1, static_cast<std::uint64_t>(ref1), noPre)) {
    return 1;
  }
  // Steps 32 to 35: the number part of the street. MoveStreetTailToResidue
  // is reached here with the conditions it would need; it makes no copy.
  bool partOK = false;
  bool partStep = false;  // whether the part reading (step 34) runs
  if (noPost) {
    if ((country == Country::kMYS || country == Country::kKOR) && !number1Bits &&
        MoveStreetTailToResidue(c, s1)) {
      return 1;
    }
    if (has) {
      if (!numberFirst && !noPre && !Bit(c, 0, 11) && parts > 0 &&
          c.GetStreetPartTokenInfo3(s1, 0) == 512 && MoveStreetTailToResidue(c, s1)) {
        return 1;
      }
      partStep = true;
    }
  } else {
    partStep = has;
  }
  if (partStep) {
    // True when the street is not bare, its first part was read on the street's own line and none
    // of the number bits is set. It stays false if the part step is not taken, which closes the
    // later rules that depend on it.
    partOK = !c.IsStreetEntryBare(s1, false) && parts > 0 &&
             c.GetStreetPartTokenInfo1(s1, 0) == ref1 && !number1Bits;
    if (partOK && numberFirst) {
      // Second origin values are compared to tell the order: a part of 1 before a street of 2 goes
      // to the leading-number rule if list 2 is empty. A part of 3 goes to the trailing-number
      // rule, for New Zealand only and without post words. Equal values try neither.
      const std::int64_t partAux = c.GetStreetPartTokenInfo2(s1, 0);
      const std::int64_t aux = c.GetStreetTokenInfo2(s1);
      if (partAux < aux && !HasText(c.GetStreetElementList(s1, 2))) {
        if (RuleLeadingNumberIntoStreetName(c, s1)) return 1;
      } else if (country == Country::kNZL && aux < partAux && noPost) {
        if (RuleNZLTrailingNumberIntoStreetName(c, s1)) return 1;
      }
    }
  }
  // Only countries that write the house number last get here, where a short number after the name
  // may belong to the name.
  if (noPost && !numberFirst && partOK && !Bit(c, 0, 1) &&
      (country != Country::kBRA || !Bit(c, 2, 0)) &&
      (country != Country::kESP || !AnyBit(c, 2, {2, 10})) && parts > 0 &&
      ShortPartAffixes(c, s1) && RuleNumberIntoName(c, s1)) {
    return 1;
  }
  if (parts > 0 && c.IsStreetEntryBare(s1, false) && country == Country::kISR &&
      RuleISRNumberAsStreetName(c, s1)) {
    return 1;
  }
  if (noPre) {
    bool skipToLast = false;
    if (partOK) {
      if (!numberFirst) {
        if (JoinLetterNumberStreetName(c, s1)) return 1;
        skipToLast = true;
      } else if (country == Country::kMYS && (attr & 0x40) != 0 &&
                 RuleMYSNumberIntoStreetName(c, s1)) {
        return 1;
      }
    }
    if (!skipToLast && numberFirst && !AnyBit(c, 1, {0, 4, 1})) {
      // These five countries may carry a number word in the name, which is looked for only while
      // the street has no number of its own.
      if (OneOf(country, {Country::kAUS, Country::kCAN, Country::kGBR, Country::kNZL,
                          Country::kUSA}) &&
          !has && RuleNumberWordStreetName(c, s1)) {
        return 1;
      }
      if (!noPost && !Bit(c, 1, 2) && c.GetStreetPartCount(s1) > 0) {
        if (RuleOrdinalStreetName(c, s1)) return 1;
        if (retired()) return 0;
      }
    }
    if (OneOf(country, {Country::kGBR, Country::kAUS, Country::kNZL}) &&
        c.GetSubBuildingCount() == 0 && !AnyBit(c, 0, {0, 1}) &&
        ((country == Country::kGBR && !Bit(c, 2, 9)) ||
         (country != Country::kGBR && !Bit(c, 2, 7))) &&
        m_inputCandidate.GetStreetCount() == 0 && c.GetStreetPartCount(s1) > 0 &&
        c.GetStreetPartTokenInfo1(s1, 0) != 0 && c.GetStreetPartTokenInfo1(s1, 0) != ref1 &&
        RuleStreetNumberToSubBuilding(c, s1)) {
      return 1;
    }
  }
  if (country == Country::kCHN) {
    // Both counts are read again on each pass, so the loops follow a record that a rule has
    // changed.
    for (std::uint64_t i = 0; i < c.GetStreetCount(); ++i) {
      for (std::uint64_t j = 0; j < c.GetStreetPartCount(i); ++j) {
        if (RuleCHNNumberLettersToStreet(c, i, j)) return 1;
      }
    }
  }
  return ApplyStreetNumberSteps(c, s1);
}

// Steps 39 to 48 of the street branch: number words, numbers moved into the
// street and splits of the street text; -1 when the closing steps follow.
int CountryProcessor::ApplyStreetNumberSteps(CandidateRecord& c, std::uint64_t s1) {
  const std::int32_t country = m_eCountry;
  const bool numberFirst = m_ucHouseNumberFirst != 0;
  // The facts are built again from the record as it now stands instead of being passed in from the
  // street branch.
  const auto [sb1, b1, ref1, kindS1, kindOK, inS1, sbSame, noPost, noPre, has, parts, attr] =
      StreetFacts(c, s1, m_inputCandidate);

  // Where the flow goes after step 39: 40, 41, 42 or 43.
  int next = 40;
  // The variable next names the first step to run; 40 leads to 41 and usually 42, while 43 passes
  // all three. Without attribute bit 0x40, a number-first country starts at 42 when there are no
  // post words and at 43 when there are, unless a rule has already stopped the run. A number-last
  // country stays at 40.
  if ((attr & 0x40) == 0) {
    if (numberFirst || (attr & 0x80) != 0) {
      if ((country == Country::kFRA || noPre || !HasText(c.GetStreetElementList(s1, 2))) &&
          RuleNumberLetterSuffix(c, s1, noPre, noPost)) {
        return 1;
      }
      if (!HasText(c.GetStreetElementList(s1, 6)) && !AnyBit(c, 1, {0, 1}) &&
          !(country == Country::kCAN && Bit(c, 2, 22)) &&
          !(country == Country::kTHA && Bit(c, 2, 2)) && RuleLetterWordToNumber(c, s1)) {
        return 1;
      }
      if (noPost) {
        if (Exists(b1) && c.GetBuildingTokenInfo1(b1) == ref1 && !c.HasBuildingContent(b1) &&
            RuleBuildingAfterStreetName(c, s1, b1, inS1, static_cast<std::uint64_t>(ref1))) {
          return 1;
        }
        if (numberFirst) next = 42;
      } else if (numberFirst) {
        next = 43;
      }
    }
  } else if (has) {
    // A number read on another line than the street cannot be part of the street text, so the
    // rules of this block are passed over.
    if (parts > 0 && c.GetStreetPartTokenInfo1(s1, 0) != ref1) {
      next = numberFirst ? 43 : 40;
    } else {
      if (country == Country::kAUT && RuleStreetNumberIntoStreetText(c, s1, sb1, sbSame)) return 1;
      bool numDone = false;
      if (sbSame && c.AreSubBuildingElementsEmpty(sb1) && c.HasSubBuildingContent(sb1) &&
          !AnyBit(c, 1, {3, 7, 4})) {
        if (RuleStreetNumberIntoStreetText(c, s1, sb1, true)) return 1;
        // The rule of step 40 has just been tried with the same arguments, so a number-last
        // country goes on at 41 instead of repeating it.
        numDone = true;
      }
      bool decided = false;
      if (noPost) {
        if (noPre && c.GetDeliveryServiceCount() == 0 && RuleStreetToDeliveryService(c, s1)) {
          return 1;
        }
        if (!Bit(c, 0, 0)) {
          if (parts > 0 && !c.GetStreetPartElementList(s1, 0, 2).IsEmpty() &&
              !AnyBit(c, 1, {1, 8, 2}) && (country != Country::kESP || !Bit(c, 2, 10)) &&
              RuleNumberDescriptorIntoStreetName(c, s1)) {
            return 1;
          }
          if (numberFirst) {
            next = 43;
            decided = true;
          } else {
            // Only number-last countries come here; bits 2 and 1 of set 1 close the two readings
            // separately.
            if (!Bit(c, 1, 2) && RuleLetterNumberFromName(c, s1)) return 1;
            if (!Bit(c, 1, 1) && SplitNumberAbbreviation(c, s1)) return 1;
          }
        }
      }
      if (!decided) next = numberFirst ? 43 : (numDone ? 41 : 40);
    }
  } else {
    next = numberFirst ? 42 : 40;
  }

  if (next == 40) {
    // Either the input had a street or attribute bit 0x40 is set, so that there is evidence for
    // the street text the number is to join.
    if ((m_inputCandidate.GetStreetCount() > 0 || (attr & 0x40) != 0) && has &&
        !c.IsStreetEntryBare(s1, false) && (attr & 2) == 0 &&
        (country != Country::kBRA || !Bit(c, 2, 0)) &&
        (country != Country::kCHN || !AnyBit(c, 2, {9, 2})) && !Bit(c, 0, 1) &&
        !AnyBit(c, 1, {4, 7, 3}) && RuleStreetNumberIntoStreetText(c, s1, sb1, sbSame)) {
      return 1;
    }
    next = 41;
  }
  if (next == 41) {
    next = 42;
    // With post words, or in Brazil and Colombia, the flow goes to step 42. Otherwise bit 0 of set
    // 0, or bits 3 and 4 of set 1, jump to 43 and so pass step 42 as well.
    if (country != Country::kBRA && country != Country::kCOL && noPost) {
      if (Bit(c, 0, 0) || AnyBit(c, 1, {3, 4})) {
        next = 43;
      } else if (RuleNameTailNumber(c, s1)) {
        return 1;
      }
    }
  }
  if (next == 42) {
    // Singapore and Israel look for the number inside the name only while the street has neither
    // post words nor a number.
    const bool ownCase = noPost && !has;
    const bool numberBits = Bit(c, 0, 0) || AnyBit(c, 1, {3, 4});
    if (ownCase && country == Country::kSGP && !numberBits &&
        RuleNumberFromNameWord(c, s1, noPre, noPost)) {
      return 1;
    }
    if (country == Country::kISR && ownCase && !numberBits &&
        RuleISRNumberFromName(c, s1, noPost)) {
      return 1;
    }
  }
  // Step 43 and on, reached from every path.
  if (numberFirst && !Bit(c, 0, 13) &&
      (m_inputCandidate.GetFormattedAddressLineCount() > 0 ||
       m_inputCandidate.GetDeliveryAddressLineCount() > 0) &&
      noPre && !noPost && !has && RuleNumberWordInName(c, s1)) {
    return 1;
  }
  // These steps make a building out of street text, so they need a candidate that has none yet.
  if (c.GetBuildingCount() == 0 && !AnyBit(c, 0, {10, 12, 15, 23})) {
    if ((m_ui8StreetLocalityMode == 0 || m_ui8StreetLocalityMode == 2) &&
        OneOf(country, {Country::kGBR, Country::kHKG, Country::kSGP}) &&
        !HasText(c.GetStreetElementList(s1, 3)) && !HasText(c.GetStreetElementList(s1, 6)) &&
        (country != Country::kGBR || !AnyBit(c, 2, {12, 50, 54})) &&
        RuleSplitStreetAtType(c, s1, kindOK)) {
      return 1;
    }
    // Without process parameters the scope counts as 0.
    const std::int32_t scope =
        m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
    if (scope == kScopeAll && !AnyBit(c, 0, {16, 19})) {
      // The candidate has a number that the input's first street did not have, so it was found
      // during processing and may belong to a building instead.
      const bool czeSvk = (country == Country::kCZE || country == Country::kSVK) && has &&
                          (m_inputCandidate.GetStreetCount() == 0 ||
                           !m_inputCandidate.HasStreetContent(0));
      const bool gbr = country == Country::kGBR && c.GetStreetCount() == 1 &&
                       c.GetStreetPartCount(0) > 0;
      if ((czeSvk || gbr) && RuleStreetNumberToBuilding(c, s1)) return 1;
    }
  }
  if (!HasText(c.GetStreetElementList(s1, 5)) && !HasText(c.GetStreetElementList(s1, 6)) &&
      (country != Country::kBRA || !Bit(c, 2, 8)) &&
      (country != Country::kESP || !AnyBit(c, 2, {2, 10})) &&
      (country != Country::kGBR || !AnyBit(c, 2, {7, 50, 54}))) {
    // The number counts as the street's own if it has no parts, or if its first part was read on
    // the street's line.
    const bool ownNumber = has && (parts == 0 || c.GetStreetPartTokenInfo1(s1, 0) == ref1);
    if (RuleSplitStreetAtSeparator(c, s1, noPost, noPre, ownNumber)) return 1;
  }
  if (!HasText(c.GetStreetElementList(s1, 4)) && HasText(c.GetStreetElementList(s1, 9)) &&
      country != Country::kTWN && (country != Country::kBRA || !AnyBit(c, 2, {0, 12})) &&
      RuleAddInfoIntoStreetName(c, s1)) {
    return 1;
  }
  // Looks for a number inside the name only while none is known. Bit 6 of set 1 holds back
  // number-last countries but not number-first ones.
  if (!has && !AnyBit(c, 0, {0, 1, 20}) && !Bit(c, 1, 2) && (numberFirst || !Bit(c, 1, 6))) {
    bool split = false;
    // In Canada bit 30 blocks the split only if there is a sub-building. In Brazil bit 5 blocks it
    // outright and bit 8 only with a sub-building. In France bit 12 is enough.
    if (country == Country::kFRA) {
      split = !Bit(c, 2, 12);
    } else if (country == Country::kCAN) {
      split = !Bit(c, 2, 30) || c.GetSubBuildingCount() == 0;
    } else if (country == Country::kBRA) {
      split = !Bit(c, 2, 5) && (!Bit(c, 2, 8) || c.GetSubBuildingCount() == 0);
    } else {
      split = true;
    }
    if (split && RuleNumberFromNameWord(c, s1, noPre, noPost)) return 1;
  }
  if (RuleRepairStreetNameDigits(c, s1)) return 1;
  if (ClearStreetElement(c, s1)) return 1;
  return -1;
}

// Serves candidates without a level-1 street: a building is tried as the street first, then
// streets that have other levels, then a locality.
bool CountryProcessor::ApplyBuildingBranch(CandidateRecord& c) {
  const std::int32_t country = m_eCountry;
  const std::uint64_t b1 = c.FindBuildingEntryByLevel(1, false);
  const std::uint64_t b2 = c.FindBuildingEntryByLevel(2, false);
  const std::uint64_t sb1 = c.FindSubBuildingEntryByLevel(1, false);
  // No street of any level may be present. For China the input must not have had one either, so a
  // street that was given is not replaced by a building.
  bool allowed = c.GetBuildingCount() > 0 && Exists(b1) && c.GetStreetCount() == 0 &&
                 (country != Country::kCHN || m_inputCandidate.GetStreetCount() == 0);
  if (allowed) {
    if (country == Country::kGBR) {
      allowed = !AnyBit(c, 2, {0, 9, 13, 24, 33, 50, 54});
    } else if (country == Country::kIRL) {
      allowed = !AnyBit(c, 2, {1, 2});
    } else if (country == Country::kCHN) {
      allowed = c.GetSubBuildingCount() == 0;
    } else if (country == Country::kCAN || country == Country::kFRA) {
      allowed = !Bit(c, 2, 33);
    }
  }
  if (allowed &&
      (m_inputCandidate.GetBuildingCount() == 0 || c.GetDeliveryServiceCount() == 0) &&
      (!Bit(c, 0, 15) || m_inputCandidate.GetOrganizationCount() == 0)) {
    const std::uint32_t kindB1 = c.GetBuildingTokenInfo3(b1);
    if (Exists(b2) && c.GetBuildingTokenInfo3(b2) == kindB1 &&
        c.GetBuildingTokenInfo1(b1) < c.GetBuildingTokenInfo1(b2)) {
      if (BuildingToStreetRule(c, b2)) return true;
    } else if (country == Country::kMAC || !Exists(sb1) ||
               kindB1 != c.GetSubBuildingTokenInfo3(sb1) ||
               c.GetBuildingTokenInfo1(b1) != c.GetSubBuildingTokenInfo1(sb1)) {
      if (BuildingToStreetRule(c, b1)) return true;
    }
  }
  // Streets exist here, but none had level 1 when this branch was chosen.
  if (c.GetStreetCount() > 1 && RuleFirstLevelledStreet(c)) return true;
  const std::uint64_t l1 = c.FindLocalityEntryByLevel(1, false);
  const std::uint64_t l2 = c.FindLocalityEntryByLevel(2, false);
  const std::uint64_t l3 = c.FindLocalityEntryByLevel(4, false);
  // Only for number-last countries without any street. Level 2 is preferred; level 3 gets its turn
  // if level 2 is absent or has origin flags 32.
  if (m_ui8LocalityLevelMode > 1 && c.GetStreetCount() == 0 && m_ucHouseNumberFirst == 0 &&
      Exists(l1)) {
    if (Exists(l2) && c.GetLocalityTokenInfo3(l2) != 32) {
      if (RuleLocalityToStreet(c, l2)) return true;
    } else if (Exists(l3) && c.GetLocalityTokenInfo3(l3) != 32) {
      if (RuleLocalityToStreet(c, l3)) return true;
    }
  }
  return false;
}

// Singapore has its own form of the building-to-street rule; both carry
// the same rule identity.
bool CountryProcessor::BuildingToStreetRule(CandidateRecord& c, std::uint64_t b) {
  if (m_eCountry == Country::kSGP) {
    // The street index may be kNotFound here, so the Singapore rule has to cope with that.
    return RuleSGPBuildingToStreet(c, b, c.FindStreetEntryByLevel(1, false));
  }
  return RuleBuildingToStreet(c, b);
}

// The last group of rules, reached after either branch. The two counts taken at the top serve the
// steps on buildings, sub-buildings and organizations, while later steps read the record again.
bool CountryProcessor::ApplyClosingCandidateRules(CandidateRecord& c) {
  const std::int32_t country = m_eCountry;
  const std::uint64_t sbCount = c.GetSubBuildingCount();
  const std::uint64_t bCount = c.GetBuildingCount();
  if (bCount == 1 && sbCount > 0 && !AnyBit(c, 0, {15, 18})) {
    // Entry 0 is valid on both sides, because the guard asks for one building and at least one
    // sub-building.
    if (IsBuildingSubBuildingSwapAllowed(c) && RuleMergeBuildingAndSubBuilding(c, 0, 0)) {
      return true;
    }
    if ((country == Country::kSGP || country == Country::kHKG) && !Bit(c, 0, 16) &&
        RuleSubBuildingToBuilding(c, 0)) {
      return true;
    }
  }
  // A single sub-building with one part, and no street, building or delivery service beside it, is
  // all there is to read as a street.
  if (c.GetStreetCount() == 0 && sbCount == 1 && c.GetSubBuildingPartCount(0) == 1 &&
      bCount == 0 && c.GetDeliveryServiceCount() == 0 && !Bit(c, 0, 42) &&
      (country != Country::kCAN || !Bit(c, 2, 33)) &&
      (country != Country::kIRL || !HasText(c.GetSubBuildingElementList(0, 3))) &&
      RuleLoneSubBuildingToStreet(c, 0)) {
    return true;
  }
  // List 4 of the only organization must be empty. Australia also needs a candidate without a
  // delivery service, and France is left out.
  if (bCount == 0 && c.GetOrganizationCount() == 1 &&
      (country != Country::kAUS || c.GetDeliveryServiceCount() == 0) &&
      country != Country::kFRA && !AnyBit(c, 0, {14, 16}) && !Bit(c, 2, 13) &&
      (country != Country::kBRA || !Bit(c, 2, 6)) && (country != Country::kGBR || !Bit(c, 2, 7)) &&
      !HasText(c.GetOrganizationElementList(0, 4)) && RuleCareOfOrganization(c, 0)) {
    return true;
  }
  const std::uint64_t b1 = c.FindBuildingEntryByLevel(1, false);
  if (Exists(b1) && !c.HasBuildingContent(b1) && !HasText(c.GetBuildingElementList(b1, 3)) &&
      (country != Country::kFRA || !Bit(c, 2, 33)) && !Bit(c, 0, 14) &&
      RuleBuildingNumberFromName(c, b1)) {
    return true;
  }
  // The permission test includes a building count of one, which makes index 0 valid.
  if (IsBuildingUnitSplitAllowed(c) && RuleReinterpretBuilding(c, 0)) return true;
  if (country == Country::kHKG && bCount == 1 && !Bit(c, 0, 12) && RuleHKGBuildingLevel2(c, 0)) {
    return true;
  }
  if (country == Country::kFRA && c.GetContactCount() == 1 && c.GetOrganizationCount() == 0) {
    const std::uint32_t kind = c.GetContactTokenInfo3(0);
    bool empty = kind == 1 || kind == 4 || kind == 2;
    // The loop ends at the first filled list, so only a contact with nothing in lists 2 to 13 can
    // become the organization.
    for (int e = 2; empty && e <= 13; ++e) empty = !HasText(c.GetContactElementList(0, e));
    if (empty && RuleFRAContactToOrganization(c, 0)) return true;
  }
  const std::uint64_t sb1 = c.FindSubBuildingEntryByLevel(1, false);
  const std::uint64_t sb2 = c.FindSubBuildingEntryByLevel(2, false);
  // Option bit 0x80 keeps two sub-building levels apart, so they are merged only while it is
  // clear.
  if (c.GetSubBuildingCount() == 2 && (m_ui16ReferenceOptions & 0x80) == 0 && Exists(sb1) &&
      Exists(sb2)) {
    if (RuleMergeSubBuildings(c, sb1, sb2)) return true;
    if (!c.IsActive()) return false;
  }
  const std::uint64_t l1 = c.FindLocalityEntryByLevel(1, false);
  if (Exists(l1)) {
    const std::uint64_t l2 = c.FindLocalityEntryByLevel(2, false);
    bool bare = c.GetProvinceCount() == 0;
    // The suffix is split off only if there is no province yet and lists 2 to 10 are empty, that
    // is, if the locality carries no further detail.
    for (int e = 2; bare && e <= 10; ++e) bare = !HasText(c.GetLocalityElementList(l1, e));
    if (bare && RuleLocalityProvinceSuffix(c, l1)) return true;
    if (country == Country::kMEX && c.GetLocalityCount() > 1 &&
        RuleMEXDropMexicoLocality(c, l1)) {
      return true;
    }
    if (!Exists(l2) && RuleSplitLocality(c, l1)) return true;
    if (Exists(sb1) && Exists(l2) && RuleLocalityWithSubBuilding(c, l2, sb1)) return true;
  }
  const std::uint64_t c1 = c.FindContactEntryByLevel(1, false);
  if (country == Country::kIRL && Exists(c1) && c.GetContactCount() == 1 &&
      c.GetOrganizationCount() == 0 && m_inputCandidate.GetContactCount() == 0 &&
      c.GetContactTokenInfo1(c1) <= 1 && RuleIRLContactToOrganization(c, c1)) {
    return true;
  }
  const std::uint64_t p1 = c.FindProvinceEntryByLevel(1, false);
  const std::uint64_t p2 = c.FindProvinceEntryByLevel(2, false);
  if (c.GetProvinceCount() == 2 && Exists(p1) && Exists(p2)) {
    // This is the last rule, so its answer is passed straight on as the result of the whole run.
    return RuleSwapProvinceLevels(c, p1, p2);
  }
  return false;
}

// Decides whether building 0 and sub-building 0 may be merged. Both must exist and have equal
// origin flags; after that the country and option tests can only refuse.
bool CountryProcessor::IsBuildingSubBuildingSwapAllowed(const CandidateRecord& c) const {
  const std::int32_t country = m_eCountry;
  if (c.GetBuildingCount() != 1 || c.GetSubBuildingCount() == 0) return false;
  if (c.GetSubBuildingTokenInfo3(0) != c.GetBuildingTokenInfo3(0)) return false;
  if (AnyBit(c, 0, {15, 18, 20, 23})) return false;
  if (country == Country::kCHN) return false;
  if (country == Country::kESP && AnyBit(c, 2, {2, 10})) return false;
  // Option bit 0x80 forbids the merge everywhere but in Canada.
  if (country != Country::kCAN && (m_ui16ReferenceOptions & 0x80) != 0) return false;
  // If the input named neither element, both were found in free text, and they are taken to belong
  // together only if they come from the same line.
  if (m_inputCandidate.GetBuildingCount() == 0 && m_inputCandidate.GetSubBuildingCount() == 0 &&
      c.GetSubBuildingTokenInfo1(0) != c.GetBuildingTokenInfo1(0)) {
    return false;
  }
  // For France a single bit anywhere in set 2 is enough to refuse.
  if (country == Country::kFRA && c.m_aui64RuleSets[2] != 0) return false;
  if (country != Country::kGBR) return true;
  return !HasText(c.GetSubBuildingElementList(0, 2)) &&
         !HasText(c.GetSubBuildingElementList(0, 3)) && !AnyBit(c, 2, {41, 11, 16, 39, 9, 0});
}

// Decides whether the only building may be read again as a building with a unit. The common bits
// are tested first, then Great Britain and France, and finally the short country list.
bool CountryProcessor::IsBuildingUnitSplitAllowed(const CandidateRecord& c) const {
  const std::int32_t country = m_eCountry;
  if (c.GetBuildingCount() != 1 || AnyBit(c, 0, {14, 15}) || Bit(c, 1, 30)) return false;
  if (country == Country::kGBR) {
    if (AnyBit(c, 2, {41, 0, 3, 40, 9, 12, 30, 24, 28, 44, 29, 37, 39, 11, 13})) return false;
    // Without a sub-building the British split is open. With one, a word in list 2 or 3 of either
    // the sub-building or the building is needed.
    if (c.GetSubBuildingCount() == 0) return true;
    return HasText(c.GetSubBuildingElementList(0, 3)) ||
           HasText(c.GetSubBuildingElementList(0, 2)) ||
           HasText(c.GetBuildingElementList(0, 3)) || HasText(c.GetBuildingElementList(0, 2));
  }
  if (country == Country::kFRA &&
      (Bit(c, 2, 10) || c.GetBuildingTokenInfo3(0) == 1024 || c.GetBuildingTokenInfo1(0) > 1)) {
    return false;
  }
  switch (country) {
    case Country::kCAN:
      return !Bit(c, 2, 10) && !Bit(c, 2, 39);
    case Country::kCZE:
    case Country::kSVK:
      return !Bit(c, 0, 20);
    case Country::kESP:
      return !AnyBit(c, 2, {10, 2});
    case Country::kHKG:
      // Hong Kong also needs the sub-building place to be free for the unit.
      return !Bit(c, 2, 2) && c.GetSubBuildingCount() == 0;
    default:
      return true;
  }
}

// The three rules below are named where the dispatcher reaches them, but
// no reading of them is known: each answers "go on" and makes no copy.
bool CountryProcessor::ClearStreetElement(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) {
  return false;
}
bool CountryProcessor::MoveStreetTailToResidue(CandidateRecord& /*candidate*/,
                                               std::uint64_t /*a*/) {
  return false;
}
bool CountryProcessor::SplitNumberAbbreviation(CandidateRecord& /*candidate*/,
                                               std::uint64_t /*a*/) {
  return false;
}

}  // namespace QV
