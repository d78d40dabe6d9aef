// Tests of IntHashMap: keys, the index and its growth, counting, sorting,
// copying and assignment, and the pattern tree.

#include "cjk/framework/IntHashMap.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "cjk/framework/NullTokenPattern.h"
#include "cjk/framework/KeyTreeNode.h"
#include "cjk/framework/TokenClass.h"

namespace QV::ZBRL {
namespace {

// Holds the heap from which the tests build their maps, and helpers that add patterns or compute
// keys. Maps and arrays are local to a test body and gone before TearDown, so used bytes left
// there mean a lost block. Each handle obtained from GetRoot holds a reference and must be
// released, or the tree stays allocated.
class IntHashMapTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }

  // Adds the sequence under its key and sets score and flags, as the state
  // actions do.
  void Add(IntHashMap& map, std::initializer_list<std::int32_t> classes, std::uint32_t score,
           std::uint8_t flagA = 0, std::uint8_t flagB = 0) {
    IntArray array(&heap, 1);
    for (std::int32_t c : classes) array.Append(&c);
    map.AddPattern(array, map.HashKey(array));
    // AddPattern appends even when the key is already known, so the last pattern is the one just
    // added and the values below cannot hit an older one.
    EmptyTokenPattern& last = map.GetLastPattern();
    last.SetScore(score);
    last.SetFlagA(flagA);
    last.SetFlagB(flagB);
  }

  // Adds a one-class pattern under an arbitrary key.
  void AddKey(IntHashMap& map, std::uint32_t key) {
    IntArray array(&heap, 1);
    // The remainder keeps the class within 0 to 38 whatever the key is; key 12345 gives class 21.
    // Keys that share a class still get separate index entries, because the key is passed in and
    // not computed here.
    const std::int32_t c = static_cast<std::int32_t>(key % 39);
    array.Append(&c);
    map.AddPattern(array, key);
  }

  // Hashes a sequence without adding it, so a test can ask for a key while the map stays
  // unchanged.
  std::uint32_t Key(const IntHashMap& map, std::initializer_list<std::int32_t> classes) {
    IntArray array(&heap, 1);
    for (std::int32_t c : classes) array.Append(&c);
    return map.HashKey(array);
  }

  static std::vector<std::int32_t> Classes(const EmptyTokenPattern& p) {
    std::vector<std::int32_t> out;
    for (std::uint64_t i = 0; i < p.GetLength(); ++i) out.push_back(p.GetClassAt(i));
    return out;
  }

  HeapManager heap{1u << 24, "Map test"};
};

// The key is built as key * 27 + class, starting from 0. For 10, 14, 8, 7, 31 the steps are 10,
// 284, 7676, 207259 and 5596024. Classes can exceed 26, so keys are not unique: {31} and {1, 4}
// both give 31.
TEST_F(IntHashMapTest, HashKeyVectors) {
  IntHashMap map(&heap);
  EXPECT_EQ(Key(map, {}), 0u);
  EXPECT_EQ(Key(map, {1}), 1u);
  EXPECT_EQ(Key(map, {1, 2}), 29u);
  EXPECT_EQ(Key(map, {TOKEN_CLASS_STREET, TOKEN_CLASS_HNO, TOKEN_CLASS_DLO, TOKEN_CLASS_LO,
                      TOKEN_CLASS_REST}),
            5596024u);
  // The arithmetic wraps at 32 bits.
  EXPECT_EQ(Key(map, {38, 38, 38, 38, 38, 38, 38, 38}),
            static_cast<std::uint32_t>(38ull * (282429536481ull - 1) / 26));

  TokenClassList entries(&heap, 1);
  for (std::uint32_t c : {10u, 14u, 8u, 7u, 31u}) {
    // The two other fields of an entry do not enter the hash, so an entry list and a plain array
    // of the same classes must agree on the key.
    const TokenClassEntry e{c, 1, 1};
    entries.Append(&e);
  }
  EXPECT_EQ(map.HashClassEntries(entries), 5596024u);
  EXPECT_EQ(map.GetKeyBase(), 27u);
}

