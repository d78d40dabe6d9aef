// The Spanish country rules. Spanish street lines often carry the type word
// as "C/" inside the name, add a further name in parentheses, run the house
// number and the unit into the name (MAYOR 12 2 IZQ), or give a floor as a
// building named PLANTA. Each rule recognises one such writing and derives
// a candidate with the elements rearranged; all use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace country_rules;

namespace {

// Derives candidates from Spanish street and building texts by cutting words out of an element
// list and storing them in another. A rule checks its bit with IsRuleBlocked, takes the text from
// the given candidate, makes a copy marked with the same bit and passes it to
// ApplyCandidateRulesGuarded. A true result ends the rule at once. Several rules hold more than
// one attempt, and after a false result the next attempt starts from a new copy of the given
// candidate, not from the refused one.
constexpr std::uint32_t kRuleSet = 2;
constexpr std::uint32_t kPlantaBit = 0;
constexpr std::uint32_t kParenthesisBit = 1;
constexpr std::uint32_t kNumberAndUnitBit = 2;
constexpr std::uint32_t kCalleBit = 3;
constexpr std::uint32_t kNumberWordBit = 10;
// Passed as a sub-building index to say that there is none. The rules also compare the index with
// the count, so an index past the end is treated the same way.
constexpr std::uint32_t kNone = 255;
// The rule flag of a candidate whose street words a rule rewrote.
constexpr std::uint32_t kStreetWordsRewritten = 0x40;
// Entry-fix flags: a parenthesised text became a building or a locality.
constexpr std::uint32_t kParenthesisBuilding = 0x1000;
constexpr std::uint32_t kParenthesisLocality = 0x8;
// Level flags of the second sub-building of the PLANTA rule.
constexpr std::uint32_t kPlantaSubBuildingLevel = 0x402;
// A street name has at most this many words worth looking at.
constexpr int kMaxNumberWords = 64;

// A number word: digits only, or 'N' followed by anything ending in a digit.
bool IsNumberWord(const UniString& x) {
  // Keeps the index n - 1 below from becoming -1.
  if (x.IsEmpty()) return false;
  if (IsAllDigitClass(x)) return true;
  const std::int32_t n = static_cast<std::int32_t>(x.GetCharLength());
  // Only the first and last characters are looked at: "N12" and "NORTE2" pass, while "12B" and a
  // lone "N" do not. The N must be upper case.
  return x.CodePointAt(0) == 'N' && IsAsciiDigit(x.CodePointAt(n - 1));
}

// A text made only of separators becomes empty.
void DropLeadingSeparators(UniString& text) {
  std::int32_t k = 0;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  while (k < n && IsSeparatorCharacter(text.CodePointAt(k))) ++k;
  if (k > 0) text = UniString::ConstructSubstring(text, k, n - k);
}

// At least one character is kept, so a text made only of separators shrinks to its first character
// and does not become empty.
void DropTrailingSeparators(UniString& text) {
  std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t keep = n;
  while (keep > 1 && IsSeparatorCharacter(text.CodePointAt(keep - 1))) --keep;
  if (keep < n) text = UniString::ConstructHead(text, keep);
}

}  // namespace

// Tries two separate repairs: first the abbreviation is cut out of the name, then, if nothing was
// cut or the rules returned false, a type field that says no more than "calle" is emptied. The
// second copy still has the name as it was given.
bool CountryProcessor::RemoveCalleAbbreviation(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kCalleBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  const std::uint32_t length = name.GetCharLength();
  // Each form includes a blank, so the letters are removed only at a word edge: "C/ MAYOR" becomes
  // "MAYOR", but "C/MAYOR" without a blank stays as it is.
  for (const char* form : {" C/", " c/", "C/ ", "c/ "}) name.RemoveAll(Ascii(m_pAllocator, form));
  // Removing can only shorten the text, so a smaller length shows that a form was found.
  if (name.GetCharLength() < length) {
    name.CollapseRuns(u' ');
    CandidateRecord& copy = AppendRuleCopy(candidate, kCalleBit, kRuleSet);
    copy.SetStreetElementListText(s1, 2, name);
    copy.m_ui32ProcessorFlags |= kStreetWordsRewritten;
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  const UniString type = Upper(candidate.GetStreetElementList(s1, 3).JoinText());
  if (type.EqualsAscii("C") || type.EqualsAscii("C/") || type.EqualsAscii("CALLE")) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kCalleBit, kRuleSet);
    copy.GetStreetElementList(s1, 3).Clear();
    copy.m_ui32ProcessorFlags |= kStreetWordsRewritten;
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

// Cuts the name at the first opening parenthesis and offers the inner text first as a building,
// then as a further locality. "MAYOR (CENTRO)" has the parenthesis at index 6 and gives "MAYOR"
// and "CENTRO".
bool CountryProcessor::SplitParenthesisedStreetText(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kParenthesisBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  const std::int32_t open = name.FindChar(u'(', 0);
  // This covers both a name without a parenthesis and one with fewer than four characters in front
  // of it.
  if (open < 4) return false;
  const std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
  // A name that ends in a digit, such as "MAYOR (CENTRO) 12", is left alone.
  if (IsAsciiDigit(name.CodePointAt(length - 1))) return false;
  UniString rest = UniString::ConstructSubstring(name, open + 1, length - open - 1);
  const std::int32_t restLength = static_cast<std::int32_t>(rest.GetCharLength());
  // The closing parenthesis is optional; it is dropped only if it is the last character.
  if (restLength > 0 && rest.CodePointAt(restLength - 1) == ')') {
    rest = UniString::ConstructHead(rest, restLength - 1);
  }
  name = UniString::ConstructHead(name, open);
  name.TrimFull();
  rest.TrimFull();
  if (candidate.GetBuildingCount() == 0) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kParenthesisBit, kRuleSet);
    copy.SetStreetElementListText(s1, 2, name);
    copy.AddBuilding(rest, 0, 0);
    copy.m_aui32ChangeFlags[0] |= kParenthesisBuilding;
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // Reached when a building exists already or the building reading was refused. The inner text
  // becomes a second locality only beside exactly one present.
  if (candidate.GetLocalityCount() == 1) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kParenthesisBit, kRuleSet);
    copy.SetStreetElementListText(s1, 2, name);
    copy.AddLocality(rest, 0);
    copy.m_aui32ChangeFlags[0] |= kParenthesisLocality;
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

