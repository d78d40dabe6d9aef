// Moving a candidate's entries between elements: levels of the new entries,
// complete values, components and composed texts, the carry-over of the
// number, attributes, origin values and the closing of level gaps.

#include <functional>
#include <string>
#include <vector>

#include "tests/processors/candidates/CandidateRecordTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using CandidateRecordElementMovesTest = CandidateFixture;

using ListSetter = std::function<void(CandidateRecord&, int, const UniString&)>;
using ListGetter = std::function<const ElementItemList&(CandidateRecord&, std::uint64_t, int)>;

// Hides the element type behind one signature, so that a single loop can fill any source. The
// setters always write to entry 0, which fits because every case starts with a fresh record
// holding one source entry.
ListSetter StreetLists() {
  return [](CandidateRecord& r, int e, const UniString& t) { r.SetStreetElementListText(0, e, t); };
}
ListSetter DeliveryServiceLists() {
  return [](CandidateRecord& r, int e, const UniString& t) {
    r.SetDeliveryServiceElementListText(0, e, t);
  };
}
ListSetter BuildingLists() {
  return [](CandidateRecord& r, int e, const UniString& t) { r.SetBuildingElementListText(0, e, t); };
}
ListSetter SubBuildingLists() {
  return [](CandidateRecord& r, int e, const UniString& t) {
    r.SetSubBuildingElementListText(0, e, t);
  };
}
ListSetter LocalityLists() {
  return [](CandidateRecord& r, int e, const UniString& t) { r.SetLocalityElementListText(0, e, t); };
}
ListSetter OrganizationLists() {
  return [](CandidateRecord& r, int e, const UniString& t) {
    r.SetOrganizationElementListText(0, e, t);
  };
}

