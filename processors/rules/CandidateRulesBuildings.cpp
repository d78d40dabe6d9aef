// Candidate rules for buildings and sub-buildings: a building or
// sub-building text that belongs to the street name, a building whose
// first word is a unit number or that is a sub-building or an
// organization, a sub-building that takes the number printed after it, a
// Taiwanese building text read on the line before its locality is itself a
// locality, a building name ending in a number gives that number to the
// building, a Hong Kong building moves to the second level, two
// sub-buildings merge into one, and a single building and sub-building
// merge into one entry.

#include <string>

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"
#include "processors/rules/RuleWordTables.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

using candidate_rules::CarriesRuleBit;
using candidate_rules::HasDigit;
using RuleTexts::JoinedWithBlank;

namespace {

// Each rule here tries another reading of where building and sub-building text belongs in an
// address. It refuses while its bit is blocked, an index is out of range or the texts do not fit,
// and only then appends a copy of the candidate, edits the copy and passes it to
// ApplyCandidateRulesGuarded. RuleReinterpretBuilding can do this several times, until one copy is
// accepted. The source keeps its entries, though some rules clear its m_bActive. Source and copy
// are both used after the append, so the candidate reference has to stay valid across it.
constexpr std::uint32_t kTwnBuildingBit = 36;        // rule set 0
// RuleReinterpretBuilding tests this bit as a literal 14 in set 0, so a new value here has to be
// carried over there.
constexpr std::uint32_t kMergeBuildingBit = 14;      // rule set 0
constexpr std::uint32_t kMergeSubBuildingsBit = 12;  // rule set 1
constexpr std::uint32_t kBuildingNumberBit = 24;     // rule set 1
constexpr std::uint32_t kHkgLevelBit = 30;           // rule set 1
constexpr std::uint32_t kBuildingIntoStreetBit = 10;     // rule set 0
constexpr std::uint32_t kSubBuildingIntoStreetBit = 11;  // rule set 0
constexpr std::uint32_t kReinterpretBit = 16;            // rule set 0
constexpr std::uint32_t kTakesNumberBit = 42;            // rule set 0
// The reference option words: a unit number may lead the building text
// (0x40), a building may be a sub-building (0x200), and a building without
// any text but its number stays beside the sub-building it becomes (0x100).
constexpr std::uint16_t kUnitNumberFirst = 0x40;
constexpr std::uint16_t kBuildingMayBeUnit = 0x200;
constexpr std::uint16_t kKeepBareBuilding = 0x100;
constexpr std::uint32_t kSubBuildingInput = 2048;

// A British or Emirati building named as a building ("RIVER HOUSE", "UNIT
// 4") or numbered as one ("12/14 ...") stays a building.
bool NamesItselfABuilding(UniString t) {
  // The text is passed by value, so upper-casing it leaves the caller's list alone. The empty test
  // must come before the first character is read at the end.
  t.ToUpper();
  if (t.IsEmpty()) return false;
  // The added blanks make only whole words count at either end: "UNIT 4" and "MILL HOUSE" match,
  // while "WAREHOUSE" and "OLD HOUSE FARM" do not.
  for (const char* word : {"UNIT", "HOUSE", "BUILDING"}) {
    const std::string tail = std::string(" ") + word;
    const std::string head = std::string(word) + " ";
    if (t.EqualsAscii(word) || t.EndsWithAscii(tail.c_str()) || t.StartsWithAscii(head.c_str())) {
      return true;
    }
  }
  // The slash has to be in the first word: "12/14 DOCK ROAD" counts as numbered, "12 DOCK A/B"
  // does not.
  return IsAsciiDigit(t.CodePointAt(0)) && UniString::ConstructFirstWord(t).FindChar(u'/', 0) >= 0;
}

// The text upper-cased and trimmed as plain ASCII for the word tables; empty
// when it holds anything else.
std::string TableWord(UniString text) {
  text.ToUpper();
  text.TrimSimple();
  std::string out;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    if (u >= 0x80) return std::string();
    out.push_back(static_cast<char>(u));
  }
  return out;
}

// The first of the lists that holds text, as one text.
template <typename Get>
UniString FirstListText(std::initializer_list<int> lists, Get get) {
  // The order of the lists is their priority. The first list with content wins alone and later
  // ones are not added to it; with no content at all the result is an empty text.
  for (int e : lists) {
    const ElementItemList& list = get(e);
    if (!list.IsEmpty()) return list.JoinText();
  }
  return UniString();
}

}  // namespace

