// DatabaseTables: id records, reference records of both formats, lists.

#include <gtest/gtest.h>

#include "DatabaseFileTestSupport.h"
#include "refdata/DatabaseTables.h"

namespace QV {
namespace {

using Testing::ByteVector;

class DatabaseTablesTest : public Testing::FileObjectFixture {
 protected:
  std::unique_ptr<AddressDatabaseFile> Open(std::uint16_t format, Preload preload) {
    Testing::AddressFileWriter w;
    w.format = format;
    w.Section(1012) = Testing::U32s({5, 6, 7, 8, 9, 10});
    w.Section(1016) = Testing::TextBytes("ABCDEF");
    // Id records: 3 ids at byte 4 / none / none; then one ending at the end.
    w.Section(1032) = Testing::U32s({3, 4, 0xFFFFFFFC, 0xFFFFFFFC, 2, 16, 0, 8});
    if (format < 2816) {
      ByteVector r = Testing::U16s({2, 3});
      Testing::Append(r, Testing::U32s({0, 8, 1}));
      w.Section(1036) = r;
    } else {
      w.Section(1036) = Testing::U32s({2, 3, 0, 8, 1});
    }
    return OpenAddress(w.Write(temp, "T" + std::to_string(format) + ".MD"), preload);
  }
};

TEST_F(DatabaseTablesTest, IdRecordsAndTheirLists) {
  for (Preload preload : {kNone, kFull}) {
    auto file = Open(2816, preload);
    ASSERT_EQ(file->GetStatus(), 0);
    DatabaseTables reader{&tables, file.get(), nullptr};
    RangeBuffer<StoredId> ids(&tables, 1);
    const IdRecord zero = reader.ReadIdRecord(0);
    EXPECT_EQ(zero.count, 0u);
    reader.ReadIdList1(zero, ids);
    EXPECT_EQ(ids.Count(), 0u);
    const IdRecord r = reader.ReadIdRecord(1);
    EXPECT_EQ(r.count, 3u);
    EXPECT_EQ(r.list2, 0u);  // 0xFFFFFFFC
    EXPECT_EQ(r.list3, 0u);
    reader.ReadIdList1(r, ids);
    ASSERT_EQ(ids.Count(), 3u);
    EXPECT_EQ(IdValue(ids[0]), 6u);
    EXPECT_EQ(IdValue(ids[2]), 8u);
    reader.ReadIdList2(r, ids);
    EXPECT_EQ(IdValue(ids[0]), 5u);
    // The last two ids of the table.
    const IdRecord last = reader.ReadIdRecord(2);
    reader.ReadIdList1(last, ids);
    EXPECT_EQ(IdValue(ids[1]), 10u);
    IdRecord past = last;
    past.list1 = 20;
    EXPECT_THROW(reader.ReadIdList1(past, ids), ZBRL::Exception::AssertException);
    EXPECT_THROW(reader.ReadIdRecord(3), ZBRL::Exception::AssertException);
  }
}

TEST_F(DatabaseTablesTest, ReferenceRecordsOfBothFormats) {
  for (std::uint16_t format : {std::uint16_t{2815}, std::uint16_t{2816}}) {
    auto file = Open(format, kNone);
    ASSERT_EQ(file->GetStatus(), 0) << format;
    DatabaseTables reader{&tables, file.get(), nullptr};
    const ReferenceRecord r = reader.ReadReferenceRecord(1);
    EXPECT_EQ(r.idCount, 2u) << format;
    EXPECT_EQ(r.byteCount, 3u);
    EXPECT_EQ(r.list2, 8u);
    RangeBuffer<StoredId> ids(&tables, 1);
    reader.ReadReferenceIdList2(r, ids);
    EXPECT_EQ(IdValue(ids[1]), 8u);
    RangeBuffer<std::uint8_t> bytes(&tables, 1);
    reader.ReadReferenceBytes(r, bytes);
    ASSERT_EQ(bytes.Count(), 3u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(Testing::Narrow(reader.ReadReferenceText(r)), "BCD");
  }
}

}  // namespace
}  // namespace QV
