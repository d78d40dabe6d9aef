// The completion store of FASTCOMPLETION: requests by two-character
// prefix, the groups their completion keys give (kinds 1-3 by scope), the
// run and tail orders and the pruning of groups and requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/processors/search/CandidateSetTestSupport.h"
#include "processors/search/ReferenceIdSearch.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateSetFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class CompletionStoreTest : public CandidateSetFixture {
 protected:
  // A store over completion keys with n ids each.
  ReferenceIdSearch& Store(const std::vector<std::pair<std::string, std::uint32_t>>& keys) {
    for (const auto& [key, n] : keys) {
      std::vector<std::uint32_t> ids;
      for (std::uint32_t i = 0; i < n; ++i) ids.push_back(i + 1);
      writer.AddKey(0, key, ids, ids);
    }
    tables = Open(writer);
    store = std::make_unique<ReferenceIdSearch>(&allocator, tables, Country::kDEU);
    return *store;
  }
  void Request(const char* text, std::int64_t row = 0, std::int32_t pass = 0) {
    store->AddCompletionRequest(Text(text), pass, row, 0, candidates, false);
  }
  std::vector<std::string> Keys(const ZBRL::GrowableBuffer<std::uint64_t>& order) {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < order.Count(); ++i) {
      out.push_back(Narrow(store->ThirdList()[order[i]].keyText));
    }
    return out;
  }

  Testing::ReferenceDataWriter writer;
  DatabaseTables tables{};
  std::unique_ptr<ReferenceIdSearch> store;
  ZBRL::BitSet candidates{&allocator, 128, 128, 1};
};

// A request looks its prefix up without scope at once; texts of one
// prefix share the group; a repeated text is one request; a text of one
// character asks for nothing.
TEST_F(CompletionStoreTest, RequestsFindTheirUnscopedGroup) {
  ReferenceIdSearch& s = Store({{"~CH", 3}});
  Request("Chaussee");
  Request("CHARITE");
  Request("Chaussee");
  Request("C");
  Request("Unter den Linden");
  ASSERT_EQ(s.CompletionRequests().Count(), 3u);
  ASSERT_EQ(s.ThirdList().Count(), 1u);
  const ReferenceWordEntry& g = s.ThirdList()[0];
  EXPECT_EQ(Narrow(g.keyText), "~CH");
  EXPECT_EQ(g.secondValue, 3);
  EXPECT_EQ(g.idCount, 3u);
  EXPECT_TRUE(s.HasRequests(3));
  EXPECT_FALSE(s.HasRequests(1));
  // Finishing drops the request for which no key of any kind exists.
  s.FinishRequests();
  EXPECT_EQ(s.CompletionRequests().Count(), 2u);
}

// Scope groups: a postal-code scope gives kind 1 ("#" added once), a
// locality scope kind 2, each under its scope id; the search's scope keys
// lose their closing "_"; they mark the requests of their prefix.
TEST_F(CompletionStoreTest, ScopeGroupsByKind) {
  ReferenceIdSearch& s = Store({{"#10115~CH", 2}, {"12~CH", 4}, {"~CH", 9}});
  Request("Chaussee");
  EXPECT_TRUE(s.AddCompletionKeyGroup(Text("Ch"), Text("10115_"), 7, 1, true));
  EXPECT_TRUE(s.AddCompletionKeyGroup(Text("CH"), Text("12_"), 8, 1, false));
  EXPECT_TRUE(s.AddCompletionKeyGroup(Text("CH"), Text("#10115"), 7, 1, true));  // known
  EXPECT_FALSE(s.AddCompletionKeyGroup(Text("CH"), Text("10117_"), 9, 1, true));
  EXPECT_FALSE(s.AddCompletionKeyGroup(Text("CH"), Text(""), 9, 1, false));
  ASSERT_EQ(s.ThirdList().Count(), 3u);
  EXPECT_EQ(Narrow(s.ThirdList()[1].keyText), "#10115~CH");
  EXPECT_EQ(s.ThirdList()[1].secondValue, 1);
  EXPECT_EQ(s.ThirdList()[1].groupValue, 7);
  EXPECT_EQ(s.ThirdList()[2].secondValue, 2);
  EXPECT_TRUE(s.HasRequests(1));
  EXPECT_TRUE(s.HasRequests(2));
  EXPECT_EQ(s.GroupRecordTotal(2), 4u);
  s.ClearRequestMarks(2);
  EXPECT_FALSE(s.HasRequests(2));
}

// Runs keep the groups of one scope together, cheapest first; the tail is
// heaviest first (it is read from its end); taken groups are left out and
// a kind whose groups are all taken is exhausted.
TEST_F(CompletionStoreTest, RunAndTailOrders) {
  ReferenceIdSearch& s =
      Store({{"B~CH", 5}, {"A~CH", 3}, {"A~UN", 1}, {"~CH", 2}, {"~UN", 6}, {"~FR", 4}});
  for (const char* text : {"Chaussee", "Unter", "Friedrich"}) Request(text);
  s.AddCompletionKeyGroup(Text("CH"), Text("B"), 2, 1, false);
  s.AddCompletionKeyGroup(Text("CH"), Text("A"), 1, 1, false);
  s.AddCompletionKeyGroup(Text("UN"), Text("A"), 1, 1, false);
  EXPECT_EQ(s.BuildRuns(2), 9u);
  EXPECT_EQ(Keys(s.Runs(2)), (std::vector<std::string>{"A~UN", "A~CH", "B~CH"}));
  EXPECT_EQ(s.BuildTail(), 12u);
  EXPECT_EQ(Keys(s.Tail()), (std::vector<std::string>{"~UN", "~FR", "~CH"}));
  EXPECT_FALSE(s.IsExhausted(2));
  for (std::uint64_t i = 0; i < s.ThirdList().Count(); ++i) {
    if (s.ThirdList()[i].secondValue == 2) s.ThirdList()[i].used = 1;
  }
  EXPECT_TRUE(s.IsExhausted(2));
  EXPECT_EQ(s.BuildRuns(2), 0u);
  // Removing a kind keeps the other orders pointing at their groups.
  s.RemoveGroups(2);
  EXPECT_EQ(Keys(s.Tail()), (std::vector<std::string>{"~UN", "~FR", "~CH"}));
}

// The preparation drops groups above the id limit and sets the budgets and
// the tail's remainder.
TEST_F(CompletionStoreTest, PreparationDropsOversizedGroups) {
  ReferenceIdSearch& s = Store({{"~CH", 30}, {"~UN", 10}});
  Request("Chaussee");
  Request("Unter");
  s.PrepareCompletionGroups(20, 1000, 2000);
  ASSERT_EQ(s.ThirdList().Count(), 1u);
  EXPECT_EQ(Narrow(s.ThirdList()[0].keyText), "~UN");
  EXPECT_EQ(s.m_ui64BudgetB1, 1000u);
  EXPECT_EQ(s.m_ui64BudgetB2, 2000u);
  EXPECT_EQ(s.m_aui64Remainders[2], 10u);
}

}  // namespace
}  // namespace QV
