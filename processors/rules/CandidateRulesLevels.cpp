// Candidate rules for entries that compete for one level and for repeated
// elements: two localities or two streets on one level become alternatives,
// several postal codes become one candidate per postal code, a second
// street holding only a number gives its number away, and a record whose
// first street has no level gets one.

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorUtilities.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using candidate_rules::StreetListText;

namespace {

constexpr std::uint32_t kFirstLevelledStreetBit = 16;  // rule set 1
constexpr std::uint32_t kSecondStreetFirstBit = 20;    // rule set 1
constexpr std::uint32_t kStreetsSameLevelBit = 21;     // rule set 1
constexpr std::uint32_t kLocalitiesSameLevelBit = 22;  // rule set 1
constexpr std::uint32_t kPostalCodesBit = 23;          // rule set 1
constexpr std::uint32_t kNumberToSecondStreetBit = 14; // rule set 1
constexpr std::uint32_t kSecondStreetNumberBit = 26;   // rule set 1
constexpr std::uint32_t kLevelNone = 255;

// The lowest level of 1 to 5 that no entry uses, 6 when all are used.
template <typename LevelOf>
std::uint32_t LowestFreeLevel(std::uint64_t count, LevelOf levelOf) {
  for (std::uint32_t level = 1; level <= 5; ++level) {
    bool used = false;
    for (std::uint64_t i = 0; i < count && !used; ++i) used = levelOf(i) == level;
    if (!used) return level;
  }
  return 6;
}

// A street is named when one of its name lists has items, numbered when its
// first part has a number text.
bool IsNamedStreet(const CandidateRecord& c, std::uint64_t s) {
  for (int e : {5, 3, 2, 4, 6, 9}) {
    if (c.GetStreetElementList(s, e).Count() > 0) return true;
  }
  return false;
}

bool IsNumberedStreet(const CandidateRecord& c, std::uint64_t s) {
  if (c.GetStreetPartCount(s) == 0) return false;
  for (int e : {2, 0, 3, 4}) {
    if (c.GetStreetPartElementList(s, 0, e).Count() > 0) return true;
  }
  return false;
}

}  // namespace

bool CountryProcessor::RuleSecondStreetNumber(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kSecondStreetNumberBit, 1)) return false;
  if (candidate.GetStreetCount() != 2) return false;
  if (!IsNamedStreet(candidate, 0) || !IsNumberedStreet(candidate, 0) ||
      IsNamedStreet(candidate, 1) || !IsNumberedStreet(candidate, 1)) {
    return false;
  }
  // The second number is a unit of the first street's address.
  if (candidate.GetSubBuildingCount() == 0) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kSecondStreetNumberBit, 1);
    candidate.m_bActive = 0;
    copy.MoveStreetPartsToNewSubBuilding(1);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  } else if (m_eCountry == Country::kCAN &&
             candidate.GetStreetTokenInfo1(0) != candidate.GetStreetTokenInfo1(1)) {
    // A Canadian number on a line of its own beside a unit: left over.
    CandidateRecord& copy = AppendRuleCopy(candidate, kSecondStreetNumberBit, 1);
    candidate.m_bActive = 0;
    copy.MoveStreetToResidue(1, true, false);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  if (m_eCountry != Country::kAUS) return false;
  // Australia: the first street's own number joins its name, and the second
  // street's number becomes the house number.
  if (candidate.GetStreetPartTokenInfo1(0, 0) != candidate.GetStreetTokenInfo1(0)) return false;
  const std::int64_t partAux = candidate.GetStreetPartTokenInfo2(0, 0);
  const std::int64_t aux = candidate.GetStreetTokenInfo2(0);
  if (partAux == aux) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kSecondStreetNumberBit, 1);
  candidate.m_bActive = 0;
  UniString name(m_pAllocator);
  const auto take = [&copy, &name](ElementItemList& list) {
    if (list.Count() == 0) return;
    name.AppendWithSeparator(list.JoinText(), u' ');
    list.Clear();
  };
  if (partAux < aux) {
    // The number stands before the name.
    for (int e : {0, 2, 4}) take(copy.GetStreetPartElementList(0, 0, e));
    for (int e : {5, 3}) take(copy.GetStreetElementList(0, e));
    name.AppendWithSeparator(copy.GetStreetElementList(0, 2).JoinText(), u' ');
    copy.SetStreetElementListText(0, 2, name);
    for (int e : {0, 2, 4}) {
      copy.SetStreetPartElementList(0, 0, e, copy.GetStreetPartElementList(1, 0, e));
    }
  } else {
    name = copy.GetStreetElementList(0, 2).JoinText();
    for (int e : {4, 6}) take(copy.GetStreetElementList(0, e));
    for (int e : {0, 2, 4}) {
      name.AppendWithSeparator(copy.GetStreetPartElementList(0, 0, e).JoinText(), u' ');
    }
    copy.SetStreetElementListText(0, 2, name);
  }
  copy.ClearStreetParts(1);
  EraseStreetEntry(copy, 1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleSeveralPostalCodes(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kPostalCodesBit, 1)) return false;
  for (std::uint64_t i = 0; i < candidate.GetPostalCodeCount();) {
    UniString text(m_pAllocator);
    candidate.GetPostalCodeText(i, text);
    if (text.IsEmpty()) {
      ErasePostalCodeEntry(candidate, i);
    } else {
      ++i;
    }
  }
  const std::uint64_t n = candidate.GetPostalCodeCount();
  if (n < 2) return false;
  candidate.m_bActive = 0;
  for (std::uint64_t j = 0; j < n; ++j) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kPostalCodesBit, 1);
    for (std::uint64_t k = 0; k < j; ++k) copy.MovePostalCodeToResidue(0, false);
    while (copy.GetPostalCodeCount() >= 2) copy.MovePostalCodeToResidue(1, false);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

