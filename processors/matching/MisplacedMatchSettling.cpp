// Matches made at another element or level: an element match whose input
// term belongs to another level (or element group) either swaps the levels
// of the result's entries so that they follow the input, or drops the
// result's entries that the misplaced term stands for.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/base/PatternText.h"

namespace QV {
namespace {

// Settling walks up to five rows of a match state and looks for matches of quality 7 or more whose
// input term sits at another level or in another element group. A strong or unmatched one within
// its group can make the result's entry levels trade places; the others go to the drop routine,
// which erases the entries at the term's own place. Entries, match rows and the number slots in
// m_aResults are changed together, because later steps read them as one description of the result.
// Rows count from 0 and entry levels from 1, so row r speaks of level r + 1.
constexpr std::int32_t kSwapScore = 920000;

// Removes every entry of `count` whose level (by `level`) is `wanted`.
template <typename Count, typename Level, typename Erase>
void EraseEntriesOfLevel(Count count, Level level, Erase erase, std::uint32_t wanted) {
  // Runs from the last entry down, so an erase shifts just the entries already looked at; going
  // upward, the entry after an erased one would be skipped.
  for (std::uint64_t i = count(); i > 0; --i) {
    if (level(i - 1) == wanted) erase(i - 1);
  }
}

// A dropped number slot: reset when it has a kind, then (3, 6) when the
// input holds the element.
void DropSlot(ElementResult& slot, bool inputHolds) {
  // A slot of kind 0 stays as it is: the (3, 6) mark replaces a result and never creates one.
  if (slot.m_i32Kind == 0) return;
  slot.Reset();
  if (inputHolds) {
    slot.m_i32Kind = 3;
    slot.m_i32Quality = 6;
  }
}

}  // namespace

void CountryProcessor::DropResultEntriesOfLevelChecked(MatchState& state, std::uint64_t index,
                                                       std::int64_t group, std::int64_t r) {
  if (r >= 0 && r <= 5) DropResultEntriesOfLevel(state, index, group, r);
}

void CountryProcessor::DropResultEntriesOfLevel(MatchState& state, std::uint64_t index,
                                                std::int64_t group, std::int64_t r) {
  // These checks come before any change because the loop below appends rows until row r exists.
  if (index >= m_results.Count() || group < 0 || group > kTermProvince || r < 0 ||
      r >= static_cast<std::int64_t>(MatchState::kMaxRows)) {
    return;
  }
  const std::uint64_t row = static_cast<std::uint64_t>(r);
  // Read before rows are appended: the organization case resets the match just when its row was
  // there already.
  const bool rowExisted = row < state.m_rows.Count();
  while (state.m_rows.Count() <= row) state.m_rows.AppendNew();
  ElementMatch& x = state.m_rows[row].m_aMatches[group];
  // Quality 7 or more means the target place has a match of its own, so its entries stay.
  if (x.m_i32Quality >= 7) return;
  CandidateRecord& result = m_results[index];
  const std::uint32_t level = static_cast<std::uint32_t>(r + 1);
  const bool inputHolds = HasInputElement(group);
  auto dropMatch = [&] {
    if (inputHolds) {
      x.m_i32Quality = 6;
    } else {
      x.Reset(true);
    }
  };
  switch (group) {
    case kTermStreet:
      dropMatch();
      EraseEntriesOfLevel([&] { return result.streetEntries.Count(); },
                          [&](std::uint64_t i) { return LevelOfFlags(result.GetStreetLevelFlags(i)); },
                          [&](std::uint64_t i) { EraseStreetEntry(result, i); }, level);
      // Streets use slots 0 and 1, delivery services 2 and 3, buildings 4, sub-buildings 5 and 6.
      // A street at r = 2 or higher therefore has no slot to drop.
      if (r < 2) DropSlot(state.m_aResults[r], inputHolds);
      break;
    case kTermDeliveryService:
      dropMatch();
      EraseEntriesOfLevel([&] { return result.deliveryServiceEntries.Count(); },
                          [&](std::uint64_t i) { return LevelOfFlags(result.GetDeliveryServiceLevelFlags(i)); },
                          [&](std::uint64_t i) { EraseDeliveryServiceEntry(result, i); }, level);
      if (r < 2) DropSlot(state.m_aResults[2 + r], inputHolds);
      break;
    case kTermBuilding: {
      dropMatch();
      EraseEntriesOfLevel([&] { return result.buildingEntries.Count(); },
                          [&](std::uint64_t i) { return LevelOfFlags(result.GetBuildingLevelFlags(i)); },
                          [&](std::uint64_t i) { EraseBuildingEntry(result, i); }, level);
      if (r == 0) DropSlot(state.m_aResults[4], inputHolds);
      // The buildings above move down one level, their matches with them.
      for (std::uint64_t i = 0; i < result.buildingEntries.Count(); ++i) {
        // With level 1 dropped from buildings 1, 2 and 3, taken in that order, l = 2 becomes level
        // 1 and its match goes from row 1 to row 0; then l = 3 becomes 2 and row 2 goes to row 1.
        // The match moved into the dropped place replaces the mark that dropMatch left there.
        const std::uint32_t l = LevelOfFlags(result.GetBuildingLevelFlags(i));
        if (l <= level) continue;
        result.SetBuildingLevel(i, l - 1);
        // l is above level, which is at least 1, so l - 2 cannot wrap below zero.
        if (l - 2 >= state.m_rows.Count()) continue;
        ElementMatch& below = state.m_rows[l - 2].m_aMatches[kTermBuilding];
        if (l - 1 < state.m_rows.Count()) {
          ElementMatch& own = state.m_rows[l - 1].m_aMatches[kTermBuilding];
          below.Assign(own);
          own.Reset(true);
        } else {
          // This building had no row of its own, so the row it moves to must not keep a match of
          // the building that was there.
          below.Reset(true);
        }
      }
      break;
    }
    case kTermSubBuilding: {
      dropMatch();
      EraseEntriesOfLevel([&] { return result.subBuildingEntries.Count(); },
                          [&](std::uint64_t i) { return LevelOfFlags(result.GetSubBuildingLevelFlags(i)); },
                          [&](std::uint64_t i) { EraseSubBuildingEntry(result, i); }, level);
      ElementResult& first = state.m_aResults[5];
      ElementResult& second = state.m_aResults[6];
      if (r == 0 && first.m_i32Kind != 0) {
        const ElementMatch* unit2 = state.m_rows.Count() >= 2 ? &state.m_rows[1].m_aMatches[kTermSubBuilding] : nullptr;
        // When the result's second sub-building is matched by the input's first one (level 1), the
        // number result in the first slot moves to the empty second slot instead of being lost.
        if (second.m_i32Kind == 0 && unit2 != nullptr && unit2->m_i64InputTermRow == kTermSubBuilding &&
            unit2->m_pInputTerm != nullptr && unit2->m_pInputTerm->m_i64Level == 1) {
          second.Assign(first);
          first.Reset();
        } else {
          DropSlot(first, inputHolds);
        }
      } else if (r == 1 && second.m_i32Kind != 0) {
        // Asks for two input sub-buildings rather than inputHolds, since a single one says nothing
        // about the second slot.
        DropSlot(second, GetInputRecord().GetSubBuildingCount() >= 2);
      }
      break;
    }
    case kTermOrganization:
      // Unlike the other groups, the organization gets quality 6 even when the input holds none.
      if (rowExisted) x.Reset(true);
      x.m_i32Quality = 6;
      EraseEntriesOfLevel([&] { return result.organizationEntries.Count(); },
                          [&](std::uint64_t i) { return result.GetOrganizationLevel(i); },
                          [&](std::uint64_t i) { result.organizationEntries.RemoveAt(i); }, level);
      break;
    case kTermLocality:
      if (inputHolds) x.m_i32Quality = 6;
      EraseEntriesOfLevel([&] { return result.localityEntries.Count(); },
                          [&](std::uint64_t i) { return LevelOfFlags(result.GetLocalityLevelFlags(i)); },
                          [&](std::uint64_t i) { result.localityEntries.RemoveAt(i); }, level);
      break;
    default:  // the province
      if (inputHolds) x.m_i32Quality = 6;
      EraseEntriesOfLevel([&] { return result.provinceEntries.Count(); },
                          [&](std::uint64_t i) { return LevelOfFlags(result.GetProvinceLevelFlags(i)); },
                          [&](std::uint64_t i) { EraseProvinceEntry(result, i); }, level);
      break;
  }
}

void CountryProcessor::SettleMisplacedMatches(MatchState& state, std::uint64_t index) {
  if (index >= m_results.Count()) return;
  // The row count is read again each turn because a drop can append rows: a term of level 4 met at
  // r = 0 makes rows up to index 3 exist.
  for (std::uint64_t r = 0; r < state.m_rows.Count() && r < 5; ++r) {
    for (std::int64_t k = 0; k <= kTermProvince; ++k) {
      ElementMatch& m = state.m_rows[r].m_aMatches[k];
      if (m.m_pInputTerm == nullptr) continue;
      const std::int64_t level = m.m_pInputTerm->m_i64Level;
      const std::int64_t t = m.m_i64InputTermRow;
      // Quality 6 is the mark a drop leaves, so places already dropped are passed over here.
      if (level < 1 || level > 6 || m.m_i32Quality <= 6 || t < 0 || m.m_i64InputTermColumn < 0) continue;
      if (level - 1 == static_cast<std::int64_t>(r) && t == k) continue;
      // A swap needs an unmatched entry or a score of at least 920000, the same group on both
      // sides, and no sub-building. A matched entry with 910000 is dropped instead.
      if ((m.m_bUnmatched == 0 && m.m_i32Score < kSwapScore) || k == kTermSubBuilding || t != k ||
          HasMatchInRowWithSlot(state, k, static_cast<std::int64_t>(r + 1))) {
        // The drop aims at the term's own place, not at (r, k): a term of level 3 in group t
        // clears the level 3 entries of t, through row 2.
        DropResultEntriesOfLevel(state, index, t, level - 1);
      } else {
        SwapEntryLevels(m_results[index], k, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(level - 1));
        m.m_bUnmatched = 1;
        if (r + 1 < state.m_rows.Count()) {
          ElementMatch& next = state.m_rows[r + 1].m_aMatches[k];
          next.m_bUnmatched = 0;
          if (next.m_i32Quality < 7) next.m_i64InputTermRow = -1;
        }
        if (r == 0 && level == 2 && k == kTermBuilding && state.m_aResults[4].m_i32Quality == 4) {
          state.m_aResults[4].Reset();
        }
      }
      CandidateRecord& result = m_results[index];
      // The levels may just have changed, so the building is looked up by its present level 1. An
      // index at or past the entry count means none was found.
      if (level == 1 && k == kTermBuilding && state.m_aResults[4].m_i32Kind == 0) {
        const std::uint64_t b = result.FindBuildingEntryByLevel(1, false);
        if (b < result.buildingEntries.Count() && result.buildingEntries[b].parts.Count() != 0) {
          result.buildingEntries[b].parts.RemoveAt(0);
        }
      }
    }
  }
}

}  // namespace QV
