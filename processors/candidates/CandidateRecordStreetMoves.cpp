// Moves out of street and delivery-service entries: a street line that is
// really a company name, a building, an apartment or a post-office box, and
// a delivery-service entry that is really a building or an apartment. The
// shared rules are in CandidateRecordMoveRules.h.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordMoveRules.h"
#include "processors/base/EntryErasers.h"

namespace QV {

namespace {

using namespace candidate_detail;  // the rules all moves share

constexpr std::uint32_t kMark = CandidateRecord::kAddedEntryMark;

// The first number of a pair is the list read in the source entry, the second the list written in
// the new one: {9, 4} takes street list 9 to organization list 4. Street list 7, the number list,
// stands in none of the street tables, because a number travels through CarryNumber instead.
constexpr ListPair kStreetToOrganization[] = {{3, 2}, {4, 3}, {2, 1}, {9, 4}};
// The only street table with targets for lists 5 and 6. The other three have no place for them,
// which is why those moves ask for the composed text and this one does not.
constexpr ListPair kStreetToBuilding[] = {{3, 2}, {4, 3}, {5, 4}, {6, 5},
                                          {2, 1}, {9, 8}, {8, 7}};
constexpr ListPair kStreetToSubBuilding[] = {{3, 2}, {4, 3}, {2, 1}, {9, 6}};
constexpr ListPair kStreetToDeliveryService[] = {{3, 2}, {4, 3}, {2, 1}, {9, 7}};
// The delivery-service number list 5 is missing here and in the next table for the same reason:
// CarryNumber handles it.
constexpr ListPair kDeliveryServiceToBuilding[] = {{2, 2}, {3, 3}, {4, 4},
                                                   {1, 1}, {7, 8}, {6, 7}};
constexpr ListPair kDeliveryServiceToSubBuilding[] = {{2, 2}, {3, 3}, {1, 1}, {7, 6}};

// Copies street i's value into `target`; with `composed`, a street whose
// list 5 or 6 has text gives its composed text into list 1.
template <typename Target, std::size_t N>
ValueCopy CopyStreetValue(const CandidateRecord& record, std::uint64_t i, Target& target,
                          const ListPair (&pairs)[N], bool composed) {
  const StreetEntry& street = record.streetEntries[i];
  // Without the composed text, a street with text in list 5 or 6 would lose it in a move whose
  // table has no pair for these lists. `composed` therefore has to be true for such tables.
  return CopyValue(record.GetAllocator(), target, street, pairs,
                   composed && (HasText(street.List(5)) || HasText(street.List(6))), 1,
                   [&](UniString& text) { record.AddressRecord::GetStreetText(i, text, false, true); });
}

}  // namespace

// Adds the organization first, fills it from the street, and removes the street last, so the
// source stays readable throughout. An index past the end changes nothing and returns kNoNewEntry.
// Organizations have 3 levels and their own mark, where the other kinds here use 6 levels and
// kMark.
std::uint64_t CandidateRecord::MoveStreetToOrganization(std::uint64_t i) {
  if (i >= streetEntries.Count()) return kNoNewEntry;
  const std::uint64_t o = AddOrganizationEntry(
      NextLevelFlags(organizationEntries.Count(), 3, kAddedEntryMark3), 0);
  OrganizationEntry& organization = organizationEntries[o];
  CopyStreetValue(*this, i, organization, kStreetToOrganization, true);
  CopyOrigin(organization, streetEntries[i]);
  EraseStreetEntry(*this, i);
  return o;
}

std::uint64_t CandidateRecord::MoveStreetToBuilding(std::uint64_t i, bool carry) {
  if (i >= streetEntries.Count()) return kNoNewEntry;
  const std::uint64_t b = AddBuildingEntry(NextLevelFlags(buildingEntries.Count(), 6, kMark), 0, 0);
  BuildingEntry& building = buildingEntries[b];
  const StreetEntry& street = streetEntries[i];
  // attr2 records that the number came along, so it is set only when CarryNumber returns true, not
  // merely because `carry` was asked for.
  if (carry && CarryNumber(building, kBuildingNumberList, street, kStreetNumberList)) {
    building.fields.attr2 = 1;
  }
  CopyStreetValue(*this, i, building, kStreetToBuilding, false);
  // The two entry kinds keep the same information in different bits: street 0x80 becomes building
  // 0x10, 0x40 becomes 0x20, and the low four bits keep their places. A street value of 0xC5 thus
  // adds 0x35.
  const std::uint32_t join = street.fields.attr1;
  std::uint32_t& attr1 = building.fields.attr1;
  CarryBit(join, 0x80, attr1, 0x10);
  CarryBit(join, 0x40, attr1, 0x20);
  attr1 |= join & 0xF;
  CopyOrigin(building, street);
  // Must stay last: `street` refers into the array that this call shortens.
  EraseStreetEntry(*this, i);
  return b;
}

std::uint64_t CandidateRecord::MoveStreetToSubBuilding(std::uint64_t i, bool carry) {
  if (i >= streetEntries.Count()) return kNoNewEntry;
  const std::uint64_t u =
      AddSubBuildingEntry(NextLevelFlags(subBuildingEntries.Count(), 6, kMark), 0, 0);
  SubBuildingEntry& subBuilding = subBuildingEntries[u];
  const StreetEntry& street = streetEntries[i];
  if (carry && CarryNumber(subBuilding, kSubBuildingNumberList, street, kStreetNumberList)) {
    subBuilding.fields.attr2 = 1;
  }
  // The street's attribute bits are taken over only for a kComponents result; otherwise this step
  // leaves attr1 alone. Bit 0x40 becomes 0x1000 and just the two lowest bits are kept, so 0x43
  // adds 0x1003.
  if (CopyStreetValue(*this, i, subBuilding, kStreetToSubBuilding, true) ==
      ValueCopy::kComponents) {
    const std::uint32_t join = street.fields.attr1;
    CarryBit(join, 0x40, subBuilding.fields.attr1, 0x1000);
    subBuilding.fields.attr1 |= join & 0x3;
  }
  CopyOrigin(subBuilding, street);
  EraseStreetEntry(*this, i);
  return u;
}

std::uint64_t CandidateRecord::ConvertStreetToDeliveryService(std::uint64_t i, bool carry) {
  if (i >= streetEntries.Count()) return kNoNewEntry;
  const std::uint64_t d =
      AddDeliveryServiceEntry(NextLevelFlags(deliveryServiceEntries.Count(), 6, kMark));
  DeliveryServiceEntry& service = deliveryServiceEntries[d];
  const StreetEntry& street = streetEntries[i];
  // A delivery-service entry keeps no carry-over attribute.
  if (carry) CarryNumber(service, kDeliveryServiceNumberList, street, kStreetNumberList);
  // The result is not needed here, since no attr1 bits of the street are translated for a delivery
  // service.
  CopyStreetValue(*this, i, service, kStreetToDeliveryService, true);
  CopyOrigin(service, street);
  EraseStreetEntry(*this, i);
  return d;
}

// Unlike the other moves, this one keeps the street entry and takes only its number away, into a
// new sub-building at level 1. A street without part sub-entries is left untouched, even when its
// number list has text.
std::uint64_t CandidateRecord::MoveStreetPartsToNewSubBuilding(std::uint64_t i) {
  if (i >= streetEntries.Count() || streetEntries[i].parts.Count() == 0) return kNoNewEntry;
  for (std::uint64_t k = 0; k < subBuildingEntries.Count(); ++k) {
    std::uint32_t& flags = subBuildingEntries[k].fields.levelFlags;
    const std::uint32_t level = LevelNumber(flags, 6);
    // Level L is bit L - 1, so moving one level up clears that bit and sets the next: 0x1 becomes
    // 0x2. The other flag bits survive. Entries at level 6 or without a level stay as they are.
    if (level >= 1 && level <= 5) flags = (flags & ~(1u << (level - 1))) | (1u << level);
  }
  // Added after the loop above, which would otherwise push the new entry from level 1 to level 2
  // as well.
  const std::uint64_t u = AddSubBuildingEntry(0x1 | kMark, 0, 1);
  SubBuildingEntry& subBuilding = subBuildingEntries[u];
  StreetEntry& street = streetEntries[i];
  subBuilding.parts.Append(street.parts[0]);
  subBuilding.List(kSubBuildingNumberList).Assign(street.List(kStreetNumberList));
  // The origin is that of the part, not of the street, so it has to be read before the parts are
  // cleared below.
  CopyOrigin(subBuilding, street.parts[0]);
  street.parts.Clear();
  street.List(kStreetNumberList).Clear();
  return u;
}

std::uint64_t CandidateRecord::MoveDeliveryServiceToBuilding(std::uint64_t i, bool carry) {
  if (i >= deliveryServiceEntries.Count()) return kNoNewEntry;
  const std::uint64_t b = AddBuildingEntry(NextLevelFlags(buildingEntries.Count(), 6, kMark), 0, 0);
  BuildingEntry& building = buildingEntries[b];
  const DeliveryServiceEntry& service = deliveryServiceEntries[i];
  if (carry && CarryNumber(building, kBuildingNumberList, service, kDeliveryServiceNumberList)) {
    building.fields.attr2 = 1;
  }
  // A delivery service has no composed form here; its lists are copied by the table alone, and its
  // attr1 bits are not passed on to the building.
  CopyValue(building, service, kDeliveryServiceToBuilding);
  CopyOrigin(building, service);
  EraseDeliveryServiceEntry(*this, i);
  return b;
}

std::uint64_t CandidateRecord::MoveDeliveryServiceToSubBuilding(std::uint64_t i, bool carry) {
  if (i >= deliveryServiceEntries.Count()) return kNoNewEntry;
  const std::uint64_t u =
      AddSubBuildingEntry(NextLevelFlags(subBuildingEntries.Count(), 6, kMark), 0, 0);
  SubBuildingEntry& subBuilding = subBuildingEntries[u];
  const DeliveryServiceEntry& service = deliveryServiceEntries[i];
  if (carry &&
      CarryNumber(subBuilding, kSubBuildingNumberList, service, kDeliveryServiceNumberList)) {
    subBuilding.fields.attr2 = 1;
  }
  if (CopyValue(subBuilding, service, kDeliveryServiceToSubBuilding) == ValueCopy::kComponents) {
    // Bit 0x1000 is set for every kComponents result, whereas a street must have 0x40 set for it.
    // A service value of 0x2 adds 0x1002.
    subBuilding.fields.attr1 |= 0x1000 | (service.fields.attr1 & 0x3);
  }
  CopyOrigin(subBuilding, service);
  EraseDeliveryServiceEntry(*this, i);
  return u;
}

}  // namespace QV
