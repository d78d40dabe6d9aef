// The country rules of the Netherlands, Portugal, Lithuania and Qatar:
// Dutch postal-code letters read as a locality word, house-number ranges
// and numbers at the end of the street name; a Portuguese unit on the
// building's line and a street given on the line after an organization;
// Lithuanian post offices (PSHT) in the delivery-service element; and the
// three Qatari locality words of one line. All use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "refdata/IdSet.h"

namespace QV {

using namespace country_rules;

namespace {

// Reads Dutch, Portuguese, Lithuanian and Qatari addresses in a second way by moving words between
// postal code, street, building, delivery service and locality. Each rule takes its texts from the
// given candidate, edits a copy and lets ApplyCandidateRulesGuarded decide the result.
// MovePostalCodeLettersToLocality and RebuildStreetFromNextLine also compare with
// m_inputCandidate. SplitHouseNumberRange, JoinSubBuildingIntoBuilding and JoinThreeLocalities may
// switch off the source candidate.
constexpr std::uint32_t kRuleSet = 2;
// Stands for no entry where an index is expected, so usable indices must be below 255.
constexpr std::uint64_t kNone = 255;
// Netherlands
constexpr std::uint32_t kPostalLettersBit = 0;
constexpr std::uint32_t kRangeBit = 1;
constexpr std::uint32_t kNameNumberBit = 2;
// Portugal
constexpr std::uint32_t kNextLineBit = 0;
constexpr std::uint32_t kUnitIntoBuildingBit = 1;
// Lithuania
constexpr std::uint32_t kJoinPostOfficeBit = 0;
constexpr std::uint32_t kPostOfficeStreetBit = 1;
// Qatar
constexpr std::uint32_t kThreeLocalitiesBit = 0;
// Street attribute bits: a number word in the name, and the number moved.
constexpr std::uint32_t kNameNumberAttr = 0x80;
constexpr std::uint32_t kNameNumberMovedAttr = 0x40;
// Origin flags of a sub-building that came from its own input element.
constexpr std::uint32_t kSubBuildingElementOrigin = 1024;

// The last '-' of `text`, -1 when none.
std::int32_t LastHyphen(const UniString& text) {
  std::int32_t last = -1;
  for (std::int32_t at = text.FindChar(u'-', 0); at >= 0; at = text.FindChar(u'-', at + 1)) {
    last = at;
  }
  return last;
}

// The delivery-service text normalised as a street field and prepared for
// comparison, as the post-office words are compared.
UniString PostOfficeKey(const ElementNormalizer& normalizer, ZBRL::Allocator* allocator,
                        const UniString& office) {
  UniString key(allocator);
  // A copy is normalised, so the caller's text keeps its spelling for the street it is later put
  // into.
  UniString value(office);
  normalizer.NormalizeField(key, value, 0);
  key.NormalizeForCompare(false);
  return key;
}

}  // namespace

// With code 1234 DE, input code 1234 and locality MEERN, the code becomes 1234 and the locality DE
// MEERN.
bool CountryProcessor::MovePostalCodeLettersToLocality(CandidateRecord& candidate,
                                                       std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kPostalLettersBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount() || candidate.GetPostalCodeCount() == 0 ||
      m_inputCandidate.GetPostalCodeCount() == 0) {
    return false;
  }
  UniString locality(m_pAllocator);
  candidate.GetLocalityText(l1, locality, false);
  UniString code(m_pAllocator);
  candidate.GetPostalCodeText(0, code);
  UniString inputCode(m_pAllocator);
  m_inputCandidate.GetPostalCodeText(0, inputCode);
  if (code.FindChar(u' ', 0) < 0) return false;
  UniString head(code);
  UniString tail = TakeLastWord(head);
  // Only the lengths are compared, not the characters: head 1234 passes with 4321 as input code
  // too, while an input code 1234 DE has seven characters and ends the rule.
  if (head.GetCharLength() != inputCode.GetCharLength()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kPostalLettersBit, kRuleSet);
  copy.SetPostalCodeElementListText(0, 3, head);
  copy.ClearLocalityEntry(l1);
  AppendWord(tail, locality);
  copy.SetLocalityElementListText(l1, 1, tail);
  return ApplyCandidateRulesGuarded(copy);
}

