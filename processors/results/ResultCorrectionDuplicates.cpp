// Elements a result says twice: a level-2 street that ends the level-1
// street, a building that ends the street, a building number repeated in
// the building name, an organization that is the building's name, and two
// country forms (a Japanese locality in front of the building name, the
// British building word at the end of the sub-building). The repeated
// element stays in one place, and its match follows what the repetition
// shows.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/results/ResultCorrectionTexts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ResultCorrection;

UniString StreetText(const CandidateRecord& r, std::uint64_t i) {
  UniString out(r.GetAllocator());
  r.GetStreetText(i, out, false, true);
  return out;
}

UniString BuildingText(const CandidateRecord& r, std::uint64_t i, bool withNumber) {
  UniString out(r.GetAllocator());
  r.GetBuildingText(i, out, withNumber, false);
  return out;
}

// Empties only the named lists; the entry and its parts stay, so a building number outlives the
// call.
void EmptyBuildingLists(CandidateRecord& r, std::uint64_t i, std::initializer_list<int> lists) {
  for (int e : lists) r.GetBuildingElementList(i, e).Clear();
}

// The number of the second street becomes the house number: its texts,
// counters, flag, score, kind, quality and token bits.
void TakeNumberResult(ElementResult& to, const ElementResult& from) {
  to.m_usText1.AssignOrClear(from.m_usText1);
  to.m_usText2.AssignOrClear(from.m_usText2);
  to.m_usText3.AssignOrClear(from.m_usText3);
  to.m_usText4.AssignOrClear(from.m_usText4);
  to.m_i64Value = from.m_i64Value;
  to.m_i64Count = from.m_i64Count;
  to.m_bFlag = from.m_bFlag;
  to.m_i32Score = from.m_i32Score;
  to.m_i32Kind = from.m_i32Kind;
  to.m_i32Quality = from.m_i32Quality;
  to.m_bsTokens.Assign(from.m_bsTokens);
}

// Gives organizations the same kind of helper the other element types get from EntryErasers.h.
void EraseOrganizationEntry(AddressRecord& record, std::uint64_t i) {
  EraseEntry(record.organizationEntries, i);
}

}  // namespace

// Drops the level-2 street when its text ends the level-1 street, as "HAUPTSTR" ends "ALTE
// HAUPTSTR". The first street's match must have reached quality 7 and the second's must not, so a
// well matched second street is never removed. Both texts are upper-cased first, so case does not
// matter.
void CountryProcessor::MergeStreetLevels(CandidateRecord& result, MatchState& state) {
  const std::uint64_t a = result.FindStreetEntryByLevel(LevelFlag(1), false);
  const std::uint64_t b = result.FindStreetEntryByLevel(LevelFlag(2), false);
  if (a == kMissing || b == kMissing || a == b) return;
  if (QualityOf(state.MatchAt(0, kTermStreet)) < 7) return;
  if (state.m_rows.Count() > 1 && QualityOf(state.MatchAt(1, kTermStreet)) > 6) return;
  const UniString s1 = Upper(StreetText(result, a));
  const UniString s2 = Upper(StreetText(result, b));
  if (!IsPresent(s1) || !IsPresent(s2) || !s1.EndsWith(s2)) return;
  // A number on the second street has to move before the entry is erased, or it would go with it.
  // If both streets have numbers nothing is changed, since neither may be lost. The number's match
  // result moves from row 0's neighbour along with it, and row 1 is reset only after the copy.
  if (result.GetStreetPartCount(b) != 0) {
    if (result.GetStreetPartCount(a) != 0) return;
    result.MoveStreetParts(b, a);
    TakeNumberResult(state.m_aResults[0], state.m_aResults[1]);
    state.m_aResults[1].Reset();
  }
  EraseStreetEntry(result, b);
  if (state.m_rows.Count() > 1) SetKindQuality(state.MatchAt(1, kTermStreet), 0, 0);
}

