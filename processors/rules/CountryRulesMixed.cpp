// The country rules of the Emirates, Austria, Colombia, Egypt, Mexico and
// Singapore: villa names run into a building line, Austrian blocks given as
// buildings, Colombian street numbers (CALLE 45 # 12-30) split between the
// name and the house number, an Egyptian contact line that is the street,
// Mexican house numbers written as letters with a slash or as blocks and
// lots, and Singapore's numbered lanes (GEYLANG LOR 3). All use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace country_rules;

namespace {

// Gives a candidate of one of six countries a second reading of its streets, buildings, contacts
// or units. A rule makes its copy only after its tests have passed, so a refusal adds no
// candidate. The edited copy goes to ApplyCandidateRulesGuarded, except in
// ShiftContactStreetLocality, which only reports whether the candidate limit is reached.
// MoveBlockBuildingToSubBuilding and MoveNumberWordsToStreetName can also switch off the candidate
// they started from.
constexpr std::uint32_t kRuleSet = 2;
constexpr std::uint32_t kFirstBit = 0;
// Rules for different countries share these bits. Rules that can meet on one candidate need
// different bits, or blocking one would block the other.
constexpr std::uint32_t kSecondBit = 1;
// Equal to kColombianWordsJoined but kept in another field: this one goes into
// m_ui32ProcessorFlags, the other into m_aui32ChangeFlags[0].
constexpr std::uint32_t kStreetWordsRewritten = 0x40;
constexpr std::uint32_t kColombianWordsJoined = 0x40;

// An empty text gives true, so the caller tests for empty itself.
bool IsAsciiLetters(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (!IsAsciiLetter(text.CodePointAt(static_cast<std::int32_t>(i)))) return false;
  }
  return true;
}

// Compares whole values, not bits: 5 gives false although it holds both 1 and 4.
bool IsLineOrElementKind(std::uint32_t flags) { return flags == 1 || flags == 4; }

}  // namespace

// Cuts the building text in front of ALVORADA: VILLA 7 ALVORADA leaves ALVORADA in entry b1 and
// adds VILLA 7 as a building of its own with the same token info.
bool CountryProcessor::SplitVillaBuilding(CandidateRecord& candidate, std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kFirstBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount()) return false;
  const AddressRecord& record = candidate;
  UniString text(m_pAllocator);
  record.GetBuildingText(b1, text, true, false);
  text = Upper(text);
  if (!UniString::ConstructBeforeFirst(text, u' ').EqualsAscii("VILLA")) return false;
  // VILLA and its space take indices 0 to 5, so a search from 7 needs at least one character in
  // between. VILLA ALVORADA, with the word at 6, is left alone.
  const std::int32_t at = text.Find(Ascii(m_pAllocator, "ALVORADA"), 7);
  if (at < 0) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstBit, kRuleSet);
  UniString name(m_pAllocator);
  record.GetBuildingText(b1, name, false, false);
  UniString left(m_pAllocator);
  UniString right(m_pAllocator);
  name.SplitAt(at, left, right);
  copy.ClearBuildingEntry(b1);
  copy.SetBuildingElementListText(b1, 1, right);
  const std::int32_t n = static_cast<std::int32_t>(left.GetCharLength());
  if (n > 0 && IsSeparatorCharacter(left.CodePointAt(n - 1))) left = UniString::ConstructHead(left, n - 1);
  copy.AddBuilding(left, candidate.GetBuildingTokenInfo1(b1), 0);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::MoveBlockBuildingToSubBuilding(CandidateRecord& candidate,
                                                      std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kFirstBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount()) return false;
  const AddressRecord& record = candidate;
  UniString text(m_pAllocator);
  record.GetBuildingText(b1, text, false, false);
  UniString word = Upper(UniString::ConstructBeforeFirst(text, u' '));
  word.TrimFull();
  if (!word.EqualsAscii("BLOCK")) return false;
  // Without a sub-building there is nothing to order the block against: no
  // copy is made.
  if (candidate.GetSubBuildingCount() != 1) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstBit, kRuleSet);
  // Index 0 is the one existing unit, so its level is set before the block is moved in. The unit
  // at 2 and the block at 1 give the sort below its order.
  copy.SetSubBuildingLevel(0, 2);
  UniString unit(m_pAllocator);
  record.GetSubBuildingText(0, unit, false);
  unit = Upper(unit);
  unit.TrimFull();
  // The source is switched off only if the whole unit text is one of these words, and only after
  // the copy was taken from it.
  if (unit.EqualsAscii("STIEGE") || unit.EqualsAscii("HAUS")) candidate.m_bActive = 0;
  const std::uint64_t block = copy.MoveBuildingToSubBuilding(b1, true);
  if (block < copy.GetSubBuildingCount()) copy.SetSubBuildingLevel(block, 1);
  copy.SortSubBuildingEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

