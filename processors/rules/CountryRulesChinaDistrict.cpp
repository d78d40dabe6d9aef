// The Chinese district written in front of a street name: when the first
// three characters of a Chinese street name of more than five characters
// are a district of the reference data (a key of kind 3 of its id sets),
// a candidate takes them as a locality of level 3 and keeps the rest as the
// street name. Rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "refdata/IdSet.h"

namespace QV {

using namespace country_rules;

namespace {

constexpr std::uint32_t kRuleSet = 2;
constexpr std::uint32_t kDistrictPrefixBit = 2;
// Level 3, made by a rule.
constexpr std::uint32_t kDistrictLevelFlags = 0x44;
constexpr std::int32_t kPrefixLength = 3;

}  // namespace

bool CountryProcessor::SplitDistrictPrefixFromStreet(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kDistrictPrefixBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  const UniString name = candidate.GetStreetElementList(s1, 2).JoinText();
  if (!HasNonLatin1(name) || name.GetCharLength() <= 5) return false;
  const UniString head = UniString::ConstructFirstChars(name, kPrefixLength);
  // The keyword form of a three-character head is the head itself: the
  // place-word endings that the keyword form strips are two characters of
  // a longer word.
  UniString key = Upper(head);
  if (key.FindChar(u' ', 0) >= 0) key.RemoveCodePoint(u' ');
  if (key.IsEmpty() || !HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  if (!ids.LoadKind(key, 3)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kDistrictPrefixBit, kRuleSet);
  const std::uint64_t district = copy.AddLocalityEntry(kDistrictLevelFlags);
  copy.SetLocalityElementListText(district, 1, head);
  copy.SetStreetElementListText(s1, 2, UniString::ConstructSubstring(name, kPrefixLength, -1));
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
