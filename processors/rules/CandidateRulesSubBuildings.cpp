// Candidate rules that read a sub-building another way: as a Mexican
// locality, as a New Zealand house number, as the street when nothing else
// names the delivery point, and as a Singapore or Hong Kong building.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "processors/rules/RuleWordTables.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using namespace RuleTexts;

namespace {

// Each rule here rereads one sub-building of a candidate as something else: it appends a copy,
// moves the text into a locality, street part, street or building there, and returns what
// ApplyCandidateRulesGuarded says of the copy. The rules share one order: IsRuleBlocked with the
// rule's bit, the index and content checks, AppendRuleCopy with the same bit, then the edits. A
// false from the checks therefore leaves no copy behind. Once the copy exists, only the copy is
// read and changed.
constexpr std::uint32_t kMEXSubBuildingToLocalityBit = 38;  // set 0
constexpr std::uint32_t kNZLSubBuildingToNumberBit = 39;    // set 0
constexpr std::uint32_t kLoneSubBuildingToStreetBit = 30;   // set 0
constexpr std::uint32_t kSubBuildingToBuildingBit = 18;     // set 0

// Sub-building attribute bit: the unit number stood before its words.
constexpr std::uint32_t kNumberLeads = 0x1000;

// Removes sub-building `u` and closes the level gap above level 1.
void RemoveSubBuilding(CandidateRecord& record, std::uint64_t u) {
  EraseSubBuildingEntry(record, u);
  record.ShiftSubBuildingLevels(1);
}

bool IsLevelWord(const UniString& word) {
  for (const RuleWordPair& pair : kLevelWords) {
    if (word.EqualsAscii(pair.word)) return true;
  }
  return false;
}

}  // namespace

bool CountryProcessor::RuleMEXSubBuildingToLocality(CandidateRecord& candidate, std::uint64_t u1) {
  if (IsRuleBlocked(candidate, kMEXSubBuildingToLocalityBit, 0)) return false;
  if (u1 >= candidate.subBuildingEntries.Count()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kMEXSubBuildingToLocalityBit, 0);
  // Only an entry with parts is rebuilt by hand. Without parts, or when the two texts cannot be
  // joined, MoveSubBuildingToLocality below handles the copy, whose entry is still in place.
  if (copy.GetSubBuildingPartCount(u1) != 0) {
    UniString number(m_pAllocator);
    copy.GetSubBuildingText(u1, number, true);
    UniString text(m_pAllocator);
    copy.AddressRecord::GetSubBuildingText(u1, text, false);
    // The locality keeps its words and number in the order an input line
    // shows them.
    if (JoinWithInputForm(text, number)) {
      // The new locality takes over token1 of the sub-building, so this must be read before the
      // entry is removed.
      copy.AddLocality(text, copy.subBuildingEntries.At(u1).fields.token1);
      RemoveSubBuilding(copy, u1);
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  copy.MoveSubBuildingToLocality(u1, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleNZLSubBuildingToNumber(CandidateRecord& candidate, std::uint64_t s1,
                                                  std::uint64_t u) {
  if (IsRuleBlocked(candidate, kNZLSubBuildingToNumberBit, 0)) return false;
  if (s1 >= candidate.streetEntries.Count() || u >= candidate.subBuildingEntries.Count()) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kNZLSubBuildingToNumberBit, 0);
  UniString number(m_pAllocator);
  copy.GetSubBuildingText(u, number, true);
  UniString words(m_pAllocator);
  copy.AddressRecord::GetSubBuildingText(u, words, false);
  // A non-zero attribute puts the number first: number 4 and words Flat give "4 Flat", while zero
  // gives "Flat 4".
  const UniString t = copy.GetSubBuildingAttr1(u) != 0 ? JoinedWithBlank(number, words)
                                                        : JoinedWithBlank(words, number);
  const std::uint64_t part = copy.AddStreetPart(s1, 0, 0);
  copy.SetStreetPartElementListText(s1, part, 0, t);
  RemoveSubBuilding(copy, u);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleLoneSubBuildingToStreet(CandidateRecord& candidate, std::uint64_t u) {
  if (IsRuleBlocked(candidate, kLoneSubBuildingToStreetBit, 0)) return false;
  if (u >= candidate.subBuildingEntries.Count()) return false;
  // Outside Hungary the unit must be written against the country's house-number order. With
  // m_ucHouseNumberFirst 1 a leading number is refused, with 0 a trailing one, and other values
  // refuse the rule altogether.
  if (m_eCountry != Country::kHUN) {
    const bool leads = (candidate.GetSubBuildingAttr1(u) & kNumberLeads) != 0;
    if (m_ucHouseNumberFirst == 1 ? leads : m_ucHouseNumberFirst == 0 ? !leads : true) {
      return false;
    }
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kLoneSubBuildingToStreetBit, 0);
  if (m_ucHouseNumberFirst == 0 && copy.GetSubBuildingPartCount(u) != 0) {
    UniString number(m_pAllocator);
    copy.GetSubBuildingText(u, number, true);
    // A number with white space is split up: its first word is joined behind the sub-building
    // words in list 1, and what number then holds goes into part 0. The words are fetched before
    // ClearSubBuildingEntry, which would take them away.
    if (HasWhiteSpace(number)) {
      const UniString first = UniString::TakeFirstWord(number);
      UniString words(m_pAllocator);
      copy.AddressRecord::GetSubBuildingText(u, words, false);
      copy.ClearSubBuildingEntry(u);
      copy.SetSubBuildingElementListText(u, 1, JoinedWithBlank(words, first));
      copy.SetSubBuildingPartElementListText(u, 0, 0, number);
    }
  }
  copy.MoveSubBuildingToStreet(u, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleSubBuildingToBuilding(CandidateRecord& candidate, std::uint64_t u) {
  if (IsRuleBlocked(candidate, kSubBuildingToBuildingBit, 0)) return false;
  if (u >= candidate.subBuildingEntries.Count() || candidate.buildingEntries.Count() == 0) {
    return false;
  }
  const EntryFields& building = candidate.buildingEntries.At(0).fields;
  const EntryFields& unit = candidate.subBuildingEntries.At(u).fields;
  // Positions are compared only when token3 agrees: token1 decides, and token2 breaks a tie. A
  // building at token1 4, token2 0 refuses a unit at 3, 2 but admits one at 4, 1.
  if (building.token3 == unit.token3) {
    const bool before = unit.token1 == building.token1 ? unit.token2 < building.token2
                                                       : unit.token1 < building.token1;
    if (before) return false;
  }
  const bool singapore = m_eCountry == Country::kSGP;
  if (singapore) {
    // Lists 3, 2 and 1 are tried in that order and the first with text is tested, so a Singapore
    // unit that is just a level word stays a sub-building.
    UniString w = candidate.GetSubBuildingElementList(u, 3).JoinText();
    if (w.IsEmpty()) w = candidate.GetSubBuildingElementList(u, 2).JoinText();
    if (w.IsEmpty()) w = candidate.GetSubBuildingElementList(u, 1).JoinText();
    ToUpperIfLower(w);
    w.TrimFull();
    if (IsLevelWord(w)) return false;
  }
  UniString t(m_pAllocator);
  candidate.AddressRecord::GetSubBuildingText(u, t, true);
  // A Singapore text without a letter, such as 12-34, is not taken for a building name.
  if (t.IsEmpty() || (singapore && !HasLetter(t))) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kSubBuildingToBuildingBit, 0);
  copy.AddBuilding(t, 0, 0);
  RemoveSubBuilding(copy, u);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
