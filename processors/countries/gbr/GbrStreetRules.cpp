// British rules that re-read the street entries: a numbered street pushed
// down to level 2 or its number given to the building, two streets with
// their levels and house numbers exchanged, a building word inside the
// level-2 street name, one of two streets read as a building, a street read
// as a locality, the level-2 street read as a building or an organisation,
// and a street typed with a building word read as a building.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/base/EntryErasers.h"
#include "processors/rules/RuleTextTests.h"
#include "processors/terms/TermBase.h"

namespace QV {

namespace {

constexpr std::uint32_t kSet = 2;

bool IsAsciiDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool HoldsDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsAsciiDigitUnit(text.GetUnits()[i])) return true;
  }
  return false;
}
bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

UniString Upper(const UniString& text) {
  UniString u(text.GetAllocator(), text);
  ToUpperIfLower(u);
  return u;
}

void SplitFirstWord(const UniString& text, UniString& word, UniString& rest) {
  const std::int32_t blank = text.FindChar(u' ', 0);
  if (blank < 0) {
    word.Assign(text);
    rest.Assign(UniString(text.GetAllocator()));
    return;
  }
  word.Assign(UniString::ConstructLeft(text, blank));
  rest.Assign(UniString::ConstructSubstring(text, blank + 1, -1));
}
void SplitLastWord(const UniString& text, UniString& word, UniString& rest) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t blank = n == 0 ? -1 : text.FindUnitBackward(u' ', n - 1);
  if (blank < 0) {
    word.Assign(text);
    rest.Assign(UniString(text.GetAllocator()));
    return;
  }
  word.Assign(UniString::ConstructSubstring(text, blank + 1, -1));
  rest.Assign(UniString::ConstructLeft(text, blank));
}

UniString StreetText(const CandidateRecord& c, std::uint64_t s, bool withNumber, bool numberFirst) {
  UniString t(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetStreetText(s, t, withNumber, numberFirst);
  return t;
}

// The first part's number list only (the plain house number).
UniString PlainHouseNumber(const CandidateRecord& c, std::uint64_t s) {
  if (s >= c.GetStreetCount()) return UniString(c.GetAllocator());
  if (c.GetStreetPartCount(s) == 0) return c.GetStreetElementList(s, 7).JoinText();
  return c.GetStreetPartElementList(s, 0, 0).JoinText();
}

// Both of the street's own input item: its first part has its origin.
bool NumberedFromOwnItem(const CandidateRecord& c, std::uint64_t s) {
  return c.GetStreetPartCount(s) != 0 &&
         c.GetStreetPartTokenInfo3(s, 0) == c.GetStreetTokenInfo3(s) &&
         c.GetStreetPartTokenInfo1(s, 0) == c.GetStreetTokenInfo1(s);
}

// A part with `number` for street s (its first part, made when missing).
void GiveHouseNumber(CandidateRecord& copy, std::uint64_t s, const UniString& number,
                     std::int64_t origin) {
  if (copy.GetStreetPartCount(s) == 0) {
    const std::uint64_t part = copy.AddStreetPart(s, 0, 0);
    copy.SetStreetPartTokenInfo1(s, part, origin);
  }
  copy.SetStreetPartElementListText(s, 0, 0, number);
}

void SetStatusDigit(CandidateRecord& copy, std::uint32_t position) {
  copy.m_secondStatusCodes.SetDigit2(position, 7);
}

}  // namespace

