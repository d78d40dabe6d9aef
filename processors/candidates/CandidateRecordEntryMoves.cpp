// Moves out of building, sub-building, locality and organization entries: a
// building name that is really a street, a locality word that is a street,
// a building or an apartment, a building or sub-building that is a locality
// or an organization, an organization that names a building. The shared
// rules are in CandidateRecordMoveRules.h.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordMoveRules.h"
#include "processors/base/EntryErasers.h"

namespace QV {

namespace {

using namespace candidate_detail;  // the rules all moves share

// Turns an entry of one address element into an entry of another when its text belongs there. Most
// moves check the index, append a target entry at the next level, copy the value and the origin
// values, then remove the source and return the target's index, or kNoNewEntry for an index out of
// range. Copying has to come before removal, because the source is read in place by index or
// reference. Moves out of buildings and sub-buildings also note the source's level first, so that
// the levels above it can close the gap afterwards.
constexpr std::uint32_t kMark = CandidateRecord::kAddedEntryMark;

constexpr int kLocalityExtraList = 10;

// Each pair reads {source list, target list}: {5, 8} puts organization list 5 into building list
// 8. The pairs apply when list 0 has no text and no composed text is used. No target number
// repeats within a table, so the order of its pairs does not matter.
constexpr ListPair kOrganizationToBuilding[] = {{2, 2}, {3, 3}, {1, 1}, {5, 8}};
// In this table and the next two, locality list 3 goes to the target's number list: 4 for a
// sub-building, 6 for a building, 7 for a street.
constexpr ListPair kLocalityToSubBuilding[] = {{4, 2}, {5, 3}, {1, 1}, {9, 6}, {3, 4}};
constexpr ListPair kLocalityToBuilding[] = {{4, 2}, {5, 3}, {1, 1}, {9, 8}, {3, 6}};
constexpr ListPair kLocalityToStreet[] = {{4, 3}, {5, 4}, {1, 2}, {9, 9}, {3, 7}};
// Holds {6, 7}, number list to number list, so a component copy brings the number text along even
// when the caller did not ask to carry the number.
constexpr ListPair kBuildingToStreet[] = {{2, 3}, {3, 4}, {4, 5}, {5, 6},
                                          {1, 2}, {8, 9}, {6, 7}, {7, 8}};
constexpr ListPair kBuildingToOrganization[] = {{2, 2}, {3, 3}, {1, 1}, {8, 4}};
// Has no pair for building number list 6, so a number reaches the sub-building's number list
// through CarryNumber alone.
constexpr ListPair kBuildingToSubBuilding[] = {{2, 2}, {3, 3}, {1, 1}, {8, 6}};
constexpr ListPair kSubBuildingToStreet[] = {{2, 3}, {3, 4}, {1, 2}, {6, 9}, {4, 7}, {5, 8}};
constexpr ListPair kSubBuildingToBuilding[] = {{2, 2}, {3, 3}, {1, 1}, {6, 8}};

std::uint32_t LevelOf(std::uint32_t levelFlags) { return LevelNumber(levelFlags, 6); }

// Locality i's value into `target`; a locality whose list 6 has text gives
// its composed text into `nameList`.
template <typename Target, std::size_t N>
void CopyLocalityValue(const CandidateRecord& record, std::uint64_t i, Target& target,
                       const ListPair (&pairs)[N], int nameList) {
  const LocalityEntry& locality = record.localityEntries[i];
  // Text in list 0 wins over the composed text. When the composed text is used, the pairs are
  // skipped, so locality list 3 does not reach the target's number list.
  CopyValue(record.GetAllocator(), target, locality, pairs, HasText(locality.List(6)), nameList,
            [&](UniString& text) { record.GetLocalityText(i, text, false); });
}

// Building i's value into `target`; a building whose list 4 or 5 has text
// gives its composed text into list 1.
template <typename Target, std::size_t N>
void CopyBuildingValue(const CandidateRecord& record, std::uint64_t i, Target& target,
                       const ListPair (&pairs)[N]) {
  const BuildingEntry& building = record.buildingEntries[i];
  CopyValue(record.GetAllocator(), target, building, pairs,
            HasText(building.List(4)) || HasText(building.List(5)), 1,
            [&](UniString& text) { record.AddressRecord::GetBuildingText(i, text, false, false); });
}

// A building or sub-building moved into the locality element: the complete
// value into a new locality entry, else `text` through AddLocality with the
// source's list `extraList` copied into list 10 of the entry that took it.
// That entry takes the source's origin values; returns its index.
template <typename Source>
std::uint64_t PlaceInLocality(CandidateRecord& record, const Source& source,
                              const UniString& text, int extraList) {
  std::uint64_t l;
  // With a complete value `text` goes unused, so the caller's withNumber choice has no effect in
  // this branch.
  if (HasText(source.List(0))) {
    l = record.AddLocalityEntry(NextLevelFlags(record.localityEntries.Count(), 6, kMark));
    record.localityEntries[l].List(0).Assign(source.List(0));
  } else {
    l = record.AddLocality(text, 0);
    record.localityEntries[l].List(kLocalityExtraList).Assign(source.List(extraList));
  }
  // Runs for both branches, so an entry chosen by AddLocality has its origin values replaced too.
  CopyOrigin(record.localityEntries[l], source);
  return l;
}

}  // namespace

std::uint64_t CandidateRecord::MoveOrganizationToBuilding(std::uint64_t i) {
  if (i >= organizationEntries.Count()) return kNoNewEntry;
  // The count is read before the entry is added: with two buildings held the new one gets level 3,
  // and with six or more it gets level 6.
  const std::uint64_t b = AddBuildingEntry(NextLevelFlags(buildingEntries.Count(), 6, kMark), 0, 0);
  CopyValue(buildingEntries[b], organizationEntries[i], kOrganizationToBuilding);
  CopyOrigin(buildingEntries[b], organizationEntries[i]);
  EraseEntry(organizationEntries, i);
  return b;
}

std::uint64_t CandidateRecord::MoveLocalityToSubBuilding(std::uint64_t i) {
  if (i >= localityEntries.Count()) return kNoNewEntry;
  const std::uint64_t u =
      AddSubBuildingEntry(NextLevelFlags(subBuildingEntries.Count(), 6, kMark), 0, 0);
  // Reads the locality by index, also while composing its text, so it must run before RemoveAt.
  CopyLocalityValue(*this, i, subBuildingEntries[u], kLocalityToSubBuilding, 1);
  CopyOrigin(subBuildingEntries[u], localityEntries[i]);
  localityEntries.RemoveAt(i);
  return u;
}

std::uint64_t CandidateRecord::MoveLocalityToBuilding(std::uint64_t i) {
  if (i >= localityEntries.Count()) return kNoNewEntry;
  const std::uint64_t b = AddBuildingEntry(NextLevelFlags(buildingEntries.Count(), 6, kMark), 0, 0);
  CopyLocalityValue(*this, i, buildingEntries[b], kLocalityToBuilding, 1);
  CopyOrigin(buildingEntries[b], localityEntries[i]);
  localityEntries.RemoveAt(i);
  return b;
}

std::uint64_t CandidateRecord::MoveLocalityToStreet(std::uint64_t i) {
  if (i >= localityEntries.Count()) return kNoNewEntry;
  const std::uint64_t s = AddStreetEntry(NextLevelFlags(streetEntries.Count(), 6, kMark), 0, 0);
  // The composed name goes to list 2, the same street list that receives locality list 1 in the
  // component copy.
  CopyLocalityValue(*this, i, streetEntries[s], kLocalityToStreet, 2);
  CopyOrigin(streetEntries[s], localityEntries[i]);
  localityEntries.RemoveAt(i);
  return s;
}

// Writes into an existing street. A complete value replaces just list 0 and leaves the other lists
// alone; otherwise street lists 2 to 9 are all overwritten, also by empty building lists.
void CandidateRecord::MergeBuildingIntoStreet(std::uint64_t i, std::uint64_t s) {
  if (i >= buildingEntries.Count() || s >= streetEntries.Count()) return;
  const BuildingEntry& building = buildingEntries[i];
  CopyValue(streetEntries[s], building, kBuildingToStreet);
  CopyOrigin(streetEntries[s], building);
  // Taken as a value now, since `building` refers to the entry about to be erased. If levels 1, 2
  // and 3 are held and 2 goes, the shift turns 3 into 2.
  const std::uint32_t level = LevelOf(building.fields.levelFlags);
  EraseBuildingEntry(*this, i);
  ShiftBuildingLevels(level);
}

std::uint64_t CandidateRecord::MoveBuildingToStreet(std::uint64_t i, bool carry) {
  if (i >= buildingEntries.Count()) return kNoNewEntry;
  const std::uint64_t s = AddStreetEntry(NextLevelFlags(streetEntries.Count(), 6, kMark), 0, 0);
  // Must precede the merge, which erases the building. Only the first part sub-entry is copied;
  // further ones go away with the building.
  if (carry && CarryNumber(streetEntries[s], kStreetNumberList, buildingEntries[i],
                           kBuildingNumberList)) {
    streetEntries[s].fields.attr2 = 1;
  }
  MergeBuildingIntoStreet(i, s);
  return s;
}

std::uint64_t CandidateRecord::MoveBuildingToLocality(std::uint64_t i, bool withNumber) {
  if (i >= buildingEntries.Count()) return kNoNewEntry;
  UniString text(GetAllocator());
  AddressRecord::GetBuildingText(i, text, withNumber, false);
  // Building list 7 ends up in locality list 10 when there is no complete value.
  const std::uint64_t l = PlaceInLocality(*this, buildingEntries[i], text, 7);
  const std::uint32_t level = LevelOf(buildingEntries[i].fields.levelFlags);
  EraseBuildingEntry(*this, i);
  ShiftBuildingLevels(level);
  return l;
}

std::uint64_t CandidateRecord::MoveBuildingToOrganization(std::uint64_t i) {
  if (i >= buildingEntries.Count()) return kNoNewEntry;
  // Organizations have three levels and their own mark, so from the third entry on a new one gets
  // level 3.
  const std::uint64_t o = AddOrganizationEntry(
      NextLevelFlags(organizationEntries.Count(), 3, kAddedEntryMark3), 0);
  // The building's part sub-entries and number list 6 are not copied to the organization.
  CopyBuildingValue(*this, i, organizationEntries[o], kBuildingToOrganization);
  CopyOrigin(organizationEntries[o], buildingEntries[i]);
  const std::uint32_t level = LevelOf(buildingEntries[i].fields.levelFlags);
  EraseBuildingEntry(*this, i);
  ShiftBuildingLevels(level);
  return o;
}

std::uint64_t CandidateRecord::MoveBuildingToSubBuilding(std::uint64_t i, bool carry) {
  if (i >= buildingEntries.Count()) return kNoNewEntry;
  const std::uint64_t u =
      AddSubBuildingEntry(NextLevelFlags(subBuildingEntries.Count(), 6, kMark), 0, 0);
  SubBuildingEntry& subBuilding = subBuildingEntries[u];
  const BuildingEntry& building = buildingEntries[i];
  if (carry && CarryNumber(subBuilding, kSubBuildingNumberList, building, kBuildingNumberList)) {
    // Only a building with part sub-entries and without bit 0x10 passes
    // 0x1000 on; a number held in list 6 alone passes nothing.
    const bool bit10 = (building.fields.attr1 & 0x10) != 0;
    // With parts present, attr1 0x20 gives 0x1000, while 0x30 gives 0 because bit 0x10 is set.
    subBuilding.fields.attr1 = (building.parts.Count() != 0 && !bit10) ? 0x1000 : 0;
    subBuilding.fields.attr2 = 1;
  }
  // Writes none of the sub-building's number list 4, so a number carried above survives this copy.
  CopyBuildingValue(*this, i, subBuilding, kBuildingToSubBuilding);
  CopyOrigin(subBuilding, building);
  const std::uint32_t level = LevelOf(building.fields.levelFlags);
  EraseBuildingEntry(*this, i);
  ShiftBuildingLevels(level);
  return u;
}

std::uint64_t CandidateRecord::MoveSubBuildingToLocality(std::uint64_t i, bool withNumber) {
  if (i >= subBuildingEntries.Count()) return kNoNewEntry;
  UniString text(GetAllocator());
  AddressRecord::GetSubBuildingText(i, text, withNumber);
  const std::uint64_t l = PlaceInLocality(*this, subBuildingEntries[i], text, 5);
  // Read before the erase, after which index i no longer stands for this entry.
  const std::uint32_t level = LevelOf(subBuildingEntries[i].fields.levelFlags);
  EraseSubBuildingEntry(*this, i);
  ShiftSubBuildingLevels(level);
  return l;
}

std::uint64_t CandidateRecord::MoveSubBuildingToStreet(std::uint64_t i, bool carry) {
  if (i >= subBuildingEntries.Count()) return kNoNewEntry;
  const std::uint64_t s = AddStreetEntry(NextLevelFlags(streetEntries.Count(), 6, kMark), 0, 0);
  StreetEntry& street = streetEntries[s];
  const SubBuildingEntry& subBuilding = subBuildingEntries[i];
  if (carry && CarryNumber(street, kStreetNumberList, subBuilding, kSubBuildingNumberList)) {
    street.fields.attr2 = 1;
  }
  // Without `carry`, the component copy still moves number list 4 to street list 7, but neither a
  // part sub-entry nor attr2 is set.
  CopyValue(street, subBuilding, kSubBuildingToStreet);
  CopyOrigin(street, subBuilding);
  const std::uint32_t level = LevelOf(subBuilding.fields.levelFlags);
  EraseSubBuildingEntry(*this, i);
  ShiftSubBuildingLevels(level);
  return s;
}

std::uint64_t CandidateRecord::MoveSubBuildingToBuilding(std::uint64_t i) {
  if (i >= subBuildingEntries.Count()) return kNoNewEntry;
  const std::uint64_t b = AddBuildingEntry(NextLevelFlags(buildingEntries.Count(), 6, kMark), 0, 0);
  BuildingEntry& building = buildingEntries[b];
  const SubBuildingEntry& subBuilding = subBuildingEntries[i];
  // Carries the number unconditionally, unlike the moves with a `carry` option;
  // kSubBuildingToBuilding has no pair for number list 4.
  if (CarryNumber(building, kBuildingNumberList, subBuilding, kSubBuildingNumberList)) {
    building.fields.attr2 = 1;
  }
  CopyValue(building, subBuilding, kSubBuildingToBuilding);
  CopyOrigin(building, subBuilding);
  // Tested apart from the number carry, so the bit passes on even when the sub-building has no
  // number.
  if ((subBuilding.fields.attr1 & 0x1000) != 0) building.fields.attr1 |= 0x20;
  const std::uint32_t level = LevelOf(subBuilding.fields.levelFlags);
  // Moving the level 1 sub-building replaces position mark 0x4000 by 0x1000 and keeps the other
  // bits: 0x4002 becomes 0x1002. Other levels leave the marks unchanged.
  if (level == 1 && (m_ui32ElementPositionMarks & 0x4000) != 0) {
    m_ui32ElementPositionMarks = (m_ui32ElementPositionMarks & ~0x4000u) | 0x1000u;
  }
  EraseSubBuildingEntry(*this, i);
  ShiftSubBuildingLevels(level);
  return b;
}

}  // namespace QV
