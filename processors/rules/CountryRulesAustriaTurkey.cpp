// The country rules of Austria, Turkey, Thailand and Kazakhstan: an
// Austrian house number that carries the door number (12 3) and the
// PARZELLE unit, Turkish street names whose type word or number the parser
// gave a second street, Thai house numbers with a prefix word, two Thai
// street lines and a province at the end of the locality, and Kazakh
// buildings that are numbered streets or a house number written 5/7. All
// use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace country_rules;

namespace {

// Turns one parsed address candidate into a variant in which a misplaced piece of text sits in
// another element. The rules share one path: ask IsRuleBlocked, check the indices, read and test
// the texts, and only then call AppendRuleCopy, edit the copy and return what
// ApplyCandidateRulesGuarded gives for it. Each rejecting return stands before AppendRuleCopy, so
// a rule that does not fit adds no record. IsRuleBlocked and AppendRuleCopy must get the same bit
// and rule set. Entry indices are used up before entries are erased or sorted, since both can
// renumber them.
constexpr std::uint32_t kRuleSet = 2;
// An index argument with this value means that there is no such entry;
// SplitHouseNumberToSubBuilding accepts it for its optional sub-building.
constexpr std::uint64_t kNone = 255;

// Austria
constexpr std::uint32_t kDoorNumberBit = 1;
// Bit numbers repeat from country to country and are distinct only within one country's group, so
// a new rule needs a number that its own group does not use.
constexpr std::uint32_t kParzelleBit = 2;
// Turkey
constexpr std::uint32_t kNameAndTypeBit = 0;
constexpr std::uint32_t kStreetNamesBit = 1;
// Thailand
constexpr std::uint32_t kBareFirstStreetBit = 0;
constexpr std::uint32_t kProvinceBit = 1;
constexpr std::uint32_t kNumberPrefixBit = 2;
constexpr std::uint32_t kTwoStreetsBit = 3;
// Kazakhstan
constexpr std::uint32_t kNumberedBuildingBit = 0;
constexpr std::uint32_t kSlashedNumberBit = 1;

// The street's text without its number, as the record composes it.
UniString StreetTextWithoutNumber(const CandidateRecord& c, std::uint64_t s,
                                  ZBRL::Allocator* allocator) {
  UniString out(allocator);
  // The cast selects the AddressRecord form of GetStreetText, which takes two flags. The one-flag
  // call on the candidate itself is what the Austrian rule uses to read the house number.
  static_cast<const AddressRecord&>(c).GetStreetText(s, out, false, false);
  return out;
}

}  // namespace

// Cuts the house number at its last blank: "12 3" leaves "12" in the street part and puts "3" into
// a new sub-building. With "12 3 4" only "4" moves and "12 3" stays. A number without a blank is
// rejected.
bool CountryProcessor::SplitHouseNumberToSubBuilding(CandidateRecord& candidate, std::uint64_t s1,
                                                     std::uint64_t sb) {
  if (IsRuleBlocked(candidate, kDoorNumberBit, kRuleSet)) return false;
  // The shortened number is written back to part 0 below, so the street must have at least one
  // part.
  if (s1 >= candidate.GetStreetCount() || candidate.GetStreetPartCount(s1) == 0) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(s1, number, false);
  if (number.FindChar(u' ', 0) < 0) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kDoorNumberBit, kRuleSet);
  const UniString door = TakeLastWord(number);
  // A sub-building that is already there goes to level 2 to make room for the door number's entry.
  // The range test runs against the copy before the new entry is added.
  if (sb != kNone && sb < copy.GetSubBuildingCount()) copy.SetSubBuildingLevel(sb, 2);
  const std::uint64_t unit = copy.AddSubBuildingEntry(kAddedLevel1, 0, 1);
  const std::uint64_t part = copy.AddSubBuildingPart(unit);
  copy.SetSubBuildingPartElementListText(unit, part, 0, door);
  copy.SetStreetPartElementListText(s1, 0, 0, number);
  // This is the one rule for these four countries that switches its source candidate off itself.
  // It does so after the copy is made, so the copy cannot pick up the cleared flag.
  candidate.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

// Puts an empty sub-building entry above a unit whose whole text is the word PARZELLE. Case and
// outer blanks do not matter, but "Parzelle 5" fails because the comparison covers the full text.
bool CountryProcessor::PushParzelleSubBuildingDown(CandidateRecord& candidate, std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kParzelleBit, kRuleSet)) return false;
  if (sb1 >= candidate.GetSubBuildingCount()) return false;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetSubBuildingText(sb1, text, false);
  text.TrimFull();
  if (!Upper(text).EqualsAscii("PARZELLE")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kParzelleBit, kRuleSet);
  copy.AddSubBuildingEntry(kAddedLevel1, 0, 0);
  copy.SetSubBuildingLevel(sb1, 2);
  // Sorting comes last because sb1 must still point to the PARZELLE entry when its level is set.
  copy.SortSubBuildingEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

