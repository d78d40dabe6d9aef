// A sub-building that the parse took out of the street name (its number or
// text ends the level-1 street name or starts the level-2 one) is removed,
// and the street match becomes perfect when the street's input words with
// that text give the street name; and the text of an unmatched
// organization, building or street repeated at the start of the contact is
// cut off the contact.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/results/ResultCorrectionTexts.h"

namespace QV {
namespace {

using namespace ResultCorrection;

bool IsBlankList(const ElementItemList& list) { return !IsPresent(ListText(list)); }

// The street match is confirmed when its input words and the removed text
// together are the street name.
void ConfirmStreetWithText(ElementMatch* street, const UniString& inputThenText, const UniString& name) {
  if (Upper(name).HasSameUnits(inputThenText)) SetKindQuality(street, 6, 13);
}

bool IsPlainStreetMatch(const ElementMatch* m) {
  return m != nullptr && m->m_i32Quality == 7 && m->m_i64InputTermRow == 0;
}

}  // namespace

void CountryProcessor::DropSubBuildingNumberInStreet(CandidateRecord& result, MatchState& state) {
  if (ResultLevel() > 1 || GetInputRecord().GetSubBuildingCount() != 0) return;
  const std::uint64_t a = result.FindStreetEntryByLevel(LevelFlag(1), false);
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (a == kMissing || !IsPlainStreetMatch(street) || state.m_aResults[5].m_i32Quality != 4) return;
  const UniString S = ListText(result.GetStreetElementList(a, 2));
  const std::uint64_t s = result.FindSubBuildingEntryByLevel(LevelFlag(1), false);
  if (s == kMissing) return;
  for (int e : {1, 2, 3}) {
    if (!IsBlankList(result.GetSubBuildingElementList(s, e))) return;
  }
  if (result.GetSubBuildingPartCount(s) == 0) return;
  const UniString P = ListText(result.GetSubBuildingPartElementList(s, 0, 0));
  if (!EndsWithWord(S, P)) return;
  EraseSubBuildingEntry(result, s);
  state.m_aResults[5].m_i32Kind = 0;
  state.m_aResults[5].m_i32Quality = 0;
  SetKindQuality(state.MatchAt(0, kTermSubBuilding), 0, 0);
  if (street->m_pInputTerm == nullptr) return;
  UniString T(street->m_pInputTerm->m_usWorkingText);
  T.AppendWithSeparator(P, u' ');
  ConfirmStreetWithText(street, T, S);
}

void CountryProcessor::DropSubBuildingInStreet(CandidateRecord& result, MatchState& state) {
  if (ResultLevel() > 1 || GetInputRecord().GetSubBuildingCount() != 0) return;
  const std::uint64_t a = result.FindStreetEntryByLevel(LevelFlag(1), false);
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  if (a == kMissing || !IsPlainStreetMatch(street) || QualityOf(unit) != 4) return;
  const UniString S = ListText(result.GetStreetElementList(a, 2));
  const std::uint64_t s = result.FindSubBuildingEntryByLevel(LevelFlag(1), false);
  if (s == kMissing) return;
  UniString U(m_pAllocator);
  result.AddressRecord::GetSubBuildingText(s, U, true);
  if (!EndsWithWord(S, U)) return;
  EraseSubBuildingEntry(result, s);
  SetKindQuality(unit, 0, 0);
  if (street->m_pInputTerm == nullptr) return;
  UniString T(street->m_pInputTerm->m_usWorkingText);
  T.AppendWithSeparator(U, u' ');
  ConfirmStreetWithText(street, T, S);
}

void CountryProcessor::DropSubBuildingBeforeStreet(CandidateRecord& result, MatchState& state) {
  if (ResultLevel() > 1 || GetInputRecord().GetSubBuildingCount() != 0) return;
  const std::uint64_t a = result.FindStreetEntryByLevel(LevelFlag(2), false);
  if (a == kMissing || state.m_rows.Count() < 2) return;
  ElementMatch* street = state.MatchAt(1, kTermStreet);
  ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  if (!IsPlainStreetMatch(street) || QualityOf(unit) != 4) return;
  const UniString S = ListText(result.GetStreetElementList(a, 2));
  const std::uint64_t s = result.FindSubBuildingEntryByLevel(LevelFlag(1), false);
  if (s == kMissing || result.GetSubBuildingPartCount(s) != 0) return;
  UniString U(m_pAllocator);
  result.AddressRecord::GetSubBuildingText(s, U, true);
  if (!StartsWithWord(S, U)) return;
  EraseSubBuildingEntry(result, s);
  SetKindQuality(unit, 0, 0);
  if (street->m_pInputTerm == nullptr) return;
  U.AppendWithSeparator(street->m_pInputTerm->m_usWorkingText, u' ');
  ConfirmStreetWithText(street, U, S);
}

namespace {

// The contact of level 1 loses a leading copy of `x`; the match that `x`
// belongs to becomes exact. The blank after the copy stays with the rest.
void StripFromContact(CandidateRecord& r, const UniString& text, ElementMatch* match) {
  const std::uint64_t c = r.FindContactEntryByLevel(LevelFlag(1), false);
  if (c == kMissing) return;
  UniString R = Upper(ListText(r.GetContactElementList(c, 1)));
  if (R.IsEmpty()) {
    for (int e : {2, 3, 4, 7}) R.AppendWithSeparator(ListText(r.GetContactElementList(c, e)), u' ');
    R.TrimIfSpaced();
    UpperCaseIfNeeded(R);
  }
  const UniString X = Upper(text);
  if (X.IsEmpty() || R.IsEmpty() || !R.StartsWith(X)) return;
  SetKindQuality(match, 6, 13);
  const UniString rest = UniString::ConstructSubstring(R, Chars(X), -1);
  if (rest.IsEmpty()) {
    EraseContactEntry(r, c);
    return;
  }
  for (int e : {2, 3, 4}) r.GetContactElementList(c, e).Clear();
  SetListText(r.GetContactElementList(c, 1), rest);
}

// The contact steps differ only in the element whose text they look for.
void StripElementFromContact(CandidateRecord& r, MatchState& state, std::int64_t kind) {
  ElementMatch* match = state.MatchAt(0, kind);
  if (match == nullptr || match->m_i32Kind != 0) return;
  const std::uint32_t level = LevelFlag(1);
  UniString text;
  if (kind == kTermOrganization) {
    const std::uint64_t o = r.FindOrganizationEntryByLevel(level, false);
    if (o == kMissing) return;
    text = ListText(r.GetOrganizationElementList(o, 1));
  } else if (kind == kTermBuilding) {
    const std::uint64_t b = r.FindBuildingEntryByLevel(level, false);
    if (b == kMissing) return;
    text = ListText(r.GetBuildingElementList(b, 1));
  } else {
    const std::uint64_t a = r.FindStreetEntryByLevel(level, false);
    if (a == kMissing) return;
    text = ListText(r.GetStreetElementList(a, 2));
  }
  StripFromContact(r, text, match);
}

}  // namespace

void CountryProcessor::StripOrganizationFromContact(CandidateRecord& result, MatchState& state) {
  StripElementFromContact(result, state, kTermOrganization);
}

void CountryProcessor::StripBuildingFromContact(CandidateRecord& result, MatchState& state) {
  StripElementFromContact(result, state, kTermBuilding);
}

void CountryProcessor::StripStreetFromContact(CandidateRecord& result, MatchState& state) {
  StripElementFromContact(result, state, kTermStreet);
}

}  // namespace QV
