// UsDatabaseFile, GeoDatabaseFile and AddressCodeDatabaseFile headers and
// tables.

#include <gtest/gtest.h>

#include "DatabaseFileTestSupport.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::Wide;

using Testing::ByteVector;


// Adds nothing to the shared fixture; it only gives these tests a name of their own.
class OtherDatabaseFilesTest : public Testing::FileObjectFixture {};

TEST_F(OtherDatabaseFilesTest, UsHeaderTextsAndVersions) {
  // `field` is the raw header field and t1 to t3 are the texts expected after splitting it at the
  // bars. The lengths are given explicitly because the strings contain zero bytes. A zero at the
  // start hides what follows it, and a fourth part is dropped.
  struct Case {
    std::string field;
    const char* t1;
    const char* t2;
    const char* t3;
  } cases[] = {
      {std::string("\0ABC", 4), "", "", ""},
      {std::string("ONE|TWO\0", 8), "ONE", "TWO", ""},
      {std::string("A|B|C|D\0", 8), "A", "B", "C"},
      {std::string(64, 'X'), "", "", ""},  // not ended within the field
  };
  for (const Case& c : cases) {
    Testing::UsFileWriter w;
    w.headerTexts.assign(c.field.begin(), c.field.end());
    // Fills the field with zeros up to 64 bytes, so only the case with 64 letters has no end mark.
    w.headerTexts.resize(64);
    // The fourth text has its own place in the header and does not depend on the split, even when
    // the first three are empty.
    w.headerBytes[84] = Testing::TextBytes("T4TEXT");
    auto file = OpenUs(w.Write(temp, "USA5BI.MD"), kNone);
    ASSERT_EQ(file->GetStatus(), 0);
    EXPECT_EQ(Narrow(file->Text(0)), c.t1);
    EXPECT_EQ(Narrow(file->Text(1)), c.t2);
    EXPECT_EQ(Narrow(file->Text(2)), c.t3);
    EXPECT_EQ(Narrow(file->Text(3)), "T4TEXT");
    EXPECT_EQ(file->GetTextEncoding(), 9u);
  }
  Testing::UsFileWriter old;
  old.format = 258;  // no exception for 258 in US files
  EXPECT_EQ(OpenUs(old.Write(temp, "OLD.MD"), kNone, {514, 514})->GetStatus(), 6);
}

TEST_F(OtherDatabaseFilesTest, UsTablesAndTheThirtyTwoByteRecords) {
  Testing::UsFileWriter w;
  w.indexes[0] = Testing::BuildKeyIndex({"A", "B"}, 1);
  w.byteTable = Testing::TextBytes("BYTES");
  // 24 bytes come back as three records in table 21, so a record there takes 8 bytes; the 12 bytes
  // of the next section count as 12 records in table 30.
  w.Section(170) = ByteVector(24, 1);
  w.Section(206) = ByteVector(12, 2);
  // The two records differ only in the upper half of the second word, 13141 against 13140, the
  // border that changes how the lower half is read.
  ByteVector r35 = Testing::U32s({1, (13141u << 16) | 5, 3, 4, 5, 6, 7, 8});
  Testing::Append(r35, Testing::U32s({1, (13140u << 16) | 5, 3, 4, 5, 6, 7, 8}));
  w.Section(222) = Testing::U32s({10, 11, 12, 13, 14, 15, 16, 17});
  w.Section(230) = r35;
  auto file = OpenUs(w.Write(temp, "USA5BI.MD"), kPartial);
  ASSERT_EQ(file->GetStatus(), 0);
  EXPECT_EQ(file->Table(19).count, 5u);
  EXPECT_EQ(file->Table(19).start, file->Table(19).base);
  EXPECT_EQ(file->Table(21).count, 3u);
  EXPECT_EQ(file->Table(30).count, 12u);
  EXPECT_EQ(file->Table(30).data, nullptr);  // full only
  EXPECT_NE(file->Table(21).data, nullptr);
  UsTable34Record r34;
  // Record numbers start at 1. The return value is the last of the eight words, 17, and record 0
  // returns 0.
  EXPECT_EQ(file->ReadTable34(nullptr, 1, &r34), 17u);
  EXPECT_EQ(r34.w[0], 10u);
  EXPECT_EQ(file->ReadTable34(nullptr, 0, &r34), 0u);
  UsTable35Record r;
  file->ReadTable35(nullptr, 1, &r);
  // At 13141 the lower half 5 gains 131070 and becomes 131075; in the second record, at 13140, it
  // stays 5.
  EXPECT_EQ(r.v[1], 5u + 131070u);
  EXPECT_EQ(r.v[2], 13141u);
  EXPECT_EQ(r.v[4], 4u * 13141u);
  file->ReadTable35(nullptr, 2, &r);
  EXPECT_EQ(r.v[1], 5u);
  EXPECT_EQ(r.v[12], 13140u);
}

