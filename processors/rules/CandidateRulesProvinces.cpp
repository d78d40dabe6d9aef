// Candidate rules on the locality and province entries: two Czech
// localities of one line joined, the country name dropped from Mexican
// localities, a South African street's additional information read as its
// suburb, a locality word written as two joined words split, a locality
// ending in a number read as the street, and two provinces exchanged.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "refdata/IdSet.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using namespace RuleTexts;

namespace {

constexpr std::uint32_t kCZEJoinLocalitiesBit = 28;       // set 1
constexpr std::uint32_t kMEXDropMexicoBit = 13;           // set 1
constexpr std::uint32_t kZAFAddInfoToLocalityBit = 27;    // set 0
constexpr std::uint32_t kSplitJoinedWordsBit = 37;        // set 0
constexpr std::uint32_t kLocalityToStreetBit = 31;        // set 0
constexpr std::uint32_t kSwapProvinceLevelsBit = 31;      // set 1

// Origin flags of an entry read from the Street element.
constexpr std::uint32_t kFromStreetElement = 256;
// The most joined-word splits tried on one locality text: each split puts
// the rest of its word back into the text, so texts with many capitals
// inside one word would otherwise be tried without end.
constexpr int kMaxJoinedWordSplits = 32;

// The key of a text as the reference index holds it: characters above
// U+00FF written as '_'.
UniString LatinKey(const UniString& text) {
  UniString key(text.GetAllocator());
  for (std::uint32_t k = 0; k < text.GetCharLength(); ++k) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(k));
    key.AppendCodePoint(cp > 0xFF ? u'_' : cp);
  }
  return key;
}

}  // namespace

