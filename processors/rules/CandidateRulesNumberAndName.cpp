// Candidate rules on the line between a street's house number and its name:
// a number that belongs to the name (a numbered or ordinal street), a
// number word that stands for digits, and a number descriptor that belongs
// to the name.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/ProcessorUtilities.h"
#include "processors/base/ProcessorWordConstants.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using namespace RuleTexts;

namespace {

constexpr std::uint32_t kNumberAsNameBit = 6;          // set 1 (ISR, MYS)
constexpr std::uint32_t kLeadingNumberBit = 8;         // set 1
constexpr std::uint32_t kTrailingNumberBit = 9;        // set 1
constexpr std::uint32_t kNumberDescriptorBit = 0;      // set 1
constexpr std::uint32_t kNumberWordBit = 2;            // set 1
constexpr std::uint32_t kOrdinalBit = 4;               // set 1

bool IsEnglishSpeaking(std::int32_t country) {
  return country == Country::kAUS || country == Country::kCAN || country == Country::kGBR ||
         country == Country::kNZL || country == Country::kUSA;
}

}  // namespace

bool CountryProcessor::RuleISRNumberAsStreetName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kNumberAsNameBit, 1)) return false;
  if (a >= candidate.streetEntries.Count()) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(a, number, true);
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberAsNameBit, 1);
  copy.SetStreetElementListText(a, 2, number);
  return ApplyCandidateRulesGuarded(copy);
}

namespace {

// The street text with its number moved into the name, on street `a` of a
// fresh copy: every list and part emptied and the name set.
void ReplaceStreetByName(CandidateRecord& copy, std::uint64_t a, const UniString& name) {
  copy.ClearStreetEntry(a);
  copy.ClearStreetParts(a);
  copy.SetStreetElementListText(a, 2, name);
}

}  // namespace

bool CountryProcessor::RuleLeadingNumberIntoStreetName(CandidateRecord& candidate,
                                                       std::uint64_t a) {
  if (IsRuleBlocked(candidate, kLeadingNumberBit, 1)) return false;
  if (a >= candidate.streetEntries.Count()) return false;
  UniString text(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, text, true, true);
  CandidateRecord& copy = AppendRuleCopy(candidate, kLeadingNumberBit, 1);
  ReplaceStreetByName(copy, a, text);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleNZLTrailingNumberIntoStreetName(CandidateRecord& candidate,
                                                           std::uint64_t a) {
  if (IsRuleBlocked(candidate, kTrailingNumberBit, 1)) return false;
  if (a >= candidate.streetEntries.Count()) return false;
  UniString text(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, text, true, false);
  CandidateRecord& copy = AppendRuleCopy(candidate, kTrailingNumberBit, 1);
  ReplaceStreetByName(copy, a, text);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleMYSNumberIntoStreetName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kNumberAsNameBit, 1)) return false;
  if (a >= candidate.streetEntries.Count()) return false;
  UniString name(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, name, false, false);
  // A name that already ends in a digit keeps its number apart.
  if (!name.IsEmpty() && IsAsciiDigit(name.GetUnits()[name.GetUnitLength() - 1])) return false;
  UniString text(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, text, true, false);
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberAsNameBit, 1);
  ReplaceStreetByName(copy, a, text);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleNumberDescriptorIntoStreetName(CandidateRecord& candidate,
                                                          std::uint64_t a) {
  if (IsRuleBlocked(candidate, kNumberDescriptorBit, 1)) return false;
  if (a >= candidate.streetEntries.Count() || candidate.GetStreetPartCount(a) == 0) return false;
  UniString number = candidate.GetStreetPartElementList(a, 0, 0).JoinText();
  if (m_bMaxHouseNumberDigits != 0) {
    UniString probe(number);
    if (IsOverlongHouseNumber(probe)) return false;
  }
  UniString d = candidate.GetStreetPartElementList(a, 0, 2).JoinText();
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberDescriptorBit, 1);
  if (m_eCountry == Country::kCOL && !d.IsEmpty()) {
    UniString key(d);
    key.RemoveCodePoint(u'.');
    key.NormalizeForCompare(true);
    if (key.EqualsAscii("NO")) EmptyText(d);
    copy.m_aui32ChangeFlags[0] |= 0x40;
  }
  UniString name = JoinedWithBlank(copy.GetStreetElementList(a, 2).JoinText(), d);
  if (HasWhiteSpace(number)) {
    const UniString first = UniString::TakeFirstWord(number);
    name = JoinedWithBlank(name, first);
    std::int32_t k = 0;
    const std::int32_t length = static_cast<std::int32_t>(number.GetCharLength());
    while (k < length && IsSeparatorCharacter(number.CodePointAt(k))) ++k;
    number = UniString::ConstructSubstring(number, k, length - k);
    copy.SetStreetPartElementListText(a, 0, 0, number);
    candidate.m_bActive = 0;
  }
  copy.SetStreetElementListText(a, 2, name);
  copy.GetStreetPartElementList(a, 0, 2).Clear();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleNumberWordStreetName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kNumberWordBit, 1)) return false;
  if (a >= candidate.streetEntries.Count()) return false;
  UniString rest = candidate.GetStreetElementList(a, 2).JoinText();
  UniString word = UniString::TakeFirstWord(rest);
  ToUpperIfLower(word);
  const char* digits = word.IsEmpty() ? nullptr : CardinalDigits(word);
  if (digits == nullptr) return false;
  UniString number(m_pAllocator);
  number.AppendAscii(digits);

  // First the digits inside the name, then as the house number.
  CandidateRecord& inName = AppendRuleCopy(candidate, kNumberWordBit, 1);
  inName.m_aui32ChangeFlags[1] |= 0x100;
  inName.SetStreetElementListText(a, 2, JoinedWithBlank(number, rest));
  if (ApplyCandidateRulesGuarded(inName)) return true;

  CandidateRecord& asNumber = AppendRuleCopy(candidate, kNumberWordBit, 1);
  const std::uint64_t part = asNumber.AddStreetPart(a, 0, 0);
  asNumber.SetStreetPartElementListText(a, part, 0, number);
  asNumber.SetStreetElementListText(a, 2, rest);
  asNumber.m_aui32ChangeFlags[1] |= 0x100;
  return ApplyCandidateRulesGuarded(asNumber);
}

bool CountryProcessor::RuleOrdinalStreetName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kOrdinalBit, 1)) return false;
  if (a >= candidate.streetEntries.Count()) return false;
  const UniString name = candidate.GetStreetElementList(a, 2).JoinText();
  UniString number(m_pAllocator);
  candidate.GetStreetText(a, number, true);
  if (number.IsEmpty() || number.HasSurrogates() || !HasOnlyDigitClass(number)) return false;
  const char16_t last = number.GetUnits()[number.GetUnitLength() - 1];
  const bool accepted = name.EqualsAscii("TH") || (name.EqualsAscii("ST") && last == u'1') ||
                        (name.EqualsAscii("ND") && last == u'2') ||
                        (name.EqualsAscii("RD") && last == u'3');
  if (!accepted) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kOrdinalBit, 1);
  if (IsEnglishSpeaking(m_eCountry)) candidate.m_bActive = 0;
  UniString ordinal(number);
  ordinal.Append(name);
  copy.SetStreetElementListText(a, 2, ordinal);
  copy.ClearStreetParts(a);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
