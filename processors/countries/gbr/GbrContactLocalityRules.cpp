// British rules for lines read as a contact, an organisation, a residue or
// a locality that hold a building name, a sub-building, a second street or
// a locality with something in front of it; the reference data's locality
// names decide where a line is split.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/base/EntryErasers.h"
#include "processors/terms/TermBase.h"
#include "refdata/IdSet.h"

namespace QV {

namespace {

// Index of the rule set these rules record themselves in: it goes to both IsRuleBlocked and
// AppendRuleCopy, and ResolveLocalityAfterStreet reads the same slot of m_aui64RuleSets to see
// which rule made a copy.
constexpr std::uint32_t kSet = 2;
// Marks "no entry". SplitLocalityText takes it as "read the locality, not a residue", and the
// result of FindLocalityEntryByLevel is tested against it before use as an index.
constexpr std::uint64_t kNone = 255;

bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

// Works on a copy, so the words later stored in a candidate keep their own case while the
// type-word tests see capitals.
UniString Upper(const UniString& text) {
  UniString u(text.GetAllocator(), text);
  ToUpperIfLower(u);
  return u;
}

// Cuts at the first blank, which goes to neither part: MILL HOUSE EAST gives MILL and HOUSE EAST.
// Text without a blank is all word, and rest is emptied.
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
// The mirror of SplitFirstWord: HIGH STREET has its last blank at 4 and gives STREET as word and
// HIGH as rest. Empty text skips the backward search, which would otherwise start at -1, and
// leaves both parts empty.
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

UniString TrimmedIfSpaced(const UniString& text) {
  UniString t(text.GetAllocator(), text);
  if (HoldsBlank(t)) t.TrimIfSpaced();
  return t;
}

}  // namespace

// Looks the normalised text up in the reference tables under the given kind. Without loaded
// tables, or when normalising leaves nothing, the answer is false, so the callers then split no
// line.
bool CountryProcessorGBR::IsKnownLocality(const UniString& text, int kind) {
  if (m_referenceTables.file == nullptr) return false;
  UniString value(m_pAllocator, text);
  UniString normalized(m_pAllocator);
  m_elementNormalizer.Normalize(normalized, value, 16);
  if (normalized.IsEmpty()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  return ids.LoadKind(normalized, kind);
}

// Shifts two elements by one place on a copy: the building becomes a street and the contact's text
// becomes the building. The candidate passed in keeps its elements.
bool CountryProcessorGBR::MoveContactToBuildingAndBuildingToStreet(CandidateRecord& c,
                                                                  std::uint64_t contact,
                                                                  std::uint64_t b) {
  if (IsRuleBlocked(c, kGbrMoveContactToBuildingAndBuildingToStreet, kSet) ||
      contact >= c.GetContactCount() || b >= c.GetBuildingCount()) {
    return false;
  }
  UniString text(m_pAllocator);
  c.GetContactText(contact, text);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveContactToBuildingAndBuildingToStreet, kSet);
  // The old building leaves before the new one is added, so b still names the old one.
  copy.MoveBuildingToStreet(b, true);
  copy.AddBuilding(text, c.GetContactTokenInfo1(contact), 0);
  EraseContactEntry(copy, contact);
  if (copy.GetStreetCount() != 0) {
    UniString street(m_pAllocator);
    static_cast<const AddressRecord&>(copy).GetStreetText(0, street, false, false);
    UniString last(m_pAllocator), rest(m_pAllocator);
    SplitLastWord(street, last, rest);
    // A street ending in a type word switches off m_bTakesRules on the source candidate, not on
    // the copy, whether or not the copy's street is split below.
    if (IsBritishStreetTypeWord(Upper(last), true)) {
      c.m_bTakesRules = 0;
      // Only a street with lists 4 and 6 both empty is rebuilt: MILL LANE becomes MILL in list 2
      // and LANE in list 4.
      if (copy.IsStreetElementListEmpty(0, 4) && copy.IsStreetElementListEmpty(0, 6)) {
        copy.ClearStreetEntry(0);
        copy.SetStreetElementListText(0, 2, rest);
        copy.SetStreetElementListText(0, 4, last);
      }
    }
  }
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveContactToBuilding(CandidateRecord& c, std::uint64_t contact) {
  if (IsRuleBlocked(c, kGbrMoveContactToBuilding, kSet) || contact >= c.GetContactCount()) {
    return false;
  }
  UniString text(m_pAllocator);
  c.GetContactText(contact, text);
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveContactToBuilding, kSet);
  copy.AddBuilding(text, c.GetContactTokenInfo1(contact), 0);
  EraseContactEntry(copy, contact);
  return ApplyCandidateRulesGuarded(copy);
}

// Tries growing prefixes of the name as a sub-building, with the remainder as the building, until
// one copy is accepted. FLAT NINE MILL HOUSE first gives FLAT with NINE MILL HOUSE, then FLAT NINE
// with MILL HOUSE. The remainder keeps at least two words, so a two-word name makes no copy.
bool CountryProcessorGBR::SplitOrganizationIntoBuildings(CandidateRecord& c, std::uint64_t o) {
  if (IsRuleBlocked(c, kGbrSplitOrganizationIntoBuildings, kSet) ||
      o >= c.GetOrganizationCount()) {
    return false;
  }
  UniString r(m_pAllocator);
  c.GetOrganizationText(o, r);
  UniString a(m_pAllocator);
  const std::int64_t origin1 = c.GetOrganizationTokenInfo1(o);
  const std::int64_t origin2 = c.GetOrganizationTokenInfo2(o);
  while (r.CountWords() > 2) {
    UniString head(m_pAllocator), rest(m_pAllocator);
    SplitFirstWord(r, head, rest);
    r.Assign(rest);
    a.AppendWithSeparator(head, u' ');
    // A prefix of three characters or fewer is not tried alone, but it stays in a and is joined by
    // the next word.
    if (a.GetCharLength() <= 3) continue;
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitOrganizationIntoBuildings, kSet);
    // With no street present, the only building takes that place. This comes before AddBuilding,
    // while index 0 is still the old building.
    if (c.GetBuildingCount() == 1 && c.GetStreetCount() == 0) copy.MoveBuildingToStreet(0, true);
    copy.AddBuilding(r, origin1, origin2);
    copy.AddSubBuilding(a, origin1);
    if (o < copy.GetOrganizationCount()) copy.organizationEntries.RemoveAt(o);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

bool CountryProcessorGBR::MoveLocalityToBuilding(CandidateRecord& c, std::uint64_t l) {
  if (IsRuleBlocked(c, kGbrMoveLocalityToBuilding, kSet) || l >= c.GetLocalityCount()) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveLocalityToBuilding, kSet);
  copy.MoveLocalityToBuilding(l);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveLocalityAndStreetToBuilding(CandidateRecord& c, std::uint64_t s,
                                                         std::uint64_t l) {
  if (IsRuleBlocked(c, kGbrMoveLocalityAndStreetToBuilding, kSet) || s >= c.GetStreetCount() ||
      l >= c.GetLocalityCount()) {
    return false;
  }
  UniString t(m_pAllocator);
  static_cast<const AddressRecord&>(c).GetStreetText(s, t, false, false);
  // A comma after the first character means the street text holds several parts, so it is not
  // taken whole as a sub-building.
  if (t.FindChar(u',', 1) > 0) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveLocalityAndStreetToBuilding, kSet);
  copy.MoveLocalityToBuilding(l);
  copy.MoveStreetToSubBuilding(s, false);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveLocalityToResidue(CandidateRecord& c, std::uint64_t l) {
  if (IsRuleBlocked(c, kGbrMoveLocalityToResidue, kSet) || l >= c.GetLocalityCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveLocalityToResidue, kSet);
  copy.MoveLocalityToResidue(l, false);
  return ApplyCandidateRulesGuarded(copy);
}

// Splits a line into a known locality and the text before it, then tries that text as a building
// and as a street. The line is residue when that index is not kNone, otherwise locality l2.
bool CountryProcessorGBR::SplitLocalityText(CandidateRecord& c, std::uint64_t l2,
                                           std::uint64_t residue) {
  if (IsRuleBlocked(c, kGbrSplitLocalityText, kSet)) return false;
  const bool fromResidue = residue != kNone;
  if (fromResidue ? residue >= c.GetResidueCount() : l2 >= c.GetLocalityCount()) return false;
  UniString t(m_pAllocator);
  if (fromResidue) {
    c.GetResidueText(residue, t);
  } else {
    c.GetLocalityText(l2, t, true);
  }
  // A text that is a known locality as a whole needs no split: a locality stays as it is, and a
  // residue becomes a locality.
  if (IsKnownLocality(t, 2)) {
    if (!fromResidue) return false;
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitLocalityText, kSet);
    copy.AddLocality(t, 0);
    EraseResidueEntry(copy, residue);
    return ApplyCandidateRulesGuarded(copy);
  }
  // The first comma, semicolon or slash decides, in that order of preference, and the last blank
  // serves only when none is there. OLD MILL ROAD OAKHAM is cut at 13 into OLD MILL ROAD and
  // OAKHAM. A separator at 0 leaves no prefix and ends the rule.
  std::int32_t e = t.FindChar(u',', 0);
  if (e < 0) e = t.FindChar(u';', 0);
  if (e < 0) e = t.FindChar(u'/', 0);
  if (e < 0 && HoldsBlank(t)) {
    e = t.FindUnitBackward(u' ', static_cast<std::int32_t>(t.GetCharLength()) - 1);
  }
  if (e <= 0) return false;
  UniString prefix = TrimmedIfSpaced(UniString::ConstructLeft(t, e));
  const UniString q = TrimmedIfSpaced(UniString::ConstructSubstring(t, e + 1, -1));
  // The prefix needs two words and the locality five characters; the cheap tests come before the
  // table lookup.
  if (!HoldsBlank(prefix) || q.GetCharLength() < 5) return false;
  if (!IsKnownLocality(q, 2)) return false;
  UniString last(m_pAllocator), rest(m_pAllocator);
  SplitLastWord(prefix, last, rest);
  const UniString upperLast = Upper(last);
  const auto updateLocality = [&](CandidateRecord& copy) {
    if (fromResidue) {
      copy.AddLocality(q, 0);
      EraseResidueEntry(copy, residue);
    } else if (l2 < copy.GetLocalityCount()) {
      copy.ClearLocalityEntry(l2);
      copy.SetLocalityElementListText(l2, 1, q);
    }
  };
  // First reading, prefix as building: it needs a single street with parts and no building yet,
  // and a prefix ending in ROAD or STREET is left to the street reading below.
  if (c.GetStreetCount() == 1 && c.GetStreetPartCount(0) != 0 && c.GetBuildingCount() == 0 &&
      !upperLast.EqualsAscii("ROAD") && !upperLast.EqualsAscii("STREET")) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitLocalityText, kSet);
    copy.AddBuilding(prefix, 0, 0);
    updateLocality(copy);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // Second reading, prefix as street: a single existing street first moves to the building to make
  // room.
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitLocalityText, kSet);
  if (c.GetStreetCount() == 1) copy.MoveStreetToBuilding(0, true);
  const std::uint64_t s = copy.AddStreetEntry(0x41, 0, 0);
  if (IsBritishStreetTypeWord(upperLast, true)) {
    copy.SetStreetElementListText(s, 4, last);
    // The type word is taken off the name so that it is not stored twice: OLD MILL ROAD leaves OLD
    // MILL for list 2 and ROAD for list 4. The source candidate is also made inactive in this
    // case.
    prefix.Assign(rest);
    c.m_bActive = 0;
  }
  if (copy.GetStreetCount() != 0) copy.SetStreetElementListText(0, 2, prefix);
  updateLocality(copy);
  if (ApplyCandidateRulesGuarded(copy)) return true;
  return false;
}

