// AddressDatabaseFile: header checks, table placement, preload plan and
// language codes.

#include <gtest/gtest.h>
#include <cstring>
#include <unistd.h>

#include "DatabaseFileTestSupport.h"

namespace QV {
namespace {

using Testing::AddressFileWriter;
using Testing::ByteVector;

class AddressDatabaseFileTest : public Testing::FileObjectFixture {
 protected:
  // A small sound file: three indexes, ids, records in every section.
  AddressFileWriter Sound() {
    AddressFileWriter w;
    w.SetIndex(0, Testing::BuildKeyIndex({"MAIN", "HIGH", "LOW"}, 1));
    w.SetIndex(1, Testing::BuildKeyIndex({"10115"}, 3));
    w.SetIndex(2, Testing::BuildKeyIndex({"A", "B"}, 5));
    w.Section(1008) = Testing::TextBytes("ABCDEFGH");
    w.Section(1012) = Testing::U32s({4, 9, 16, 25});
    w.Section(1016) = Testing::TextBytes("bytes");
    w.Section(1020) = ByteVector(16, 1);
    w.Section(1040) = ByteVector(32, 2);
    w.Section(1032) = ByteVector(48, 3);
    w.Section(1036) = ByteVector(40, 4);
    return w;
  }
};

TEST_F(AddressDatabaseFileTest, SoundFileOpensWithItsTables) {
  AddressFileWriter w = Sound();
  auto file = OpenAddress(w.Write(temp, "DEU5BI.MD"), kPartial);
  ASSERT_EQ(file->GetStatus(), 0);
  EXPECT_TRUE(file->IsHeaderRead());
  EXPECT_EQ(file->Header().formatVersion, 2816);
  EXPECT_EQ(file->Table(11).count, 4u);
  EXPECT_EQ(file->Table(13).count, 2u);
  EXPECT_EQ(file->Table(16).count, 2u);
  EXPECT_EQ(file->Table(19).count, 3u);
  // Format 2816 with layout 774: references in table 21, table 20 empty.
  EXPECT_EQ(file->Table(20).count, 0u);
  EXPECT_EQ(file->Table(21).count, 2u);
  EXPECT_EQ(file->Table(10).start, file->Table(10).base);
  EXPECT_EQ(file->Index(0).keyCount, 3u);
  EXPECT_EQ(file->View<StoredId>(11).GetElement(nullptr, 2), StoredIdOf(16));
}

TEST_F(AddressDatabaseFileTest, FormatBelow2816UsesSixteenByteReferences) {
  AddressFileWriter w = Sound();
  w.format = 2815;
  auto file = OpenAddress(w.Write(temp, "DEU5BI.MD"), kNone);
  ASSERT_EQ(file->GetStatus(), 0);
  EXPECT_EQ(file->Table(20).count, 2u);
  EXPECT_EQ(file->Table(21).count, 0u);
}

TEST_F(AddressDatabaseFileTest, HeaderVerdicts) {
  struct Case {
    const char* what;
    void (*change)(AddressFileWriter&);
    FormatVersionRange range;
    int status;
  } cases[] = {
      {"sound", [](AddressFileWriter&) {}, {2, 2816}, 0},
      {"version above the range", [](AddressFileWriter& w) { w.format = 2817; }, {2, 2816}, 6},
      {"258 is always accepted", [](AddressFileWriter& w) { w.format = 258; }, {514, 514}, 0},
      {"514 only", [](AddressFileWriter& w) { w.format = 515; }, {514, 514}, 6},
      {"checksum 0 disables the check", [](AddressFileWriter& w) { w.checksum = false; },
       {2, 2816}, 0},
  };
  for (const Case& c : cases) {
    AddressFileWriter w = Sound();
    c.change(w);
    auto file = OpenAddress(w.Write(temp, "X.MD"), kNone, c.range);
    EXPECT_EQ(file->GetStatus(), c.status) << c.what;
  }
}

TEST_F(AddressDatabaseFileTest, DamageGivesSeven) {
  struct Case {
    const char* what;
    void (*damage)(AddressFileWriter&);
  } cases[] = {
      {"wrong checksum", [](AddressFileWriter& w) { w.Image()[12285] ^= 1; }},
      {"checksum upper half set",
       [](AddressFileWriter& w) { w.Image()[12284] = 1; }},
      {"size field differs",
       [](AddressFileWriter& w) {
         w.Image().push_back(0);
         Testing::Put32(w.Image(), 12284, ZBRL::PearsonHash16(w.Image().data(), 12272));
       }},
      {"reversed sections",
       [](AddressFileWriter& w) {
         Testing::Put32(w.Image(), 1016, 12600);  // S1016 below S1012
         w.Seal();
       }},
      {"count past the end",
       [](AddressFileWriter& w) {
         Testing::Put32(w.Image(), 1068, 0x10000000);
         w.Seal();
       }},
      {"index table past the end",
       [](AddressFileWriter& w) {
         Testing::Put32(w.Image(), 12288 + 42, 0xFFFFFF00u);
         w.Seal();
       }},
      {"truncated header",
       [](AddressFileWriter& w) { w.Image().resize(12300); }},
  };
  for (const Case& c : cases) {
    AddressFileWriter w = Sound();
    w.Build();
    c.damage(w);
    auto file = OpenAddress(w.Write(temp, "X.MD"), kNone);
    EXPECT_EQ(file->GetStatus(), 7) << c.what;
    EXPECT_EQ(file->Table(11).count, 0u) << c.what;
  }
}

TEST_F(AddressDatabaseFileTest, LayoutBelow774HasNoSizeFieldAndNoDigest) {
  AddressFileWriter w = Sound();
  w.layout = 773;
  w.Build();
  w.Image().push_back(0);  // no size field to disagree with
  w.Seal();
  auto file = OpenAddress(w.Write(temp, "X.MD"), kFull);
  EXPECT_EQ(file->GetStatus(), 0);
  // Counts come from the section lengths: (S1036 to end) / 20 -> 41 / 20.
  EXPECT_EQ(file->Table(21).count, 2u);
  EXPECT_EQ(file->Table(20).count, 2u);
}

TEST_F(AddressDatabaseFileTest, FullPreloadingChecksTheDigest) {
  AddressFileWriter w = Sound();
  w.Build();
  w.Image()[w.Image().size() - 1] ^= 0x55;  // after the digest was taken
  const std::string path = w.Write(temp, "X.MD");
  EXPECT_EQ(OpenAddress(path, kFull)->GetStatus(), 7);
  EXPECT_EQ(OpenAddress(path, kPartial)->GetStatus(), 0);
  AddressFileWriter sound = Sound();
  auto file = OpenAddress(sound.Write(temp, "Y.MD"), kFull);
  ASSERT_EQ(file->GetStatus(), 0);
  EXPECT_TRUE(file->AllTablesInMemory());
  EXPECT_GT(file->PreloadedBytes(), 0u);
}

TEST_F(AddressDatabaseFileTest, PartialPlanSkipsWhatDoesNotFitAndGoesOn) {
  // Table 1 (first level of index 0) is larger than the budget, table 2
  // (its second level) smaller: table 2 is copied, table 1 is not.
  AddressFileWriter w;
  w.SetIndex(0, Testing::BuildKeyIndex({"A", "B", "C"}, 3, 4, 2, 1, false, 8192));
  w.Section(1036) = ByteVector(20000, 0);  // the file grows, the budget with it
  auto file = OpenAddress(w.Write(temp, "X.MD"), kPartial);
  ASSERT_EQ(file->GetStatus(), 0);
  const std::uint64_t budget = file->GetFile()->GetSize() * 20 / 100;
  ASSERT_GT(file->Table(1).ByteLength(), budget);
  ASSERT_LT(file->Table(2).ByteLength(), budget);
  EXPECT_FALSE(file->Table(1).preloadWanted);
  EXPECT_EQ(file->Table(1).data, nullptr);
  EXPECT_TRUE(file->Table(2).preloadWanted);
  EXPECT_NE(file->Table(2).data, nullptr);
  EXPECT_FALSE(file->AllTablesInMemory());
}

// Without preloading, a file opened for mapping reads the tables of each
// keyed index through mappings (a small file's second levels and check
// tables fit the mapped budget): every lookup, absent keys included,
// answers as from the file, an index outside a table fails its check as
// before, and nothing counts as preloaded.
TEST_F(AddressDatabaseFileTest, MappedIndexTablesAnswerAsTheFile) {
  AddressFileWriter w = Sound();
  const std::string path = w.Write(temp, "DEU5BI.MD");
  auto read = OpenAddress(path, kNone);
  auto mapped = OpenAddress(path, kNone, {2, 2816}, true);
  ASSERT_EQ(mapped->GetStatus(), 0);
  EXPECT_EQ(read->Table(1).data, nullptr);
  for (int t = 1; t <= 3 * AddressDatabaseFile::kIndexCount; ++t) {
    EXPECT_EQ(read->Table(t).data, nullptr) << t;
    if (mapped->Table(t).ByteLength() != 0) {
      EXPECT_NE(mapped->Table(t).data, nullptr) << t;
    }
  }
  EXPECT_EQ(mapped->Table(10).data, nullptr);  // other tables stay with the file
  EXPECT_EQ(mapped->PreloadedBytes(), 0u);
  EXPECT_FALSE(mapped->AllTablesInMemory());
  const struct {
    int index;
    const char* key;
  } lookups[] = {{0, "MAIN"}, {0, "HIGH"}, {0, "LOW"}, {0, "ABSENT"}, {1, "10115"},
                 {1, "10116"}, {2, "A"},   {2, "B"},   {2, "C"}};
  for (const auto& l : lookups) {
    const auto* key = reinterpret_cast<const std::uint8_t*>(l.key);
    const std::uint64_t n = std::strlen(l.key);
    EXPECT_EQ(mapped->Index(l.index).Find(nullptr, key, n), read->Index(l.index).Find(nullptr, key, n))
        << l.key;
  }
  EXPECT_EQ(mapped->Index(0).Find(nullptr, reinterpret_cast<const std::uint8_t*>("HIGH"), 4), 2u);
  const ByteView first = mapped->Index(0).first;
  EXPECT_THROW(ReadValue(nullptr, first, first.GetNumberOfElements(), 1),
               ZBRL::Exception::AssertException);
  EXPECT_EQ(ReadValue(nullptr, first, 0, 1), ReadValue(nullptr, read->Index(0).first, 0, 1));
  const ByteView check = mapped->Index(0).check;
  EXPECT_THROW(ReadValue(nullptr, check, check.GetNumberOfElements(), 1),
               ZBRL::Exception::AssertException);
}

// A file cut short under mapped index tables: once the size check has seen
// it, the lookups read every mapped table from the file and report the
// short read (FileException) instead of faulting on the mapping; a sound
// file and an unmapped one pass the check and answer as before. The cut
// falls at the first level, and (a fresh file) at the check table, where
// the first level before it stays readable.
TEST_F(AddressDatabaseFileTest, MappedIndexTablesOfAShortenedFileAreReadFromTheFile) {
  for (const int cutAt : {1, 3}) {
    SCOPED_TRACE(cutAt);
    AddressFileWriter w = Sound();
    const std::string path = w.Write(temp, "DEU5BI.MD");
    auto read = OpenAddress(path, kNone);
    auto mapped = OpenAddress(path, kNone, {2, 2816}, true);
    ASSERT_EQ(mapped->GetStatus(), 0);
    EXPECT_FALSE(read->HasMappedTables());
    EXPECT_TRUE(read->CheckMappedTables());
    ASSERT_TRUE(mapped->HasMappedTables());
    ASSERT_NE(mapped->Table(cutAt).data, nullptr);
    const auto* high = reinterpret_cast<const std::uint8_t*>("HIGH");
    EXPECT_TRUE(mapped->CheckMappedTables());
    EXPECT_EQ(mapped->Index(0).Find(nullptr, high, 4), 2u);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(mapped->Table(cutAt).base)), 0);
    EXPECT_FALSE(mapped->CheckMappedTables());
    EXPECT_FALSE(mapped->CheckMappedTables());  // for good
    EXPECT_THROW(mapped->Index(0).Find(nullptr, high, 4), ZBRL::Exception::FileException);
    EXPECT_THROW(read->Index(0).Find(nullptr, high, 4), ZBRL::Exception::FileException);
  }
}