// Every source list gets its own label, such as L3 for list 3. After the move each target list is
// compared with the label expected there or with an empty text, so a lost, misplaced or additional
// component shows up.
TEST_F(CandidateRecordElementMovesTest, ComponentsLandInTheirTargetLists) {
  struct Pair {
    int from;
    int to;
  };
  struct Case {
    const char* name;
    std::function<void(CandidateRecord&)> addSource;
    ListSetter setSource;
    int sourceLists;
    // Text in one of these lists makes the move write one composed text instead of separate
    // components, which would hide the mapping. The composed form has its own test further down.
    std::vector<int> leaveEmpty;  // lists that would turn on the composed text
    // Returns the index of the entry that received the value, which the getter then needs.
    std::function<std::uint64_t(CandidateRecord&)> move;
    ListGetter target;
    int targetLists;
    // Target lists that no pair names must stay empty, so leaving out a pair is an expectation
    // too.
    std::vector<Pair> pairs;
  };
  auto street = [](CandidateRecord& r) { r.AddStreetEntry(1, 0, 0); };
  auto service = [](CandidateRecord& r) { r.AddDeliveryServiceEntry(1); };
  auto building = [](CandidateRecord& r) { r.AddBuildingEntry(1, 0, 0); };
  auto subBuilding = [](CandidateRecord& r) { r.AddSubBuildingEntry(1, 0, 0); };
  auto locality = [](CandidateRecord& r) { r.AddLocalityEntry(1); };
  auto organization = [](CandidateRecord& r) { r.AddOrganizationEntry(1, 0); };
  // The return type has to be written out. Without it the lambda would return a copy of the list,
  // and the reference handed on by the std::function would point to a destroyed temporary.
  const ListGetter toStreet = [](CandidateRecord& r, std::uint64_t i, int e)
      -> const ElementItemList& { return r.GetStreetElementList(i, e); };
  const ListGetter toService = [](CandidateRecord& r, std::uint64_t i, int e)
      -> const ElementItemList& { return r.GetDeliveryServiceElementList(i, e); };
  const ListGetter toBuilding = [](CandidateRecord& r, std::uint64_t i, int e)
      -> const ElementItemList& { return r.GetBuildingElementList(i, e); };
  const ListGetter toSubBuilding = [](CandidateRecord& r, std::uint64_t i, int e)
      -> const ElementItemList& { return r.GetSubBuildingElementList(i, e); };
  const ListGetter toOrganization = [](CandidateRecord& r, std::uint64_t i, int e)
      -> const ElementItemList& { return r.GetOrganizationElementList(i, e); };

  // In the first row {3, 2} means that L3 from street list 3 is expected in organization list 2.
  // Moves with a false argument do not carry the number over, so StreetToBuilding has no pair for
  // street list 7. Towards the street it is different: BuildingToStreet and SubBuildingToStreet
  // copy the number list even then, see {6, 7} and {4, 7}.
  const Case cases[] = {
      {"StreetToOrganization", street, StreetLists(), 20, {5, 6},
       [](CandidateRecord& r) { return r.MoveStreetToOrganization(0); }, toOrganization, 8,
       {{3, 2}, {4, 3}, {2, 1}, {9, 4}}},
      {"StreetToBuilding", street, StreetLists(), 20, {},
       [](CandidateRecord& r) { return r.MoveStreetToBuilding(0, false); }, toBuilding, 10,
       {{3, 2}, {4, 3}, {5, 4}, {6, 5}, {2, 1}, {9, 8}, {8, 7}}},
      {"StreetToSubBuilding", street, StreetLists(), 20, {5, 6},
       [](CandidateRecord& r) { return r.MoveStreetToSubBuilding(0, false); }, toSubBuilding, 8,
       {{3, 2}, {4, 3}, {2, 1}, {9, 6}}},
      {"StreetToDeliveryService", street, StreetLists(), 20, {5, 6},
       [](CandidateRecord& r) { return r.ConvertStreetToDeliveryService(0, false); }, toService,
       9, {{3, 2}, {4, 3}, {2, 1}, {9, 7}}},
      {"DeliveryServiceToBuilding", service, DeliveryServiceLists(), 9, {},
       [](CandidateRecord& r) { return r.MoveDeliveryServiceToBuilding(0, false); }, toBuilding,
       10, {{2, 2}, {3, 3}, {4, 4}, {1, 1}, {7, 8}, {6, 7}}},
      {"DeliveryServiceToSubBuilding", service, DeliveryServiceLists(), 9, {},
       [](CandidateRecord& r) { return r.MoveDeliveryServiceToSubBuilding(0, false); },
       toSubBuilding, 8, {{2, 2}, {3, 3}, {1, 1}, {7, 6}}},
      {"OrganizationToBuilding", organization, OrganizationLists(), 8, {},
       [](CandidateRecord& r) { return r.MoveOrganizationToBuilding(0); }, toBuilding, 10,
       {{2, 2}, {3, 3}, {1, 1}, {5, 8}}},
      {"LocalityToSubBuilding", locality, LocalityLists(), 12, {6},
       [](CandidateRecord& r) { return r.MoveLocalityToSubBuilding(0); }, toSubBuilding, 8,
       {{4, 2}, {5, 3}, {1, 1}, {9, 6}, {3, 4}}},
      {"LocalityToBuilding", locality, LocalityLists(), 12, {6},
       [](CandidateRecord& r) { return r.MoveLocalityToBuilding(0); }, toBuilding, 10,
       {{4, 2}, {5, 3}, {1, 1}, {9, 8}, {3, 6}}},
      {"LocalityToStreet", locality, LocalityLists(), 12, {6},
       [](CandidateRecord& r) { return r.MoveLocalityToStreet(0); }, toStreet, 20,
       {{4, 3}, {5, 4}, {1, 2}, {9, 9}, {3, 7}}},
      {"BuildingToStreet", building, BuildingLists(), 10, {},
       [](CandidateRecord& r) { return r.MoveBuildingToStreet(0, false); }, toStreet, 20,
       {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 2}, {8, 9}, {6, 7}, {7, 8}}},
      {"BuildingToOrganization", building, BuildingLists(), 10, {4, 5},
       [](CandidateRecord& r) { return r.MoveBuildingToOrganization(0); }, toOrganization, 8,
       {{2, 2}, {3, 3}, {1, 1}, {8, 4}}},
      {"BuildingToSubBuilding", building, BuildingLists(), 10, {4, 5},
       [](CandidateRecord& r) { return r.MoveBuildingToSubBuilding(0, false); }, toSubBuilding,
       8, {{2, 2}, {3, 3}, {1, 1}, {8, 6}}},
      {"SubBuildingToStreet", subBuilding, SubBuildingLists(), 8, {},
       [](CandidateRecord& r) { return r.MoveSubBuildingToStreet(0, false); }, toStreet, 20,
       {{2, 3}, {3, 4}, {1, 2}, {6, 9}, {4, 7}, {5, 8}}},
      // The carry-over is always on here: the number list 4 goes to list 6.
      {"SubBuildingToBuilding", subBuilding, SubBuildingLists(), 8, {},
       [](CandidateRecord& r) { return r.MoveSubBuildingToBuilding(0); }, toBuilding, 10,
       {{2, 2}, {3, 3}, {1, 1}, {6, 8}, {4, 6}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CandidateRecord r(&allocator);
    k.addSource(r);
    // List 0 is left out because a complete value there would be copied alone and the components
    // would be skipped.
    for (int e = 1; e < k.sourceLists; ++e) {
      bool skip = false;
      for (int s : k.leaveEmpty) skip = skip || s == e;
      if (!skip) k.setSource(r, e, T(("L" + std::to_string(e)).c_str()));
    }
    const std::uint64_t t = k.move(r);
    // Starts at 0, unlike the filling loop: the target's complete value must remain empty when
    // components are moved.
    for (int e = 0; e < k.targetLists; ++e) {
      std::string expected;
      for (const Pair& p : k.pairs) {
        if (p.to == e) expected = "L" + std::to_string(p.from);
      }
      EXPECT_EQ(S(k.target(r, t, e)), expected) << "target list " << e;
    }
  }
}

// Text in list 0 stands for the whole street, so HIGH and NORTH are not copied beside it and go
// away with the source entry. The attribute bits are translated all the same.
TEST_F(CandidateRecordElementMovesTest, ACompleteValueIsCopiedAloneAndJoinFlagsStillTranslate) {
  c.AddStreetEntry(1, 0xFF, 0);
  c.SetStreetElementListText(0, 0, T("12 HIGH STREET"));
  c.SetStreetElementListText(0, 2, T("HIGH"));
  c.SetStreetElementListText(0, 3, T("NORTH"));
  const std::uint64_t b = c.MoveStreetToBuilding(0, false);
  EXPECT_EQ(c.GetStreetCount(), 0u);
  EXPECT_EQ(S(c.GetBuildingElementList(b, 0)), "12 HIGH STREET");
  EXPECT_TRUE(c.GetBuildingElementList(b, 1).IsEmpty());
  EXPECT_TRUE(c.GetBuildingElementList(b, 2).IsEmpty());
  // 0x80 -> 0x10, 0x40 -> 0x20, 1, 2, 4, 8 kept, 0x10 and 0x20 dropped.
  EXPECT_EQ(c.GetBuildingAttr1(b), 0x3Fu);

  // Single bits, in the components case.
  const struct {
    std::uint32_t join;
    std::uint32_t attr1;
  } bits[] = {{0x80, 0x10}, {0x40, 0x20}, {0x10, 0}, {0x20, 0}, {0x9, 0x9}};
  // The full mask 0xFF alone proves little, since simply cutting it to 0x3F would give the same
  // result. Single bits show that 0x10 in the building comes from 0x80 and not from the street's
  // own 0x10.
  for (const auto& k : bits) {
    CandidateRecord r(&allocator);
    r.AddStreetEntry(1, k.join, 0);
    EXPECT_EQ(r.GetBuildingAttr1(r.MoveStreetToBuilding(0, false)), k.attr1) << k.join;
  }
}

// Here, other than for a building, the attribute depends on how the text is moved: components
// translate it, a complete value leaves it at 0. Since each move removes its source, the next
// added entry is again index 0.
TEST_F(CandidateRecordElementMovesTest, SubBuildingAttributeFromStreetAndDeliveryService) {
  // Street to sub-building: 0x40 -> 0x1000, 1 and 2 kept, only for components.
  c.AddStreetEntry(1, 0x47, 0);
  c.SetStreetElementListText(0, 2, T("FLAT"));
  // 0x47 consists of 0x40, 4, 2 and 1. The first becomes 0x1000, 1 and 2 stay and 4 is dropped,
  // which makes 0x1003.
  EXPECT_EQ(c.GetSubBuildingAttr1(c.MoveStreetToSubBuilding(0, false)), 0x1003u);
  c.AddStreetEntry(1, 0x47, 0);
  c.SetStreetElementListText(0, 0, T("FLAT 2"));
  EXPECT_EQ(c.GetSubBuildingAttr1(c.MoveStreetToSubBuilding(0, false)), 0u);
  // Delivery service to sub-building: 0x1000 and bits 1 and 2, for components.
  c.AddDeliveryServiceEntry(1);
  c.SetDeliveryServiceAttr1(0, 0x7);
  // 0x1000 has no counterpart in the source value 0x7; this move adds it by itself.
  EXPECT_EQ(c.GetSubBuildingAttr1(c.MoveDeliveryServiceToSubBuilding(0, false)), 0x1003u);
  c.AddDeliveryServiceEntry(1);
  c.SetDeliveryServiceAttr1(0, 0x7);
  c.SetDeliveryServiceElementListText(0, 0, T("PO BOX 5"));
  EXPECT_EQ(c.GetSubBuildingAttr1(c.MoveDeliveryServiceToSubBuilding(0, false)), 0u);
}

TEST_F(CandidateRecordElementMovesTest, ComposedTextReplacesTheComponents) {
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("ACME"));
  c.SetStreetElementListText(0, 3, T("NORTH"));
  // Text in list 6 has no matching organization list, so it turns the move over to composing one
  // text.
  c.SetStreetElementListText(0, 6, T("WORKS"));
  UniString composed(&allocator);
  // The expected text must be fetched before the move, which deletes the street. The qualified
  // name selects the AddressRecord version of the method.
  c.AddressRecord::GetStreetText(0, composed, false, true);
  const std::uint64_t o = c.MoveStreetToOrganization(0);
  EXPECT_EQ(S(c.GetOrganizationElementList(o, 1)), ProcessorTesting::Narrow(composed));
  // Both sides of the comparison above come from the same composition. This check makes sure that
  // the text of list 6 really is in it.
  EXPECT_NE(S(c.GetOrganizationElementList(o, 1)).find("WORKS"), std::string::npos);
  EXPECT_TRUE(c.GetOrganizationElementList(o, 2).IsEmpty());

  c.AddLocalityEntry(1);
  c.SetLocalityElementListText(0, 1, T("KINGS"));
  c.SetLocalityElementListText(0, 4, T("UPPER"));
  c.SetLocalityElementListText(0, 6, T("ROW"));
  c.GetLocalityText(0, composed, false);
  c.AddStreetEntry(1, 0, 0);
  // A street on level 1 already exists, so the moved locality becomes the second entry, on level 2
  // with the mark: 0x40 | 0x2.
  const std::uint64_t s = c.MoveLocalityToStreet(0);
  EXPECT_EQ(s, 1u);
  EXPECT_EQ(c.GetStreetLevelFlags(s), 0x42u);
  EXPECT_EQ(S(c.GetStreetElementList(s, 2)), ProcessorTesting::Narrow(composed));
  EXPECT_TRUE(c.GetStreetElementList(s, 3).IsEmpty());
  EXPECT_EQ(c.GetLocalityCount(), 0u);
}

