// British candidate repair: forms the parser read into the wrong element
// are moved to where the British reference data expects them, before the
// candidate's words are marked; and the building and sub-building marking
// steps' British answers.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/terms/TermBase.h"
#include "words/KeywordHelpers.h"

namespace QV {

namespace {

bool IsDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool IsLetterUnit(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

// Non-empty and '0' to '9' only.
bool IsDigitText(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (!IsDigitUnit(text.GetUnits()[i])) return false;
  }
  return true;
}

bool HoldsDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsDigitUnit(text.GetUnits()[i])) return true;
  }
  return false;
}

}  // namespace

void CountryProcessorGBR::RewriteCandidate(CandidateRecord& c) {
  UniString text(m_pAllocator);

  // 1. A sub-building without a name takes its whole text as its name,
  // unless it is a plain number or marked 0x1000.
  for (std::uint64_t i = 0; i < c.GetSubBuildingCount(); ++i) {
    if (!c.HasSubBuildingContent(i) || !c.IsSubBuildingElementListEmpty(i, 2) ||
        !c.IsSubBuildingElementListEmpty(i, 1)) {
      continue;
    }
    static_cast<const AddressRecord&>(c).GetSubBuildingText(i, text, true);
    if ((c.GetSubBuildingAttr1(i) & 0x1000) != 0 || IsDigitText(text)) continue;
    c.SetSubBuildingElementListText(i, 1, text);
    if (c.GetSubBuildingPartCount(i) != 0) c.ClearSubBuildingParts(i);
    c.GetSubBuildingElementList(i, 4).Clear();
  }

  // 2. A short second street before a number (PO 23) is a residue.
  if (c.GetStreetCount() > 1 && c.GetStreetTokenInfo3(1) != 256 &&
      c.IsStreetElementListEmpty(1, 4) && (c.GetStreetAttr1(1) & 0x40) != 0) {
    UniString number(m_pAllocator);
    c.GetStreetText(1, number, true);
    static_cast<const AddressRecord&>(c).GetStreetText(1, text, false, false);
    if (IsDigitText(number) && !HoldsDigit(text) && text.GetCharLength() <= 4) {
      c.MoveStreetToResidue(1, false, false);
    }
  }

  // 3. Several streets, a sub-building or an organisation: no result merge.
  if (c.GetStreetCount() > 1 || c.GetSubBuildingCount() != 0 || c.GetOrganizationCount() != 0) {
    m_bGbrAreFlag = 0;
  }

  // 4. A one-letter building of another token than the street is a residue.
  if (c.GetBuildingCount() == 1 && c.GetBuildingTokenInfo3(0) != 1024 && c.GetStreetCount() == 1 &&
      c.GetBuildingTokenInfo1(0) != c.GetStreetTokenInfo1(0)) {
    static_cast<const AddressRecord&>(c).GetBuildingText(0, text, true, false);
    if (text.GetUnitLength() == 1 && IsLetterUnit(text.GetUnits()[0])) {
      c.MoveBuildingToResidue(0, false);
    }
  }

  // 5. A type word in front (AVENUE ROAD read as AVENUE + ROAD): the last
  // word is the type after the name.
  for (std::uint64_t i = 0; i < c.GetStreetCount(); ++i) {
    if (c.IsStreetElementListEmpty(i, 3) || !c.IsStreetElementListEmpty(i, 4)) continue;
    static_cast<const AddressRecord&>(c).GetStreetText(i, text, false, false);
    const std::int32_t blank = text.FindUnitBackward(u' ', static_cast<std::int32_t>(text.GetUnitLength()) - 1);
    UniString last(m_pAllocator);
    UniString head(m_pAllocator);
    if (blank < 0) {
      last.Assign(text);
    } else {
      head.Assign(UniString::ConstructLeft(text, blank));
      last.Assign(UniString::ConstructSubstring(text, blank + 1, -1));
    }
    UniString word(m_pAllocator, last);
    const bool typeWord = IsElementKeyword(word, m_eCountry, 1, true) ||
                          IsElementKeyword(word, m_eCountry, 3, true);
    if (!typeWord) continue;
    c.ClearStreetEntry(i);
    c.SetStreetElementListText(i, 2, head);
    c.SetStreetElementListText(i, 4, last);
  }
}

void CountryProcessorGBR::ReviseCandidateLocalities(CandidateRecord& candidate) {
  RegroupLocalitiesByOrigin(candidate);
}

bool CountryProcessorGBR::PrepareBuildingTerm(const CandidateRecord& candidate,
                                              std::uint64_t building) {
  return building < candidate.GetBuildingCount() && candidate.GetBuildingPartCount(building) != 0 &&
         candidate.GetSubBuildingCount() == 0;
}

bool CountryProcessorGBR::MarkSubBuildingTerm(CandidateRecord& candidate, InputTerm& term,
                                              std::uint64_t c) {
  if ((m_ui32CountryOptions & 0x40) == 0) return false;
  UniString& number = term.m_usNumberText;
  if (number.FindChar(u'&', 1) <= 0) return false;
  number.ReplaceCodePoint(u'&', u'-');
  if (number.FindChar(u' ', 0) >= 0) number.RemoveCodePoint(u' ');
  candidate.m_ui32ElementPositionMarks |= 0x4000;
  RegisterCandidateTerm(term, kTermSubBuilding, c);
  return true;
}

}  // namespace QV
