// The Chinese country rules: buildings that name the street, districts and
// cities written into the street or given as a Latin province, the 市 suffix
// of short city names and localities written in two scripts. All use rule
// set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace country_rules;

namespace {

// Reassigns Chinese address text between street, building, sub-building, locality and province.
// Each rule first rejects blocked or unsuitable candidates, then edits a copy from AppendRuleCopy
// and hands it to ApplyCandidateRulesGuarded, whose result it returns. Script decides many cases:
// text above U+00FF counts as Chinese, the rest as Latin. Chinese pieces are joined without a
// blank, unlike the Latin names of other countries. Several rules still read the source candidate
// after the copy exists, so AppendRuleCopy must leave that reference valid.
constexpr std::uint32_t kRuleSet = 2;
// China
constexpr std::uint32_t kUnnamedStreetBit = 0;
constexpr std::uint32_t kStreetFromBuildingBit = 1;
constexpr std::uint32_t kBareStreetBit = 3;
constexpr std::uint32_t kPrefixStreetBit = 4;
constexpr std::uint32_t kLatinProvinceBit = 5;
constexpr std::uint32_t kStreetLikeLocalityBit = 6;
constexpr std::uint32_t kCitySuffixBit = 7;
constexpr std::uint32_t kMixedScriptBit = 8;
constexpr std::uint32_t kCjkBuildingBit = 9;

// A digit that starts the house number of a Chinese street text.
bool IsNumberStart(std::uint32_t cp) {
  // Besides ASCII digits this takes the Roman numeral characters U+2160 to U+217F and the
  // fullwidth digits U+FF10 to U+FF19. Chinese numerals are left out, so the 三 in 三里屯路12号 stays
  // part of the name.
  return IsAsciiDigit(cp) || (cp >= 0x2160 && cp <= 0x217F) || (cp >= 0xFF10 && cp <= 0xFF19);
}

UniString Words(const ElementItemList& list) { return list.JoinText(); }

}  // namespace

// Uses the building text as the name of a street that has none. Only name list 2 is written, so
// street parts such as a house number stay with the new name.
bool CountryProcessor::MoveBuildingToUnnamedStreet(CandidateRecord& candidate, std::uint64_t s1,
                                                   std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kUnnamedStreetBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || b1 >= candidate.GetBuildingCount()) return false;
  const AddressRecord& record = candidate;
  UniString street(m_pAllocator);
  record.GetStreetText(s1, street, false, false);
  if (!street.IsEmpty()) return false;
  UniString building(m_pAllocator);
  record.GetBuildingText(b1, building, false, false);
  CandidateRecord& copy = AppendRuleCopy(candidate, kUnnamedStreetBit, kRuleSet);
  // Cleared after the copy is made, so the copy cannot take over the inactive state. The other
  // Chinese rules leave this flag of the source alone.
  candidate.m_bActive = 0;
  copy.SetStreetElementListText(s1, 2, building);
  EraseBuildingEntry(copy, b1);
  return ApplyCandidateRulesGuarded(copy);
}

// Joins building and sub-building into one text and cuts it before the first number character:
// 三里屯路 and 12号 give street 三里屯路 with number 12号. Both source entries are erased. The building must
// contain a character above U+00FF.
bool CountryProcessor::MakeStreetFromBuildingAndSubBuilding(CandidateRecord& candidate,
                                                            std::uint64_t b1, std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kStreetFromBuildingBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount() || sb1 >= candidate.GetSubBuildingCount()) return false;
  const AddressRecord& record = candidate;
  UniString building(m_pAllocator);
  record.GetBuildingText(b1, building, false, false);
  UniString unit(m_pAllocator);
  record.GetSubBuildingText(sb1, unit, false);
  // Blanks are dropped only from a unit with ideographs; a purely Latin unit keeps its word
  // breaks.
  if (HasCjkIdeograph(unit) && unit.FindChar(u' ', 0) >= 0) unit.RemoveCodePoint(u' ');
  if (!HasNonLatin1(building)) return false;
  building.Append(unit);
  const std::int32_t length = static_cast<std::int32_t>(building.GetCharLength());
  // The value length stands for "no number found" and also keeps the loop going; the first hit
  // ends it. For 三里屯路12号 length is 7 and digit becomes 4.
  std::int32_t digit = length;
  for (std::int32_t k = 0; k < length && digit == length; ++k) {
    if (IsNumberStart(building.CodePointAt(k))) digit = k;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetFromBuildingBit, kRuleSet);
  const std::uint64_t street = copy.AddStreetEntry(kAddedLevel1, 0, 0);
  if (digit < length) {
    // The number must be cut out before the next line shortens building, which would lose the
    // tail.
    const UniString number = UniString::ConstructSubstring(building, digit, length - digit);
    building = UniString::ConstructHead(building, digit);
    const std::uint64_t part = copy.AddStreetPart(street, 0, 0);
    copy.SetStreetPartElementListText(street, part, 0, number);
  }
  copy.SetStreetElementListText(street, 2, building);
  EraseBuildingEntry(copy, b1);
  EraseSubBuildingEntry(copy, sb1);
  return ApplyCandidateRulesGuarded(copy);
}