// A move looks at the levels already taken in the target element and marks its result. Level 1 is
// occupied by the first building, so the moved street becomes 0x42.
TEST_F(CandidateRecordElementMovesTest, NewEntriesTakeTheNextFreeLevelWithTheMark) {
  c.AddBuildingEntry(1, 0, 0);
  c.AddStreetEntry(1, 0, 0);
  EXPECT_EQ(c.GetBuildingLevelFlags(c.MoveStreetToBuilding(0, false)), 0x42u);
  for (int k = 0; k < 6; ++k) c.AddSubBuildingEntry(1u << (k < 5 ? k : 5), 0, 0);
  c.AddStreetEntry(1, 0, 0);
  // All six levels are taken before this move. The result is placed on the highest one, 0x40 |
  // 0x20, so a level is not necessarily unique among the entries.
  EXPECT_EQ(c.GetSubBuildingLevelFlags(c.MoveStreetToSubBuilding(0, false)), 0x60u);
  // Organizations: three levels, mark 8.
  for (std::uint32_t expected : {0x9u, 0xAu, 0xCu, 0xCu}) {
    c.AddStreetEntry(1, 0, 0);
    EXPECT_EQ(c.GetOrganizationLevelFlags(c.MoveStreetToOrganization(0)), expected);
  }
}

