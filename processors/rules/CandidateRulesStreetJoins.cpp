// Candidate rules that build a longer street name from pieces the parse
// left elsewhere: a building before the street, a second street entry, a
// Singapore street number, a level-2 locality, a building after the street
// name, the street's additional information, and digits written for the
// letters they resemble.

#include "processors/base/CountryProcessor.h"
#include "processors/rules/RuleTextTests.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorUtilities.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using namespace RuleTexts;

namespace {

// Lengthens or corrects the name of one street entry and, in the joining rules, takes away the
// entry or element that supplied the extra words. Texts are collected first, then a copy is
// appended, its name (element list 2) is rewritten, and the used entry is erased or the used list
// cleared. Reading before clearing matters, since the same street entry is often both source and
// target. ApplyCandidateRulesGuarded on the copy decides the result.
constexpr std::uint32_t kBuildingIntoStreetBit = 35;     // set 0
constexpr std::uint32_t kJoinStreetEntriesBit = 29;      // set 1
constexpr std::uint32_t kSGPNumberedStreetBit = 5;       // set 1
constexpr std::uint32_t kLocalityIntoStreetBit = 17;     // set 0
constexpr std::uint32_t kBuildingAfterStreetBit = 1;     // set 0
constexpr std::uint32_t kAddInfoIntoStreetBit = 10;      // set 1
constexpr std::uint32_t kRepairStreetDigitsBit = 15;     // set 1

// The longest street name that a locality is still joined to.
constexpr std::uint32_t kMaxJoinedNameLength = 37;

// The words are in capitals and must match in full, so the caller raises its text first.
bool IsCompassOrCentralWord(const UniString& word) {
  for (const char* w : {"NORTH", "SOUTH", "EAST", "WEST", "CENTRAL"}) {
    if (word.EqualsAscii(w)) return true;
  }
  return false;
}

}  // namespace

// Pairs a street that has no parts with a building on the same origin line (token1) and earlier in
// it (token2), such as order 2 before order 5. The first such pair decides the result and later
// pairs are not tried.
bool CountryProcessor::RuleBuildingIntoStreet(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kBuildingIntoStreetBit, 0)) return false;
  for (std::uint64_t i = 0; i < candidate.streetEntries.Count(); ++i) {
    if (candidate.GetStreetPartCount(i) != 0) continue;
    const EntryFields& street = candidate.streetEntries.At(i).fields;
    for (std::uint64_t j = 0; j < candidate.buildingEntries.Count(); ++j) {
      const EntryFields& building = candidate.buildingEntries.At(j).fields;
      if (building.token1 != street.token1 || building.token2 >= street.token2) continue;

      CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingIntoStreetBit, 0);
      UniString buildingText(m_pAllocator);
      copy.AddressRecord::GetBuildingText(j, buildingText, false, true);
      UniString streetText(m_pAllocator);
      copy.AddressRecord::GetStreetText(i, streetText, false, true);
      UniString number(m_pAllocator);
      copy.GetBuildingText(j, number, false);
      // All three texts are taken by now, because this call empties the entry that supplied
      // streetText. The building's number then becomes the street's house number.
      copy.ClearStreetEntry(i);
      const UniString name = JoinedWithBlank(buildingText, streetText);
      if (!name.IsEmpty()) copy.SetStreetElementListText(i, 2, name);
      const std::uint64_t part = copy.AddStreetPart(i, 0, 0);
      copy.SetStreetPartElementListText(i, part, 0, number);
      EraseBuildingEntry(copy, j);
      copy.ShiftBuildingLevels(1);
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  return false;
}

// The name becomes that of s1 followed by the text of s2, and the parts of s2 move across as well.
// Entry s2 is erased last, since removing it can shift index s1 when s1 is the greater one.
bool CountryProcessor::RuleJoinStreetEntries(CandidateRecord& candidate, std::uint64_t s1,
                                             std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kJoinStreetEntriesBit, 1)) return false;
  const std::uint64_t n = candidate.streetEntries.Count();
  if (s1 >= n || s2 >= n || s1 == s2) return false;
  UniString second(m_pAllocator);
  candidate.AddressRecord::GetStreetText(s2, second, false, true);
  const UniString name = JoinedWithBlank(candidate.GetStreetElementList(s1, 2).JoinText(), second);
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinStreetEntriesBit, 1);
  copy.MoveStreetParts(s2, s1);
  copy.SetStreetElementListText(s1, 2, name);
  EraseStreetEntry(copy, s2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleSGPNumberedStreetName(CandidateRecord& candidate, std::uint64_t s1,
                                                 std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kSGPNumberedStreetBit, 1)) return false;
  const std::uint64_t count = candidate.streetEntries.Count();
  if (s1 >= count || s2 >= count || s1 == s2) return false;
  UniString n(m_pAllocator);
  candidate.GetStreetText(s2, n, true);
  if (n.IsEmpty() || !HasOnlyDigitClass(n)) return false;
  UniString line(m_pAllocator);
  if (!FindInputLineWithWord(line, n) || !line.StartsWith(n)) return false;
  // The number must be the whole first word of the input line. With n "5" the line "5 JURONG"
  // passes, while "52 JURONG" also starts with "5" but has a "2" in the next unit and is refused.
  // A line that ends right after the number passes too.
  const std::uint32_t after = n.GetUnitLength();
  if (line.GetUnitLength() > after && line.GetUnits()[after] != u' ') return false;

  CandidateRecord& copy = AppendRuleCopy(candidate, kSGPNumberedStreetBit, 1);
  UniString name(m_pAllocator);
  copy.AddressRecord::GetStreetText(s1, name, false, true);
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 2, JoinedWithBlank(name, n));
  EraseStreetEntry(copy, s2);
  return ApplyCandidateRulesGuarded(copy);
}

