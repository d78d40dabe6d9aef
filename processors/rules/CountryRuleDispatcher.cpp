// The country-rule dispatcher: for the 21 countries with country rules in
// the processor base, the fixed order in which their rules are tried on a
// candidate, with the entries each rule works on. The entry indexes are
// looked up once, before any rule runs; 255 stands for a missing entry. A
// rule that answers true stops the dispatcher at once; some steps also end
// it when their rule retired the candidate. Countries without rules answer
// false without trying any.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// An index of 255 means no entry. It is compared through Has(), because 0 is a valid index and an
// index must not be tested as a truth value.
constexpr std::uint64_t kNone = 255;

// The entries of one candidate that the dispatcher hands to the rules.
struct RuleEntries {
  // The digit in a name is the entry's level, so b3 is the building found with level mask 0x4. The
  // field r has no level: it is the first residue entry.
  std::uint64_t s1, s2, d1, b1, b2, b3, u1, u2, l1, l2, l3, p1, o1, r;
};

// Level masks are single bits: 0x1, 0x2 and 0x4 stand for levels 1, 2 and 3. The result is a
// snapshot of positions in c, so a step that inserted or erased entries in c itself would leave
// the later indexes pointing at the wrong entries.
RuleEntries FindRuleEntries(const CandidateRecord& c) {
  RuleEntries e{};
  e.s1 = c.FindStreetEntryByLevel(0x1, false);
  e.s2 = c.FindStreetEntryByLevel(0x2, false);
  e.d1 = c.FindDeliveryServiceEntryByLevel(0x1, false);
  e.b1 = c.FindBuildingEntryByLevel(0x1, false);
  e.b2 = c.FindBuildingEntryByLevel(0x2, false);
  e.b3 = c.FindBuildingEntryByLevel(0x4, false);
  e.u1 = c.FindSubBuildingEntryByLevel(0x1, false);
  e.u2 = c.FindSubBuildingEntryByLevel(0x2, false);
  e.l1 = c.FindLocalityEntryByLevel(0x1, false);
  e.l2 = c.FindLocalityEntryByLevel(0x2, false);
  e.l3 = c.FindLocalityEntryByLevel(0x4, false);
  e.p1 = FindEntryByLevel(c.provinceEntries, 0x1, false);
  e.o1 = c.FindOrganizationEntryByLevel(0x1, false);
  e.r = c.residueEntries.Count() != 0 ? 0 : kNone;
  return e;
}

bool Has(std::uint64_t i) { return i != kNone; }

// True when no item of the list has text in any of its three strings.
bool HoldsNoText(const ElementItemList& list) { return list.IsEmpty(); }

// Compares whole values, not bits: 1 and 4 pass, while a combined 5 or the 256 tested for Ireland
// does not.
bool IsLineOrElementKind(std::uint32_t flags) { return flags == 1 || flags == 4; }

}  // namespace