TEST_F(CandidateRecordElementMovesTest, CarryOverTakesTheFirstPartAndTheNumberList) {
  // Writes to street 0, so it relies on the previous move having removed its street. The three
  // parts show how many are taken over, and the origin value 21 shows that it travels with the
  // entry.
  auto addStreetWithParts = [this](CandidateRecord& r) {
    r.AddStreetEntry(1, 0, 0);
    r.SetStreetElementListText(0, 2, T("HIGH"));
    r.SetStreetElementListText(0, 7, T("12"));
    for (const char* number : {"12", "14", "16"}) {
      const std::uint64_t j = r.AddStreetPart(0, 1, 0);
      r.SetStreetPartElementListText(0, j, 0, T(number));
    }
    r.streetEntries[0].fields.token1 = 21;
  };
  addStreetWithParts(c);
  std::uint64_t b = c.MoveStreetToBuilding(0, true);
  // Of the parts 12, 14 and 16 the first one is carried over. The others are lost with the street,
  // so a caller that needs them has to save them before.
  ASSERT_EQ(c.GetBuildingPartCount(b), 1u);
  EXPECT_EQ(S(c.GetBuildingPartElementList(b, 0, 0)), "12");
  EXPECT_EQ(S(c.GetBuildingElementList(b, 6)), "12");
  EXPECT_EQ(c.GetBuildingAttr2(b), 1u);
  EXPECT_EQ(c.buildingEntries[b].fields.token1, 21);

  addStreetWithParts(c);
  // Without the carry-over neither the part nor the number list arrives, and attribute 2, which
  // was 1 above, stays 0.
  b = c.MoveStreetToBuilding(0, false);
  EXPECT_EQ(c.GetBuildingPartCount(b), 0u);
  EXPECT_TRUE(c.GetBuildingElementList(b, 6).IsEmpty());
  EXPECT_EQ(c.GetBuildingAttr2(b), 0u);

  // A delivery service gets the part and number list but no attribute.
  addStreetWithParts(c);
  // The number goes from street list 7 to delivery service list 5. Attribute 2 stays 0 even with
  // the carry-over, so it cannot be used to recognise a carried number here.
  const std::uint64_t d = c.ConvertStreetToDeliveryService(0, true);
  EXPECT_EQ(c.GetDeliveryServicePartCount(d), 1u);
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(d, 5)), "12");
  EXPECT_EQ(c.GetDeliveryServiceAttr2(d), 0u);
  EXPECT_EQ(c.GetDeliveryServiceLevelFlags(d), 0x41u);
  EXPECT_EQ(c.GetStreetCount(), 0u);
}

