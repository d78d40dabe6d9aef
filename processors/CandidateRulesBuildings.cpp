// Candidate rules for buildings and sub-buildings: a Taiwanese building
// text read on the line before its locality is itself a locality, a
// building name ending in a number gives that number to the building, a
// Hong Kong building moves to the second level, two sub-buildings merge
// into one, and a single building and sub-building merge into one entry.

#include <string>

#include "processors/CandidateRuleTexts.h"
#include "processors/CountryProcessor.h"
#include "processors/EntryErasers.h"
#include "processors/RuleWordTables.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

namespace {

// Builds alternative readings of one candidate address without editing the one it was given. Each
// rule first asks whether its bit in its rule set is blocked, then checks its indices and the
// text, and returns false before any copy exists if a test fails. Otherwise it appends a copy
// marked with that same bit and set, edits the copy, and returns what the guarded rule run on the
// copy gives. The bit and set passed to the block test and to the copy must agree, or a rule would
// not recognise its own mark.
constexpr std::uint32_t kTwnBuildingBit = 36;        // rule set 0
constexpr std::uint32_t kMergeBuildingBit = 14;      // rule set 0
constexpr std::uint32_t kMergeSubBuildingsBit = 12;  // rule set 1
constexpr std::uint32_t kBuildingNumberBit = 24;     // rule set 1
constexpr std::uint32_t kHkgLevelBit = 30;           // rule set 1
constexpr std::uint32_t kAddedLevel1 = 0x41;

// The text upper-cased and trimmed as plain ASCII for the word tables; empty
// when it holds anything else.
std::string TableWord(UniString text) {
  text.ToUpper();
  text.TrimSimple();
  std::string out;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    // A partial word could match a table entry by accident, so one character outside ASCII
    // discards everything collected so far.
    if (u >= 0x80) return std::string();
    out.push_back(static_cast<char>(u));
  }
  return out;
}

// The first of the lists that holds text, as one text.
template <typename Get>
UniString FirstListText(std::initializer_list<int> lists, Get get) {
  // The caller's order is the priority: with {3, 2, 1}, list 2 is read only when list 3 is empty.
  for (int e : lists) {
    const ElementItemList& list = get(e);
    if (!list.IsEmpty()) return list.JoinText();
  }
  return UniString();
}

}  // namespace

