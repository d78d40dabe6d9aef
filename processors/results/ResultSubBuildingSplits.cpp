// The last edits of a result's sub-buildings and postal code: a lone
// sub-building number or a designator with its number gets its own element
// lists, a designator word alone moves into the designator list, and the
// postal code is written in its two parts.

#include "processors/base/CountryProcessor.h"
#include "processors/candidates/SubBuildingNumberWord.h"

#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

bool IsDigitsOnly(const UniString& text) { return !text.IsEmpty() && IsAllDigits(text); }

bool ListsHoldText(const CandidateRecord& r, std::uint64_t i, int a, int b) {
  return !r.GetSubBuildingElementList(i, a).IsEmpty() || !r.GetSubBuildingElementList(i, b).IsEmpty();
}

void ClearSubBuildingLists(CandidateRecord& r, std::uint64_t i) {
  r.ClearSubBuildingEntry(i);
  r.ClearSubBuildingParts(i);
}

}  // namespace

void CountryProcessor::SetResultPostalCode(std::uint64_t n, const UniString& text) {
  if (text.IsEmpty() || n >= m_results.Count()) return;
  CandidateRecord& record = m_results[n];
  if (record.GetPostalCodeCount() == 0) record.AddPostalCodeEntry(1);
  record.GetPostalCodeElementList(0, 2).Clear();
  record.SetPostalCodeAttr2(0, 0x40000000);
  record.SetPostalCodeLevelFlags(0, 1);
  record.GetPostalCodeElementList(0, 0).Clear();
  record.GetPostalCodeElementList(0, 1).Clear();
  UniString separator(m_pAllocator);
  separator.AssignLatin1("_", 1);
  UniString first(m_pAllocator);
  UniString second(m_pAllocator);
  if (!text.SplitAtString(separator, first, second)) {
    record.SetPostalCodeElementListText(0, 3, text);
    record.GetPostalCodeElementList(0, 4).Clear();
    return;
  }
  // Only the first two pieces count.
  UniString rest(m_pAllocator);
  UniString third(m_pAllocator);
  if (second.SplitAtString(separator, rest, third)) second.Assign(rest);
  first.TrimIfSpaced();
  second.TrimIfSpaced();
  if (!first.IsEmpty()) {
    record.SetPostalCodeElementListText(0, 3, first);
    record.SetPostalCodeElementListText(0, 2, first);
  }
  if (second.IsEmpty()) {
    record.GetPostalCodeElementList(0, 4).Clear();
  } else {
    record.SetPostalCodeElementListText(0, 4, second);
  }
}

// A designator is split off only from an entry whose designator lists are
// still empty: otherwise the split would overwrite a designator the entry
// already has.
void CountryProcessor::SplitSubBuildingDesignator(std::uint64_t n) {
  if (m_eCountry == Country::kJPN || n >= m_results.Count()) return;
  CandidateRecord& r = m_results[n];
  if (r.subBuildingEntries.Count() != 1 || r.GetSubBuildingPartCount(0) != 0) return;
  UniString text(m_pAllocator);
  r.AddressRecord::GetSubBuildingText(0, text, false);
  if (IsDigitsOnly(text)) {
    ClearSubBuildingLists(r, 0);
    r.SetSubBuildingPartElementListText(0, r.AddSubBuildingPart(0), 0, text);
    return;
  }
  if (ListsHoldText(r, 0, 2, 3)) return;
  UniString name = r.GetSubBuildingElementList(0, 1).JoinText();
  if (name.FindChar(' ', 0) < 0) return;
  UniString number = UniString::TakeTailAt(' ', name);
  name.TrimIfSpaced();
  if (!IsSubBuildingNumberWord(number) || name.IsEmpty()) return;
  UniString keyword(name);
  const int list = IsElementKeyword(keyword, m_eCountry, 4, false) ? 2 : 1;
  ClearSubBuildingLists(r, 0);
  r.SetSubBuildingElementListText(0, list, name);
  r.SetSubBuildingPartElementListText(0, r.AddSubBuildingPart(0), 0, number);
}

void CountryProcessor::MoveSubBuildingTypeWord(std::uint64_t n) {
  if (n >= m_results.Count()) return;
  CandidateRecord& r = m_results[n];
  for (std::uint64_t i = 0; i < r.subBuildingEntries.Count(); ++i) {
    if (ListsHoldText(r, i, 2, 3)) continue;
    const UniString word = r.GetSubBuildingElementList(i, 1).JoinText();
    if (word.IsEmpty()) continue;
    UniString unit(word);
    UniString building(word);
    if (!IsElementKeyword(unit, m_eCountry, 4, false) && !IsElementKeyword(building, m_eCountry, 3, false)) {
      continue;
    }
    if (m_eCountry == Country::kAUT && word.EqualsAscii("ST")) {
      if (r.GetSubBuildingPartCount(i) == 0) continue;
      UniString whole(m_pAllocator);
      r.AddressRecord::GetSubBuildingText(i, whole, true);
      ClearSubBuildingLists(r, i);
      r.SetSubBuildingElementListText(i, 1, whole);
      continue;
    }
    r.GetSubBuildingElementList(i, 1).Clear();
    r.SetSubBuildingElementListText(i, 2, word);
  }
}

}  // namespace QV
