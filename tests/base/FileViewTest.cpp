// FileView: mapped and copied views of a range of a DatabaseFile, their
// budget and memory, and the failures that leave a view empty.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/FileView.h"
#include "base/HeapManager.h"
#include "support/TempFile.h"

namespace QV::ZBRL {
namespace {

class FileViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatabaseFile::Open(ref, &files, temp.Write("t.md", content).c_str(), false, false, 16, 0);
    ASSERT_NE(ref.Get(), nullptr);
    file = ref.Get();
  }
  void TearDown() override {
    EXPECT_EQ(tables.GetUsed(), 0u) << "copy not given back";
    EXPECT_EQ(tables.GetAvailable(), kBudget) << "budget not given back";
  }

  static constexpr uint64_t kBudget = 64 * 1024;
  const std::vector<uint8_t> content = Testing::PatternBytes(100000);
  Testing::TempFiles temp;
  HeapManager files{1 << 20, "Files"};
  HeapManager tables{kBudget, "Tables"};
  DatabaseFileRef ref{&files};
  DatabaseFile* file = nullptr;
  const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
};

TEST_F(FileViewTest, MappedViewChargesItsSizeToTheBudget) {
  FileView view(&tables, file, 5000, 10000, true);
  ASSERT_NE(view.Data(), nullptr);
  EXPECT_FALSE(view.Failed());
  EXPECT_TRUE(view.IsMapped());
  EXPECT_EQ(view.Size(), 10000u);
  EXPECT_EQ(0, std::memcmp(view.Data(), content.data() + 5000, 10000));
  EXPECT_EQ(view.HeldSize(), (10000 + 5000 % page + page - 1) / page * page);
  EXPECT_EQ(tables.GetAvailable(), kBudget - 10000);
  EXPECT_EQ(tables.GetUsed(), 0u);
  view.Release();
  EXPECT_EQ(view.Data(), nullptr);
  EXPECT_EQ(view.HeldSize(), 0u);
  EXPECT_EQ(tables.GetAvailable(), kBudget);
  view.Release();  // once only: nothing more is given back
  EXPECT_EQ(tables.GetAvailable(), kBudget);
}

TEST_F(FileViewTest, CopiedViewHoldsAnAlignedBlock) {
  {
    FileView view(&tables, file, 777, 3000, false);
    ASSERT_NE(view.Data(), nullptr);
    EXPECT_FALSE(view.IsMapped());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(view.Data()) % 256, 0u);
    EXPECT_EQ(0, std::memcmp(view.Data(), content.data() + 777, 3000));
    EXPECT_EQ(view.HeldSize(), 3263u);
    EXPECT_EQ(tables.GetUsed(), 3263u);
  }  // released when it goes
  EXPECT_EQ(tables.GetUsed(), 0u);
}

TEST_F(FileViewTest, NoFileOrNoSizeStaysEmptyWithoutFailing) {
  struct Case { DatabaseFile* file; uint64_t size; bool mapped; };
  const Case cases[] = {{nullptr, 100, true}, {nullptr, 100, false}, {file, 0, true}, {file, 0, false}};
  for (const Case& c : cases) {
    FileView view(&tables, c.file, 0, c.size, c.mapped);
    EXPECT_EQ(view.Data(), nullptr);
    EXPECT_FALSE(view.Failed());
    EXPECT_EQ(view.HeldSize(), 0u);
  }
}

// The budget cannot cover the mapping, or the allocator refuses the copy:
// the view is empty and failed, and the budget is as before.
TEST_F(FileViewTest, RefusedBudgetOrAllocationFails) {
  for (bool mapped : {true, false}) {
    FileView view(&tables, file, 0, kBudget + 1, mapped);
    EXPECT_EQ(view.Data(), nullptr) << mapped;
    EXPECT_TRUE(view.Failed()) << mapped;
    EXPECT_EQ(view.HeldSize(), 0u);
  }
}

// A range that ends beyond the file fails before anything is mapped or
// charged; a mapping of it would fault (SIGBUS) on its first touch.
TEST_F(FileViewTest, RangeBeyondTheFileFails) {
  struct Case { uint64_t offset; uint64_t size; };
  const Case cases[] = {{99000, 2000}, {100000, 1}, {200000, 10}, {16, UINT64_MAX - 8}};
  for (const Case& c : cases) {
    for (bool mapped : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.offset << "+" << c.size << " mapped " << mapped);
      FileView view(&tables, file, c.offset, c.size, mapped);
      EXPECT_EQ(view.Data(), nullptr);
      EXPECT_TRUE(view.Failed());
      EXPECT_EQ(tables.GetAvailable(), kBudget);
    }
  }
}

// Mapping fails (the descriptor is closed): the reserved bytes go back; a
// copy fails on its read.
TEST_F(FileViewTest, FailedMappingOrReadGivesEverythingBack) {
  file->CloseDescriptor();
  for (bool mapped : {true, false}) {
    FileView view(&tables, file, 0, 1000, mapped);
    EXPECT_EQ(view.Data(), nullptr) << mapped;
    EXPECT_TRUE(view.Failed()) << mapped;
    EXPECT_EQ(view.HeldSize(), 0u);
    EXPECT_EQ(tables.GetAvailable(), kBudget);
  }
}

}  // namespace
}  // namespace QV::ZBRL
