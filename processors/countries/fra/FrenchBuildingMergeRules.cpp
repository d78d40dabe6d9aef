// French rules for records with several building-like entries: a room
// ("CHAMBRE") is a sub-building, two buildings of one line or of
// consecutive lines are one building, and a building and a sub-building of
// one kind of line are merged into one building name, an entrance
// ("ENTREE", "ENT") written in the sub-building put in front.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

namespace {

// Building `b` is read with its number written tight unless bit 0x20 of
// its attribute word is set.
bool TightNumber(const CandidateRecord& c, std::uint64_t b) {
  return (c.GetBuildingAttr1(b) & 0x20) == 0;
}

// Both values are token info 1, so 2 then 3 passes, while 3 then 2 or an equal pair fails. The
// INT64_MAX test must come first, because adding one to that value would overflow a signed
// integer.
bool IsNextOrigin(std::int64_t after, std::int64_t before) {
  return before != INT64_MAX && after == before + 1;
}

bool IsAsciiLetterUnit(std::uint32_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

}  // namespace

bool CountryProcessorFRA::ChambreToSubBuildingRule(CandidateRecord& c, std::uint64_t b1) {
  if (b1 >= c.GetBuildingCount()) return false;
  // The whole text has to be this word in any letter case; a longer text that merely contains it
  // does not match.
  if (!Upper(BuildingList(c, b1, 2)).EqualsAscii("CHAMBRE")) return false;
  CandidateRecord& copy = AppendRuleCopy(c, FrenchRule::kChambreToSubBuilding, FrenchRule::kSet);
  // With several buildings the unchanged reading is retired. A sole building keeps it active
  // beside the copy.
  if (c.GetBuildingCount() > 1) c.m_bActive = 0;
  // The move closes the building level it leaves.
  copy.MoveBuildingToSubBuilding(b1, true);
  return ApplyCandidateRulesGuarded(copy);
}

// Offers up to three candidates in turn, each a fresh copy of c, and stops at the first whose
// guarded run returns true.
bool CountryProcessorFRA::MergeTwoBuildingsRule(CandidateRecord& c, std::uint64_t b1,
                                                std::uint64_t b2) {
  using FrenchRule::kMergeTwoBuildings;
  using FrenchRule::kSet;
  const std::uint64_t count = c.GetBuildingCount();
  if (b1 >= count || b2 >= count || b1 == b2 || IsRuleBlocked(c, kMergeTwoBuildings, kSet)) {
    return false;
  }
  const std::int64_t r1 = c.GetBuildingTokenInfo1(b1);
  const std::int64_t r2 = c.GetBuildingTokenInfo1(b2);
  // The order of the arguments counts: b2 must lie exactly one line after b1, and one sub-building
  // anywhere in the record rules this case out.
  const bool nextLine = IsNextOrigin(r2, r1) && c.GetSubBuildingCount() == 0;
  // Demanding that b1 stand before b2 means a pair passed in swapped order is not merged again.
  const bool sameLine = r1 == r2 && c.GetBuildingTokenInfo2(b1) < c.GetBuildingTokenInfo2(b2);
  // Building `into` takes `name` and `origin`; building `b2` goes.
  const auto merge = [&](CandidateRecord& copy, const UniString& name, std::int64_t origin) {
    copy.ClearBuildingEntry(b1);
    copy.ClearBuildingParts(b1);
    copy.SetBuildingElementListText(b1, 1, name);
    copy.SetBuildingTokenInfo1(b1, origin);
  };
  if (sameLine || nextLine) {
    bool stop = false;
    {
      CandidateRecord& copy = AppendRuleCopy(c, kMergeTwoBuildings, kSet);
      merge(copy, JoinedWithBlank(BuildingText(c, b1, true, TightNumber(c, b1)),
                                  BuildingText(c, b2, false, false)),
            r1);
      // When bit 0x20 is set on b2 and it has parts, its number is also stored as a part of b1.
      // This has to follow the merge, which clears the parts of b1.
      if (c.GetBuildingPartCount(b2) != 0 && !TightNumber(c, b2)) {
        UniString number(m_pAllocator);
        c.GetBuildingText(b2, number, true);
        copy.SetBuildingPartElementListText(b1, copy.AddBuildingPart(b1), 0, number);
      }
      // Erased last, so the index b1 still means the same entry during the writes above, even if
      // b2 is the lower index.
      EraseBuildingEntry(copy, b2);
      stop = ApplyCandidateRulesGuarded(copy);
    }
    if (!stop) {
      // The second candidate keeps both buildings apart and only ranks them, b1 at level 2 and b2
      // at level 1.
      CandidateRecord& copy = AppendRuleCopy(c, kMergeTwoBuildings, kSet);
      copy.SetBuildingLevel(b1, 2);
      copy.SetBuildingLevel(b2, 1);
      stop = ApplyCandidateRulesGuarded(copy);
    }
    if (stop) return true;
  }
  // A same-line pair ends here; only consecutive lines are also tried in reverse order.
  if (!nextLine) return false;
  // The later line first.
  CandidateRecord& copy = AppendRuleCopy(c, kMergeTwoBuildings, kSet);
  merge(copy, JoinedWithBlank(BuildingText(c, b2, true, TightNumber(c, b2)),
                              BuildingText(c, b1, true, TightNumber(c, b1))),
        r2);
  EraseBuildingEntry(copy, b2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::MergeBuildingAndSubBuildingRule(CandidateRecord& c, std::uint64_t b1,
                                                          std::uint64_t u) {
  using FrenchRule::kMergeBuildingAndSubBuilding;
  using FrenchRule::kSet;
  if (b1 >= c.GetBuildingCount() || u >= c.GetSubBuildingCount() ||
      IsRuleBlocked(c, kMergeBuildingAndSubBuilding, kSet)) {
    return false;
  }
  // Entries that differ in token info 3 are never merged, whatever their positions.
  if (c.GetBuildingTokenInfo3(b1) != c.GetSubBuildingTokenInfo3(u)) return false;
  const std::int64_t rb = c.GetBuildingTokenInfo1(b1);
  const std::int64_t ru = c.GetSubBuildingTokenInfo1(u);
  const auto merge = [&](CandidateRecord& copy, const UniString& name, bool clearParts) {
    copy.ClearBuildingEntry(b1);
    if (clearParts) copy.ClearBuildingParts(b1);
    copy.SetBuildingElementListText(b1, 1, name);
    EraseSubBuildingEntry(copy, u);
    // The remaining sub-buildings are shifted only once the merged one is gone.
    copy.ShiftSubBuildingLevels(1);
  };

  if (ru < rb || (ru == rb && c.GetSubBuildingTokenInfo2(u) < c.GetBuildingTokenInfo2(b1))) {
    // The sub-building's line first: 'ENTREE B 2' and 'LES PINS' give
    // 'ENTREE B2 LES PINS'.
    CandidateRecord& copy = AppendRuleCopy(c, kMergeBuildingAndSubBuilding, kSet);
    UniString unit = SubBuildingText(c, u, true);
    const UniString building = BuildingText(c, b1, false, false);
    const UniString upper = Upper(unit);
    if (upper.StartsWithAscii("ENTREE ") || upper.StartsWithAscii("ENT ")) {
      UniString rest(unit);
      UniString word = UniString::TakeFirstWord(rest);
      const std::uint32_t n = rest.GetCharLength();
      // After the first word is taken, 'B 2' has length 3 and passes. 'B 2 NORD' passes through
      // the blank at index 3, but 'B 21' fails and keeps its spacing.
      if ((n == 3 || (n > 3 && rest.CodePointAt(3) == u' ')) &&
          IsAsciiLetterUnit(rest.CodePointAt(0)) && rest.CodePointAt(1) == u' ' &&
          IsAsciiDigitUnit(rest.CodePointAt(2))) {
        word.AppendAscii(" ");
        word.AppendCodePoint(rest.CodePointAt(0));
        word.AppendCodePoint(rest.CodePointAt(2));
        // Appends what follows the digit: for 'B 2 NORD' the length is 8, so the last 5
        // characters, ' NORD', complete 'ENTREE B2 NORD'.
        word.Append(UniString::ConstructRight(rest, static_cast<std::int32_t>(n) - 3));
        unit = word;
        copy.m_aui32ChangeFlags[1] |= 0x1000;
      }
    }
    // The parts of the building survive in this order, unlike in the building-first merges below.
    merge(copy, JoinedWithBlank(unit, building), false);
    return ApplyCandidateRulesGuarded(copy);
  }
  if (ru != rb || !(c.GetBuildingTokenInfo2(b1) < c.GetSubBuildingTokenInfo2(u))) return false;
  // The building first on one line.
  const UniString building = BuildingText(c, b1, true, TightNumber(c, b1));
  const UniString unit = SubBuildingText(c, u, true);
  if (Upper(unit).StartsWithAscii("ENTREE ")) {
    UniString rest(unit);
    UniString::TakeFirstWord(rest);
    // The entrance word is dropped and both orders are tried: 'LES PINS' with 'ENTREE B' gives
    // 'LES PINS B', then 'B LES PINS'.
    const UniString* orders[2][2] = {{&building, &rest}, {&rest, &building}};
    for (const auto& order : orders) {
      CandidateRecord& copy = AppendRuleCopy(c, kMergeBuildingAndSubBuilding, kSet);
      merge(copy, JoinedWithBlank(*order[0], *order[1]), true);
      // Marks only the candidates that lost the entrance word; the full-text merge below leaves
      // this bit alone.
      copy.m_aui32ChangeFlags[0] |= 0x1000;
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }
  // Reached for units without that word, and also when both shortened orders returned false; the
  // unit text is then kept whole, as in 'LES PINS ENTREE B'.
  CandidateRecord& copy = AppendRuleCopy(c, kMergeBuildingAndSubBuilding, kSet);
  merge(copy, JoinedWithBlank(building, unit), true);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
