// Candidate rules that split or reassign a street text: a name that is
// itself a street-type word behind a type word ("AVENUE ROAD"), and a
// Mexican street text holding an "ENTRE" clause.

#include "processors/CandidateRuleTexts.h"
#include "processors/CountryProcessor.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

using candidate_rules::StreetListText;

namespace {

constexpr std::uint32_t kStreetTypeAsNameBit = 19;  // rule set 1
constexpr std::uint32_t kEntreBit = 43;             // rule set 0
constexpr std::int16_t kStreetTypeWords = 1;

// The type words so plain that the reading with the name as type word
// replaces the given one.
bool IsPlainStreetType(const UniString& word) {
  for (const char* plain : {"ST", "STREET", "ROAD", "RD", "AVE", "AVENUE"}) {
    if (word.EqualsAscii(plain)) return true;
  }
  return false;
}

}  // namespace

bool CountryProcessor::RuleStreetTypeAsName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kStreetTypeAsNameBit, 1)) return false;
  const std::int32_t c = m_eCountry;
  if (c != Country::kAUS && c != Country::kCAN && c != Country::kGBR && c != Country::kNZL &&
      c != Country::kUSA) {
    return false;
  }
  if (a >= candidate.GetStreetCount()) return false;
  UniString name = StreetListText(candidate, a, 2);
  name.ToUpper();
  if (!IsElementKeyword(name, c, kStreetTypeWords, true)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetTypeAsNameBit, 1);
  if (IsPlainStreetType(name)) candidate.m_bActive = 0;
  copy.SetStreetElementList(a, 4, candidate.GetStreetElementList(a, 2));
  copy.SetStreetElementList(a, 2, candidate.GetStreetElementList(a, 3));
  copy.GetStreetElementList(a, 3).Clear();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleMEXEntreToAddInfo(CandidateRecord& candidate, std::uint64_t count) {
  if (IsRuleBlocked(candidate, kEntreBit, 0)) return false;
  if (m_eCountry != Country::kMEX) return false;
  for (std::uint64_t i = 0; i < count && i < candidate.GetStreetCount(); ++i) {
    if (!candidate.GetStreetElementList(i, 4).IsEmpty() ||
        !candidate.GetStreetElementList(i, 6).IsEmpty()) {
      continue;
    }
    const UniString name = StreetListText(candidate, i, 2);
    UniString upper(m_pAllocator, name);
    upper.ToUpper();
    const std::int32_t p = upper.FindAscii("ENTRE", 0);
    if (p < 0) continue;
    CandidateRecord& copy = AppendRuleCopy(candidate, kEntreBit, 0);
    UniString before = UniString::ConstructLeft(name, p);
    before.TrimSimple();
    copy.SetStreetElementListText(i, 2, before);
    copy.SetStreetElementListText(
        i, 9, UniString::ConstructRight(name, static_cast<std::int32_t>(name.GetCharLength()) - p));
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

}  // namespace QV
