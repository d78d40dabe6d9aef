// The Hong Kong country rules: estates and towers that the parser read as
// streets or put on the wrong building level, BLK numbers and PHASE words
// inside a building name, building names split over two or three levels, a
// building number that is the house number, rooms and flats on the first
// sub-building level, the city name given as a locality, unit numbers
// written into the unit name, and a one-character Chinese unit word with
// its building. All use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"

namespace QV {

using namespace country_rules;

namespace {

// The rules that call IsRuleBlocked hand the same set number and bit to AppendRuleCopy. The two
// calls have to agree, or a rule would test a different mark from the one it passes on with its
// copy.
constexpr std::uint32_t kRuleSet = 2;
constexpr std::uint32_t kNumberToStreetBit = 1;
// Three rules pass this bit to AppendRuleCopy: JoinShortBuildingNames, MovePhaseToSecondBuilding
// and JoinNumberedCjkBuildings. They count as one reading for the blocking test, so giving one of
// them a bit of its own changes how they exclude each other.
constexpr std::uint32_t kJoinBuildingsBit = 2;
constexpr std::uint32_t kSubBuildingToBuildingBit = 4;
constexpr std::uint32_t kPhaseBit = 5;
constexpr std::uint32_t kTowerBit = 6;
constexpr std::uint32_t kCityLocalityBit = 7;
constexpr std::uint32_t kCjkUnitBit = 10;
// The unit-number split of sub-building level k uses bit 7 + k.
constexpr std::uint32_t kUnitNumberBitBase = 7;
constexpr std::uint32_t kBlockBit = 11;
constexpr std::uint32_t kRoomBit = 12;
constexpr std::uint32_t kStreetToBuildingBit = 13;
constexpr std::uint32_t kAddedLevel2 = 0x42;
// Entry-fix flag of a phase number that was written as a Roman numeral.
constexpr std::uint32_t kRomanPhase = 0x1000;

UniString BuildingText(const CandidateRecord& c, std::uint64_t b, bool withNumber,
                       ZBRL::Allocator* allocator) {
  // The cast picks the AddressRecord form, which gives the building's text with or without its
  // number. The three-argument form called directly on a candidate is used further down to fetch
  // the number text, so the two are not interchangeable.
  UniString out(allocator);
  static_cast<const AddressRecord&>(c).GetBuildingText(b, out, withNumber, false);
  return out;
}

// Splits a number off `text`: the leading run of digits when the text starts
// with one, else the trailing run; `text` keeps the rest, trimmed. False,
// with nothing changed, when the text neither starts nor ends with a digit.
bool SplitOffNumber(UniString& text, UniString& number) {
  // The leading run wins when both ends hold digits: "12 Flat 3" gives number "12" and text "Flat
  // 3". "Tower 5" gives "5" and "Tower", while "12" alone gives "12" and an empty text. An empty
  // text has no run at either end and returns false.
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  const auto digit = [&text](std::int32_t k) {
    return (CharClassOf(text.CodePointAt(k)) & CC_DIGIT) != 0;
  };
  std::int32_t lead = 0;
  while (lead < n && digit(lead)) ++lead;
  if (lead > 0) {
    // The number is cut out before `text` is overwritten, because `lead` counts positions in the
    // unsplit text.
    number = UniString::ConstructHead(text, lead);
    text = UniString::ConstructSubstring(text, lead, n - lead);
    text.TrimFull();
    return true;
  }
  std::int32_t start = n;
  while (start > 0 && digit(start - 1)) --start;
  if (start == n) return false;
  number = UniString::ConstructSubstring(text, start, n - start);
  text = UniString::ConstructHead(text, start);
  text.TrimFull();
  return true;
}

// True when list 0 of line `n` (counted from 1) of `count` lines ends with
// `text`.
template <typename LineList>
bool LineEndsWith(const LineList& list, std::uint64_t count, std::int64_t n,
                  const UniString& text) {
  // The test for n < 1 has to stand before the subtraction: a zero would pass the comparison with
  // `count` and then wrap to a huge unsigned index. A building without a line, or with a line past
  // the end, does not match.
  if (n < 1 || static_cast<std::uint64_t>(n) > count) return false;
  return list(static_cast<std::uint64_t>(n) - 1).JoinText().EndsWith(text);
}

}  // namespace

bool CountryProcessor::TurnStreetIntoBuilding(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kStreetToBuildingBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  // The refusals come before AppendRuleCopy, so a record that does not fit leaves no extra
  // candidate behind. The change is made on the copy, and `candidate` keeps the street reading
  // beside it. The other rules here follow the same order.
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetToBuildingBit, kRuleSet);
  copy.MoveStreetToBuilding(s1, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::SplitBlockBuilding(CandidateRecord& candidate, std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kBlockBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount()) return false;
  // TakeFirstWord removes the word it returns, so `text` shrinks step by step. "BLK 5 Harbour
  // View" yields "blk", then "5", and leaves "Harbour View" as the name of b1. "BLK A" is refused
  // because the second word must consist of digits.
  UniString text = BuildingText(candidate, b1, false, m_pAllocator);
  UniString word = TakeFirstWord(text);
  word.ToLower();
  word.TrimFull();
  if (!word.EqualsAscii("blk") && !word.EqualsAscii("block")) return false;
  UniString number = TakeFirstWord(text);
  number.TrimFull();
  if (!IsAllDigitClass(number)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBlockBit, kRuleSet);
  copy.SetBuildingElementListText(b1, 1, text);
  // The block becomes a building entry of its own: the word goes into list 1, spelled "Block"
  // whichever form was written, and the number goes into a part of that entry. Both writes use the
  // index that AddBuildingEntry returns.
  const std::uint64_t block = copy.AddBuildingEntry(kAddedLevel2, 0, 0);
  copy.SetBuildingElementListText(block, 1, Ascii(m_pAllocator, "Block"));
  const std::uint64_t part = copy.AddBuildingPart(block);
  copy.SetBuildingPartElementListText(block, part, 0, number);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::PushRoomSubBuildingDown(CandidateRecord& candidate, std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kRoomBit, kRuleSet)) return false;
  if (sb1 >= candidate.GetSubBuildingCount()) return false;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetSubBuildingText(sb1, text, false);
  // The search words below are in lower case, so the text has to be lowered first. This is a local
  // string, and the wording in the record is not changed.
  text.ToLower();
  // Any occurrence counts, inside other words too (FIRM holds "rm").
  bool room = false;
  for (const char* word : {"room", "rm", "flat"}) room = room || text.Find(Ascii(m_pAllocator, word), 0) >= 0;
  if (!room) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kRoomBit, kRuleSet);
  // The room moves to level 2 and an entry without text is added for level 1 in front of it.
  // Sorting comes last because it can change the order of the entries, after which sb1 need no
  // longer point at the room.
  copy.SetSubBuildingLevel(sb1, 2);
  copy.AddSubBuildingEntry(kAddedLevel1, 0, 0);
  copy.SortSubBuildingEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnSubBuildingIntoBuilding(CandidateRecord& candidate, std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kSubBuildingToBuildingBit, kRuleSet)) return false;
  if (sb1 >= candidate.GetSubBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kSubBuildingToBuildingBit, kRuleSet);
  copy.MoveSubBuildingToBuilding(sb1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::SplitBuildingPhase(CandidateRecord& candidate, std::uint64_t building) {
  if (IsRuleBlocked(candidate, kPhaseBit, kRuleSet)) return false;
  if (building >= candidate.GetBuildingCount()) return false;
  // The number is included because the building's parts are cleared further down, and this text is
  // then the one source for what they held. Upper-casing replaces the string itself, so the
  // position found below fits it, and the name is stored in capitals.
  UniString text = BuildingText(candidate, building, true, m_pAllocator);
  text.TrimFull();
  text = Upper(text);
  // The blanks around the word demand text on both sides of it. In "HARBOUR PHASE II" the position
  // is 7, so `left` is "HARBOUR" and the rest, once trimmed and freed of its first word, is "II".
  // A name that starts with PHASE has no blank before it and is refused.
  const std::int32_t at = text.Find(Ascii(m_pAllocator, " PHASE "), 0);
  if (at <= 0) return false;
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  const UniString left = UniString::ConstructHead(text, at);
  UniString number = UniString::ConstructSubstring(text, at, length - at);
  number.TrimFull();
  TakeFirstWord(number);
  number.TrimFull();
  bool roman = false;
  bool parsed = false;
  // Roman numerals are turned into digits before the digit test, so "II" becomes "2" and passes,
  // and the new entry is named "PHASE 2". Text that does not parse stays as it is and has to pass
  // the test by itself.
  const std::uint32_t value = number.ParseRomanNumeral(&parsed);
  if (parsed && value > 0) {
    number = UniString(m_pAllocator);
    number.AssignNumber(value);
    roman = true;
  }
  if (!IsAllDigitClass(number)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kPhaseBit, kRuleSet);
  // The number is already part of `left` or of the phase text. If the parts stayed, it would
  // appear twice.
  copy.ClearBuildingParts(building);
  copy.ClearBuildingEntry(building);
  copy.SetBuildingElementListText(building, 1, left);
  const std::uint64_t phase = copy.AddBuildingEntry(kAddedLevel2, 0, 0);
  UniString name = Ascii(m_pAllocator, "PHASE ");
  name.Append(number);
  copy.SetBuildingElementListText(phase, 1, name);
  // The new entry claims level 2, so the entries from index 1 up to it each go one level further
  // down, while entry 0 keeps its place. With phase == 3, entries 1 and 2 are raised by one. This
  // must happen before the sort, while the indices still hold.
  if (phase == 2 || phase == 3) {
    for (std::uint64_t i = 1; i < phase; ++i) copy.SetBuildingLevel(i, copy.GetBuildingLevel(i) + 1);
  }
  copy.SortBuildingEntriesByLevel();
  if (roman) copy.m_aui32ChangeFlags[0] |= kRomanPhase;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::MoveTowerBuildingLast(CandidateRecord& candidate, std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kTowerBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount()) return false;
  UniString text = BuildingText(candidate, b1, true, m_pAllocator);
  text.TrimFull();
  if (Upper(text).Find(Ascii(m_pAllocator, "TOWER"), 0) < 0) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kTowerBit, kRuleSet);
  // A level one above the count puts the tower behind the others: with two buildings it gets level
  // 3. ShiftBuildingLevels(1) then adjusts the levels, and the sort brings the entries into the
  // resulting order. The levels have to be final before sorting.
  copy.SetBuildingLevel(b1, static_cast<std::uint32_t>(copy.GetBuildingCount()) + 1);
  copy.ShiftBuildingLevels(1);
  copy.SortBuildingEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::DropHongKongLocality(CandidateRecord& candidate, std::uint64_t l1,
                                            std::uint64_t l2) {
  if (IsRuleBlocked(candidate, kCityLocalityBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount() || l2 >= candidate.GetLocalityCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l1, text, false);
  // Removing the white space lets "HONG KONG" and "HONGKONG" pass the same comparison. The whole
  // locality must match, so a longer name that contains the city is kept.
  text.RemoveWhiteSpace();
  if (!text.EqualsAscii("HONGKONG")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kCityLocalityBit, kRuleSet);
  // l2 takes over level 1 while its index is still valid. Removing l1 first could move the entries
  // behind it and make l2 point at another one.
  copy.SetLocalityLevel(l2, 1);
  copy.RemoveLocalityEntry(l1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::SplitSubBuildingNumber(CandidateRecord& candidate, std::uint64_t sb,
                                              std::uint64_t k) {
  // SplitSecondSubBuildingNumber passes k = 2, which gives bit 9. The value must be 1 or 2: 0
  // would give bit 7, used for the city locality, and 3 would give bit 10, used for the Chinese
  // unit rule.
  const std::uint32_t bit = kUnitNumberBitBase + static_cast<std::uint32_t>(k);
  if (IsRuleBlocked(candidate, bit, kRuleSet)) return false;
  if (sb >= candidate.GetSubBuildingCount()) return false;
  if (!candidate.GetSubBuildingElementList(sb, 3).IsEmpty() ||
      !candidate.GetSubBuildingElementList(sb, 2).IsEmpty()) {
    return false;
  }
  UniString name = candidate.GetSubBuildingElementList(sb, 1).JoinText();
  UniString number(m_pAllocator);
  // Two shapes are handled. A name without any part is split here, so "FLAT12" becomes name "FLAT"
  // with a part "12". An entry without a name must have exactly one part, and its text is examined
  // below.
  if (!name.IsEmpty()) {
    if (candidate.GetSubBuildingPartCount(sb) != 0) return false;
    if (!SplitOffNumber(name, number) || number.IsEmpty()) return false;
    CandidateRecord& copy = AppendRuleCopy(candidate, bit, kRuleSet);
    copy.SetSubBuildingElementListText(sb, 1, name);
    const std::uint64_t part = copy.AddSubBuildingPart(sb);
    copy.SetSubBuildingPartElementListText(sb, part, 0, number);
    // This branch alone retires the unsplit record, and it does so after the copy has been made
    // from it. The two branches below leave `candidate` active as a competing reading.
    candidate.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }
  if (candidate.GetSubBuildingPartCount(sb) != 1) return false;
  UniString text(m_pAllocator);
  candidate.GetSubBuildingText(sb, text, true);
  // The split works on a duplicate, and `text` stays whole for the test further down. "A12" puts
  // "A" into list 3 and leaves "12" as the text of part 0.
  UniString rest(text);
  if (SplitOffNumber(rest, number) && !number.IsEmpty()) {
    CandidateRecord& copy = AppendRuleCopy(candidate, bit, kRuleSet);
    copy.SetSubBuildingElementListText(sb, 3, rest);
    copy.SetSubBuildingPartElementListText(sb, 0, 0, number);
    return ApplyCandidateRulesGuarded(copy);
  }
  // Text that gets here has no digit at either end. Without digits and with characters beyond
  // Latin-1 it is a name rather than a number, so it moves to list 1 and the part is cleared.
  // "A1B" and "AB" are both refused.
  if (HasNonLatin1(text) && !HasDigitClass(text)) {
    CandidateRecord& copy = AppendRuleCopy(candidate, bit, kRuleSet);
    copy.SetSubBuildingElementListText(sb, 1, text);
    copy.ClearSubBuildingParts(sb);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessor::SplitSecondSubBuildingNumber(CandidateRecord& candidate, std::uint64_t sb2) {
  return SplitSubBuildingNumber(candidate, sb2, 2);
}

bool CountryProcessor::MoveCjkBuildingToSubBuilding(CandidateRecord& candidate, std::uint64_t sb1,
                                                    std::uint64_t lastBuilding) {
  if (IsRuleBlocked(candidate, kCjkUnitBit, kRuleSet)) return false;
  if (sb1 >= candidate.GetSubBuildingCount() || lastBuilding >= candidate.GetBuildingCount()) {
    return false;
  }
  UniString unit(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetSubBuildingText(sb1, unit, false);
  // The length is tested first, so the code point is read from a text that has one. A single Latin
  // letter, such as unit A, does not qualify.
  if (unit.GetCharLength() != 1 || unit.CodePointAt(0) <= 0xFF) return false;
  const UniString name = BuildingText(candidate, lastBuilding, false, m_pAllocator);
  if (name.IsEmpty() || name.CodePointAt(0) <= 0xFF) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kCjkUnitBit, kRuleSet);
  // The unit steps down to level 2 and the former building goes in front of it at level 1. An
  // index outside the list means there is no moved entry to adjust. Both levels are set before the
  // sort can reorder the entries.
  copy.SetSubBuildingLevel(sb1, 2);
  const std::uint64_t moved = copy.MoveBuildingToSubBuilding(lastBuilding, true);
  if (moved < copy.GetSubBuildingCount()) copy.SetSubBuildingLevel(moved, 1);
  copy.SortSubBuildingEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::MoveBuildingNumberToStreet(CandidateRecord& candidate, std::uint64_t s1,
                                                  std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kNumberToStreetBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || b1 >= candidate.GetBuildingCount()) return false;
  // The name is compared without its number and must match exactly. In "BLOCK 3" the number
  // belongs to the word and cannot be a house number.
  const UniString word = Upper(BuildingText(candidate, b1, false, m_pAllocator));
  if (word.EqualsAscii("BLOCK") || word.EqualsAscii("FLAT") || word.EqualsAscii("PHASE")) {
    return false;
  }
  const UniString text = BuildingText(candidate, b1, true, m_pAllocator);
  const std::int64_t line = candidate.GetBuildingTokenInfo1(b1);
  if (line == 0) return false;
  const AddressRecord& input = m_inputCandidate;
  const auto delivery = [&input](std::uint64_t i) -> const ElementItemList& {
    return input.GetDeliveryAddressLineElementList(i, 0);
  };
  const auto formatted = [&input](std::uint64_t i) -> const ElementItemList& {
    return input.GetFormattedAddressLineElementList(i, 0);
  };
  // The building text, number included, has to close the input line it came from. The line number
  // counts from 1 and is tried against the delivery lines and then the formatted lines; one match
  // is enough. The lines come from the input record, not from the candidate.
  if (!LineEndsWith(delivery, input.deliveryAddressLineEntries.Count(), line, text) &&
      !LineEndsWith(formatted, input.formattedAddressLineEntries.Count(), line, text)) {
    return false;
  }
  // The house number keeps the building number's before- and after-text.
  UniString number(m_pAllocator);
  candidate.GetBuildingText(b1, number, true);
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberToStreetBit, kRuleSet);
  const std::uint64_t part = copy.AddStreetPart(s1, 0, 0);
  copy.SetStreetPartElementListText(s1, part, 0, number);
  copy.ClearBuildingParts(b1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::JoinShortBuildingNames(CandidateRecord& candidate, std::uint64_t b1,
                                              std::uint64_t b2) {
  if (IsRuleBlocked(candidate, kJoinBuildingsBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount() || b2 >= candidate.GetBuildingCount() || b1 == b2) {
    return false;
  }
  const UniString first = BuildingText(candidate, b1, false, m_pAllocator);
  UniString second = BuildingText(candidate, b2, true, m_pAllocator);
  // The limits differ in what they count: b1 may have up to two words without its number, b2 up to
  // two with it. "Harbour Court" and "Block 3" qualify and become "Block 3 Harbour Court", with
  // the text of b2 in front.
  if (first.CountWords() >= 3 || second.CountWords() > 2) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinBuildingsBit, kRuleSet);
  copy.ClearBuildingEntry(b1);
  AppendWord(second, first);
  copy.SetBuildingElementListText(b1, 1, second);
  EraseBuildingEntry(copy, b2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::MovePhaseToSecondBuilding(CandidateRecord& candidate, std::uint64_t b1,
                                                 std::uint64_t b2, std::uint64_t b3) {
  // The dispatcher tests this rule's bit itself before it calls the rule.
  const std::uint64_t count = candidate.GetBuildingCount();
  if (b1 >= count || b2 >= count || b3 >= count) return false;
  UniString phase = candidate.GetBuildingElementList(b1, 3).JoinText();
  if (!Upper(phase).EqualsAscii("PHASE")) return false;
  UniString number(m_pAllocator);
  candidate.GetBuildingText(b1, number, true);
  AppendWord(phase, number);
  UniString rest = BuildingText(candidate, b3, true, m_pAllocator);
  // The texts are gathered from `candidate` before the copy is cleared. With PHASE 1 in b1,
  // "Garden" in b2 and "Tower 5" in b3, b2 becomes "PHASE 1" and b3 becomes "Tower 5 Garden".
  AppendWord(rest, BuildingText(candidate, b2, false, m_pAllocator));
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinBuildingsBit, kRuleSet);
  copy.GetBuildingElementList(b1, 3).Clear();
  copy.ClearBuildingEntry(b2);
  copy.ClearBuildingEntry(b3);
  copy.ClearBuildingParts(b1);
  copy.ClearBuildingParts(b3);
  copy.SetBuildingElementListText(b2, 1, phase);
  copy.SetBuildingElementListText(b3, 1, rest);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::JoinNumberedCjkBuildings(CandidateRecord& candidate, std::uint64_t b2,
                                                std::uint64_t b3) {
  if (IsRuleBlocked(candidate, kJoinBuildingsBit, kRuleSet)) return false;
  if (b2 >= candidate.GetBuildingCount() || b3 >= candidate.GetBuildingCount() || b2 == b3) {
    return false;
  }
  UniString second = BuildingText(candidate, b2, false, m_pAllocator);
  const UniString third = BuildingText(candidate, b3, false, m_pAllocator);
  // The emptiness tests come first because the last test reads the first code point. Both names
  // need an ideograph, and b2 must also begin with an ASCII digit.
  if (second.IsEmpty() || third.IsEmpty() || !HasCjkIdeograph(second) ||
      !HasCjkIdeograph(third) || !IsAsciiDigit(second.CodePointAt(0))) {
    return false;
  }
  // The level is read before b3 is erased, since ShiftBuildingLevels needs it afterwards. The
  // names are joined with Append and not AppendWord, so no blank comes between the Chinese texts.
  const std::uint32_t level = candidate.GetBuildingLevel(b3);
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinBuildingsBit, kRuleSet);
  copy.ClearBuildingEntry(b2);
  second.Append(third);
  copy.SetBuildingElementListText(b2, 1, second);
  EraseBuildingEntry(copy, b3);
  copy.ShiftBuildingLevels(level);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
