// Candidate rules that take a house number out of a street text: the last
// word of the name ("HIGH STREET 12"), an Israeli name ending in a number,
// and a Chinese number with letters glued on ("12A" before "ROAD").

#include "processors/CandidateRuleTexts.h"
#include "processors/CountryProcessor.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using candidate_rules::HasCharAboveLatin1;
using candidate_rules::SetHouseNumber;
using candidate_rules::StreetListText;

namespace {

constexpr std::uint32_t kNameTailBit = 1;        // rule set 0
constexpr std::uint32_t kNumberFromNameBit = 3;  // rule set 1
constexpr std::uint32_t kNumberLettersBit = 32;  // rule set 0
// Correction flag: the house number became a range.
constexpr std::uint32_t kRangeCorrection = 0x100;
// Two numbers this close, both even or both odd, read as one range.
constexpr std::uint32_t kMaxRangeSpan = 20;

bool IsAsciiDigit(char16_t u) { return u >= '0' && u <= '9'; }
bool IsAsciiLetter(char16_t u) { return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'); }

}  // namespace

bool CountryProcessor::RuleNameTailNumber(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kNameTailBit, 0)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  UniString name = StreetListText(candidate, a, 2);
  if (name.FindChar(u' ', 0) < 0) return false;
  const UniString word = UniString::TakeLastWord(name);
  if (!word.IsAllDigits()) return false;
  const bool hasPart = candidate.GetStreetPartCount(a) > 0;
  UniString number(m_pAllocator);
  if (hasPart) {
    if (!candidate.GetStreetPartElementList(a, 0, 2).IsEmpty()) return false;
    number = candidate.GetStreetPartElementList(a, 0, 0).JoinText();
    if (HasCharAboveLatin1(number)) return false;
  }
  const std::int64_t partLine = hasPart ? candidate.GetStreetPartTokenInfo1(a, 0) : 0;
  if (partLine == 0 || partLine == candidate.GetStreetTokenInfo1(a)) {
    UniString digits(m_pAllocator);
    digits.AssignDigitsOf(number, 0);
    const std::uint32_t x = word.ParseDigits(0, static_cast<std::int32_t>(word.GetCharLength()));
    const std::uint32_t y = digits.ParseDigits(0, static_cast<std::int32_t>(digits.GetCharLength()));
    if (x < y && y - x <= kMaxRangeSpan && (x & 1u) == (y & 1u)) {
      CandidateRecord& copy = AppendRuleCopy(candidate, kNameTailBit, 0);
      copy.SetStreetElementListText(a, 2, name);
      UniString range(m_pAllocator, word);
      range.AppendAscii("-");
      range.Append(number);
      SetHouseNumber(copy, a, range);
      copy.m_aui32ChangeFlags[0] |= kRangeCorrection;
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }
  if (m_eCountry == Country::kESP && hasPart && candidate.GetStreetPartTokenInfo3(a, 0) == 512) {
    return false;
  }
  // The range copy carries this rule's identity too; the plain reading is
  // the second of the rule's two readings and is not refused by it.
  CandidateRecord& copy = AppendRuleCopy(candidate, kNameTailBit, 0);
  copy.MoveStreetPartsToNewSubBuilding(a);
  SetHouseNumber(copy, a, word);
  copy.SetStreetElementListText(a, 2, name);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleISRNumberFromName(CandidateRecord& candidate, std::uint64_t a,
                                             bool /*noSuffix*/) {
  if (IsRuleBlocked(candidate, kNumberFromNameBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  UniString name = StreetListText(candidate, a, 2);
  if (name.FindChar(u' ', 0) < 0) return false;
  const UniString word = UniString::TakeLastWord(name);
  if ((word.GetClassFlags() & CC_DIGIT) == 0) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberFromNameBit, 1);
  copy.SetStreetElementListText(a, 2, name);
  SetHouseNumber(copy, a, word);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleCHNNumberLettersToStreet(CandidateRecord& candidate, std::uint64_t i,
                                                    std::uint64_t j) {
  if (IsRuleBlocked(candidate, kNumberLettersBit, 0)) return false;
  if (i >= candidate.GetStreetCount() || j >= candidate.GetStreetPartCount(i)) return false;
  // Only a number written before the street, on the street's own line.
  if (candidate.GetStreetPartTokenInfo2(i, j) >= candidate.GetStreetTokenInfo2(i) ||
      candidate.GetStreetPartTokenInfo1(i, j) != candidate.GetStreetTokenInfo1(i)) {
    return false;
  }
  const UniString number = candidate.GetStreetPartElementList(i, j, 0).JoinText();
  if (number.IsEmpty() || HasCharAboveLatin1(number)) return false;
  int list = 2;
  for (int k : {3, 5, 2}) {
    if (!candidate.GetStreetElementList(i, k).IsEmpty()) {
      list = k;
      break;
    }
  }
  const UniString old = StreetListText(candidate, i, list);
  const char16_t* u = number.GetUnits();
  const std::uint32_t n = number.GetUnitLength();
  std::uint32_t p = 0;
  while (p + 1 < n && !(IsAsciiDigit(u[p]) && IsAsciiLetter(u[p + 1]))) ++p;
  if (p + 1 >= n) return false;
  UniString left = UniString::ConstructLeft(number, static_cast<std::int32_t>(p + 1));
  UniString right = UniString::ConstructRight(number, static_cast<std::int32_t>(n - p - 1));
  right.AppendWithSeparator(old, u' ');
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberLettersBit, 0);
  copy.SetStreetPartElementListText(i, j, 0, left);
  copy.SetStreetElementListText(i, list, right);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
