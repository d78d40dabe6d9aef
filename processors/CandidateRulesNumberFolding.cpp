// Candidate rules that move a house number between the street name and
// the number: a name ending in digits whose number holds only letters
// ("MAIN ST 12" with "B" becomes "MAIN ST" with "12B").

#include "processors/CandidateRuleTexts.h"
#include "processors/CountryProcessor.h"

namespace QV {

using candidate_rules::SetHouseNumber;
using candidate_rules::StreetListText;

namespace {

constexpr std::uint32_t kLetterNumberBit = 1;  // rule set 1
// Correction flag: a letter was joined to the house number.
constexpr std::uint32_t kLetterJoined = 0x40;

bool IsAsciiLetters(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) return false;
  }
  return true;
}

}  // namespace

bool CountryProcessor::RuleLetterNumberFromName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kLetterNumberBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  UniString letters(m_pAllocator);
  candidate.GetStreetText(a, letters, false);
  if (!IsAsciiLetters(letters)) return false;
  UniString name = StreetListText(candidate, a, 2);
  UniString number = UniString::TakeLastWord(name);
  if (!number.IsAllDigits()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kLetterNumberBit, 1);
  copy.SetStreetElementListText(a, 2, name);
  number.Append(letters);
  SetHouseNumber(copy, a, number);
  copy.m_aui32ChangeFlags[0] |= kLetterJoined;
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
