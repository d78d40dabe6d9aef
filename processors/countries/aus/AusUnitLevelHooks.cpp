// Australian unit, flat and level designators treated alike in all their
// spellings (UNIT 3, U 3, SHOP 4, SHP 4, LEVEL 2, L2, GROUND FLOOR, LG):
// the variant pattern of a word for the reference look-ups, the
// sub-building level of a designator, the second of two unit designators
// moved out, unit words linked by synonym group, unconfirmed sub-building
// results dropped, and the level-2 unit parts of a reference record.

#include "processors/countries/aus/CountryProcessorAUS.h"

#include <cstring>

#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

UniString SubBuildingWord(const CandidateRecord& c, std::uint64_t i) {
  UniString text(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetSubBuildingText(i, text, false);
  text.TrimIfSpaced();
  ToUpperIfLower(text);
  return text;
}

// 15 when two words of one table share a synonym code, else 2.
std::int32_t SynonymCode(const AusSynonymWord* table, std::int32_t a, std::int32_t b) {
  const char* x = table[a].code;
  const char* y = table[b].code;
  while (*x != 0 && *x == *y) {
    ++x;
    ++y;
  }
  return *x == *y ? 15 : 2;
}

}  // namespace

void CountryProcessorAUS::GetWordVariantPattern(UniString& pattern, const UniString& word) {
  EmptyText(pattern);
  if (word.IsEmpty()) return;
  for (const AusWordPattern& row : s_akusUnitLevelPatterns) {
    for (const char* cell : row.words) {
      if (!word.EqualsAscii(cell)) continue;
      pattern.AssignLatin1(row.pattern, static_cast<std::uint32_t>(std::strlen(row.pattern)));
      return;
    }
  }
}

void CountryProcessorAUS::ClassifySubBuildingLevel(CandidateRecord& candidate,
                                                   SubBuildingLevelList& levels, std::uint64_t i) {
  if (i >= SubBuildingLevelList::kCapacity) return;
  UniString word(m_pAllocator);
  if (i < candidate.GetSubBuildingCount()) word = SubBuildingWord(candidate, i);
  levels.levels[i] = FindAusLevelWord(word) >= 0 ? 2 : FindAusUnitWord(word) >= 0 ? 1 : 6;
}

void CountryProcessorAUS::PrepareCandidateForRules(CandidateRecord& candidate) {
  if (candidate.GetSubBuildingCount() != 2) return;
  const std::int32_t r0 = FindAusUnitWord(SubBuildingWord(candidate, 0));
  if (r0 < 0) return;
  const std::int32_t r1 = FindAusUnitWord(SubBuildingWord(candidate, 1));
  if (r1 < 0) return;
  candidate.MoveSubBuildingToResidue(r1 > r0 ? 1 : 0, false);
}

bool CountryProcessorAUS::LinkUnitSearchTerm(SearchTerm& term, std::int64_t row,
                                             std::int64_t column, std::int32_t penalty) {
  if (row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  const std::int32_t score = 1000000 - penalty;
  if (NormalizedKey(input).IsEmpty() && !input.m_usNumberText.IsEmpty()) {
    // A bare number.
    term.m_i32UnitCode = 2;
    LinkSearchTermToInputTerm(term, score, row, column);
    return true;
  }
  if (!IsAustralia() || row != kTermSubBuilding) return false;
  const UniString& original = FullText(input);
  if (!SameUnits(original, QualifierText(input))) return false;
  const UniString& key = NormalizedKey(term);
  std::int32_t code = 15;
  bool byTable = false;
  if (!SameUnits(key, original)) {
    byTable = true;
    const std::int32_t unit = FindAusUnitWord(key);
    if (unit >= 0) {
      const std::int32_t other = FindAusUnitWord(original);
      if (other < 0) return false;
      code = SynonymCode(s_akusUnitWords, unit, other);
    } else {
      const std::int32_t level = FindAusLevelWord(key);
      if (level < 0) return false;
      const std::int32_t other = FindAusLevelWord(original);
      if (other < 0) return false;
      code = SynonymCode(s_akusLevelWords, level, other);
    }
  }
  term.m_i32UnitCode = code;
  if (byTable) term.m_usKeyText.AssignOrClear(original);
  LinkSearchTermToInputTerm(term, score, kTermSubBuilding, column);
  return true;
}

bool CountryProcessorAUS::DropUnconfirmedElements(MatchState& state) {
  // A sub-building match the reference did not confirm is charged as
  // unmatched input (kept mark and counter survive the kept resets).
  auto release = [](ElementMatch& match) {
    if (match.m_i32Quality != 13) {
      match.Reset(false);
      match.m_bStrong = 1;
    }
    match.m_i32ExtendedCode = 1;
  };
  bool dropped = false;
  if (state.m_aResults[5].m_i32Quality == 8) {
    state.m_aResults[5].Reset();
    dropped = true;
    if (state.m_rows.Count() >= 1) release(state.m_rows[0].m_aMatches[kTermSubBuilding]);
  }
  if (state.m_aResults[6].m_i32Quality == 8) {
    state.m_aResults[6].Reset();
    if (state.m_rows.Count() >= 2) release(state.m_rows[1].m_aMatches[kTermSubBuilding]);
    return true;
  }
  return dropped;
}

void CountryProcessorAUS::WriteSubBuildingPart(MatchState& state, const UniString& part,
                                               const UniString& marker, std::uint64_t result) {
  const bool level2 = marker.GetUnitLength() > 1 && marker.GetUnits()[1] == u'2';
  if (IsAustralia() && level2) {
    m_ui32StatusCodeMask |= 0x8000u;
    if (result < m_results.Count() && m_results[result].GetSubBuildingCount() == 0) {
      m_results[result].AddSubBuildingEntry(1, 0, 0);
    }
  }
  const bool alreadyMatched = level2 && state.m_rows.Count() >= 2 &&
                              state.m_rows[1].m_aMatches[kTermSubBuilding].m_i32Quality == 13 &&
                              state.m_rows[1].m_aMatches[kTermSubBuilding].m_i32UnitCode == 2;
  if (!alreadyMatched) StoreReferenceSubBuilding(state, part, marker, result);
  m_ui32StatusCodeMask |= 0x4000u;
}

}  // namespace QV
