// Tests of U32HashTable: geometry, chaining through the cellar, growth when
// the cellar is full, copying and moving entries.

#include "base/U32HashTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"

namespace QV::ZBRL {
namespace {

using Table = U32HashTable<std::uint64_t>;

// `count` keys whose mix lands on home slot `home` of a table with `mask`.
std::vector<std::uint32_t> KeysWithHome(std::uint32_t mask, std::uint32_t home,
                                        std::size_t count) {
  std::vector<std::uint32_t> keys;
  for (std::uint32_t k = 0; keys.size() < count; ++k) {
    if ((MixKey(k) & mask) == home) keys.push_back(k);
  }
  return keys;
}

class U32HashTableTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }

  std::uint64_t* Put(Table& table, std::uint32_t key, std::uint64_t value) {
    const std::uint32_t h = MixKey(key);
    return table.Insert(key, value, h, h & table.GetMask());
  }

  HeapManager heap{1u << 26, "Hash test"};
};

TEST(MixKeyTest, KnownValues) {
  EXPECT_EQ(MixKey(0), 0xC0A9496Au);
  EXPECT_EQ(MixKey(1), 0x27922C9Du);
}

TEST_F(U32HashTableTest, ReserveGeometry) {
  struct Case {
    std::uint64_t request;
    std::uint32_t mask;
    std::uint64_t slots;
  };
  const Case cases[] = {
      {64, 127, 192}, {128, 255, 384}, {256, 511, 768}, {2, 3, 6}, {1, 1, 3}, {0, 0, 1},
      {192, 511, 768},  // a slot count used as a request
  };
  for (const Case& c : cases) {
    Table table(&heap);
    table.Reserve(c.request);
    EXPECT_EQ(table.GetMask(), c.mask) << c.request;
    EXPECT_EQ(table.GetSlotCount(), c.slots) << c.request;
    EXPECT_EQ(table.GetCellarCursor(), c.mask + 1) << c.request;
    EXPECT_EQ(table.GetEntryCount(), 0u);
    EXPECT_EQ(heap.GetUsed(), c.slots * 8) << c.request;
  }
}

TEST_F(U32HashTableTest, ReserveTwiceIsRefused) {
  Table table(&heap);
  table.Reserve(4);
  EXPECT_THROW(table.Reserve(4), Exception::AssertException);
}

TEST_F(U32HashTableTest, OversizedRequestThrowsOutOfMemory) {
  Table table(&heap);
  EXPECT_THROW(table.Reserve(std::uint64_t{1} << 40), Exception::OutOfMemoryException);
  EXPECT_EQ(table.GetSlots(), nullptr);
}

TEST_F(U32HashTableTest, InsertKeepsExistingValue) {
  Table table(&heap);
  table.Reserve(64);
  std::uint64_t* first = Put(table, 42, 7);
  std::uint64_t* again = Put(table, 42, 9);
  EXPECT_EQ(first, again);
  EXPECT_EQ(*again, 7u);
  EXPECT_EQ(table.GetEntryCount(), 1u);
  ASSERT_NE(table.Find(42), nullptr);
  EXPECT_EQ(*table.Find(42), 7u);
  EXPECT_EQ(table.Find(43), nullptr);
}

TEST_F(U32HashTableTest, CollisionsChainThroughTheCellar) {
  Table table(&heap);
  table.Reserve(64);  // home 0..127, cellar 128..191
  const std::vector<std::uint32_t> keys = KeysWithHome(127, 5, 3);
  for (std::size_t i = 0; i < keys.size(); ++i) Put(table, keys[i], i);
  auto slots = table.GetSlots();
  ASSERT_NE(slots[5], nullptr);
  EXPECT_EQ(slots[5]->key, keys[0]);
  EXPECT_EQ(slots[5]->next, 128u);
  EXPECT_EQ(slots[128]->key, keys[1]);
  EXPECT_EQ(slots[128]->next, 129u);
  EXPECT_EQ(slots[129]->key, keys[2]);
  EXPECT_EQ(slots[129]->next, 0u);
  EXPECT_EQ(slots[129]->used, 1u);
  EXPECT_EQ(slots[129]->hash, MixKey(keys[2]));
  EXPECT_EQ(table.GetCellarCursor(), 130u);
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(*table.Find(keys[i]), i);
}

