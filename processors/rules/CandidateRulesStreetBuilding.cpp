// Candidate rules that move values between streets, house numbers and
// buildings: an Australian street that is a building, a house number that
// is a flat or building number, a building that is the street, and South
// African buildings that are suburbs.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using namespace RuleTexts;

namespace {

// Tries another reading of a parsed address by editing a copy of the candidate and running the
// rules on that copy. A rule asks whether its bit is blocked, checks its entry indices, takes the
// copy with AppendRuleCopy under the same bit and set, edits it and returns what
// ApplyCandidateRulesGuarded answers. Edits of entries go to the copy, while the original is at
// most switched off through m_bActive. Several rules still read the original once the copy is
// appended, so appending must leave existing records where they are.
constexpr std::uint32_t kAUSStreetToBuildingBit = 22;     // set 0
constexpr std::uint32_t kNumberToSubBuildingBit = 13;     // set 0
constexpr std::uint32_t kNumberToBuildingBit = 20;        // set 0
constexpr std::uint32_t kBuildingToStreetBit = 12;        // set 0 (SGP and any)
constexpr std::uint32_t kZAFBuildingToLocalityBit = 27;   // set 1

// Street attribute bit: the street words came as a whole street text.
constexpr std::uint32_t kStreetTextMark = 0x40;
// Building attribute bit that keeps a French building's number its own.
constexpr std::uint32_t kFrenchNumberedBuilding = 0x1000;
// The reference option that keeps house numbers with other characters.
constexpr std::uint16_t kKeepMixedNumbers = 0x10;

// True when a building descriptor says "building": those stay buildings.
bool IsBuildingDescriptor(const UniString& descriptor) {
  // Characters other than letters, digits and dots become blanks, while dots are deleted
  // afterwards. "B.L.D.G." therefore reaches the comparison as one word and not as four single
  // letters.
  UniString d(descriptor);
  for (std::uint32_t k = 0; k < d.GetCharLength(); ++k) {
    const std::uint32_t cp = d.CodePointAt(static_cast<std::int32_t>(k));
    if (!IsAsciiLetter(cp) && !IsAsciiDigit(cp) && cp != u'.') {
      d.SetCodePointAt(static_cast<std::int32_t>(k), u' ');
    }
  }
  d.RemoveCodePoint(u'.');
  d.NormalizeForCompare(true);
  return d.EqualsAscii("BUILDING") || d.EqualsAscii("BLDG");
}

}  // namespace

// Street a is the one that moves and b the one that stays. Where a goes depends on what is already
// filled: with no building it becomes the building, with a building alone it becomes the
// sub-building, and with both present it goes to the residue.
bool CountryProcessor::RuleAUSStreetToBuilding(CandidateRecord& candidate, std::uint64_t a,
                                               std::uint64_t b, std::uint64_t line) {
  if (IsRuleBlocked(candidate, kAUSStreetToBuildingBit, 0)) return false;
  const std::uint64_t n = candidate.streetEntries.Count();
  if (a >= n || b >= n || a == b) return false;
  if (candidate.HasStreetContent(a) && !candidate.HasStreetContent(b)) return false;

  CandidateRecord& copy = AppendRuleCopy(candidate, kAUSStreetToBuildingBit, 0);
  candidate.m_bActive = 0;
  const bool mark = (copy.GetStreetAttr1(a) & kStreetTextMark) != 0;
  UniString text(m_pAllocator);
  copy.AddressRecord::GetStreetText(a, text, true, true);
  const auto origin = static_cast<std::int64_t>(line);
  if (copy.buildingEntries.Count() == 0) {
    // Done while index b still holds, because taking entry a out first can shift b when b is the
    // greater index.
    copy.SetStreetLevel(b, 1);
    if (mark) {
      copy.MoveStreetToBuilding(a, true);
    } else {
      copy.AddBuilding(text, origin, 0);
      EraseStreetEntry(copy, a);
    }
  } else if (copy.subBuildingEntries.Count() != 0) {
    copy.MoveStreetToResidue(a, true, !mark);
  } else if (mark) {
    copy.MoveStreetToSubBuilding(a, true);
  } else {
    copy.AddSubBuilding(text, origin);
    EraseStreetEntry(copy, a);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Tries two readings, both built from the untouched candidate: the street's parts as a new
// sub-building and, if that is not accepted, as the parts of the level 1 building.
bool CountryProcessor::RuleStreetNumberToSubBuilding(CandidateRecord& candidate,
                                                     std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kNumberToSubBuildingBit, 0)) return false;
  if (s1 >= candidate.streetEntries.Count()) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(s1, number, true);
  number.TrimFull();
  if (number.IsEmpty()) return false;

  CandidateRecord& asUnit = AppendRuleCopy(candidate, kNumberToSubBuildingBit, 0);
  asUnit.MoveStreetPartsToNewSubBuilding(s1);
  if (ApplyCandidateRulesGuarded(asUnit)) return true;

  // An index at or past the count means there is no such building. One that already has parts is
  // refused, so its own number is not mixed with the street's.
  const std::uint64_t b1 = candidate.FindBuildingEntryByLevel(0x1, false);
  if (b1 >= candidate.buildingEntries.Count() ||
      candidate.GetBuildingPartCount(b1) != 0) {
    return false;
  }
  CandidateRecord& asBuilding = AppendRuleCopy(candidate, kNumberToSubBuildingBit, 0);
  asBuilding.MoveStreetPartsToBuilding(s1, b1);
  return ApplyCandidateRulesGuarded(asBuilding);
}

