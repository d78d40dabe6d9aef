// The Irish country rules. Irish addresses name a house or a business on
// the first line, give postal districts as a number after the city
// (DUBLIN 15) and often write the street type into a locality line; the
// parser splits such lines into the wrong elements. Each rule derives a
// candidate with one of those readings; all use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "refdata/IdSet.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace country_rules;

namespace {

// Each bit below belongs to one rule, but a rule may append several candidates under its bit, as
// ResolveUnitSubBuilding does. The blocking test runs once at the start of a rule, on the
// candidate passed in, so it does not stop the later attempts.
constexpr std::uint32_t kRuleSet = 2;
constexpr std::uint32_t kUnitBit = 0;
constexpr std::uint32_t kBuildingToStreetBit = 1;
constexpr std::uint32_t kStreetsToBuildingsBit = 2;
constexpr std::uint32_t kDropLocalityBit = 3;
constexpr std::uint32_t kDistrictBit = 4;
constexpr std::uint32_t kLocalityTypeBit = 5;
constexpr std::uint32_t kFirstStreetToSubBuildingBit = 6;
constexpr std::uint32_t kNumberToBuildingStreetBit = 7;
constexpr std::uint32_t kJoinSubBuildingsBit = 8;
constexpr std::uint32_t kTypedLocalityBit = 9;
constexpr std::uint32_t kStreetToOrganizationBit = 10;
constexpr std::uint32_t kBuildingToOrganizationBit = 11;
constexpr std::uint32_t kResidueToOrganizationBit = 12;
constexpr std::uint32_t kFirstStreetToOrganizationBit = 13;
constexpr std::uint32_t kOrganizationLevel1 = 9;
// Origin flags of a delivery-address or formatted-address line.
constexpr std::uint32_t kLineOrigin = 4;
constexpr std::uint32_t kResidueLevel = 0x80000000u;

// True when the text holds a blank and something besides blanks.
bool HasWordsBesideBlanks(const UniString& text) {
  // "MAIN STREET" passes. "DUBLIN" fails for lack of a blank, an empty text fails for the same
  // reason, and a text made of blanks alone runs through the loop and fails at the end.
  if (text.FindChar(u' ', 0) < 0) return false;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (text.CodePointAt(static_cast<std::int32_t>(i)) != u' ') return true;
  }
  return false;
}

}  // namespace

