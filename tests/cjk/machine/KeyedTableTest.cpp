// Tests of KeyedTable and KeyedTableHolder: sizes, the name and integer
// hashes, chains into the cellar, growth that keeps every key, lookups that
// never insert, and releases that empty the holder.

#include "cjk/machine/KeyedTable.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::U;
using NameTable = KeyedTableHolder<NameKeys, std::int32_t>;
using IdTable = KeyedTableHolder<IdKeys, bool>;

class KeyedTableTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }
  ZBRL::HeapManager heap{1u << 22, "Tables"};
};

TEST_F(KeyedTableTest, SizesAndHashes) {
  struct Case {
    std::uint64_t expected;
    std::uint32_t mask;
    std::uint64_t slots;
  };
  for (const Case& c : {Case{64, 127, 192}, Case{128, 255, 384}, Case{1, 1, 3}}) {
    KeyedTable<IdKeys, bool> table(&heap, 64);
    table.SizeFor(c.expected);
    EXPECT_EQ(table.GetMask(), c.mask) << c.expected;
    EXPECT_EQ(table.GetSlotCount(), c.slots) << c.expected;
    EXPECT_EQ(table.GetNextCellar(), c.mask + 1) << c.expected;
  }
  EXPECT_EQ(NameHash(U(u"AB")), 1121u);
  EXPECT_EQ(NameHash(U(u"")), 0u);
  EXPECT_EQ(NameHash(U(u"\U00020B9F")), 0x20B9Fu);  // a surrogate pair is one code point
  EXPECT_EQ(IntegerHash(0), IntegerHash(0));
  EXPECT_NE(IntegerHash(16), IntegerHash(17));
}

TEST_F(KeyedTableTest, InsertFindAndCollide) {
  NameTable holder(&heap, &heap, 6);
  EXPECT_EQ(holder.GetTable(), nullptr);
  holder.MakeRoom();
  auto* table = holder.GetTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetMask(), 127u);
  // "AB" (1121) and a key 128 higher share slot 1121 & 127 = 97.
  const UniString ab = U(u"AB");
  const UniString other = U(u"A\u00C2");  // 'B' + 128: hash 1121 + 128
  ASSERT_EQ(NameHash(other) & 127u, NameHash(ab) & 127u);
  EXPECT_EQ(table->Insert(ab, 16), 16);
  holder.MakeRoom();
  EXPECT_EQ(table->Insert(other, 17), 17);
  EXPECT_EQ(table->GetEntryCount(), 2u);
  EXPECT_EQ(table->SlotAt(97)->next, 128u);  // the first cellar slot
  EXPECT_EQ(table->GetNextCellar(), 129u);
  holder.MakeRoom();
  EXPECT_EQ(table->Insert(ab, 99), 16);  // present: unchanged
  EXPECT_EQ(table->GetEntryCount(), 2u);
  ASSERT_NE(table->Find(other), nullptr);
  EXPECT_EQ(*table->Find(other), 17);
  EXPECT_EQ(table->Find(U(u"ABC")), nullptr);  // absent, and not inserted
  EXPECT_FALSE(table->Contains(U(u"ABC")));
  EXPECT_EQ(table->GetEntryCount(), 2u);
  holder.MakeRoom();
  EXPECT_EQ(table->FindOrInsert(U(u"X"), 91), 91);
  EXPECT_EQ(table->GetEntryCount(), 3u);
}

TEST_F(KeyedTableTest, GrowthKeepsEveryKey) {
  IdTable holder(&heap, &heap, 6);
  // Ids 0, 128, 256, ... collide in a 128-slot table only if their hashes do;
  // insert enough ids that the 64 cellar slots run out.
  std::int32_t inserted = 0;
  for (std::int32_t id = 0; id < 2000; ++id) {
    holder.MakeRoom();
    holder.GetTable()->Insert(id, true);
    ++inserted;
  }
  EXPECT_GT(holder.GetSizeExponent(), 6u);
  EXPECT_GT(holder.GetTable()->GetMask(), 255u);
  EXPECT_EQ(holder.GetTable()->GetEntryCount(), 2000u);
  for (std::int32_t id = 0; id < inserted; ++id) {
    ASSERT_TRUE(holder.GetTable()->Contains(id)) << id;
  }
  EXPECT_FALSE(holder.GetTable()->Contains(2000));
}

