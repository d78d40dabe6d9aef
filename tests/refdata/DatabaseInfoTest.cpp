// DatabaseInfo records and their lists: defaults, copies, and storage
// given back.

#include "refdata/DatabaseInfo.h"

#include <gtest/gtest.h>

#include "support/ModelTestSupport.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;
using ModelTesting::Text;

// Records are appended to lists that live on a small test heap, then read back to check defaults,
// copying, order and reuse. The heap is asked at the end whether anything is still in use, which
// only makes sense once the lists are gone, so those tests keep their lists in an inner scope.
// Append returns the index of the new record, and that index is the way to reach it.
TEST(DatabaseInfoTest, AppendedRecordHasTheDefaults) {
  TestRegion heap;
  DatabaseInfoList list(heap.get(), 1);
  ASSERT_EQ(list.Append(), 0u);
  const DatabaseInfo& r = list[0];
  EXPECT_EQ(r.country, 57);
  EXPECT_EQ(r.type, kDatabaseBatchInteractive);
  EXPECT_EQ(r.Status, kDatabaseStatusNotFound);
  EXPECT_EQ(r.Encoding, kDatabaseEncodingNative);
  EXPECT_EQ(r.PreloadingType, kPreloadingNone);
  EXPECT_EQ(r.Size, 0);
  EXPECT_EQ(r.PreloadingSize, 0);
  EXPECT_TRUE(r.Version.IsEmpty());
  EXPECT_TRUE(r.Path.IsEmpty());
  EXPECT_TRUE(r.ReleaseDate.IsEmpty());
  EXPECT_TRUE(r.DataDate.IsEmpty());
}

TEST(DatabaseInfoTest, AssignCopiesEveryField) {
  // Each field gets a value other than its default, so a field that Assign forgot would show up
  // below.
  DatabaseInfo source;
  source.country = 73;
  source.type = kDatabaseCertified;
  source.Version = UniString::ConstructFromText("5.01.02", kCharsetLatin1);
  source.Status = kDatabaseStatusActive;
  source.Path = UniString::ConstructFromText("/srv/FRA5BI.MD", kCharsetLatin1);
  source.ReleaseDate = UniString::ConstructFromText("2026-01-02", kCharsetLatin1);
  source.DataDate = UniString::ConstructFromText("2025-12-31", kCharsetLatin1);
  source.Size = -5;
  source.Encoding = kDatabaseEncodingLatin;
  source.PreloadingType = kPreloadingFull;
  source.PreloadingSize = 1234;

  DatabaseInfo copy;
  // The target already holds a text, so Assign has to replace it and not just fill an empty one.
  copy.Path = UniString::ConstructFromText("old", kCharsetLatin1);
  copy.Assign(source);
  EXPECT_EQ(copy.country, 73);
  EXPECT_EQ(copy.type, kDatabaseCertified);
  EXPECT_EQ(Text(copy.Version), u"5.01.02");
  EXPECT_EQ(copy.Status, kDatabaseStatusActive);
  EXPECT_EQ(Text(copy.Path), u"/srv/FRA5BI.MD");
  EXPECT_EQ(Text(copy.ReleaseDate), u"2026-01-02");
  EXPECT_EQ(Text(copy.DataDate), u"2025-12-31");
  EXPECT_EQ(copy.Size, -5);
  EXPECT_EQ(copy.Encoding, kDatabaseEncodingLatin);
  EXPECT_EQ(copy.PreloadingType, kPreloadingFull);
  EXPECT_EQ(copy.PreloadingSize, 1234);
  // Different unit pointers show that the copy has its own storage and does not depend on the
  // source.
  EXPECT_NE(copy.Path.GetUnits(), source.Path.GetUnits());  // by value

  // Assigning a record to itself must keep its texts; releasing the target before copying would
  // lose them.
  copy.Assign(copy);
  EXPECT_EQ(Text(copy.Path), u"/srv/FRA5BI.MD");

  DatabaseInfo empty;
  // Empty texts and defaults are copied too: the old path goes and the country returns from 73 to
  // 57.
  copy.Assign(empty);
  EXPECT_TRUE(copy.Path.IsEmpty());
  EXPECT_EQ(copy.country, 57);
}

TEST(DatabaseInfoTest, ListsKeepRecordsInOrderAndGiveEverythingBack) {
  TestRegion heap;
  {
    DatabaseInfoList list(heap.get(), 1);
    for (int i = 0; i < 20; ++i) {
      list[list.Append()].country = i + 1;
    }
    const DatabaseInfo* first = &list[0];
    ASSERT_EQ(list.Count(), 20u);
    EXPECT_EQ(&list[0], first);  // records do not move while the list grows
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list[i].country, i + 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    // Index 0 is used again after Clear, yet the record starts from the defaults: its country is
    // 57, not the 1 stored there before.
    EXPECT_EQ(list.Append(), 0u);
    EXPECT_EQ(list[0].country, 57);

    EnrichmentSupportList support(heap.get(), 1);
    const EnrichmentSupportRecord& r = support[support.Append()];
    // Unlike DatabaseInfo, whose country starts at 57, this record starts at 0.
    EXPECT_EQ(r.country, 0);
    EXPECT_EQ(r.kind, 0);
    EXPECT_TRUE(r.text.IsEmpty());
  }
  EXPECT_FALSE(heap.IsInUse());
}

TEST(DatabaseInfoTest, RefusedAppendLeavesTheListAsItWas) {
  // The region is kept small so that the endless loop below soon runs out of memory.
  TestRegion heap(512);
  {
    DatabaseInfoList list(heap.get(), 1);
    std::uint64_t appended = 0;
    EXPECT_THROW(
        {
          for (;;) {
            list.Append();
            // Reached only when Append has returned, so the count leaves out the append that
            // threw.
            ++appended;
          }
        },
        ZBRL::Exception::OutOfMemoryException);
    // At least one append must succeed, or the loop over the records would check nothing.
    EXPECT_GT(appended, 0u);
    ASSERT_EQ(list.Count(), appended);
    for (std::uint64_t i = 0; i < appended; ++i) EXPECT_EQ(list[i].country, 57);
  }
  EXPECT_FALSE(heap.IsInUse());
}

TEST(DatabaseInfoTest, WarningFlagsStartFalse) {
  // A const object without an initialiser compiles only if the type sets its own defaults, so
  // dropping those would already break the build here.
  const DatabaseWarningFlags flags;
  EXPECT_FALSE(flags.NoDatabaseFound || flags.CassExtraFilesFailed ||
               flags.CassAliasFileMissing || flags.DatabaseNotFound || flags.DatabaseCorrupt ||
               flags.DatabaseListedTwice || flags.UnsupportedVersion ||
               flags.DatabaseNotSupported || flags.NoDatabaseActive ||
               flags.PreloadMemoryTooSmall);
}

}  // namespace
}  // namespace QV