// For name CALLE and number 45 A 12-30, the number is read as 45 A 12 30. The name takes 45 and
// then A without a space, which gives CALLE 45A with house number 12 30.
bool CountryProcessor::MoveNumberWordsToStreetName(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kFirstBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || candidate.GetStreetPartCount(s1) == 0) return false;
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  UniString number = candidate.GetStreetPartElementList(s1, 0, 0).JoinText();
  number.ReplaceCodePoint(u'-', u' ');
  number.ReplaceCodePoint(u'/', u' ');
  number.TrimFull();
  if (number.FindChar(u' ', 0) < 0) return false;
  const UniString first = TakeFirstWord(number);
  if (!HasDigitClass(first)) return false;

  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstBit, kRuleSet);
  if (IsLineOrElementKind(candidate.GetStreetTokenInfo3(s1))) candidate.m_bActive = 0;
  AppendWord(name, first);
  name.TrimFull();
  const UniString next = UniString::ConstructBeforeFirst(number, u' ');
  if (!next.IsEmpty() && next.GetCharLength() <= 2 && !HasDigitClass(next) &&
      IsAsciiLetters(next)) {
    name.Append(next);
    // The result is not needed; the call takes the letters out of the number, so that they do not
    // stand in both texts.
    TakeFirstWord(number);
  }
  if (JoinColombianStreetWords(name)) copy.m_aui32ChangeFlags[0] |= kColombianWordsJoined;
  copy.SetStreetElementListText(s1, 2, name);
  if (!copy.IsStreetPartElementListEmpty(s1, 0, 2)) {
    copy.GetStreetPartElementList(s1, 0, 2).Clear();
    copy.m_aui32ChangeFlags[0] |= kColombianWordsJoined;
  }
  number.TrimFull();
  copy.SetStreetPartElementListText(s1, 0, 0, number);
  return ApplyCandidateRulesGuarded(copy);
}

// Name 45A 12 SUR becomes 12 45A SUR: the first word must hold both letters and digits, the second
// at least a digit.
bool CountryProcessor::SwapLeadingStreetNumbers(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kSecondBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  const UniString first = TakeFirstWord(name);
  if (!HasLetterClass(first) || !HasDigitClass(first)) return false;
  UniString second = TakeFirstWord(name);
  // One word with neither letters nor digits, such as a lone #, is passed over and does not come
  // back in the new name.
  if (!HasLetterClass(second) && !HasDigitClass(second)) second = TakeFirstWord(name);
  if (!HasDigitClass(second)) return false;
  UniString text(second);
  AppendWord(text, first);
  AppendWord(text, name);
  CandidateRecord& copy = AppendRuleCopy(candidate, kSecondBit, kRuleSet);
  copy.SetStreetElementListText(s1, 2, text);
  copy.m_ui32ProcessorFlags |= kStreetWordsRewritten;
  return ApplyCandidateRulesGuarded(copy);
}

// Three texts move on one place: the contact becomes the street name, the street text a new
// locality, and the old locality goes to the residue. Both the street text and the contact's last
// word must be lexicon words of the country.
bool CountryProcessor::ShiftContactStreetLocality(CandidateRecord& candidate, std::uint64_t street,
                                                  std::uint64_t contact, std::uint64_t locality) {
  if (IsRuleBlocked(candidate, kFirstBit, kRuleSet)) return false;
  if (street >= candidate.GetStreetCount() || contact >= candidate.GetContactCount() ||
      locality >= candidate.GetLocalityCount()) {
    return false;
  }
  const AddressRecord& record = candidate;
  UniString streetText(m_pAllocator);
  record.GetStreetText(street, streetText, false, false);
  UniString contactText(m_pAllocator);
  record.GetContactText(contact, contactText);
  const UniString last = UniString::ConstructAfterLast(contactText, u' ');
  if (!IsCountryLexiconWord(m_pAllocator, streetText, m_eCountry, 0) ||
      !IsCountryLexiconWord(m_pAllocator, last, m_eCountry, 0)) {
    return false;
  }
  // The copy is not dispatched; past the limit no copy is made at all.
  if (!IsCandidateCountWithinLimit()) return true;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstBit, kRuleSet);
  copy.MoveLocalityToResidue(locality, false);
  const std::uint64_t l = copy.AddLocalityEntry(kAddedLevel1);
  copy.SetLocalityElementListText(l, 1, streetText);
  EraseContactEntry(copy, contact);
  copy.ClearStreetEntry(street);
  copy.SetStreetElementListText(street, 2, contactText);
  // True tells that the limit is now reached, not that the copy was accepted. The test is repeated
  // because the copy itself may have used the last place.
  return !IsCandidateCountWithinLimit();
}