// An empty map has no index until a key is added, so lookups have to cope with a null one. Reading
// a pattern that does not exist gives the shared NullTokenPattern, which is why addresses are
// compared.
TEST_F(IntHashMapTest, NewMapIsEmpty) {
  IntHashMap map(&heap);
  EXPECT_EQ(map.GetCount(), 0u);
  EXPECT_EQ(map.GetIndex(), nullptr);
  EXPECT_EQ(map.GetSizeExponent(), 6u);
  EXPECT_EQ(map.GetInitialExponent(), 6u);
  NodeHandle root = map.GetRoot();
  EXPECT_TRUE(root.IsEmpty());
  EXPECT_EQ(&map.GetPattern(0), &NullTokenPattern);
  EXPECT_EQ(&map.GetLastPattern(), &NullTokenPattern);
  EXPECT_FALSE(map.FindSlot(0));
}

TEST_F(IntHashMapTest, AddPatternIndexesTheKey) {
  IntHashMap map(&heap);
  Add(map, {10, 14, 8, 7, 31}, 6000);
  ASSERT_EQ(map.GetCount(), 1u);
  const EmptyTokenPattern& p = map.GetPattern(0);
  EXPECT_EQ(Classes(p), (std::vector<std::int32_t>{10, 14, 8, 7, 31}));
  EXPECT_EQ(p.GetScore(), 6000u);
  EXPECT_EQ(p.GetKeyHash(), 5596024);
  EXPECT_TRUE(map.FindSlot(5596024));
  EXPECT_FALSE(map.FindSlot(5596025));
  EXPECT_EQ(&map.GetPattern(1), &NullTokenPattern);
}

// The sizes follow from the exponent 6: a request of 64 gives twice as many home slots, 128 with
// mask 127, plus a cellar of 64, together 192. The exponent itself stays at 6 when the first table
// is made.
TEST_F(IntHashMapTest, FirstKeyCreatesIndexOf128HomeAnd64CellarSlots) {
  IntHashMap map(&heap);
  AddKey(map, 12345);
  const IntHashMap::Index* index = map.GetIndex();
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->GetMask(), 127u);
  EXPECT_EQ(index->GetSlotCount(), 192u);
  EXPECT_EQ(index->GetInitialSize(), 64u);
  EXPECT_EQ(index->GetEntryCount(), 1u);
  EXPECT_EQ(map.GetSizeExponent(), 6u);
}

TEST_F(IntHashMapTest, FullIndexIsRebuiltTo384SlotsOnTheNextInsert) {
  IntHashMap map(&heap);
  std::uint32_t key = 0;
  std::vector<std::uint32_t> keys;
  // Fill until the entries or the cellar cursor reach the 192 slots.
  for (;;) {
    AddKey(map, key);
    keys.push_back(key);
    key += 7;
    // The index is fetched again in each round, because an insert that rebuilds the table could
    // leave an earlier pointer stale.
    const IntHashMap::Index* index = map.GetIndex();
    ASSERT_EQ(index->GetSlotCount(), 192u) << "rebuilt too early";
    if (index->GetEntryCount() == 192 || index->GetCellarCursor() == 192) break;
  }
  EXPECT_EQ(map.GetSizeExponent(), 6u);
  // The insert that fills the table does not enlarge it; the next one does. Exponent 7 then asks
  // for 128, which gives 256 home and 128 cellar slots, and every earlier key must be found again
  // in the new table.
  AddKey(map, key);
  keys.push_back(key);
  EXPECT_EQ(map.GetIndex()->GetMask(), 255u);
  EXPECT_EQ(map.GetIndex()->GetSlotCount(), 384u);
  EXPECT_EQ(map.GetSizeExponent(), 7u);
  EXPECT_EQ(map.GetIndex()->GetEntryCount(), keys.size());
  for (std::uint32_t k : keys) EXPECT_TRUE(map.FindSlot(k)) << k;
}

// Both patterns are kept, but the key has one index entry and it refers to the first. Two hits
// therefore raise the score 5 to 7, while the 9 of the second pattern stays as it is.
TEST_F(IntHashMapTest, RepeatedKeyAddsAPatternButCountsTheFirst) {
  IntHashMap map(&heap);
  Add(map, {10, 31}, 5);
  Add(map, {10, 31}, 9);
  const std::uint32_t key = Key(map, {10, 31});
  EXPECT_EQ(map.GetCount(), 2u);
  EXPECT_TRUE(map.FindSlot(key));
  EXPECT_EQ(map.GetIndex()->GetEntryCount(), 1u);
  EXPECT_TRUE(map.CountHit(key));
  EXPECT_TRUE(map.CountHit(key));
  EXPECT_EQ(map.GetPattern(0).GetScore(), 7u);
  EXPECT_EQ(map.GetPattern(1).GetScore(), 9u);
}