// Removes a building name that only repeats the end of the street, when the street match has
// quality 7 and the building at most 6. What happens to the building number depends on whether the
// street already has one. For street "LANGE MARKT" and building "MARKT" with number 5, the street
// gets house number 5 and the building goes.
void CountryProcessor::MergeBuildingIntoStreet(CandidateRecord& result, MatchState& state) {
  const std::uint64_t a = result.FindStreetEntryByLevel(LevelFlag(1), false);
  const std::uint64_t b = result.FindBuildingEntryByLevel(LevelFlag(1), false);
  if (a == kMissing || b == kMissing) return;
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (QualityOf(state.MatchAt(0, kTermStreet)) != 7 || QualityOf(building) > 6) return;
  const UniString S = Upper(StreetText(result, a));
  const UniString T = Upper(BuildingText(result, b, false));
  if (!IsPresent(S) || !IsPresent(T)) return;
  const bool numbered = result.GetBuildingPartCount(b) != 0;
  if (S.EndsWith(T)) {
    if (!numbered) {
      EraseBuildingEntry(result, b);
      SetKindQuality(building, 0, 0);
    } else if (result.GetStreetPartCount(a) != 0) {
      // The house number's place is taken, so the building entry stays with its number and loses
      // only the repeated name.
      EmptyBuildingLists(result, b, {2, 3, 4, 5, 8, 1});
    } else {
      // The building number becomes the house number.
      const UniString number = ListText(result.GetBuildingPartElementList(b, 0, 0));
      // The number was read into its own text above, before the building entry that holds it is
      // erased.
      const std::uint64_t part = result.AddStreetPart(a, 0, 0);
      SetListText(result.GetStreetPartElementList(a, part, 0), number);
      EraseBuildingEntry(result, b);
      SetKindQuality(building, 0, 0);
      state.m_aResults[0].MarkRuleMatch();
    }
    return;
  }
  // The name alone did not end the street; with a number there is a second chance, where the
  // street text itself ends in name and number. Then the whole building goes, number included, as
  // the street already says both.
  if (!numbered) return;
  const UniString T2 = BuildingText(result, b, true);
  if (!T2.IsEmpty() && S.EndsWith(T2)) {
    EraseBuildingEntry(result, b);
    SetKindQuality(building, 0, 0);
  }
}

// Removes the building number from the name in list 1 when it stands there as a whole word at the
// start or end. With number "12", both "12 HOUSE" and "HOUSE 12" become "HOUSE", a bare "12"
// leaves the list empty, and "HOUSE 120" is untouched. Levels other than 1 and 2, and buildings
// without a number, are left alone.
void CountryProcessor::TrimBuildingDescriptor(CandidateRecord& result, int level) {
  if (level != 1 && level != 2) return;
  const std::uint64_t b = result.FindBuildingEntryByLevel(LevelFlag(level), false);
  if (b == kMissing || result.GetBuildingPartCount(b) == 0) return;
  const UniString D = ListText(result.GetBuildingElementList(b, 1));
  const UniString N = ListText(result.GetBuildingPartElementList(b, 0, 0));
  if (N.IsEmpty()) return;
  // Without a name in list 1 the number may be repeated in list 5 instead, which is emptied only
  // if it equals the number exactly.
  if (D.IsEmpty()) {
    if (ListText(result.GetBuildingElementList(b, 5)).HasSameUnits(N)) {
      result.GetBuildingElementList(b, 5).Clear();
    }
    return;
  }
  ElementItemList& name = result.GetBuildingElementList(b, 1);
  if (D.HasSameUnits(N)) {
    name.Clear();
  } else if (StartsWithWord(D, N)) {
    // The extra 1 skips the blank behind the number: for "12 HOUSE" the copy starts at position 3.
    SetListText(name, UniString::ConstructSubstring(D, Chars(N) + 1, -1));
  } else if (EndsWithWord(D, N)) {
    SetListText(name, CutBeforeTail(D, Chars(N)));
  }
}

