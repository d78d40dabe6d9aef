// CountryReferenceDatabase and UsReferenceDatabase: the bytes their preloaded
// tables hold in memory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "refdata/CountryReferenceDatabase.h"
#include "refdata/UsReferenceDatabase.h"
#include "support/TempFile.h"

namespace QV {
namespace {

// The file and the tables use separate heaps, so the use of the table heap reflects the databases
// alone.
class PreloadedBytesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZBRL::DatabaseFile::Open(ref, &files, temp.Write("db.md", Testing::PatternBytes(kFileSize)).c_str(),
                             false, false, 16, 0);
    ASSERT_NE(ref.Get(), nullptr);
  }
  // The databases are locals of the test bodies, so they are destroyed before this runs.
  void TearDown() override {
    // Every database below is gone: its views gave everything back.
    EXPECT_EQ(tables.GetUsed(), 0u);
    EXPECT_EQ(tables.GetAvailable(), kBudget);
  }

  static constexpr std::uint64_t kFileSize = 40000;
  static constexpr std::uint64_t kBudget = 1 << 20;
  Testing::TempFiles temp;
  ZBRL::HeapManager files{1 << 20, "Files"};
  ZBRL::HeapManager tables{kBudget, "Tables"};
  // Declared after its heap, so it is released while the heap still exists.
  ZBRL::DatabaseFileRef ref{&files};
  // Read at run time because mapped tables count in whole pages, whose size depends on the
  // machine.
  const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
};

// The two flags mean preloaded and mapped; a copied table sets only the first.
constexpr ReferenceTablePlacement Copied(std::uint64_t offset, std::uint64_t size) {
  return {offset, size, true, false};
}
constexpr ReferenceTablePlacement Mapped(std::uint64_t offset, std::uint64_t size) {
  return {offset, size, true, true};
}

TEST_F(PreloadedBytesTest, NoPreloadedTableGivesZero) {
  std::array<ReferenceTablePlacement, CountryReferenceDatabase::kTableCount> placements{};
  for (auto& p : placements) p = {100, 1000, false, false};  // placed, not preloaded
  const CountryReferenceDatabase database(&tables, ref.Get(), placements);
  EXPECT_EQ(database.PreloadedBytes(), 0u);
}

TEST_F(PreloadedBytesTest, OneCopiedTableOfAThousandBytes) {
  std::array<ReferenceTablePlacement, CountryReferenceDatabase::kTableCount> placements{};
  placements[7] = Copied(2000, 1000);
  const CountryReferenceDatabase database(&tables, ref.Get(), placements);
  // A copied table counts 263 bytes on top of its data: 1000 + 263 = 1263.
  EXPECT_EQ(database.PreloadedBytes(), 1263u);
}

TEST_F(PreloadedBytesTest, SumsMappedAndCopiedTablesAndSkipsFailedOnes) {
  std::array<ReferenceTablePlacement, CountryReferenceDatabase::kTableCount> placements{};
  placements[0] = Mapped(0, 5000);            // whole pages
  placements[10] = Copied(6000, 300);         // 563
  // Starts 10 bytes before the end but asks for 20, so its view fails.
  placements[20] = Copied(kFileSize - 10, 20);  // runs past the end: fails, adds 0
  placements[21] = Copied(100, 1);            // the last table counts too: 264
  const CountryReferenceDatabase database(&tables, ref.Get(), placements);
  ASSERT_TRUE(database.GetTable(20).GetView().Failed());
  // Rounds up to whole pages: with pages of 4096 bytes, 5000 bytes count as 8192, and the sum is
  // 8192 + 563 + 264 = 9019.
  const std::uint64_t mapped = (5000 + page - 1) / page * page;
  EXPECT_EQ(database.PreloadedBytes(), mapped + 563 + 264);
}

TEST_F(PreloadedBytesTest, UsDatabaseSumsAllThirtyFiveTables) {
  std::array<ReferenceTablePlacement, UsReferenceDatabase::kTableCount> placements{};
  // The last table ends at 34,010, within the 40,000 bytes of the file, so none of them fails and
  // each counts 10 + 263 = 273.
  for (std::size_t i = 0; i < placements.size(); ++i) placements[i] = Copied(i * 1000, 10);
  const UsReferenceDatabase database(&tables, ref.Get(), placements);
  EXPECT_EQ(database.PreloadedBytes(), 35u * 273u);
}

}  // namespace
}  // namespace QV
