// Moving a number between entries: all part sub-entries of a source entry go
// to a target entry that has none, and the source's number list is emptied.
// The target's number list and everything else of both entries stay.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordMoveRules.h"

namespace QV {

namespace {

using namespace candidate_detail;  // the rules all moves share

template <typename Source, typename Target>
bool MoveParts(Source& sources, std::uint64_t i, int numberList, Target& targets,
               std::uint64_t j) {
  if (i >= sources.Count() || j >= targets.Count()) return false;
  auto& target = targets[j];
  auto& source = sources[i];
  // Source and target the same entry: the target holds parts exactly when
  // the source does, so one of the two tests below refuses the move.
  if (target.parts.Count() != 0) return false;
  if (source.parts.Count() == 0) return false;
  target.parts.Assign(source.parts);
  source.parts.Clear();
  source.List(numberList).Clear();
  return true;
}

}  // namespace

bool CandidateRecord::MoveStreetParts(std::uint64_t i, std::uint64_t j) {
  return MoveParts(streetEntries, i, kStreetNumberList, streetEntries, j);
}

bool CandidateRecord::MovePartsFromSubBuildingToStreet(std::uint64_t i, std::uint64_t j) {
  return MoveParts(subBuildingEntries, i, kSubBuildingNumberList, streetEntries, j);
}

bool CandidateRecord::MovePartsFromSubBuildingToBuilding(std::uint64_t i, std::uint64_t j) {
  return MoveParts(subBuildingEntries, i, kSubBuildingNumberList, buildingEntries, j);
}

bool CandidateRecord::MovePartsFromStreetToBuilding(std::uint64_t i, std::uint64_t j) {
  return MoveParts(streetEntries, i, kStreetNumberList, buildingEntries, j);
}

bool CandidateRecord::MovePartsFromStreetToSubBuilding(std::uint64_t i, std::uint64_t j) {
  return MoveParts(streetEntries, i, kStreetNumberList, subBuildingEntries, j);
}

bool CandidateRecord::MovePartsFromBuildingToSubBuilding(std::uint64_t i, std::uint64_t j) {
  return MoveParts(buildingEntries, i, kBuildingNumberList, subBuildingEntries, j);
}

bool CandidateRecord::MovePartsFromBuildingToStreet(std::uint64_t i, std::uint64_t j) {
  return MoveParts(buildingEntries, i, kBuildingNumberList, streetEntries, j);
}

bool CandidateRecord::MovePartsFromDeliveryServiceToStreet(std::uint64_t i, std::uint64_t j) {
  return MoveParts(deliveryServiceEntries, i, kDeliveryServiceNumberList, streetEntries, j);
}

}  // namespace QV
