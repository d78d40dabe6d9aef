// Candidate rules that read a locality text another way: a level-1
// locality ending in a two-letter province abbreviation, a level-2 locality
// that came from the sub-building's input, and a level-1 locality that is
// two locality names written together.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/terms/TermBase.h"
#include "refdata/IdSet.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace RuleTexts;

namespace {

constexpr std::uint32_t kProvinceSuffixBit = 26;        // set 0
constexpr std::uint32_t kLocalityWithSubBuildingBit = 40;  // set 0
constexpr std::uint32_t kSplitLocalityBit = 25;         // set 1

bool IsSuffixSeparator(std::uint32_t cp) {
  return cp == u' ' || cp == u',' || cp == u'-' || cp == u'/';
}

// Words that begin too many locality names to split on.
bool IsRefusedSplitPart(const UniString& part) {
  for (const char* word : {"SAINT", "SAINTE", "NORTH", "SOUTH", "WEST", "EAST"}) {
    if (part.EqualsAscii(word)) return true;
  }
  return false;
}

// The two halves of a locality text written as two names: at the first
// lower-case letter followed by a capital that leaves at least six
// characters behind it, else at the blank of a two-word text.
bool SplitLocalityText(const UniString& s, UniString& first, UniString& second) {
  const std::int32_t length = static_cast<std::int32_t>(s.GetCharLength());
  if (length > 6) {
    for (std::int32_t i = 1; i <= length - 6; ++i) {
      if (IsAsciiLower(s.CodePointAt(i - 1)) && IsAsciiUpper(s.CodePointAt(i))) {
        first = UniString::ConstructSubstring(s, 0, i);
        second = UniString::ConstructSubstring(s, i, length - i);
        return true;
      }
    }
  }
  if (s.CountWords() != 2) return false;
  first = UniString::ConstructFirstWord(s);
  second = UniString::ConstructLastWord(s);
  return true;
}

}  // namespace

bool CountryProcessor::IsWordIndexKey(const UniString& key) const {
  if (key.IsEmpty() || !HasReferenceTables()) return false;
  return m_referenceFile->Index(0).FindText(m_referenceTables.cache, key) != 0;
}

bool CountryProcessor::IsKnownLocalityName(const UniString& text) const {
  if (text.IsEmpty() || !HasReferenceTables()) return false;
  UniString key(text);
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  return ids.LoadKind(key, 2);
}

bool CountryProcessor::RuleLocalityProvinceSuffix(CandidateRecord& candidate, std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kProvinceSuffixBit, 0)) return false;
  if (l1 >= candidate.localityEntries.Count()) return false;
  const UniString name = candidate.GetLocalityElementList(l1, 1).JoinText();
  if (IsKnownLocalityName(name)) return false;
  const std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
  if (length < 4 || !IsSuffixSeparator(name.CodePointAt(length - 3)) ||
      !IsAsciiLetter(name.CodePointAt(length - 2)) ||
      !IsAsciiLetter(name.CodePointAt(length - 1))) {
    return false;
  }
  // The name goes on without the separator before the letters: a locality
  // kept as "BRANT " would reach the result and its lines as written when
  // the matched reference record holds no locality of its own (a general
  // delivery or rural route record).
  std::int32_t end = length - 2;
  while (end > 0 && IsSuffixSeparator(name.CodePointAt(end - 1))) --end;
  if (end == 0) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kProvinceSuffixBit, 0);
  copy.SetLocalityElementListText(l1, 1, UniString::ConstructSubstring(name, 0, end));
  copy.m_aui32ChangeFlags[0] |= 0x4;
  const std::uint64_t p = copy.AddProvinceEntry(0x41);
  copy.SetProvinceElementListText(p, 2, UniString::ConstructSubstring(name, length - 2, 2));
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleLocalityWithSubBuilding(CandidateRecord& candidate, std::uint64_t l2,
                                                   std::uint64_t u1) {
  if (IsRuleBlocked(candidate, kLocalityWithSubBuildingBit, 0)) return false;
  if (m_bSetUpIncomplete != 0) return false;
  if (l2 >= candidate.localityEntries.Count() || u1 >= candidate.subBuildingEntries.Count()) {
    return false;
  }
  const EntryFields& locality = candidate.localityEntries.At(l2).fields;
  const EntryFields& unit = candidate.subBuildingEntries.At(u1).fields;
  if (locality.token3 != unit.token3 || locality.token3 == 0 || locality.token1 != unit.token1 ||
      locality.token2 < unit.token2) {
    return false;
  }
  UniString t(m_pAllocator);
  candidate.GetLocalityText(l2, t, true);
  if (IsCountryLexiconWord(m_pAllocator, t, m_eCountry, 0)) return false;

  CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityWithSubBuildingBit, 0);
  const UniString w = UniString::TakeFirstWord(t);
  if (w.GetCharLength() == 1 && copy.GetSubBuildingPartCount(u1) != 0 &&
      IsCountryLexiconWord(m_pAllocator, t, m_eCountry, 0)) {
    copy.ClearLocalityEntry(l2);
    copy.SetLocalityElementListText(l2, 1, t);
    copy.SetSubBuildingPartElementListText(u1, 0, 3, w);
  } else {
    copy.MoveLocalityToResidue(l2, false);
  }
  candidate.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleSplitLocality(CandidateRecord& candidate, std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kSplitLocalityBit, 1)) return false;
  if (l1 >= candidate.localityEntries.Count()) return false;
  const UniString s = candidate.GetLocalityElementList(l1, 1).JoinText();
  if (IsKnownLocalityName(s)) return false;
  UniString first(m_pAllocator);
  UniString second(m_pAllocator);
  if (!SplitLocalityText(s, first, second)) return false;
  second.NormalizeForCompare(false);
  second.RemoveCodePoint(u' ');
  ToUpperIfLower(first);
  ToUpperIfLower(second);
  if (first.GetCharLength() <= 4 || second.GetCharLength() <= 4) return false;
  if (IsRefusedSplitPart(first) || IsRefusedSplitPart(second)) return false;
  if (!IsWordIndexKey(first) || !IsWordIndexKey(second)) return false;

  // Either half may be the level-1 locality: the second first.
  const UniString* orders[2][2] = {{&second, &first}, {&first, &second}};
  for (const auto& order : orders) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kSplitLocalityBit, 1);
    m_bLocalitySplit = 1;
    copy.SetLocalityElementListText(l1, 1, *order[0]);
    const std::uint64_t added = copy.AddLocalityEntry(0x42);
    copy.SetLocalityElementListText(added, 1, *order[1]);
    copy.localityEntries.At(added).fields.token1 = copy.localityEntries.At(l1).fields.token1;
    copy.m_aui32ChangeFlags[0] |= 0x4;
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

}  // namespace QV