// A joined text counts only if the input has the words in that same order, first in its own street
// text and otherwise on the given address line. An inputStreet past the last input street skips
// the first test and leaves the line to decide.
bool CountryProcessor::IsJoinedStreetTextAccepted(const UniString& text,
                                                   std::uint64_t inputStreet,
                                                   std::uint64_t line) const {
  if (inputStreet < m_inputCandidate.GetStreetCount()) {
    UniString given(m_pAllocator);
    m_inputCandidate.AddressRecord::GetStreetText(inputStreet, given, false, true);
    if (given.Find(text, 0) >= 0) return true;
  }
  return m_inputCandidate.AddressLineContains(text, line);
}

// The building text joins street a in one of two orders, and the one found in the input is used.
// The order with the building in front is tried only when noPrefix is set and the building has no
// number; the order with the building behind is the fallback in every case.
bool CountryProcessor::RuleBuildingTextIntoStreetName(CandidateRecord& candidate,
                                                      std::uint64_t a, std::uint64_t b,
                                                      std::uint64_t inputStreet,
                                                      std::uint64_t line, bool noPrefix) {
  if (IsRuleBlocked(candidate, kBuildingIntoStreetBit, 0)) return false;
  if (a >= candidate.GetStreetCount() || b >= candidate.GetBuildingCount()) return false;
  // Reading through the base reference selects the AddressRecord overloads, which give the text of
  // the entry, while the three-argument call on the candidate fetches the building's number into
  // n.
  const AddressRecord& record = candidate;
  UniString s(m_pAllocator), n(m_pAllocator), st(m_pAllocator);
  record.GetBuildingText(b, s, false, false);
  candidate.GetBuildingText(b, n, true);
  record.GetStreetText(a, st, false, false);
  // The building before the street ("ROSE COURT HIGH STREET"), else after.
  UniString t(m_pAllocator);
  bool accepted = false;
  if (noPrefix && n.IsEmpty()) {
    t = JoinedWithBlank(s, st);
    accepted = IsJoinedStreetTextAccepted(t, inputStreet, line);
  }
  if (!accepted) {
    t = JoinedWithBlank(st, s);
    if (!IsJoinedStreetTextAccepted(t, inputStreet, line)) return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingIntoStreetBit, 0);
  // t already holds the street's whole text, so the old street lists must go or their words would
  // appear twice. Clearing has to come before t is written, as it would otherwise wipe the new
  // name.
  copy.ClearStreetEntry(a);
  copy.SetStreetElementListText(a, 2, t);
  EraseBuildingEntry(copy, b);
  copy.ShiftBuildingLevels(1);
  // The building entry that held the number is gone by now, so the number moves to a new part of
  // the street.
  if (!n.IsEmpty()) copy.SetStreetPartElementListText(a, copy.AddStreetPart(a, 0, 0), 0, n);
  return ApplyCandidateRulesGuarded(copy);
}

// Unlike the building rule, this one tests a single order: in front of the name when noPrefix is
// set, even if noSuffix is set too, and behind it otherwise. With neither flag there is no free
// side and the rule refuses.
bool CountryProcessor::RuleSubBuildingTextIntoStreetName(CandidateRecord& candidate,
                                                         std::uint64_t a, std::uint64_t u,
                                                         std::uint64_t inputStreet,
                                                         std::uint64_t line, bool noPrefix,
                                                         bool noSuffix) {
  if (IsRuleBlocked(candidate, kSubBuildingIntoStreetBit, 0)) return false;
  if (a >= candidate.GetStreetCount() || u >= candidate.GetSubBuildingCount()) return false;
  if (!noPrefix && !noSuffix) return false;
  // Only list 2 is read and later replaced, so the street's other lists stay as they were.
  const UniString name = candidate.GetStreetElementList(a, 2).JoinText();
  UniString v(m_pAllocator);
  candidate.AddressRecord::GetSubBuildingText(u, v, true);
  const UniString t = noPrefix ? JoinedWithBlank(v, name) : JoinedWithBlank(name, v);
  if (!IsJoinedStreetTextAccepted(t, inputStreet, line)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kSubBuildingIntoStreetBit, 0);
  copy.SetStreetElementListText(a, 2, t);
  EraseSubBuildingEntry(copy, u);
  bool numbered = false;
  if (inputStreet < m_inputCandidate.GetStreetCount()) {
    UniString given(m_pAllocator);
    m_inputCandidate.AddressRecord::GetStreetText(inputStreet, given, true, false);
    numbered = HasDigit(given);
  }
  // The flag belongs to the processor, not to the copy, and is set before the rules run on the
  // copy. It is raised when the input street's text has no digit or when there is no such input
  // street.
  if (!numbered) m_bStreetMerge = 1;
  return ApplyCandidateRulesGuarded(copy);
}