// Reads the last word of the only street's name as the unit and the word before it as the house
// number: "MAYOR 12 IZQ" gives street "MAYOR", number 12 and unit "IZQ".
bool CountryProcessor::SplitStreetNumberAndUnit(CandidateRecord& candidate, std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kNumberAndUnitBit, kRuleSet)) return false;
  const bool hasSubBuilding = sb1 != kNone && sb1 < candidate.GetSubBuildingCount();
  // An existing sub-building is reused only if it holds neither elements nor parts, so nothing in
  // it is overwritten.
  if (hasSubBuilding && (!candidate.AreSubBuildingElementsEmpty(sb1) ||
                         candidate.GetSubBuildingPartCount(sb1) != 0)) {
    return false;
  }
  if (candidate.GetStreetCount() != 1) return false;
  UniString name = candidate.GetStreetElementList(0, 2).JoinText();
  if (name.IsEmpty()) return false;
  const UniString unit = TakeLastWord(name);
  const UniString number = TakeLastWord(name);
  if (!IsAllDigitClass(number)) return false;

  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberAndUnitBit, kRuleSet);
  const std::uint64_t sb = hasSubBuilding ? sb1 : copy.AddSubBuildingEntry(kAddedLevel1, 0, 0);
  UniString upperUnit = Upper(unit);
  // The upper-case form serves only the keyword test; the unit is stored as written, in list 2 if
  // it is a keyword and in list 1 if not.
  copy.SetSubBuildingElementListText(sb, IsElementKeyword(upperUnit, m_eCountry, 4, false) ? 2 : 1,
                                     unit);
  // The street's old parts go to the unit before the new part is added. In the other order the
  // house number just found would move along with them.
  copy.MovePartsFromStreetToSubBuilding(0, sb);
  const std::uint64_t part = copy.AddStreetPart(0, 0, 0);
  copy.SetStreetPartElementListText(0, part, 0, number);
  // Only a name of several words may give up its last one as a type, so a name always remains. The
  // word is taken from a copy, which leaves the name whole if it is no keyword.
  if (name.FindChar(u' ', 0) >= 0) {
    UniString rest(name);
    UniString type = TakeLastWord(rest);
    UniString upperType = Upper(type);
    if (IsElementKeyword(upperType, m_eCountry, 1, false)) {
      name = rest;
      copy.SetStreetElementListText(0, 4, type);
    }
  }
  copy.SetStreetElementListText(0, 2, name);
  return ApplyCandidateRulesGuarded(copy);
}