// When list 4 of the organization equals the building text with its number, the building's quality
// 8 is replaced by kind 6, quality 13. Only that list is emptied; the organization entry stays.
// Unlike the other comparisons here, neither text is upper-cased.
void CountryProcessor::MatchBuildingByOrganization(CandidateRecord& result, MatchState& state) {
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (QualityOf(building) != 8) return;
  const std::uint64_t b = result.FindBuildingEntryByLevel(LevelFlag(1), false);
  const std::uint64_t o = result.FindOrganizationEntryByLevel(LevelFlag(1), false);
  if (b == kMissing || o == kMissing) return;
  const UniString O = ListText(result.GetOrganizationElementList(o, 4));
  if (!O.HasSameUnits(BuildingText(result, b, true))) return;
  SetKindQuality(building, 6, 13);
  result.GetOrganizationElementList(o, 4).Clear();
}

// Erases an organization that ends the building's name, as "Hall" does for "CITY HALL". The
// building needs a quality of at least 7 other than 13, which is the value
// MatchBuildingByOrganization sets, and must have no number.
void CountryProcessor::DropOrganizationInBuilding(CandidateRecord& result, MatchState& state) {
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  const std::int32_t q = QualityOf(building);
  if (q == 13 || q < 7 || QualityOf(state.MatchAt(0, kTermOrganization)) != 4) return;
  const std::uint64_t o = result.FindOrganizationEntryByLevel(LevelFlag(1), false);
  const std::uint64_t b = result.FindBuildingEntryByLevel(LevelFlag(1), false);
  if (o == kMissing || b == kMissing || result.GetBuildingPartCount(b) != 0) return;
  UniString O(m_pAllocator);
  result.GetOrganizationText(o, O);
  UpperCaseIfNeeded(O);
  const UniString T = Upper(BuildingText(result, b, false));
  if (O.IsEmpty() || T.IsEmpty() || !T.EndsWith(O)) return;
  EraseOrganizationEntry(result, o);
  ResetMatch(state.MatchAt(0, kTermOrganization));
  // Only a building that came in with quality 8 is changed; the other accepted qualities stay as
  // they were.
  if (q == 8) SetKindQuality(building, 4, 7);
}

// Applies when the level-2 building match was made from an input term of level 1 whose match text
// holds the number as well. The level-1 building then loses its first part. Both levels must exist
// in the result, and further parts of level 1 stay.
void CountryProcessor::DropFirstBuildingPart(CandidateRecord& result, MatchState& state) {
  if (state.m_rows.Count() < 2) return;
  const ElementMatch* upper = state.MatchAt(1, kTermBuilding);
  if (upper == nullptr || upper->m_i64InputTermRow != 2 || upper->m_pInputTerm == nullptr ||
      upper->m_pInputTerm->m_i64Level != 1) {
    return;
  }
  const std::uint32_t flags = upper->m_usText.GetClassFlags();
  // Letters and digits must both be present: "TOWER 5" passes, while "TOWER" and "5" do not.
  if ((flags & (CC_UPPER | CC_LOWER)) == 0 || (flags & CC_DIGIT) == 0) return;
  const std::uint64_t b1 = result.FindBuildingEntryByLevel(LevelFlag(1), false);
  if (b1 == kMissing || result.FindBuildingEntryByLevel(LevelFlag(2), false) == kMissing) return;
  auto& parts = result.buildingEntries.At(b1).parts;
  if (parts.Count() != 0) parts.RemoveAt(0);
}