// Tries up to three readings of a locality whose first token info is exactly one above the
// street's: the split, the locality as a further street, and the street as building with the
// locality as street. The first accepted copy ends the search.
bool CountryProcessorGBR::ResolveLocalityAfterStreet(CandidateRecord& c, std::uint64_t s,
                                                    std::uint64_t l2) {
  if (IsRuleBlocked(c, kGbrResolveLocalityAfterStreet, kSet) || s >= c.GetStreetCount() ||
      l2 >= c.GetLocalityCount()) {
    return false;
  }
  if (c.GetLocalityTokenInfo1(l2) != c.GetStreetTokenInfo1(s) + 1) return false;
  // A bare street takes the locality's text as its name, and no other reading is tried, whatever
  // the outcome.
  if (c.IsStreetEntryBare(s, false)) {
    UniString text(m_pAllocator);
    c.GetLocalityText(l2, text, true);
    CandidateRecord& copy = AppendRuleCopy(c, kGbrResolveLocalityAfterStreet, kSet);
    c.m_bActive = 0;
    copy.SetStreetElementListText(0, 2, text);
    if (l2 < copy.localityEntries.Count()) copy.localityEntries.RemoveAt(l2);
    return ApplyCandidateRulesGuarded(copy);
  }
  // Whether the split reading made a copy in this call: a copy of the
  // second list appended since, carrying the split's bit.
  const std::uint64_t before = m_addedCandidates.Count();
  if (SplitLocalityText(c, l2, kNone)) return true;
  const auto splitMade = [&]() {
    for (std::uint64_t i = before; i < m_addedCandidates.Count(); ++i) {
      if ((m_addedCandidates[i].m_aui64RuleSets[kSet] >> kGbrSplitLocalityText & 1u) != 0) {
        return true;
      }
    }
    return false;
  };
  // Once the split has made a copy, even a rejected one, the coarser readings that move the whole
  // locality are left out.
  if (splitMade()) return false;
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrResolveLocalityAfterStreet, kSet);
    copy.MoveLocalityToStreet(l2);
    if (copy.GetStreetCount() >= 2) {
      // The levels must be set before the sort, which orders the streets by them.
      copy.SetStreetLevel(0, 2);
      copy.SetStreetLevel(1, 1);
      copy.SortStreetEntriesByLevel();
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // Asked again because the list is read as it now stands, after the last copy's rules ran. The
  // final reading also needs a street without content and a free building place.
  if (splitMade() || c.HasStreetContent(s) || c.GetBuildingCount() != 0) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrResolveLocalityAfterStreet, kSet);
  copy.MoveStreetToBuilding(s, true);
  // The locality is found in the copy by its level flags rather than by l2; if none matches, only
  // the street's move remains.
  const std::uint64_t l = copy.FindLocalityEntryByLevel(c.GetLocalityLevelFlags(l2), false);
  if (l != kNone) copy.MoveLocalityToStreet(l);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