// Treats s2 as the type word of s1: the text of s1 goes to element list 2 of s2, the old text of
// s2 to list 4, and s1 disappears. It applies only if the keyword lookup for the processor's
// country accepts the whole text of s2.
bool CountryProcessor::JoinStreetNameAndType(CandidateRecord& candidate, std::uint64_t s1,
                                             std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kNameAndTypeBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || s2 >= candidate.GetStreetCount() || s1 == s2) {
    return false;
  }
  const UniString name = StreetTextWithoutNumber(candidate, s1, m_pAllocator);
  UniString type = StreetTextWithoutNumber(candidate, s2, m_pAllocator);
  // The lookup gets its own copy, so whatever it does to its argument, the type is stored as it
  // was read.
  UniString key(type);
  if (!IsElementKeyword(key, m_eCountry, 1, false)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNameAndTypeBit, kRuleSet);
  copy.ClearStreetEntry(s2);
  copy.SetStreetElementListText(s2, 2, name);
  copy.SetStreetElementListText(s2, 4, type);
  copy.SetStreetLevel(s2, 1);
  // Erased last, because removing s1 first could shift s2 when s1 is the lower index.
  EraseStreetEntry(copy, s1);
  return ApplyCandidateRulesGuarded(copy);
}

// Joins the name of s1 and the name list of s2 into one name: "Gazi" and "1453. Sokak" become
// "Gazi 1453. Sokak". The second name must hold a digit. Unlike JoinStreetNameAndType it does not
// clear s2, so only list 2 is replaced and its other lists and parts stay.
bool CountryProcessor::JoinStreetNames(CandidateRecord& candidate, std::uint64_t s1,
                                       std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kStreetNamesBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || s2 >= candidate.GetStreetCount() || s1 == s2) {
    return false;
  }
  UniString name = StreetTextWithoutNumber(candidate, s1, m_pAllocator);
  const UniString second = candidate.GetStreetElementList(s2, 2).JoinText();
  if (!HasDigitClass(second)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetNamesBit, kRuleSet);
  AppendWord(name, second);
  copy.SetStreetElementListText(s2, 2, name);
  copy.SetStreetLevel(s2, 1);
  EraseStreetEntry(copy, s1);
  return ApplyCandidateRulesGuarded(copy);
}

// Moves a word that belongs to the street name out of part 0 and puts it in front of the name.
// List 3 is tried first, then the last word of the number, then list 4. With list 3 empty, number
// "12 34" and name "Foo", the result is number "12" and name "34 Foo".
bool CountryProcessor::MoveNumberPrefixToStreetName(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kNumberPrefixBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || candidate.GetStreetPartCount(s1) == 0) return false;
  UniString prefix = candidate.GetStreetPartElementList(s1, 0, 3).JoinText();
  UniString number = candidate.GetStreetPartElementList(s1, 0, 0).JoinText();
  bool fromList4 = false;
  if (prefix.IsEmpty()) {
    if (number.FindChar(u' ', 0) >= 0) {
      prefix = TakeLastWord(number);
    } else {
      prefix = candidate.GetStreetPartElementList(s1, 0, 4).JoinText();
      fromList4 = true;
    }
  }
  // An empty prefix fails both tests, so the rule also ends here when none of the three sources
  // holds a word.
  if (!HasNonLatin1(prefix) && !IsAllDigitClass(prefix)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberPrefixBit, kRuleSet);
  AppendWord(prefix, candidate.GetStreetElementList(s1, 2).JoinText());
  copy.SetStreetElementListText(s1, 2, prefix);
  copy.SetStreetPartElementListText(s1, 0, 0, number);
  copy.GetStreetPartElementList(s1, 0, 3).Clear();
  // List 4 is emptied only when the prefix came from it; otherwise its content was not moved and
  // has to stay.
  if (fromList4) copy.GetStreetPartElementList(s1, 0, 4).Clear();
  return ApplyCandidateRulesGuarded(copy);
}

// Removes s1 and promotes s2 to level 1. Both tests on s1 must agree that it holds nothing,
// because its entry is erased without saving any text.
bool CountryProcessor::DropBareFirstStreet(CandidateRecord& candidate, std::uint64_t s1,
                                           std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kBareFirstStreetBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || s2 >= candidate.GetStreetCount() || s1 == s2) {
    return false;
  }
  if (!candidate.IsStreetEntryBare(s1, false) || candidate.HasStreetContent(s1)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBareFirstStreetBit, kRuleSet);
  copy.SetStreetLevel(s2, 1);
  EraseStreetEntry(copy, s1);
  copy.SortStreetEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