// Name HIDALGO B/ with number 12 becomes name HIDALGO with house number B/12. The last word must
// be exactly one ASCII letter and a slash.
bool CountryProcessor::JoinLetterSlashHouseNumber(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kFirstBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || candidate.GetStreetPartCount(s1) == 0) return false;
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  UniString word = TakeLastWord(name);
  // The number with its before- and after-text: a number such as 25 BIS is
  // no plain house number to put the letter before.
  UniString number(m_pAllocator);
  candidate.GetStreetText(s1, number, true);
  if (!IsAllDigitClass(number) || word.GetCharLength() != 2 || word.CodePointAt(1) != u'/' ||
      !IsAsciiLetter(word.CodePointAt(0))) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstBit, kRuleSet);
  word.Append(number);
  copy.SetStreetElementListText(s1, 2, name);
  copy.SetStreetPartElementListText(s1, 0, 0, word);
  return ApplyCandidateRulesGuarded(copy);
}

// Building M 5, unit L and its number 3 are joined to M 5L3 and, without spaces, to M5L3, which
// becomes a house number of the street.
bool CountryProcessor::MakeHouseNumberFromBuildingUnits(CandidateRecord& candidate,
                                                        std::uint64_t s1, std::uint64_t b1,
                                                        std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kSecondBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || b1 >= candidate.GetBuildingCount() ||
      sb1 >= candidate.GetSubBuildingCount()) {
    return false;
  }
  const AddressRecord& record = candidate;
  UniString building(m_pAllocator);
  record.GetBuildingText(b1, building, true, false);
  UniString unit(m_pAllocator);
  record.GetSubBuildingText(sb1, unit, false);
  if (candidate.GetSubBuildingPartCount(sb1) != 0) {
    if (candidate.GetBuildingPartCount(b1) != 0 && unit.GetCharLength() == 1 &&
        building.GetCharLength() > 2 && building.CodePointAt(1) == u' ') {
      // Bit 0 of the notes is cleared for a building of the form M 5 with a one-character unit.
      // The field belongs to the processor, so this stays even if the copy is turned down.
      m_ui64ResultNotes &= ~std::uint64_t{1};
    }
    UniString number(m_pAllocator);
    candidate.GetSubBuildingText(sb1, number, true);
    unit.Append(number);
  }
  building.Append(unit);
  building.RemoveCodePoint(u' ');
  CandidateRecord& copy = AppendRuleCopy(candidate, kSecondBit, kRuleSet);
  // A new part is added, so a house number the street already has is not overwritten.
  const std::uint64_t part = copy.AddStreetPart(s1, 0, 0);
  copy.SetStreetPartElementListText(s1, part, 0, building);
  EraseBuildingEntry(copy, b1);
  EraseSubBuildingEntry(copy, sb1);
  copy.ShiftBuildingLevels(1);
  copy.ShiftSubBuildingLevels(1);
  return ApplyCandidateRulesGuarded(copy);
}

// GEYLANG LOR 3 is taken apart from the end: 3, then LOR, then the rest, giving LORONG 3 GEYLANG.
// The short form LOR is written out in the new name.
bool CountryProcessor::MoveLorongToFront(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kFirstBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  UniString street(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetStreetText(s1, street, false, false);
  if (street.FindChar(u' ', 0) < 0) return false;
  const UniString number = TakeLastWord(street);
  // A space must still be left once the number is gone, so LOR 3 without a street name before it
  // is not changed.
  if (street.FindChar(u' ', 0) < 0 || !IsAllDigitClass(number)) return false;
  const UniString word = Upper(TakeLastWord(street));
  if (!word.EqualsAscii("LOR") && !word.EqualsAscii("LORONG")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstBit, kRuleSet);
  copy.m_ui32ProcessorFlags |= kStreetWordsRewritten;
  UniString text = Ascii(m_pAllocator, "LORONG ");
  text.Append(number);
  AppendWord(text, street);
  copy.SetStreetElementListText(s1, 2, text);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
