// British rules that re-read whole entries: a street line that is a house
// name (a building word, RIVERSIDE, a hangar with its number), a house name
// that is a street, a street name holding a second street or a flat, a
// university parsed as a street, and addresses with several buildings and
// streets whose order on the input decides which are organisations. Entry
// indexes are found again by level after every move.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/base/EntryErasers.h"
#include "processors/terms/TermBase.h"
#include "words/KeywordHelpers.h"

namespace QV {

namespace {

constexpr std::uint32_t kSet = 2;
constexpr std::uint64_t kNone = 255;

bool IsAsciiDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool IsAsciiLetterUnit(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

bool IsDigitsOnly(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (!IsAsciiDigitUnit(text.GetUnits()[i])) return false;
  }
  return true;
}
bool HoldsDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsAsciiDigitUnit(text.GetUnits()[i])) return true;
  }
  return false;
}
bool HoldsLetter(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsAsciiLetterUnit(text.GetUnits()[i])) return true;
  }
  return false;
}
bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

void CutAtFirstBlank(const UniString& text, UniString& head, UniString& rest) {
  const std::int32_t blank = text.FindChar(u' ', 0);
  if (blank < 0) {
    head.Assign(text);
    rest.Assign(UniString(text.GetAllocator()));
    return;
  }
  head.Assign(UniString::ConstructLeft(text, blank));
  rest.Assign(UniString::ConstructSubstring(text, blank + 1, -1));
}

UniString LastWord(const UniString& text) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t blank = n == 0 ? -1 : text.FindUnitBackward(u' ', n - 1);
  if (blank < 0) return UniString(text.GetAllocator(), text);
  return UniString::ConstructSubstring(text, blank + 1, -1);
}

UniString Upper(const UniString& text) {
  UniString u(text.GetAllocator(), text);
  u.ToUpper();
  return u;
}

std::uint64_t Level(int level) { return std::uint64_t{1} << (level - 1); }

}  // namespace

bool CountryProcessorGBR::IsBritishBuildingWord(const UniString& word) {
  UniString w = Upper(word);
  if (w.EqualsAscii("CENTRE") || w.EqualsAscii("COTTAGES")) return true;
  return IsElementKeyword(w, m_eCountry, 3, false);
}

bool CountryProcessorGBR::IsBritishStreetTypeWord(const UniString& word, bool secondBit) {
  UniString w = Upper(word);
  return IsElementKeyword(w, m_eCountry, 1, !secondBit);
}

void CountryProcessorGBR::SplitStreetTypeFromName(CandidateRecord& c, std::uint64_t s) {
  if (s >= c.GetStreetCount() || !c.IsStreetElementListEmpty(s, 4) ||
      !c.IsStreetElementListEmpty(s, 6)) {
    return;
  }
  const UniString name = c.GetStreetElementList(s, 2).JoinText();
  const UniString last = LastWord(name);
  if (last.GetUnitLength() == name.GetUnitLength() || !IsBritishStreetTypeWord(last, true)) return;
  UniString rest = UniString::ConstructLeft(
      name, static_cast<std::int32_t>(name.GetCharLength() - last.GetCharLength()) - 1);
  c.SetStreetElementListText(s, 2, rest);
  c.SetStreetElementListText(s, 4, last);
}