// Joins both streets into one name in the order given by GetStreetTokenInfo2, whatever order the
// caller passed. With 7 for s1 and 3 for s2, the text of s2 comes first; equal values keep s1
// first.
bool CountryProcessor::JoinTwoStreets(CandidateRecord& candidate, std::uint64_t s1,
                                      std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kTwoStreetsBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || s2 >= candidate.GetStreetCount() || s1 == s2) {
    return false;
  }
  const bool inOrder = candidate.GetStreetTokenInfo2(s2) >= candidate.GetStreetTokenInfo2(s1);
  const std::uint64_t first = inOrder ? s1 : s2;
  const std::uint64_t second = inOrder ? s2 : s1;
  UniString text = StreetTextWithoutNumber(candidate, first, m_pAllocator);
  UniString rest(m_pAllocator);
  // Both flags are set here, so the second street's number stays in the joined name, while the
  // first street's text is read without its number.
  static_cast<const AddressRecord&>(candidate).GetStreetText(second, rest, true, true);
  AppendWord(text, rest);
  CandidateRecord& copy = AppendRuleCopy(candidate, kTwoStreetsBit, kRuleSet);
  copy.SetStreetLevel(first, 1);
  copy.ClearStreetEntry(first);
  copy.SetStreetElementListText(first, 2, text);
  EraseStreetEntry(copy, second);
  copy.SortStreetEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

// Cuts one or two words off the end of a Latin-1 locality and makes them the province. The lexicon
// test is on what remains, not on the province. If it knows "Mueang" but not "Mueang Chiang", then
// "Mueang Chiang Mai" gives locality "Mueang" and province "Chiang Mai".
bool CountryProcessor::SplitProvinceFromLocality(CandidateRecord& candidate, std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kProvinceBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount()) return false;
  UniString locality(m_pAllocator);
  candidate.GetLocalityText(l1, locality, false);
  if (HasNonLatin1(locality) || locality.CountWords() < 2) return false;
  UniString province = TakeLastWord(locality);
  if (!IsCountryLexiconWord(m_pAllocator, locality, m_eCountry, 1)) {
    // The second attempt needs another word to take; without this test the locality would be left
    // empty.
    if (locality.FindChar(u' ', 0) < 0) return false;
    UniString word = TakeLastWord(locality);
    AppendWord(word, province);
    province = word;
    if (!IsCountryLexiconWord(m_pAllocator, locality, m_eCountry, 1)) return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kProvinceBit, kRuleSet);
  const std::uint64_t p = copy.AddProvinceEntry(kAddedLevel1);
  copy.SetProvinceElementListText(p, 3, province);
  copy.ClearLocalityEntry(l1);
  copy.SetLocalityElementListText(l1, 1, locality);
  return ApplyCandidateRulesGuarded(copy);
}

// Reads a building such as "Abay 15" as street "Abay" with number "15". The last word must consist
// of digits only.
bool CountryProcessor::TurnNumberedBuildingIntoStreet(CandidateRecord& candidate,
                                                      std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kNumberedBuildingBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount()) return false;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetBuildingText(b1, text, true, false);
  const UniString number = TakeLastWord(text);
  if (!IsAllDigitClass(number)) return false;
  // A remainder that is itself only digits, as in "12 15", gives no street name and is rejected.
  // An empty remainder passes and yields a street with a number but no name.
  if (!text.IsEmpty() && IsAllDigitClass(text)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberedBuildingBit, kRuleSet);
  const std::uint64_t s = copy.AddStreetEntry(kAddedLevel1, 0, 0);
  copy.SetStreetElementListText(s, 2, text);
  const std::uint64_t part = copy.AddStreetPart(s, 0, 0);
  copy.SetStreetPartElementListText(s, part, 0, number);
  EraseBuildingEntry(copy, b1);
  return ApplyCandidateRulesGuarded(copy);
}

// Rebuilds a slashed number from a street without a name and a sub-building: number "5" and unit
// "7" become "5/7". If one side is empty, the other stands alone without a slash.
bool CountryProcessor::JoinSlashedHouseNumber(CandidateRecord& candidate, std::uint64_t s1,
                                              std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kSlashedNumberBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || sb1 >= candidate.GetSubBuildingCount()) return false;
  if (!StreetTextWithoutNumber(candidate, s1, m_pAllocator).IsEmpty()) return false;
  const AddressRecord& record = candidate;
  UniString joined(m_pAllocator);
  record.GetStreetText(s1, joined, true, true);
  UniString unit(m_pAllocator);
  record.GetSubBuildingText(sb1, unit, true);
  if (joined.IsEmpty()) {
    joined = unit;
  } else if (!unit.IsEmpty()) {
    joined.AppendAscii("/");
    joined.Append(unit);
  }
  // The slash is only a guess until the joined text is found in the input lines; "5/7" is not
  // accepted for an input that writes the two numbers apart.
  if (!InputLinesContain(m_inputCandidate, joined)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kSlashedNumberBit, kRuleSet);
  copy.SetStreetElementListText(s1, 2, joined);
  // The number now stands in the name list, so the street parts are cleared to keep it from
  // appearing twice.
  copy.ClearStreetParts(s1);
  EraseSubBuildingEntry(copy, sb1);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
