// British rules that repair elements filled with text of another kind: a
// postcode left at the end of the level-2 locality or of a street name
// (with a locality and a street type), postcode letters typed as look-alike
// digits (only where the postcode's shape has a letter), the only contact
// line read as the street, and an organisation line carrying a unit or the
// rest of an address after "LTD".

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/base/EntryErasers.h"
#include "processors/rules/RuleTextTests.h"
#include "processors/terms/TermBase.h"
#include "words/KeywordHelpers.h"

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

// The postcode at the end of `t`: its last word, with the word before it
// in front when the last has at most 4 characters ("SW1A 1AA": "SW1A1AA");
// `t` keeps the rest.
UniString PostcodeTail(UniString& t) {
  UniString p(t.GetAllocator()), rest(t.GetAllocator());
  SplitLastWord(t, p, rest);
  t.Assign(rest);
  if (p.GetCharLength() <= 4 && HoldsBlank(t)) {
    UniString before(t.GetAllocator());
    SplitLastWord(t, before, rest);
    t.Assign(rest);
    before.Append(p);
    p.Assign(before);
  }
  ToUpperIfLower(p);
  return p;
}

void MovePostalCodesAway(CandidateRecord& copy) {
  while (copy.GetPostalCodeCount() != 0) copy.MovePostalCodeToResidue(0, false);
}

void AddPostcode(CandidateRecord& copy, const UniString& code) {
  const std::uint64_t pc = copy.AddPostalCodeEntry(1);
  copy.SetPostalCodeElementListText(pc, 3, code);
}

// `text` with its ends trimmed of blanks.
UniString Trimmed(const UniString& text) {
  UniString t(text.GetAllocator(), text);
  t.TrimIfSpaced();
  return t;
}

}  // namespace

bool CountryProcessorGBR::SplitPostalCodeFromLocality(CandidateRecord& c, std::uint64_t l2) {
  if (IsRuleBlocked(c, kGbrSplitPostalCodeFromLocality, kSet) || l2 >= c.GetLocalityCount()) {
    return false;
  }
  UniString t = c.GetLocalityElementList(l2, 1).JoinText();
  t.NormalizeForCompare(true);
  if (!HoldsBlank(t)) return false;
  const UniString p = PostcodeTail(t);
  if (!IsPostalCodeText(p)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitPostalCodeFromLocality, kSet);
  MovePostalCodesAway(copy);
  AddPostcode(copy, p);
  copy.SetLocalityElementListText(l2, 1, t);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SplitPostalCodeFromStreetName(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrSplitPostalCodeFromStreetName, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  UniString n = c.GetStreetElementList(s, 2).JoinText();
  UniString r(m_pAllocator, n);
  r.NormalizeForCompare(true);
  if (r.CountWords() <= 3) return false;
  const UniString p = PostcodeTail(r);
  if (!IsPostalCodeText(p)) return false;
  if (r.GetCharLength() < n.GetCharLength()) n.Truncate(static_cast<std::int32_t>(r.GetCharLength()));
  UniString x(m_pAllocator), unused(m_pAllocator);
  SplitLastWord(r, x, unused);
  UniString loc(m_pAllocator), type(m_pAllocator), rest(m_pAllocator);
  if (IsCountryLexiconWord(m_pAllocator, x, m_eCountry, 1) ||
      IsCountryLexiconWord(m_pAllocator, x, m_eCountry, 2)) {
    SplitLastWord(n, loc, rest);
    SplitLastWord(rest, type, n);
  } else {
    SplitLastWord(n, type, rest);
    n.Assign(rest);
  }
  if (!IsBritishStreetTypeWord(type, true)) return false;
  const auto edit = [&](CandidateRecord& copy) {
    if (!loc.IsEmpty()) copy.AddLocality(loc, 0);
    copy.SetStreetElementListText(s, 4, type);
    copy.SetStreetElementListText(s, 2, n);
  };
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitPostalCodeFromStreetName, kSet);
    c.m_bActive = 0;
    MovePostalCodesAway(copy);
    AddPostcode(copy, p);
    edit(copy);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitPostalCodeFromStreetName, kSet);
  const std::uint64_t residue = copy.AddResidueEntry(0x80000000u, 0);
  copy.SetResidueElementListText(residue, 1, p);
  copy.SetResidueTokenInfo1(residue, c.GetStreetTokenInfo1(s));
  edit(copy);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveContactToStreet(CandidateRecord& c, std::uint64_t contact) {
  if (IsRuleBlocked(c, kGbrMoveContactToStreet, kSet) || contact >= c.GetContactCount()) {
    return false;
  }
  UniString t(m_pAllocator);
  c.GetContactText(contact, t);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveContactToStreet, kSet);
  const std::uint64_t s = copy.AddStreetEntry(0x41, 0, 0);
  copy.SetStreetElementListText(s, 2, t);
  EraseContactEntry(copy, contact);
  // The copy takes part in the matching without a rule pass of its own.
  return !IsCandidateCountWithinLimit();
}