// Up to three readings are tried in turn: a leading unit number, the whole building as a
// sub-building, and the building as an organization. The first accepted copy ends the rule with
// true; a copy that is not accepted lets a later reading follow.
bool CountryProcessor::RuleReinterpretBuilding(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kReinterpretBit, 0)) return false;
  if (b >= candidate.GetBuildingCount()) return false;
  const std::int32_t c = m_eCountry;
  const auto list = [&candidate, b](int e) -> const ElementItemList& {
    return candidate.GetBuildingElementList(b, e);
  };
  bool readingThree = false;
  // This guards the first two readings only; when it is false the rule goes straight to the
  // organization reading. CarriesRuleBit takes the set before the bit, the reverse of
  // IsRuleBlocked.
  const bool gate = (m_ui16ReferenceOptions & kBuildingMayBeUnit) != 0 &&
                    candidate.GetSubBuildingCount() == 0 && !CarriesRuleBit(candidate, 0, 23);
  if (gate) {
    // A unit number in the first word: "12A PARK TOWERS".
    if ((m_ui16ReferenceOptions & kUnitNumberFirst) != 0 && list(2).IsEmpty() &&
        !CarriesRuleBit(candidate, 0, 14) && !CarriesRuleBit(candidate, 0, 23) && !candidate.HasBuildingContent(0)) {
      UniString s(m_pAllocator);
      candidate.AddressRecord::GetBuildingText(b, s, false, false);
      // The text needs three words, or two when list 3 has content. "12A PARK TOWERS" passes and
      // leaves "PARK TOWERS" in s once its first word is taken; "12A TOWERS" passes only with list
      // 3 filled.
      const bool shape = s.FindChar(u' ', 0) >= 0 && (s.CountWords() >= 3 || !list(3).IsEmpty());
      UniString w = shape ? UniString::TakeFirstWord(s) : UniString(m_pAllocator);
      UniString unit(m_pAllocator, w);
      unit.NormalizeForCompare(false);
      if (shape && RuleTexts::HasLetter(w) && HasDigit(w) && !unit.IsEmpty()) {
        CandidateRecord& copy = AppendRuleCopy(candidate, kReinterpretBit, 0);
        copy.statusCodes.ResetDigits2();
        UniString num(m_pAllocator);
        // The number is taken from whichever end of the normalized word has a digit, and unit
        // keeps the rest. If the word reads "12 A" after normalizing, num becomes "12" and unit
        // "A"; "A 12" gives the same pair from the other end.
        if (IsAsciiDigit(unit.CodePointAt(0))) {
          num = UniString::TakeFirstWord(unit);
        } else if (IsAsciiDigit(
                       unit.CodePointAt(static_cast<std::int32_t>(unit.GetCharLength()) - 1))) {
          num = UniString::TakeLastWord(unit);
        }
        copy.AddSubBuilding(unit, candidate.GetBuildingTokenInfo1(b));
        // The gate admits only candidates without sub-buildings, so the entry just added is at
        // index 0. The count test covers the case that none was added.
        if (!num.IsEmpty() && copy.GetSubBuildingCount() > 0) {
          copy.SetSubBuildingPartElementListText(0, copy.AddSubBuildingPart(0), 0, num);
        }
        copy.SetBuildingElementListText(b, 1, s);
        if (ApplyCandidateRulesGuarded(copy)) return true;
        // If a number was split off but the copy was not accepted, the sub-building reading is
        // skipped and the organization reading comes next.
        readingThree = !num.IsEmpty();
      }
    }
    // The building is a sub-building.
    if (!readingThree && (list(1).IsEmpty() || (list(2).IsEmpty() && list(3).IsEmpty())) &&
        !(c == Country::kIRL && CarriesRuleBit(candidate, 2, 0))) {
      CandidateRecord& copy = AppendRuleCopy(candidate, kReinterpretBit, 0);
      copy.statusCodes.ResetDigits2();
      if ((m_ui16ReferenceOptions & kKeepBareBuilding) == 0 &&
          candidate.AreBuildingElementsEmpty(b)) {
        candidate.m_bActive = 0;
      }
      copy.MoveBuildingToSubBuilding(b, true);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }
  // The building is an organization.
  if (candidate.GetOrganizationCount() != 0 || candidate.GetBuildingPartCount(0) != 0 ||
      !candidate.GetBuildingElementList(0, 6).IsEmpty()) {
    return false;
  }
  if ((c == Country::kGBR || c == Country::kARE) && NamesItselfABuilding(list(1).JoinText())) {
    return false;
  }
  // An all-digit building text such as "1234" is not taken as an organization name in these two
  // countries.
  if ((c == Country::kCZE || c == Country::kSVK) && list(1).JoinText().IsAllDigits()) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kReinterpretBit, 0);
  copy.MoveBuildingToOrganization(b);
  return ApplyCandidateRulesGuarded(copy);
}

