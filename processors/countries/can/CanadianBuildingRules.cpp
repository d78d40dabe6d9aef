// Canadian rules for sub-buildings, buildings and organisations: unit words
// read as streets, street names read as units, department and laboratory
// lines, floors, upper and lower flats, number words in unit designators,
// a locality at the end of a unit name, a building after an organisation.

#include <cstdio>
#include <cstring>

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/countries/can/NorthAmericanWordTables.h"
#include "processors/rules/RuleTextTests.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace CanadianRules;

namespace {

// The ordinal pairs of unit designators ("SECOND FLOOR", "2ND FLOOR"): the
// first twenty rows of the shared ordinal table, spelt as it spells them
// (NINETH, TWELVETH).
constexpr std::size_t kOrdinalWordPairs = 20;
// ConvertNumberWordInSubBuilding reads the table up to this row count without asking its size, so
// a shorter table has to fail the build.
static_assert(sizeof NorthAmericanWordTables::s_akusOrdinalWords /
                      sizeof NorthAmericanWordTables::s_akusOrdinalWords[0] >=
                  kOrdinalWordPairs,
              "the ordinal table holds the twenty pairs");

// The qualified call fixes the AddressRecord version of the method, whatever the candidate's own
// class declares.
UniString UnitTextWithoutNumber(const CandidateRecord& c, std::uint64_t u) {
  UniString text(c.GetAllocator());
  c.AddressRecord::GetSubBuildingText(u, text, false);
  return text;
}

// The two tests look at opposite ends: "DEPT OF PHYSICS" passes by its start and "CHEMISTRY LAB"
// by its end, while "LAB 4" passes neither.
bool IsDepartmentText(const UniString& text) {
  return text.StartsWithAscii("DEPT") || text.EndsWithAscii("LAB");
}

}  // namespace

// Like the other rules here, it returns false before changing anything when a condition fails;
// otherwise it edits an appended copy and runs the rules on that copy. The street must end in a
// digit, have no name in list 2 and have a descriptor. u1 becomes kNone when the unit entry is
// erased, so a caller must test it before using it again.
bool CountryProcessorCAN::TakeStreetNameFromSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                                        std::uint64_t& u1) {
  if (IsRuleBlocked(c, kTakeStreetNameFromSubBuilding, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  UniString hn(m_pAllocator);
  c.GetStreetText(s1, hn, true);
  if (!EndsWithDigit(hn)) return false;
  // List 4 is preferred and list 3 is the fallback; with both empty there is no descriptor to put
  // a name beside, and the rule does not apply.
  UniString desc = StreetList(c, s1, 4);
  if (desc.IsEmpty()) desc = StreetList(c, s1, 3);
  if (!c.IsStreetElementListEmpty(s1, 2) || desc.IsEmpty()) return false;
  if (Upper(UnitList(c, u1, 2)).EqualsAscii("SUITE")) return false;
  UniString t = JoinWithBlank(JoinWithBlank(UnitList(c, u1, 2), UnitList(c, u1, 1)),
                              UnitList(c, u1, 3));
  t.TrimIfSpaced();
  // "12 ST, APT ELM": the unit's words are the street's name.
  CandidateRecord& n = AppendRuleCopy(c, kTakeStreetNameFromSubBuilding, kSet);
  c.m_bActive = 0;
  const std::uint64_t u = u1;
  bool erased = false;
  UniString name(m_pAllocator);
  // A single word becomes the street name as a whole. The unit entry then goes, unless it has
  // parts: those would be lost with it, so only its texts are emptied.
  if (t.FindChar(u' ', 0) < 0) {
    name = t;
    if (c.GetSubBuildingPartCount(u) == 0) {
      EraseSubBuildingEntry(n, u);
      u1 = kNone;
      erased = true;
    } else {
      PutUnit(n, u, 1, UniString(m_pAllocator));
    }
  } else {
    // With several words only the first moves: "ELM REAR HOUSE" gives the street "ELM" and leaves
    // "REAR HOUSE" as the unit's list 1.
    t.CollapseRuns(u' ');
    name = TakeFirst(t);
    PutUnit(n, u, 1, t);
  }
  // Lists 2 and 3 were joined into the text that was just divided, so keeping them would repeat
  // words. After an erase the index no longer stands for this unit, hence the guard.
  if (!erased) {
    PutUnit(n, u, 2, UniString(m_pAllocator));
    PutUnit(n, u, 3, UniString(m_pAllocator));
  }
  // The descriptor may have come from list 4 or list 3. Writing list 3 and emptying list 4 leaves
  // it in one place, whichever it was.
  PutStreet(n, s1, 3, desc);
  PutStreet(n, s1, 2, name);
  PutStreet(n, s1, 4, UniString(m_pAllocator));
  return ApplyCandidateRulesGuarded(n);
}

// A street whose whole name is a unit word, such as "SUITE", is replaced by a new unit with that
// word in list 3. The street's text becomes the unit's number part, but only if the street has
// parts; otherwise the unit is added without a number.
bool CountryProcessorCAN::ConvertUnitStreetToSubBuilding(CandidateRecord& c, std::uint64_t s2) {
  if (IsRuleBlocked(c, kConvertUnitStreetToSubBuilding, kSet)) return false;
  if (s2 >= c.GetStreetCount()) return false;
  const UniString name = Upper(StreetList(c, s2, 2));
  if (!IsCanadianUnitWord(name)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kConvertUnitStreetToSubBuilding, kSet);
  c.m_bActive = 0;
  const std::uint64_t u = n.AddSubBuildingEntry(kCreatedLevel1, 0, 0);
  PutUnit(n, u, 3, name);
  if (c.GetStreetPartCount(s2) != 0) {
    UniString number(m_pAllocator);
    c.GetStreetText(s2, number, false);
    n.SetSubBuildingPartElementListText(u, n.AddSubBuildingPart(u), 0, number);
  }
  EraseStreetEntry(n, s2);
  return ApplyCandidateRulesGuarded(n);
}

// The original is switched off, so only the building reading of the line goes on. The test looks
// at the street's name alone, without its type.
bool CountryProcessorCAN::MoveDepartmentStreetToBuilding(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kMoveDepartmentStreetToBuilding, kSet)) return false;
  if (s1 >= c.GetStreetCount() || !IsDepartmentText(StreetList(c, s1, 2))) return false;
  CandidateRecord& n = AppendRuleCopy(c, kMoveDepartmentStreetToBuilding, kSet);
  c.m_bActive = 0;
  n.MoveStreetToBuilding(s1, false);
  return ApplyCandidateRulesGuarded(n);
}