// A miss must leave no trace: no index is created on the empty map, and no entry is added later
// for the unknown key 42.
TEST_F(IntHashMapTest, CountHitNeverInserts) {
  IntHashMap map(&heap);
  EXPECT_FALSE(map.CountHit(42));
  EXPECT_EQ(map.GetIndex(), nullptr);
  Add(map, {1}, 1);
  EXPECT_FALSE(map.CountHit(42));
  EXPECT_EQ(map.GetIndex()->GetEntryCount(), 1u);
  EXPECT_EQ(map.GetPattern(0).GetScore(), 1u);
}

TEST_F(IntHashMapTest, AddPatternFromEntriesTakesOnlyClasses) {
  IntHashMap map(&heap);
  TokenClassList entries(&heap, 1);
  for (std::uint32_t c : {3u, 31u}) {
    const TokenClassEntry e{c, 1, 1};
    entries.Append(&e);
  }
  const std::uint32_t key = map.HashClassEntries(entries);
  map.AddPatternFromEntries(entries, key);
  EXPECT_EQ(Classes(map.GetLastPattern()), (std::vector<std::int32_t>{3, 31}));
  // The ones in the entries are not carried over as flags. The score of 1 is what a newly added
  // pattern starts with.
  EXPECT_EQ(map.GetLastPattern().GetFlagA(), 0);
  EXPECT_EQ(map.GetLastPattern().GetScore(), 1u);
  EXPECT_TRUE(map.FindSlot(key));
}

// The appended pattern is a real object although its length is 0, so only its address tells it
// from NullTokenPattern. It also gives a map with a count of 1 and no index, which later tests
// rely on.
TEST_F(IntHashMapTest, AppendEmptyPatternIsNotIndexed) {
  IntHashMap map(&heap);
  EXPECT_TRUE(map.AppendEmptyPattern());
  EXPECT_EQ(map.GetCount(), 1u);
  EXPECT_EQ(map.GetIndex(), nullptr);
  EXPECT_NE(&map.GetLastPattern(), &NullTokenPattern);
  EXPECT_EQ(map.GetLastPattern().GetLength(), 0u);
}

// A negative result puts the first pattern in front. Weight decides, heavier first, but a pattern
// made up of class 31 alone goes behind a differently weighted one: with weight 9 it still follows
// {10} with weight 1. Equal weights give 0 before that exception counts.
TEST_F(IntHashMapTest, ComparePatternsByWeight) {
  struct Case {
    std::vector<std::int32_t> a;
    std::uint32_t wa;
    std::vector<std::int32_t> b;
    std::uint32_t wb;
    std::int32_t expected;
  };
  const Case cases[] = {
      {{10}, 5, {14}, 3, -1},        // heavier first
      {{14}, 3, {10}, 5, 1},
      {{31}, 9, {10}, 1, 1},         // lone REST behind any other weight
      {{10}, 1, {31}, 9, -1},
      {{10, 31}, 9, {10}, 1, -1},    // REST with more classes is not lone REST
      {{31}, 4, {10}, 4, 0},         // equal weights compare equal
      {{10, 14}, 4, {7}, 4, 0},
      {{31}, 0xFFFFFFFFu, {31}, 1, 1},  // weights compare unsigned
  };
  for (const Case& c : cases) {
    TokenPattern a(&heap), b(&heap);
    for (std::int32_t k : c.a) a.AppendClass(k);
    for (std::int32_t k : c.b) b.AppendClass(k);
    a.SetScore(c.wa);
    b.SetScore(c.wb);
    // The comparison takes pointers to pattern pointers, the form in which a sort over an array of
    // pointers hands over its elements.
    TokenPattern* pa = &a;
    TokenPattern* pb = &b;
    EXPECT_EQ(ComparePatternsByWeight(&pa, &pb), c.expected) << c.wa << " vs " << c.wb;
  }
}

