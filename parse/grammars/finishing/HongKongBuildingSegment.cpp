/*
 * Walks the segments of a lattice once from the top, remembering whether a confirmed building and
 * a confirmed street were met and which unconfirmed segments lie around the building. After the
 * walk at most one remembered segment is rewritten as a building. Slot 0 stands for "none found",
 * which works because the walk starts at 1.
 */
#include "parse/grammars/finishing/HongKongBuildingSegment.h"

#include "parse/ElementHints.h"
#include "parse/grammars/finishing/GenericFinishingSteps.h"
#include "parse/grammars/finishing/LatticeAlternatives.h"

namespace QV {

namespace {

constexpr std::int32_t kBuildingClass = 0;
constexpr std::int32_t kStreetClass = 7;
constexpr std::int32_t kNoClass = 15;

// An entry whose word is 0 counts as unconfirmed, whatever kind its flags name.
std::int32_t ClassOf(const ParseCandidate& c, std::int32_t s, std::int32_t k) {
  return c.EntryWords[s][k] != 0 ? ClassOfElementKind(c.EntryFlags[s][k]) : kNoClass;
}

}  // namespace

int MarkUnconfirmedSegmentAsBuilding(ParseCandidate& c) {
  bool building = false, street = false;
  std::int32_t before = 0, after = 0;
  for (std::int32_t s = 1; s < ParseCandidate::kSlotCount && SegmentWord(c, s) != 0; ++s) {
    bool unconfirmed = true;
    bool skipEnd = false;
    for (std::int32_t k = 1; k <= ParseCandidate::kMaxEntries && AlternativeHint(c, s, k) != 0; ++k) {
      const std::int32_t cls = ClassOf(c, s, k);
      if (cls == kStreetClass && !street) {
        if (before == 0 && after == 0) return 0;
        street = true;
        skipEnd = true;
        break;
      }
      if (cls == kBuildingClass && !building) {
        building = true;
        skipEnd = true;
        break;
      }
      // A further building or street, once the first was seen, also lands here and keeps its line
      // from being rewritten.
      if (cls != kNoClass) unconfirmed = false;
    }
    if (skipEnd || !unconfirmed) continue;
    // `after` keeps the first such line and `before` the last, so both end up as near to the
    // building as possible.
    if (building && !street && after == 0) after = s;
    if (!building && !street) before = s;
  }
  if (!building) return 0;
  if (before != 0 && after == 0) {
    RewriteAsSingleElementFull(c, before, D_BLDG);
    return 1;
  }
  if (street && after != 0) {
    RewriteAsSingleElementFull(c, after, D_BLDG);
    return 1;
  }
  return 0;
}

int FinishHongKongBuilding(ParseWorkspace& workspace) {
  return MarkUnconfirmedSegmentAsBuilding(SelectWorkingResultSet(workspace).FirstCandidate());
}

}  // namespace QV
