// Candidate rules that move a house number between the street name and
// the number: a number that belongs to the street text (a route number, a
// highway name) is folded into it, a name ending in digits whose number
// holds only letters gives its digits to the number ("MAIN ST 12" with "B"
// becomes "MAIN ST" with "12B"), a letter written after the number is a
// word of the name or a compass direction ("12 N"), and a one-letter word
// before the name belongs to the number ("A MAIN" 12 becomes "MAIN" 12 A).

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"
#include "processors/rules/RuleTextTests.h"
#include "processors/results/StringProbes.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

using candidate_rules::CarriesRuleBit;
using candidate_rules::HasDigit;
using candidate_rules::HasCharAboveLatin1;
using candidate_rules::SetHouseNumber;
using candidate_rules::StreetListText;
using RuleTexts::JoinedWithBlank;

namespace {

// Each rule tests one candidate, and where it applies appends a copy with AppendRuleCopy, edits
// that copy and hands it to ApplyCandidateRulesGuarded, whose result it returns. IsRuleBlocked is
// asked first, with the same bit and set number that AppendRuleCopy later gets, and a street index
// past the list ends the rule with false. The given candidate stays beside the copy as a second
// reading, unless a rule clears its m_bActive. It is still used after the append, so appending
// must leave references to existing records valid.
constexpr std::uint32_t kNumberIntoTextBit = 0;    // rule set 0
constexpr std::uint32_t kNumberIntoNameBit = 6;    // rule set 1
// Bit 0 is also kNumberIntoTextBit; only the set number passed with it keeps the two rules apart.
constexpr std::uint32_t kLetterSuffixBit = 0;      // rule set 1
constexpr std::uint32_t kLetterNumberBit = 1;      // rule set 1
// Shares bit 1 of set 1 with kLetterNumberBit, so for the same candidate IsRuleBlocked is asked
// the same question by both rules.
constexpr std::uint32_t kLetterWordBit = 1;        // rule set 1
// Correction flag: a letter or number was joined to another text.
constexpr std::uint32_t kLetterJoined = 0x40;
constexpr std::int16_t kStreetTypeWords = 1;

// An empty text passes, because the loop never runs; callers that need at least one letter must
// test for that themselves.
bool IsAsciiLetters(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) return false;
  }
  return true;
}

}  // namespace