// The number becomes a sub-building of its own on level 1, and the existing entries make room for
// it. The street itself stays, without its number.
TEST_F(CandidateRecordElementMovesTest, HouseNumberIntoANewFirstSubBuilding) {
  c.AddSubBuildingEntry(0x1, 0, 0);
  c.AddSubBuildingEntry(0x20, 0, 0);
  c.AddStreetEntry(1, 0, 0);
  c.SetStreetElementListText(0, 2, T("HIGH"));
  c.SetStreetElementListText(0, 7, T("5A"));
  c.AddStreetPart(0, 1, 0);
  c.SetStreetPartElementListText(0, 0, 0, T("5A"));
  // Street and part get different origin values to show which of them the new entry takes: 9 and
  // 0x200, those of the part.
  c.streetEntries[0].fields.token1 = 1;
  c.streetEntries[0].parts[0].fields.token1 = 9;
  c.streetEntries[0].parts[0].fields.token3 = 0x200;

  const std::uint64_t u = c.MoveStreetPartsToNewSubBuilding(0);
  ASSERT_EQ(u, 2u);
  // Level 1 moves down to level 2. The entry on level 6 cannot go any further and keeps 0x20. The
  // new entry takes level 1 with the mark, yet stands at the end of the list.
  EXPECT_EQ(c.GetSubBuildingLevelFlags(0), 0x2u);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(1), 0x20u);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(u), 0x41u);
  EXPECT_EQ(c.GetSubBuildingAttr2(u), 1u);
  ASSERT_EQ(c.GetSubBuildingPartCount(u), 1u);
  EXPECT_EQ(S(c.GetSubBuildingElementList(u, 4)), "5A");
  EXPECT_EQ(c.subBuildingEntries[u].fields.token1, 9);
  EXPECT_EQ(c.subBuildingEntries[u].fields.token3, 0x200u);
  ASSERT_EQ(c.GetStreetCount(), 1u);
  EXPECT_EQ(c.GetStreetPartCount(0), 0u);
  EXPECT_TRUE(c.GetStreetElementList(0, 7).IsEmpty());
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "HIGH");

  // Without a part sub-entry: 255, nothing changed, even with list 7 text.
  c.SetStreetElementListText(0, 7, T("7"));
  // 255 is the answer for nothing moved. The part sub-entry decides, not the text: list 7 alone
  // does not start the move, and no level is shifted either.
  EXPECT_EQ(c.MoveStreetPartsToNewSubBuilding(0), 255u);
  EXPECT_EQ(c.GetSubBuildingCount(), 3u);
  EXPECT_EQ(S(c.GetStreetElementList(0, 7)), "7");
}