bool CountryProcessor::RuleStreetNumberToBuilding(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kNumberToBuildingBit, 0)) return false;
  if (s1 >= candidate.streetEntries.Count()) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(s1, number, true);
  const bool czechOrSlovak = m_eCountry == Country::kCZE || m_eCountry == Country::kSVK;
  // Outside these two countries the number needs some character besides letters, digits and
  // hyphens. "12-14A" is tested as "1214A" and refused, while "12/3" goes on because of its slash.
  // An empty number leaves plain true and is refused as well.
  if (!czechOrSlovak) {
    UniString m(number);
    m.RemoveCodePoint(u'-');
    bool plain = true;
    for (std::uint32_t k = 0; k < m.GetCharLength() && plain; ++k) {
      const std::uint32_t cp = m.CodePointAt(static_cast<std::int32_t>(k));
      plain = IsAsciiLetter(cp) || IsAsciiDigit(cp);
    }
    if (plain || (m_ui16CandidateRules & kKeepMixedNumbers) != 0) return false;
  }

  CandidateRecord& asBuilding = AppendRuleCopy(candidate, kNumberToBuildingBit, 0);
  const std::uint64_t added = asBuilding.AddBuildingEntry(0x41, 0, 0);
  asBuilding.SetBuildingElementListText(added, 1, number);
  asBuilding.ClearStreetParts(s1);
  if (ApplyCandidateRulesGuarded(asBuilding)) return true;

  // The second try starts again from the candidate, so the street keeps its number and the single
  // sub-building becomes the building instead.
  if (!czechOrSlovak || candidate.subBuildingEntries.Count() != 1) return false;
  CandidateRecord& fromUnit = AppendRuleCopy(candidate, kNumberToBuildingBit, 0);
  fromUnit.MoveSubBuildingToBuilding(0);
  return ApplyCandidateRulesGuarded(fromUnit);
}

bool CountryProcessor::RuleSGPBuildingToStreet(CandidateRecord& candidate, std::uint64_t b1,
                                               std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kBuildingToStreetBit, 0)) return false;
  if (b1 >= candidate.buildingEntries.Count() || s1 >= candidate.streetEntries.Count()) {
    return false;
  }
  if (candidate.GetBuildingElementList(b1, 1).JoinText().HasCharAbove(0xFF)) return false;
  if (IsBuildingDescriptor(candidate.GetBuildingElementList(b1, 3).JoinText())) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingToStreetBit, 0);
  copy.MergeBuildingIntoStreet(b1, s1);
  copy.statusCodes.ResetDigits2();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleBuildingToStreet(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kBuildingToStreetBit, 0)) return false;
  if (b >= candidate.buildingEntries.Count()) return false;
  if (m_eCountry == Country::kMAC &&
      candidate.GetBuildingElementList(b, 1).JoinText().HasCharAbove(0xFF)) {
    return false;
  }
  if (IsBuildingDescriptor(candidate.GetBuildingElementList(b, 3).JoinText())) return false;

  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingToStreetBit, 0);
  const std::uint64_t e = copy.MoveBuildingToStreet(b, true);
  // An index outside the street list means there is no new street entry to refine, so the copy is
  // tried as it stands.
  if (e >= copy.streetEntries.Count()) return ApplyCandidateRulesGuarded(copy);
  if (m_eProcessMode == kProcessFastCompletion && copy.GetStreetPartCount(e) == 0) {
    CompleteCandidateElements(copy);
  }
  if (m_eCountry != Country::kFRA) {
    SplitStreetHouseNumber(copy, e);
    if (m_eCountry == Country::kTHA && copy.IsStreetEntryBare(e, false) &&
        copy.GetStreetPartCount(e) != 0) {
      // TakeLastWord shortens number in place, so the name is split off before the rest is written
      // back: "12/3 SUKHUMVIT" gives the name SUKHUMVIT and the number "12/3". This split also
      // retires the original.
      UniString number = copy.GetStreetPartElementList(e, 0, 0).JoinText();
      if (HasWhiteSpace(number)) {
        const UniString name = UniString::TakeLastWord(number);
        copy.SetStreetElementListText(e, 2, name);
        copy.SetStreetPartElementListText(e, 0, 0, number);
        candidate.m_bActive = 0;
      }
    }
  } else if (candidate.GetBuildingPartCount(b) != 0 &&
             (candidate.GetBuildingAttr1(b) & kFrenchNumberedBuilding) == 0) {
    // The text comes from the original, whose building is still in place. Entry and parts are both
    // cleared before the whole text becomes the name, otherwise the moved number would remain
    // beside it.
    UniString t(m_pAllocator);
    candidate.AddressRecord::GetBuildingText(b, t, false, true);
    if (!HasWhiteSpace(t)) candidate.AddressRecord::GetBuildingText(b, t, true, true);
    copy.ClearStreetEntry(e);
    copy.ClearStreetParts(e);
    copy.SetStreetElementListText(e, 2, t);
  }
  copy.statusCodes.ResetDigits2();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleZAFBuildingToLocality(CandidateRecord& candidate, std::uint64_t i) {
  if (IsRuleBlocked(candidate, kZAFBuildingToLocalityBit, 1)) return false;
  if (i >= candidate.buildingEntries.Count()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kZAFBuildingToLocalityBit, 1);
  UniString text(m_pAllocator);
  copy.AddressRecord::GetBuildingText(i, text, true, false);
  // The level has to be read before the erase, as index i then no longer means this building.
  // Level 255 is replaced by 1 for the shift below, while a building at level 3 passes 3.
  const std::uint32_t level = copy.GetBuildingLevel(i);
  EraseBuildingEntry(copy, i);
  const std::uint64_t locality = copy.AddLocalityEntry(0x42);
  copy.SetLocalityElementListText(locality, 1, text);
  // The buildings above the one taken close its gap.
  copy.ShiftBuildingLevels(level == 255 ? 1 : level);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