TEST_F(AddressDatabaseFileTest, LanguageCodes) {
  AddressFileWriter w = Sound();
  w.headerBytes[120] = Testing::TextBytes("1;NLD|2;FRA|3;DEU|4;FZZ|5;eng|6;FQE");
  auto file = OpenAddress(w.Write(temp, "X.MD"), kNone);
  auto code = [&file](std::uint32_t n) {
    UniString s = file->GetLanguageCode(nullptr, n);
    std::string out;
    for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) out += static_cast<char>(s.GetUnits()[i]);
    return out;
  };
  EXPECT_EQ(code(1), "NLD");
  EXPECT_EQ(code(3), "DEU");
  EXPECT_EQ(code(4), "FRA");  // F, after Q, after D
  EXPECT_EQ(code(5), "");     // not capitals
  EXPECT_EQ(code(6), "FQE");  // Q is not after Q
  EXPECT_EQ(code(7), "");
  EXPECT_EQ(code(0), "");
  // Without a file: the built-in list.
  AddressDatabaseFile none(&tables, nullptr, "", 2, {2, 2816}, false, false, false, 20,
                           "1;ENG|2;FRA");
  EXPECT_EQ(none.GetStatus(), 2);
  EXPECT_EQ(none.GetLanguageCode(nullptr, 2).GetUnitLength(), 3u);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// The bytes held in memory: every copied table adds its length + 263, a