bool CountryProcessor::RuleStreetNumberIntoStreetText(CandidateRecord& candidate,
                                                      std::uint64_t a, std::uint64_t u,
                                                      bool sameLine) {
  if (IsRuleBlocked(candidate, kNumberIntoTextBit, 0)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  const std::int32_t c = m_eCountry;
  if (m_eProcessMode == kProcessFastCompletion || c == Country::kRUS || c == Country::kTUR) {
    return false;
  }
  if ((c == Country::kESP && (CarriesRuleBit(candidate, 2, 2) || CarriesRuleBit(candidate, 2, 10))) ||
      (c == Country::kNLD && CarriesRuleBit(candidate, 2, 1))) {
    return false;
  }
  if (c == Country::kAUT && sameLine && candidate.GetBuildingCount() > 0 &&
      candidate.GetBuildingTokenInfo1(0) == candidate.GetStreetTokenInfo1(a)) {
    return false;
  }
  // Two methods of one name are used here: the three-argument GetStreetText fills the house
  // number, while the one called through AddressRecord fills the street's text.
  UniString number(m_pAllocator);
  candidate.GetStreetText(a, number, true);
  UniString street(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, street, false, false);
  // The digit test covers only texts within Latin-1, so a Taiwanese street in Chinese characters
  // goes on even when it ends in a digit.
  if ((c == Country::kAUT || c == Country::kBRA || c == Country::kTWN) &&
      !HasCharAboveLatin1(street) && EndsWithDigit(street)) {
    return false;  // the number is already part of the text
  }
  if (c == Country::kCOL && EndsWithTwoNumberWords(street)) return false;

  const bool hadParts = candidate.GetStreetPartCount(a) > 0;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberIntoTextBit, 0);
  UniString name = StreetListText(candidate, a, 2);
  // The digits are appended without a blank, so "RN 8" with 14 becomes "RN 814", and the street
  // parts are cleared so that 14 does not also remain as the house number. A name such as "RUE DE
  // PARIS", whose last word is no number, takes the ordinary fold instead.
  if (c == Country::kFRA && number.IsAllDigits() && !sameLine &&
      candidate.GetStreetElementList(a, 4).IsEmpty()) {
    if (UniString::ConstructLastWord(name).IsAllDigits()) {
      // "RN 8" with the number 14: a French route number written apart.
      name.Append(number);
      copy.SetStreetElementListText(a, 2, name);
      copy.ClearStreetParts(a);
      copy.m_aui32ChangeFlags[0] |= kLetterJoined;
    } else {
      copy.FoldHouseNumberIntoStreet(a, false);
    }
  } else {
    copy.FoldHouseNumberIntoStreet(a, false);
    // A long number with a prefix was more likely a number than a name.
    if (m_bMaxHouseNumberDigits != 0 && m_bSetUpIncomplete == 0 && hadParts &&
        !candidate.GetStreetPartElementList(a, 0, 2).IsEmpty()) {
      UniString probe(m_pAllocator, number);
      if (IsOverlongHouseNumber(probe)) candidate.m_bActive = 0;
    }
  }
  if (sameLine && u < copy.GetSubBuildingCount() &&
      (copy.GetSubBuildingAttr3(u) & 0x10) == 0 &&
      (c != Country::kBRA || (copy.GetSubBuildingElementList(u, 2).IsEmpty() &&
                              copy.GetSubBuildingElementList(u, 3).IsEmpty()))) {
    // The sub-building read on the street's line gives its number.
    UniString unit(m_pAllocator);
    copy.AddressRecord::GetSubBuildingText(u, unit, false);
    unit.TrimSimple();
    if (!unit.IsEmpty()) copy.ComposeStreetText(a, unit, false);
    // The unit's text and parts must be taken over before the erase, because entry u is gone from
    // the copy afterwards.
    copy.MovePartsFromSubBuildingToStreet(u, a);
    EraseSubBuildingEntry(copy, u);
    copy.ShiftSubBuildingLevels(1);
  } else if (c == Country::kFRA && copy.GetResidueCount() > 0) {
    const UniString residue = copy.GetResidueElementList(0, 0).JoinText();
    // The old number now belongs to the street text, so a first residue made only of digits can
    // serve as the house number. It is erased from the residue so that the same digits do not
    // stand in two places.
    if (residue.IsAllDigits()) {
      SetHouseNumber(copy, a, residue);
      EraseResidueEntry(copy, 0);
    }
  }
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleNumberIntoName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kNumberIntoNameBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  const std::int32_t c = m_eCountry;
  const UniString name = StreetListText(candidate, a, 2);
  // Only names really written in characters above Latin-1 are refused; a Japanese street in Latin
  // letters still goes through the rule.
  if (HasCharAboveLatin1(name) && (c == Country::kJPN || c == Country::kCHN ||
                                   c == Country::kKOR || c == Country::kTWN)) {
    return false;
  }
  if (c == Country::kCOL && EndsWithTwoNumberWords(name)) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(a, number, true);
  // Brazil is exempt because its highway names themselves end in digits, as "BR 101" does.
  if (EndsWithDigit(name) && c != Country::kBRA) return false;
  if (c == Country::kBRA) {
    // In Brazil the number joins only a highway's name ("BR 101" with the
    // kilometre number): an ordinary street ("RUA AUGUSTA" 1500) keeps its
    // house number, and the candidate that holds it stays active.
    UniString head(m_pAllocator, name);
    // TakeLastWord shortens head, so for "BR 101" it yields "101" and leaves "BR", which is then
    // tested in its place. "BR101" is one word and is tested directly, and a name of just "101"
    // leaves head empty and fails.
    UniString last = UniString::TakeLastWord(head);
    if (last.IsAllDigits() && !head.IsEmpty()) last = UniString::ConstructLastWord(head);
    if (!last.StartsWithAscii("BR")) return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberIntoNameBit, 1);
  // "BR 101" with the number 45 becomes "BR 101 45"; clearing the parts keeps 45 from staying on
  // as the house number.
  copy.SetStreetElementListText(a, 2, JoinedWithBlank(name, number));
  copy.ClearStreetParts(a);
  // The street has just lost its parts, so a lone sub-building with no element texts, whose token
  // info matches the street's and does not come before it, hands over its own. The parts must move
  // before the entry is erased.
  if (copy.GetSubBuildingCount() == 1 &&
      copy.GetSubBuildingTokenInfo3(0) == copy.GetStreetTokenInfo3(a) &&
      copy.GetSubBuildingTokenInfo1(0) == copy.GetStreetTokenInfo1(a) &&
      copy.GetSubBuildingTokenInfo2(0) >= copy.GetStreetTokenInfo2(a) &&
      copy.AreSubBuildingElementsEmpty(0)) {
    copy.MovePartsFromSubBuildingToStreet(0, a);
    EraseSubBuildingEntry(copy, 0);
  }
  // Concerns names in one word, such as "BR101", on a street that also fills element list 3: there
  // the unfolded reading is dropped.
  if (c == Country::kBRA && name.FindChar(u' ', 0) < 0 &&
      !candidate.GetStreetElementList(a, 3).IsEmpty()) {
    candidate.m_bActive = 0;
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Splits a number text such as "12 N" into "12" and "N" and tries several places for the letter,
// each in its own copy, returning true at the first run that succeeds. Later readings are
// therefore reached only when the earlier ones came back false.
bool CountryProcessor::RuleNumberLetterSuffix(CandidateRecord& candidate, std::uint64_t a,
                                              bool noPrefix, bool noSuffix) {
  if (IsRuleBlocked(candidate, kLetterSuffixBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  const std::int32_t c = m_eCountry;
  UniString n(m_pAllocator);
  candidate.GetStreetText(a, n, false);
  // For Thailand the letter may sit in the first part's element list 4 instead of in the number
  // text, so "12" and "B" are joined to "12 B" before the split. The part count is checked first
  // because the lambda reads part 0.
  const bool thaiLetters = c == Country::kTHA && candidate.GetStreetPartCount(a) > 0 && [&] {
    const UniString d = candidate.GetStreetPartElementList(a, 0, 4).JoinText();
    return !HasDigit(d) && IsAsciiLetters(d);
  }();
  if (thaiLetters) n = JoinedWithBlank(n, candidate.GetStreetPartElementList(a, 0, 4).JoinText());
  // Upper-casing lets the A to Z test accept small letters too, and means the letter is written
  // into the copies as a capital. With "12 N" the length is 4, so the blank is expected at index 2
  // and the letter at index 3.
  n.ToUpper();
  const std::int32_t len = static_cast<std::int32_t>(n.GetCharLength());
  if (len <= 2 || n.CodePointAt(len - 2) != u' ' || n.CodePointAt(len - 1) < u'A' ||
      n.CodePointAt(len - 1) > u'Z') {
    return false;
  }
  const UniString letter = UniString::ConstructRight(n, 1);
  const UniString number = UniString::ConstructLeft(n, len - 2);
  const UniString name = StreetListText(candidate, a, 2);
  const UniString pre = StreetListText(candidate, a, 3);

  if (c == Country::kFRA) {
    bool letterCopy = false;
    if (noPrefix) {
      UniString rest(m_pAllocator, name);
      UniString first = UniString::TakeFirstWord(rest);
      first.ToUpper();
      if (first.EqualsAscii("CHEM")) {
        // "CHEM" is the abbreviated type word of the given street itself.
        candidate.SetStreetElementListText(a, 3, UniString::ConstructFirstWord(name));
        candidate.SetStreetElementListText(a, 2, rest);
        return false;
      }
      letterCopy = true;
    } else {
      UniString upper(m_pAllocator, pre);
      upper.ToUpper();
      if (upper.EqualsAscii("CHEZ")) {
        letterCopy = true;
      } else if (candidate.GetStreetElementList(a, 2).IsEmpty()) {
        // A reading kept for ranking only: the type word is the name.
        CandidateRecord& kept = AppendRuleCopy(candidate, kLetterSuffixBit, 1);
        SetHouseNumber(kept, a, number);
        kept.SetStreetElementListText(a, 2, JoinedWithBlank(pre, name));
        // A full candidate list ends the rule with true, although this copy was never run.
        // Otherwise letterCopy is still false and control goes on to the reading that puts the
        // letter into the name.
        if (!IsCandidateCountWithinLimit()) return true;
      } else {
        return false;
      }
    }
    if (letterCopy) {
      // bis, ter and quater stay with the number.
      if (letter.EqualsAscii("B") || letter.EqualsAscii("T") || letter.EqualsAscii("Q")) {
        return false;
      }
      CandidateRecord& copy = AppendRuleCopy(candidate, kLetterSuffixBit, 1);
      // List 3 is about to be overwritten by the letter, so "CHEZ" has to move into the name
      // first: "12 R", "CHEZ" and "MARCEL" give 12, "R" and "CHEZ MARCEL".
      if (!noPrefix) copy.SetStreetElementListText(a, 2, JoinedWithBlank(pre, name));
      SetHouseNumber(copy, a, number);
      copy.SetStreetElementListText(a, 3, letter);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }

  {
    // The letter is the first word of the name.
    CandidateRecord& copy = AppendRuleCopy(candidate, kLetterSuffixBit, 1);
    SetHouseNumber(copy, a, number);
    if (noPrefix) {
      copy.SetStreetElementListText(a, 2, JoinedWithBlank(letter, name));
      // The letter came from this list and now starts the name, so it must not stay in both.
      if (thaiLetters) copy.GetStreetPartElementList(a, 0, 4).Clear();
    } else {
      // "12 N" with "AVENUE" and "PARIS" gives the name "N AVENUE PARIS". If there is no name and
      // no suffix, the letter itself becomes the name and "AVENUE" moves to list 4. Either way
      // list 3 is emptied afterwards, as its text now stands elsewhere.
      if (!name.IsEmpty() || !noSuffix) {
        copy.SetStreetElementListText(a, 2,
                                      JoinedWithBlank(JoinedWithBlank(letter, pre), name));
      } else {
        copy.SetStreetElementListText(a, 4, pre);
        copy.SetStreetElementListText(a, 2, letter);
      }
      copy.GetStreetElementList(a, 3).Clear();
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }

  if (c == Country::kAUS || c == Country::kCAN || c == Country::kGBR || c == Country::kNZL ||
      c == Country::kUSA) {
    // The letter is a compass direction after the name.
    const bool compass = letter.EqualsAscii("E") || letter.EqualsAscii("N") ||
                         letter.EqualsAscii("S") || letter.EqualsAscii("W");
    const UniString post = StreetListText(candidate, a, 6);
    // The letter replaces the whole of list 6, so any text there other than "NO" rules this
    // reading out.
    if (compass && (post.IsEmpty() || post.EqualsAscii("NO"))) {
      CandidateRecord& copy = AppendRuleCopy(candidate, kLetterSuffixBit, 1);
      SetHouseNumber(copy, a, number);
      copy.SetStreetElementListText(a, 6, letter);
      copy.m_aui32ChangeFlags[0] |= kLetterJoined;
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  return false;
}

bool CountryProcessor::RuleLetterNumberFromName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kLetterNumberBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  UniString letters(m_pAllocator);
  candidate.GetStreetText(a, letters, false);
  // Empty letters pass as well, so a street "MAIN ST 12" without a number gives "MAIN ST" with 12.
  if (!IsAsciiLetters(letters)) return false;
  UniString name = StreetListText(candidate, a, 2);
  // TakeLastWord removes the word from name, so what is left is the street name written to the
  // copy below.
  UniString number = UniString::TakeLastWord(name);
  if (!number.IsAllDigits()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kLetterNumberBit, 1);
  copy.SetStreetElementListText(a, 2, name);
  number.Append(letters);
  SetHouseNumber(copy, a, number);
  copy.m_aui32ChangeFlags[0] |= kLetterJoined;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleLetterWordToNumber(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kLetterWordBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  const std::int32_t c = m_eCountry;
  UniString p = StreetListText(candidate, a, 3);
  UniString r = StreetListText(candidate, a, 2);
  // With list 3 empty the letter is cut from the name, so "A MAIN" leaves "MAIN" in r; otherwise r
  // stays the full name.
  if (p.IsEmpty()) p = UniString::TakeFirstWord(r);
  if (c == Country::kFRA && p.EqualsAscii("R")) return false;
  if (p.GetCharLength() != 1 || HasDigit(p)) return false;
  UniString n(m_pAllocator);
  candidate.GetStreetText(a, n, false);
  // A number that already ends in a letter, such as "12 B", does not get a second one.
  if (!EndsWithDigit(n)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kLetterWordBit, 1);
  UniString rest(m_pAllocator, r);
  const UniString first = UniString::TakeFirstWord(rest);
  UniString w(m_pAllocator, first);
  w.ToUpper();
  // Once the letter is gone the next word may be a street type: "A RUE VERTE" with 12 gives "RUE"
  // in list 3, "VERTE" as the name and "12 A" as the number. In the other branch list 3 is
  // cleared, because the letter may have come from there.
  if (IsElementKeyword(w, c, kStreetTypeWords, true) ||
      (c == Country::kFRA && w.EqualsAscii("SQU"))) {
    copy.SetStreetElementListText(a, 3, first);
    copy.SetStreetElementListText(a, 2, rest);
  } else {
    copy.SetStreetElementListText(a, 2, r);
    copy.GetStreetElementList(a, 3).Clear();
  }
  SetHouseNumber(copy, a, JoinedWithBlank(n, p));
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