TEST_F(IntHashMapTest, SortAndReindexOrdersByWeightAndReindexes) {
  IntHashMap map(&heap);
  Add(map, {31}, 100);
  Add(map, {10, 31}, 3);
  Add(map, {14, 31}, 50);
  Add(map, {7, 31}, 20);
  Add(map, {7, 31}, 40);  // same sequence, heavier: keeps the key after sorting
  // The order 100, 3, 50, 20, 40 becomes 50, 40, 20, 3, 100, with the lone 31 last despite its
  // weight. Positions change, so the index has to be rebuilt in the same step, or keys would lead
  // to the wrong patterns.
  map.SortAndReindex();
  std::vector<std::uint32_t> scores;
  for (std::uint32_t i = 0; i < map.GetCount(); ++i) scores.push_back(map.GetPattern(i).GetScore());
  EXPECT_EQ(scores, (std::vector<std::uint32_t>{50, 40, 20, 3, 100}));
  EXPECT_EQ(Classes(map.GetPattern(4)), (std::vector<std::int32_t>{31}));
  // Five patterns give four entries because {7, 31} occurs twice. The first in the new order owns
  // the key, so the hit below turns 40 into 41 and leaves 20 alone.
  EXPECT_EQ(map.GetIndex()->GetEntryCount(), 4u);
  // Counting now reaches the pattern at its new position.
  EXPECT_TRUE(map.CountHit(Key(map, {7, 31})));
  EXPECT_EQ(map.GetPattern(1).GetScore(), 41u);
  EXPECT_EQ(map.GetPattern(2).GetScore(), 20u);
  EXPECT_TRUE(map.CountHit(Key(map, {31})));
  EXPECT_EQ(map.GetPattern(4).GetScore(), 101u);
}

TEST_F(IntHashMapTest, SortAndReindexRecomputesKeysFromClasses) {
  IntHashMap map(&heap);
  IntArray classes(&heap, 1);
  const std::int32_t c = 5;
  classes.Append(&c);
  // Until the sort, the map takes the key it is given. Reindexing hashes the classes again, so {5}
  // is then found under 5 and the arbitrary key is lost.
  map.AddPattern(classes, 999);  // a key that is not the hash of the classes
  EXPECT_TRUE(map.FindSlot(999));
  map.SortAndReindex();
  EXPECT_FALSE(map.FindSlot(999));
  EXPECT_TRUE(map.FindSlot(5));
}

// Patterns and index are duplicated on the allocator of the copy, while the tree is shared by
// reference. The map and its copy use different allocators, so each side can be checked for leaks
// separately.
TEST_F(IntHashMapTest, CopyConstructIsDeepAndSharesTheRoot) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(1u << 20, "Copy region");
  {
    IntHashMap map(&heap);
    for (std::uint32_t k = 0; k < 300; ++k) AddKey(map, k * 13u);
    map.GetPattern(5).SetFlagA(1);
    map.BuildPatternTree(0, 0);
    {
      IntHashMap copy(&region, map);
      EXPECT_EQ(copy.GetAllocator(), &region);
      ASSERT_EQ(copy.GetCount(), 300u);
      EXPECT_EQ(copy.GetSizeExponent(), map.GetSizeExponent());
      EXPECT_EQ(copy.GetIndex()->GetSlotCount(), map.GetIndex()->GetSlotCount());
      EXPECT_EQ(copy.GetIndex()->GetInitialSize(), std::uint64_t{1} << map.GetSizeExponent());
      for (std::uint32_t i = 0; i < 300; ++i) {
        EXPECT_NE(&copy.GetPattern(i), &map.GetPattern(i));
        EXPECT_EQ(Classes(copy.GetPattern(i)), Classes(map.GetPattern(i)));
        EXPECT_TRUE(copy.FindSlot(i * 13u));
      }
      EXPECT_EQ(copy.GetPattern(5).GetFlagA(), 1);
      NodeHandle a = map.GetRoot();
      NodeHandle b = copy.GetRoot();
      EXPECT_TRUE(a.SameNode(b));
      // Each GetRoot call adds a reference of its own, which is why both handles are released
      // before the copy goes away.
      EXPECT_EQ(a.GetCount(), 4);  // two maps, two lookups
      a.Release();
      b.Release();
      // Key 13 belongs to pattern 1, since keys were added as k * 13. The hit raises the score
      // from 1 to 2 in the copy only, which shows that the patterns are not shared.
      copy.CountHit(13);
      EXPECT_EQ(copy.GetPattern(1).GetScore(), 2u);
      EXPECT_EQ(map.GetPattern(1).GetScore(), 1u);
    }
    // The region is free again once the copy is gone, because the shared tree was built on the
    // heap of the first map.
    EXPECT_FALSE(region.IsInUse());
    NodeHandle root = map.GetRoot();
    EXPECT_EQ(root.GetCount(), 2);
    root.Release();
  }
}

