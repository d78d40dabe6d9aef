// The French country-rule dispatcher: which entries the candidate holds,
// at which levels and from which input lines, decides which French rules
// run on it and in which order. Every rule that applies appends an edited
// copy and runs the rule pass on it, depth first, within 30 candidates and
// depth 6; the entries are looked up once, before any rule runs.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

namespace {

using FrenchRuleText::kNone;

bool Has(std::uint64_t i) { return i != kNone; }

bool Bit(const CandidateRecord& c, int set, std::uint32_t bit) {
  return candidate_rules::CarriesRuleBit(c, set, static_cast<int>(bit));
}
// Every listed bit of rule set `set` is clear.
bool Clear(const CandidateRecord& c, int set, std::initializer_list<std::uint32_t> bits) {
  for (const std::uint32_t b : bits) {
    if (Bit(c, set, b)) return false;
  }
  return true;
}
// The origin flags of a plain line entry.
bool Plain(std::uint32_t flags) { return flags == 4 || flags == 1; }

}  // namespace

// True means a rule ended the search or the candidate limit was passed, and nothing more is tried
// on c. False means that c was switched off or that no rule ended the search. The shown rules edit
// only their copy, apart from clearing m_bActive of c, so the entry indexes read here stay valid
// throughout.
bool CountryProcessorFRA::ApplyCountryRules(CandidateRecord& c) {
  using FrenchRuleText::StreetText;
  const std::uint64_t s1 = c.FindStreetEntryByLevel(0x1, false);
  const std::uint64_t s2 = c.FindStreetEntryByLevel(0x2, false);
  const std::uint64_t u1 = c.FindSubBuildingEntryByLevel(0x1, false);
  const std::uint64_t u2 = c.FindSubBuildingEntryByLevel(0x2, false);
  const std::uint64_t b1 = c.FindBuildingEntryByLevel(0x1, false);
  const std::uint64_t b2 = c.FindBuildingEntryByLevel(0x2, false);
  const std::uint64_t d1 = c.FindDeliveryServiceEntryByLevel(0x1, false);
  const std::uint64_t l1 = c.FindLocalityEntryByLevel(0x1, false);
  const std::uint64_t l2 = c.FindLocalityEntryByLevel(0x2, false);
  const std::uint64_t o1 = c.FindOrganizationEntryByLevel(0x1, false);
  const std::uint64_t o2 = c.FindOrganizationEntryByLevel(0x2, false);
  const std::uint64_t c1 = c.FindContactEntryByLevel(0x1, false);
  const std::uint64_t streets = c.GetStreetCount();
  const std::uint64_t buildings = c.GetBuildingCount();
  const std::uint64_t subBuildings = c.GetSubBuildingCount();
  const bool residues = c.GetResidueCount() != 0;
  const bool postalCode = c.GetPostalCodeCount() != 0;

  const std::int64_t t1 = Has(s1) ? c.GetStreetTokenInfo1(s1) : 0;
  // Zero flags stand for a missing street, so Plain() is false without a separate test; b1Flags
  // works the same way.
  const std::uint32_t s1Flags = Has(s1) ? c.GetStreetTokenInfo3(s1) : 0;
  // False without a street too, so a false noPost proves a filled list only where s1 is known to
  // exist.
  const bool noPost = Has(s1) && c.IsStreetElementListEmpty(s1, 4) &&
                      c.IsStreetElementListEmpty(s1, 6);
  const bool noPre = Has(s1) && c.IsStreetElementListEmpty(s1, 3) &&
                     c.IsStreetElementListEmpty(s1, 5);
  const bool marked = Has(s1) && (c.GetStreetAttr1(s1) & 0x40) != 0;
  const std::uint32_t b1Flags = Has(b1) ? c.GetBuildingTokenInfo3(b1) : 0;
  // t1 + 1 without overflow: the largest origin has no next.
  const auto isNext = [](std::int64_t after, std::int64_t before) {
    // With before = 2 only after = 3 passes. The limit is tested first because adding 1 to
    // INT64_MAX would be undefined.
    return before != INT64_MAX && after == before + 1;
  };

  // A rule's answer; past the candidate limit (a rule that keeps its copy
  // without a rule pass may have passed it) the dispatcher stops too, so
  // that the tree ends at 31 candidates.
#define QV_CALL(rule)                                           \
  do {                                                          \
    if ((rule) || !IsCandidateCountWithinLimit()) return true; \
  } while (0)
// A rule may clear m_bActive of c when its copy replaces it, as SecondLocalityRule does for a bare
// house number. Later rules must then leave c alone, but the answer is false so that the caller's
// search goes on.
#define QV_CHECK()                      \
  do {                                  \
    if (c.m_bActive == 0) return false; \
  } while (0)

  // Building-only records.
  bool partB = false;
  bool fromB1 = false;
  if (Has(b1)) {
    if (Plain(b1Flags) && subBuildings == 0) {
      QV_CALL(ChambreToSubBuildingRule(c, b1));
      QV_CHECK();
    }
    // partB skips the building-only block. The block therefore runs only without any street, and
    // only if b1, b2 or l2 exists.
    partB = streets != 0;
    fromB1 = true;
  } else {
    partB = streets != 0 || (!Has(l2) && !Has(b2));
  }
  if (!partB) {
    // A candidate that already carries one of these three bits is kept out, so these rules do not
    // follow one another on the same branch.
    if (Clear(c, 2, {FrenchRule::kNumeroResidue, FrenchRule::kResidueToStreet,
                     FrenchRule::kStreetFromBuildingOrLocality})) {
      if (Has(b2)) {
        QV_CALL(StreetFromBuildingOrLocalityRule(c, b2, l2));
        QV_CHECK();
      }
      // b1 can be 255 here, when only b2 or l2 opened the block, so the rule has to accept an
      // index of none.
      QV_CALL(StreetFromBuildingOrLocalityRule(c, b1, l2));
      QV_CHECK();
    }
    if (fromB1) {
      // The level-2 building goes first. The ZA rule is left for a single building without parts,
      // since it rebuilds the street from the building's lists 2 and 1 and erases the rest.
      if (Has(b2)) {
        QV_CALL(BuildingToStreetRule(c, b2));
        QV_CHECK();
      } else if (buildings == 1 && c.GetBuildingPartCount(b1) == 0 &&
                 c.GetDeliveryServiceCount() == 0) {
        QV_CALL(ZaBuildingToStreetRule(c, b1));
        QV_CHECK();
      }
    }
  }

  // Localities and contact.
  if (Has(l1)) {
    if (!postalCode) {
      QV_CALL(PostalCodeInLocalityRule(c, l1, c.GetLocalityTokenInfo1(l1)));
      QV_CHECK();
    }
    if (Has(l2)) {
      // This reading, first locality as sub-building and second as town, is tried before the rule
      // that questions the second locality itself.
      if (!postalCode) QV_CALL(LocalityToSubBuildingRule(c, l1, l2));
      QV_CHECK();
      QV_CALL(SecondLocalityRule(c, l2, d1, s1, c.GetLocalityTokenInfo1(l2)));
      QV_CHECK();
    }
  }
  if (c.GetContactCount() == 1 && Has(c1)) QV_CALL(ContactToOrganizationRule(c, c1, o1));

  bool step19 = false;
  if (Has(s1)) {
    // The level-1 street.
    const bool s1Numbered = c.HasStreetContent(s1);
    const bool s1Parts = c.GetStreetPartCount(s1) != 0;
    bool preFree = false;
    if (noPre) {
      if (!noPost && !s1Parts) {
        QV_CALL(PostDescriptorRule(c, s1, b1, t1));
        QV_CHECK();
      }
      preFree = true;
    }
    if (!noPre && marked && buildings == 0 && streets == 1) {
      // No QV_CHECK is needed after this rule because it leaves m_bActive of c untouched; a change
      // there would need a check here.
      QV_CALL(BuildingKeywordStreetRule(c, s1));
    }
    // The rule can add a building and a sub-building from the tail of the street name, hence the
    // demand that neither exists yet.
    if (!marked && buildings == 0 && subBuildings == 0) QV_CALL(TrailingEntranceRule(c, s1));
    if (noPost && Has(b1) && noPre && streets == 1) {
      // List 6 of a locality is where SecondLocalityRule puts a CEDEX mark, so a street reading
      // CEDEX is considered only while that list is empty.
      if (Has(l1) && c.IsLocalityElementListEmpty(l1, 6)) {
        UniString text = StreetText(c, s1, false, false);
        text.TrimFull();
        if (FrenchRuleText::Upper(text).EqualsAscii("CEDEX")) {
          QV_CALL(CedexStreetRule(c, s1, l1, b1));
          QV_CHECK();
        }
      }
      if (buildings == 1) {
        if (marked || (!s1Numbered && s1Flags != 0x100 && c.GetBuildingTokenInfo3(0) == s1Flags &&
                       isNext(c.GetBuildingTokenInfo1(0), t1))) {
          QV_CALL(SwapStreetAndBuildingRule(c, s1, b1));
        }
      }
    }
    // The rule reads b1 without its number and then clears the entry, so a building with parts
    // would lose them.
    if (Has(b1) && c.GetBuildingPartCount(b1) == 0 && s1Numbered) {
      QV_CALL(SlashNumberToBuildingRule(c, s1, b1));
    }
    if (preFree && s1Numbered) {
      QV_CALL(RepetitionSuffixRule(c, s1));
      QV_CHECK();
    }
    if (!Has(l2)) {
      // Both ways to set this come down to b1 and l1 present and s2 absent. The delivery service
      // only decides whether the bracket and residue rules are tried first.
      bool buildingTest = false;
      if (!Has(d1) && Has(l1) && !Has(s2)) {
        QV_CALL(BracketedLocalityRule(c, s1));
        QV_CHECK();
        if (residues) {
          QV_CALL(ResidueLineToLocalityRule(c, t1));
          QV_CHECK();
        }
        buildingTest = Has(b1);
      } else if (Has(d1) && Has(b1) && Has(l1) && !Has(s2)) {
        buildingTest = true;
      }
      if (buildingTest && Plain(b1Flags) && !c.HasBuildingContent(b1)) {
        QV_CALL(BuildingLineToLocalityRule(c, b1, t1));
        QV_CHECK();
      }
    }
    if (streets == 1 && !Bit(c, 2, FrenchRule::kResidueToStreet) && s1Parts) {
      QV_CALL(WideNumberRangeRule(c, s1));
      QV_CHECK();
    }
    // The second street must not come from an earlier line: origins 2 and 3 pass, 3 and 2 do not.
    // The unsigned comparison makes a negative origin count as later than any other.
    if (Has(s2) && static_cast<std::uint64_t>(t1) <=
                       static_cast<std::uint64_t>(c.GetStreetTokenInfo1(s2))) {
      QV_CALL(SecondStreetRule(c, s1, s2, u1, t1, c.GetStreetTokenInfo1(s2), marked, preFree));
      QV_CHECK();
    }
    // One bit out of these six is enough to skip the whole group down to the organization and
    // building-word rules.
    if (Clear(c, 1, {0, 1, 2}) && Clear(c, 0, {0, 1, 2})) {
      QV_CALL(NumbersInStreetNameRule(c, s1, t1, preFree, marked));
      QV_CHECK();
      if (Has(s2) && Has(u1) && c.HasStreetContent(s2) &&
          c.GetSubBuildingTokenInfo1(u1) == c.GetStreetTokenInfo1(s2)) {
        QV_CALL(SecondStreetToSubBuildingRule(c, s2, c.GetSubBuildingTokenInfo1(u1)));
        QV_CHECK();
      }
      if (streets == 1) {
        if (residues) {
          // Without a house number the residues are searched for one; with a number they are only
          // weighed against a plain street line without post-descriptor.
          if (!s1Numbered) {
            QV_CALL(NumeroResidueRule(c, s1, t1));
            QV_CHECK();
          } else if (noPost && Plain(s1Flags)) {
            QV_CALL(ResidueBesideStreetRule(c, s1, t1));
          }
        }
        QV_CALL(NumeroInStreetNameRule(c, s1, t1));
        if (!s1Numbered && Has(l2) && !Has(d1) && isNext(c.GetLocalityTokenInfo1(l2), t1)) {
          QV_CALL(LocalityToStreetRule(c, s1, l2));
        }
        if (subBuildings != 0) QV_CALL(SubBuildingToStreetRule(c, s1, t1));
        if (Plain(s1Flags)) {
          // Only one organization is tried, the level-2 one if there is one.
          if (Has(o2)) {
            QV_CALL(OrganizationIntoStreetNameRule(c, s1, o2, t1));
          } else if (Has(o1)) {
            QV_CALL(OrganizationIntoStreetNameRule(c, s1, o1, t1));
          }
          // The rule adds a building of its own, so none may exist.
          if (noPost && buildings == 0) QV_CALL(BuildingWordInStreetNameRule(c, s1));
        }
      }
    }
    // The street's number joined to its name, for a marked street without
    // post-descriptor.
    step19 = marked && noPost;
    // A number kept in a part must come from the street's own line; one held outside the parts has
    // no origin to compare.
    if (step19 && s1Numbered &&
        (!s1Parts || c.GetStreetPartTokenInfo1(s1, 0) == t1) && !Bit(c, 0, 0) &&
        Clear(c, 1, {1, 3, 4})) {
      QV_CALL(RuleStreetNumberIntoStreetText(c, s1, u1, false));
    }
  }

  // The rest.
  if (streets <= 1 && !Bit(c, 2, FrenchRule::kSecondLocality)) QV_CALL(ResidueToStreetRule(c, s1));
  if (!Has(l2) && Has(l1)) QV_CALL(SplitTwoWordLocalityRule(c, l1));
  if (Has(b1)) {
    if (Has(b2) && b1Flags == c.GetBuildingTokenInfo3(b2)) QV_CALL(MergeTwoBuildingsRule(c, b1, b2));
    if (!Has(b2) && Plain(b1Flags)) {
      // Level 2 is tried before level 1, and both may run on the same c because each works on its
      // own copy.
      if (Has(u2)) QV_CALL(MergeBuildingAndSubBuildingRule(c, b1, u2));
      if (Has(u1)) QV_CALL(MergeBuildingAndSubBuildingRule(c, b1, u1));
    }
  }
  if (!residues) return false;
  return ResidueToOrganizationRule(c);
#undef QV_CALL
#undef QV_CHECK
}

}  // namespace QV
