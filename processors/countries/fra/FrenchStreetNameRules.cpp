// French rules that re-read the level-1 street: a second street of the
// same or a later line, a house-number range that belongs to the name, a
// residue or organisation of the street's line, a repetition suffix
// written in front of the name instead of behind the number, and a
// street-type word written after the name.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

namespace {

// Each rule here tests one pattern around street s1 and, when it fits, puts the new reading into a
// copy from AppendRuleCopy, which then goes through ApplyCandidateRulesGuarded. A true result from
// that pass ends the rule at once; after a false one some rules go on to build a further copy.
// Clearing m_bActive on the source candidate withdraws the old reading, and where it stays set the
// old and new readings stand side by side. The origins t1, t2 and TokenInfo1 are compared as line
// numbers, so "next line" means exactly one higher. Indices past the end of a list are tested
// before use.
bool IsNextOrigin(std::int64_t after, std::int64_t before) {
  // The INT64_MAX test comes first because before + 1 would overflow a signed value there.
  return before != INT64_MAX && after == before + 1;
}

}  // namespace

// Tries up to three readings in turn: both streets as one name, s1 turned into another kind of
// entry with s2 as the street, and last s2 as a building. The first two exclude each other; the
// third follows when the pass on the earlier one did not stop.
bool CountryProcessorFRA::SecondStreetRule(CandidateRecord& c, std::uint64_t s1,
                                           std::uint64_t s2, std::uint64_t u1, std::int64_t t1,
                                           std::int64_t t2, bool marked, bool preFree) {
  using FrenchRule::kSecondStreet;
  using FrenchRule::kSet;
  const std::uint64_t streets = c.GetStreetCount();
  if (s1 >= streets || s2 >= streets || IsRuleBlocked(c, kSecondStreet, kSet)) return false;
  // A sub-building on the line of the second street blocks the rule.
  if (u1 < c.GetSubBuildingCount() && c.GetSubBuildingTokenInfo1(u1) == t2) return false;
  const bool s2Marked = (c.GetStreetAttr1(s2) & 0x40) != 0;

  // A marked s2 without preFree skips both readings below and goes straight to the building copy
  // at the end.
  if (!(s2Marked && !preFree)) {
    if (!marked && t2 == t1) {
      // Both from one line: the second street continues the first's name.
      const UniString text = JoinedWithBlank(StreetList(c, s1, 2), StreetText(c, s2, true, true));
      CandidateRecord& copy = AppendRuleCopy(c, kSecondStreet, kSet);
      EraseStreetEntry(copy, s2);
      // Erasing s2 may have moved the remaining street to another index, so it is looked up by
      // level instead of reusing s1.
      const std::uint64_t a = copy.FindStreetEntryByLevel(0x1, false);
      if (a < copy.GetStreetCount()) copy.SetStreetElementListText(a, 2, text);
      // Two streets left means the source had three.
      if (a == 0 && copy.GetStreetCount() == 2) {
        // A lone building with no further content, and no sub-building, organisation or contact
        // beside it, is read as the recipient. Its text has to be taken before the entry is
        // erased.
        if (copy.GetBuildingCount() == 1 && copy.GetSubBuildingCount() == 0 &&
            copy.GetOrganizationCount() == 0 && copy.GetContactCount() == 0 &&
            copy.IsBuildingElementListEmpty(0, 2) && copy.GetBuildingPartCount(0) == 0) {
          copy.AddRecipientEntry(BuildingText(copy, 0, false, false), 0);
          EraseBuildingEntry(copy, 0);
        }
        // Only the second street has a house number, so it becomes the level-1 street and the
        // first a building. The level is set before the move, while index 1 still names that
        // street.
        if (copy.GetStreetPartCount(0) == 0 && copy.GetStreetPartCount(1) == 1) {
          copy.SetStreetLevel(1, 1);
          copy.MoveStreetToBuilding(0, true);
        }
      }
      c.m_bActive = 0;
      const bool stop = ApplyCandidateRulesGuarded(copy);
      // With three or more streets the merged copy is the only reading. With two, a pass that did
      // not stop leads on to the building copy below.
      if (stop || streets > 2) return stop;
    } else {
      // Left before any copy is made, so c stays active and unchanged.
      if (streets > 2) return false;
      CandidateRecord& copy = AppendRuleCopy(c, kSecondStreet, kSet);
      c.m_bActive = 0;
      // The second street takes over level 1; the branches below find a new place for s1.
      copy.SetStreetLevel(s2, 1);
      // Points to the copy still waiting for its rule pass at the end of this branch.
      CandidateRecord* last = &copy;
      if (marked) {
        copy.MoveStreetToBuilding(s1, true);
      } else {
        // List 3 holds the street type, and bare means that s1 has no house number. Only such a
        // street can be a building or sub-building by its type word.
        const UniString pre = StreetList(c, s1, 3);
        const bool bare = c.GetStreetPartCount(s1) == 0;
        if (bare && IsKeyword(pre, 3, false)) {
          // A building word as street type: the street joins the building
          // of the next line, else becomes a building itself.
          if (t1 < 3 && copy.GetBuildingCount() == 1 &&
              IsNextOrigin(copy.GetBuildingTokenInfo1(0), t1)) {
            copy.SetBuildingElementListText(
                0, 1, JoinedWithBlank(BuildingList(copy, 0, 1), StreetText(c, s1, false, true)));
            EraseStreetEntry(copy, s1);
            copy.m_aui32ChangeFlags[0] |= 0x1000;
            if (ApplyCandidateRulesGuarded(copy)) return true;
            // The joined copy has already been changed and had its pass, so the second variant
            // starts again from c.
            CandidateRecord& other = AppendRuleCopy(c, kSecondStreet, kSet);
            other.SetStreetLevel(s2, 1);
            other.MoveStreetToBuilding(s1, true);
            last = &other;
          } else {
            copy.MoveStreetToBuilding(s1, true);
          }
        } else if (bare && c.GetSubBuildingCount() == 0 && IsKeyword(pre, 4, false)) {
          copy.MoveStreetToSubBuilding(s1, true);
        } else {
          // No type word decides here, so the whole street text moves: to an organisation in
          // certified mode on a line below 3, otherwise to a building. The TokenInfo3 flags go
          // with it, because later rules compare them.
          const UniString text = StreetText(c, s1, true, true);
          const std::uint32_t flags = c.GetStreetTokenInfo3(s1);
          if (m_eProcessMode == kProcessCertified && t1 < 3) {
            copy.SetOrganizationTokenInfo3(copy.AddOrganization(text, t1), flags);
          } else {
            copy.SetBuildingTokenInfo3(copy.AddBuilding(text, t1, 0), flags);
          }
          EraseStreetEntry(copy, s1);
        }
      }
      if (ApplyCandidateRulesGuarded(*last)) return true;
    }
  }

  // The second street as a building.
  CandidateRecord& copy = AppendRuleCopy(c, kSecondStreet, kSet);
  c.m_bActive = 0;
  // An unmarked street is added as new building text with origin t2, while a marked one is moved
  // as an entry.
  if (!s2Marked) {
    copy.AddBuilding(StreetText(c, s2, true, true), t2, 0);
    EraseStreetEntry(copy, s2);
  } else {
    copy.MoveStreetToBuilding(s2, true);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Treats two numbers that lie far apart as part of the street name instead of a house-number
// range. The postal code must confirm it through the number sets.
bool CountryProcessorFRA::WideNumberRangeRule(CandidateRecord& c, std::uint64_t s1) {
  if (s1 >= c.GetStreetCount()) return false;
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  char16_t letter = 0;
  if (!ParseHouseNumberPair(HouseNumber(c, s1, false), first, second, letter, true)) return false;
  // The gap must exceed 100: 12 and 340 pass since 112 < 340, while 10 and 110 fail since 110 <
  // 110 is false. The 64-bit sum keeps a large first number from wrapping round.
  if (!(std::uint64_t{first} + 100 < std::uint64_t{second})) return false;
  // A street-type word before the last word: a real range of that street.
  UniString text = StreetText(c, s1, false, true);
  while (HasWhiteSpace(text)) {
    if (IsKeyword(UniString::TakeFirstWord(text), 1, true)) return false;
  }
  // The first postal code is the only one looked up, so a record without any cannot pass. Case and
  // blanks are removed before the lookup.
  if (c.GetPostalCodeCount() == 0) return false;
  UniString code(m_pAllocator);
  c.GetPostalCodeText(0, code);
  code = Upper(code);
  code.NormalizeForCompare(false);
  code.RemoveCodePoint(u' ');
  if ((m_candidateSets.OrNumberCodes(code) & 0x40) == 0) return false;
  // Taken from c together with the number, before the copy loses its parts.
  const UniString name = Reduced(StreetText(c, s1, true, true));
  CandidateRecord& copy = AppendRuleCopy(c, FrenchRule::kWideNumberRange, FrenchRule::kSet);
  c.m_bActive = 0;
  // Both clears come before the name is set, as clearing the entry afterwards would wipe it.
  copy.ClearStreetParts(s1);
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 2, name);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::ResidueBesideStreetRule(CandidateRecord& c, std::uint64_t s1,
                                                  std::int64_t t1) {
  using FrenchRule::kResidueBesideStreet;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kResidueBesideStreet, kSet)) return false;
  for (std::uint64_t i = 0; i < c.GetResidueCount(); ++i) {
    const std::int64_t origin = c.GetResidueTokenInfo1(i);
    const UniString text = ResidueList(c, i, 0);
    if (IsNextOrigin(origin, t1)) {
      // A residue of the next line holding a digit is passed over.
      if (HoldsAsciiDigit(text)) continue;
      CandidateRecord& copy = AppendRuleCopy(c, kResidueBesideStreet, kSet);
      copy.SetStreetElementListText(s1, 2, JoinedWithBlank(StreetList(c, s1, 2), text));
      EraseResidueEntry(copy, i);
      return ApplyCandidateRulesGuarded(copy);
    }
    // The line before the street is used only when the record has no building yet.
    if (IsNextOrigin(t1, origin) && c.GetBuildingCount() == 0) {
      CandidateRecord& copy = AppendRuleCopy(c, kResidueBesideStreet, kSet);
      copy.AddBuilding(text, origin, 0);
      EraseResidueEntry(copy, i);
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  return false;
}

bool CountryProcessorFRA::OrganizationIntoStreetNameRule(CandidateRecord& c, std::uint64_t s1,
                                                         std::uint64_t o, std::int64_t t1) {
  using FrenchRule::kOrganizationIntoStreetName;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || o >= c.GetOrganizationCount() ||
      IsRuleBlocked(c, kOrganizationIntoStreetName, kSet)) {
    return false;
  }
  // Both must share line and flags, and the street must have the smaller TokenInfo2, since the
  // organisation's text is put behind the name.
  if (c.GetOrganizationTokenInfo1(o) != t1 ||
      c.GetOrganizationTokenInfo3(o) != c.GetStreetTokenInfo3(s1) ||
      !(c.GetStreetTokenInfo2(s1) < c.GetOrganizationTokenInfo2(o))) {
    return false;
  }
  UniString organization(m_pAllocator);
  c.GetOrganizationText(o, organization);
  const UniString text = JoinedWithBlank(StreetList(c, s1, 2), organization);
  CandidateRecord& copy = AppendRuleCopy(c, kOrganizationIntoStreetName, kSet);
  EraseEntry(copy.organizationEntries, o);
  // Only list 2 changes, so the street keeps its type and house number.
  copy.SetStreetElementListText(s1, 2, text);
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

// Moves a leading repetition suffix from the name to the number: 12 and a name starting with 'BIS'
// give the number '12 BIS'.
bool CountryProcessorFRA::RepetitionSuffixRule(CandidateRecord& c, std::uint64_t s1) {
  using FrenchRule::kRepetitionSuffix;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kRepetitionSuffix, kSet)) return false;
  const UniString name = StreetList(c, s1, 2);
  const UniString upper = Upper(name);
  const UniString number = HouseNumber(c, s1, true);
  // A number that already ends in a letter, such as '12 BIS', takes no second suffix. An empty
  // number fails here too.
  if (!EndsWithDigit(number)) return false;
  // Only the start is tested: 'BISCARROSSE' is read as "BIS", 'TERRASSE'
  // is not read as "TER".
  std::int32_t length = 0;
  if (upper.StartsWithAscii("QUINQUES")) {
    length = 8;
  } else if (upper.StartsWithAscii("QUATER")) {
    length = 6;
  } else if (upper.StartsWithAscii("BIS") ||
             (upper.StartsWithAscii("TER") && !upper.StartsWithAscii("TERRA"))) {
    length = 3;
  } else {
    return false;
  }
  // Cut from the name as written, not from the upper-case text used for the test, so the spelling
  // is kept.
  const UniString suffix = UniString::ConstructLeft(name, length);
  UniString rest =
      UniString::ConstructRight(name, static_cast<std::int32_t>(name.GetCharLength()) - length);
  CandidateRecord& copy = AppendRuleCopy(c, kRepetitionSuffix, kSet);
  const UniString type = UniString::ConstructBeforeFirst(rest, u' ');
  if (!type.IsEmpty() && IsKeyword(type, 1, true)) {
    // Only a street type right behind the suffix withdraws the source; otherwise the old reading
    // remains beside the copy.
    c.m_bActive = 0;
    UniString::TakeFirstWord(rest);
    copy.SetStreetElementListText(s1, 3, type);
  }
  copy.SetStreetElementListText(s1, 2, rest);
  UniString written(number);
  written.AppendAscii(" ");
  written.Append(suffix);
  // A number held only in list 7 takes the suffix there.
  if (copy.GetStreetPartCount(s1) != 0) {
    copy.SetStreetPartElementListText(s1, 0, 0, written);
  } else {
    copy.SetStreetElementListText(s1, 7, written);
  }
  copy.m_aui32ChangeFlags[0] |= 0x40;
  return ApplyCandidateRulesGuarded(copy);
}

