// The element strategies' pattern lists, built once and shared read-only by
// every engine: one set per country whatever the thread, an engine that
// changes a list first gets a copy of its own, and walks of a pinned tree
// leave it as it was.

#include "cjk/strategies/SharedPatternLists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/EmptyKeyTreeNode.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/machine/StrategySelection.h"
#include "cjk/machine/TokenStrategyEngine.h"

namespace QV {
namespace {

// An engine of `country` after its element strategy, on its own heap.
struct Engine {
  explicit Engine(std::int32_t country)
      : heap(1u << 24, "Shared pattern test"),
        registry(&heap),
        machine(&heap, &registry),
        context(&heap, &heap, country),
        engine(&heap, &heap, nullptr, &context, country) {
    StrategyBuildContext build(&heap, &machine, &engine);
    // The return value is kept rather than checked here, since a constructor cannot use ASSERT; a
    // test that depends on the selection asserts that it is 1.
    result = SelectStrategy(build, country, 1);
  }
  // Runs before any member is destroyed, so the registry is emptied while the machine, the engine
  // and the heap still exist.
  ~Engine() { registry.Destroy(); }
  // Declared first because the members below are built with its address: members are constructed
  // in order of declaration and destroyed in reverse, so the heap outlives them.
  ZBRL::HeapManager heap;
  EventCommandRegistry registry;
  StrategyMachine machine;
  ParseContext context;
  TokenStrategyEngine engine;
  std::int32_t result = 0;
};

TEST(SharedPatternListsTest, OneSetPerCountryForEveryThread) {
  // A country without pattern lists gives null, not an empty set.
  EXPECT_EQ(SharedPatternLists(42), nullptr);
  std::vector<const TokenStrategyEngine*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Even slots ask for 110 and odd ones for 93, so four threads compete for each set. Each
    // thread writes only its own element of a vector that is already at full size, so no lock is
    // needed.
    threads.emplace_back([&seen, i] { seen[i] = SharedPatternLists(i % 2 == 0 ? 110 : 93); });
  }
  // Joining first makes the threads' writes visible to the checks below.
  for (std::thread& t : threads) t.join();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    ASSERT_NE(seen[i], nullptr);
    EXPECT_EQ(seen[i], SharedPatternLists(i % 2 == 0 ? 110 : 93));
  }
  EXPECT_NE(SharedPatternLists(110), SharedPatternLists(93));
  EXPECT_TRUE(SharedPatternLists(110)->IsPrepared(0));
  EXPECT_TRUE(SharedPatternLists(110)->IsPrepared(1));
  EXPECT_TRUE(SharedPatternLists(93)->IsPrepared(1));
}

TEST(SharedPatternListsTest, EnginesReadTheSameTables) {
  Engine a(110), b(110);
  ASSERT_EQ(a.result, 1);
  ASSERT_EQ(b.result, 1);
  for (std::int32_t list = 0; list < 2; ++list) {
    EXPECT_TRUE(a.engine.IsShared(list));
    EXPECT_TRUE(a.engine.IsPrepared(list));
    a.engine.SelectPatternList(list);
    b.engine.SelectPatternList(list);
    EXPECT_EQ(a.engine.GroupCount(list), b.engine.GroupCount(list));
    // Compares addresses, not contents: equal but separate tables would fail. List 0 is asked for
    // line count 2 and list 1 for line count 1.
    EXPECT_EQ(&a.engine.GroupForLineCount(list == 0 ? 2 : 1),
              &b.engine.GroupForLineCount(list == 0 ? 2 : 1));
  }
  // The shared engine allocated nothing on the engines' heaps for tables.
  EXPECT_LT(a.heap.GetUsed(), 64u * 1024u);
}

TEST(SharedPatternListsTest, CountingACombinationCopiesTheListFirst) {
  Engine a(110), b(110);
  a.engine.SelectPatternList(1);
  b.engine.SelectPatternList(1);
  // Reached through b, which changes nothing, so this stays the shared table after a has moved to
  // its own copy.
  ZBRL::IntHashMap& shared = b.engine.GroupForLineCount(1).At(0);
  const std::uint64_t before = shared.GetCount();
  ParseItemList tokens(&a.heap, &a.heap);
  MachineRecord record(&a.heap, &tokens, &a.heap);
  record.lineCount = 1;
  record.lineIndex = 0;
  record.commandId = 87;  // SORT_TOKEN_CMD: counts the combination into the line's table
  ZBRL::TokenClassEntry street{};
  street.tokenClass = TOKEN_CLASS_STREET;
  a.engine.Source().Current().Append(&street);
  a.engine.Execute(record);
  EXPECT_FALSE(a.engine.IsShared(1));
  // Copying is per list: changing list 1 leaves list 0 shared.
  EXPECT_TRUE(a.engine.IsShared(0));
  EXPECT_TRUE(b.engine.IsShared(1));
  ZBRL::IntHashMap& own = a.engine.GroupForLineCount(1).At(0);
  EXPECT_NE(&own, &shared);
  EXPECT_EQ(shared.GetCount(), before);
  EXPECT_EQ(SharedPatternLists(110)->GroupCount(1), b.engine.GroupCount(1));
  // At least as many, not more: the copy must keep the shared entries, whether or not the
  // combination adds one.
  EXPECT_GE(own.GetCount(), before);
}

TEST(SharedPatternListsTest, WalksLeaveAPinnedTreeAsItWas) {
  Engine a(93);
  a.engine.SelectPatternList(1);
  ZBRL::IntHashMap& table = a.engine.GroupForLineCount(1).At(0);
  NodeHandle root = table.GetRoot();
  // Must hold before the loop dereferences root.object.
  ASSERT_FALSE(root.IsEmpty());
  EXPECT_TRUE(root.IsPinned());
  for (int i = 0; i < 3; ++i) {
    NodeHandle child = root.object->GetChild(TOKEN_CLASS_STREET);
    // Two handles to one child, both given back in each round.
    NodeHandle again = child.Share();
    again.Release();
    child.Release();
  }
  // Given back before the root is fetched again, so the final count is read after every earlier
  // handle is released.
  root.Release();
  NodeHandle after = table.GetRoot();
  EXPECT_TRUE(after.IsPinned());
  EXPECT_EQ(after.GetCount(), NodeHandle::kPinnedCount);
  after.Release();
}

}  // namespace
}  // namespace QV
