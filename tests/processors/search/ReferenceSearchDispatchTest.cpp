// The search's dispatch: the group-store weights from the group-limit base
// and the driver the key lists call for.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class ReferenceSearchDispatchTest : public ReferenceSearchFixture {
 protected:
  void AddPostalKey(SearchProbe& p) {
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    p.m_tlPostalKeys.PushNew(Text("75001"), 0, 0, false, bits);
  }
};

TEST_F(ReferenceSearchDispatchTest, WeightsFromTheGroupLimitBase) {
  struct Case {
    std::int32_t base;
    std::uint64_t w1, w2, w4;
  };
  for (const Case& c : {Case{4, 20, 10, 80}, Case{1, 5, 10, 20}}) {
    SearchProbe& p = Processor();
    p.m_i32MergeValue = c.base;
    p.SearchReferenceData();
    const ReferenceIdGroups& store = *p.m_pGroupStore;
    EXPECT_EQ(store.m_ui64FirstListWeight, c.w1) << c.base;
    EXPECT_EQ(store.m_ui64SecondListWeight, c.w2);
    EXPECT_EQ(store.m_ui64IdRecordWeight, c.w4);
  }
}

// Postal-code keys are searched only while their list is in use.
TEST_F(ReferenceSearchDispatchTest, PostalKeysSearchedOnlyWhenInUse) {
  const GroupIds a = AddGroup(6, 1);
  SearchProbe& p = Processor();
  Entry(*p.m_pGroupStore, 1, a);
  AddPostalKey(p);
  p.SearchReferenceData();
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
  p.m_ui16SearchKinds = 0x4;
  p.SearchReferenceData();
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 6);
  EXPECT_EQ(p.m_pGroupStore->FirstList()[0].used, 1);
}

// Singapore without street-side terms searches by its postal code alone:
// the main sets come from the postal-code keys and the generic search (its
// weights, its street groups under the postal code) does not run. With a
// street term the generic search runs as elsewhere.
TEST_F(ReferenceSearchDispatchTest, SingaporeWithoutStreetTermsSearchesItsPostalCode) {
  writer.AddLookupString(2, "75001\xA4" "001");
  writer.AddKey(1, "75001", {1}, {0});
  writer.AddKey(0, "#75001_HAUPT", {1, 2, 3}, {1, 1, 1});
  for (const std::uint32_t summary : {0u, 0x1u}) {
    SearchProbe& p = Processor(Country::kSGP);
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    p.m_tlSearchTokens.PushNew(Text("HAUPT"), 0, 0, false, bits);
    p.m_tlTermKeys.PushNew(Text("HAUPT"), 0, 0, false, bits);
    AddPostalKey(p);
    p.m_ui16SearchKinds = 0x4;
    p.m_ui32TermSummary = summary;
    p.SearchReferenceData();
    if (summary == 0) {
      EXPECT_EQ(p.MainSetCount(), 1u);
      EXPECT_EQ(p.m_pGroupStore->m_ui64FirstListWeight, 5u);  // as constructed
      EXPECT_EQ(p.m_pGroupStore->FirstList().Count(), 0u);
    } else {
      EXPECT_EQ(p.m_pGroupStore->FirstList().Count(), 1u);
      EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
    }
  }
}

}  // namespace
}  // namespace QV