// Entries below a removed one move up by one level. With levels 1, 2 and 3, taking out the middle
// building turns 0x4 into 0x2 and leaves 0x1 unchanged.
TEST_F(CandidateRecordElementMovesTest, RemovedBuildingsAndSubBuildingsCloseTheLevelGap) {
  for (std::uint32_t flags : {0x1u, 0x2u, 0x4u}) c.AddBuildingEntry(flags, 0, 0);
  c.MoveBuildingToStreet(1, false);
  ASSERT_EQ(c.GetBuildingCount(), 2u);
  EXPECT_EQ(c.GetBuildingLevelFlags(0), 0x1u);
  EXPECT_EQ(c.GetBuildingLevelFlags(1), 0x2u);

  // A building without a level leaves the others alone.
  c.AddBuildingEntry(0, 0, 0);
  // This entry has flags 0, so its removal leaves no gap and nothing may be shifted.
  c.MoveBuildingToOrganization(2);
  EXPECT_EQ(c.GetBuildingLevelFlags(0), 0x1u);
  EXPECT_EQ(c.GetBuildingLevelFlags(1), 0x2u);

  for (std::uint32_t flags : {0x1u, 0x2u, 0x4u}) c.AddSubBuildingEntry(flags, 0, 0);
  // Removing level 1 shifts both remaining entries: 0x2 becomes 0x1 and 0x4 becomes 0x2.
  c.MoveSubBuildingToStreet(0, false);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(0), 0x1u);
  EXPECT_EQ(c.GetSubBuildingLevelFlags(1), 0x2u);
}