// The counterpart for units. It tests the composed unit text rather than one list, so a department
// word is found whichever list holds it.
bool CountryProcessorCAN::MoveDepartmentSubBuildingToBuilding(CandidateRecord& c,
                                                              std::uint64_t u1) {
  if (IsRuleBlocked(c, kMoveDepartmentSubBuildingToBuilding, kSet)) return false;
  if (u1 >= c.GetSubBuildingCount() || !IsDepartmentText(UnitTextWithoutNumber(c, u1))) {
    return false;
  }
  CandidateRecord& n = AppendRuleCopy(c, kMoveDepartmentSubBuildingToBuilding, kSet);
  c.m_bActive = 0;
  n.MoveSubBuildingToBuilding(u1);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::ConvertNumberWordInSubBuilding(CandidateRecord& c, std::uint64_t u1) {
  if (IsRuleBlocked(c, kConvertNumberWordInSubBuilding, kSet)) return false;
  if (u1 >= c.GetSubBuildingCount()) return false;
  UniString t = UnitList(c, u1, 2);
  t.TrimIfSpaced();
  // A single word is left alone, since nothing would remain as the unit's name once the ordinal is
  // taken.
  if (t.FindChar(u' ', 0) < 0) return false;
  UniString rest(t);
  const UniString first = Upper(TakeFirst(rest));
  // The row index doubles as the value: row p stands for the number p + 1, and p equal to the pair
  // count means that no row matched. Either spelling of a row is accepted.
  std::size_t p = 0;
  while (p < kOrdinalWordPairs && !first.EqualsAscii(NorthAmericanWordTables::s_akusOrdinalWords[p].word) &&
         !first.EqualsAscii(NorthAmericanWordTables::s_akusOrdinalWords[p].number)) {
    ++p;
  }
  if (p == kOrdinalWordPairs) return false;
  // "SECOND FLOOR": floor 2, the unit word "2ND".
  CandidateRecord& n = AppendRuleCopy(c, kConvertNumberWordInSubBuilding, kSet);
  c.m_bActive = 0;
  PutUnit(n, u1, 2, UniString(m_pAllocator));
  PutUnit(n, u1, 1, rest);
  // Room for the largest value, "20", and its terminating zero.
  char digits[4];
  std::snprintf(digits, sizeof digits, "%zu", p + 1);
  UniString number(m_pAllocator);
  number.AssignLatin1(digits, static_cast<std::uint32_t>(std::strlen(digits)));
  n.SetSubBuildingPartElementListText(u1, n.AddSubBuildingPart(u1), 0, number);
  // The rule text and its mark are members, not part of the copy, and are set before the rules run
  // on it. "SECOND FLOOR" gives "FLOOR" in list 1, the part "2" and the rule text "2ND".
  m_bRuleTextSet = 1;
  const char* abbreviation = NorthAmericanWordTables::s_akusOrdinalWords[p].number;
  m_usRuleText.AssignLatin1(abbreviation, static_cast<std::uint32_t>(std::strlen(abbreviation)));
  return ApplyCandidateRulesGuarded(n);
}

// The original is not switched off here, so the reading with a unit "UPPER" or "LOWER" stays
// beside the one where the word belongs to the street.
bool CountryProcessorCAN::MoveUpperLowerToStreetName(CandidateRecord& c, std::uint64_t s1,
                                                     std::uint64_t u1) {
  if (IsRuleBlocked(c, kMoveUpperLowerToStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  const UniString t = Upper(UnitList(c, u1, 2));
  if (!t.EqualsAscii("UPPER") && !t.EqualsAscii("LOWER")) return false;
  CandidateRecord& n = AppendRuleCopy(c, kMoveUpperLowerToStreetName, kSet);
  n.ComposeStreetText(s1, t, true);
  EraseSubBuildingEntry(n, u1);
  return ApplyCandidateRulesGuarded(n);
}

// Needs a unit whose text without number is just "FLOOR" and a street that ends in a numeric
// ordinal. The ordinal and the unit's text go together into a residue entry, and the street keeps
// what is left.
bool CountryProcessorCAN::SplitFloorFromStreet(CandidateRecord& c, std::uint64_t s1,
                                               std::uint64_t u1) {
  if (IsRuleBlocked(c, kSplitFloorFromStreet, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  if (!Upper(UnitTextWithoutNumber(c, u1)).EqualsAscii("FLOOR")) return false;
  UniString rest(m_pAllocator);
  c.AddressRecord::GetStreetText(s1, rest, false, false);
  const UniString ord = Upper(UniString::ConstructAfterLast(rest, u' '));
  const std::int32_t length = static_cast<std::int32_t>(ord.GetCharLength());
  // Leaves at least one character before the two-letter suffix, so the split position below is 1
  // or more: "5TH" splits into "5" and "TH".
  if (length < 3) return false;
  UniString digits(m_pAllocator);
  UniString suffix(m_pAllocator);
  ord.SplitAt(length - 2, digits, suffix);
  if (!digits.IsAllDigits() || !(suffix.EqualsAscii("TH") || suffix.EqualsAscii("ST") ||
                                 suffix.EqualsAscii("ND") || suffix.EqualsAscii("RD"))) {
    return false;
  }
  // "MAIN ST 5TH, FLOOR 2": the floor's ordinal left the street.
  CandidateRecord& n = AppendRuleCopy(c, kSplitFloorFromStreet, kSet);
  // The street text was read from the original beforehand, so the copy's entry can be cleared and
  // rebuilt from it.
  n.ClearStreetEntry(s1);
  if (rest.FindChar(u' ', 0) >= 0) {
    TakeLast(rest);
  } else {
    // The street consisted of the ordinal alone, so its name becomes empty and the type test below
    // is skipped.
    rest.AssignUnits(nullptr, 0);
  }
  UniString w = UniString::ConstructAfterLast(rest, u' ');
  // For "MAIN ST 5TH" the rest is now "MAIN ST": "ST" goes to list 4 and "MAIN" to list 2. Only
  // when such a type is found is the original switched off; without one, both readings stay.
  if (!w.IsEmpty() && IsElementKeyword(w, Country::kCAN, 1, false)) {
    const UniString type = TakeLast(rest);
    PutStreet(n, s1, 4, type);
    c.m_bActive = 0;
  }
  PutStreet(n, s1, 2, rest);
  UniString unit(m_pAllocator);
  c.AddressRecord::GetSubBuildingText(u1, unit, true);
  n.ClearSubBuildingEntry(u1);
  const std::uint64_t r = n.AddResidueEntry(kResidueLevel, 0);
  n.SetResidueElementListText(r, 0, JoinWithBlank(ord, unit));
  // Token information comes from the original, because the copy's street entry has been cleared by
  // now.
  n.SetResidueTokenInfo1(r, c.GetStreetTokenInfo1(s1));
  return ApplyCandidateRulesGuarded(n);
}

// Decided by the type in list 4 alone, tested against keyword class 3 rather than the class 1 used
// for the street type in SplitFloorFromStreet. The original stays active beside the copy.
bool CountryProcessorCAN::MoveBuildingTypedStreetToBuilding(CandidateRecord& c,
                                                            std::uint64_t s1) {
  if (IsRuleBlocked(c, kMoveBuildingTypedStreetToBuilding, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString type = StreetList(c, s1, 4);
  if (type.IsEmpty() || !IsElementKeyword(type, Country::kCAN, 3, false)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kMoveBuildingTypedStreetToBuilding, kSet);
  n.MoveStreetToBuilding(s1, false);
  return ApplyCandidateRulesGuarded(n);
}

// Applies only when nothing but "UNITS" remains without the number; a unit with a further word in
// its text is kept.
bool CountryProcessorCAN::DropUnitsSubBuilding(CandidateRecord& c, std::uint64_t u1) {
  if (IsRuleBlocked(c, kDropUnitsSubBuilding, kSet)) return false;
  if (u1 >= c.GetSubBuildingCount()) return false;
  if (!Upper(UnitTextWithoutNumber(c, u1)).EqualsAscii("UNITS")) return false;
  CandidateRecord& n = AppendRuleCopy(c, kDropUnitsSubBuilding, kSet);
  c.m_bActive = 0;
  n.ClearSubBuildingEntry(u1);
  // Added with "or" so that marks copied from the original survive, and before the rules run so
  // that they can see it.
  n.m_ui32ElementPositionMarks |= kMarkTypeSplit;
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::SplitBuildingFromOrganization(CandidateRecord& c, std::uint64_t o1) {
  if (IsRuleBlocked(c, kSplitBuildingFromOrganization, kSet)) return false;
  if (o1 >= c.GetOrganizationCount()) return false;
  UniString org(m_pAllocator);
  c.AddressRecord::GetOrganizationText(o1, org);
  // Covers a missing hyphen as well, which gives a negative position. At least six characters must
  // precede the hyphen: in "ACMECORP-TOWER A" it stands at 8 and the rule applies, in "ACME-TOWER"
  // at 4 and it does not.
  if (org.FindChar(u'-', 0) <= 5) return false;
  // "ACMECORP-TOWER A": the building after the organisation's name.
  const UniString tail = UniString::TakeTailAt(u'-', org);
  CandidateRecord& n = AppendRuleCopy(c, kSplitBuildingFromOrganization, kSet);
  n.AddBuilding(tail, c.GetOrganizationTokenInfo1(o1), c.GetOrganizationTokenInfo2(o1));
  n.ClearOrganizationEntry(o1);
  // Written after the clear, which would otherwise remove it. The original stays active, so the
  // undivided name remains a reading too.
  n.SetOrganizationElementListText(o1, 1, org);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::SplitLocalityFromSubBuildingName(CandidateRecord& c,
                                                           std::uint64_t u1) {
  if (IsRuleBlocked(c, kSplitLocalityFromSubBuildingName, kSet)) return false;
  if (u1 >= c.GetSubBuildingCount()) return false;
  UniString name = UnitList(c, u1, 1);
  // Fewer than two blanks means fewer than three words, too few for this rule to take a locality
  // off the end.
  if (CountBlanks(name) < 2) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSplitLocalityFromSubBuildingName, kSet);
  // The split writes into the candidate it is given, so the copy has to exist before it is known
  // whether the rule applies.
  if (!SplitTrailingProvinceAndLocality(n, name)) {
    // Nothing split: the copy leaves the list again.
    m_addedCandidates.PopLast();
    return false;
  }
  std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
  // Removes one separator per pass, so a run of them left behind by the locality goes completely;
  // the length test ends the loop for a name made of separators only.
  while (length > 0 && IsSeparatorCharacter(name.CodePointAt(length - 1))) {
    UniString kept(m_pAllocator);
    UniString cut(m_pAllocator);
    name.SplitAt(length - 1, kept, cut);
    name = kept;
    length = static_cast<std::int32_t>(name.GetCharLength());
  }
  // A remaining name that ends in a digit, such as "TOWER 5", settles the reading and switches the
  // original off. With "TOWER" alone both candidates stay active.
  if (EndsWithDigit(name)) c.m_bActive = 0;
  PutUnit(n, u1, 1, name);
  return ApplyCandidateRulesGuarded(n);
}

}  // namespace QV
