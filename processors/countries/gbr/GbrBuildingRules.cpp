// British rules that re-read house and block names: a numbered building
// read as a flat or as the house number, a building read as a sub-building
// or split at a building or sub-building word, the only building read as
// the street, a numbered sub-building and its building merged into a
// street, two buildings resolved, a sub-building read as a building.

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
bool FirstIsDigit(const UniString& text) {
  return !text.IsEmpty() && text.FirstCodePoint() >= u'0' && text.FirstCodePoint() <= u'9';
}

UniString Upper(const UniString& text) {
  UniString u(text.GetAllocator(), text);
  ToUpperIfLower(u);
  return u;
}

UniString BuildingText(const CandidateRecord& c, std::uint64_t b, bool withNumber) {
  UniString t(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetBuildingText(b, t, withNumber, false);
  return t;
}
UniString SubBuildingText(const CandidateRecord& c, std::uint64_t u, bool withNumber) {
  UniString t(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetSubBuildingText(u, t, withNumber);
  return t;
}

// The first word and what follows its blank (empty without one).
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
// The last word and what precedes its blank (empty without one).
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

}  // namespace

bool CountryProcessorGBR::IsSubBuildingWord(const UniString& word) {
  UniString w = Upper(word);
  return IsElementKeyword(w, m_eCountry, 4, false);
}

bool CountryProcessorGBR::InputLineStartsOrEndsWith(const UniString& text) const {
  if (text.IsEmpty()) return false;
  const AddressRecord& input = m_inputCandidate;
  for (std::uint64_t i = 0; i < input.GetFormattedAddressLineCount(); ++i) {
    const UniString line = input.GetFormattedAddressLineElementList(i, 0).JoinText();
    if (line.StartsWith(text) || line.EndsWith(text)) return true;
  }
  for (std::uint64_t i = 0; i < input.GetDeliveryAddressLineCount(); ++i) {
    const UniString line = input.GetDeliveryAddressLineElementList(i, 0).JoinText();
    if (line.StartsWith(text) || line.EndsWith(text)) return true;
  }
  return false;
}

bool CountryProcessorGBR::ReadNumberedBuilding(CandidateRecord& c, std::uint64_t b) {
  if (IsRuleBlocked(c, kGbrReadNumberedBuilding, kSet) || b >= c.GetBuildingCount()) return false;
  const UniString t = Upper(BuildingText(c, b, false));
  if (t.EqualsAscii("UNIT") || t.EqualsAscii("CAMPUS")) return false;
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadNumberedBuilding, kSet);
    const std::uint64_t u = copy.AddSubBuildingEntry(0x41, 0, 1);
    copy.SetSubBuildingTokenInfo3(u, c.GetBuildingTokenInfo3(b));
    copy.SetSubBuildingTokenInfo1(u, c.GetBuildingTokenInfo1(b));
    if ((m_ui32CountryOptions & 0x40) != 0) {
      copy.MovePartsFromBuildingToSubBuilding(b, u);
    } else if (copy.GetBuildingPartCount(b) != 0) {
      copy.SetSubBuildingElementListText(u, 1, copy.GetBuildingPartElementList(b, 0, 0).JoinText());
      copy.buildingEntries.At(b).parts.RemoveAt(0);
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  const std::uint64_t streets = c.GetStreetCount();
  if (streets == 0 || (streets == 1 && c.GetStreetPartCount(0) == 0)) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadNumberedBuilding, kSet);
    if (streets == 0) copy.AddStreetEntry(0x41, 0, 1);
    copy.MovePartsFromBuildingToStreet(b, 0);
    copy.m_secondStatusCodes.ResetDigits1();
    copy.m_secondStatusCodes.ResetDigits2();
    copy.m_secondStatusCodes.SetDigit2(8, 4);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  if (t.EndsWithAscii(" HALL")) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadNumberedBuilding, kSet);
    copy.MoveBuildingToSubBuilding(b, true);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorGBR::ReadBuildingAsSubBuilding(CandidateRecord& c, std::uint64_t b,
                                                   std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrReadBuildingAsSubBuilding, kSet) || b >= c.GetBuildingCount()) {
    return false;
  }
  UniString w(m_pAllocator), t(m_pAllocator);
  SplitFirstWord(Upper(BuildingText(c, b, false)), w, t);
  if (s == kNone && IsSubBuildingWord(w)) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadBuildingAsSubBuilding, kSet);
    copy.MoveBuildingToSubBuilding(b, true);
    return ApplyCandidateRulesGuarded(copy);
  }
  if (t.EqualsAscii("COTTAGE") && c.GetBuildingAttr1(b) == 0) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadBuildingAsSubBuilding, kSet);
    copy.SetBuildingAttr1(b, 16);
    copy.MoveBuildingToSubBuilding(b, true);
    return ApplyCandidateRulesGuarded(copy);
  }
  if (!c.IsBuildingElementListEmpty(b, 2) || c.GetBuildingPartCount(b) != 0) return false;
  UniString n = c.GetBuildingElementList(b, 1).JoinText();
  UniString acc(m_pAllocator);
  while (HoldsBlank(n)) {
    UniString word(m_pAllocator), rest(m_pAllocator);
    SplitFirstWord(n, word, rest);
    n.Assign(rest);
    if (!IsSubBuildingWord(word) && !IsBritishBuildingWord(word)) {
      acc.AppendWithSeparator(word, u' ');
      continue;
    }
    if (Upper(word).EqualsAscii("UNIT") &&
        (n.IsEmpty() || FirstIsDigit(n) || (!HoldsBlank(n) && HoldsLetter(n) && HoldsDigit(n)))) {
      return false;
    }
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadBuildingAsSubBuilding, kSet);
    copy.SetBuildingElementListText(b, 1, n);
    const std::uint64_t u = copy.AddSubBuildingEntry(0x41, 0, 0);
    copy.SetSubBuildingElementListText(u, 1, acc);
    copy.SetSubBuildingElementListText(u, 3, word);
    copy.SetSubBuildingTokenInfo3(u, c.GetBuildingTokenInfo3(b));
    copy.SetSubBuildingTokenInfo1(u, c.GetBuildingTokenInfo1(b));
    copy.SetSubBuildingTokenInfo2(u, c.GetBuildingTokenInfo2(b));
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorGBR::ReadBuildingAsStreet(CandidateRecord& c, std::uint64_t b) {
  if (IsRuleBlocked(c, kGbrReadBuildingAsStreet, kSet) || b >= c.GetBuildingCount()) return false;
  for (const int list : {3, 2, 1}) {
    const UniString text = Upper(c.GetBuildingElementList(b, list).JoinText());
    if (text.EqualsAscii("UNIT") || text.StartsWithAscii("UNIT ")) return false;
  }
  const UniString n = Upper(c.GetBuildingElementList(b, 1).JoinText());
  UniString f(m_pAllocator), unused(m_pAllocator);
  SplitFirstWord(n, f, unused);
  const std::uint32_t fl = f.GetUnitLength();
  if (fl != 0 && IsAsciiDigitUnit(f.GetUnits()[0]) && IsAsciiDigitUnit(f.GetUnits()[fl - 1]) &&
      f.FindChar(u'.', 1) > 0) {
    return false;
  }
  const bool oneEach = c.GetStreetCount() == 1 && c.GetBuildingCount() == 1;
  const bool besideStreet =
      oneEach && (IsBuildingRightAfterStreet(c, b, 0) ||
                  ((c.m_aui64RuleSets[0] >> 23 & 1u) != 0 &&
                   c.GetBuildingTokenInfo3(b) == c.GetStreetTokenInfo3(0) &&
                   c.GetBuildingTokenInfo1(b) == c.GetStreetTokenInfo1(0)) ||
                  (c.GetStreetTokenInfo3(0) == 0x100 && c.GetBuildingTokenInfo3(b) == 0x400));
  if (besideStreet) {
    if (Upper(c.GetStreetElementList(0, 4).JoinText()).EqualsAscii("ROAD")) return false;
    {
      CandidateRecord& copy = AppendRuleCopy(c, kGbrReadBuildingAsStreet, kSet);
      copy.MoveBuildingToStreet(b, true);
      copy.MoveStreetToBuilding(0, true);
      if (copy.GetStreetCount() != 0) {
        copy.SetStreetLevel(0, 1);
        SplitStreetTypeFromName(copy, 0);
      }
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadBuildingAsStreet, kSet);
    copy.MoveBuildingToStreet(b, true);
    if (copy.GetStreetCount() >= 2) {
      copy.SetStreetLevel(0, 2);
      copy.SetStreetLevel(1, 1);
      copy.SortStreetEntriesByLevel();
      SplitStreetTypeFromName(copy, 1);
      SplitStreetTypeFromName(copy, 0);
      copy.SortStreetEntriesByLevel();
    }
    return ApplyCandidateRulesGuarded(copy);
  }
  if (n.EndsWithAscii(" UNIT")) return false;
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadBuildingAsStreet, kSet);
    copy.MoveBuildingToStreet(b, true);
    if (ApplyCandidateRulesGuarded(copy)) return true;
    if ((copy.m_aui64RuleSets[0] >> 16 & 1u) != 0 && (copy.m_aui64RuleSets[0] >> 19 & 1u) != 0 &&
        copy.GetBuildingCount() == 0 && copy.GetOrganizationCount() == 1 &&
        copy.IsOrganizationElementListEmpty(0, 4) && RuleCareOfOrganization(copy, 0)) {
      return true;
    }
  }
  if (c.GetStreetCount() == 1) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadBuildingAsStreet, kSet);
    copy.MoveBuildingToStreet(b, true);
    if (copy.GetStreetCount() >= 2) {
      copy.SetStreetLevel(0, 2);
      copy.SetStreetLevel(1, 1);
      copy.SortStreetEntriesByLevel();
    }
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorGBR::MergeBuildingAndSubBuildingIntoStreet(CandidateRecord& c, std::uint64_t b,
                                                               std::uint64_t u) {
  if (IsRuleBlocked(c, kGbrMergeBuildingAndSubBuildingIntoStreet, kSet) ||
      b >= c.GetBuildingCount() || u >= c.GetSubBuildingCount()) {
    return false;
  }
  UniString t = BuildingText(c, b, true);
  if (FirstIsDigit(t) && !HoldsDigit(SubBuildingNumberText(c, u))) return false;
  UniString w(m_pAllocator), rest(m_pAllocator);
  SplitLastWord(t, w, rest);
  t.Assign(rest);
  const UniString x = SubBuildingText(c, u, false);
  if (x.IsEmpty()) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMergeBuildingAndSubBuildingIntoStreet, kSet);
  const std::uint64_t s = copy.AddStreetEntry(0x41, 0, 1);
  copy.MovePartsFromSubBuildingToStreet(u, s);
  UniString name(m_pAllocator, x);
  name.AppendWithSeparator(t, u' ');
  if (IsBritishStreetTypeWord(w, true)) {
    c.m_bActive = 0;
    copy.SetStreetElementListText(s, 4, w);
  } else {
    name.AppendWithSeparator(w, u' ');
  }
  copy.SetStreetElementListText(s, 2, name);
  EraseBuildingEntry(copy, b);
  EraseSubBuildingEntry(copy, u);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::ResolveTwoBuildings(CandidateRecord& c, std::uint64_t b1,
                                             std::uint64_t b2) {
  if (IsRuleBlocked(c, kGbrResolveTwoBuildings, kSet) || b1 >= c.GetBuildingCount() ||
      b2 >= c.GetBuildingCount()) {
    return false;
  }
  if (c.GetStreetCount() != 0) {
    if (c.GetSubBuildingCount() != 0 || (c.m_aui64RuleSets[kSet] >> kGbrReadSubBuildingAsBuilding & 1u) != 0) {
      return false;
    }
    CandidateRecord& copy = AppendRuleCopy(c, kGbrResolveTwoBuildings, kSet);
    if (copy.GetBuildingAttr1(b1) == 0) copy.SetBuildingAttr1(b1, 16);
    copy.MoveBuildingToSubBuilding(b1, true);
    return ApplyCandidateRulesGuarded(copy);
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrResolveTwoBuildings, kSet);
  if (c.IsBuildingElementListEmpty(b2, 3) && c.GetLocalityCount() <= 2) {
    UniString last(m_pAllocator), t(m_pAllocator), w(m_pAllocator), head(m_pAllocator);
    SplitLastWord(BuildingText(c, b2, false), last, t);
    SplitLastWord(t, w, head);
    if (IsBritishStreetTypeWord(w, true)) {
      const std::uint64_t s = copy.AddStreet(head);
      if (s < copy.GetStreetCount()) copy.SetStreetElementListText(s, 4, w);
      copy.AddLocality(last, c.GetBuildingTokenInfo1(b2));
      if (s < copy.GetStreetCount() && c.GetBuildingPartCount(b2) != 0) {
        copy.MovePartsFromBuildingToStreet(b2, s);
      }
      EraseBuildingEntry(copy, b2);
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  copy.MoveBuildingToStreet(b2, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::ReadSubBuildingAsBuilding(CandidateRecord& c, std::uint64_t u) {
  if (IsRuleBlocked(c, kGbrReadSubBuildingAsBuilding, kSet) || u >= c.GetSubBuildingCount()) {
    return false;
  }
  const UniString t = SubBuildingText(c, u, true);
  if (Upper(t).EndsWithAscii(" UNIT")) {
    // The sub-building as written, which the dispatcher's later steps read
    // through the mark on the candidate itself.
    UniString written = SubBuildingText(c, u, false);
    written.AppendWithSeparator(SubBuildingNumberText(c, u), u' ');
    const AddressRecord& input = m_inputCandidate;
    bool asInput = InputLineStartsOrEndsWith(written);
    if (!asInput && u < input.GetSubBuildingCount()) {
      asInput = SameUnits(input.GetSubBuildingElementList(u, 0).JoinText(), written);
    }
    if (asInput) c.SetSubBuildingAttr1(u, 0x1000);
  }
  UniString w(m_pAllocator), unused(m_pAllocator);
  SplitFirstWord(Upper(t), w, unused);
  if (!IsBritishBuildingWord(w) && !w.EqualsAscii("UNIT") && !w.EqualsAscii("UNITS")) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadSubBuildingAsBuilding, kSet);
  copy.MoveSubBuildingToBuilding(u);
  if (c.GetSubBuildingTokenInfo3(u) == 0x400) {
    copy.m_secondStatusCodes.Assign(c.m_secondStatusCodes);
    if (copy.m_secondStatusCodes.GetDigit2(12) == 8) copy.m_secondStatusCodes.SetDigit2(12, 0);
    if (copy.m_secondStatusCodes.GetDigit2(14) == 8) copy.m_secondStatusCodes.SetDigit2(14, 0);
  }
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
