// The British country-rule dispatcher: which entries the candidate holds,
// at which levels and on which input items, and whether the postal code and
// the localities agree in the reference data, decide which British rules
// run on it and in which order. Every rule derives copies and runs the rule
// pass on them, depth first, within 30 candidates and depth 6.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/rules/RuleTextTests.h"
#include "processors/terms/TermBase.h"
#include "refdata/IdSet.h"

namespace QV {

namespace {

// Walks one candidate through a fixed sequence of guarded rule calls and returns true as soon as
// one of them answers true or the candidate limit is passed. Indexes, counts and reference answers
// are taken once at the top, and the guards below combine them with the rule bits the candidate
// already carries. A rule may switch the candidate off, and the checks between the steps then end
// its turn with false, which does not stop the search. The order of the steps matters, because an
// earlier rule can end the turn before a later one is reached. 255 stands for "no entry" in every
// selector.
constexpr std::uint64_t kNone = 255;

bool Bit(const CandidateRecord& c, int set, std::uint32_t bit) {
  // The shift binds tighter than the mask: with a rule set of 0x1000, bit 12 gives 1 and bit 11
  // gives 0. The bit number must stay below 64, the width of a rule set.
  return (c.m_aui64RuleSets[set] >> bit & 1u) != 0;
}
// Every listed bit of rule set `set` is clear.
bool Clear(const CandidateRecord& c, int set, std::initializer_list<std::uint32_t> bits) {
  // One set bit is enough to fail the test, and an empty list passes.
  for (const std::uint32_t b : bits) {
    if (Bit(c, set, b)) return false;
  }
  return true;
}

// The text of an entry upper-cased and without blanks, for the id set.
UniString LookupForm(UniString text) {
  // The text comes in by value, so the caller's string keeps its case and blanks: "ab1 2cd" is
  // looked up as "AB12CD".
  ToUpperIfLower(text);
  text.RemoveCodePoint(u' ');
  return text;
}

}  // namespace

bool CountryProcessorGBR::ApplyCountryRules(CandidateRecord& c) {
  // Selectors: the first entry whose level flags hold the level.
  const std::uint64_t s1 = c.FindStreetEntryByLevel(0x1, false);
  // The first argument is a mask, not a level number: 0x1, 0x2 and 0x4 select levels 1, 2 and 3.
  // The result is an index into the entries of that kind.
  const std::uint64_t s2 = c.FindStreetEntryByLevel(0x2, false);
  const std::uint64_t u1 = c.FindSubBuildingEntryByLevel(0x1, false);
  // Not const, unlike the other selectors: it is looked up again after ResolveTwoBuildings.
  std::uint64_t b1 = c.FindBuildingEntryByLevel(0x1, false);
  const std::uint64_t b2 = c.FindBuildingEntryByLevel(0x2, false);
  const std::uint64_t b3 = c.FindBuildingEntryByLevel(0x4, false);
  const std::uint64_t d1 = c.FindDeliveryServiceEntryByLevel(0x1, false);
  const std::uint64_t o1 = c.FindOrganizationEntryByLevel(0x1, false);
  const std::uint64_t l1 = c.FindLocalityEntryByLevel(0x1, false);
  const std::uint64_t l2 = c.FindLocalityEntryByLevel(0x2, false);
  const std::uint64_t l3 = c.FindLocalityEntryByLevel(0x4, false);
  const std::uint64_t p1 = c.FindProvinceEntryByLevel(0x1, false);
  const std::uint64_t c1 = c.FindContactEntryByLevel(0x1, false);
  // Residues have no level selector here, so the first one stands for all of them.
  const std::uint64_t r = c.GetResidueCount() != 0 ? 0 : kNone;
  const auto has = [](std::uint64_t i) { return i != kNone; };
  // Reads the third token figure of an entry. The index must exist, so callers test has() or a
  // count first; any letter not listed reads a residue.
  const auto flags = [&](std::uint64_t i, char kind) -> std::uint32_t {
    switch (kind) {
      case 'S': return c.GetStreetTokenInfo3(i);
      case 'B': return c.GetBuildingTokenInfo3(i);
      case 'U': return c.GetSubBuildingTokenInfo3(i);
      case 'L': return c.GetLocalityTokenInfo3(i);
      case 'C': return c.GetContactTokenInfo3(i);
      case 'O': return c.GetOrganizationTokenInfo3(i);
      default: return c.GetResidueTokenInfo3(i);
    }
  };
  // Reads the first token figure, which the guards compare as the number of an input item: a
  // difference of 1 means neighbouring items. Any letter not listed reads a contact, so
  // organizations and residues need a case of their own before they can be passed.
  const auto ref = [&](std::uint64_t i, char kind) -> std::int64_t {
    switch (kind) {
      case 'S': return c.GetStreetTokenInfo1(i);
      case 'B': return c.GetBuildingTokenInfo1(i);
      case 'U': return c.GetSubBuildingTokenInfo1(i);
      case 'L': return c.GetLocalityTokenInfo1(i);
      default: return c.GetContactTokenInfo1(i);
    }
  };
  // The flags must equal 4 or 1 exactly. This is no mask test: a value of 5 is not plain.
  const bool s1Plain = has(s1) && (flags(s1, 'S') == 4 || flags(s1, 'S') == 1);
  // These counts are snapshots of the candidate on entry and are not refreshed after a rule has
  // run.
  const std::uint64_t streets = c.GetStreetCount();
  const std::uint64_t buildings = c.GetBuildingCount();
  // Counted on the input candidate, not on c, whose localities may already have been changed by
  // rules.
  const std::uint64_t inputLocalities = m_inputCandidate.GetLocalityCount();

  // The reference id set: the postal code, then the localities of kinds 1
  // and 2 (one look-up each).
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  // Without reference data every "known" and "agree" answer stays false, so the rules guarded by a
  // missing agreement are free to run.
  const bool reference = m_referenceTables.file != nullptr;
  bool pcKnown = false, l1Known = false, l2Known = false;
  if (reference && c.GetPostalCodeCount() != 0) {
    UniString text(m_pAllocator);
    c.GetPostalCodeText(0, text);
    UniString key = LookupForm(text);
    pcKnown = !key.IsEmpty() && ids.LoadFromText(key);
  }
  if (reference && has(l1)) {
    UniString text(m_pAllocator);
    c.GetLocalityText(l1, text, false);
    UniString key = LookupForm(text);
    l1Known = !key.IsEmpty() && ids.LoadKind(key, 1);
  }
  // Agreement takes three things: the postal code was loaded, the locality was loaded, and the set
  // still yields an entry of that kind. The loads above must therefore come before this query.
  const bool agreeL1 = pcKnown && l1Known && ids.FindFirstInKind(1);
  bool agreeL2 = false;

  // A rule's answer; past the candidate limit (a rule that keeps its copy
  // without a rule pass may have passed it) the dispatcher stops too, so
  // that the tree ends at 31 candidates.
#define QV_CALL(rule)                                       \
  do {                                                      \
    if ((rule) || !IsCandidateCountWithinLimit()) return true; \
  } while (0)
// Ends this candidate's turn once a rule has switched it off. It returns false, not true, so the
// caller goes on with other candidates.
#define QV_CHECK()                      \
  do {                                  \
    if (c.m_bActive == 0) return false; \
  } while (0)

  // Localities the reference data does not know.
  if (has(l2)) {
    if (reference) {
      UniString text(m_pAllocator);
      c.GetLocalityText(l2, text, false);
      UniString key = LookupForm(text);
      l2Known = !key.IsEmpty() && ids.LoadKind(key, 2);
    }
    agreeL2 = pcKnown && l2Known && ids.FindFirstInKind(2);
    // When the reference data knows just one of the two localities, the other one becomes residue.
    // If it knows both or neither, both stay where they are.
    if (l2Known && !l1Known && has(l1) && !c.IsLocalityEntryEmpty(l1)) {
      QV_CALL(MoveLocalityToResidue(c, l1));
    }
    if (l1Known && !l2Known && !c.IsLocalityEntryEmpty(l2)) QV_CALL(MoveLocalityToResidue(c, l2));
  }

  // Building-heavy records.
  const bool noOrgNoUnit = c.GetOrganizationCount() == 0 && c.GetSubBuildingCount() == 0;
  if (noOrgNoUnit && buildings == 3 && !has(s2) && has(b1) && has(b2) && has(b3)) {
    // The two readings exclude each other: this one needs a level-1 street without number parts,
    // the next one needs a record with no street at all.
    if (has(s1) && c.GetBuildingPartCount(b2) == 1 && c.GetStreetPartCount(s1) == 0) {
      QV_CALL(ReadThreeBuildingsAroundStreet(c, b1, b2, b3, s1));
      QV_CHECK();
    }
    if (streets == 0 && c.GetBuildingPartCount(b3) == 0) {
      QV_CALL(MoveBuildingToStreetByType(c, b3));
      QV_CHECK();
    }
  }
  if (noOrgNoUnit && buildings == 2 && streets == 2 && has(s1) && has(s2) && has(b1) && has(b2) &&
      c.GetStreetPartCount(s1) == 0) {
    QV_CALL(ReadTwoStreetsTwoBuildings(c, b1, b2, s1, s2));
    QV_CHECK();
  }
  if (has(c1) && has(b1) && streets == 0 && BuildingFollowsContact(c, c1, b1)) {
    QV_CALL(MoveContactToBuildingAndBuildingToStreet(c, c1, b1));
    QV_CHECK();
  }

  // The level-1 street and the localities around it.
  if (has(s1) && c.IsStreetElementListEmpty(s1, 4)) {
    QV_CALL(SplitPostalCodeFromStreetName(c, s1));
    QV_CHECK();
  }
  bool step8 = s1Plain;
  // With more than one street, or more than two localities in the input, localities are not reread
  // as part of the street here.
  if (has(l2) && streets <= 1 && inputLocalities <= 2 && !Bit(c, 1, 25)) {
    if (has(l3)) {
      // Both localities must stand on the same input item, directly after that of the street:
      // street on 2, localities on 3 and 3. That item number, 3, is passed on as the line on which
      // the joined text is searched.
      if (s1Plain && c.IsStreetElementListEmpty(s1, 4) && flags(s1, 'S') == flags(l2, 'L') &&
          flags(l2, 'L') == flags(l3, 'L') && ref(l2, 'L') == ref(s1, 'S') + 1 &&
          ref(l2, 'L') == ref(l3, 'L')) {
        QV_CALL(JoinLocalitiesIntoStreet(c, l2, l3, s1, ref(l2, 'L')));
        QV_CHECK();
      }
      // Names such as this one are bit numbers in rule set 2, the set the British rules also pass
      // when they append a copy.
      if (!Bit(c, 2, kGbrMoveStreetToBuildingByType)) {
        QV_CALL(ReadLocalitiesAsStreet(c, l1, l2, l3));
        QV_CHECK();
      }
    }
    if (s1Plain && buildings == 0 && flags(s1, 'S') == flags(l2, 'L')) {
      // Here the locality comes just before the street, for example locality on item 2 and street
      // on 3, which is where a building name would stand. A locality confirmed by the postal code
      // is left alone.
      if (ref(s1, 'S') == ref(l2, 'L') + 1 && !agreeL2) QV_CALL(MoveLocalityToBuilding(c, l2));
      // A street without content is moved together with the locality, so that no empty street is
      // left beside the new building.
      if (c.GetSubBuildingCount() == 0 && !c.HasStreetContent(s1)) {
        QV_CALL(MoveLocalityAndStreetToBuilding(c, s1, l2));
      }
    }
  }
  // The same test for the level-3 locality, but without an agreement check, since kind 3 is not
  // loaded from the reference data.
  if (step8 && buildings == 0 && has(l3) && flags(s1, 'S') == flags(l3, 'L') &&
      ref(s1, 'S') == ref(l3, 'L') + 1) {
    QV_CALL(MoveLocalityToBuilding(c, l3));
  }
  // The count of 1 makes index 0 valid for the reads that follow. The contact must stand on the
  // item just before the street.
  if (buildings == 0 && c.GetContactCount() == 1 && s1Plain && c.IsContactElementListEmpty(0, 9) &&
      flags(s1, 'S') == flags(0, 'C') && ref(s1, 'S') == ref(0, 'C') + 1) {
    QV_CALL(MoveContactToBuilding(c, 0));
  }
  if (has(s1) && has(l2) && !agreeL2 && streets == 1 && !Bit(c, 1, 25) &&
      Clear(c, 2, {12, 20, 34}) && inputLocalities <= 1) {
    QV_CALL(ResolveLocalityAfterStreet(c, s1, l2));
    QV_CHECK();
  }
  // One plain entry of the two is enough, so the rule can receive 255 for either the locality or
  // the residue.
  if (streets <= 1 && ((has(l2) && (flags(l2, 'L') == 4 || flags(l2, 'L') == 1)) ||
                       (has(r) && (flags(r, 'R') == 4 || flags(r, 'R') == 1)))) {
    if (!Bit(c, 2, kGbrReadTypedLocalityAsStreet)) QV_CALL(SplitLocalityText(c, l2, r));
    QV_CHECK();
  }

  // Localities that look like streets.
  if (has(l1) && c.AreLocalityElementsEmpty(l1)) {
    // A level-1 locality that agrees with the postal code is not offered as a street, nor is one
    // in a candidate that already went through SplitLocalityText.
    const bool typed = !Bit(c, 2, kGbrSplitLocalityText) && streets <= 2 && !agreeL1;
    if (c.GetPostalCodeCount() != 1) {
      if (typed) QV_CALL(ReadTypedLocalityAsStreet(c, l1));
      QV_CHECK();
    } else {
      // The base rule keeps its reference look-ups to itself: no list of
      // records is left to empty after it.
      QV_CALL(RulePostalCodeLocality(c, l1, l2, p1));
      QV_CHECK();
      if (typed) {
        QV_CALL(ReadTypedLocalityAsStreet(c, l1));
        QV_CHECK();
      }
    }
  }
  if (has(l2) && c.AreLocalityElementsEmpty(l2)) {
    if (!Bit(c, 2, kGbrSplitLocalityText) && !agreeL2) QV_CALL(ReadTypedLocalityAsStreet(c, l2));
    QV_CHECK();
  }
  if (has(l3) && c.AreLocalityElementsEmpty(l3)) {
    if (!Bit(c, 2, kGbrSplitLocalityText)) QV_CALL(ReadTypedLocalityAsStreet(c, l3));
    QV_CHECK();
  }
  // Needs the id set as loaded above, because the rule queries kinds 1 and 2 again for each
  // locality it looks at.
  if (streets == 0 && c.GetLocalityCount() >= 2) QV_CALL(MoveUnconfirmedLocalityToStreet(c, ids));
  if (has(l2)) QV_CALL(SplitPostalCodeFromLocality(c, l2));

  // Buildings and sub-buildings.
  if (!has(b2) && !has(u1) && has(b1) && Clear(c, 2, {1, 12, 13, 24, 32, 34, 50})) {
    if (c.GetBuildingPartCount(b1) != 0) QV_CALL(ReadNumberedBuilding(c, b1));
    if (!has(d1)) QV_CALL(ReadBuildingAsSubBuilding(c, b1, s1));
  }
  if (buildings == 0) {
    // Bars the way back: a candidate marked by ReadBuildingAsSubBuilding is not turned into a
    // building again.
    if (has(u1) && !Bit(c, 2, kGbrReadBuildingAsSubBuilding) && !Bit(c, 0, 16)) {
      QV_CALL(ReadSubBuildingAsBuilding(c, u1));
    }
    if (has(s1)) {
      if (has(s2)) QV_CALL(SplitHangarFromStreet(c, s2));
      QV_CALL(SplitHangarFromStreet(c, s1));
      if (c.GetSubBuildingCount() == 0) {
        QV_CALL(SplitLeadingTheFromStreet(c, s1));
        if (has(s2)) QV_CALL(SplitLeadingTheFromStreet(c, s2));
      }
    }
  }
  // Both entries must come from the same input item, and the sub-building must have a part.
  // Attribute bit 0x1000 then separates merging (clear, no street) from swapping (set, one
  // street).
  if (has(u1) && has(b1) && c.GetSubBuildingPartCount(u1) != 0 &&
      flags(u1, 'U') == flags(b1, 'B') && ref(u1, 'U') == ref(b1, 'B')) {
    if (streets == 0 && (c.GetSubBuildingAttr1(u1) & 0x1000) == 0) {
      QV_CALL(MergeBuildingAndSubBuildingIntoStreet(c, b1, u1));
      QV_CHECK();
    } else if (streets == 1 && buildings == 1 && c.GetSubBuildingCount() == 1 && has(s1) &&
               c.GetStreetPartCount(s1) == 0 && c.GetBuildingPartCount(b1) == 0 &&
               c.GetSubBuildingTokenInfo2(u1) < c.GetBuildingTokenInfo2(b1) &&
               (c.GetSubBuildingAttr1(u1) & 0x1000) != 0) {
      QV_CALL(SwapStreetAndBuilding(c, s1, b1, u1));
    }
  }

  if (has(s1) && streets == 1) {
    // One street.
    const std::uint64_t parts = c.GetStreetPartCount(s1);
    // With exactly one building, the street keeps its rank if that building stands right after it;
    // index 0 is then the only building.
    if (parts == 1 && Clear(c, 0, {19, 23}) && Clear(c, 2, {0, 9, 30, 32, 40, 50, 52, 54}) &&
        (buildings != 1 || !IsBuildingRightAfterStreet(c, 0, 0))) {
      QV_CALL(DemoteNumberedStreet(c, s1));
    }
    if (buildings == 0 && c.GetOrganizationCount() == 0 && c.GetDeliveryServiceCount() == 0 &&
        flags(s1, 'S') != 0x100 && c.IsStreetElementListEmpty(s1, 3) &&
        c.IsStreetElementListEmpty(s1, 5) && c.IsStreetElementListEmpty(s1, 6) &&
        Clear(c, 0, {7, 12}) && !Bit(c, 2, kGbrMergeBuildingAndSubBuildingIntoStreet)) {
      QV_CALL(MoveStreetToBuildingByType(c, s1));
    }
    if (parts == 1 && buildings == 0) QV_CALL(MoveSlashHouseNumberToBuilding(c, s1));
    if (parts == 1) {
      QV_CALL(TurnSlashHouseNumberIntoRange(c, s1));
      if (!has(u1) && Clear(c, 0, {19, 23}) && Clear(c, 2, {0, 7, 40, 49})) {
        // A bare street would have nothing left once its number is gone. The splits below
        // therefore need more than a number, and the last move accepts a bare street only if a
        // level-1 building exists.
        const bool bare = c.IsStreetEntryBare(s1, false);
        if (!bare) {
          QV_CALL(SplitUnitWordFromStreet(c, s1));
          if (!has(b1) && !has(s2) && Clear(c, 0, {22, 24})) {
            QV_CALL(MoveHouseNumberToNewBuilding(c, s1));
          }
        }
        if (!bare || has(b1)) QV_CALL(MoveHouseNumberToSubBuilding(c, s1));
      }
    }
    if (Clear(c, 0, {1, 7, 12}) && Clear(c, 2, {5, 20, 34})) QV_CALL(SplitLongFirstWordAsStreet(c, s1));
    if (c.GetOrganizationCount() == 0) QV_CALL(MoveUniversityStreetToOrganization(c, s1));
    if (has(b1) && buildings == 1) {
      if (Clear(c, 0, {12, 15, 20}) && Clear(c, 2, {0, 9, 11, 20, 31, 32, 40})) {
        // Index 0 is b1, since there is exactly one building. If both the building and the street
        // carry a number part, the building is not read as a street.
        if (c.GetBuildingPartCount(0) == 0 || c.GetStreetPartCount(s1) == 0) {
          const bool sameItemUnit = c.GetSubBuildingCount() == 1 &&
                                    flags(0, 'U') == flags(b1, 'B') && ref(0, 'U') == ref(b1, 'B');
          // A single sub-building from the same item as the building also blocks this reading.
          if (!sameItemUnit && Clear(c, 2, {6, 50})) QV_CALL(ReadBuildingAsStreet(c, b1));
        }
        if (Clear(c, 2, {7, 12, 34, 50}) && !c.HasStreetContent(s1)) {
          QV_CALL(MoveBuildingNumberToStreet(c, b1, s1));
        }
      }
      // Meant for an almost untouched candidate: sets 0 and 1 are empty, and set 2 is empty or has
      // bit 0. The three entries must stand on consecutive items, such as building 1, street 2,
      // locality 3.
      if (has(l1) && c.GetLocalityCount() == 1 && c.m_aui64RuleSets[0] == 0 &&
          c.m_aui64RuleSets[1] == 0 && (c.m_aui64RuleSets[2] == 0 || Bit(c, 2, 0)) &&
          c.GetStreetPartCount(s1) == 0 && s1Plain && flags(s1, 'S') == flags(l1, 'L') &&
          flags(l1, 'L') == flags(b1, 'B') && ref(l1, 'L') == ref(s1, 'S') + 1 &&
          ref(s1, 'S') == ref(b1, 'B') + 1) {
        QV_CALL(MoveStreetToLocality(c, s1));
      }
    }
    if (Clear(c, 2, {0, 50, 54}) && c.GetStreetPartCount(s1) == 0 && has(u1) &&
        c.GetSubBuildingPartCount(u1) == 1) {
      // True when these five element lists are empty and the single part is what the sub-building
      // has to offer; list 4 is not tested.
      const bool onlyNumber = c.IsSubBuildingElementListEmpty(u1, 1) &&
                              c.IsSubBuildingElementListEmpty(u1, 2) &&
                              c.IsSubBuildingElementListEmpty(u1, 3) &&
                              c.IsSubBuildingElementListEmpty(u1, 5) &&
                              c.IsSubBuildingElementListEmpty(u1, 6);
      if (onlyNumber && buildings == 1 && has(b1) && c.GetBuildingPartCount(b1) == 0) {
        // Without that building the number may still move, provided it stands before the street on
        // the same input item.
        QV_CALL(MoveSubBuildingNumberToStreet(c, s1, u1));
      } else if (flags(s1, 'S') == flags(u1, 'U') && ref(s1, 'S') == ref(u1, 'U') &&
                 c.GetSubBuildingTokenInfo2(u1) < c.GetStreetTokenInfo2(s1)) {
        QV_CALL(MoveSubBuildingNumberToStreet(c, s1, u1));
      }
    }
    if (buildings == 0 && c.GetSubBuildingCount() == 0 && !Bit(c, 0, 12)) {
      QV_CALL(ReadStreetAsBuilding(c, s1));
    }
  } else if (has(s1)) {
    // Two or more streets.
    if (streets == 2 && has(s2) && !Bit(c, 0, 35) && Clear(c, 2, {1, 4, 7, 17, 42, 43})) {
      QV_CALL(SwapStreetLevels(c, s1, s2));
      // The second street must come from an earlier input item than the first, where a building or
      // organization name would stand.
      if (buildings == 0 && c.GetOrganizationCount() == 0 && c.IsStreetElementListEmpty(s2, 3) &&
          c.IsStreetElementListEmpty(s1, 3) && c.IsStreetElementListEmpty(s1, 5) &&
          c.IsStreetElementListEmpty(s1, 6) && ref(s2, 'S') < ref(s1, 'S')) {
        if (c.GetStreetPartCount(s1) == 0) QV_CALL(SplitBuildingFromSecondStreet(c, s1, s2));
        if (!Bit(c, 0, 15) && Clear(c, 2, {2, 28, 29})) {
          QV_CALL(ReadSecondStreetAsBuildingOrOrganization(c, s2));
        }
      }
      if (buildings == 0 && Clear(c, 2, {2, 28, 29})) {
        QV_CALL(ReadOneOfTwoStreetsAsBuilding(c, s1, s2));
      }
    } else if (streets == 2 && has(s2) && !Bit(c, 0, 15) && Clear(c, 2, {1, 4}) &&
               c.GetOrganizationCount() == 0 && c.IsStreetElementListEmpty(s2, 3) &&
               c.IsStreetElementListEmpty(s2, 4) && c.IsStreetElementListEmpty(s2, 5) &&
               c.IsStreetElementListEmpty(s2, 6) && c.GetStreetPartCount(s2) == 0 &&
               ref(s2, 'S') < ref(s1, 'S')) {
      QV_CALL(ReadSecondStreetAsBuildingOrOrganization(c, s2));
    }
  }

  // The rest.
  if (has(b1)) {
    if (has(b2)) {
      QV_CALL(ResolveTwoBuildings(c, b1, b2));
      // The old index may no longer fit after the rule, so b1 is found again and may now be 255.
      // That is why the steps below repeat the has(b1) test.
      b1 = c.FindBuildingEntryByLevel(0x1, false);
    }
    if (has(b1) && !Bit(c, 2, kGbrMoveSlashHouseNumberToBuilding) && !c.HasBuildingContent(b1)) {
      QV_CALL(SplitNumberFromBuildingName(c, b1));
      if ((m_ui32CountryOptions & 0x10) != 0) QV_CALL(SplitTrailingNumberFromBuildingName(c, b1));
      if (has(s2) && !c.HasStreetContent(s2)) QV_CALL(MergeBuildingWordWithSecondStreet(c, b1, s2));
    }
    if (has(b1) && c.GetBuildingPartCount(b1) != 0 && c.GetSubBuildingCount() == 0) {
      QV_CALL(MoveBuildingRangeToSubBuilding(c, b1));
    }
  }
  if (has(u1) && c.GetSubBuildingPartCount(u1) != 0) {
    QV_CALL(ExpandSubBuildingRange(c, u1));
    if ((c.GetSubBuildingAttr3(u1) & 0x10) != 0) QV_CALL(SplitNumberFromSubBuildingName(c, u1));
  }
  // Last resort for a record whose only content line is a contact: with no street, building,
  // sub-building, organization or delivery service, it is tried as the street.
  if (c.GetContactCount() == 1 && (flags(0, 'C') == 1 || flags(0, 'C') == 4) && streets == 0 &&
      c.GetDeliveryServiceCount() == 0 && buildings == 0 && c.GetSubBuildingCount() == 0 &&
      c.GetOrganizationCount() == 0) {
    QV_CALL(MoveContactToStreet(c, 0));
  }
  if (c.GetPostalCodeCount() != 0 && c.GetLocalityCount() == 0) {
    QV_CALL(RepairPostalCodeLetters(c, 0));
  }
  if (has(o1)) {
    QV_CALL(SplitUnitFromOrganization(c, o1));
    // Both bits together bar the split; one of them alone does not. The return applies the same
    // limit test as the calls above.
    if (c.GetSubBuildingCount() == 0 && flags(o1, 'O') != 0x2000 &&
        !(Bit(c, 2, kGbrSplitLocalityText) && Bit(c, 0, 16))) {
      return SplitOrganizationIntoBuildings(c, o1) || !IsCandidateCountWithinLimit();
    }
  }
  // No rule settled the record, so the search may go on.
  return false;
#undef QV_CALL
#undef QV_CHECK
}

}  // namespace QV