// Runs the rules of one country at most, since each case ends in a return. True tells the caller
// to stop. False means the end of the list was reached, no condition held, or a rule retired c;
// the caller cannot tell these apart from the answer and would have to look at the candidate.
bool CountryProcessor::ApplyCountryRules(CandidateRecord& c) {
  const std::int32_t country = m_eCountry;
  const RuleEntries e = FindRuleEntries(c);
  // Conditions that compare this record with c tell elements already present in the input record
  // from those that appear in the candidate alone. A building in c with a building count of 0 here
  // is of the second kind.
  const AddressRecord& input = m_inputCandidate;
  // Tests whether c already carries the identity (set, bit) of a rule, which keeps a step from
  // being repeated on copies that came from that rule. The 64-bit constant matters: bit 36 is
  // tested below, and shifting a plain int that far is undefined.
  const auto sets = [&c](int set, int bit) {
    return (c.m_aui64RuleSets[set] & (std::uint64_t{1} << bit)) != 0;
  };
  const auto streetList = [&c](std::uint64_t s, int list) -> const ElementItemList& {
    return c.GetStreetElementList(s, list);
  };
  const auto streetTailBlank = [&](std::uint64_t s) {
    return HoldsNoText(streetList(s, 4)) && HoldsNoText(streetList(s, 6));
  };
  // The helpers from here on give the token infos readable names: info 3 is the kind, info 1 the
  // line and info 2 the order within it. None of them checks for 255, so a condition must test
  // Has() or an exact entry count before it calls one.
  const auto streetKind = [&c](std::uint64_t s) { return c.GetStreetTokenInfo3(s); };
  const auto streetLine = [&c](std::uint64_t s) { return c.GetStreetTokenInfo1(s); };
  const auto buildingKind = [&c](std::uint64_t b) { return c.GetBuildingTokenInfo3(b); };
  const auto buildingLine = [&c](std::uint64_t b) { return c.GetBuildingTokenInfo1(b); };
  const auto subKind = [&c](std::uint64_t u) { return c.GetSubBuildingTokenInfo3(u); };
  const auto subLine = [&c](std::uint64_t u) { return c.GetSubBuildingTokenInfo1(u); };
  const auto localityKind = [&c](std::uint64_t l) { return c.GetLocalityTokenInfo3(l); };
  const auto localityLine = [&c](std::uint64_t l) { return c.GetLocalityTokenInfo1(l); };
  const auto localityOrder = [&c](std::uint64_t l) { return c.GetLocalityTokenInfo2(l); };
  const auto streetParts = [&c](std::uint64_t s) { return c.GetStreetPartCount(s); };
  const auto buildingParts = [&c](std::uint64_t b) { return c.GetBuildingPartCount(b); };
  const auto subParts = [&c](std::uint64_t u) { return c.GetSubBuildingPartCount(u); };
  // Asked right after a rule that answered false. Such a rule may still have retired c, and the
  // steps that follow must then not work on it; the dispatcher ends with false, so the caller is
  // not told to stop.
  const auto inactive = [&c]() { return !c.IsActive(); };

  switch (country) {
    case Country::kARE:
      if (Has(e.b1) && SplitVillaBuilding(c, e.b1)) return true;
      return false;

    case Country::kAUT:
      if (Has(e.s1) && Has(e.b1) && c.GetBuildingCount() == 1 && c.GetSubBuildingCount() <= 1) {
        if (MoveBlockBuildingToSubBuilding(c, e.b1)) return true;
        if (inactive()) return false;
      }
      // The level-1 sub-building is handed over without a test and may be 255, so the rule has to
      // accept a missing one. The street must have at least one house number.
      if (Has(e.s1) && streetParts(e.s1) != 0) {
        if (SplitHouseNumberToSubBuilding(c, e.s1, e.u1)) return true;
        if (inactive()) return false;
      }
      if (Has(e.u1) && c.GetSubBuildingCount() == 1 && subParts(e.u1) != 0 &&
          PushParzelleSubBuildingDown(c, e.u1)) {
        return true;
      }
      return false;

    case Country::kCHN: {
      // The street-locality step.
      const auto streetLocality = [&]() {
        if (Has(e.l3)) {
          return c.IsStreetEntryBare(e.s1, false) ? MoveLocalityToBareStreet(c, e.s1, e.l3)
                                                  : PrefixStreetWithLocality(c, e.s1, e.l3);
        }
        return SplitDistrictPrefixFromStreet(c, e.s1);
      };
      // Set when the building step has already covered the street step or there is no street. For
      // a building and an unnumbered street without a level-3 locality, the district split is
      // tried in the building step; without this flag the street step would try the same split a
      // second time.
      bool localityStage = false;  // true: go on with step 3 instead of step 2
      // Limited to a building that has no number part and no counterpart in the input record. A
      // street without a house number but with a level-3 locality matches none of the inner
      // branches and goes on to the street step, which uses that locality.
      if (Has(e.b1) && input.GetBuildingCount() == 0 && buildingParts(e.b1) == 0) {
        if (Has(e.s1) && streetParts(e.s1) != 0) {
          if (MoveBuildingToUnnamedStreet(c, e.s1, e.b1)) return true;
          if (inactive()) return false;
        } else if (Has(e.s1) && !Has(e.l3)) {
          if (c.GetSubBuildingCount() == 1 && Has(e.u1) && input.GetSubBuildingCount() == 0 &&
              MoveCjkBuildingToLocality(c, e.s1, e.b1, e.u1)) {
            return true;
          }
          if (SplitDistrictPrefixFromStreet(c, e.s1)) return true;
          localityStage = true;
        } else if (!Has(e.s1)) {
          if (Has(e.u1) && input.GetSubBuildingCount() == 0 && subParts(e.u1) == 0 &&
              MakeStreetFromBuildingAndSubBuilding(c, e.b1, e.u1)) {
            return true;
          }
          localityStage = true;
        }
      }
      if (!localityStage && Has(e.s1) && streetLocality()) return true;
      if (Has(e.l1)) {
        if (c.GetLocalityCount() == 1 && Has(e.p1) && MakeCityFromLatinProvince(c, e.l1, e.p1)) {
          return true;
        }
        if (MoveStreetLikeLocalityToStreet(c, e.l1)) return true;
        if (c.GetLocalityCount() == 1 && c.GetProvinceCount() == 0 &&
            SplitMixedScriptLocality(c, e.l1)) {
          return true;
        }
        // A level-1 locality with content decides the answer here, so level 2 is then not tried.
        // An empty level-1 entry falls through to the level-2 test below. The last argument is the
        // level being worked on.
        if (!c.IsLocalityEntryEmpty(e.l1)) return AddCitySuffixToLocality(c, e.l1, 1);
      }
      if (Has(e.l2) && !c.IsLocalityEntryEmpty(e.l2)) return AddCitySuffixToLocality(c, e.l2, 2);
      return false;
    }

    case Country::kCOL:
      if (!Has(e.s1)) return false;
      if (streetTailBlank(e.s1) && streetParts(e.s1) != 0 && MoveNumberWordsToStreetName(c, e.s1)) {
        return true;
      }
      return SwapLeadingStreetNumbers(c, e.s1);

    case Country::kEGY:
      // Entry 0 can be used without a level look-up because each of the three counts is exactly 1.
      // It is the sole entry whatever its level.
      if (c.GetContactCount() == 1 && c.GetStreetCount() == 1 && c.GetLocalityCount() == 1 &&
          IsLineOrElementKind(c.GetContactTokenInfo3(0)) && IsLineOrElementKind(streetKind(0)) &&
          streetTailBlank(0) && streetParts(0) == 0) {
        return ShiftContactStreetLocality(c, 0, 0, 0);
      }
      return false;

    case Country::kESP:
      if (Has(e.s1)) {
        if (RemoveCalleAbbreviation(c, e.s1)) return true;
        if (streetTailBlank(e.s1)) {
          // The history bits exclude candidates that already carry one of the listed rule
          // identities. The count test accepts a candidate without buildings, or one with exactly
          // one locality: two buildings with one locality pass, one building with two localities
          // does not.
          if ((c.GetBuildingCount() == 0 || c.GetLocalityCount() == 1) && !sets(0, 0) &&
              !sets(1, 5) && !sets(1, 6) && !sets(1, 7) && !sets(1, 9) &&
              SplitParenthesisedStreetText(c, e.s1)) {
            return true;
          }
          // The sub-building index may be 255 here, since a count of 0 is allowed.
          if (c.GetSubBuildingCount() <= 1 && !sets(0, 0) && SplitStreetNumberAndUnit(c, e.u1)) {
            return true;
          }
          if (input.GetStreetCount() == 0 && !sets(0, 11) && !sets(1, 6) &&
              SplitStreetAtNumberWord(c, e.s1, e.u1)) {
            return true;
          }
        }
      }
      // Tried with or without a street. The building needs a number part, text in its element list
      // 1 and none in list 3, and the candidate must not hold a sub-building yet.
      if (Has(e.b1) && c.GetSubBuildingCount() == 0 && buildingParts(e.b1) != 0 &&
          HoldsNoText(c.GetBuildingElementList(e.b1, 3)) &&
          !HoldsNoText(c.GetBuildingElementList(e.b1, 1))) {
        return SplitPlantaBuilding(c, e.b1);
      }
      return false;

    case Country::kKOR:
      if (c.GetResidueCount() == 0) return false;
      if (TurnResidueIntoLocality(c)) return true;
      return Has(e.l1) && JoinLatinResidueIntoLocality(c, e.l1);

    case Country::kMEX:
      if (!Has(e.s1)) return false;
      if (streetParts(e.s1) == 1 && JoinLetterSlashHouseNumber(c, e.s1)) return true;
      // Street, building and sub-building must share one line and one kind, and the street must
      // still lack a house number. Comparing the street with both others is enough, as equality
      // then holds between those two as well.
      if (Has(e.u1) && Has(e.b1) && streetParts(e.s1) == 0 &&
          streetKind(e.s1) == buildingKind(e.b1) && streetKind(e.s1) == subKind(e.u1) &&
          streetLine(e.s1) == buildingLine(e.b1) && streetLine(e.s1) == subLine(e.u1)) {
        return MakeHouseNumberFromBuildingUnits(c, e.s1, e.b1, e.u1);
      }
      return false;

    case Country::kQAT:
      // The order within a line is comparable only because line and kind are equal for all three.
      // The text must run level 2, level 1, level 3: orders 0, 1 and 2 in that sequence pass,
      // while level 1 written first does not.
      if (Has(e.l1) && Has(e.l2) && Has(e.l3) && localityLine(e.l1) == localityLine(e.l2) &&
          localityLine(e.l1) == localityLine(e.l3) && localityKind(e.l1) == localityKind(e.l2) &&
          localityKind(e.l1) == localityKind(e.l3) && localityOrder(e.l2) < localityOrder(e.l1) &&
          localityOrder(e.l1) < localityOrder(e.l3)) {
        return JoinThreeLocalities(c, e.l1, e.l2, e.l3);
      }
      return false;

    case Country::kSGP:
      if (Has(e.s1) && streetTailBlank(e.s1) && HoldsNoText(streetList(e.s1, 3)) &&
          HoldsNoText(streetList(e.s1, 5))) {
        return MoveLorongToFront(c, e.s1);
      }
      return false;

    case Country::kHKG: {
      // Counted once, before any rule runs, and used by several later steps, so it relies on the
      // rules leaving the building list of c itself unchanged.
      const std::uint64_t buildings = c.GetBuildingCount();
      if (!Has(e.b1) && Has(e.s1) && streetParts(e.s1) == 0 && TurnStreetIntoBuilding(c, e.s1)) {
        return true;
      }
      if (Has(e.b1) && !Has(e.b2) && SplitBlockBuilding(c, e.b1)) return true;
      if (Has(e.u1) && !Has(e.u2) && PushRoomSubBuildingDown(c, e.u1)) return true;
      if (Has(e.b1) && Has(e.s1) && input.GetStreetCount() == 0 && input.GetBuildingCount() == 0 &&
          buildings == 1 && streetParts(e.s1) == 0 && buildingParts(e.b1) == 1 &&
          streetLine(e.s1) == buildingLine(e.b1) + 1 && MoveBuildingNumberToStreet(c, e.s1, e.b1)) {
        return true;
      }
      if (Has(e.b1) && Has(e.b2) && buildingParts(e.b2) == 0 && buildingParts(e.b1) == 1 &&
          (c.GetBuildingAttr1(e.b1) & 0x20) != 0) {
        if (JoinShortBuildingNames(c, e.b1, e.b2)) return true;
        if (Has(e.b3) && !sets(2, 2) && MovePhaseToSecondBuilding(c, e.b1, e.b2, e.b3)) return true;
      }
      if (Has(e.b2) && Has(e.b3) && buildingParts(e.b2) == 0 && buildingParts(e.b3) == 0 &&
          JoinNumberedCjkBuildings(c, e.b2, e.b3)) {
        return true;
      }
      if (Has(e.u1) && c.GetSubBuildingCount() == 1 && TurnSubBuildingIntoBuilding(c, e.u1)) {
        return true;
      }
      // Asks whether the level-1 building is the first entry, not whether one exists. A missing
      // one is 255 and fails the comparison, so Has() is not needed.
      if (e.b1 == 0 && buildings <= 3 && SplitBuildingPhase(c, 0)) return true;
      if (Has(e.b1) && buildings > 1 && MoveTowerBuildingLast(c, e.b1)) return true;
      if (c.GetLocalityCount() == 2 && Has(e.l1) && Has(e.l2) &&
          DropHongKongLocality(c, e.l1, e.l2)) {
        return true;
      }
      if (Has(e.u1)) {
        if (SplitSubBuildingNumber(c, e.u1, 1)) return true;
        // The last building is the one handed over: with three buildings its index is 2. Requiring
        // more than one leaves the candidate another building besides it.
        if (!sets(2, 8) && c.GetSubBuildingCount() == 1 && buildings > 1 &&
            MoveCjkBuildingToSubBuilding(c, e.u1, buildings - 1)) {
          return true;
        }
      }
      return Has(e.u2) && SplitSecondSubBuildingNumber(c, e.u2);
    }

    case Country::kZAF:
      // With exactly one building, index 0 is valid whatever its level. If the postal-code split
      // retires the candidate, the locality rules below are skipped.
      if (c.GetBuildingCount() == 1 && buildingParts(0) == 0) {
        if (SplitBuildingPostalCode(c, 0)) return true;
        if (inactive()) return false;
      }
      if (Has(e.l1) && Has(e.l2)) {
        return Has(e.s1) ? SwapOverlappingLocalities(c, e.l1, e.l2)
                         : SwapLocalitiesOrDropSecond(c, e.l1, e.l2);
      }
      return false;

    case Country::kRUS:
      // Without a level-1 street the other Russian rules have nothing to work on, so the locality
      // rule alone decides the answer.
      if (!Has(e.s1)) return Has(e.l1) && DropGorodWord(c, e.l1);
      if (Has(e.b1) && !c.HasStreetContent(e.s1)) {
        if (TurnBuildingNumberIntoHouseNumber(c, e.s1, e.b1)) return true;
        if (inactive()) return false;
      }
      if (Has(e.u1) && c.HasStreetContent(e.s1) && c.HasSubBuildingContent(e.u1) &&
          JoinStreetAndSubBuilding(c, e.s1, e.u1)) {
        return true;
      }
      if (Has(e.l1) && DropGorodWord(c, e.l1)) return true;
      // Comes last and needs both the level-1 sub-building and the level-2 street to be missing,
      // so the tail split off the street does not meet an existing level-1 sub-building.
      return !Has(e.u1) && !Has(e.s2) && c.HasStreetContent(e.s1) &&
             SplitStreetTailToSubBuilding(c, e.s1);

    case Country::kPRT:
      // Two kinds of 0 would compare equal, so 0 is ruled out separately. The building must not
      // stand before the sub-building on their common line: orders 1 and 0 pass, 0 and 1 do not.
      if (Has(e.u1) && Has(e.b1) && buildingKind(e.b1) == subKind(e.u1) &&
          buildingKind(e.b1) != 0 && buildingLine(e.b1) == subLine(e.u1) &&
          c.GetBuildingTokenInfo2(e.b1) >= c.GetSubBuildingTokenInfo2(e.u1)) {
        if (JoinSubBuildingIntoBuilding(c, e.b1, e.u1)) return true;
        if (inactive()) return false;
      }
      // The street entry exists but has no content, and its kind must be exactly 1; kind 4 is not
      // accepted here. Both locality indexes may be 255.
      if (!Has(e.o1) && Has(e.s1) && !c.HasStreetContent(e.s1) && streetKind(e.s1) == 1) {
        return RebuildStreetFromNextLine(c, e.s1, e.l2, e.l3);
      }
      return false;

    case Country::kIRL: {
      // The Irish steps run from specific to general, and several turn an element into an
      // organization. Most of those check first that no level-1 organization exists; this one does
      // not. The first street must be unnumbered and on an earlier line than the second.
      if (Has(e.s1) && Has(e.s2) && IsLineOrElementKind(streetKind(e.s1)) &&
          IsLineOrElementKind(streetKind(e.s2)) && streetParts(e.s1) == 0 &&
          streetLine(e.s1) < streetLine(e.s2) && TurnFirstStreetIntoOrganization(c, e.s1)) {
        return true;
      }
      if (Has(e.r) && IsLineOrElementKind(c.GetResidueTokenInfo3(e.r)) && !Has(e.b2) &&
          Has(e.b1) && !Has(e.o1) && !Has(e.u1) && TurnResidueIntoOrganization(c, e.r)) {
        return true;
      }
      if (Has(e.b1) && Has(e.b2) && !Has(e.o1) && IsLineOrElementKind(buildingKind(e.b2)) &&
          buildingLine(e.b2) == 1 && buildingParts(e.b2) == 0 &&
          TurnBuildingIntoOrganization(c, e.b2)) {
        return true;
      }
      if (c.GetSubBuildingCount() > 1 && JoinSubBuildings(c)) return true;
      // Excludes the joining step above, which needs more than one sub-building. The exact count
      // also makes index 0 valid.
      if (c.GetSubBuildingCount() == 1 && subParts(0) == 1 && !sets(0, 15)) {
        if (ResolveUnitSubBuilding(c, 0)) return true;
        if (inactive()) return false;
      }
      if (c.GetStreetCount() <= 1 && !sets(0, 36)) {
        // The deeper level wins: level 3 if present, else level 2. A level-1 locality is not
        // considered for the move to the street.
        const std::uint64_t lx = Has(e.l3) ? e.l3 : e.l2;
        if (Has(lx)) {
          // Without a street, 255 is passed in its place. With one, street and locality must have
          // the same nonzero kind before the rule is tried.
          if (!Has(e.s1)) {
            if (MoveLocalityToStreetByType(c, kNone, lx)) return true;
          } else if (streetKind(e.s1) != 0 && streetKind(e.s1) == localityKind(lx) &&
                     MoveLocalityToStreetByType(c, e.s1, lx)) {
            return true;
          }
        }
      }
      if (Has(e.s1) && c.GetStreetCount() == 1 && c.GetBuildingCount() == 1 && Has(e.b1) &&
          (buildingParts(0) == 0 || streetParts(0) == 0) &&
          (streetKind(e.s1) == 256 ||
           (streetKind(e.s1) == buildingKind(e.b1) && IsLineOrElementKind(streetKind(e.s1)) &&
            buildingLine(e.b1) == streetLine(e.s1) + 1)) &&
          TurnBuildingIntoStreet(c, e.b1)) {
        return true;
      }
      if (Has(e.s1) && IsLineOrElementKind(streetKind(e.s1))) {
        if (!Has(e.o1) && c.GetStreetCount() == 1 && streetParts(0) == 0 &&
            streetLine(e.s1) == 1 && TurnStreetIntoOrganization(c, e.s1)) {
          return true;
        }
        if (Has(e.l2) && !Has(e.l3) && c.GetSubBuildingCount() == 0 &&
            MoveTypedLocalityToStreet(c, e.l2, e.s1)) {
          return true;
        }
        if (c.GetStreetCount() == 2 && Has(e.s2) && c.GetSubBuildingCount() == 0 &&
            streetLine(e.s2) > streetLine(e.s1) + 1 &&
            TurnFirstStreetIntoSubBuilding(c, e.s1, e.s2)) {
          return true;
        }
        if (c.GetStreetCount() == 2 && c.GetBuildingCount() == 0 && !sets(1, 20) &&
            !sets(2, 1) && Has(e.s2) && IsLineOrElementKind(streetKind(e.s2)) &&
            TurnStreetsIntoBuildings(c, e.s1)) {
          return true;
        }
      }
      if (Has(e.l1) && Has(e.p1)) {
        if (c.GetLocalityCount() == 1) {
          if (JoinProvinceAndDistrictNumber(c, e.l1, e.p1)) return true;
        } else if (c.GetLocalityCount() > 1 && DropLocalityEndingProvince(c, e.l1, e.p1)) {
          return true;
        }
      }
      // A bare street entry with a single number is paired with a building that has none, so the
      // number can go with the building's text.
      if (Has(e.s1) && c.GetStreetCount() == 1 && streetParts(e.s1) == 1 &&
          c.IsStreetEntryBare(e.s1, false) && Has(e.b1) && buildingParts(e.b1) == 0) {
        return MoveNumberToBuildingStreet(c, e.s1, e.b1);
      }
      return false;
    }

    case Country::kNLD:
      if (c.GetPostalCodeCount() == 1 && Has(e.l1) && input.GetPostalCodeCount() == 1 &&
          MovePostalCodeLettersToLocality(c, e.l1)) {
        return true;
      }
      // Both steps expect exactly one house number. The range split goes first; the name's number
      // is considered only if that rule did not stop the dispatcher.
      if (Has(e.s1) && streetParts(e.s1) == 1) {
        if (SplitHouseNumberRange(c, e.s1)) return true;
        if ((c.GetStreetAttr1(e.s1) & 0x80) != 0 && streetTailBlank(e.s1)) {
          return MoveNameNumberToHouseNumber(c, e.s1);
        }
      }
      return false;

    case Country::kLTU:
      if (!Has(e.d1)) return false;
      if (!Has(e.s1)) return TurnPostOfficeIntoStreet(c, e.d1);
      // Joining needs one line and one nonzero kind, with the street not after the delivery
      // service: street order 0 and service order 1 pass, the reverse does not.
      if (streetKind(e.s1) == c.GetDeliveryServiceTokenInfo3(e.d1) && streetKind(e.s1) != 0 &&
          streetLine(e.s1) == c.GetDeliveryServiceTokenInfo1(e.d1) &&
          c.GetStreetTokenInfo2(e.s1) <= c.GetDeliveryServiceTokenInfo2(e.d1)) {
        return JoinPostOfficeIntoStreet(c, e.s1, e.d1);
      }
      return false;

    case Country::kTHA:
      if (Has(e.s1) && !Has(e.s2)) {
        // Looks for a number written before the name on the same line: number order 0 and name
        // order 1 pass. A number after the name keeps its place.
        if (streetParts(e.s1) == 1 && c.AreStreetElementsEmpty(e.s1) &&
            IsLineOrElementKind(streetKind(e.s1)) &&
            streetLine(e.s1) == c.GetStreetPartTokenInfo1(e.s1, 0) &&
            c.GetStreetTokenInfo2(e.s1) > c.GetStreetPartTokenInfo2(e.s1, 0) &&
            MoveNumberPrefixToStreetName(c, e.s1)) {
          return true;
        }
      } else if (Has(e.s1) && Has(e.s2)) {
        if (DropBareFirstStreet(c, e.s1, e.s2)) return true;
        if (JoinTwoStreets(c, e.s1, e.s2)) return true;
      }
      // Reached with or without streets, unless a rule above stopped the dispatcher. An existing
      // level-1 province rules the split out.
      return Has(e.l1) && !Has(e.p1) && SplitProvinceFromLocality(c, e.l1);

    case Country::kTUR:
      // Only an unnumbered first street followed by a numbered second one on the same line and of
      // the same kind is joined. If the second has an entry in list 2 and no text in list 4,
      // neither join applies and the answer is false.
      if (Has(e.s1) && Has(e.s2) && streetLine(e.s1) == streetLine(e.s2) &&
          streetKind(e.s1) == streetKind(e.s2) && streetParts(e.s1) == 0 &&
          streetParts(e.s2) != 0) {
        // A numbered second street with its type word joins the first.
        if (c.IsStreetElementListEmpty(e.s2, 2)) return JoinStreetNameAndType(c, e.s1, e.s2);
        if (!HoldsNoText(streetList(e.s2, 4))) return JoinStreetNames(c, e.s1, e.s2);
      }
      return false;

    case Country::kMYS:
      if (Has(e.s1) && SeparateJalanNumber(c, e.s1)) return true;
      return Has(e.l1) && Has(e.l2) && TurnSecondLocalityIntoProvince(c, e.l2);

    case Country::kKAZ:
      // The two steps exclude each other: this one needs the level-1 street to be missing, the
      // next needs it present with exactly one house number.
      if (!Has(e.s1) && !Has(e.s2)) {
        if (!Has(e.b2) && Has(e.b1) && TurnNumberedBuildingIntoStreet(c, e.b1)) return true;
      }
      if (Has(e.s1) && streetParts(e.s1) == 1 && Has(e.u1) && !Has(e.s2) && subParts(e.u1) == 1) {
        return JoinSlashedHouseNumber(c, e.s1, e.u1);
      }
      return false;

    default:
      return false;
  }
}

}  // namespace QV