// The building's complete value is added to the existing street, whose components, level,
// attribute and part remain. The origin value is the exception: the street takes over 33 from the
// building.
TEST_F(CandidateRecordElementMovesTest, MergingABuildingIntoAStreetKeepsTheStreetsOwnState) {
  c.AddStreetEntry(0x1, 0x4, 0);
  c.SetStreetElementListText(0, 2, T("HIGH"));
  c.SetStreetElementListText(0, 3, T("NORTH"));
  c.AddStreetPart(0, 1, 0);
  c.AddBuildingEntry(0x1, 0, 0);
  c.AddBuildingEntry(0x2, 0, 0);
  c.SetBuildingElementListText(0, 0, T("ROSE COURT"));
  c.buildingEntries[0].fields.token2 = 33;
  c.MergeBuildingIntoStreet(0, 0);
  EXPECT_EQ(S(c.GetStreetElementList(0, 0)), "ROSE COURT");
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "HIGH");
  EXPECT_EQ(S(c.GetStreetElementList(0, 3)), "NORTH");
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x1u);
  EXPECT_EQ(c.GetStreetAttr1(0), 0x4u);
  EXPECT_EQ(c.GetStreetPartCount(0), 1u);
  EXPECT_EQ(c.streetEntries[0].fields.token2, 33);
  ASSERT_EQ(c.GetBuildingCount(), 1u);
  // The merge removes the building as well, so the one on level 2 moves up to level 1.
  EXPECT_EQ(c.GetBuildingLevelFlags(0), 0x1u);

  // Moving to a new street carries the number first.
  c.AddBuildingPart(0);
  c.SetBuildingElementListText(0, 6, T("4"));
  // Street level 1 is still held by the street of the merge, so the new one gets level 2, 0x42.
  // The number goes from building list 6 to street list 7, and attribute 2 becomes 1.
  const std::uint64_t s = c.MoveBuildingToStreet(0, true);
  EXPECT_EQ(c.GetStreetLevelFlags(s), 0x42u);
  EXPECT_EQ(c.GetStreetAttr2(s), 1u);
  EXPECT_EQ(c.GetStreetPartCount(s), 1u);
  EXPECT_EQ(S(c.GetStreetElementList(s, 7)), "4");
}

// Both outcomes of a move into the locality are shown: joining the last entry when the six levels
// are taken, and a new entry while a level is free.
TEST_F(CandidateRecordElementMovesTest, BuildingAndSubBuildingIntoTheLocality) {
  // Six localities: the text joins the sixth, which takes the origin values.
  for (std::uint32_t k = 0; k < 6; ++k) {
    c.AddLocalityEntry(1u << k);
    c.SetLocalityElementListText(k, 1, T(("TOWN" + std::to_string(k)).c_str()));
  }
  c.AddBuildingEntry(0x1, 0, 0);
  c.SetBuildingElementListText(0, 1, T("MILL"));
  c.SetBuildingElementListText(0, 7, T("EXTRA"));
  c.buildingEntries[0].fields.token1 = 44;
  // With no level free, the building's name is added to list 1 of the sixth entry after a space.
  // Its list 7 goes to locality list 10, and the origin value 44 is stored on an entry that
  // existed before.
  const std::uint64_t l = c.MoveBuildingToLocality(0, false);
  EXPECT_EQ(l, 5u);
  EXPECT_EQ(S(c.GetLocalityElementList(5, 1)), "TOWN5 MILL");
  EXPECT_EQ(S(c.GetLocalityElementList(5, 10)), "EXTRA");
  EXPECT_EQ(c.localityEntries[5].fields.token1, 44);
  EXPECT_EQ(c.GetBuildingCount(), 0u);

  // A complete value goes into a new locality entry's list 0.
  CandidateRecord r(&allocator);
  r.AddLocalityEntry(0x1);
  r.AddSubBuildingEntry(0x1, 0, 0);
  r.AddSubBuildingEntry(0x2, 0, 0);
  r.SetSubBuildingElementListText(0, 0, T("OLD TOWN"));
  r.SetSubBuildingElementListText(0, 5, T("NOT COPIED"));
  // The free level 2 gives a new entry with flags 0x42. Since list 0 holds the complete value, the
  // text in list 5 is not copied, and the remaining sub-building moves up to level 1.
  const std::uint64_t m = r.MoveSubBuildingToLocality(0, true);
  EXPECT_EQ(m, 1u);
  EXPECT_EQ(r.GetLocalityLevelFlags(m), 0x42u);
  EXPECT_EQ(S(r.GetLocalityElementList(m, 0)), "OLD TOWN");
  EXPECT_TRUE(r.GetLocalityElementList(m, 10).IsEmpty());
  ASSERT_EQ(r.GetSubBuildingCount(), 1u);
  EXPECT_EQ(r.GetSubBuildingLevelFlags(0), 0x1u);
}