bool CountryProcessorGBR::DemoteNumberedStreet(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrDemoteNumberedStreet, kSet) || s >= c.GetStreetCount()) return false;
  const UniString h = PlainHouseNumber(c, s);
  if (h.FindChar(u'/', 1) > 0 && HoldsDigit(c.GetStreetElementList(s, 2).JoinText())) return false;
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrDemoteNumberedStreet, kSet);
    copy.SetStreetLevel(s, 2);
    copy.AddStreetEntry(0x41, 0, 1);
    copy.SortStreetEntriesByLevel();
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  if ((m_ui32CountryOptions & 0x10) == 0 ||
      (c.m_aui64RuleSets[kSet] >> kGbrReadBuildingAsSubBuilding & 1u) != 0 ||
      c.GetBuildingCount() != 1 || c.GetBuildingPartCount(0) != 0) {
    return false;
  }
  UniString t(m_pAllocator);
  static_cast<const AddressRecord&>(c).GetBuildingText(0, t, false, false);
  if (!t.IsEmpty() && t.FirstCodePoint() >= u'0' && t.FirstCodePoint() <= u'9') return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrDemoteNumberedStreet, kSet);
  const bool typed = c.GetStreetPartCount(s) != 0 && c.GetStreetPartTokenInfo3(s, 0) == 0x200;
  copy.MovePartsFromStreetToBuilding(s, 0);
  copy.GetStreetElementList(s, 7).Clear();
  if (typed) {
    copy.m_secondStatusCodes.ResetDigits1();
    copy.m_secondStatusCodes.ResetDigits2();
    copy.m_secondStatusCodes.SetDigit2(8, 4);
    copy.m_secondStatusCodes.SetDigit2(12, 4);
  }
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SwapStreetLevels(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2) {
  if (IsRuleBlocked(c, kGbrSwapStreetLevels, kSet) || s1 >= c.GetStreetCount() ||
      s2 >= c.GetStreetCount()) {
    return false;
  }
  const UniString n1 = HouseNumberText(c, s1);
  const UniString n2 = HouseNumberText(c, s2);
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSwapStreetLevels, kSet);
    copy.SetStreetLevel(s2, 1);
    copy.SetStreetLevel(s1, 2);
    SetStatusDigit(copy, 6);
    SetStatusDigit(copy, 7);
    if (copy.IsStreetEntryBare(s1, false) && copy.GetStreetPartCount(s1) == 0) {
      EraseStreetEntry(copy, s1);
      return ApplyCandidateRulesGuarded(copy);
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // The one house number given to the street without one: with the levels
  // exchanged, then with them kept.
  const auto give = [&](std::uint64_t from, std::uint64_t to, const UniString& number,
                        std::uint32_t keptDigit) {
    const std::int64_t origin = c.GetStreetPartCount(from) != 0 ? c.GetStreetPartTokenInfo1(from, 0) : 0;
    {
      CandidateRecord& copy = AppendRuleCopy(c, kGbrSwapStreetLevels, kSet);
      copy.SetStreetLevel(s2, 1);
      copy.SetStreetLevel(s1, 2);
      SetStatusDigit(copy, 6);
      SetStatusDigit(copy, 7);
      copy.ClearStreetParts(from);
      GiveHouseNumber(copy, to, number, origin);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSwapStreetLevels, kSet);
    SetStatusDigit(copy, keptDigit);
    copy.ClearStreetParts(from);
    GiveHouseNumber(copy, to, number, origin);
    return ApplyCandidateRulesGuarded(copy);
  };
  if (!n2.IsEmpty() && n1.IsEmpty()) return give(s2, s1, n2, 8);
  if (!n1.IsEmpty() && n2.IsEmpty()) return give(s1, s2, n1, 9);
  return false;
}

bool CountryProcessorGBR::SplitBuildingFromSecondStreet(CandidateRecord& c, std::uint64_t s1,
                                                       std::uint64_t s2) {
  if (IsRuleBlocked(c, kGbrSplitBuildingFromSecondStreet, kSet) || s1 >= c.GetStreetCount() ||
      s2 >= c.GetStreetCount()) {
    return false;
  }
  UniString n = c.GetStreetElementList(s2, 2).JoinText();
  UniString acc(m_pAllocator);
  while (HoldsBlank(n)) {
    UniString w(m_pAllocator), rest(m_pAllocator);
    SplitFirstWord(n, w, rest);
    n.Assign(rest);
    if (!IsBritishBuildingWord(w)) {
      acc.AppendWithSeparator(w, u' ');
      continue;
    }
    const UniString organisation = StreetText(c, s1, false, false);
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitBuildingFromSecondStreet, kSet);
    const std::uint64_t b = copy.AddBuildingEntry(0x41, 0, 0);
    copy.SetBuildingElementListText(b, 3, w);
    if (!acc.IsEmpty()) copy.SetBuildingElementListText(b, 1, acc);
    copy.SetStreetElementListText(s2, 2, n);
    copy.SetStreetLevel(s2, 1);
    const std::uint64_t o = copy.AddOrganizationEntry(9, 0);
    copy.SetOrganizationElementListText(o, 1, organisation);
    EraseStreetEntry(copy, s1);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorGBR::ReadOneOfTwoStreetsAsBuilding(CandidateRecord& c, std::uint64_t s1,
                                                       std::uint64_t s2) {
  if (IsRuleBlocked(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet) || s1 >= c.GetStreetCount() ||
      s2 >= c.GetStreetCount()) {
    return false;
  }
  CandidateRecord* last = nullptr;
  const bool s2Numbered = c.GetStreetPartCount(s2) != 0;
  if (NumberedFromOwnItem(c, s1) && NumberedFromOwnItem(c, s2)) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
    copy.SetStreetLevel(s2, 1);
    if (c.GetSubBuildingCount() != 0) {
      copy.MoveStreetToBuilding(s1, true);
    } else {
      if ((m_ui32CountryOptions & 0x40) != 0) {
        const std::uint64_t u = copy.AddSubBuildingEntry(0x41, 0, 1);
        copy.MovePartsFromStreetToSubBuilding(s1, u);
      } else {
        copy.AddSubBuilding(HouseNumberText(c, s1), c.GetStreetTokenInfo1(s1));
      }
      copy.MoveStreetToBuilding(s1, false);
    }
    last = &copy;
  } else if (s2Numbered) {
    if (!StreetFollowsNumberedStreet(c, s1, s2, true)) {
      return ReadSecondNumberAsOwn(c, s1, s2);
    }
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
    copy.MoveStreetToBuilding(s2, true);
    last = &copy;
    if (c.GetStreetPartCount(s1) == 0) {
      if (ApplyCandidateRulesGuarded(copy)) return true;
      CandidateRecord& again = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
      again.MoveStreetParts(s2, s1);
      again.MoveStreetToBuilding(s2, false);
      last = &again;
    }
  } else {
    {
      CandidateRecord& copy = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
      copy.SetStreetLevel(s2, 1);
      copy.MoveStreetToBuilding(s1, true);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
    CandidateRecord& again = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
    again.MoveStreetParts(s1, s2);
    again.SetStreetLevel(s2, 1);
    again.MoveStreetToBuilding(s1, false);
    last = &again;
  }
  if (ApplyCandidateRulesGuarded(*last)) return true;
  if (!IsBritishBuildingWord(c.GetStreetElementList(s1, 4).JoinText())) return false;
  const UniString p2 = Upper(c.GetStreetElementList(s2, 4).JoinText());
  if (p2.EqualsAscii("STREET") || p2.EqualsAscii("ROAD")) {
    c.m_bActive = 0;
    return false;
  }
  if (c.GetStreetCount() != 2 || c.GetBuildingCount() != 0 || c.GetSubBuildingCount() != 0 ||
      !StreetFollowsNumberedStreet(c, s1, s2, false)) {
    return false;
  }
  const UniString t = StreetText(c, s2, true, true);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
  copy.AddSubBuilding(t, c.GetStreetTokenInfo1(0));
  copy.MoveStreetToBuilding(s1, true);
  while (copy.GetStreetCount() != 0) EraseStreetEntry(copy, copy.GetStreetCount() - 1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::ReadSecondNumberAsOwn(CandidateRecord& c, std::uint64_t s1,
                                                std::uint64_t s2) {
  if (c.GetStreetPartCount(s1) != 0 || c.GetStreetPartCount(s2) == 0) return false;
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
    copy.MoveStreetParts(s2, s1);
    copy.MoveStreetToBuilding(s2, false);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  if (c.GetSubBuildingCount() != 0) return false;
  const UniString h2 = HouseNumberText(c, s2);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadOneOfTwoStreetsAsBuilding, kSet);
  copy.MoveStreetToBuilding(s2, false);
  copy.AddSubBuilding(h2, c.GetStreetTokenInfo1(s2));
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveStreetToLocality(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrMoveStreetToLocality, kSet) || s >= c.GetStreetCount()) return false;
  const UniString t = StreetText(c, s, false, false);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveStreetToLocality, kSet);
  const std::uint64_t l = copy.AddLocalityEntry(0x42);
  copy.SetLocalityElementListText(l, 1, t);
  EraseStreetEntry(copy, s);
  // The copy takes part in the matching without a rule pass of its own.
  return !IsCandidateCountWithinLimit();
}