bool CountryProcessor::RuleLocalitiesSameLevel(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kLocalitiesSameLevelBit, 1)) return false;
  const bool toResidue = m_ui8LocalityLevelMode < 2 && m_eCountry != Country::kFRA;
  for (std::uint64_t f = 0; f < candidate.GetLocalityCount(); ++f) {
    const std::uint32_t level = candidate.GetLocalityLevel(f);
    if (level == kLevelNone) continue;
    for (std::uint64_t i = f + 1; i < candidate.GetLocalityCount(); ++i) {
      if (candidate.GetLocalityLevel(i) != level) continue;
      const std::uint32_t free = LowestFreeLevel(
          candidate.GetLocalityCount(), [&candidate](std::uint64_t k) {
            return candidate.GetLocalityLevel(k);
          });
      candidate.m_bActive = 0;
      // One alternative keeps f, the other i.
      for (const std::uint64_t moved : {i, f}) {
        CandidateRecord& copy = AppendRuleCopy(candidate, kLocalitiesSameLevelBit, 1);
        if (toResidue) {
          copy.MoveLocalityToResidue(moved, false);
        } else {
          copy.SetLocalityLevel(moved, free);
        }
        if (ApplyCandidateRulesGuarded(copy)) return true;
      }
    }
  }
  return false;
}

bool CountryProcessor::RuleStreetsSameLevel(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kStreetsSameLevelBit, 1)) return false;
  for (std::uint64_t f = 0; f < candidate.GetStreetCount(); ++f) {
    for (std::uint64_t i = f + 1; i < candidate.GetStreetCount(); ++i) {
      if (!IsCandidateCountWithinLimit()) return true;
      const std::uint32_t level = candidate.GetStreetLevel(f);
      if (level == kLevelNone || candidate.GetStreetLevel(i) != level) continue;
      UniString text(m_pAllocator);
      candidate.GetFullStreetText(i, text);
      text.TrimSimple();
      if (text.IsEmpty()) {
        if (candidate.GetStreetPartCount(i) == 0) {
          EraseStreetEntry(candidate, i);
          continue;
        }
        const std::uint64_t streets = candidate.GetStreetCount();
        if (HandleNumberOnlyStreet(candidate, i)) {
          // A country that took street i out leaves the next one at i.
          if (candidate.GetStreetCount() < streets) --i;
          continue;
        }
      }
      const std::uint32_t free = LowestFreeLevel(
          candidate.GetStreetCount(),
          [&candidate](std::uint64_t k) { return candidate.GetStreetLevel(k); });
      candidate.m_bActive = 0;
      for (const std::uint64_t moved : {i, f}) {
        CandidateRecord& copy = AppendRuleCopy(candidate, kStreetsSameLevelBit, 1);
        copy.SetStreetLevel(moved, free);
        if (ApplyCandidateRulesGuarded(copy)) return true;
      }
    }
  }
  return false;
}

bool CountryProcessor::RuleNumberToSecondStreet(CandidateRecord& candidate, std::uint64_t s1,
                                                std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kNumberToSecondStreetBit, 1)) return false;
  if (s1 >= candidate.GetStreetCount() || s2 >= candidate.GetStreetCount() || s1 == s2) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kNumberToSecondStreetBit, 1);
  copy.MoveStreetParts(s1, s2);
  copy.SetStreetLevel(s2, 1);
  EraseStreetEntry(copy, s1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleSecondStreetFirst(CandidateRecord& candidate, std::uint64_t s1,
                                             std::uint64_t s2) {
  if (IsRuleBlocked(candidate, kSecondStreetFirstBit, 1)) return false;
  if (s1 >= candidate.GetStreetCount() || s2 >= candidate.GetStreetCount() || s1 == s2) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kSecondStreetFirstBit, 1);
  copy.SetStreetLevel(s2, 1);
  if (m_eCountry == Country::kBRA && copy.GetStreetTokenInfo1(s1) < copy.GetStreetTokenInfo1(s2) &&
      copy.GetOrganizationCount() == 0) {
    copy.MoveStreetToOrganization(s1);
  } else {
    copy.SetStreetLevel(s1, 2);
  }
  if (m_eCountry == Country::kTUR && m_bStreetAnalysed != 0) {
    // The number stays with the street the analysis read it with: on the
    // given candidate with the first street, on the copy with the second.
    candidate.MoveStreetParts(s2, s1);
    copy.MoveStreetParts(s1, s2);
  }
  copy.SortStreetEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleFirstLevelledStreet(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kFirstLevelledStreetBit, 1)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFirstLevelledStreetBit, 1);
  while (copy.GetStreetCount() > 0) {
    if (copy.GetStreetLevel(0) != kLevelNone) {
      copy.SetStreetLevel(0, 1);
      break;
    }
    EraseStreetEntry(copy, 0);
  }
  if (copy.GetStreetCount() == 0) return !IsCandidateCountWithinLimit();
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