TEST_F(IntHashMapTest, FailedCopyConstructFreesWhatItBuilt) {
  IntHashMap map(&heap);
  for (std::uint32_t k = 0; k < 20; ++k) Add(map, {static_cast<std::int32_t>(k), 31}, k);
  map.BuildPatternTree(0, 0);
  bool succeeded = false;
  // The budget grows by 16 bytes until a copy succeeds, so the constructor runs out of memory at
  // successively later points. A constructor that throws gets no destructor call, so it must
  // itself free its blocks and give back the root reference.
  for (std::uint64_t budget = 0; !succeeded; budget += 16) {
    HeapManager tight(budget, "Tight");
    try {
      IntHashMap copy(&tight, map);
      succeeded = true;
    } catch (const Exception::OutOfMemoryException& e) {
      // The name shows that it was the small heap of the copy that ran out, not the heap of the
      // source map.
      EXPECT_STREQ(e.GetHeapManagerName(), "Tight");
    }
    EXPECT_EQ(tight.GetUsed(), 0u) << "budget " << budget;
    NodeHandle root = map.GetRoot();
    // One reference belongs to the map and one to this lookup. A third would be left over from the
    // failed copy.
    EXPECT_EQ(root.GetCount(), 2) << "root reference leaked at budget " << budget;
    root.Release();
  }
}

TEST_F(IntHashMapTest, AssignCopiesPatternsIndexAndRoot) {
  IntHashMap source(&heap);
  Add(source, {10, 31}, 8);
  Add(source, {14, 31}, 6);
  source.BuildPatternTree(0, 0);
  IntHashMap target(&heap);
  Add(target, {3}, 1);
  Add(target, {4}, 1);
  Add(target, {5}, 1);
  target.BuildPatternTree(0, 0);

  // The target starts with more patterns than the source and a tree of its own. Assigning has to
  // drop both, and TearDown would notice an old tree that was not released.
  target.Assign(source);
  ASSERT_EQ(target.GetCount(), 2u);
  EXPECT_EQ(Classes(target.GetPattern(0)), (std::vector<std::int32_t>{10, 31}));
  EXPECT_EQ(target.GetPattern(1).GetScore(), 6u);
  EXPECT_TRUE(target.FindSlot(Key(target, {14, 31})));
  EXPECT_FALSE(target.FindSlot(3));
  NodeHandle a = source.GetRoot();
  NodeHandle b = target.GetRoot();
  EXPECT_TRUE(a.SameNode(b));
  a.Release();
  b.Release();
  // Assigning a map to itself must return it unchanged; clearing the target first would destroy
  // the source.
  EXPECT_EQ(&target.Assign(target), &target);
  EXPECT_EQ(target.GetCount(), 2u);
}

TEST_F(IntHashMapTest, AssigningAMapWithoutIndexEmptiesTheIndex) {
  IntHashMap withIndex(&heap);
  for (std::uint32_t k = 0; k < 10; ++k) AddKey(withIndex, k);
  IntHashMap withoutIndex(&heap);
  withoutIndex.AppendEmptyPattern();
  // The index object stays but loses its entries. Were the keys 0 to 9 still in it, they would
  // lead to patterns the map no longer has.
  withIndex.Assign(withoutIndex);
  EXPECT_EQ(withIndex.GetCount(), 1u);
  ASSERT_NE(withIndex.GetIndex(), nullptr);
  EXPECT_EQ(withIndex.GetIndex()->GetEntryCount(), 0u);
  for (std::uint32_t k = 0; k < 10; ++k) {
    EXPECT_FALSE(withIndex.FindSlot(k));
    EXPECT_FALSE(withIndex.CountHit(k));
  }
}