// Cuts a level-3 locality off the front of the building name. With locality "丸の内" and building
// "丸の内ビル" the cut is at position 3 and "ビル" remains as the building. If nothing remains, the
// building is erased and the locality match is left as it is.
void CountryProcessor::SplitLocalityFromBuildingJPN(CandidateRecord& result, MatchState& state) {
  const std::uint64_t l = result.FindLocalityEntryByLevel(LevelFlag(3), false);
  const std::uint64_t b = result.FindBuildingEntryByLevel(LevelFlag(1), false);
  // Level 3 is read from row index 2, so three rows are needed.
  if (l == kMissing || b == kMissing || state.m_rows.Count() < 3) return;
  ElementMatch* locality = state.MatchAt(2, kTermLocality);
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (QualityOf(locality) != 8 || QualityOf(building) > 6) return;
  UniString L(m_pAllocator);
  result.GetLocalityText(l, L, false);
  UpperCaseIfNeeded(L);
  const UniString T = Upper(BuildingText(result, b, false));
  if (!IsPresent(L) || !IsPresent(T) || !T.StartsWith(L)) return;
  const UniString rest = UniString::ConstructSubstring(T, Chars(L), -1);
  if (rest.IsEmpty()) {
    EraseBuildingEntry(result, b);
    SetKindQuality(building, 0, 0);
    return;
  }
  // The rest was copied out before, so emptying the lists loses nothing; list 1 is not named here
  // because the next call fills it.
  EmptyBuildingLists(result, b, {2, 3, 4, 5, 8});
  result.SetBuildingElementListText(b, 1, rest);
  // Only the quality changes here; the building keeps its match kind.
  if (building != nullptr) building->m_i32Quality = 12;
  SetKindQuality(locality, 6, 13);
  if (locality != nullptr) locality->m_i32Score = kExactScore;
}

// Handles a sub-building whose last word is also the first word of the building name, as in "FLAT
// ROSE" before "ROSE COURT". It is limited to result levels up to 1 and to input without a
// sub-building of its own, and the sub-building may have neither a number nor text in lists 2 and
// 3.
void CountryProcessor::SplitSubBuildingFromBuildingGBR(CandidateRecord& result, MatchState& state) {
  const std::uint64_t b = result.FindBuildingEntryByLevel(LevelFlag(1), false);
  if (b == kMissing || ResultLevel() > 1 || GetInputRecord().GetSubBuildingCount() != 0) return;
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (QualityOf(building) < 7 || building->m_i64InputTermRow != 2) return;
  if (QualityOf(state.MatchAt(0, kTermSubBuilding)) != 4) return;
  const std::uint64_t s = result.FindSubBuildingEntryByLevel(LevelFlag(1), false);
  if (s == kMissing || result.GetSubBuildingPartCount(s) != 0 ||
      !result.GetSubBuildingElementList(s, 2).IsEmpty() ||
      !result.GetSubBuildingElementList(s, 3).IsEmpty()) {
    return;
  }
  const UniString T = ListText(result.GetBuildingElementList(b, 1));
  UniString U(m_pAllocator);
  result.AddressRecord::GetSubBuildingText(s, U, true);
  // Both texts need a blank, otherwise there is no separate word to compare.
  if (T.FindChar(u' ', 0) < 0 || U.FindChar(u' ', 0) < 0) return;
  // The length test and the text written at the end both read U after this call, so the order of
  // these steps must be kept.
  const UniString V = UniString::TakeTailAt(u' ', U);
  if (!V.HasSameUnits(UniString::ConstructBeforeFirst(T, u' '))) return;
  // A U of at most three characters is not kept if bit 16 of the first rule set is on and this is
  // the only sub-building: the entry goes and its match is reset. A building at quality 13 then
  // falls back to kind 4, quality 7.
  if (Chars(U) <= 3 && (result.m_aui64RuleSets[0] >> 16 & 1u) != 0 && result.GetSubBuildingCount() == 1) {
    EraseSubBuildingEntry(result, s);
    ResetMatch(state.MatchAt(0, kTermSubBuilding));
    if (building->m_i32Quality == 13) SetKindQuality(building, 4, 7);
    return;
  }
  // The entry is emptied first and then holds U in list 1 alone.
  result.ClearSubBuildingEntry(s);
  result.SetSubBuildingElementListText(s, 1, U);
}

}  // namespace QV
