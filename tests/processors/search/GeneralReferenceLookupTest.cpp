// The general reference lookup: weighted entry selection and the pairs
// shared by related entries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/processors/search/CandidateSetTestSupport.h"
#include "processors/search/GeneralReferenceLookup.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateSetFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::Values;
using V = std::vector<std::uint32_t>;

// Builds a lookup over a small reference database, fills its entry lists by hand and checks two
// operations on them. SelectEntry gives each unused entry a cost from its id count and weights,
// returns the index of the cheapest and reports its list through the out parameter.
// CollectSharedPairs compares the id and sub-id lists of related entries and leaves the pairs they
// share in m_ids and m_subIds. Selection tests need only the in-memory entries; pair tests write
// their id lists first, because Lookup() opens the tables from the writer.
class GeneralReferenceLookupTest : public CandidateSetFixture {
 protected:
  // Each call reopens the tables and replaces the previous lookup, so references to the old one or
  // its entries end here. The placeholder key is added just once.
  GeneralReferenceLookup& Lookup(std::int32_t country = Country::kDEU) {
    if (writerUsed == 0) writer.AddKey(0, "NONE", {1}, {1});
    writerUsed = 1;
    tables = Open(writer);
    lookup = std::make_unique<GeneralReferenceLookup>(&allocator, tables, country);
    return *lookup;
  }
  // The defaults keep an entry neutral in cost: a second value of 10 neither halves nor doubles
  // it, and group -1 matches no preferred group used here. Record numbers start at 1, since the
  // count is taken after the append.
  static ReferenceWordEntry& Entry(ReferenceWordEntryList& list, const char* key,
                                   std::uint32_t count, std::int32_t second = 10,
                                   std::int32_t group = -1) {
    ReferenceWordEntry& e = list.AppendNew();
    e.keyText = Text(key);
    e.tokenText = Text(key);
    e.idCount = count;
    e.secondValue = second;
    e.groupValue = group;
    e.recordNumber = static_cast<std::uint32_t>(list.Count());
    return e;
  }
  Testing::ReferenceDataWriter writer;
  int writerUsed = 0;
  DatabaseTables tables{};
  // Declared last, so it is destroyed before the tables and the writer.
  std::unique_ptr<GeneralReferenceLookup> lookup;
};

TEST_F(GeneralReferenceLookupTest, EmptyListsSelectNothing) {
  GeneralReferenceLookup& g = Lookup();
  // A search without a winner must reset the list number, here from 9 to 0, but leave the earlier
  // key alone.
  g.m_usSelectionKey = Text("KEPT");
  std::uint32_t list = 9;
  EXPECT_EQ(g.SelectEntry(list, true), -1);
  EXPECT_EQ(list, 0u);
  EXPECT_EQ(Narrow(g.m_usSelectionKey), "KEPT");
}

TEST_F(GeneralReferenceLookupTest, CheapestByWeightedCountTiesToTheEarlier) {
  GeneralReferenceLookup& g = Lookup();
  g.m_ui64FirstListWeight = 5;
  g.m_ui64SecondListWeight = 10;
  g.m_i32PreferredGroup = 7;
  Entry(g.FirstList(), "A", 8);               // 40
  Entry(g.SecondList(), "B", 4);              // 40: the first list keeps the tie
  std::uint32_t list = 0;
  EXPECT_EQ(g.SelectEntry(list, false), 0);
  EXPECT_EQ(list, 1u);
  EXPECT_EQ(Narrow(g.m_usSelectionKey), "A");
  // The preferred group weighs 1, the next entry of another group the
  // weight again; short entries weigh half, long ones double.
  Entry(g.SecondList(), "C", 30, 20, 7);      // 30
  // Cost 2 * 10 = 20, which beats C at 30 * 1 although C has the preferred group.
  Entry(g.SecondList(), "D", 2, 20, 3);       // 20
  EXPECT_EQ(g.SelectEntry(list, false), 2);
  EXPECT_EQ(list, 2u);
  EXPECT_EQ(Narrow(g.m_usSelectionKey), "D");
  // 3 * 10 halved for the second value 4 gives 15; F below costs 1 * 10 doubled for 51.
  Entry(g.SecondList(), "E", 3, 4);           // 15
  EXPECT_EQ(g.SelectEntry(list, false), 3);
  Entry(g.SecondList(), "F", 1, 51);          // 20
  EXPECT_EQ(g.SelectEntry(list, false), 3);
  g.SecondList()[3].used = 1;
  EXPECT_EQ(g.SelectEntry(list, false), 2);   // D (20) before F (20)
  EXPECT_EQ(Narrow(g.m_usSelectionKey), "D");
}

TEST_F(GeneralReferenceLookupTest, IdRecordWinnerLeavesTheSelection) {
  GeneralReferenceLookup& g = Lookup();
  Entry(g.FirstList(), "A", 10);              // 50
  CachedIdRecord& r = g.IdRecords().AppendNew();
  r.record.count = 2;                         // 40
  std::uint32_t list = 0;
  EXPECT_EQ(g.SelectEntry(list, false), 0);
  g.m_bLoaded = 1;
  // Both winners have index 0, so only list number 4 tells the id record from A. The key still
  // reads "A" because an id record does not replace it.
  EXPECT_EQ(g.SelectEntry(list, true), 0);
  EXPECT_EQ(list, 4u);
  EXPECT_EQ(g.m_bLoaded, 1);
  EXPECT_EQ(Narrow(g.m_usSelectionKey), "A");
}