// Element list 4 is folded into the name, so it is cleared on the copy afterwards, otherwise its
// word would appear twice.
bool CountryProcessor::RuleLocalityIntoStreetName(CandidateRecord& candidate, std::uint64_t s1,
                                                  std::uint64_t l2) {
  if (IsRuleBlocked(candidate, kLocalityIntoStreetBit, 0)) return false;
  if (s1 >= candidate.streetEntries.Count() || l2 >= candidate.localityEntries.Count()) {
    return false;
  }
  UniString name = JoinedWithBlank(candidate.GetStreetElementList(s1, 2).JoinText(),
                                   candidate.GetStreetElementList(s1, 4).JoinText());
  UniString locality(m_pAllocator);
  candidate.GetLocalityText(l2, locality, false);
  bool retire = false;
  // The two lengths are added without the joining blank: 30 and 7 characters make 37 and are
  // joined, 30 and 8 are not. The locality is raised to capitals after the join, so the name keeps
  // the original spelling.
  if (!locality.IsEmpty() &&
      locality.GetCharLength() + name.GetCharLength() <= kMaxJoinedNameLength) {
    name = JoinedWithBlank(name, locality);
    ToUpperIfLower(locality);
    retire = IsCompassOrCentralWord(locality);
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityIntoStreetBit, 0);
  if (retire) candidate.m_bActive = 0;
  copy.SetStreetElementListText(s1, 2, name);
  copy.GetStreetElementList(s1, 4).Clear();
  copy.localityEntries.RemoveAt(l2);
  return ApplyCandidateRulesGuarded(copy);
}

// The joined text counts only if the input had the two pieces in this order: either the given
// street at inputStreet contains it or the input address line does. An inputStreet outside the
// list skips the first test and leaves the decision to the line.
bool CountryProcessor::RuleBuildingAfterStreetName(CandidateRecord& candidate, std::uint64_t s1,
                                                   std::uint64_t b1, std::uint64_t inputStreet,
                                                   std::uint64_t line) {
  if (IsRuleBlocked(candidate, kBuildingAfterStreetBit, 0)) return false;
  if (s1 >= candidate.streetEntries.Count() || b1 >= candidate.buildingEntries.Count()) {
    return false;
  }
  UniString street(m_pAllocator);
  candidate.AddressRecord::GetStreetText(s1, street, false, true);
  UniString building(m_pAllocator);
  candidate.AddressRecord::GetBuildingText(b1, building, false, true);
  const UniString text = JoinedWithBlank(street, building);

  bool accepted = false;
  if (inputStreet < m_inputCandidate.streetEntries.Count()) {
    UniString given(m_pAllocator);
    m_inputCandidate.AddressRecord::GetStreetText(inputStreet, given, false, true);
    accepted = given.Find(text, 0) >= 0;
  }
  if (!accepted) accepted = m_inputCandidate.AddressLineContains(text, line);
  if (!accepted) return false;

  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingAfterStreetBit, 0);
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 2, text);
  EraseBuildingEntry(copy, b1);
  copy.ShiftBuildingLevels(1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleAddInfoIntoStreetName(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kAddInfoIntoStreetBit, 1)) return false;
  if (s1 >= candidate.streetEntries.Count()) return false;
  const UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  const UniString info = candidate.GetStreetElementList(s1, 9).JoinText();
  if (info.IsEmpty()) return false;
  if (m_eCountry == Country::kBRA) {
    // A kilometre marker stays apart from the name.
    UniString upper(info);
    ToUpperIfLower(upper);
    // The blank belongs to the test, so "km 12" is kept apart. The raised text serves the test
    // alone, and the join below uses info as written.
    if (upper.StartsWithAscii("KM ")) return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kAddInfoIntoStreetBit, 1);
  copy.SetStreetElementListText(s1, 2, JoinedWithBlank(name, info));
  copy.GetStreetElementList(s1, 9).Clear();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleRepairStreetNameDigits(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kRepairStreetDigitsBit, 1)) return false;
  if (s1 >= candidate.streetEntries.Count()) return false;
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  ToUpperIfLower(name);
  // The repair edits name in place, and a false answer ends the rule before any copy is made. What
  // gets stored is the raised and repaired text.
  if (!RepairLookalikeDigits(name, m_eCountry)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kRepairStreetDigitsBit, 1);
  copy.m_aui32ChangeFlags[0] |= 0x40;
  copy.SetStreetElementListText(s1, 2, name);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