// Tests only the country and the index; the line position relative to the locality is not checked
// here.
bool CountryProcessor::RuleTWNBuildingToLocality(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kTwnBuildingBit, 0)) return false;
  if (m_eCountry != Country::kTWN || b >= candidate.GetBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kTwnBuildingBit, 0);
  copy.MoveBuildingToLocality(b, true);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleBuildingNumberFromName(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kBuildingNumberBit, 1)) return false;
  if (b >= candidate.GetBuildingCount()) return false;
  UniString name = candidate.GetBuildingElementList(b, 1).JoinText();
  // A name that is a single word, such as "12", is refused, since taking its last word would leave
  // no name.
  if (name.FindChar(u' ', 0) < 0) return false;
  const UniString word = UniString::TakeLastWord(name);
  // TakeLastWord also shortens the name: "TOWER 5" gives "5" and leaves "TOWER". "TOWER 5A" stops
  // here.
  if (!word.IsAllDigits()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingNumberBit, 1);
  copy.SetBuildingPartElementListText(b, copy.AddBuildingPart(b), 0, word);
  copy.SetBuildingElementListText(b, 1, name);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleHKGBuildingLevel2(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kHkgLevelBit, 1)) return false;
  if (m_eCountry != Country::kHKG || b >= candidate.GetBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kHkgLevelBit, 1);
  copy.SetBuildingLevel(b, 2);
  copy.AddBuildingEntry(kAddedLevel1, 0, 0);
  // Sorting comes last because it can reorder the entries, after which b may no longer point at
  // the same building.
  copy.SortBuildingEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleMergeSubBuildings(CandidateRecord& candidate, std::uint64_t u1,
                                             std::uint64_t u2) {
  if (IsRuleBlocked(candidate, kMergeSubBuildingsBit, 1)) return false;
  const std::uint64_t n = candidate.GetSubBuildingCount();
  if (u1 >= n || u2 >= n || u1 == u2) return false;
  const auto list = [&candidate](std::uint64_t u, int e) -> const ElementItemList& {
    return candidate.GetSubBuildingElementList(u, e);
  };
  if (m_eCountry == Country::kSGP) {
    // A unit word followed by a level word is a unit on a level, not two
    // sub-buildings to merge.
    const std::string t1 =
        TableWord(FirstListText({3, 2, 1}, [&](int e) -> const ElementItemList& { return list(u1, e); }));
    UniString second = list(u2, 2).JoinText();
    if (second.IsEmpty()) {
      second = FirstListText({2, 1}, [&](int e) -> const ElementItemList& { return list(u1, e); });
    }
    const std::string t2 = TableWord(second);
    if (FindRuleWordCode(kUnitWords, t1) != nullptr || FindRuleWordCode(kLevelWords, t2) != nullptr) {
      return false;
    }
  }
  // The static type decides which GetSubBuildingText is found, so calls through this base
  // reference and calls on the candidate itself should not be swapped freely.
  const AddressRecord& record = candidate;
  if (m_eCountry == Country::kFRA && list(u1, 3).Count() > 0 && list(u1, 1).Count() == 0) {
    // A French street written as two sub-building words ("ALLEE" "DES
    // ROSES") with the number of the first.
    if (candidate.GetSubBuildingTokenInfo1(u1) != candidate.GetSubBuildingTokenInfo1(u2) ||
        candidate.GetStreetCount() != 0 || candidate.HasSubBuildingContent(u2)) {
      return false;
    }
    CandidateRecord& copy = AppendRuleCopy(candidate, kMergeSubBuildingsBit, 1);
    const std::uint64_t street = copy.AddStreetEntry(kAddedLevel1, 0, 0);
    UniString d(m_pAllocator), e(m_pAllocator), number(m_pAllocator);
    record.GetSubBuildingText(u1, d, false);
    record.GetSubBuildingText(u2, e, false);
    candidate.GetSubBuildingText(u1, number, true);
    // The keyword test gets its own copy because d is still needed as street text. If "ALLEE" is a
    // keyword, it goes to list 3 and "DES ROSES" to list 2; otherwise list 2 receives "ALLEE DES
    // ROSES".
    UniString probe(m_pAllocator, d);
    if (IsElementKeyword(probe, m_eCountry, 1, false)) {
      copy.SetStreetElementListText(street, 3, d);
      copy.SetStreetElementListText(street, 2, e);
    } else {
      d.AppendWithSeparator(e, u' ');
      copy.SetStreetElementListText(street, 2, d);
    }
    copy.AddStreetPart(street, 0, 0);
    copy.SetStreetPartElementListText(street, 0, 0, number);
    // The higher index goes first so that the lower one stays valid: for 0 and 1, erasing 0 first
    // would move the other entry down to 0.
    EraseSubBuildingEntry(copy, u1 > u2 ? u1 : u2);
    EraseSubBuildingEntry(copy, u1 > u2 ? u2 : u1);
    // Unlike the other rules here, this one deactivates its source, whatever the run on the copy
    // returns. The reference must therefore still be valid after the copy was appended.
    candidate.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }
  UniString p(m_pAllocator), q(m_pAllocator);
  record.GetSubBuildingText(u1, p, true);
  record.GetSubBuildingText(u2, q, true);
  // An all-digit text on either side blocks the merge, so "4" and "B" stay separate.
  if (p.IsAllDigits() || q.IsAllDigits()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kMergeSubBuildingsBit, 1);
  p.AppendWithSeparator(q, u' ');
  copy.SetSubBuildingElementListText(u1, 1, p);
  // The joined text in list 1 already carries both entries, so the remaining lists and the parts
  // are emptied to keep words from appearing twice.
  for (int e : {2, 3, 0, 4}) copy.GetSubBuildingElementList(u1, e).Clear();
  copy.ClearSubBuildingParts(u1);
  // Erased only after u1 is fully written, because removing a lower u2 would shift u1.
  EraseSubBuildingEntry(copy, u2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleMergeBuildingAndSubBuilding(CandidateRecord& candidate,
                                                       std::uint64_t b, std::uint64_t u) {
  if (IsRuleBlocked(candidate, kMergeBuildingBit, 0)) return false;
  if (b >= candidate.GetBuildingCount() || u >= candidate.GetSubBuildingCount()) return false;
  const AddressRecord& record = candidate;
  UniString s(m_pAllocator), v(m_pAllocator);
  record.GetBuildingText(b, s, true, false);
  record.GetSubBuildingText(u, v, true);
  if (m_eCountry == Country::kMAC && candidate_rules::HasCharAboveLatin1(s)) return false;
  // The entry with the smaller token position leads the joined text: a sub-building at 0 and a
  // building at 3 put the sub-building first.
  const bool subFirst = candidate.GetSubBuildingTokenInfo2(u) < candidate.GetBuildingTokenInfo2(b);
  UniString t(m_pAllocator, subFirst ? v : s);
  t.AppendWithSeparator(subFirst ? s : v, u' ');
  if (m_eCountry == Country::kGBR) {
    UniString upper(m_pAllocator, v);
    upper.ToUpper();
    // This is a prefix test on an upper-cased copy, so "Flat 3" is refused, and so is a text like
    // "Flatiron".
    if (upper.StartsWithAscii("FLAT")) return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kMergeBuildingBit, 0);
  EraseBuildingEntry(copy, b);
  EraseSubBuildingEntry(copy, u);
  // Only an Irish address with the sub-building first keeps the result as a sub-building. In both
  // branches the level shift applies to the other kind of entry, so the merged entry keeps the
  // level it was added with.
  if (m_eCountry == Country::kIRL && subFirst) {
    copy.SetSubBuildingElementListText(copy.AddSubBuildingEntry(kAddedLevel1, 0, 0), 1, t);
    copy.ShiftBuildingLevels(1);
  } else {
    copy.SetBuildingElementListText(copy.AddBuildingEntry(kAddedLevel1, 0, 0), 1, t);
    copy.ShiftSubBuildingLevels(1);
  }
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