TEST_F(KeyedTableTest, MachineVocabularyFitsTheFirstTables) {
  // The seventy registered commands: their names take 57 cellar slots, their
  // ids 16; the fourteen event names 3.
  NameTable names(&heap, &heap, 6);
  IdTable ids(&heap, &heap, 6);
  for (StrategyEventId id = 16; id <= 88; ++id) {
    if (id >= 34 && id <= 36) continue;  // not registered
    UniString name;
    name.AppendAscii(StrategyEventName(id));
    names.MakeRoom();
    names.GetTable()->Insert(name, id);
    ids.MakeRoom();
    ids.GetTable()->Insert(id, true);
  }
  EXPECT_EQ(names.GetTable()->GetEntryCount(), 70u);
  EXPECT_EQ(names.GetTable()->GetNextCellar() - 128u, 57u);
  EXPECT_EQ(ids.GetTable()->GetNextCellar() - 128u, 16u);
  NameTable events(&heap, &heap, 6);
  for (const char16_t* e :
       {u"StartEvent", u"ResetEvent", u"TokenFoundEvent", u"TokenNotFoundEvent", u"SkipEvent",
        u"TokenOkEvent", u"TokenErrorEvent", u"EndParsingEvent", u"EvaluationScanTokenEvent",
        u"NextLineEvent", u"RepeatNextLineEvent", u"SuccessEvent", u"StartStrategyEvent",
        u"EndStrategyEvent"}) {
    events.MakeRoom();
    events.GetTable()->Insert(U(e), 0);
  }
  EXPECT_EQ(events.GetTable()->GetNextCellar() - 128u, 3u);
}

TEST_F(KeyedTableTest, InsertWithoutRoomIsRefused) {
  KeyedTable<IdKeys, bool> table(&heap, 1);
  EXPECT_THROW(table.Insert(1, true), ZBRL::Exception::AssertException);  // no slots
  table.SizeFor(1);  // mask 1, one cellar slot
  std::int32_t refusedAt = -1;
  for (std::int32_t id = 0; id < 50 && refusedAt < 0; ++id) {
    try {
      table.Insert(id, true);
    } catch (const ZBRL::Exception::AssertException&) {
      refusedAt = id;
    }
  }
  EXPECT_GE(refusedAt, 0);  // the full cellar refuses, nothing written past it
  EXPECT_LE(table.GetEntryCount(), 3u);
}

TEST_F(KeyedTableTest, ReleasesEmptyTheHolder) {
  NameTable never(&heap, &heap, 6);
  never.Destroy();  // nothing to free
  NameTable holder(&heap, &heap, 6);
  holder.MakeRoom();
  holder.GetTable()->Insert(U(u"SCAN_LINE_CMD"), 16);
  holder.Destroy();
  EXPECT_EQ(holder.GetTable(), nullptr);
  holder.Reset();  // after Destroy: nothing is freed twice
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(KeyedTableTest, FailedCreationLeavesNoTable) {
  for (std::uint64_t budget = 0; budget < 4096; budget += 128) {
    ZBRL::HeapManager tight(budget, "Tight");
    NameTable holder(&tight, &tight, 6);
    try {
      holder.MakeRoom();
      EXPECT_NE(holder.GetTable(), nullptr);
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      EXPECT_EQ(holder.GetTable(), nullptr) << budget;
      EXPECT_EQ(tight.GetUsed(), 0u) << budget;
    }
  }
}

}  // namespace
}  // namespace QV