// Attribute 1 becomes 0x1000 when a part is carried over and the building does not have bit 0x10.
// Attribute 2 is 1 in every row, because the number text in list 6 is carried over even without a
// part.
TEST_F(CandidateRecordElementMovesTest, BuildingToSubBuildingCarryAttribute) {
  const struct {
    std::uint32_t buildingAttr1;
    bool withPart;
    std::uint32_t attr1;
  } cases[] = {{0x10, true, 0}, {0x0, true, 0x1000}, {0x10, false, 0}, {0x0, false, 0}};
  for (const auto& k : cases) {
    CandidateRecord r(&allocator);
    r.AddBuildingEntry(0x1, k.buildingAttr1, 0);
    r.SetBuildingElementListText(0, 6, T("3"));
    if (k.withPart) r.AddBuildingPart(0);
    const std::uint64_t u = r.MoveBuildingToSubBuilding(0, true);
    EXPECT_EQ(r.GetSubBuildingAttr1(u), k.attr1);
    EXPECT_EQ(r.GetSubBuildingAttr2(u), 1u);
    EXPECT_EQ(r.GetSubBuildingPartCount(u), k.withPart ? 1u : 0u);
    EXPECT_EQ(S(r.GetSubBuildingElementList(u, 4)), "3");
  }
}

// The first move, a level-2 entry without number, leaves the marks at 0x4000. The second, a
// level-1 entry with a part, turns them into 0x1000. Code that relies on the marks must therefore
// read them again after such a move.
TEST_F(CandidateRecordElementMovesTest, SubBuildingToBuildingMarksAndAttributes) {
  c.m_ui32ElementPositionMarks = 0x4000;
  c.AddSubBuildingEntry(0x2, 0x1000, 0);
  std::uint64_t b = c.MoveSubBuildingToBuilding(0);
  EXPECT_EQ(c.m_ui32ElementPositionMarks, 0x4000u);
  // The attribute bit is translated as well: 0x1000 in the sub-building becomes 0x20 in the
  // building.
  EXPECT_EQ(c.GetBuildingAttr1(b), 0x20u);
  EXPECT_EQ(c.GetBuildingAttr2(b), 0u);

  c.AddSubBuildingEntry(0x1, 0, 0);
  c.AddSubBuildingPart(0);
  b = c.MoveSubBuildingToBuilding(0);
  EXPECT_EQ(c.m_ui32ElementPositionMarks, 0x1000u);
  EXPECT_EQ(c.GetBuildingAttr1(b), 0u);
  // This move has no argument for the carry-over. The part is taken along whenever there is one,
  // and attribute 2 tells the two cases apart: 0 before, 1 here.
  EXPECT_EQ(c.GetBuildingAttr2(b), 1u);
  EXPECT_EQ(c.GetBuildingPartCount(b), 1u);
}

// The index is checked before anything is changed: 1 is already past the end with one street, and
// 0 is past the end of an empty list. Moves then return 255, which must not be used as an index.
TEST_F(CandidateRecordElementMovesTest, AnIndexPastTheCountChangesNothing) {
  c.AddStreetEntry(1, 0, 0);
  EXPECT_EQ(c.MoveStreetToBuilding(1, true), 255u);
  EXPECT_EQ(c.MoveLocalityToStreet(0), 255u);
  EXPECT_EQ(c.MoveSubBuildingToBuilding(0), 255u);
  // The merge has no return value, so a caller cannot see that nothing happened. Street 0 exists
  // here, but the missing building is enough to leave it untouched.
  c.MergeBuildingIntoStreet(0, 0);
  EXPECT_EQ(c.GetStreetCount(), 1u);
  EXPECT_EQ(c.GetBuildingCount(), 0u);
}

}  // namespace
}  // namespace QV
