// French rules that exchange street, building and sub-building: a numbered
// sub-building, a second locality or a second building whose text starts
// with a street-type word becomes the street, and a second street from the
// line of the first sub-building becomes a sub-building.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

// Tries other readings of a candidate in which a street, building, sub-building or locality holds
// text of another kind. Each rule tests its indexes and whether it is blocked, then has
// AppendRuleCopy make a copy, rearranges only that copy and passes it to
// ApplyCandidateRulesGuarded, whose answer it returns. The source elements are read from the given
// candidate even after the copy exists, so that candidate must stay valid and its element indexes
// must still match.
bool CountryProcessorFRA::SubBuildingToStreetRule(CandidateRecord& c, std::uint64_t s1,
                                                  std::int64_t t1) {
  using FrenchRule::kSet;
  using FrenchRule::kSubBuildingToStreet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kSubBuildingToStreet, kSet)) return false;
  for (std::uint64_t i = 0; i < c.GetSubBuildingCount(); ++i) {
    // Only a sub-building with a part qualifies, since that part supplies the street's house
    // number further down.
    if (c.GetSubBuildingPartCount(i) == 0) continue;
    UniString rest = Upper(Reduced(SubBuildingText(c, i, false)));
    // TakeFirstWord also shortens rest: 'RUE DE LA PAIX' gives the type 'RUE' and leaves 'DE LA
    // PAIX' as the name.
    const UniString type = UniString::TakeFirstWord(rest);
    if (!IsKeyword(type, 1, false)) continue;
    CandidateRecord& copy = AppendRuleCopy(c, kSubBuildingToStreet, kSet);
    copy.AddBuilding(StreetText(c, s1, c.GetStreetPartCount(s1) != 0, false), t1, 0);
    SetHouseNumber(copy, s1, c.GetSubBuildingPartElementList(i, 0, 0).JoinText());
    copy.ClearStreetEntry(s1);
    copy.SetStreetElementListText(s1, 3, type);
    copy.SetStreetElementListText(s1, 2, rest);
    EraseSubBuildingEntry(copy, i);
    // The first match ends the loop, so at most one copy is made per call.
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorFRA::LocalityToStreetRule(CandidateRecord& c, std::uint64_t s1,
                                               std::uint64_t l2) {
  using FrenchRule::kLocalityToStreet;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || l2 >= c.GetLocalityCount() ||
      IsRuleBlocked(c, kLocalityToStreet, kSet)) {
    return false;
  }
  UniString rest = LocalityList(c, l2, 1);
  const UniString type = UniString::TakeFirstWord(rest);
  // Tested before the copy is made, so a locality without a leading street-type word creates no
  // candidate.
  if (!IsKeyword(type, 1, false)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kLocalityToStreet, kSet);
  // The old street text is kept as a building, read from c, before the copy's entry is cleared and
  // refilled from the locality.
  copy.AddBuilding(StreetText(c, s1, true, false), 0, 0);
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 3, type);
  copy.SetStreetElementListText(s1, 2, rest);
  copy.RemoveLocalityEntry(l2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::BuildingToStreetRule(CandidateRecord& c, std::uint64_t b2) {
  using FrenchRule::kBuildingToStreet;
  using FrenchRule::kSet;
  if (b2 >= c.GetBuildingCount() || IsRuleBlocked(c, kBuildingToStreet, kSet)) return false;
  if (!IsKeyword(BuildingList(c, b2, 2), 1, false)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kBuildingToStreet, kSet);
  copy.MoveBuildingToStreet(b2, true);
  // The source candidate is switched off here, whereas the two rules above leave its active flag
  // alone.
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

// Makes no keyword test of its own; apart from the index and the block, the decision that this
// street belongs to a sub-building lies with the caller.
bool CountryProcessorFRA::SecondStreetToSubBuildingRule(CandidateRecord& c, std::uint64_t s2,
                                                        std::int64_t originU1) {
  using FrenchRule::kSecondStreetToSubBuilding;
  using FrenchRule::kSet;
  if (s2 >= c.GetStreetCount() || IsRuleBlocked(c, kSecondStreetToSubBuilding, kSet)) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kSecondStreetToSubBuilding, kSet);
  // With attribute bit 0x40 the entry is moved as a whole. Otherwise its text becomes a new
  // sub-building with originU1 as origin, and the street has to be erased separately.
  if ((c.GetStreetAttr1(s2) & 0x40) != 0) {
    copy.MoveStreetToSubBuilding(s2, true);
  } else {
    copy.AddSubBuilding(StreetText(c, s2, true, false), originU1);
    EraseStreetEntry(copy, s2);
  }
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