bool CountryProcessor::RuleCZEJoinLocalities(CandidateRecord& candidate, std::uint64_t l1,
                                             std::uint64_t l2) {
  if (IsRuleBlocked(candidate, kCZEJoinLocalitiesBit, 1)) return false;
  const std::uint64_t n = candidate.localityEntries.Count();
  if (l1 >= n || l2 >= n || l1 == l2) return false;
  const bool secondFirst =
      candidate.localityEntries.At(l2).fields.token2 < candidate.localityEntries.At(l1).fields.token2;
  UniString first(m_pAllocator);
  UniString second(m_pAllocator);
  candidate.GetLocalityText(secondFirst ? l2 : l1, first, true);
  candidate.GetLocalityText(secondFirst ? l1 : l2, second, true);
  CandidateRecord& copy = AppendRuleCopy(candidate, kCZEJoinLocalitiesBit, 1);
  copy.ClearLocalityEntry(l1);
  copy.SetLocalityElementListText(l1, 1, JoinedWithBlank(first, second));
  copy.localityEntries.RemoveAt(l2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleMEXDropMexicoLocality(CandidateRecord& candidate, std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kMEXDropMexicoBit, 1)) return false;
  if (l1 >= candidate.localityEntries.Count()) return false;
  UniString name = candidate.GetLocalityElementList(l1, 1).JoinText();
  ToUpperIfLower(name);
  name.TrimFull();
  if (!name.EqualsAscii("MEXICO")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kMEXDropMexicoBit, 1);
  copy.localityEntries.RemoveAt(l1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleZAFAddInfoToLocality(CandidateRecord& candidate,
                                                std::uint64_t streetCount) {
  if (streetCount == 0 || IsRuleBlocked(candidate, kZAFAddInfoToLocalityBit, 0)) return false;
  CandidateRecord* last = nullptr;
  for (std::uint64_t i = 0; i < candidate.streetEntries.Count(); ++i) {
    if (candidate.streetEntries.At(i).fields.token3 == kFromStreetElement) continue;
    if (candidate.GetStreetElementList(i, 9).Count() == 0 ||
        candidate.GetStreetElementList(i, 4).Count() == 0) {
      continue;
    }
    CandidateRecord& copy = AppendRuleCopy(candidate, kZAFAddInfoToLocalityBit, 0);
    const UniString info = copy.GetStreetElementList(i, 9).JoinText();
    UniString key(info);
    key.RemoveCodePoint(u'.');
    key.NormalizeForCompare(true);
    if (HasWhiteSpace(key)) key.RemoveCodePoint(u' ');
    if (key.GetCharLength() >= 5 && key.GetCharLength() <= 28 && IsWordIndexKey(LatinKey(key))) {
      candidate.m_bActive = 0;
    }
    const std::uint64_t locality = copy.AddLocalityEntry(0x2);
    copy.SetLocalityElementListText(locality, 1, info);
    // The information stays as one empty item, so the list still shows
    // that the street had some.
    ElementItemList& list = copy.GetStreetElementList(i, 9);
    list.Clear();
    list.AppendItemWithKind(ElementItem(m_pAllocator), 0, 0);
    last = &copy;
  }
  // The earlier copies stay in the list; only the last one is run.
  return last != nullptr && ApplyCandidateRulesGuarded(*last);
}

bool CountryProcessor::RuleSplitJoinedLocalityWords(CandidateRecord& candidate, std::uint64_t l2) {
  if (IsRuleBlocked(candidate, kSplitJoinedWordsBit, 0)) return false;
  if (l2 >= candidate.localityEntries.Count() || !HasReferenceTables()) return false;
  UniString rest(m_pAllocator);
  candidate.GetLocalityText(l2, rest, true);
  if (rest.HasCharAbove(0xFF)) return false;
  UniString acc(m_pAllocator);
  int splits = 0;
  do {
    const UniString w = UniString::TakeFirstWord(rest);
    const std::int32_t length = static_cast<std::int32_t>(w.GetCharLength());
    for (std::int32_t k = 1; k < length; ++k) {
      if (!IsAsciiLower(w.CodePointAt(k - 1)) || !IsAsciiUpper(w.CodePointAt(k))) continue;
      if (++splits > kMaxJoinedWordSplits) return false;
      acc = JoinedWithBlank(acc, UniString::ConstructSubstring(w, 0, k));
      UniString tail = UniString::ConstructSubstring(w, k, length - k);
      tail.AppendCodePoint(u' ');
      tail.Append(rest);
      tail.TrimFull();
      rest = tail;

      IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
      UniString first(acc);
      UniString second(rest);
      const bool firstFound = ids.LoadKind(first, 3);
      const bool secondFound = ids.LoadKind(second, 2);
      if (!firstFound && !secondFound) continue;

      CandidateRecord& copy = AppendRuleCopy(candidate, kSplitJoinedWordsBit, 0);
      copy.ClearLocalityEntry(l2);
      copy.SetLocalityElementListText(l2, 1, rest);
      copy.AddLocality(acc, copy.localityEntries.At(l2).fields.token1);
      copy.m_aui32ChangeFlags[0] |= 0x8;
      bool confirmed = ids.FindFirstCommon(2, 3);
      if (!confirmed && candidate.postalCodeEntries.Count() != 0) {
        UniString postal(m_pAllocator);
        candidate.GetPostalCodeText(0, postal);
        confirmed = ids.LoadFromText(postal) && (ids.FindFirstInKind(2) || ids.FindFirstInKind(3));
      }
      if (confirmed) candidate.m_bActive = 0;
      return ApplyCandidateRulesGuarded(copy);
    }
  } while (HasWhiteSpace(rest));
  return false;
}

bool CountryProcessor::RuleLocalityToStreet(CandidateRecord& candidate, std::uint64_t l) {
  if (IsRuleBlocked(candidate, kLocalityToStreetBit, 0)) return false;
  if (l >= candidate.localityEntries.Count()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l, text, true);
  const UniString number = UniString::TakeLastWord(text);
  if (number.IsEmpty() || !IsAsciiDigit(number.CodePointAt(0))) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityToStreetBit, 0);
  const std::uint64_t s = copy.AddStreetEntry(0x41, 0, 0);
  copy.SetStreetElementListText(s, 2, text);
  const std::uint64_t part = copy.AddStreetPart(s, 0, 0);
  copy.SetStreetPartElementListText(s, part, 0, number);
  CopyOrigin(copy.streetEntries.At(s).fields, copy.localityEntries.At(l).fields);
  copy.localityEntries.RemoveAt(l);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::RuleSwapProvinceLevels(CandidateRecord& candidate, std::uint64_t p1,
                                              std::uint64_t p2) {
  if (IsRuleBlocked(candidate, kSwapProvinceLevelsBit, 1)) return false;
  const std::uint64_t n = candidate.provinceEntries.Count();
  if (p1 >= n || p2 >= n || p1 == p2) return false;
  if (candidate.IsProvinceEntryEmpty(p1) || candidate.IsProvinceEntryEmpty(p2)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kSwapProvinceLevelsBit, 1);
  copy.SetProvinceLevel(p1, 2);
  copy.SetProvinceLevel(p2, 1);
  copy.SortProvinceEntriesByLevel();
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
