// The Hong Kong building joins: a building number that is the street's
// house number, short building names split over two levels, a PHASE word
// that belongs to the second building, and a numbered Chinese building name
// split over levels 2 and 3. All use rule set 2.

#include "processors/CountryProcessor.h"

#include "processors/CountryRuleTexts.h"
#include "processors/EntryErasers.h"

namespace QV {

using namespace country_rules;

namespace {

// Four rules look for a pattern in a candidate's building texts and, where it fits, rewrite a copy
// while the candidate itself keeps its texts. They share one shape: the guards return false before
// a copy exists, the new texts are gathered from the candidate, the copy is changed, and
// ApplyCandidateRulesGuarded takes the copy and supplies the answer. The number move has a bit of
// its own, while the three joins share the other one.
constexpr std::uint32_t kRuleSet = 2;
constexpr std::uint32_t kNumberToStreetBit = 1;
constexpr std::uint32_t kJoinBuildingsBit = 2;

UniString BuildingText(const CandidateRecord& c, std::uint64_t b, bool withNumber,
                       ZBRL::Allocator* allocator) {
  UniString out(allocator);
  static_cast<const AddressRecord&>(c).GetBuildingText(b, out, withNumber, false);
  return out;
}

// True when list 0 of line `n` (counted from 1) of `count` lines ends with
// `text`.
template <typename LineList>
bool LineEndsWith(const LineList& list, std::uint64_t count, std::int64_t n,
                  const UniString& text) {
  // The range is checked while n is still signed, because a negative value would turn into a huge
  // index in the cast. With three lines, n = 3 reads index 2 and n = 4 is false.
  if (n < 1 || static_cast<std::uint64_t>(n) > count) return false;
  return list(static_cast<std::uint64_t>(n) - 1).JoinText().EndsWith(text);
}

}  // namespace

// Moves the number of building b1 to street s1 if the building's text with its number ends the
// input line that the building is noted on. A number at the end of a line reads as a house number
// there.
bool CountryProcessor::MoveBuildingNumberToStreet(CandidateRecord& candidate, std::uint64_t s1,
                                                  std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kNumberToStreetBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || b1 >= candidate.GetBuildingCount()) return false;
  const UniString word = Upper(BuildingText(candidate, b1, false, m_pAllocator));
  // Behind one of these words the number names the block, flat or phase itself, so it stays with
  // the building. The whole text is compared: "Block" stops the rule, "BLOCK TOWER" does not.
  if (word.EqualsAscii("BLOCK") || word.EqualsAscii("FLAT") || word.EqualsAscii("PHASE")) {
    return false;
  }
  const UniString text = BuildingText(candidate, b1, true, m_pAllocator);
  const std::int64_t line = candidate.GetBuildingTokenInfo1(b1);
  // Lines count from 1, so 0 names no line and the search below could not succeed.
  if (line == 0) return false;
  const AddressRecord& input = m_inputCandidate;
  const auto delivery = [&input](std::uint64_t i) -> const ElementItemList& {
    return input.GetDeliveryAddressLineElementList(i, 0);
  };
  const auto formatted = [&input](std::uint64_t i) -> const ElementItemList& {
    return input.GetFormattedAddressLineElementList(i, 0);
  };
  // The same line number is tried in the delivery address lines and in the formatted ones, and one
  // hit is enough.
  if (!LineEndsWith(delivery, input.deliveryAddressLineEntries.Count(), line, text) &&
      !LineEndsWith(formatted, input.formattedAddressLineEntries.Count(), line, text)) {
    return false;
  }
  UniString number(m_pAllocator);
  candidate.GetBuildingText(b1, number, false);
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberToStreetBit, kRuleSet);
  const std::uint64_t part = copy.AddStreetPart(s1, 0, 0);
  copy.SetStreetPartElementListText(s1, part, 0, number);
  // Without this the number would stand in both the street and the building.
  copy.ClearBuildingParts(b1);
  return ApplyCandidateRulesGuarded(copy);
}

