/*
 * Thins each long list down by level bits, turning surplus values into residues that keep only the
 * token range.
 */
#include "parse/grammars/finishing/LevelDuplicates.h"

#include <cstdint>
#include <vector>

namespace QV {

namespace {

constexpr std::uint64_t kMostWithoutCheck = 5;

template <class List>
void MoveDuplicatesOfList(List& list, ParseValueList<ResidueValue>& residues) {
  if (list.Count() <= kMostWithoutCheck) return;
  // One claim mark per value; a moved value takes its mark with it.
  std::vector<std::uint8_t> claimed(list.Count(), 0);
  // A value claims one bit at most: with levels 3, 2, 2 among six values, the first claims bit 1
  // and is skipped for bit 2, the second claims bit 2 and the third leaves.
  for (std::uint32_t bit = 1; bit <= 32; bit <<= 1) {
    bool taken = false;
    std::uint64_t i = 0;
    while (i < list.Count()) {
      if (claimed[i] != 0 || (list[i].Level & bit) == 0) {
        ++i;
        continue;
      }
      if (!taken) {
        claimed[i] = 1;
        taken = true;
        ++i;
        continue;
      }
      ResidueValue& residue = residues[residues.AppendNew()];
      residue.range = list[i].range;
      // The next value slides into place i, so i stays; the range has to be copied before this.
      list.Remove(i);
      claimed.erase(claimed.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace

bool MoveLevelDuplicatesToResidue(ParseResult& r) {
  MoveDuplicatesOfList(r.ContactList, r.ResidueList);
  MoveDuplicatesOfList(r.OrganizationList, r.ResidueList);
  MoveDuplicatesOfList(r.BuildingList, r.ResidueList);
  MoveDuplicatesOfList(r.StreetList, r.ResidueList);
  MoveDuplicatesOfList(r.SubBuildingList, r.ResidueList);
  MoveDuplicatesOfList(r.DeliveryServiceList, r.ResidueList);
  MoveDuplicatesOfList(r.ProvinceList, r.ResidueList);
  MoveDuplicatesOfList(r.LocalityList, r.ResidueList);
  return true;
}

}  // namespace QV
