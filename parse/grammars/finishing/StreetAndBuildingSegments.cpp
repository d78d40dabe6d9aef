/*
 * Finds two street segments in the lattice and rewrites a street alternative of one of them as a
 * building. The scan also notes on which side of the first street building alternatives lie; that
 * and the house-number hints of both streets pick the segment. The segment and union words are
 * recomputed last, after the hint has changed.
 */
#include "parse/grammars/finishing/StreetAndBuildingSegments.h"

#include "parse/ElementHints.h"
#include "parse/grammars/finishing/GenericFinishingSteps.h"
#include "parse/grammars/finishing/LatticeAlternatives.h"

namespace QV {

int ResolveTwoStreetSegments(ParseCandidate& c) {
  std::int32_t first = 0, second = 0, firstAlt = 0;
  bool buildingAbove = false, buildingBelow = false;
  for (std::int32_t s = 1; s < ParseCandidate::kSlotCount; ++s) {
    if (HasAlternativeContaining(c, s, D_ST)) {
      if (first == 0) {
        first = s;
        firstAlt = FindAlternativeContaining(c, s, D_ST);
      } else if (!HasAlternativeContaining(c, s, C_LO1)) {
        second = s;
        break;
      }
    }
    if (HasAlternativeContaining(c, s, D_BLDG)) {
      // A building in the first street's own segment counts as above; the second street's segment
      // is not tested, since the loop has ended there.
      if (first == 0 || s == first) {
        buildingAbove = true;
      } else {
        buildingBelow = true;
      }
    }
    if (SegmentWord(c, s + 1) == 0) return 0;
  }
  if (second == 0) return 0;
  const std::int32_t secondAlt = FindAlternativeContaining(c, second, D_ST);
  const std::uint32_t hf = AlternativeHint(c, first, firstAlt);
  const std::uint32_t h2 = AlternativeHint(c, second, secondAlt);
  std::int32_t s = second, k = secondAlt;
  std::uint32_t kept = 0;
  if (!buildingBelow && buildingAbove) {
    s = first, k = firstAlt, kept = hf & D_NR;
  } else if ((hf & D_NR) != 0) {
    // The second segment becomes the building here and keeps a number hint of its own.
    kept = h2 & D_NR;
  } else if ((h2 & D_NR) != 0) {
    s = first, k = firstAlt;
  }
  c.HintRecords[s][k] = static_cast<std::int32_t>(D_BLDG | kept);
  c.EntryFlags[s][k] = static_cast<std::int32_t>(D_BLDG);
  c.EntryWords[s][k] = 0;
  RecomputeSegmentWord(c, s);
  RecomputeUnionWord(c);
  return 1;
}

int FinishStreetAndBuilding(ParseWorkspace& workspace) {
  ParseCandidate& c = SelectWorkingResultSet(workspace).FirstCandidate();
  if (SegmentWord(c, 0) == 0) return 0;
  return ResolveTwoStreetSegments(c);
}

}  // namespace QV
