// EmbeddedTables: unpacking the built-in and test tables, the checksum, the
// failure statuses and releasing.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "text/UniStringTestSupport.h"
#include "usa/EmbeddedTables.h"
#include "support/usa/UsTableBuilders.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;
using UsTableTesting::PackTable;
using UsTableTesting::SampleTable;
using UsTableTesting::TableBlob;

// Unpacks tables into allocator memory, either the built-in ones or small samples packed by the
// fixture, and checks contents, byte accounting and failure statuses. The constructor works
// through the sources in index order and stops at the first one that fails. The outcome stays in
// status: after damage GetTable returns null and further unpack calls return the same error.
// remainingBytes falls by each table's length and rises again on release, and the allocator's
// block count shows that no memory is left behind.
TEST(EmbeddedTableChecksumTest, KnownValues) {
  EXPECT_EQ(EmbeddedTableChecksum(reinterpret_cast<const std::uint8_t*>("abc"), 3), 0x00410D86u);
  EXPECT_EQ(EmbeddedTableChecksum(nullptr, 0), 0u);
}

TEST(EmbeddedTablesTest, BuiltInTablesUnpackAndVerify) {
  TestAllocator allocator;
  {
    // The inner scope ends the object's life before the block count is checked, so its destructor
    // must have returned every table.
    EmbeddedTables tables(&allocator);
    EXPECT_EQ(tables.status, 0);
    std::int64_t held = 0;
    for (int i = 0; i < kEmbeddedTableCount; ++i) {
      EXPECT_EQ(tables.lengths[i], BuiltInUsTables[i].length) << i;
      // A source of length zero stands for an absent table, whose pointer stays null.
      EXPECT_EQ(tables.tables[i] != nullptr, BuiltInUsTables[i].length != 0) << i;
      held += tables.lengths[i];
    }
    EXPECT_EQ(tables.remainingBytes, EmbeddedTables::kCapacityBytes - held);
    // The state name and code pools line up and end with CR LF.
    ASSERT_NE(tables.GetTable(2), nullptr);
    EXPECT_EQ(tables.lengths[2], 907u);
    EXPECT_EQ(tables.lengths[3], 907u);
    EXPECT_EQ(tables.lengths[4], 1395u);
    // The offset is the length less two: 907 - 2 = 905, and 1395 - 2 = 1393 for table 4.
    EXPECT_EQ(std::memcmp(tables.GetTable(2) + 905, "\r\n", 2), 0);
    EXPECT_EQ(std::memcmp(tables.GetTable(4) + 1393, "\r\n", 2), 0);
    EXPECT_EQ(tables.GetTable(0), nullptr);  // no reader: not supplied
  }
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

class EmbeddedTablesFixture : public ::testing::Test {
 protected:
  // The damage test also calls this directly to rebuild all blobs, so it must leave nothing over
  // from an earlier case.
  void SetUp() override {
    // Table 1 compressed over two chunks, table 3 stored, the rest absent.
    m_blobs.resize(kEmbeddedTableCount);
    m_blobs[1] = PackTable(SampleTable(70000, 3), false);
    m_blobs[3] = PackTable(SampleTable(500, 7), true);
    // Table 6 comes after table 3, the one that gets damaged, and so shows whether unpacking
    // stopped there.
    m_blobs[6] = PackTable(SampleTable(300, 11), false);
    Describe();
  }
  // Copies the blobs' descriptions into m_sources. Run it again after each change to a blob, or
  // the tables are built from the old description.
  void Describe() {
    for (int i = 0; i < kEmbeddedTableCount; ++i) m_sources[i] = m_blobs[i].Source();
  }
  TestAllocator m_allocator;
  std::vector<TableBlob> m_blobs;
  EmbeddedTableSource m_sources[kEmbeddedTableCount] = {};
};

TEST_F(EmbeddedTablesFixture, StoredAndCompressedChunksUnpack) {
  EmbeddedTables tables(&m_allocator, m_sources);
  EXPECT_EQ(tables.status, 0);
  // Relies on SampleTable giving the same bytes for the same arguments, since the packed original
  // is not kept.
  const std::vector<std::uint8_t> expected = SampleTable(70000, 3);
  ASSERT_EQ(tables.lengths[1], 70000u);
  EXPECT_EQ(std::memcmp(tables.GetTable(1), expected.data(), expected.size()), 0);
  // Index 70000 is one past the contents: a zero byte follows the table in its block.
  EXPECT_EQ(tables.GetTable(1)[70000], 0);
  EXPECT_EQ(tables.lengths[3], 500u);
  // Three tables, one allocation each: absent tables take none.
  EXPECT_EQ(m_allocator.Allocations(), 3);
}

TEST_F(EmbeddedTablesFixture, DamageStopsTheUnpackingAndHidesEveryTable) {
  const struct {
    const char* what;
    void (*damage)(TableBlob&);
  } cases[] = {
      {"checksum", [](TableBlob& b) { b.checksum ^= 1; }},
      {"byte", [](TableBlob& b) { b.stored[b.stored.size() / 2] ^= 0x40; }},
      {"cut chunk", [](TableBlob& b) { b.stored.erase(b.stored.end() - 3, b.stored.end()); }},
      {"longer length", [](TableBlob& b) { b.length += 1; }},
      {"shorter length", [](TableBlob& b) { b.length -= 1; }},
  };
  for (const auto& c : cases) {
    // Undoes the damage of the previous case, so that each case tests one fault alone.
    SetUp();
    c.damage(m_blobs[3]);
    Describe();
    {
      EmbeddedTables tables(&m_allocator, m_sources);
      EXPECT_EQ(tables.status, -7) << c.what;
      EXPECT_NE(tables.tables[1], nullptr) << c.what;  // before the damaged one: held
      EXPECT_EQ(tables.tables[6], nullptr) << c.what;  // after it: not unpacked
      EXPECT_EQ(tables.GetTable(1), nullptr) << c.what;  // but no reader sees any
      EXPECT_EQ(tables.UnpackAll(), -7) << c.what;
      // Table 6 itself is intact. It is refused because the earlier failure still stands in
      // status.
      EXPECT_EQ(tables.UnpackOne(6), -7) << c.what;
    }
    EXPECT_EQ(m_allocator.BlockCount(), 0u) << c.what;
  }
}

TEST_F(EmbeddedTablesFixture, TableLongerThanTheCapacity) {
  // 8u << 20 is 8,388,608 bytes. Excess length gives -1, apart from the -7 for damaged contents,
  // and the intact table 3 after it is not unpacked either.
  m_sources[2] = EmbeddedTableSource{0, 8u << 20, 0, nullptr};
  EmbeddedTables tables(&m_allocator, m_sources);
  EXPECT_EQ(tables.status, -1);
  EXPECT_EQ(tables.tables[2], nullptr);
  EXPECT_EQ(tables.tables[3], nullptr);
}

TEST_F(EmbeddedTablesFixture, ReleaseAndUnpackAgainRestoreTheSameState) {
  EmbeddedTables tables(&m_allocator, m_sources);
  const std::int64_t remaining = tables.remainingBytes;
  EXPECT_EQ(tables.ReleaseOne(1), 0);
  EXPECT_EQ(tables.tables[1], nullptr);
  EXPECT_EQ(tables.remainingBytes, remaining + 70000);
  EXPECT_EQ(tables.UnpackOne(1), 0);
  EXPECT_EQ(tables.remainingBytes, remaining);
  EXPECT_EQ(tables.UnpackOne(1), 0);  // already held: unchanged
  // The refused index does no lasting harm: releasing and unpacking everything still succeeds
  // below.
  EXPECT_EQ(tables.UnpackOne(12), -1);
  EXPECT_EQ(tables.ReleaseAll(), 0);
  EXPECT_EQ(tables.remainingBytes, EmbeddedTables::kCapacityBytes);
  EXPECT_EQ(m_allocator.BlockCount(), 0u);
  EXPECT_EQ(tables.UnpackAll(), 0);
  EXPECT_EQ(tables.remainingBytes, remaining);
  EXPECT_EQ(tables.lengths[3], 500u);
}

TEST_F(EmbeddedTablesFixture, RefusedMemory) {
  m_allocator.SetLimit(1000);  // table 1 (70,000 bytes) is refused
  EXPECT_THROW(EmbeddedTables(&m_allocator, m_sources), ZBRL::Exception::OutOfMemoryException);
  // C++ runs no destructor for an object whose constructor throws, so the constructor's own
  // cleanup has to return the memory.
  EXPECT_EQ(m_allocator.BlockCount(), 0u);
  m_allocator.SetLimit(UINT64_MAX);
  EmbeddedTables tables(&m_allocator, m_sources);
  tables.ReleaseAll();
  m_allocator.SetLimit(1000);
  // The same shortage that makes the constructor throw is reported here as a return value and kept
  // in status.
  EXPECT_EQ(tables.UnpackAll(), -1);
  EXPECT_EQ(tables.status, -1);
  // Clears the kept error by hand so that the next calls make a real attempt.
  tables.status = 0;
  EXPECT_EQ(tables.UnpackOne(1), -1);
  // 500 bytes fit under the limit of 1000, and the refusal of table 1 just before does not block
  // this call.
  EXPECT_EQ(tables.UnpackOne(3), 0);
}

}  // namespace
}  // namespace QV