// List 4 holds the type word written after the name. When the next line is a residue or a plain
// building, that line is tried as the real street name first. If its pass does not stop, the type
// word is joined to the name instead.
bool CountryProcessorFRA::PostDescriptorRule(CandidateRecord& c, std::uint64_t s1,
                                             std::uint64_t b1, std::int64_t t1) {
  using FrenchRule::kPostDescriptor;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kPostDescriptor, kSet)) return false;
  const UniString post = StreetList(c, s1, 4);
  UniString name = StreetList(c, s1, 2);
  const std::uint32_t flags = c.GetStreetTokenInfo3(s1);
  // 'DES LILAS 12': the last word becomes the house number.
  const auto splitNumber = [&](CandidateRecord& copy) {
    // A single word is never taken, so some name remains. The word is cut from the captured name
    // itself, and the building text set later is therefore without the number.
    if (!HasWhiteSpace(name) || !EndsWithDigit(name)) return;
    const UniString word = UniString::TakeTailAt(u' ', name);
    const std::uint64_t part = copy.AddStreetPart(s1, 0, 0);
    copy.SetStreetPartElementListText(s1, part, 0, word);
  };
  const auto typeFirst = [&](CandidateRecord& copy, const UniString& text) {
    copy.SetStreetElementListText(s1, 3, post);
    // The word now stands in list 3 and would appear twice if list 4 kept it.
    copy.GetStreetElementList(s1, 4).Clear();
    copy.SetStreetElementListText(s1, 2, text);
  };
  if (b1 >= c.GetBuildingCount() && c.GetResidueCount() != 0 &&
      c.GetResidueTokenInfo3(0) == flags && IsNextOrigin(c.GetResidueTokenInfo1(0), t1)) {
    // The next line is the name; the name read so far a building.
    CandidateRecord& copy = AppendRuleCopy(c, kPostDescriptor, kSet);
    UniString text(m_pAllocator);
    c.GetResidueText(0, text);
    splitNumber(copy);
    typeFirst(copy, text);
    // The two lines swap roles: the old name becomes a building on line t1, and the street takes
    // the line of the residue.
    const std::uint64_t b = copy.AddBuildingEntry(kRuleLevel1, 0, 0);
    copy.SetBuildingElementListText(b, 1, name);
    copy.SetBuildingTokenInfo1(b, t1);
    copy.SetStreetTokenInfo1(s1, c.GetResidueTokenInfo1(0));
    EraseResidueEntry(copy, 0);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  } else if (b1 < c.GetBuildingCount() && c.GetBuildingTokenInfo3(b1) == flags &&
             IsNextOrigin(c.GetBuildingTokenInfo1(b1), t1) && c.GetBuildingPartCount(b1) == 0) {
    CandidateRecord& copy = AppendRuleCopy(c, kPostDescriptor, kSet);
    const UniString text = BuildingText(c, b1, false, false);
    splitNumber(copy);
    typeFirst(copy, text);
    copy.ClearBuildingEntry(b1);
    copy.SetBuildingElementListText(b1, 1, name);
    copy.SetBuildingTokenInfo1(b1, t1);
    // Read from c, because the building in the copy already carries t1.
    copy.SetStreetTokenInfo1(s1, c.GetBuildingTokenInfo1(b1));
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // The street-type word joins the name.
  CandidateRecord& copy = AppendRuleCopy(c, kPostDescriptor, kSet);
  // 'LILAS' with 'ALLEE' behind it becomes the name 'LILAS ALLEE'.
  UniString joined = JoinedWithBlank(name, post);
  joined.TrimFull();
  copy.SetStreetElementListText(s1, 2, joined);
  copy.GetStreetElementList(s1, 4).Clear();
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