bool CountryProcessorGBR::MergeBuildingWordWithSecondStreet(CandidateRecord& c, std::uint64_t b,
                                                           std::uint64_t s2) {
  if (IsRuleBlocked(c, kGbrMergeBuildingWordWithSecondStreet, kSet) ||
      b >= c.GetBuildingCount() || s2 >= c.GetStreetCount()) {
    return false;
  }
  UniString t(m_pAllocator);
  static_cast<const AddressRecord&>(c).GetBuildingText(b, t, true, false);
  if (HoldsBlank(t)) return false;
  const std::uint32_t level = c.GetStreetLevel(s2);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMergeBuildingWordWithSecondStreet, kSet);
  EraseBuildingEntry(copy, b);
  const std::uint64_t street = copy.FindStreetEntryByLevel(Level(static_cast<int>(level)), false);
  if (street == kNone) return !IsCandidateCountWithinLimit();
  const UniString name = copy.GetStreetElementList(street, 2).JoinText();
  const std::uint64_t nb = copy.MoveStreetToBuilding(street, true);
  if (nb >= copy.GetBuildingCount()) return !IsCandidateCountWithinLimit();
  UniString merged(m_pAllocator, t);
  merged.AppendWithSeparator(name, u' ');
  copy.SetBuildingElementListText(nb, 1, merged);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveStreetToBuildingByType(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrMoveStreetToBuildingByType, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  UniString w = c.GetStreetElementList(s, 4).JoinText();
  if (w.IsEmpty()) w = LastWord(c.GetStreetElementList(s, 2).JoinText());
  if (w.IsEmpty()) return false;
  w.ToUpper();
  if (!IsBritishBuildingWord(w) && !w.EqualsAscii("EST") && !w.EqualsAscii("SANDS") &&
      !w.EqualsAscii("RIVERSIDE")) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveStreetToBuildingByType, kSet);
  copy.MoveStreetToBuilding(s, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SplitHangarFromStreet(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrSplitHangarFromStreet, kSet) || s >= c.GetStreetCount()) return false;
  UniString w1(m_pAllocator), rest(m_pAllocator);
  CutAtFirstBlank(c.GetStreetElementList(s, 2).JoinText(), w1, rest);
  if (!Upper(w1).EqualsAscii("HANGAR") || !HoldsBlank(rest)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitHangarFromStreet, kSet);
  UniString w2(m_pAllocator), tail(m_pAllocator);
  CutAtFirstBlank(rest, w2, tail);
  if (IsDigitsOnly(w2)) c.m_bActive = 0;
  UniString building(m_pAllocator, w1);
  building.AppendAscii(" ");
  building.Append(w2);
  copy.AddBuilding(building, c.GetStreetTokenInfo1(s), c.GetStreetTokenInfo2(s));
  copy.SetStreetElementListText(s, 2, tail);
  const std::uint32_t level = copy.GetStreetLevel(s);
  copy.MoveStreetToResidue(s, false, false);
  copy.ShiftStreetLevels(level);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SplitLeadingTheFromStreet(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrSplitLeadingTheFromStreet, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  if (c.GetStreetPartCount(s) != 0 || !c.AreStreetElementsEmpty(s)) return false;
  const UniString name = c.GetStreetElementList(s, 2).JoinText();
  if (name.CountWords() <= 3) return false;
  UniString w1(m_pAllocator), rest(m_pAllocator);
  CutAtFirstBlank(name, w1, rest);
  if (!Upper(w1).EqualsAscii("THE") || !HoldsBlank(rest)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitLeadingTheFromStreet, kSet);
  UniString w2(m_pAllocator), tail(m_pAllocator);
  CutAtFirstBlank(rest, w2, tail);
  UniString unit(m_pAllocator, w1);
  unit.AppendAscii(" ");
  unit.Append(w2);
  copy.AddSubBuilding(unit, c.GetStreetTokenInfo1(s));
  copy.AddBuilding(tail, c.GetStreetTokenInfo1(s), c.GetStreetTokenInfo2(s));
  const std::uint32_t level = copy.GetStreetLevel(s);
  EraseStreetEntry(copy, s);
  copy.ShiftStreetLevels(level);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::ReadThreeBuildingsAroundStreet(CandidateRecord& c, std::uint64_t b1,
                                                        std::uint64_t b2, std::uint64_t b3,
                                                        std::uint64_t s1) {
  if (IsRuleBlocked(c, kGbrReadThreeBuildingsAroundStreet, kSet) || b1 >= c.GetBuildingCount() ||
      b2 >= c.GetBuildingCount() || b3 >= c.GetBuildingCount() || s1 >= c.GetStreetCount()) {
    return false;
  }
  const std::int64_t street = c.GetStreetTokenInfo1(s1);
  if (!(c.GetBuildingTokenInfo1(b1) < street && street < c.GetBuildingTokenInfo1(b2))) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadThreeBuildingsAroundStreet, kSet);
  copy.MoveBuildingToOrganization(b1);
  const std::uint64_t s = copy.FindStreetEntryByLevel(Level(1), false);
  if (s != kNone) copy.MoveStreetToOrganization(s);
  const std::uint64_t second = copy.FindBuildingEntryByLevel(Level(2), false);
  if (second != kNone) copy.MoveBuildingToStreet(second, true);
  const std::uint64_t first = copy.FindBuildingEntryByLevel(Level(1), false);
  if (first != kNone) copy.MoveBuildingToStreet(first, true);
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveBuildingToStreetByType(CandidateRecord& c, std::uint64_t b3) {
  if (IsRuleBlocked(c, kGbrMoveBuildingToStreetByType, kSet) || b3 >= c.GetBuildingCount()) {
    return false;
  }
  UniString t(m_pAllocator);
  static_cast<const AddressRecord&>(c).GetBuildingText(b3, t, true, false);
  if (!IsBritishStreetTypeWord(LastWord(t), true)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveBuildingToStreetByType, kSet);
  copy.MoveBuildingToStreet(b3, true);
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::ReadTwoStreetsTwoBuildings(CandidateRecord& c, std::uint64_t b1,
                                                    std::uint64_t b2, std::uint64_t s1,
                                                    std::uint64_t s2) {
  if (IsRuleBlocked(c, kGbrReadTwoStreetsTwoBuildings, kSet) || b1 >= c.GetBuildingCount() ||
      b2 >= c.GetBuildingCount() || s1 >= c.GetStreetCount() || s2 >= c.GetStreetCount()) {
    return false;
  }
  if (!(c.GetBuildingTokenInfo1(b1) < c.GetStreetTokenInfo1(s1) &&
        c.GetStreetTokenInfo1(s2) < c.GetBuildingTokenInfo1(b2))) {
    return false;
  }
  UniString t(m_pAllocator);
  static_cast<const AddressRecord&>(c).GetBuildingText(b2, t, true, false);
  if (!IsBritishStreetTypeWord(LastWord(t), false)) return false;
  const bool firstStreetEarlier = c.GetStreetTokenInfo1(s1) < c.GetStreetTokenInfo1(s2);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadTwoStreetsTwoBuildings, kSet);
  copy.MoveBuildingToOrganization(b1);
  const int gone = firstStreetEarlier ? 1 : 2;
  const std::uint64_t organisation = copy.FindStreetEntryByLevel(Level(gone), false);
  if (organisation != kNone) copy.MoveStreetToOrganization(organisation);
  const std::uint64_t building = copy.FindBuildingEntryByLevel(Level(1), false);
  if (building != kNone) {
    const std::uint64_t street = copy.MoveBuildingToStreet(building, true);
    if (street < copy.GetStreetCount()) copy.SetStreetLevel(street, static_cast<std::uint32_t>(gone));
  }
  copy.SortStreetEntriesByLevel();
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SplitLongFirstWordAsStreet(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrSplitLongFirstWordAsStreet, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  const UniString name = c.GetStreetElementList(s, 2).JoinText();
  if (!HoldsBlank(name)) return false;
  UniString w(m_pAllocator), rest(m_pAllocator);
  CutAtFirstBlank(name, w, rest);
  if (!(HoldsBlank(rest) || !c.IsStreetElementListEmpty(s, 4)) || HoldsDigit(w) ||
      w.GetCharLength() <= 8 || rest.GetCharLength() <= 6) {
    return false;
  }
  UniString v(m_pAllocator), unused(m_pAllocator);
  CutAtFirstBlank(rest, v, unused);
  if (HoldsBlank(rest) && IsBritishBuildingWord(v)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitLongFirstWordAsStreet, kSet);
  const std::uint64_t added = copy.AddStreet(w);
  copy.SetStreetElementListText(s, 2, rest);
  if (added < copy.GetStreetCount()) copy.MoveStreetParts(s, added);
  // The copy waits for the matching without a rule pass of its own.
  return !IsCandidateCountWithinLimit();
}

bool CountryProcessorGBR::MoveUniversityStreetToOrganization(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrMoveUniversityStreetToOrganization, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  if (!c.IsStreetElementListEmpty(s, 4) || !c.IsStreetElementListEmpty(s, 6) ||
      !c.IsStreetElementListEmpty(s, 5)) {
    return false;
  }
  const UniString name = c.GetStreetElementList(s, 2).JoinText();
  if (!HoldsBlank(name) || Upper(name).FindAscii("UNIVERSITY ", 0) < 0) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveUniversityStreetToOrganization, kSet);
  copy.MoveStreetToOrganization(s);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SwapStreetAndBuilding(CandidateRecord& c, std::uint64_t s,
                                               std::uint64_t b, std::uint64_t u) {
  if (IsRuleBlocked(c, kGbrSwapStreetAndBuilding, kSet) || s >= c.GetStreetCount() ||
      b >= c.GetBuildingCount() || u >= c.GetSubBuildingCount()) {
    return false;
  }
  if (!IsBritishBuildingWord(c.GetStreetElementList(s, 4).JoinText())) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSwapStreetAndBuilding, kSet);
  copy.MoveBuildingToStreet(b, true);
  copy.MoveStreetToBuilding(0, true);
  if (copy.GetStreetCount() == 0) return ApplyCandidateRulesGuarded(copy);
  copy.SetStreetLevel(0, 1);
  SplitStreetTypeFromName(copy, 0);
  const std::uint64_t unit = copy.FindSubBuildingEntryByLevel(c.GetSubBuildingLevelFlags(u), false);
  if (unit != kNone) {
    copy.MovePartsFromSubBuildingToStreet(unit, 0);
    if (copy.AreSubBuildingElementsEmpty(unit)) EraseSubBuildingEntry(copy, unit);
  }
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SplitUnitWordFromStreet(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrSplitUnitWordFromStreet, kSet) || s >= c.GetStreetCount()) return false;
  UniString w(m_pAllocator), rest(m_pAllocator);
  CutAtFirstBlank(c.GetStreetElementList(s, 2).JoinText(), w, rest);
  const std::uint32_t n = w.GetUnitLength();
  if (n == 0 || !HoldsLetter(w) || !HoldsDigit(w)) return false;
  const char16_t* units = w.GetUnits();
  const bool bracketed = units[0] == u'(' && units[n - 1] == u')';
  const bool numbered = IsAsciiDigitUnit(units[0]) && IsAsciiDigitUnit(units[n - 1]);
  if (!bracketed && !numbered) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitUnitWordFromStreet, kSet);
  copy.SetStreetElementListText(s, 2, rest);
  copy.AddSubBuilding(w, 0);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