// The sub-building's old number text has no digit and joins its name, and the number that follows
// takes its place. With name "FLAT", number "A" and a building numbered "12", the copy gets name
// "FLAT A" and number "12".
bool CountryProcessor::RuleSubBuildingTakesNumber(CandidateRecord& candidate, std::uint64_t u) {
  if (IsRuleBlocked(candidate, kTakesNumberBit, 0)) return false;
  if (u >= candidate.GetSubBuildingCount() || candidate.GetSubBuildingPartCount(u) == 0) {
    return false;
  }
  UniString n(m_pAllocator);
  candidate.GetSubBuildingText(u, n, true);
  if (HasDigit(n)) return false;
  const std::int64_t line = candidate.GetSubBuildingTokenInfo1(u);
  const std::int64_t order = candidate.GetSubBuildingTokenInfo2(u);
  const std::uint32_t kind = candidate.GetSubBuildingTokenInfo3(u);
  // The number printed after the sub-building on its line: a building's
  // number, else a street that is only a number.
  UniString m(m_pAllocator);
  // The order of the tests matters: the building's number is read into m only after count, kind,
  // line and position agree. An equal position is enough, so the building need not come strictly
  // later.
  const bool fromBuilding =
      candidate.GetBuildingCount() == 1 && candidate.GetBuildingTokenInfo3(0) == kind &&
      candidate.GetBuildingTokenInfo1(0) == line && candidate.GetBuildingTokenInfo2(0) >= order &&
      candidate.GetBuildingPartCount(0) > 0 && [&] {
        candidate.GetBuildingText(0, m, true);
        return HasDigit(m);
      }();
  if (!fromBuilding) {
    if (candidate.GetStreetCount() != 1 || candidate.GetStreetTokenInfo3(0) != kind ||
        candidate.GetStreetTokenInfo1(0) != line || candidate.GetStreetTokenInfo2(0) < order) {
      return false;
    }
    // m may still hold a building number without digits from the test above, so it is emptied
    // before the street is tried.
    m.AssignUnits(nullptr, 0);
    // A bare street entry gives its number, and a street without parts gives its whole text. For
    // any other street m stays empty and the digit test below refuses it.
    if (candidate.IsStreetEntryBare(0, false)) {
      candidate.GetStreetText(0, m, true);
    } else if (candidate.GetStreetPartCount(0) == 0) {
      candidate.AddressRecord::GetStreetText(0, m, false, false);
    }
    // The street must be one word with a digit in it: "12B" passes, "12 MAIN" does not.
    if (!HasDigit(m) || m.FindChar(u' ', 0) >= 0) return false;
    candidate.m_bActive = 0;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kTakesNumberBit, 0);
  UniString name(m_pAllocator);
  candidate.AddressRecord::GetSubBuildingText(u, name, false);
  const UniString t = JoinedWithBlank(name, n);
  // The name was collected before this clearing. Part 0 is still written to below, which relies on
  // the check at the top that the entry has a part.
  copy.ClearSubBuildingEntry(u);
  copy.SetSubBuildingElementListText(u, 1, t);
  // The old number and its affixes are now part of the name.
  copy.GetSubBuildingPartElementList(u, 0, 2).Clear();
  copy.GetSubBuildingPartElementList(u, 0, 3).Clear();
  copy.SetSubBuildingPartElementListText(u, 0, 0, m);
  if (fromBuilding) {
    // A building that had nothing but its number disappears; one with a name keeps the name and
    // loses only its parts, since the number has moved.
    if (copy.AreBuildingElementsEmpty(0)) {
      EraseBuildingEntry(copy, 0);
    } else {
      copy.ClearBuildingParts(0);
    }
  } else {
    EraseStreetEntry(copy, 0);
  }
  if (kind == kSubBuildingInput) candidate.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

// Only the country and the index are checked here, not where the building text stands, so the
// choice of b is left to the caller.
bool CountryProcessor::RuleTWNBuildingToLocality(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kTwnBuildingBit, 0)) return false;
  if (m_eCountry != Country::kTWN || b >= candidate.GetBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kTwnBuildingBit, 0);
  copy.MoveBuildingToLocality(b, true);
  return ApplyCandidateRulesGuarded(copy);
}

