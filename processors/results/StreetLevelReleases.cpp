// The street levels 2 to 6 of a result record moved into the residue so
// that only level-1 streets stay streets (the base street-level hook does
// this for Italy), and the British building entry that merely repeats the
// locality.

#include "processors/base/CountryProcessor.h"

#include "processors/search/ValueParts.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

}  // namespace

// The index stays put after a release, so the loop relies on ReleaseEntry taking the entry out of
// the list or changing its level.
void CountryProcessor::ReleaseUpperStreetLevels(CandidateRecord& result, MatchState& state, bool flag) {
  for (std::uint64_t i = 0; i < result.GetStreetCount();) {
    const std::uint32_t level = result.GetStreetLevel(i);
    if (level < 2 || level > 6) {
      ++i;
      continue;
    }
    while (state.m_rows.Count() < level) state.m_rows.AppendNew();
    // Levels count from 1 and rows from 0: a level-5 street needs five rows and uses row 4.
    ElementMatch& street = state.m_rows[level - 1].m_aMatches[kTermStreet];
    // The marks are set before the call because ReleaseEntry receives the state; when it returns
    // false they are reset.
    street.m_i32Kind = 1;
    street.m_i32Quality = 6;
    if (result.GetStreetPartCount(i) != 0) {
      state.m_aResults[1].m_i32Kind = 1;
      state.m_aResults[1].m_i32Quality = 6;
    }
    if (!ReleaseEntry(result, i, state, kTermStreet, level, flag)) {
      street.Reset(false);
      state.m_aResults[1].Reset();
    }
  }
}

// The country is not tested here, so the caller decides where this applies. The building goes only
// if it is the sole entry, has no further content and its match quality is 0 or 4, while the
// locality's is 13.
void CountryProcessor::DropBuildingNamedLikeLocality(CandidateRecord& result, MatchState& state) {
  if (state.m_rows.Count() == 0) return;
  const std::uint64_t locality = result.FindLocalityEntryByLevel(1, false);
  const std::uint64_t building = result.FindBuildingEntryByLevel(1, false);
  // An index at or past the count means that no level-1 entry was found.
  if (locality >= result.localityEntries.Count() || building >= result.buildingEntries.Count()) return;
  ElementMatch& buildingMatch = state.m_rows[0].m_aMatches[kTermBuilding];
  if (state.m_rows[0].m_aMatches[kTermLocality].m_i32Quality != 13 ||
      (buildingMatch.m_i32Quality != 0 && buildingMatch.m_i32Quality != 4) ||
      result.buildingEntries.Count() != 1 || result.HasBuildingContent(building)) {
    return;
  }
  UniString town(m_pAllocator), name(m_pAllocator);
  result.GetLocalityText(locality, town, false);
  result.AddressRecord::GetBuildingText(building, name, true, false);
  town.TrimFull();
  name.TrimFull();
  // Two empty texts would compare equal and move the building without any name to justify it.
  if (town.IsEmpty() || name.IsEmpty()) return;
  // Only the local copies change case; the record keeps its spelling.
  UpperCaseForCompare(town);
  UpperCaseForCompare(name);
  if (!town.HasSameUnits(name)) return;
  result.MoveBuildingToResidue(building, false);
  // With the entry moved, the match is zeroed so that row 0 no longer reports a building.
  buildingMatch.m_i32Kind = 0;
  buildingMatch.m_i32Quality = 0;
}

}  // namespace QV
