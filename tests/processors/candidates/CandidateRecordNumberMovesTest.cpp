// Moving the numbers of one entry to another entry that has none.

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordNumberMovesTest = CandidateFixture;

TEST_F(CandidateRecordNumberMovesTest, StreetPartsMoveInOrderAndEmptyTheNumberList) {
  c.AddStreetEntry(1, 0x4, 0);
  c.AddStreetEntry(2, 0, 0);
  for (const char* number : {"12", "14"}) {
    const std::uint64_t j = c.AddStreetPart(0, 1, 0);
    c.SetStreetPartElementListText(0, j, 0, T(number));
  }
  c.SetStreetElementListText(0, 7, T("12-14"));
  c.SetStreetElementListText(0, 2, T("HIGH"));
  c.SetStreetElementListText(1, 7, T("9"));
  c.streetEntries[0].fields.token1 = 5;

  EXPECT_TRUE(c.MoveStreetParts(0, 1));
  ASSERT_EQ(c.GetStreetPartCount(1), 2u);
  EXPECT_EQ(S(c.GetStreetPartElementList(1, 0, 0)), "12");
  EXPECT_EQ(S(c.GetStreetPartElementList(1, 1, 0)), "14");
  EXPECT_EQ(c.GetStreetPartCount(0), 0u);
  EXPECT_TRUE(c.GetStreetElementList(0, 7).IsEmpty());
  // Nothing else of either entry changes; the target keeps its number list.
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "HIGH");
  EXPECT_EQ(c.GetStreetAttr1(0), 0x4u);
  EXPECT_EQ(c.streetEntries[0].fields.token1, 5);
  EXPECT_EQ(S(c.GetStreetElementList(1, 7)), "9");
  EXPECT_EQ(c.GetStreetLevelFlags(1), 2u);
}

TEST_F(CandidateRecordNumberMovesTest, RefusedMovesChangeNothing) {
  c.AddStreetEntry(1, 0, 0);
  c.AddStreetEntry(2, 0, 0);
  c.AddStreetPart(0, 1, 0);
  c.SetStreetPartElementListText(0, 0, 0, T("12"));
  c.SetStreetElementListText(0, 7, T("12"));

  // Source and target the same entry.
  EXPECT_FALSE(c.MoveStreetParts(0, 0));
  // The target has a part sub-entry already.
  c.AddStreetPart(1, 1, 0);
  c.SetStreetPartElementListText(1, 0, 0, T("3"));
  EXPECT_FALSE(c.MoveStreetParts(0, 1));
  EXPECT_EQ(c.GetStreetPartCount(0), 1u);
  EXPECT_EQ(S(c.GetStreetElementList(0, 7)), "12");
  ASSERT_EQ(c.GetStreetPartCount(1), 1u);
  EXPECT_EQ(S(c.GetStreetPartElementList(1, 0, 0)), "3");
  // Indexes past the stored count.
  EXPECT_FALSE(c.MoveStreetParts(0, 2));
  EXPECT_FALSE(c.MoveStreetParts(7, 0));
}

TEST_F(CandidateRecordNumberMovesTest, ANumberHeldOnlyInTheNumberListIsNotMoved) {
  c.AddSubBuildingEntry(1, 0, 0);
  c.AddStreetEntry(1, 0, 0);
  c.SetSubBuildingElementListText(0, 4, T("7"));
  EXPECT_FALSE(c.MovePartsFromSubBuildingToStreet(0, 0));
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 4)), "7");
  EXPECT_EQ(c.GetStreetPartCount(0), 0u);
}

TEST_F(CandidateRecordNumberMovesTest, EveryPairMovesBetweenTheRightElementsAndNumberLists) {
  // Each entry kind with its number list; the source gets a part and a
  // number-list text, the target an empty entry.
  enum Kind { kStreet, kDeliveryService, kBuilding, kSubBuilding };
  struct Case {
    Kind from;
    Kind to;
    bool (CandidateRecord::*move)(std::uint64_t, std::uint64_t);
  };
  const Case cases[] = {
      {kStreet, kStreet, &CandidateRecord::MoveStreetParts},
      {kSubBuilding, kStreet, &CandidateRecord::MovePartsFromSubBuildingToStreet},
      {kSubBuilding, kBuilding, &CandidateRecord::MovePartsFromSubBuildingToBuilding},
      {kStreet, kBuilding, &CandidateRecord::MovePartsFromStreetToBuilding},
      {kStreet, kSubBuilding, &CandidateRecord::MovePartsFromStreetToSubBuilding},
      {kBuilding, kSubBuilding, &CandidateRecord::MovePartsFromBuildingToSubBuilding},
      {kBuilding, kStreet, &CandidateRecord::MovePartsFromBuildingToStreet},
      {kDeliveryService, kStreet, &CandidateRecord::MovePartsFromDeliveryServiceToStreet},
  };
  for (const Case& k : cases) {
    CandidateRecord r(&allocator);
    auto entry = [&r](Kind kind, std::uint64_t i) -> ElementItemList& {
      switch (kind) {
        case kStreet: return r.GetStreetElementList(i, 7);
        case kDeliveryService: return r.GetDeliveryServiceElementList(i, 5);
        case kBuilding: return r.GetBuildingElementList(i, 6);
        default: return r.GetSubBuildingElementList(i, 4);
      }
    };
    auto parts = [&r](Kind kind, std::uint64_t i) -> std::uint64_t {
      switch (kind) {
        case kStreet: return r.streetEntries[i].parts.Count();
        case kDeliveryService: return r.deliveryServiceEntries[i].parts.Count();
        case kBuilding: return r.buildingEntries[i].parts.Count();
        default: return r.subBuildingEntries[i].parts.Count();
      }
    };
    auto add = [&r](Kind kind) {
      switch (kind) {
        case kStreet: return r.AddStreetEntry(1, 0, 0);
        case kDeliveryService: return r.AddDeliveryServiceEntry(1);
        case kBuilding: return r.AddBuildingEntry(1, 0, 0);
        default: return r.AddSubBuildingEntry(1, 0, 0);
      }
    };
    const std::uint64_t source = add(k.from);
    const std::uint64_t target = add(k.to);
    switch (k.from) {
      case kStreet: r.AddStreetPart(source, 1, 0); break;
      case kDeliveryService: r.AddDeliveryServicePart(source); break;
      case kBuilding: r.AddBuildingPart(source); break;
      default: r.AddSubBuildingPart(source); break;
    }
    entry(k.from, source).AppendValue(T("5"), 0, 0);
    EXPECT_TRUE((r.*k.move)(source, target));
    EXPECT_EQ(parts(k.to, target), 1u);
    EXPECT_EQ(parts(k.from, source), 0u);
    EXPECT_TRUE(entry(k.from, source).IsEmpty());
  }
}

TEST_F(CandidateRecordNumberMovesTest, TheMatchingStepsNameEmptiesTheStreetNumberList) {
  c.AddStreetEntry(1, 0, 0);
  c.AddBuildingEntry(1, 0, 0);
  c.SetStreetElementListText(0, 0, T("12 HIGH STREET"));
  c.SetStreetElementListText(0, 7, T("12"));
  c.AddStreetPart(0, 1, 0);
  EXPECT_TRUE(c.MoveStreetPartsToBuilding(0, 0));
  EXPECT_EQ(c.GetBuildingPartCount(0), 1u);
  EXPECT_TRUE(c.GetStreetElementList(0, 7).IsEmpty());
  EXPECT_EQ(S(c.GetStreetElementList(0, 0)), "12 HIGH STREET");
}

}  // namespace
}  // namespace QV