// "TOWER 12" becomes name "TOWER" with number "12". A name of one word is refused because nothing
// would remain of it, and "TOWER 12A" is refused because its last word is not all digits.
bool CountryProcessor::RuleBuildingNumberFromName(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kBuildingNumberBit, 1)) return false;
  if (b >= candidate.GetBuildingCount()) return false;
  UniString name = candidate.GetBuildingElementList(b, 1).JoinText();
  if (name.FindChar(u' ', 0) < 0) return false;
  const UniString word = UniString::TakeLastWord(name);
  if (!word.IsAllDigits()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingNumberBit, 1);
  // The number goes into a newly added part, so parts the building already has are not
  // overwritten.
  copy.SetBuildingPartElementListText(b, copy.AddBuildingPart(b), 0, word);
  copy.SetBuildingElementListText(b, 1, name);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleHKGBuildingLevel2(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlocked(candidate, kHkgLevelBit, 1)) return false;
  if (m_eCountry != Country::kHKG || b >= candidate.GetBuildingCount()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kHkgLevelBit, 1);
  // The building moves to level 2 and an added entry takes the first level. Sorting must come last
  // to put the two in level order, after which b may refer to another entry.
  copy.SetBuildingLevel(b, 2);
  copy.AddBuildingEntry(kAddedLevel1, 0, 0);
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
    // A match in either table is enough to refuse the merge.
    if (FindRuleWordCode(kUnitWords, t1) != nullptr || FindRuleWordCode(kLevelWords, t2) != nullptr) {
      return false;
    }
  }
  const AddressRecord& record = candidate;
  // Once a French pair has this shape it is either turned into a street or refused; it does not go
  // on to the plain merge below.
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
    // The candidate's own overload gives the number here, while the calls through record give the
    // words without it.
    candidate.GetSubBuildingText(u1, number, true);
    // The keyword test gets a copy, so d stays intact for the street. If "ALLEE" is a keyword it
    // goes to list 3 and "DES ROSES" to list 2; otherwise both words go to list 2 together.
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
    // The higher index is erased first, because removing the lower one would move the other entry
    // down. With 0 and 1, entry 1 goes first and then entry 0.
    EraseSubBuildingEntry(copy, u1 > u2 ? u1 : u2);
    EraseSubBuildingEntry(copy, u1 > u2 ? u2 : u1);
    candidate.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }
  UniString p(m_pAllocator), q(m_pAllocator);
  record.GetSubBuildingText(u1, p, true);
  record.GetSubBuildingText(u2, q, true);
  // A text that is only digits is a number rather than a name, so such a pair is not merged.
  if (p.IsAllDigits() || q.IsAllDigits()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kMergeSubBuildingsBit, 1);
  p.AppendWithSeparator(q, u' ');
  copy.SetSubBuildingElementListText(u1, 1, p);
  // The merged text already includes what these lists and the parts held, so leaving them would
  // repeat it. The entry u2 is erased last because its removal can shift u1.
  for (int e : {2, 3, 0, 4}) copy.GetSubBuildingElementList(u1, e).Clear();
  copy.ClearSubBuildingParts(u1);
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
  // The merged text follows the printed order, with the building first on a tie. Sub-building
  // "BLOCK A" at 1 and building "RIVER COURT" at 2 give "BLOCK A RIVER COURT".
  const bool subFirst = candidate.GetSubBuildingTokenInfo2(u) < candidate.GetBuildingTokenInfo2(b);
  UniString t(m_pAllocator, subFirst ? v : s);
  t.AppendWithSeparator(subFirst ? s : v, u' ');
  if (m_eCountry == Country::kGBR) {
    UniString upper(m_pAllocator, v);
    upper.ToUpper();
    // Only the start is compared, without a blank after it, so "FLAT 3" and "FLATS" both prevent
    // the merge.
    if (upper.StartsWithAscii("FLAT")) return false;
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kMergeBuildingBit, 0);
  // Both old entries go before the merged one is added, so b and u are no longer valid and the
  // index returned by the add call is used instead.
  EraseBuildingEntry(copy, b);
  EraseSubBuildingEntry(copy, u);
  // An Irish text that starts with the sub-building stays a sub-building; every other merge
  // becomes a building. In both cases the levels of the other kind are then shifted by one.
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