TEST_F(GeneralReferenceLookupTest, HugeCostsNeverWin) {
  GeneralReferenceLookup& g = Lookup();
  // The cost is 2^32, one more than 32 bits hold; cut to 32 bits it would be 0 and win.
  g.m_ui64FirstListWeight = 0x100000000ull;
  Entry(g.FirstList(), "A", 1);
  std::uint32_t list = 0;
  EXPECT_EQ(g.SelectEntry(list, false), -1);
  EXPECT_EQ(list, 0u);
}

TEST_F(GeneralReferenceLookupTest, SharedPairsOfEntriesWithACommonPosition) {
  // Ids and sub-ids pair up by place: A holds (5,1), (6,1), (7,2), (8,2) and B holds (8,2), (6,3),
  // (9,1), so only (8,2) is in both.
  const std::uint32_t aIds = writer.AddIds({5, 6, 7, 8});
  const std::uint32_t aSub = writer.AddIds({1, 1, 2, 2});
  const std::uint32_t bIds = writer.AddIds({8, 6, 9});
  const std::uint32_t bSub = writer.AddIds({2, 3, 1});
  GeneralReferenceLookup& g = Lookup(Country::kARE);
  auto entry = [&](const char* key, std::uint32_t ids, std::uint32_t sub, std::uint32_t n,
                   std::int64_t source) -> ReferenceWordEntry& {
    ReferenceWordEntry& e = Entry(g.SecondList(), key, n);
    e.idOffset = ids;
    e.subIdOffset = sub;
    e.sourceIndex = source;
    SetBit(e.positions, 1);
    return e;
  };
  entry("A", aIds, aSub, 4, 0);
  entry("B", bIds, bSub, 3, 2);
  g.m_ui32SelectionIdCount = 9;
  g.CollectSharedPairs(2, 2);
  // 8 shares its sub-id 2; 6 does not (sub-ids 1 and 3).
  EXPECT_EQ(Values(g.m_ids), V({8}));
  EXPECT_EQ(Values(g.m_subIds), V({2}));
  EXPECT_EQ(g.m_ui32SelectionIdCount, 0u);
  // No common position, or the wrong source: nothing.
  ClearBits(g.SecondList()[1].positions);
  SetBit(g.SecondList()[1].positions, 2);
  g.CollectSharedPairs(2, 2);
  EXPECT_TRUE(Values(g.m_ids).empty());
  // Operation 1 only clears; other operations change nothing.
  SetBit(g.SecondList()[1].positions, 1);
  // Fills the result again, so that the next two operations have something to keep or to clear.
  g.CollectSharedPairs(2, 2);
  ASSERT_EQ(Values(g.m_ids), V({8}));
  g.CollectSharedPairs(3, 2);
  EXPECT_EQ(Values(g.m_ids), V({8}));
  g.CollectSharedPairs(1, 2);
  EXPECT_TRUE(Values(g.m_ids).empty());
  // In the Emirates a partner of more than 1,000 postings is passed over.
  g.SecondList()[1].idCount = 1001;
  g.CollectSharedPairs(2, 2);
  EXPECT_TRUE(Values(g.m_ids).empty());
}

TEST_F(GeneralReferenceLookupTest, JapaneseNumberedPartnersOfOneGroup) {
  const std::uint32_t aIds = writer.AddIds({5, 6});
  const std::uint32_t aSub = writer.AddIds({1, 1});
  const std::uint32_t bIds = writer.AddIds({6, 5});
  const std::uint32_t bSub = writer.AddIds({1, 1});
  GeneralReferenceLookup& g = Lookup(Country::kJPN);
  auto entry = [&](const char* key, std::uint32_t ids, std::uint32_t sub, std::int32_t group)
      -> ReferenceWordEntry& {
    ReferenceWordEntry& e = Entry(g.SecondList(), key, 2, 10, group);
    e.idOffset = ids;
    e.subIdOffset = sub;
    e.sourceIndex = 0;
    return e;
  };
  entry("1", aIds, aSub, 4);
  entry("2", bIds, bSub, 4);
  g.CollectSharedPairs(2, 0);
  // Both pairs are shared though B stores them in reverse order, and no position bit is set on
  // either entry.
  EXPECT_EQ(Values(g.m_ids), V({5, 6}));
  // The same number, or another group, is no partner.
  g.SecondList()[1].tokenText = Text("01");
  g.CollectSharedPairs(2, 0);
  EXPECT_TRUE(Values(g.m_ids).empty());
  g.SecondList()[1].tokenText = Text("2");
  g.SecondList()[1].groupValue = 5;
  g.CollectSharedPairs(2, 0);
  EXPECT_TRUE(Values(g.m_ids).empty());
}

}  // namespace
}  // namespace QV