bool CountryProcessorGBR::ReadSecondStreetAsBuildingOrOrganization(CandidateRecord& c,
                                                                  std::uint64_t s2) {
  if (IsRuleBlocked(c, kGbrReadSecondStreetAsBuildingOrOrganization, kSet) ||
      s2 >= c.GetStreetCount()) {
    return false;
  }
  UniString w(m_pAllocator), rest(m_pAllocator);
  SplitLastWord(c.GetStreetElementList(s2, 2).JoinText(), w, rest);
  if (IsBritishBuildingWord(w)) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadSecondStreetAsBuildingOrOrganization, kSet);
    copy.MoveStreetToBuilding(s2, true);
    return ApplyCandidateRulesGuarded(copy);
  }
  if (c.GetSubBuildingCount() == 0 && c.GetBuildingCount() == 0 && !c.HasStreetContent(s2)) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadSecondStreetAsBuildingOrOrganization, kSet);
    copy.MoveStreetToOrganization(s2);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorGBR::ReadStreetAsBuilding(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrReadStreetAsBuilding, kSet) || s >= c.GetStreetCount()) return false;
  const UniString p = Upper(c.GetStreetElementList(s, 4).JoinText());
  if (!p.IsEmpty() && IsBritishBuildingWord(p) && c.GetStreetPartCount(s) == 0) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadStreetAsBuilding, kSet);
    const std::uint64_t b = copy.MoveStreetToBuilding(s, false);
    if (copy.GetSubBuildingCount() == 0 && b < copy.GetBuildingCount()) {
      UniString n = copy.GetBuildingElementList(b, 1).JoinText();
      if (n.CountWords() > 2) {
        UniString last(m_pAllocator), head(m_pAllocator), k(m_pAllocator), front(m_pAllocator);
        SplitLastWord(n, last, head);
        SplitLastWord(head, k, front);
        if (IsBritishBuildingWord(k)) {
          const std::uint64_t u = copy.AddSubBuildingEntry(1, 0, 0);
          copy.SetSubBuildingElementListText(u, 1, front);
          copy.SetSubBuildingElementListText(u, 3, Upper(k));
          copy.SetBuildingElementListText(b, 1, last);
        }
      }
    }
    return ApplyCandidateRulesGuarded(copy);
  }
  if (IsStreetReadableAsBuilding(c, s, p)) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadStreetAsBuilding, kSet);
    copy.MoveStreetToBuilding(s, true);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

}  // namespace QV