// A number with digits on both sides is first tried without its hyphen. If that does not return
// true and it is no range, the part after the last hyphen is tried as a sub-building: 10-3 is
// tried as 103, then as 10 with sub-building 3.
bool CountryProcessor::SplitHouseNumberRange(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kRangeBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || candidate.GetStreetPartCount(s1) == 0) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(s1, number, false);
  // Neither a missing hyphen (-1) nor a leading one (0) leaves a low part to work with.
  if (number.FindChar(u'-', 0) <= 0) return false;
  const std::int32_t at = LastHyphen(number);
  const std::int32_t length = static_cast<std::int32_t>(number.GetCharLength());
  const UniString low = UniString::ConstructHead(number, at);
  const UniString high = UniString::ConstructSubstring(number, at + 1, length - at - 1);
  bool range = false;
  if (IsAllDigitClass(low) && IsAllDigitClass(high)) {
    const std::uint32_t lo = low.ToUnsigned();
    const std::uint32_t hi = high.ToUnsigned();
    // 10-14 is a range, since 10 is below 14 and both are even; 10-13 and 14-10 are not.
    range = lo < hi && lo % 2 == hi % 2;
    // Written together, a range of one parity reads as one number (10-14 is 1014).
    UniString joined(number);
    joined.RemoveCodePoint(u'-');
    CandidateRecord& copy = AppendRuleCopy(candidate, kRangeBit, kRuleSet);
    copy.SetStreetPartElementListText(s1, 0, 0, joined);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  if (candidate.GetSubBuildingCount() == 0 && !range) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kRangeBit, kRuleSet);
    copy.SetStreetPartElementListText(s1, 0, 0, low);
    copy.AddSubBuilding(high, candidate.GetStreetTokenInfo1(s1));
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // Reached when no copy returned true. A range such as 10-14 keeps the source active; other
  // numbers that get here switch it off, even if an existing sub-building prevented the second
  // try.
  candidate.m_bActive = range ? 1 : 0;
  return false;
}

// The number in the name and the house number change places: LAAN 25 with number 3 becomes 3 LAAN
// with number 25.
bool CountryProcessor::MoveNameNumberToHouseNumber(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kNameNumberBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || candidate.GetStreetPartCount(s1) == 0) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(s1, number, true);
  UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  UniString last = TakeLastWord(name);
  UniString houseNumber(last);
  if (!IsAllDigitClass(last)) {
    // A last word that is not all digits may follow the number: LAAN 25 B gives 25 B, provided
    // that the word before it is all digits.
    const UniString before = TakeLastWord(name);
    if (!IsAllDigitClass(before)) return false;
    houseNumber = before;
    AppendWord(houseNumber, last);
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kNameNumberBit, kRuleSet);
  copy.SetStreetPartElementListText(s1, 0, 0, houseNumber);
  AppendWord(number, name);
  copy.SetStreetElementListText(s1, 2, number);
  // Clears 0x80 and sets 0x40, with the other bits kept: 0x81 becomes 0x41.
  copy.SetStreetAttr1(s1, (copy.GetStreetAttr1(s1) & ~kNameNumberAttr) | kNameNumberMovedAttr);
  return ApplyCandidateRulesGuarded(copy);
}

// The unit goes before the building: LOJA 4 and EDIFICIO SOL become the one building text LOJA 4
// EDIFICIO SOL.
bool CountryProcessor::JoinSubBuildingIntoBuilding(CandidateRecord& candidate, std::uint64_t b1,
                                                   std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kUnitIntoBuildingBit, kRuleSet)) return false;
  if (b1 >= candidate.GetBuildingCount() || sb1 >= candidate.GetSubBuildingCount()) return false;
  const AddressRecord& record = candidate;
  UniString text(m_pAllocator);
  record.GetSubBuildingText(sb1, text, true);
  UniString building(m_pAllocator);
  record.GetBuildingText(b1, building, false, false);
  AppendWord(text, building);
  CandidateRecord& copy = AppendRuleCopy(candidate, kUnitIntoBuildingBit, kRuleSet);
  copy.ClearBuildingEntry(b1);
  copy.SetBuildingElementListText(b1, 1, text);
  EraseSubBuildingEntry(copy, sb1);
  const bool stop = ApplyCandidateRulesGuarded(copy);
  // The origin must equal 1024 as a whole value. Index sb1 is still valid here because the entry
  // was erased in the copy only.
  if (!stop && candidate.GetSubBuildingTokenInfo3(sb1) == kSubBuildingElementOrigin) {
    candidate.m_bActive = 0;
  }
  return stop;
}