// A map that took a small map's exponent while keeping a larger index must
// not rebuild into a smaller table when it fills up.
TEST_F(IntHashMapTest, GrowthAfterAssignNeverShrinksTheIndex) {
  IntHashMap big(&heap);
  for (std::uint32_t k = 0; k < 600; ++k) AddKey(big, k * 3u);
  ASSERT_GE(big.GetSizeExponent(), 8u);
  IntHashMap small(&heap);
  AddKey(small, 1);
  // The map now has exponent 6 beside an index of more than 192 slots. Growing from the exponent
  // alone would ask for 128, or 384 slots, which can be less than the table already has.
  big.Assign(small);
  EXPECT_EQ(big.GetSizeExponent(), 6u);
  const std::uint64_t slots = big.GetIndex()->GetSlotCount();
  EXPECT_GT(slots, 192u);  // the copy kept the larger geometry
  std::vector<std::uint32_t> keys{1};
  for (std::uint32_t k = 0; k < 3000; ++k) {
    AddKey(big, 100000 + k * 11u);
    keys.push_back(100000 + k * 11u);
    EXPECT_GE(big.GetIndex()->GetSlotCount(), slots);
    EXPECT_LE(big.GetIndex()->GetCellarCursor(), big.GetIndex()->GetSlotCount());
  }
  for (std::uint32_t k : keys) EXPECT_TRUE(big.FindSlot(k)) << k;
  // Assign left the exponent and the index out of step. They agree again only after a rebuild, so
  // this also shows that the added keys made the table grow.
  EXPECT_EQ(std::uint64_t{1} << big.GetSizeExponent(), big.GetIndex()->GetRequest());
}

// ---- Pattern tree ----

struct NodeView {
  std::int32_t number;
  std::int32_t tokenClass;
  std::int32_t parent;  // -1 for none
  std::int32_t next;    // -1 for none
  std::uint8_t suffix;
  std::uint8_t separate;
};

// Lists the tree depth-first in child order.
void Collect(const KeyTreeNode* node, std::vector<NodeView>& out) {
  NodeHandle parent = node->GetParent();
  NodeHandle next = node->GetPayload();
  out.push_back({node->GetNumber(), node->GetKey(),
                 parent.IsEmpty() ? -1 : parent.object->GetNumber(),
                 next.IsEmpty() ? -1 : next.object->GetNumber(), node->GetFlagA(),
                 node->GetFlagB()});
  parent.Release();
  next.Release();
  const KeyTreeChildArray& children = node->GetChildren();
  for (std::uint64_t i = 0; i < children.Count(); ++i) {
    Collect(static_cast<const KeyTreeNode*>(children[i].object), out);
  }
}

std::vector<NodeView> Tree(const IntHashMap& map) {
  std::vector<NodeView> out;
  NodeHandle root = map.GetRoot();
  if (!root.IsEmpty()) Collect(static_cast<const KeyTreeNode*>(root.object), out);
  root.Release();
  return out;
}

// The sizes are asserted first, since the loop indexes both lists by the same number. The
// assertion leaves only this helper, and the calling test goes on.
void ExpectTree(const std::vector<NodeView>& got, const std::vector<NodeView>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].number, want[i].number) << "node " << i;
    EXPECT_EQ(got[i].tokenClass, want[i].tokenClass) << "node " << i;
    EXPECT_EQ(got[i].parent, want[i].parent) << "node " << i;
    EXPECT_EQ(got[i].next, want[i].next) << "node " << i;
    EXPECT_EQ(got[i].suffix, want[i].suffix) << "node " << i;
    EXPECT_EQ(got[i].separate, want[i].separate) << "node " << i;
  }
}

// The first pattern creates nodes 1 and 2, which wait for a successor. The second follows node 1
// and creates node 3, which becomes the next node of both. Nothing is created after node 3, so its
// own next stays empty.
TEST_F(IntHashMapTest, TreeOfTwoPatternsSharingAPrefix) {
  IntHashMap map(&heap);
  Add(map, {10, 14}, 1);
  Add(map, {10, 8}, 1);
  map.BuildPatternTree(3, 1);
  ExpectTree(Tree(map), {
                            {0, 32, -1, -1, 0, 0},
                            {1, 10, 0, 3, 0, 0},
                            {2, 14, 1, 3, 0, 0},
                            {3, 8, 1, -1, 0, 0},
                        });
  NodeHandle root = map.GetRoot();
  // The map and this handle account for both references. The link from a child back to its parent
  // is not counted, so the tree does not keep itself alive.
  EXPECT_EQ(root.GetCount(), 2);
  // Copying the handle out of the child array adds no reference, as the count of 1 shows, so node1
  // is not released.
  const NodeHandle node1 = static_cast<KeyTreeNode*>(root.object)->GetChildren()[0];
  EXPECT_EQ(node1.GetCount(), 1);  // only its parent holds it now
  root.Release();
}

