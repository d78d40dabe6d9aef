// French rules that decide whether a street is really a building or the
// reverse: an activity zone ("ZA") building of a record without street, a
// street and a building of consecutive lines swapped, building words
// ("BAT", "RES", "IMM", a building word as street type, "ENTREE" and a
// number) inside the street, and a house number with '/' that hides an
// entrance.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

bool CountryProcessorFRA::ZaBuildingToStreetRule(CandidateRecord& c, std::uint64_t b1) {
  if (b1 >= c.GetBuildingCount()) return false;
  // Compared as written: 'za' is not the zone word.
  const UniString word = BuildingList(c, b1, 2);
  if (!word.EqualsAscii("ZA")) return false;
  CandidateRecord& copy = AppendRuleCopy(c, FrenchRule::kZaBuildingToStreet, FrenchRule::kSet);
  c.m_bActive = 0;
  const std::uint64_t k = copy.AddStreetEntry(kRuleLevel1, 0, 0);
  copy.SetStreetTokenInfo1(k, c.GetBuildingTokenInfo1(b1));
  copy.SetStreetElementListText(k, 2, JoinedWithBlank(word, BuildingList(c, b1, 1)));
  EraseBuildingEntry(copy, b1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::SwapStreetAndBuildingRule(CandidateRecord& c, std::uint64_t s1,
                                                    std::uint64_t b1) {
  using FrenchRule::kSet;
  using FrenchRule::kSwapStreetAndBuilding;
  if (s1 >= c.GetStreetCount() || b1 >= c.GetBuildingCount() ||
      IsRuleBlocked(c, kSwapStreetAndBuilding, kSet)) {
    return false;
  }
  const UniString street = StreetText(c, s1, true, false);
  CandidateRecord& copy = AppendRuleCopy(c, kSwapStreetAndBuilding, kSet);
  EraseStreetEntry(copy, s1);
  copy.MoveBuildingToStreet(b1, true);
  const std::uint64_t b = copy.AddBuildingEntry(kRuleLevel1, 0, 0);
  copy.SetBuildingElementListText(b, 1, street);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::BuildingWordInStreetNameRule(CandidateRecord& c, std::uint64_t s1) {
  using FrenchRule::kBuildingWordInStreetName;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kBuildingWordInStreetName, kSet)) return false;
  // The next-to-last word: 'DES LILAS BAT A'.
  UniString name = StreetList(c, s1, 2);
  const UniString last = UniString::TakeTailAt(u' ', name);
  const UniString word = Upper(UniString::ConstructLastWord(name));
  if (name.IsEmpty() ||
      !(word.EqualsAscii("BAT") || word.EqualsAscii("RES") || word.EqualsAscii("IMM"))) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kBuildingWordInStreetName, kSet);
  UniString::TakeLastWord(name);
  copy.SetStreetElementListText(s1, 2, name);
  copy.AddBuilding(JoinedWithBlank(word, last), 0, 0);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::BuildingKeywordStreetRule(CandidateRecord& c, std::uint64_t s1) {
  using FrenchRule::kBuildingKeywordStreet;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kBuildingKeywordStreet, kSet)) return false;
  if (!IsKeyword(StreetList(c, s1, 3), 3, false)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kBuildingKeywordStreet, kSet);
  copy.AddBuilding(StreetText(c, s1, true, false), c.GetStreetTokenInfo1(s1),
                   c.GetStreetTokenInfo2(s1));
  EraseStreetEntry(copy, s1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::TrailingEntranceRule(CandidateRecord& c, std::uint64_t s1) {
  using FrenchRule::kSet;
  using FrenchRule::kTrailingEntrance;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kTrailingEntrance, kSet)) return false;
  UniString name = Normalized(StreetList(c, s1, 2));
  if (name.CountWords() <= 6) return false;
  const UniString number = UniString::TakeLastWord(name);
  const UniString word = UniString::TakeLastWord(name);
  if (!IsDigitText(number) || !(IsKeyword(word, 3, false) || word.EqualsAscii("ENTREE"))) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kTrailingEntrance, kSet);
  const std::uint64_t b = copy.AddBuilding(word, c.GetStreetTokenInfo1(s1), c.GetStreetTokenInfo2(s1));
  copy.SetBuildingPartElementListText(b, copy.AddBuildingPart(b), 0, number);
  const UniString unitNumber = UniString::TakeLastWord(name);
  const UniString unit = UniString::TakeLastWord(name);
  if (IsDigitText(unitNumber) && IsKeyword(unit, 4, false)) {
    const std::uint64_t u = copy.AddSubBuilding(unit, c.GetStreetTokenInfo1(s1));
    copy.SetSubBuildingPartElementListText(u, copy.AddSubBuildingPart(u), 0, unitNumber);
  } else {
    name = JoinedWithBlank(JoinedWithBlank(name, unit), unitNumber);
  }
  copy.SetStreetElementListText(s1, 2, name);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::SlashNumberToBuildingRule(CandidateRecord& c, std::uint64_t s1,
                                                    std::uint64_t b1) {
  if (s1 >= c.GetStreetCount() || b1 >= c.GetBuildingCount()) return false;
  UniString number = HouseNumber(c, s1, true);
  if (number.FindChar(u'/', 0) < 1) return false;
  CandidateRecord& copy =
      AppendRuleCopy(c, FrenchRule::kSlashNumberToBuilding, FrenchRule::kSet);
  const std::uint64_t before = copy.GetBuildingCount();
  // Only an entrance the splitter added as a building of its own is
  // taken: with every building level held it would have joined a real one.
  if (!SplitStreetNumberWords(copy, number) || copy.GetBuildingCount() <= before) {
    m_addedCandidates.PopLast();
    return false;
  }
  const UniString building = BuildingText(copy, b1, false, false);
  const std::uint64_t last = copy.GetBuildingCount() - 1;
  UniString entrance = BuildingText(copy, last, true, false);
  if (building.GetCharLength() + 1 > 23) {
    // 'ENTREE 5' written 'ENT 5' in front of a long name.
    UniString shortForm = Ascii(m_pAllocator, "ENT");
    if (entrance.GetCharLength() > 6) {
      shortForm.Append(UniString::ConstructRight(
          entrance, static_cast<std::int32_t>(entrance.GetCharLength()) - 6));
    }
    entrance = shortForm;
  }
  copy.ClearBuildingEntry(b1);
  copy.SetBuildingElementListText(b1, 1, JoinedWithBlank(entrance, building));
  EraseBuildingEntry(copy, last);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
