// The further reference walk for a weakly matched Australian unit: when it
// runs, which lookup texts it considers, and that it reads every remaining
// pair once and ends the search.

#include <gtest/gtest.h>

#include <vector>

#include "tests/processors/countries/aus/AusTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class AusSubBuildingWalkTest : public AusTest {
 protected:
  // A processor with the street term SMITH ST, a first-level street input
  // and a row-0 sub-building match of quality `quality`.
  std::unique_ptr<AusProbe> Ready(std::int32_t country = Country::kAUS, std::int32_t quality = 7) {
    auto p = Make(country);
    SearchTerm& street = p->AddSearchTerm(kTermStreet, 0);
    TermText(street) = T("SMITH");
    PostDescriptor(street) = T("ST");
    p->m_ui32TermSummary |= 0x4;
    ElementMatch& unit = p->Match(0, kTermSubBuilding);
    unit.m_i32Kind = 2;
    unit.m_i32Quality = quality;
    return p;
  }
  void List(AusProbe& p, const std::vector<std::uint32_t>& lookups) {
    SelectedEntryIds& list = p.m_currentGroupIds;
    list.ids.Clear();
    list.subIds.Clear();
    // Each pair new: the records in turn, the lookup ids as given.
    const std::uint32_t records[] = {ids.deliveryRecord, ids.unitRecord, ids.streetRecord};
    std::uint32_t k = 0;
    for (const std::uint32_t id : lookups) {
      list.ids.Append(StoredIdOf(id));
      list.subIds.Append(StoredIdOf(records[k++ % 3]));
    }
    list.idCount = static_cast<std::uint32_t>(lookups.size());
  }
  void Walk(AusProbe& p, std::uint64_t start, bool afterGroup = true) {
    ProcessorSnapshot snapshot(&allocator);
    p.ContinueWalkForSubBuilding(p.m_currentGroupIds, start, snapshot, afterGroup);
  }
};

TEST_F(AusSubBuildingWalkTest, WalksOnOnlyForAWeakAustralianUnit) {
  struct Case {
    std::int32_t country;
    std::int32_t row0;
    std::int32_t row1;  // -1: no second row
    bool walks;
  };
  const Case cases[] = {
      {Country::kAUS, 7, -1, true}, {Country::kAUS, 8, -1, false}, {Country::kAUS, 8, 7, true},
      {Country::kAUS, 8, 8, false}, {Country::kAUS, 13, 0, false}, {Country::kNZL, 7, -1, false},
  };
  for (const Case& k : cases) {
    auto p = Ready(k.country, k.row0);
    if (k.row1 >= 0) {
      p->Match(1, kTermSubBuilding).m_i32Kind = k.row1 == 0 ? 0 : 1;
      p->Match(1, kTermSubBuilding).m_i32Quality = k.row1;
    }
    List(*p, {ids.unit});
    p->m_bStopSearch = 0;
    Walk(*p, 0);
    EXPECT_EQ(p->WalkedIds(), k.walks ? 1u : 0u) << k.country << " " << k.row0 << " " << k.row1;
    EXPECT_EQ(p->m_bStopSearch, k.walks ? 1 : 0);
  }
  // Without the first-level street input there is no walk.
  auto p = Ready();
  p->m_ui32TermSummary = 0;
  List(*p, {ids.unit});
  Walk(*p, 0);
  EXPECT_EQ(p->WalkedIds(), 0u);
}

TEST_F(AusSubBuildingWalkTest, BlankUnitTextWalksOnAfterTheGroupReadOnly) {
  for (const bool afterGroup : {true, false}) {
    auto p = Ready(Country::kAUS, 13);
    p->Match(0, kTermSubBuilding).m_usText = T(" ");
    List(*p, {ids.unit});
    Walk(*p, 0, afterGroup);
    EXPECT_EQ(p->WalkedIds(), afterGroup ? 1u : 0u);
  }
}

TEST_F(AusSubBuildingWalkTest, WithoutAStreetTermTheSearchFlagStays) {
  auto p = Make();
  p->m_ui32TermSummary |= 0x4;
  p->Match(0, kTermSubBuilding).m_i32Kind = 1;
  p->Match(0, kTermSubBuilding).m_i32Quality = 6;
  List(*p, {ids.unit});
  p->m_bStopSearch = 0;
  Walk(*p, 0);
  EXPECT_EQ(p->m_bStopSearch, 0);
  EXPECT_EQ(p->WalkedIds(), 0u);
}

TEST_F(AusSubBuildingWalkTest, OnlyUnitAndBuildingTextsOfTheStreetCount) {
  auto p = Ready();
  // The locality text has no "U" or "B" code; "12 SMITH ST" is a street.
  List(*p, {ids.street, ids.locality, ids.unit, 0});
  Walk(*p, 0);
  EXPECT_EQ(p->WalkedIds(), 4u);
  EXPECT_EQ(p->WalkedUnitTexts(), 1u);
  EXPECT_EQ(p->m_bStopSearch, 1);

  // A qualifier the address text lacks keeps the unit record out (the test
  // is a plain text search: "N" would be found in "UNIT").
  auto q = Ready();
  QualifierText(q->m_searchTerms[static_cast<std::uint64_t>(q->FindSearchTerm(kTermStreet, 0))]) =
      T("NORTH");
  List(*q, {ids.unit});
  Walk(*q, 0);
  EXPECT_EQ(q->WalkedIds(), 1u);
  EXPECT_EQ(q->WalkedUnitTexts(), 0u);
}

TEST_F(AusSubBuildingWalkTest, ReadsFromTheNextPairToTheEndOnce) {
  auto p = Ready();
  List(*p, {ids.street, ids.unit, ids.locality});
  // Stopped at the last pair: nothing is left, the search ends.
  Walk(*p, 3);
  EXPECT_EQ(p->WalkedIds(), 0u);
  EXPECT_EQ(p->m_bStopSearch, 1);
  Walk(*p, 1);
  EXPECT_EQ(p->WalkedIds(), 2u);

  // Pairs the reference-id groups already hold are neither read nor
  // recorded again.
  auto q = Ready();
  List(*q, {ids.street, ids.unit, ids.locality});
  q->m_pGroupStore->AddIfAbsent(ids.street, ids.deliveryRecord, false);
  q->m_pGroupStore->AddIfAbsent(ids.unit, ids.unitRecord, false);
  Walk(*q, 0);
  EXPECT_EQ(q->WalkedIds(), 1u);
  EXPECT_EQ(q->WalkedUnitTexts(), 0u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