// Joins two short names into entry b1, with b2's text in front: "COURT" in b1 and "HOI SING" in b2
// give "HOI SING COURT". Each text may have two words at most, and b2's is counted with its
// number.
bool CountryProcessor::JoinShortBuildingNames(CandidateRecord& candidate, std::uint64_t b1,
                                              std::uint64_t b2) {
  if (IsRuleBlocked(candidate, kJoinBuildingsBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount() || b2 >= candidate.GetBuildingCount() || b1 == b2) {
    return false;
  }
  const UniString first = BuildingText(candidate, b1, false, m_pAllocator);
  UniString second = BuildingText(candidate, b2, true, m_pAllocator);
  if (first.CountWords() >= 3 || second.CountWords() > 2) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinBuildingsBit, kRuleSet);
  copy.ClearBuildingEntry(b1);
  AppendWord(second, first);
  copy.SetBuildingElementListText(b1, 1, second);
  // This comes after the write to b1, since b1 is an index into the building list as it was before
  // the removal.
  EraseBuildingEntry(copy, b2);
  return ApplyCandidateRulesGuarded(copy);
}

// Gives the phase an entry of its own and joins the split name. If b1 holds PHASE with number 2,
// b2 "GARDEN" and b3 "HOI SING", then b2 becomes "PHASE 2" and b3 "HOI SING GARDEN".
bool CountryProcessor::MovePhaseToSecondBuilding(CandidateRecord& candidate, std::uint64_t b1,
                                                 std::uint64_t b2, std::uint64_t b3) {
  // The dispatcher tests this rule's bit itself before it calls the rule.
  const std::uint64_t count = candidate.GetBuildingCount();
  if (b1 >= count || b2 >= count || b3 >= count) return false;
  UniString phase = candidate.GetBuildingElementList(b1, 3).JoinText();
  if (!Upper(phase).EqualsAscii("PHASE")) return false;
  UniString number(m_pAllocator);
  candidate.GetBuildingText(b1, number, false);
  AppendWord(phase, number);
  UniString rest = BuildingText(candidate, b3, true, m_pAllocator);
  AppendWord(rest, BuildingText(candidate, b2, false, m_pAllocator));
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinBuildingsBit, kRuleSet);
  // Entry b1 loses its list 3 and its parts but is not cleared whole, while b2 and b3 are emptied
  // before their new texts go into list 1.
  copy.GetBuildingElementList(b1, 3).Clear();
  copy.ClearBuildingEntry(b2);
  copy.ClearBuildingEntry(b3);
  copy.ClearBuildingParts(b1);
  copy.ClearBuildingParts(b3);
  copy.SetBuildingElementListText(b2, 1, phase);
  copy.SetBuildingElementListText(b3, 1, rest);
  return ApplyCandidateRulesGuarded(copy);
}

// Both texts need a Chinese character and the one of b2 has to start with an ASCII digit, so "1期"
// and "海景" become "1期海景" in b2.
bool CountryProcessor::JoinNumberedCjkBuildings(CandidateRecord& candidate, std::uint64_t b2,
                                                std::uint64_t b3) {
  if (IsRuleBlocked(candidate, kJoinBuildingsBit, kRuleSet)) return false;
  if (b2 >= candidate.GetBuildingCount() || b3 >= candidate.GetBuildingCount() || b2 == b3) {
    return false;
  }
  UniString second = BuildingText(candidate, b2, false, m_pAllocator);
  const UniString third = BuildingText(candidate, b3, false, m_pAllocator);
  if (second.IsEmpty() || third.IsEmpty() || !HasCjkIdeograph(second) ||
      !HasCjkIdeograph(third) || !IsAsciiDigit(second.CodePointAt(0))) {
    return false;
  }
  // The level is read before b3 is erased from the copy, because the shift of the levels at the
  // end still needs it.
  const std::uint32_t level = candidate.GetBuildingLevel(b3);
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinBuildingsBit, kRuleSet);
  copy.ClearBuildingEntry(b2);
  // Append joins the texts directly, without the word joining that the other rules use.
  second.Append(third);
  copy.SetBuildingElementListText(b2, 1, second);
  EraseBuildingEntry(copy, b3);
  copy.ShiftBuildingLevels(level);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
