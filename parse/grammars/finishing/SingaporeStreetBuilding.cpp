/*
 * Settles lines that read both as a street and as a building by choosing one alternative. One scan
 * notes, per segment, where the two readings sit and which segments are the first and last to have
 * both. Nothing is changed until the scan ends, because the choice for a single such line depends
 * on streets found anywhere in it.
 */
#include "parse/grammars/finishing/SingaporeStreetBuilding.h"

#include "parse/ParseValue.h"
#include "parse/grammars/finishing/GenericFinishingSteps.h"
#include "parse/grammars/finishing/LatticeAlternatives.h"

namespace QV {

namespace {

constexpr std::int32_t kBuildingClass = 0;
constexpr std::int32_t kStreetClass = 7;

bool IsRule(std::int32_t rule, std::int32_t id) {
  return rule == id || rule == id + kSecondVariantRuleBase;
}

}  // namespace

int ResolveSingaporeStreetBuilding(ParseCandidate& c) {
  std::int32_t firstPair = 0, lastPair = 0;
  // Segments and alternatives are counted from 1, so 0 here means that the reading was not found.
  std::int32_t streetAlt[ParseCandidate::kSlotCount] = {};
  std::int32_t buildingAlt[ParseCandidate::kSlotCount] = {};
  bool otherStreet = false;
  for (std::int32_t s = 1; s < ParseCandidate::kSlotCount && SegmentWord(c, s) != 0; ++s) {
    for (std::int32_t k = 1; k <= ParseCandidate::kMaxEntries && AlternativeHint(c, s, k) != 0; ++k) {
      const std::int32_t rule = c.EntryWords[s][k];
      if (rule == 0) continue;
      const std::int32_t cls = ClassOfElementKind(c.EntryFlags[s][k]);
      if (cls == kStreetClass && IsRule(rule, 16)) {
        streetAlt[s] = k;
      } else if (cls == kStreetClass) {
        otherStreet = true;
      } else if (cls == kBuildingClass && IsRule(rule, 18)) {
        buildingAlt[s] = k;
      }
    }
    if (streetAlt[s] != 0 && buildingAlt[s] != 0) {
      if (firstPair == 0) firstPair = s;
      lastPair = s;
    }
  }
  if (firstPair == 0) return 0;
  // With pairs in segments 2, 3 and 4, segment 2 becomes the building and 4 the street, while 3
  // keeps its alternatives.
  if (firstPair != lastPair) {
    KeepOnlyAlternative(c, firstPair, buildingAlt[firstPair]);
    KeepOnlyAlternative(c, lastPair, streetAlt[lastPair]);
    return 1;
  }
  KeepOnlyAlternative(c, firstPair, otherStreet ? buildingAlt[firstPair] : streetAlt[firstPair]);
  return 1;
}

int FinishSingapore(ParseWorkspace& workspace) {
  return ResolveSingaporeStreetBuilding(SelectWorkingResultSet(workspace).FirstCandidate());
}

}  // namespace QV