// Scans the name from its second word for a number word. The words in front stay as the street
// name, the number goes to part 0 and the text behind becomes a unit or a building. "MAYOR 12 2
// IZQ" without a number or sub-building of its own gives street "MAYOR", number 12 and
// sub-building "2 IZQ".
bool CountryProcessor::SplitStreetAtNumberWord(CandidateRecord& candidate, std::uint64_t s1,
                                               std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kNumberWordBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  // Three words are the least that can give a name, a number and a text behind it.
  if (!HasDigitClass(name) || name.CountWords() < 3) return false;
  const bool hasSubBuilding = sb1 != kNone && sb1 < candidate.GetSubBuildingCount();
  UniString head = TakeFirstWord(name);
  const std::int64_t ref = candidate.GetStreetTokenInfo1(s1);
  // A blank must remain so that text follows the word taken next. In "MAYOR ALTA 12" the 12 is the
  // last word and is therefore not split off.
  for (int words = 0; words < kMaxNumberWords && name.FindChar(u' ', 0) >= 0; ++words) {
    UniString word = TakeFirstWord(name);
    // The normalised key is used for testing; the word itself keeps its written form for the
    // output.
    UniString key(word);
    key.NormalizeForCompare(false);
    key.RemoveWhiteSpace();
    if (!IsNumberWord(key)) {
      AppendWord(head, word);
      continue;
    }
    DropLeadingSeparators(name);
    if (candidate.GetStreetPartCount(s1) != 0) {
      UniString number(m_pAllocator);
      candidate.GetStreetText(s1, number, true);
      // If the street already has this very number, the rule ends. A different one is put behind
      // the remaining text, because part 0 is about to be overwritten: with number 5, "2 IZQ"
      // becomes "2 IZQ 5".
      if (number.HasSameUnits(word) || number.HasSameUnits(key)) return false;
      AppendWord(name, number);
    }
    CandidateRecord& copy = AppendRuleCopy(candidate, kNumberWordBit, kRuleSet);
    if (!hasSubBuilding) {
      // The existing sub-building takes the text only if it shares token info 1 and 3 with the
      // street and its token info 2 is not smaller. The new text then goes in front of its own;
      // otherwise the text becomes a building.
      copy.AddSubBuilding(name, ref);
    } else if (candidate.GetSubBuildingTokenInfo1(sb1) == ref &&
               candidate.GetSubBuildingTokenInfo3(sb1) == candidate.GetStreetTokenInfo3(s1) &&
               candidate.GetSubBuildingTokenInfo2(sb1) >= candidate.GetStreetTokenInfo2(s1)) {
      UniString unit(name);
      UniString text(m_pAllocator);
      static_cast<const AddressRecord&>(candidate).GetSubBuildingText(sb1, text, true);
      AppendWord(unit, text);
      copy.ClearSubBuildingEntry(sb1);
      copy.ClearSubBuildingParts(sb1);
      copy.SetSubBuildingElementListText(sb1, 1, unit);
      if (candidate.GetSubBuildingElementList(sb1, 2).Count() == 0) candidate.m_bActive = 0;
    } else {
      copy.AddBuilding(name, ref, 0);
    }
    copy.SetStreetElementListText(s1, 2, head);
    if (copy.GetStreetPartCount(s1) == 0) copy.AddStreetPart(s1, 0, 0);
    DropTrailingSeparators(word);
    UniString number(word);
    if (!IsAllDigitClass(word)) {
      std::int32_t digit = -1;
      const std::int32_t n = static_cast<std::int32_t>(word.GetCharLength());
      // Finds the first digit, where the word is cut: "N12" gives "N" for list 2 and "12" for list
      // 0. A word that starts with a digit is stored whole as the number.
      for (std::int32_t k = 0; k < n && digit < 0; ++k) {
        if (IsAsciiDigit(word.CodePointAt(k))) digit = k;
      }
      if (digit < 0) {
        copy.SetStreetPartElementListText(s1, 0, 2, word);
        number = UniString(m_pAllocator);
      } else if (digit > 0) {
        copy.SetStreetPartElementListText(s1, 0, 2, UniString::ConstructHead(word, digit));
        number = UniString::ConstructSubstring(word, digit, n - digit);
      }
    }
    copy.SetStreetPartElementListText(s1, 0, 0, number);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

// Applies only if the building name is exactly PLANTA, in upper or lower case. The word and the
// building's parts move to the second of two new sub-buildings, while the first is added without
// any text.
bool CountryProcessor::SplitPlantaBuilding(CandidateRecord& candidate, std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kPlantaBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount()) return false;
  const UniString name = candidate.GetBuildingElementList(b1, 1).JoinText();
  if (!Upper(name).EqualsAscii("PLANTA")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kPlantaBit, kRuleSet);
  copy.AddSubBuildingEntry(kAddedLevel1, 0, 0);
  const std::uint64_t floor = copy.AddSubBuildingEntry(kPlantaSubBuildingLevel, 0, 0);
  copy.SetSubBuildingElementListText(floor, 2, name);
  copy.MovePartsFromBuildingToSubBuilding(b1, floor);
  m_bSubBuildingAdded = 1;
  copy.GetBuildingElementList(b1, 1).Clear();
  // Only the name list was emptied, so a building with other elements survives. Its parts have
  // moved already and are not lost with the entry.
  if (copy.AreBuildingElementsEmpty(b1)) EraseBuildingEntry(copy, b1);
  // The given candidate is retired before the copy is tried, so it stays inactive even if the
  // rules return false.
  candidate.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
