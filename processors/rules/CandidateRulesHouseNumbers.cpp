// Candidate rules that take a house number out of a street text: the last
// word of the name ("HIGH STREET 12"), a number word inside the name of a
// numbered-first country ("BLOCK 5 MAIN"), the first or last all-digit word
// of the name with the tail after it kept apart ("RUE HAUTE 12 BOITE 3"),
// the last word of a Brazilian additional text, an Israeli name ending in a
// number, and a Chinese number with letters glued on ("12A" before "ROAD").

#include <algorithm>

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/CountryProcessor.h"
#include "processors/rules/RuleTextTests.h"
#include "text/constants/CountryIndex.h"
#include "words/VariantPatternBuilder.h"

namespace QV {

using candidate_rules::HasDigit;
using candidate_rules::HasCharAboveLatin1;
using RuleTexts::JoinedWithBlank;
using candidate_rules::SetHouseNumber;
using candidate_rules::StreetListText;

namespace {

constexpr std::uint32_t kNameTailBit = 1;        // rule set 0
constexpr std::uint32_t kNumberWordBit = 0;      // rule set 0
constexpr std::uint32_t kAddInfoNumberBit = 4;   // rule set 1
// Correction flag: letters were split off the front of the number word.
constexpr std::uint32_t kLettersSplitOff = 0x1000;
// A residue entry made by a move carries this level flag only.
constexpr std::uint32_t kResidueFlags = 0x80000000u;
constexpr std::uint32_t kNumberFromNameBit = 3;  // rule set 1
constexpr std::uint32_t kNumberLettersBit = 32;  // rule set 0
// Correction flag: the house number became a range.
constexpr std::uint32_t kRangeCorrection = 0x100;
// Two numbers this close, both even or both odd, read as one range.
constexpr std::uint32_t kMaxRangeSpan = 20;

bool IsAsciiDigit(char16_t u) { return u >= '0' && u <= '9'; }
bool IsAsciiLetter(char16_t u) { return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'); }

// The text without its leading blanks and punctuation.
UniString WithoutLeadingPunctuation(const UniString& text) {
  std::int32_t k = 0;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  while (k < n && IsSeparatorCharacter(text.CodePointAt(k))) ++k;
  return UniString::ConstructRight(text, n - k);
}

// A trailing number may stand apart from the street name; only Brazilian
// names are tested word by word.
bool AcceptsTrailingNumber(ZBRL::Allocator* allocator, std::int32_t country,
                                  const AddressRecord& record, const UniString& rest) {
  if (country != Country::kBRA) return true;
  VariantPatternBuilder builder;
  builder.Construct(allocator, country);
  return builder.CheckStreetText(record, rest);
}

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

bool CountryProcessor::RuleNumberWordInName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kNumberWordBit, 0)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  UniString name = StreetListText(candidate, a, 2);
  if (name.FindChar(u' ', 0) < 0) return false;
  // The name must stand as written on one of the input's address lines.
  const std::uint64_t lines = std::max(m_inputCandidate.GetFormattedAddressLineCount(),
                                       m_inputCandidate.GetDeliveryAddressLineCount());
  bool written = false;
  for (std::uint64_t n = 1; n <= lines && !written; ++n) {
    written = m_inputCandidate.AddressLineContains(name, n);
  }
  if (!written) return false;
  name.ReplaceCodePoint(u',', u' ');
  UniString acc(m_pAllocator);
  UniString word(m_pAllocator);
  bool split = false;
  bool found = false;
  while (!found && name.FindChar(u' ', 0) >= 0) {
    word = UniString::TakeFirstWord(name);
    if (word.IsEmpty()) continue;
    const std::int32_t digit = word.FindFirstDigit();
    if (digit > 0 && !HasDigit(name)) {
      // "NO12": the letters before the digits go with the words ahead.
      acc = JoinedWithBlank(acc, UniString::ConstructLeft(word, digit));
      word = UniString::ConstructRight(
          word, static_cast<std::int32_t>(word.GetCharLength()) - digit);
      split = true;
    }
    if (word.FindFirstDigit() == 0) {
      found = true;
    } else {
      acc = JoinedWithBlank(acc, word);
    }
  }
  if (!found) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberWordBit, 0);
  if (split) copy.m_aui32ChangeFlags[0] |= kLettersSplitOff;
  SetHouseNumber(copy, a, word);
  name.TrimSimple();
  copy.SetStreetElementListText(a, 2, name);
  acc.TrimSimple();
  if (!acc.IsEmpty()) {
    if (acc.GetCharLength() < 3) {
      copy.SetStreetPartElementListText(a, 0, 2, acc);
    } else {
      copy.AddBuilding(acc, 0, 0);
    }
  }
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleNumberFromNameWord(CandidateRecord& candidate, std::uint64_t a,
                                              bool noPrefix, bool noSuffix) {
  if (IsRuleBlocked(candidate, kNumberFromNameBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  const UniString name = StreetListText(candidate, a, 2);
  if (name.FindChar(u' ', 0) < 0) return false;
  const std::int32_t c = m_eCountry;
  const bool trailingCountry = c == Country::kAUS || c == Country::kSGP || c == Country::kMYS;
  // One copy: the name without `word`, which becomes the house number.
  const auto numberCopy = [&](const UniString& rest, const UniString& word) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kNumberFromNameBit, 1);
    copy.SetStreetElementListText(a, 2, rest);
    SetHouseNumber(copy, a, word);
    return ApplyCandidateRulesGuarded(copy);
  };
  bool numberLast = false;
  if (m_ucHouseNumberFirst == 1 && (!trailingCountry || !noSuffix)) {
    if (noPrefix) {
      UniString rest(m_pAllocator, name);
      const UniString word = UniString::TakeFirstWord(rest);
      if (word.IsAllDigits()) return numberCopy(rest, word);
    }
  } else if (m_ucHouseNumberFirst == 1 || noSuffix) {
    numberLast = true;
  }
  if (numberLast) {
    UniString rest(m_pAllocator, name);
    const UniString word = UniString::TakeLastWord(rest);
    if (word.IsAllDigits()) {
      if (AcceptsTrailingNumber(m_pAllocator, c, candidate, rest)) return numberCopy(rest, word);
    } else if ((c == Country::kMEX || c == Country::kESP || c == Country::kBEL) &&
               HasDigit(rest) && !HasCharAboveLatin1(rest)) {
      // A number inside the name with a tail after it ("RUE HAUTE 12
      // BOITE 3"): the tail goes to where the country keeps it.
      UniString words(m_pAllocator, name);
      UniString acc(m_pAllocator);
      bool first = true;
      while (!words.IsEmpty()) {
        const UniString w = UniString::TakeFirstWord(words);
        if (!first && w.IsAllDigits()) {
          CandidateRecord& copy = AppendRuleCopy(candidate, kNumberFromNameBit, 1);
          const std::int64_t line = candidate.GetStreetTokenInfo1(a);
          if (c == Country::kESP && candidate.GetSubBuildingCount() == 0) {
            copy.AddSubBuilding(WithoutLeadingPunctuation(words), line);
          } else if (c == Country::kMEX && candidate.GetStreetElementList(a, 9).IsEmpty()) {
            copy.SetStreetElementListText(a, 9, words);
          } else {
            const std::uint64_t r = copy.AddResidueEntry(kResidueFlags, 0);
            copy.SetResidueElementListText(r, 0, words);
            copy.SetResidueTokenInfo1(r, line);
          }
          copy.SetStreetElementListText(a, 2, acc);
          SetHouseNumber(copy, a, w);
          return ApplyCandidateRulesGuarded(copy);
        }
        acc = JoinedWithBlank(acc, w);
        first = false;
      }
    }
  }
  if (c == Country::kMYS && noSuffix) {
    UniString rest(m_pAllocator, name);
    const UniString word = UniString::TakeLastWord(rest);
    if (word.IsAllDigits() && !rest.IsEmpty() &&
        IsAsciiDigit(static_cast<char16_t>(
            rest.CodePointAt(static_cast<std::int32_t>(rest.GetCharLength()) - 1)))) {
      return numberCopy(rest, word);
    }
  }
  return false;
}

bool CountryProcessor::RuleBRANumberFromAddInfo(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kAddInfoNumberBit, 1)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  UniString rest = StreetListText(candidate, a, 9);
  if (rest.FindChar(u' ', 0) < 0) return false;
  const UniString word = UniString::TakeLastWord(rest);
  if (!word.IsAllDigits() || !AcceptsTrailingNumber(m_pAllocator, m_eCountry, candidate, rest)) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kAddInfoNumberBit, 1);
  copy.SetStreetElementListText(a, 9, rest);
  SetHouseNumber(copy, a, word);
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
