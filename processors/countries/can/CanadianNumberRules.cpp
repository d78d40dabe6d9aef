// Canadian rules for unit numbers written together with the civic number
// ("12-345 MAIN ST", "12/345 MAIN", "345 MAIN ST 12B"): each gives the
// other reading of the two numbers.

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "text/CharClass.h"
#include "words/NumberWordSearch.h"

namespace QV {

using namespace CanadianRules;

namespace {

// The number of the first number part of street s (a new part when it has
// none) becomes `number`.
void SetStreetNumber(CandidateRecord& c, std::uint64_t s, const UniString& number) {
  // The text is written to part 0, so a street without parts needs one added first; a street that
  // has parts keeps the later ones untouched.
  if (c.GetStreetPartCount(s) == 0) c.AddStreetPart(s, 0, 0);
  c.SetStreetPartElementListText(s, 0, 0, number);
}

bool HasLetter(const UniString& text) {
  return (text.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0;
}
bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

}  // namespace

// Takes the first word of the name list and tries two readings of it, the second only when the
// rules turn down the first. With "12/345 MAIN" the civic number is first 12345, then 345 with
// unit 12; the name is MAIN in both.
bool CountryProcessorCAN::SplitSlashNumberFromStreetName(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kSplitSlashNumberFromStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString rest = StreetList(c, s1, 2);
  const UniString w = TakeFirst(rest);
  const std::int32_t slash = w.FindChar(u'/', 0);
  // A result below 1 covers both a word without a slash and one that begins with it, where no unit
  // would stand in front. The three fractions are refused because their slash does not part two
  // numbers.
  if (slash < 1 || w.EqualsAscii("1/2") || w.EqualsAscii("1/4") || w.EqualsAscii("3/4")) {
    return false;
  }
  // The check runs on a copy without the slash, so "12/345" passes as 12345 and "12B/345" is
  // refused. The word itself stays whole, since the second reading still has to be cut at the
  // slash.
  UniString digits(w);
  digits.RemoveCodePoint(u'/');
  if (!digits.IsAllDigits()) return false;
  // First reading: one number written with a slash.
  CandidateRecord& n1 = AppendRuleCopy(c, kSplitSlashNumberFromStreetName, kSet);
  // The source candidate is switched off as soon as the rule has a reading to offer, and this
  // method does not switch it on again when both readings fail.
  c.m_bActive = 0;
  n1.SetStreetPartElementListText(s1, n1.AddStreetPart(s1, 0, 0), 0, digits);
  PutStreet(n1, s1, 2, rest);
  n1.m_ui32ElementPositionMarks |= kMarkJoinedNumber;
  if (ApplyCandidateRulesGuarded(n1)) return true;
  // Second reading: unit before the slash, civic number after it.
  CandidateRecord& n2 = AppendRuleCopy(c, kSplitSlashNumberFromStreetName, kSet);
  UniString civic(w);
  // The call changes its second argument: "12/345" gives back 12 as the unit and leaves 345 in
  // civic. That is why civic starts as a copy of the word.
  const UniString unit = UniString::TakeHeadAt(u'/', civic);
  PutStreet(n2, s1, 2, rest);
  AddUnitNumber(n2, kCreatedLevel1, unit);
  n2.SetStreetPartElementListText(s1, n2.AddStreetPart(s1, 0, 0), 0, civic);
  n2.m_ui32ElementPositionMarks |= kMarkJoinedNumber;
  return ApplyCandidateRulesGuarded(n2);
}

// Looks up the unit number in the caller's own input to see what follows it there. If it stands as
// a whole number at the start of a line and hadParts is set, it becomes the civic number;
// otherwise it may only join the street's name.
bool CountryProcessorCAN::ReinterpretSubBuildingNumber(CandidateRecord& c, std::uint64_t s1,
                                                       std::uint64_t u1, bool hadParts) {
  if (IsRuleBlocked(c, kReinterpretSubBuildingNumber, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  UniString num(m_pAllocator);
  c.GetSubBuildingText(u1, num, false);
  // Both the number and the lines are put in upper case, so that a unit "12b" is still found in a
  // line written "12B MAIN".
  num = Upper(num);
  // An empty unit number would start every line: no reading comes of it.
  if (num.IsEmpty()) return false;

  // The first caller line that starts with the unit number.
  const AddressRecord& input = m_inputCandidate;
  UniString line(m_pAllocator);
  bool found = false;
  const auto consider = [&](const UniString& text) {
    // The first match wins, so the order of the calls below is a ranking: delivery address lines,
    // then formatted lines, then the text of the first street.
    if (found) return;
    UniString upper = Upper(text);
    if (upper.StartsWith(num)) {
      line = upper;
      found = true;
    }
  };
  for (std::uint64_t i = 0; i < input.GetDeliveryAddressLineCount(); ++i) {
    consider(input.GetDeliveryAddressLineElementList(i, 0).JoinText());
  }
  for (std::uint64_t i = 0; i < input.GetFormattedAddressLineCount(); ++i) {
    consider(input.GetFormattedAddressLineElementList(i, 0).JoinText());
  }
  if (input.GetStreetCount() != 0) {
    UniString street(m_pAllocator);
    input.GetStreetText(0, street, true, true);
    consider(street);
  }
  // The length of the number is also the index of the character behind it: for 12 in "12-345 MAIN"
  // that is index 2, the hyphen. A line that is no longer than the number has no such character,
  // and after stays 0.
  const std::int32_t at = static_cast<std::int32_t>(num.GetCharLength());
  const bool longer = found && static_cast<std::int32_t>(line.GetCharLength()) > at;
  const std::uint32_t after = longer ? line.CodePointAt(at) : 0;
  // A digit behind the match means that only the front of a longer number was found, as 12 in "123
  // MAIN"; such a unit goes on to the name case below.
  if (longer && !IsDigitCharacter(after) && hadParts) {
    if (ContainsNumberWord(Upper(StreetList(c, s1, 2)))) return false;
    // The unit number is the civic number; the old number joins the name.
    CandidateRecord& n1 = AppendRuleCopy(c, kReinterpretSubBuildingNumber, kSet);
    UniString hn(m_pAllocator);
    c.GetStreetText(s1, hn, true);
    SetStreetNumber(n1, s1, num);
    const UniString pre = StreetList(c, s1, 3);
    const UniString name = StreetList(c, s1, 2);
    PutStreet(n1, s1, 3, UniString(m_pAllocator));
    // With unit 12, old number 345 and name MAIN, the result is number 12 and name "345 MAIN".
    // List 3 is emptied in n1, so its text must go elsewhere: to list 4 when the name and list 4
    // are both empty, otherwise into the name behind the old number. All texts are read from c,
    // which the writes to n1 leave alone.
    if (name.IsEmpty() && !pre.IsEmpty() && c.IsStreetElementListEmpty(s1, 4)) {
      PutStreet(n1, s1, 4, pre);
    } else {
      hn = JoinWithBlank(hn, pre);
      if (!name.IsEmpty()) {
        hn = JoinWithBlank(hn, name);
      } else {
        // Without a name, the text of list 4 takes its place behind the old number, and list 4 is
        // cleared so that the words do not appear twice.
        hn = JoinWithBlank(hn, StreetList(c, s1, 4));
        PutStreet(n1, s1, 4, UniString(m_pAllocator));
      }
    }
    PutStreet(n1, s1, 2, hn);
    EraseSubBuildingEntry(n1, u1);
    n1.ShiftSubBuildingLevels(1);
    if (after != u' ') n1.m_ui32ElementPositionMarks |= kMarkResidueWord;
    if (ApplyCandidateRulesGuarded(n1)) return true;
    // The second reading is tried only for an address with a postal code whose single sub-building
    // has nothing but its number.
    if (c.GetPostalCodeCount() == 0 || c.GetSubBuildingCount() != 1 ||
        !c.AreSubBuildingElementsEmpty(u1)) {
      return false;
    }
    UniString hn2(m_pAllocator);
    c.GetStreetText(s1, hn2, true);
    // A number text that is all digits, such as 345, is a real number and must not be dropped to
    // the residue; nor may one that ends in a directional.
    const UniString tail = UniString::ConstructAfterLast(hn2, u' ');
    if (IsCanadianDirectional(tail) || hn2.IsAllDigits()) return false;
    // The old number is no number: it goes to the residue.
    CandidateRecord& n2 = AppendRuleCopy(c, kReinterpretSubBuildingNumber, kSet);
    const std::uint64_t r = n2.AddResidueEntry(kResidueLevel, 0);
    n2.SetResidueElementListText(r, 0, hn2);
    // The old number has to go before the unit's parts move in, or the street would carry both.
    // The unit entry is erased last because the move still reads it.
    n2.ClearStreetParts(s1);
    n2.MovePartsFromSubBuildingToStreet(u1, s1);
    EraseSubBuildingEntry(n2, u1);
    n2.m_ui32ElementPositionMarks |= kMarkResidueWord;
    return ApplyCandidateRulesGuarded(n2);
  }
  // The unit number belongs to the street's name.
  if ((c.GetSubBuildingAttr1(u1) & 0x1000u) == 0) return false;
  UniString street(m_pAllocator);
  c.AddressRecord::GetStreetText(s1, street, false, false);
  // A street text that already has a digit gets no second number added to its name.
  if (HasDigit(street)) return false;
  const UniString directional = StreetList(c, s1, 6);
  const bool no = directional.EqualsAscii("NO");
  if (!directional.IsEmpty() && !no) return false;
  CandidateRecord& n3 = AppendRuleCopy(c, kReinterpretSubBuildingNumber, kSet);
  // "NO" leaves list 6 and is composed into the street text ahead of the number, so the two calls
  // must keep this order.
  if (no) {
    PutStreet(n3, s1, 6, UniString(m_pAllocator));
    n3.ComposeStreetText(s1, directional, false);
  }
  n3.ComposeStreetText(s1, num, false);
  EraseSubBuildingEntry(n3, n3.GetSubBuildingCount() - 1);
  return ApplyCandidateRulesGuarded(n3);
}

// With number 12 and name "345 MAIN", 345 becomes the civic number, 12 the unit and MAIN the name.
// An index u1 past the last sub-building is allowed: an entry is then added.
bool CountryProcessorCAN::SplitUnitAndCivicNumber(CandidateRecord& c, std::uint64_t s1,
                                                  std::uint64_t u1) {
  if (IsRuleBlocked(c, kSplitUnitAndCivicNumber, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = StreetList(c, s1, 2);
  if (name.FindChar(u' ', 0) < 0) return false;
  const UniString first = TakeFirst(name);
  if (!first.IsAllDigits()) return false;
  const bool unit = u1 < c.GetSubBuildingCount();
  const bool unitNumbered = unit && c.GetSubBuildingPartCount(u1) != 0;
  // A unit that already has a number is accepted only if it has no other elements, carries the
  // 0x1000 attribute and shares the street's first token value, because its number will be moved
  // into the street text.
  if (unitNumbered && (!c.AreSubBuildingElementsEmpty(u1) ||
                       (c.GetSubBuildingAttr1(u1) & 0x1000u) == 0 ||
                       c.GetSubBuildingTokenInfo1(u1) != c.GetStreetTokenInfo1(s1))) {
    return false;
  }
  // "12 345 MAIN": unit 12 ... read the other way round, 345 the civic
  // number and the old number the unit.
  CandidateRecord& n = AppendRuleCopy(c, kSplitUnitAndCivicNumber, kSet);
  PutStreet(n, s1, 2, name);
  if (unitNumbered) {
    UniString text(m_pAllocator);
    c.AddressRecord::GetSubBuildingText(u1, text, true);
    // The unit's former number is saved in the street text here, since part 0 of the unit is
    // overwritten below.
    if (!text.IsEmpty()) n.ComposeStreetText(s1, text, false);
  }
  UniString hn(m_pAllocator);
  c.GetStreetText(s1, hn, true);
  std::uint64_t target = u1;
  if (!unit) target = n.AddSubBuildingEntry(0x1, 0, 0);
  if (n.GetSubBuildingPartCount(target) == 0) n.AddSubBuildingPart(target);
  n.SetSubBuildingPartElementListText(target, 0, 0, hn);
  SetStreetNumber(n, s1, first);
  // Part 0 may still hold list 2 from the old number, which would otherwise stay attached to the
  // new one.
  n.GetStreetPartElementList(s1, 0, 2).Clear();
  n.m_ui32ElementPositionMarks |= kMarkUnitSplit;
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::MoveTrailingNumberToSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                                          std::uint64_t u1) {
  if (IsRuleBlocked(c, kMoveTrailingNumberToSubBuilding, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  UniString name = StreetList(c, s1, 2);
  const UniString last = TakeLast(name);
  if (!last.IsAllDigits()) return false;
  CandidateRecord& n = AppendRuleCopy(c, kMoveTrailingNumberToSubBuilding, kSet);
  PutStreet(n, s1, 2, name);
  // The number gets a new part of its own, so numbers the sub-building already has are kept.
  n.SetSubBuildingPartElementListText(u1, n.AddSubBuildingPart(u1), 0, last);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::MergeLeadingSubBuildings(CandidateRecord& c, std::uint64_t s1,
                                                   std::uint64_t u1, std::uint64_t u2) {
  if (IsRuleBlocked(c, kMergeLeadingSubBuildings, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  // Either list 2 or list 4 may be filled, but not both.
  if (!c.IsStreetElementListEmpty(s1, 2) && !c.IsStreetElementListEmpty(s1, 4)) return false;
  // The unit u1 is tried first, with a level shift of 1; u2 follows with a shift of 2 only if u1
  // does not succeed.
  if (MergeLeadingSubBuildingIntoStreet(c, s1, u1, 1)) return true;
  return MergeLeadingSubBuildingIntoStreet(c, s1, u2, 2);
}

bool CountryProcessorCAN::MergeLeadingSubBuildingIntoStreet(CandidateRecord& c, std::uint64_t s1,
                                                            std::uint64_t u, std::uint64_t level) {
  if (IsRuleBlocked(c, kMergeLeadingSubBuildings, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u >= c.GetSubBuildingCount()) return false;
  if (!c.AreSubBuildingElementsEmpty(u) ||
      c.GetSubBuildingTokenInfo3(u) != c.GetStreetTokenInfo3(s1) ||
      c.GetSubBuildingTokenInfo1(u) != c.GetStreetTokenInfo1(s1) ||
      static_cast<std::uint64_t>(c.GetSubBuildingTokenInfo2(u)) >=
          static_cast<std::uint64_t>(c.GetStreetTokenInfo2(s1))) {
    return false;
  }
  // The unit written before the street in the same run is its number.
  CandidateRecord& n = AppendRuleCopy(c, kMergeLeadingSubBuildings, kSet);
  c.m_bActive = 0;
  // An old civic number is put in front of the name before its parts are cleared: unit 12, number
  // 345 and name MAIN become number 12 and name "345 MAIN".
  if (c.GetStreetPartCount(s1) != 0) {
    UniString hn(m_pAllocator);
    c.GetStreetText(s1, hn, true);
    PutStreet(n, s1, 2, JoinWithBlank(hn, StreetList(c, s1, 2)));
    n.ClearStreetParts(s1);
  }
  n.MovePartsFromSubBuildingToStreet(u, s1);
  EraseSubBuildingEntry(n, u);
  // This flag belongs to the processor, not to the candidate, and stays set here even if the rules
  // then refuse n.
  m_bUnitNumberAdjusted = 1;
  n.ShiftSubBuildingLevels(static_cast<std::uint32_t>(level));
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::SplitLetteredUnitFromStreetName(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kSplitLetteredUnitFromStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = StreetList(c, s1, 2);
  if (name.FindChar(u' ', 0) < 0) return false;
  const UniString letter = TakeLast(name);
  // Only a single character is looked at; a longer or empty word gives 0, which fails both letter
  // ranges.
  const std::uint32_t l = letter.GetCharLength() == 1 ? letter.CodePointAt(0) : 0;
  const bool ascii = (l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z');
  // A second blank is required after the letter is taken off, so "MAIN 12 B" gives unit "12 B" and
  // name MAIN, while "12 B" alone is refused because no name would remain.
  if (!ascii || name.FindChar(u' ', 0) < 0) return false;
  const UniString num = TakeLast(name);
  if (!num.IsAllDigits()) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSplitLetteredUnitFromStreetName, kSet);
  AddUnitNumber(n, kCreatedLevel1, JoinWithBlank(num, letter));
  PutStreet(n, s1, 2, name);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorCAN::MoveTrailingUnitToSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                                        std::uint64_t u1) {
  if (IsRuleBlocked(c, kMoveTrailingUnitToSubBuilding, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  UniString name = StreetList(c, s1, 2);
  UniString w = TakeLast(name);
  UniString acc(w);
  // Walks back from the end of the name, collecting words of digits until one mixes letters and
  // digits. A word of letters only ends the search, so "MAIN ST 12" is refused at ST. The loop
  // condition guarantees that a name is left when a unit is split off.
  while (!name.IsEmpty()) {
    if (HasLetter(w)) {
      if (!HasDigit(w)) return false;
      // "MAIN 12B 3": "12B 3" is the unit, in the order written.
      CandidateRecord& n = AppendRuleCopy(c, kMoveTrailingUnitToSubBuilding, kSet);
      PutStreet(n, s1, 2, name);
      n.SetSubBuildingElementListText(u1, 1, acc);
      return ApplyCandidateRulesGuarded(n);
    }
    if (!HasDigit(w) || name.FindChar(u' ', 0) < 0) return false;
    w = TakeLast(name);
    // Words are taken from the end, so each goes in front of those collected: 3, then "12B 3".
    acc = JoinWithBlank(w, acc);
  }
  return false;
}

}  // namespace QV