TEST_F(OtherDatabaseFilesTest, UsSectionsPastTheEndAreDamage) {
  Testing::UsFileWriter w;
  w.Build();
  // The value is written into the finished image, since the writer itself would lay out a file
  // that fits.
  Testing::Put32(w.Image(), 222, 0x7FFFFFFF);
  EXPECT_EQ(OpenUs(w.Write(temp, "X.MD"), kNone)->GetStatus(), 7);
}

TEST_F(OtherDatabaseFilesTest, GeoPartialLeavesTablesTwentyAndTwentyOneOnDisk) {
  Testing::GeoFileWriter w;
  w.Section(1008) = Testing::TextBytes("CHARS");
  w.Section(1012) = Testing::U32s({1, 2});
  w.Section(1016) = Testing::TextBytes("REF");
  w.Section(1020) = ByteVector(32, 1);  // 32 / 16 = 2 records of 8 bytes
  w.Section(1044) = ByteVector(36, 2);
  const std::string path = w.Write(temp, "DEU5GC.MD");
  // The same file is opened twice, so the load mode alone decides whether table 20 is in memory.
  auto partial = OpenGeo(path, kPartial);
  ASSERT_EQ(partial->GetStatus(), 0);
  EXPECT_EQ(partial->Table(20).data, nullptr);
  EXPECT_EQ(partial->Table(21).data, nullptr);
  EXPECT_NE(partial->Table(19).data, nullptr);
  EXPECT_EQ(partial->Table(22).count, 2u);
  EXPECT_EQ(partial->Table(28).count, 3u);
  auto full = OpenGeo(path, kFull);
  EXPECT_NE(full->Table(20).data, nullptr);
  w.format = 3000;
  // The image must be built again for the new format to reach the file.
  w.Build();
  EXPECT_EQ(OpenGeo(w.Write(temp, "A.MD"), kNone)->GetStatus(), 6);
  w.format = 258;
  w.Build();
  // Format 258 is accepted here although the range asks for 514, while a US file with the same
  // values gives status 6.
  EXPECT_EQ(OpenGeo(w.Write(temp, "B.MD"), kNone, {514, 514})->GetStatus(), 0);
  w.Build();
  // One flipped bit in a freshly built image is enough for status 7.
  w.Image()[12287] ^= 1;
  EXPECT_EQ(OpenGeo(w.Write(temp, "C.MD"), kNone)->GetStatus(), 7);
}

TEST_F(OtherDatabaseFilesTest, AddressCodeHeaderAndCounts) {
  // Address code files use the same writer as the geo files, with other layout arguments.
  Testing::GeoFileWriter w(3, 1040);
  w.layout = 1;
  w.headerBytes[11] = Testing::TextBytes("1;DEU|2;ENG");
  w.headerBytes[70] = ByteVector{4};
  w.headerBytes[374] = ByteVector{1};
  w.Section(1020) = ByteVector(24, 0);
  w.counts[1056] = 3;
  w.Section(1032) = ByteVector(48, 0);
  auto file = OpenCodes(w.Write(temp, "DEU5AC.MD"), kPartial);
  ASSERT_EQ(file->GetStatus(), 0);
  EXPECT_STREQ(file->Header().languageList, "1;DEU|2;ENG");
  EXPECT_EQ(file->Header().rangeDigits, 4);
  EXPECT_EQ(file->GetTextEncoding(), 9u);
  EXPECT_EQ(file->Table(13).count, 3u);
  EXPECT_EQ(file->Table(16).count, 2u);
  // A count this large cannot fit in the file, so opening ends with the damage status.
  w.counts[1060] = 0x7FFFFFFF;
  w.Build();
  EXPECT_EQ(OpenCodes(w.Write(temp, "X.MD"), kNone)->GetStatus(), 7);
}

}  // namespace
}  // namespace QV