// With flag A set, {10, 14} is inserted and then its suffix {14}, which gets its own node 3 under
// the root. That is a separate insertion, so nodes 1 and 2 take node 3 as their next.
TEST_F(IntHashMapTest, SuffixPatternInsertsEverySuffix) {
  IntHashMap map(&heap);
  Add(map, {10, 14}, 1, /*flagA=*/1);
  map.BuildPatternTree(0, 0);
  ExpectTree(Tree(map), {
                            {0, 32, -1, -1, 0, 0},
                            {1, 10, 0, 3, 1, 0},
                            {2, 14, 1, 3, 1, 0},
                            {3, 14, 0, -1, 1, 0},
                        });
}

// A walk for a flagged pattern reuses only children that carry the flag, while a plain one takes
// the first child of the right class. That is why the last pattern goes through node 1 and not
// node 3, and why its node 9 is listed before node 3 below.
TEST_F(IntHashMapTest, FlaggedWalksFollowOnlyFlaggedChildren) {
  IntHashMap map(&heap);
  Add(map, {10, 14}, 1);             // nodes 1, 2
  Add(map, {10, 14}, 1, 0, 1);       // separate path: new 10 (3), 14 (4)
  Add(map, {10, 7}, 1, 0, 1);        // follows 3, new 7 (5)
  Add(map, {14}, 1, 1, 0);           // suffix: new 14 (6), no suffix child yet
  Add(map, {14, 8}, 1, 1, 1);        // suffix wins: follows 6, new 8 (7); then [8]: new (8)
  Add(map, {10, 8}, 1);              // any child: follows 1, new 8 (9)
  map.BuildPatternTree(0, 0);
  ExpectTree(Tree(map), {
                            {0, 32, -1, -1, 0, 0},
                            {1, 10, 0, 3, 0, 0},
                            {2, 14, 1, 3, 0, 0},
                            {9, 8, 1, -1, 0, 0},
                            {3, 10, 0, 5, 0, 1},
                            {4, 14, 3, 5, 0, 1},
                            {5, 7, 3, 6, 0, 1},
                            {6, 14, 0, 7, 1, 0},
                            {7, 8, 6, 8, 1, 1},
                            {8, 8, 0, 9, 1, 1},
                        });
}

// A pattern without classes adds no node, but the build still creates the root, numbered 0 with
// class 32.
TEST_F(IntHashMapTest, TreeOverAnEmptyMapIsTheRootAlone) {
  IntHashMap map(&heap);
  map.AppendEmptyPattern();
  map.BuildPatternTree(0, 0);
  ExpectTree(Tree(map), {{0, 32, -1, -1, 0, 0}});
}

TEST_F(IntHashMapTest, RebuildingOnAnExistingRootNumbersFromZero) {
  IntHashMap map(&heap);
  Add(map, {10}, 1);
  map.BuildPatternTree(0, 0);
  Add(map, {14}, 1);
  // The root already exists, so the first node this build creates gets number 0, the same as the
  // root. Numbers are therefore unique only within one build, and node 1 gets no next because it
  // is not waiting in this one.
  map.BuildPatternTree(0, 0);
  ExpectTree(Tree(map), {
                            {0, 32, -1, -1, 0, 0},
                            {1, 10, 0, -1, 0, 0},  // pending nodes are per build
                            {0, 14, 0, -1, 0, 0},
                        });
}

TEST_F(IntHashMapTest, TreeLivesOnTheMapsAllocatorAndDiesWithTheLastMap) {
  MemoryRegion region = MemoryRegion::ConstructFromHeap(1u << 20, "Tree region");
  // Declared after the region, so it is destroyed before it, and outside the block, so it outlives
  // the first map.
  std::optional<IntHashMap> copy;
  {
    IntHashMap map(&region);
    // The array uses the region too but dies with the block, which leaves the tree nodes as the
    // only reason for the region to be in use afterwards.
    IntArray classes(&region, 1);
    for (std::int32_t c : {10, 14, 8, 7, 31}) classes.Append(&c);
    map.AddPattern(classes, map.HashKey(classes));
    map.BuildPatternTree(0, 0);
    copy.emplace(&heap, map);
  }
  EXPECT_TRUE(region.IsInUse());     // the nodes came from the first map's region
  // Six nodes are the root and one for each of the five classes. Resetting the copy drops the last
  // reference, and the nodes go back to the region although the copy itself lives on the heap.
  EXPECT_EQ(Tree(*copy).size(), 6u);  // and live on through the copy
  copy.reset();
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
}  // namespace QV::ZBRL