// Moves the street to the organization and builds a new street from the localities l2 and l3 and
// the first residue, as far as they stand on the next line. The rule goes on only if the text so
// built begins or ends that input line, or is empty.
bool CountryProcessor::RebuildStreetFromNextLine(CandidateRecord& candidate, std::uint64_t s1,
                                                 std::uint64_t l2, std::uint64_t l3) {
  if (IsRuleBlocked(candidate, kNextLineBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  const std::int64_t line = candidate.GetStreetTokenInfo1(s1);
  const std::int64_t next = line + 1;
  const AddressRecord& input = m_inputCandidate;
  // Both the street's line and the one after it must exist: with three lines, numbers 0 and 1
  // pass, 2 does not.
  if (line < 0 || next >= static_cast<std::int64_t>(input.formattedAddressLineEntries.Count())) {
    return false;
  }
  const UniString lineText =
      input.GetFormattedAddressLineElementList(static_cast<std::uint64_t>(line), 0).JoinText();
  // Gives an empty text for kNone, an index out of range or a locality on another line, so the
  // code below tests only for empty texts.
  const auto localityOnNextLine = [&](std::uint64_t l) {
    UniString text(m_pAllocator);
    if (l != kNone && l < candidate.GetLocalityCount() &&
        candidate.GetLocalityTokenInfo1(l) == next) {
      candidate.GetLocalityText(l, text, false);
    }
    return text;
  };
  const UniString a2 = localityOnNextLine(l2);
  const UniString a3 = localityOnNextLine(l3);
  std::uint64_t residue = kNone;
  UniString res(m_pAllocator);
  for (std::uint64_t i = 0; i < candidate.residueEntries.Count() && residue == kNone; ++i) {
    if (candidate.GetResidueTokenInfo1(i) == next) {
      residue = i;
      candidate.GetResidueText(i, res);
    }
  }
  UniString text(m_pAllocator);
  if (a2.IsEmpty() && a3.IsEmpty()) {
    text = res;
  } else {
    if (!a2.IsEmpty() && !a3.IsEmpty()) {
      const bool secondFirst = candidate.GetLocalityTokenInfo2(l2) < candidate.GetLocalityTokenInfo2(l3);
      text = secondFirst ? a2 : a3;
      AppendWord(text, secondFirst ? a3 : a2);
    } else {
      text = a2.IsEmpty() ? a3 : a2;
    }
    if (!res.IsEmpty()) {
      const std::int64_t resOrder = candidate.GetResidueTokenInfo2(residue);
      // It is enough that the residue precedes one of the localities: with orders 1 and 3 for them
      // and 2 for the residue, it is put before both.
      const bool resFirst = (!a2.IsEmpty() && resOrder < candidate.GetLocalityTokenInfo2(l2)) ||
                            (!a3.IsEmpty() && resOrder < candidate.GetLocalityTokenInfo2(l3));
      if (resFirst) {
        UniString joined(res);
        AppendWord(joined, text);
        text = joined;
      } else {
        AppendWord(text, res);
      }
    }
  }
  // An empty text counts as the line's ending.
  if (!text.IsEmpty() && !lineText.EndsWith(text) && !lineText.StartsWith(text)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNextLineBit, kRuleSet);
  copy.MoveStreetToOrganization(s1);
  const std::uint64_t street = copy.AddStreetEntry(kAddedLevel1, 0, 0);
  copy.SetStreetTokenInfo1(street, next);
  copy.SetStreetElementListText(street, 2, text);
  if (!res.IsEmpty()) EraseResidueEntry(copy, residue);
  const std::uint64_t drop3 = a3.IsEmpty() ? kNone : l3;
  const std::uint64_t drop2 = a2.IsEmpty() ? kNone : l2;
  // Removing an entry moves the later ones down, so the higher index goes first: with 1 and 2,
  // removing 1 first would make 2 miss its entry. If only one is set, it lands in higher.
  const std::uint64_t higher = drop3 != kNone && (drop2 == kNone || drop3 > drop2) ? drop3 : drop2;
  const std::uint64_t lower = higher == drop3 ? drop2 : drop3;
  if (higher != kNone) copy.RemoveLocalityEntry(higher);
  if (lower != kNone) copy.RemoveLocalityEntry(lower);
  return ApplyCandidateRulesGuarded(copy);
}

// Applies when the normalised text is PSHT and nothing else; the street receives the text as it
// was read, not the key.
bool CountryProcessor::JoinPostOfficeIntoStreet(CandidateRecord& candidate, std::uint64_t s1,
                                                std::uint64_t ds1) {
  if (IsRuleBlocked(candidate, kJoinPostOfficeBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || ds1 >= candidate.GetDeliveryServiceCount()) return false;
  UniString office(m_pAllocator);
  candidate.GetDeliveryServiceText(ds1, office, false, false);
  const UniString key = PostOfficeKey(m_elementNormalizer, m_pAllocator, office);
  if (!key.EqualsAscii("PSHT")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinPostOfficeBit, kRuleSet);
  copy.ComposeStreetText(s1, office, false);
  // The parts move only to a street without content of its own, and before the delivery service is
  // erased. The test asks the candidate, since the street in the copy was just rewritten.
  if (candidate.GetDeliveryServicePartCount(ds1) != 0 && !candidate.HasStreetContent(s1)) {
    copy.MovePartsFromDeliveryServiceToStreet(ds1, s1);
  }
  EraseDeliveryServiceEntry(copy, ds1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnPostOfficeIntoStreet(CandidateRecord& candidate, std::uint64_t ds1) {
  if (IsRuleBlocked(candidate, kPostOfficeStreetBit, kRuleSet)) return false;
  if (ds1 >= candidate.GetDeliveryServiceCount()) return false;
  UniString office(m_pAllocator);
  candidate.GetDeliveryServiceText(ds1, office, false, false);
  const UniString key = PostOfficeKey(m_elementNormalizer, m_pAllocator, office);
  // The space before PSHT demands something in front of it, so a bare PSHT is left to
  // JoinPostOfficeIntoStreet.
  if (!key.EndsWithAscii(" PSHT")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kPostOfficeStreetBit, kRuleSet);
  const bool hasParts = candidate.GetDeliveryServicePartCount(ds1) != 0;
  const std::uint64_t street = copy.AddStreetEntry(kAddedLevel1, 0, 0);
  copy.SetStreetAttr3(street, hasParts ? 1 : 0);
  if (hasParts) copy.MovePartsFromDeliveryServiceToStreet(ds1, street);
  copy.SetStreetElementListText(street, 2, office);
  EraseDeliveryServiceEntry(copy, ds1);
  return ApplyCandidateRulesGuarded(copy);
}

// Joins the texts in the order l2, l1, l3, so A, B and C become B A C. The copy then loses all its
// localities, including those beyond the three, and gets this one.
bool CountryProcessor::JoinThreeLocalities(CandidateRecord& candidate, std::uint64_t l1,
                                           std::uint64_t l2, std::uint64_t l3) {
  if (IsRuleBlocked(candidate, kThreeLocalitiesBit, kRuleSet)) return false;
  const std::uint64_t count = candidate.GetLocalityCount();
  if (l1 >= count || l2 >= count || l3 >= count) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l2, text, false);
  for (std::uint64_t l : {l1, l3}) {
    UniString part(m_pAllocator);
    candidate.GetLocalityText(l, part, false);
    AppendWord(text, part);
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kThreeLocalitiesBit, kRuleSet);
  while (copy.localityEntries.Count() != 0) copy.RemoveLocalityEntry(copy.localityEntries.Count() - 1);
  copy.AddLocality(text, 0);
  if (!text.IsEmpty() && HasReferenceTables()) {
    UniString key(text);
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    // If the joined text is found in the tables, the source with its separate localities is
    // switched off; the copy is tried either way.
    if (ids.LoadKind(key, 1)) candidate.m_bActive = 0;
  }
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