bool CountryProcessor::TurnFirstStreetIntoOrganization(CandidateRecord& candidate,
                                                       std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kFirstStreetToOrganizationBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstStreetToOrganizationBit, kRuleSet);
  copy.MoveStreetToOrganization(s1);
  // The second street is looked up after the move, because taking s1 out may change the indices. A
  // result not below the count means there is no such street; otherwise it steps up to level 1 to
  // fill the place left by s1.
  const std::uint64_t s2 = copy.FindStreetEntryByLevel(0x2, false);
  if (s2 < copy.GetStreetCount()) copy.SetStreetLevel(s2, 1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnResidueIntoOrganization(CandidateRecord& candidate,
                                                   std::uint64_t residue) {
  if (IsRuleBlocked(candidate, kResidueToOrganizationBit, kRuleSet)) return false;
  if (residue >= candidate.residueEntries.Count()) return false;
  UniString text(m_pAllocator);
  // Text and token reference are read before the residue entry is erased. The reference is then
  // set on the organization, so the new entry still points to where its text came from.
  candidate.GetResidueText(residue, text);
  const std::int64_t ref = candidate.GetResidueTokenInfo1(residue);
  CandidateRecord& copy = AppendRuleCopy(candidate, kResidueToOrganizationBit, kRuleSet);
  EraseResidueEntry(copy, residue);
  const std::uint64_t o = copy.AddOrganizationEntry(kOrganizationLevel1, 0);
  copy.SetOrganizationElementListText(o, 1, text);
  copy.SetOrganizationTokenInfo1(o, ref);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnBuildingIntoOrganization(CandidateRecord& candidate, std::uint64_t b2) {
  if (IsRuleBlocked(candidate, kBuildingToOrganizationBit, kRuleSet)) return false;
  if (b2 >= candidate.GetBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingToOrganizationBit, kRuleSet);
  // The building's place is not refilled here: the levels of the other buildings are left to the
  // move itself and the rules that run on the copy.
  copy.MoveBuildingToOrganization(b2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::JoinSubBuildings(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kJoinSubBuildingsBit, kRuleSet)) return false;
  const std::uint64_t count = candidate.subBuildingEntries.Count();
  if (count == 0) return false;
  UniString joined(m_pAllocator);
  // The entries are joined in storage order, numbers included, so "Flat 2" and "Unit 3" become
  // "Flat 2 Unit 3". One entry is enough: its text is then simply taken out and added again as a
  // whole.
  for (std::uint64_t i = 0; i < count; ++i) {
    UniString text(m_pAllocator);
    static_cast<const AddressRecord&>(candidate).GetSubBuildingText(i, text, true);
    AppendWord(joined, text);
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinSubBuildingsBit, kRuleSet);
  // Erasing from the end keeps the remaining indices valid. The joined text was built beforehand,
  // so nothing is lost when the list is emptied.
  while (copy.subBuildingEntries.Count() != 0) {
    EraseSubBuildingEntry(copy, copy.subBuildingEntries.Count() - 1);
  }
  copy.AddSubBuilding(joined, 0);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::ResolveUnitSubBuilding(CandidateRecord& candidate,
                                              std::uint64_t subBuilding) {
  if (IsRuleBlocked(candidate, kUnitBit, kRuleSet)) return false;
  if (subBuilding >= candidate.GetSubBuildingCount()) return false;
  const AddressRecord& record = candidate;
  UniString text(m_pAllocator);
  record.GetSubBuildingText(subBuilding, text, false);
  text = Upper(text);
  text.TrimFull();
  UniString withNumber(m_pAllocator);
  record.GetSubBuildingText(subBuilding, withNumber, true);
  const bool hasParts = candidate.GetSubBuildingPartCount(subBuilding) != 0;
  // Which readings are tried depends on the record. With no building and a number there are up to
  // three: the unit moved, its whole text as a building, and that text behind an empty building.
  // With no number, just the move is tried; with one building and a number, just the second. The
  // first accepted candidate ends the rule.
  if (text.EqualsAscii("UNIT") && candidate.GetBuildingCount() <= 1) {
    const bool noBuilding = candidate.GetBuildingCount() == 0;
    if (noBuilding || !hasParts) {
      CandidateRecord& copy = AppendRuleCopy(candidate, kUnitBit, kRuleSet);
      copy.MoveSubBuildingToBuilding(subBuilding);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
    if (hasParts) {
      // The two token values are kept for AddBuilding, which gets the unit's text with its number,
      // such as "UNIT 5", in one piece. The sub-building is then erased so that the text is not
      // held twice.
      const std::int64_t ref = candidate.GetSubBuildingTokenInfo1(subBuilding);
      const std::int64_t aux = candidate.GetSubBuildingTokenInfo2(subBuilding);
      CandidateRecord& copy = AppendRuleCopy(candidate, kUnitBit, kRuleSet);
      copy.AddBuilding(withNumber, ref, aux);
      EraseSubBuildingEntry(copy, subBuilding);
      if (ApplyCandidateRulesGuarded(copy)) return true;
      if (noBuilding) {
        CandidateRecord& second = AppendRuleCopy(candidate, kUnitBit, kRuleSet);
        // The entry without text is added before the unit's text, so the building list starts with
        // an open level 1. The copy is made from `candidate` again and carries nothing over from
        // the two failed attempts.
        second.AddBuildingEntry(kAddedLevel1, 0, 0);
        second.AddBuilding(withNumber, ref, aux);
        EraseSubBuildingEntry(second, subBuilding);
        if (ApplyCandidateRulesGuarded(second)) return true;
      }
    }
    return false;
  }
  // The text was trimmed, so a blank means at least two words. The entry is taken out and its full
  // text handed to AddSubBuilding again, and the earlier reading is retired. "UNIT" beside two or
  // more buildings also gets here, but has no blank and is refused.
  if (text.FindChar(u' ', 0) >= 0) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kUnitBit, kRuleSet);
    candidate.m_bActive = 0;
    EraseSubBuildingEntry(copy, subBuilding);
    copy.AddSubBuilding(withNumber, 0);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessor::MoveLocalityToStreetByType(CandidateRecord& candidate, std::uint64_t s1,
                                                  std::uint64_t locality) {
  if (IsRuleBlocked(candidate, kLocalityTypeBit, kRuleSet)) return false;
  if (locality >= candidate.GetLocalityCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(locality, text, false);
  if (!HasWordsBesideBlanks(text)) return false;
  // A locality found in the reference data under kind 2 is kept as a locality. The key is built
  // without white space and in capitals, so "Dun Laoghaire" is looked up as "DUNLAOGHAIRE".
  // Without reference tables this check is skipped and the rule goes on.
  if (HasReferenceTables()) {
    UniString key(text);
    key.RemoveWhiteSpace();
    key.ToUpper();
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    if (ids.LoadKind(key, 2)) return false;
  }
  const std::uint32_t kind = candidate.GetLocalityTokenInfo3(locality);
  // TakeLastWord also shortens `text`: "Main Street" leaves "Main" for the name list and "Street"
  // for the type list. The upper-case form serves the keyword test alone, and the record gets the
  // word as written.
  UniString word = TakeLastWord(text);
  UniString upperWord = Upper(word);
  if (IsElementKeyword(upperWord, m_eCountry, 1, false)) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityTypeBit, kRuleSet);
    if (kind == kLineOrigin) candidate.m_bActive = 0;
    // An s1 out of range is not a refusal here. An empty street is then added in its place, so in
    // both cases a level 2 street stands behind the new level 1 street made from the locality.
    const std::uint64_t street =
        s1 < candidate.GetStreetCount() ? s1 : copy.AddStreetEntry(kAddedLevel1, 0, 0);
    copy.SetStreetLevel(street, 2);
    const std::uint64_t added = copy.AddStreetEntry(kAddedLevel1, 0, 0);
    copy.SetStreetElementListText(added, 2, text);
    copy.SetStreetElementListText(added, 4, word);
    copy.RemoveLocalityEntry(locality);
    return ApplyCandidateRulesGuarded(copy);
  }
  // Without a street type at the end, the origin decides: values other than these two are refused.
  // The whole locality is moved from the copy, so the word already taken off the local `text` is
  // not lost.
  if (kind == kLineOrigin || kind == 1) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityTypeBit, kRuleSet);
    copy.MoveLocalityToStreet(locality);
    if (kind == kLineOrigin) candidate.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessor::TurnBuildingIntoStreet(CandidateRecord& candidate, std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kBuildingToStreetBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount() || candidate.GetStreetCount() == 0) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingToStreetBit, kRuleSet);
  copy.MoveBuildingToStreet(b1, true);
  // `last` follows the newest candidate, because the closing call has to work on the second copy
  // when one was made.
  CandidateRecord* last = &copy;
  if (candidate.GetStreetPartCount(0) != 0) {
    if (ApplyCandidateRulesGuarded(copy)) return true;
    // The second attempt needs a record with one building and no sub-building. It starts from
    // `candidate`, so b1 is still a building there. The number of street 0 becomes a sub-building,
    // and the street itself becomes a building.
    if (candidate.GetBuildingCount() == 1 && candidate.GetSubBuildingCount() == 0) {
      UniString number(m_pAllocator);
      candidate.GetStreetText(0, number, true);
      CandidateRecord& second = AppendRuleCopy(candidate, kBuildingToStreetBit, kRuleSet);
      second.AddSubBuilding(number, candidate.GetStreetPartTokenInfo1(0, 0));
      second.MoveStreetToBuilding(0, false);
      if (ApplyCandidateRulesGuarded(second)) return true;
      last = &second;
    }
  } else {
    // Street 0 has no number here, so it is placed behind: it goes to level 2 and entry 1, if
    // there is one, takes level 1.
    copy.SetStreetLevel(0, 2);
    if (copy.GetStreetCount() > 1) copy.SetStreetLevel(1, 1);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // The last candidate made goes through the dispatcher once more; its rules
  // are then all refused, unless the candidate limit was passed meanwhile.
  return ApplyCandidateRulesGuarded(*last);
}

bool CountryProcessor::TurnStreetIntoOrganization(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kStreetToOrganizationBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetToOrganizationBit, kRuleSet);
  // TurnFirstStreetIntoOrganization raises the second street to level 1 after the same move; this
  // rule leaves the remaining levels alone.
  copy.MoveStreetToOrganization(s1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::MoveTypedLocalityToStreet(CandidateRecord& candidate, std::uint64_t l2,
                                                 std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kTypedLocalityBit, kRuleSet)) return false;
  if (l2 >= candidate.GetLocalityCount() || s1 >= candidate.GetStreetCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l2, text, false);
  UniString word = TakeLastWord(text);
  UniString upperWord = Upper(word);
  if (!IsElementKeyword(upperWord, m_eCountry, 1, false)) return false;
  UniString street(m_pAllocator);
  // The street's full text, number included, is saved before the entry is cleared. With street "5
  // Rose Cottage" and locality "Church Road", the street becomes "Church" with type "Road", and "5
  // Rose Cottage" becomes the name of a new sub-building.
  static_cast<const AddressRecord&>(candidate).GetStreetText(s1, street, true, true);
  CandidateRecord& copy = AppendRuleCopy(candidate, kTypedLocalityBit, kRuleSet);
  copy.ClearStreetParts(s1);
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 2, text);
  copy.SetStreetElementListText(s1, 4, word);
  copy.RemoveLocalityEntry(l2);
  const std::uint64_t sb = copy.AddSubBuildingEntry(kAddedLevel1, 0, 0);
  copy.SetSubBuildingElementListText(sb, 1, street);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnFirstStreetIntoSubBuilding(CandidateRecord& candidate,
                                                      std::uint64_t s1, std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kFirstStreetToSubBuildingBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || s2 >= candidate.GetStreetCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstStreetToSubBuildingBit, kRuleSet);
  // s2 is raised to level 1 before the move, because taking s1 out of the list may change the
  // index of s2.
  copy.SetStreetLevel(s2, 1);
  copy.MoveStreetToSubBuilding(s1, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnStreetsIntoBuildings(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kStreetsToBuildingsBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetsToBuildingsBit, kRuleSet);
  // A house number on the first street is kept as a sub-building, since the street is about to
  // become a building. Part 0 is read inside this test because it exists just when the part count
  // is not zero.
  if (candidate.GetStreetPartCount(s1) != 0) {
    UniString number(m_pAllocator);
    candidate.GetStreetText(s1, number, true);
    copy.AddSubBuilding(number, candidate.GetStreetPartTokenInfo1(s1, 0));
  }
  copy.MoveStreetToBuilding(s1, false);
  // The second street is searched for once the first has gone, so the index fits the changed list.
  // If there is none, one street alone is turned into a building.
  const std::uint64_t s2 = copy.FindStreetEntryByLevel(0x2, false);
  if (s2 < copy.GetStreetCount()) copy.MoveStreetToBuilding(s2, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::JoinProvinceAndDistrictNumber(CandidateRecord& candidate, std::uint64_t l1,
                                                     std::uint64_t p1) {
  if (IsRuleBlocked(candidate, kDistrictBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount() || p1 >= candidate.GetProvinceCount()) return false;
  UniString district(m_pAllocator);
  candidate.GetLocalityText(l1, district, false);
  // The locality must be digits and nothing else. The province text goes first in the join, so
  // locality "15" and province "DUBLIN" give "DUBLIN 15", which replaces the bare number in l1.
  // The province entry is then erased because its text now sits in the locality.
  if (!IsAllDigitClass(district)) return false;
  UniString joined(m_pAllocator);
  candidate.GetProvinceText(p1, joined);
  AppendWord(joined, district);
  CandidateRecord& copy = AppendRuleCopy(candidate, kDistrictBit, kRuleSet);
  copy.ClearLocalityEntry(l1);
  copy.SetLocalityElementListText(l1, 1, joined);
  EraseProvinceEntry(copy, p1);
  // A district the lexicon knows (DUBLIN 15) is the only reading.
  if (IsCountryLexiconWord(m_pAllocator, joined, m_eCountry, 0)) candidate.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::DropLocalityEndingProvince(CandidateRecord& candidate, std::uint64_t l1,
                                                  std::uint64_t p1) {
  if (IsRuleBlocked(candidate, kDropLocalityBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount() || p1 >= candidate.GetProvinceCount()) return false;
  UniString locality(m_pAllocator);
  candidate.GetLocalityText(l1, locality, false);
  UniString province(m_pAllocator);
  candidate.GetProvinceText(p1, province);
  locality.ToUpper();
  province.ToUpper();
  // The emptiness test is needed because any text ends with an empty one. Locality "Dublin" and
  // province "Co. Dublin" match once both are in capitals; the comparison works on characters, not
  // on whole words.
  if (locality.IsEmpty() || !province.EndsWith(locality)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kDropLocalityBit, kRuleSet);
  // The repeated name moves to the residue and is not deleted, so its text stays in the record.
  // The levels are adjusted afterwards, once the locality has left the list.
  copy.MoveLocalityToResidue(l1, false);
  copy.ShiftLocalityLevels(1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::MoveNumberToBuildingStreet(CandidateRecord& candidate, std::uint64_t s1,
                                                  std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kNumberToBuildingStreetBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || b1 >= candidate.GetBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberToBuildingStreetBit, kRuleSet);
  const std::uint64_t street = copy.MoveBuildingToStreet(b1, false);
  // The number parts have to move to the new street before s1 is erased, or they would go with it.
  // An index outside the list means there is no street to receive them.
  if (street < copy.streetEntries.Count()) copy.MoveStreetParts(s1, street);
  EraseStreetEntry(copy, s1);
  // Entry 0 is addressed after the erase, so it may be a different street from before. The count
  // is checked because the list can be empty if the building produced no street.
  if (copy.GetStreetCount() != 0) copy.SetStreetLevel(0, 1);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