// mapped one whole pages, a failed or skipped one nothing.
class PreloadedBytesTest : public Testing::FileObjectFixture {};

TEST_F(PreloadedBytesTest, SumsTheCopiesOfEveryTable) {
  AddressFileWriter w;
  w.SetIndex(0, Testing::BuildKeyIndex({"A", "B"}, 1));
  w.Section(1012) = Testing::U32s({1, 2, 3});
  const std::string path = w.Write(temp, "X.MD");
  EXPECT_EQ(OpenAddress(path, kNone)->PreloadedBytes(), 0u);
  auto full = OpenAddress(path, kFull);
  std::uint64_t expected = 0;
  for (int t = 1; t <= AddressDatabaseFile::kTableCount; ++t) {
    if (full->Table(t).ByteLength() != 0) expected += full->Table(t).ByteLength() + 263;
  }
  EXPECT_GT(expected, 0u);
  EXPECT_EQ(full->PreloadedBytes(), expected);
  const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  auto mapped = OpenAddress(path, kFull, {2, 2816}, true);
  EXPECT_GT(mapped->PreloadedBytes(), 0u);
  EXPECT_EQ(mapped->PreloadedBytes() % page, 0u);
}

TEST_F(PreloadedBytesTest, AFailedCopyAddsNothingAndIsReported) {
  AddressFileWriter w;
  w.Section(1012) = Testing::U32s(std::vector<std::uint32_t>(4000, 7));
  const std::string path = w.Write(temp, "X.MD");
  ZBRL::HeapManager small(1000, "Small");
  AddressDatabaseFile file(&small, OpenFile(path), path.c_str(), 0, {2, 2816}, true, true, false,
                           20, "");
  ASSERT_EQ(file.GetStatus(), 0);
  EXPECT_TRUE(file.Table(11).Failed());
  EXPECT_TRUE(file.AnyTableFailed());
  EXPECT_EQ(file.Table(11).data, nullptr);
  EXPECT_FALSE(file.AllTablesInMemory());
  // The table is still read from the file.
  EXPECT_EQ(IdValue(file.View<StoredId>(11).GetElement(nullptr, 3999)), 7u);
}

}  // namespace
}  // namespace QV