TEST_F(U32HashTableTest, InsertIntoFullCellarGrowsInsteadOfOverflowing) {
  Table table(&heap);
  table.Reserve(2);  // 4 home slots, 2 cellar slots
  const std::vector<std::uint32_t> keys = KeysWithHome(3, 0, 12);
  std::vector<std::uint64_t*> values;
  for (std::size_t i = 0; i < keys.size(); ++i) values.push_back(Put(table, keys[i], 100 + i));
  EXPECT_GT(table.GetSlotCount(), 6u);
  EXPECT_LE(table.GetCellarCursor(), table.GetSlotCount());
  EXPECT_EQ(table.GetEntryCount(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Entries are re-linked, not copied: earlier value addresses stay valid.
    EXPECT_EQ(table.Find(keys[i]), values[i]);
    EXPECT_EQ(*values[i], 100 + i);
  }
}

TEST_F(U32HashTableTest, FindOrInsertGrowsAndInsertsZero) {
  Table table(&heap);
  table.Reserve(1);  // 2 home slots, 1 cellar slot
  std::vector<std::uint64_t*> values;
  for (std::uint32_t k = 0; k < 500; ++k) {
    std::uint64_t* v = table.FindOrInsert(k * 7919u);
    EXPECT_EQ(*v, 0u);
    *v = k + 1;
    values.push_back(v);
  }
  EXPECT_EQ(table.GetEntryCount(), 500u);
  EXPECT_LE(table.GetCellarCursor(), table.GetSlotCount());
  for (std::uint32_t k = 0; k < 500; ++k) {
    EXPECT_EQ(table.FindOrInsert(k * 7919u), values[k]);
    EXPECT_EQ(*values[k], k + 1u);
  }
  EXPECT_EQ(table.GetEntryCount(), 500u);
}

TEST_F(U32HashTableTest, FindOrInsertWithoutStorageReservesInitialSize) {
  Table* table = Table::Create(&heap, &heap, 64);
  EXPECT_EQ(*table->FindOrInsert(3), 0u);
  EXPECT_EQ(table->GetMask(), 127u);
  EXPECT_EQ(table->GetInitialSize(), 64u);
  Table::Destroy(table, &heap);
}

TEST_F(U32HashTableTest, InsertRejectsBadHomeSlotAndMissingStorage) {
  Table table(&heap);
  EXPECT_THROW(table.Insert(1, 1, MixKey(1), 0), Exception::AssertException);
  table.Reserve(2);
  EXPECT_THROW(table.Insert(1, 1, MixKey(1), 4), Exception::AssertException);
  EXPECT_EQ(table.GetEntryCount(), 0u);
}

TEST_F(U32HashTableTest, ClearResetsCursorAndFreesEntries) {
  Table table(&heap);
  table.Reserve(2);
  const std::vector<std::uint32_t> keys = KeysWithHome(3, 1, 3);
  for (std::uint32_t k : keys) Put(table, k, k);
  EXPECT_EQ(table.GetCellarCursor(), 6u);
  table.Clear();
  EXPECT_EQ(table.GetEntryCount(), 0u);
  EXPECT_EQ(table.GetCellarCursor(), 4u);
  EXPECT_EQ(table.GetSlotCount(), 6u);
  EXPECT_EQ(heap.GetUsed(), 6u * 8);
  for (std::uint32_t k : keys) EXPECT_EQ(table.Find(k), nullptr);
}

TEST_F(U32HashTableTest, CopyFromSameSlotCount) {
  Table source(&heap);
  source.Reserve(64);
  for (std::uint32_t k = 0; k < 150; ++k) Put(source, k * 31u, k);
  Table target(&heap);
  target.Reserve(64);
  Put(target, 999999, 1);
  EXPECT_TRUE(target.CopyFrom(source.GetSlots(), source.GetSlotCount()));
  EXPECT_EQ(target.GetSlotCount(), 192u);
  EXPECT_EQ(target.GetEntryCount(), 150u);
  EXPECT_EQ(target.Find(999999), nullptr);
  for (std::uint32_t k = 0; k < 150; ++k) {
    ASSERT_NE(target.Find(k * 31u), nullptr);
    EXPECT_EQ(*target.Find(k * 31u), k);
    EXPECT_NE(target.Find(k * 31u), source.Find(k * 31u));  // new entries
  }
  // Walking the source in slot order places the heads first, so the copy
  // uses the cellar exactly as the source does.
  EXPECT_EQ(target.GetCellarCursor(), source.GetCellarCursor());
}

TEST_F(U32HashTableTest, CopyFromOtherSlotCountReservesTheSlotCount) {
  Table source(&heap);
  source.Reserve(64);
  for (std::uint32_t k = 0; k < 100; ++k) Put(source, k, k);
  Table target(&heap);  // no storage yet
  target.CopyFrom(source.GetSlots(), source.GetSlotCount());
  EXPECT_EQ(target.GetMask(), 511u);  // request 192
  EXPECT_EQ(target.GetSlotCount(), 768u);
  EXPECT_EQ(target.GetEntryCount(), 100u);
  for (std::uint32_t k = 0; k < 100; ++k) EXPECT_EQ(*target.Find(k), k);
}

TEST_F(U32HashTableTest, CopyFromOwnSlotsIsRefused) {
  Table table(&heap);
  table.Reserve(4);
  Put(table, 1, 1);
  EXPECT_THROW(table.CopyFrom(table.GetSlots(), table.GetSlotCount()),
               Exception::AssertException);
  EXPECT_EQ(*table.Find(1), 1u);
}

TEST_F(U32HashTableTest, MoveEntriesRelinksTheSameObjects) {
  Table old(&heap);
  old.Reserve(64);
  std::vector<std::uint64_t*> values;
  for (std::uint32_t k = 0; k < 192; ++k) {
    if (old.GetEntryCount() == old.GetSlotCount() ||
        old.GetCellarCursor() == old.GetSlotCount()) {
      break;
    }
    values.push_back(Put(old, k, k));
  }
  Table grown(&heap);
  grown.Reserve(128);
  grown.MoveEntriesFrom(old);
  EXPECT_EQ(grown.GetSlotCount(), 384u);
  EXPECT_EQ(grown.GetEntryCount(), values.size());
  EXPECT_EQ(old.GetEntryCount(), 0u);
  EXPECT_EQ(old.GetCellarCursor(), 128u);
  for (std::uint32_t k = 0; k < values.size(); ++k) {
    EXPECT_EQ(grown.Find(k), values[k]);
    EXPECT_EQ(old.Find(k), nullptr);
  }
}

TEST_F(U32HashTableTest, MoveIntoTooSmallCellarGrowsFirst) {
  Table old(&heap);
  old.Reserve(64);
  const std::vector<std::uint32_t> keys = KeysWithHome(127, 9, 40);
  for (std::uint32_t k : keys) Put(old, k, k);
  Table small(&heap);
  small.Reserve(2);  // 2 cellar slots for 40 keys of few homes
  small.MoveEntriesFrom(old);
  EXPECT_EQ(small.GetEntryCount(), keys.size());
  EXPECT_LE(small.GetCellarCursor(), small.GetSlotCount());
  for (std::uint32_t k : keys) EXPECT_EQ(*small.Find(k), k);
}

TEST_F(U32HashTableTest, RefusedGrowthLeavesTableIntact) {
  HeapManager tight(6 * 8 + 4 * sizeof(Table::Entry), "Tight");
  {
    Table table(&tight);
    table.Reserve(2);
    const std::vector<std::uint32_t> keys = KeysWithHome(3, 2, 4);
    for (int i = 0; i < 3; ++i) Put(table, keys[i], i);
    EXPECT_THROW(Put(table, keys[3], 3), Exception::OutOfMemoryException);
    EXPECT_EQ(table.GetEntryCount(), 3u);
    EXPECT_EQ(table.GetSlotCount(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*table.Find(keys[i]), std::uint64_t(i));
  }
  EXPECT_EQ(tight.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV::ZBRL