// Overwrites the street's name list with the locality text and removes the locality. No test here
// checks that the street has no name, so the caller has to choose a street whose name may be
// replaced.
bool CountryProcessor::MoveLocalityToBareStreet(CandidateRecord& candidate, std::uint64_t s1,
                                                std::uint64_t l3) {
  if (IsRuleBlocked(candidate, kBareStreetBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || l3 >= candidate.GetLocalityCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l3, text, true);
  CandidateRecord& copy = AppendRuleCopy(candidate, kBareStreetBit, kRuleSet);
  copy.SetStreetElementListText(s1, 2, text);
  copy.RemoveLocalityEntry(l3);
  return ApplyCandidateRulesGuarded(copy);
}

// Puts the locality directly in front of the street text, so 朝阳区 and 建国路 become 朝阳区建国路. The street
// is cleared and refilled with the joined text.
bool CountryProcessor::PrefixStreetWithLocality(CandidateRecord& candidate, std::uint64_t s1,
                                                std::uint64_t l3) {
  if (IsRuleBlocked(candidate, kPrefixStreetBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || l3 >= candidate.GetLocalityCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l3, text, true);
  UniString street(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetStreetText(s1, street, false, false);
  text.Append(street);
  // The joined text must occur in an input line, which shows that the two pieces were written
  // together and were only parted by the parsing.
  if (!InputLinesContain(m_inputCandidate, text)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kPrefixStreetBit, kRuleSet);
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 2, text);
  copy.RemoveLocalityEntry(l3);
  return ApplyCandidateRulesGuarded(copy);
}

// Builds a city from a province in Latin script by adding SHI without a blank: "BEIJING" becomes
// "BEIJINGSHI". The former locality l1 drops to level 2 beneath it and the province entry goes
// away.
bool CountryProcessor::MakeCityFromLatinProvince(CandidateRecord& candidate, std::uint64_t l1,
                                                 std::uint64_t p1) {
  if (IsRuleBlocked(candidate, kLatinProvinceBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount() || p1 >= candidate.GetProvinceCount()) return false;
  UniString province = Words(candidate.GetProvinceElementList(p1, 3));
  // List 3 has priority; list 0 serves only when list 3 is empty. If both are empty the rule ends.
  if (province.IsEmpty()) province = Words(candidate.GetProvinceElementList(p1, 0));
  if (province.IsEmpty() || HasNonLatin1(province)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kLatinProvinceBit, kRuleSet);
  province.AppendAscii("SHI");
  const std::uint64_t city = copy.AddLocalityEntry(kAddedLevel1);
  copy.SetLocalityElementListText(city, 1, province);
  copy.SetLocalityLevel(l1, 2);
  EraseProvinceEntry(copy, p1);
  // Sorting waits until l1 has been used, because it can change the index of that entry.
  copy.SortLocalityEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

// Moves a locality that ends in an English street word to the street. If the record has exactly
// one street, that street may be changed too; with none or several, the locality is simply moved.
bool CountryProcessor::MoveStreetLikeLocalityToStreet(CandidateRecord& candidate,
                                                      std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kStreetLikeLocalityBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount()) return false;
  UniString locality = Words(candidate.GetLocalityElementList(l1, 1));
  // Normalizing and cutting affect only this local text; the later move works on the record's own
  // entry.
  locality.NormalizeForCompare(true);
  if (locality.FindChar(u' ', 0) < 0) return false;
  UniString word = Upper(TakeLastWord(locality));
  // The keyword is looked up for Great Britain and not for m_eCountry, since the word tested here
  // is Latin text.
  if (HasNonLatin1(word) || !IsElementKeyword(word, Country::kGBR, 1, false)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetLikeLocalityBit, kRuleSet);
  if (candidate.GetStreetCount() == 1) {
    UniString type = Words(candidate.GetStreetElementList(0, 4));
    // Without a separate type in list 4, the last word of the name serves as the type.
    if (type.IsEmpty()) type = UniString::ConstructLastWord(Words(candidate.GetStreetElementList(0, 2)));
    type = Upper(type);
    if (candidate.GetBuildingCount() == 0 && !HasNonLatin1(type) &&
        IsElementKeyword(type, Country::kGBR, 3, false)) {
      // The old street ends in a building word and no building exists, so it becomes the building.
      // It moves first, while index 0 still denotes it.
      copy.MoveStreetToBuilding(0, true);
      copy.MoveLocalityToStreet(l1);
    } else {
      UniString street(m_pAllocator);
      static_cast<const AddressRecord&>(candidate).GetStreetText(0, street, false, false);
      street = Upper(street);
      UniString number(m_pAllocator);
      candidate.GetStreetText(0, number, true);
      const bool known = IsCountryLexiconWord(m_pAllocator, street, m_eCountry, 0);
      // The old street is dropped in two cases: its text is a lexicon word, which then returns as
      // a locality, or it has only a number. With number "88" and locality "Nanjing Road", the
      // result is street "Nanjing Road" with number "88".
      if (known || (!number.IsEmpty() && street.IsEmpty())) {
        EraseStreetEntry(copy, 0);
        const std::uint64_t s = copy.MoveLocalityToStreet(l1);
        if (known) copy.AddLocality(street, 0);
        // The number was read from the source before the erase and is attached to the moved street
        // only if the returned index is valid.
        if (s < copy.GetStreetCount()) {
          const std::uint64_t part = copy.AddStreetPart(s, 0, 0);
          copy.SetStreetPartElementListText(s, part, 0, number);
        }
      } else {
        // The old street is a real street of its own, so it stays beside the new one.
        copy.MoveLocalityToStreet(l1);
      }
    }
  } else {
    copy.MoveLocalityToStreet(l1);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Appends 市 to a name of at most two characters: 上海 becomes 上海市, while a three-character name is
// rejected. An empty name fails the script test.
bool CountryProcessor::AddCitySuffixToLocality(CandidateRecord& candidate, std::uint64_t locality,
                                               std::uint64_t k) {
  if (IsRuleBlocked(candidate, kCitySuffixBit, kRuleSet)) return false;
  if (locality >= candidate.GetLocalityCount()) return false;
  UniString text = Words(candidate.GetLocalityElementList(locality, 1));
  if (!HasNonLatin1(text) || text.GetCharLength() > 2) return false;
  text.Append(UniString::ConstructFromUnitsCounted(u"\u5E02", 1));
  CandidateRecord& copy = AppendRuleCopy(candidate, kCitySuffixBit, kRuleSet);
  copy.SetLocalityElementListText(locality, 1, text);
  // The flag is set on the copy only and records which kind of call made it: 4 when k is 1,
  // otherwise 8.
  copy.m_ui32ProcessorFlags |= k == 1 ? 4u : 8u;
  return ApplyCandidateRulesGuarded(copy);
}

// Splits a locality at its first blank when exactly one side has characters above U+00FF. That
// side stays the city and the other becomes the province: both "北京 Beijing" and "Beijing 北京" give
// city 北京 and province "Beijing".
bool CountryProcessor::SplitMixedScriptLocality(CandidateRecord& candidate, std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kMixedScriptBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount()) return false;
  UniString rest = Words(candidate.GetLocalityElementList(l1, 1));
  const UniString head = TakeFirstWord(rest);
  // Nothing after the first blank means a single word, which has no second script to split off.
  if (rest.IsEmpty()) return false;
  const bool restWide = HasNonLatin1(rest);
  const bool headWide = HasNonLatin1(head);
  if (restWide == headWide) return false;
  // Both references point to the local texts, so they stay valid while the locality in the copy is
  // overwritten.
  const UniString& city = restWide ? rest : head;
  const UniString& province = restWide ? head : rest;
  CandidateRecord& copy = AppendRuleCopy(candidate, kMixedScriptBit, kRuleSet);
  copy.SetLocalityElementListText(l1, 1, city);
  const std::uint64_t p = copy.AddProvinceEntry(kAddedLevel1);
  copy.SetProvinceElementListText(p, 3, province);
  return ApplyCandidateRulesGuarded(copy);
}

// Moves a building with ideographs to the locality. The sub-building is optional: an index out of
// range does not reject the rule but only skips the second step.
bool CountryProcessor::MoveCjkBuildingToLocality(CandidateRecord& candidate, std::uint64_t s1,
                                                 std::uint64_t b1, std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kCjkBuildingBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || b1 >= candidate.GetBuildingCount()) return false;
  UniString building(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetBuildingText(b1, building, false, false);
  if (!HasCjkIdeograph(building)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kCjkBuildingBit, kRuleSet);
  copy.MoveBuildingToLocality(b1, candidate.IsBuildingElementListEmpty(b1, 0));
  // A unit without elements of its own and with exactly one part holds just a number, which goes
  // to the street. The tests read the source, whose entries the move above has not touched.
  if (sb1 < candidate.GetSubBuildingCount() && candidate.AreSubBuildingElementsEmpty(sb1) &&
      candidate.GetSubBuildingPartCount(sb1) == 1) {
    // The part has to leave the unit before the unit is erased, or it would be lost with it.
    copy.MovePartsFromSubBuildingToStreet(sb1, s1);
    EraseSubBuildingEntry(copy, sb1);
  }
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