bool CountryProcessorGBR::RepairPostalCodeLetters(CandidateRecord& c, std::uint64_t pc) {
  if (IsRuleBlocked(c, kGbrRepairPostalCodeLetters, kSet) || pc >= c.GetPostalCodeCount()) {
    return false;
  }
  UniString t(m_pAllocator);
  c.GetPostalCodeText(pc, t);
  ToUpperIfLower(t);
  if (t.IsEmpty()) return false;
  if (HoldsBlank(t)) t.RemoveCodePoint(u' ');
  // A postcode always begins with a letter; its second character is a
  // letter only in the seven-character shape (AA99 9AA). In the five- and
  // six-character shapes (A9 9AA, A99 9AA) a digit there is what it says:
  // "M1 1AE" is never read as "MI1AE".
  const std::uint32_t n = t.GetCharLength();
  const std::int32_t letters = n == 5 || n == 6 ? 1 : 2;
  if (n <= 1 || !ReplaceLookalikeDigits(t, 0, letters)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrRepairPostalCodeLetters, kSet);
  copy.SetPostalCodeElementListText(pc, 3, t);
  for (const int list : {0, 1, 2, 4, 5, 6, 7}) copy.GetPostalCodeElementList(pc, list).Clear();
  copy.m_ui32ElementPositionMarks |= 0x1;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SplitUnitFromOrganization(CandidateRecord& c, std::uint64_t o) {
  if (IsRuleBlocked(c, kGbrSplitUnitFromOrganization, kSet) || o >= c.GetOrganizationCount()) {
    return false;
  }
  UniString t(m_pAllocator);
  c.GetOrganizationText(o, t);
  std::int32_t n = t.FindChar(u',', 0);
  if (n < 0) n = t.FindChar(u';', 0);
  if (n < 0) n = t.FindChar(u'/', 0);
  const std::int64_t origin = c.GetOrganizationTokenInfo1(o);
  const auto rename = [&](CandidateRecord& copy, const UniString& left) {
    copy.ClearOrganizationEntry(o);
    copy.SetOrganizationElementListText(o, 1, left);
  };
  if (n >= 1) {
    const UniString left = Trimmed(UniString::ConstructLeft(t, n));
    UniString right = Trimmed(UniString::ConstructSubstring(t, n + 1, -1));
    const UniString r = Upper(right);
    if (r.StartsWithAscii("UNIT ")) {
      CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitUnitFromOrganization, kSet);
      UniString num(m_pAllocator), rest(m_pAllocator);
      SplitLastWord(right, num, rest);
      if ((m_ui32CountryOptions & 0x40) != 0 && r.CountWords() == 2 && HoldsDigit(num)) {
        const std::uint64_t u = copy.AddSubBuilding(rest, origin);
        if (u < copy.GetSubBuildingCount()) {
          const std::uint64_t part = copy.AddSubBuildingPart(u);
          copy.SetSubBuildingPartElementListText(u, part, 0, num);
        }
      } else {
        copy.AddSubBuilding(right, origin);
      }
      rename(copy, left);
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  const UniString u = Upper(t);
  const std::int32_t p = u.FindAscii("LTD ", 0);
  if (p > 0 && static_cast<std::uint32_t>(p) + 7 < u.GetCharLength()) {
    const UniString left = UniString::ConstructLeft(t, p + 3);
    const UniString right = UniString::ConstructSubstring(t, p + 4, -1);
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitUnitFromOrganization, kSet);
    copy.AddSubBuilding(right, origin);
    rename(copy, left);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

}  // namespace QV
