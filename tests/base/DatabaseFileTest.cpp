// DatabaseFile: opening (with case variants), positional reads, first-touch
// tracking, aligned copies, mapped ranges, closing; and ReadWholeFile.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <utility>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/FileContents.h"
#include "base/HeapManager.h"
#include "support/TempFile.h"

namespace QV::ZBRL {
namespace {

using Testing::OpenDescriptorCount;
using Testing::PatternBytes;
using Testing::TempFiles;

class DatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override { descriptorsBefore = OpenDescriptorCount(); }
  void TearDown() override {
    ref.Close();
    EXPECT_EQ(heap.GetUsed(), 0u) << "record or bitmap not given back";
    EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore) << "descriptor leaked";
  }

  DatabaseFile* Open(const std::string& path, bool variants = false, bool tracking = false,
                     uint64_t shift = 16) {
    DatabaseFile::Open(ref, &heap, path.c_str(), variants, tracking, shift, 7);
    return ref.Get();
  }

  // Checks that `call` throws a FileException of the file with these texts.
  template <typename Call>
  void ExpectFileException(Call call, const std::string& operation, const std::string& message) {
    try {
      call();
      ADD_FAILURE() << "no FileException for " << operation;
    } catch (const Exception::FileException& e) {
      EXPECT_STREQ(e.GetFileName(), ref.Get()->GetName());
      EXPECT_EQ(std::string(e.GetFileOperation()), operation);
      EXPECT_EQ(std::string(e.GetErrorMessage()), message);
    }
  }

  TempFiles files;
  HeapManager heap{1 << 20, "Files"};
  DatabaseFileRef ref{&heap};
  int descriptorsBefore = 0;
  const std::vector<uint8_t> content = PatternBytes(100000);
};

// ---- Opening ---------------------------------------------------------------

struct CaseVariant {
  const char* stored;     // name of the file on disk
  const char* requested;  // name asked for
  const char* opened;     // name that opens with variants, or null
};

TEST_F(DatabaseFileTest, CaseVariantsOfTheFileNameOnly) {
  const CaseVariant cases[] = {
      {"Dir.X/data.md", "Dir.X/DATA.MD", "Dir.X/data.md"},  // both lower
      {"Dir.X/Data.md", "Dir.X/DATA.MD", "Dir.X/Data.md"},  // first letter upper
      {"Dir.X/DATA.md", "Dir.X/data.MD", "Dir.X/DATA.md"},  // base name upper
      {"Dir.X/data.MD", "Dir.X/DATA.md", "Dir.X/data.MD"},  // extension upper
      {"Dir.X/DATA.MD", "Dir.X/data.md", nullptr},          // not a variant
      {"Dir.X/readme", "Dir.X/README", "Dir.X/readme"},     // no extension
      {"Dir.X/a.b.txt", "Dir.X/A.B.TXT", "Dir.X/a.b.txt"},  // the last '.' counts
      // The dot of the directory starts no extension, and the directory's
      // case is never changed: "dir.x/data" does not exist.
      {"Dir.X/data", "Dir.X/DATA", "Dir.X/data"},
      {"Dir.X/data2", "DIR.X/data2", nullptr},
  };
  for (const CaseVariant& c : cases) {
    SCOPED_TRACE(c.requested);
    TempFiles dir;
    dir.Write(c.stored, "x");
    const std::string requested = dir.PathOf(c.requested);
    if (c.opened != nullptr) {
      EXPECT_EQ(Open(requested, false), nullptr) << "opened without variants";
      ASSERT_NE(Open(requested, true), nullptr);
      EXPECT_EQ(std::string(ref.Get()->GetName()), dir.PathOf(c.opened));
      ref.Close();
    } else {
      EXPECT_EQ(Open(requested, true), nullptr);
    }
  }
}

// A path without slash and without full stop is one base name.
TEST_F(DatabaseFileTest, BareNameIsTheBaseName) {
  files.Write("plainname", "x");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(files.Root().c_str()), 0);
  EXPECT_EQ(Open("PLAINNAME", false), nullptr);
  ASSERT_NE(Open("PLAINNAME", true), nullptr);
  EXPECT_STREQ(ref.Get()->GetName(), "plainname");
  ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(DatabaseFileTest, MissingFileLeavesTheRefEmpty) {
  EXPECT_EQ(Open(files.PathOf("none.md"), true), nullptr);
  DatabaseFile::Open(ref, &heap, nullptr, true, false, 16, 0);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(DatabaseFileTest, RecordKeepsSizeSettingsAndName) {
  const std::string path = files.Write("t.md", content);
  DatabaseFile* file = Open(path, false, true, 16);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetSize(), 100000u);
  EXPECT_EQ(file->GetAccessSetting(), 7);
  EXPECT_EQ(file->GetBlockShift(), 16u);
  EXPECT_TRUE(file->IsTracking());
  EXPECT_STREQ(file->GetName(), path.c_str());
  EXPECT_GE(file->GetDescriptor(), 0);
}

// Names of up to 255 characters are kept whole; longer ones keep "..." and
// their last 252 characters.
TEST_F(DatabaseFileTest, LongPathsKeepTheirEnd) {
  const std::string path = files.Write(std::string(60, 'd') + "/" + std::string(60, 'e') + "/f.md", "x");
  for (size_t length : {255u, 256u, 300u}) {
    SCOPED_TRACE(length);
    ASSERT_LT(path.size(), 255u);
    // Pad with "./" after the root to reach the exact length.
    std::string padded = files.Root() + "/";
    const std::string rest = path.substr(files.Root().size() + 1);
    while (padded.size() + rest.size() + 2 <= length) padded += "./";
    if (padded.size() + rest.size() < length) padded += "/";
    padded += rest;
    ASSERT_EQ(padded.size(), length);
    ASSERT_NE(Open(padded), nullptr);
    const std::string expected = length <= 255 ? padded : "..." + padded.substr(length - 252);
    EXPECT_EQ(std::string(ref.Get()->GetName()), expected);
    EXPECT_EQ(expected.size(), std::min<size_t>(length, 255));
  }
}

// Blocks above 2 MiB do not fit the prefetch scratch area: refused at open.
TEST_F(DatabaseFileTest, BlockShiftAbove21IsRefused) {
  const std::string path = files.Write("t.md", content);
  EXPECT_EQ(Open(path, false, true, 22), nullptr);
  EXPECT_EQ(Open(path, false, false, 64), nullptr);
  ASSERT_NE(Open(path, false, true, 21), nullptr);
  uint64_t offset = 99999;
  EXPECT_EQ(ref.Get()->ReadU8(&offset), content[99999]);
}

TEST_F(DatabaseFileTest, RefusedRecordOrBitmapLeavesNothingOpen) {
  const std::string path = files.Write("t.md", content);
  HeapManager tiny(16, "Tiny");  // not even the record
  DatabaseFileRef tinyRef(&tiny);
  DatabaseFile::Open(tinyRef, &tiny, path.c_str(), false, false, 16, 0);
  EXPECT_EQ(tinyRef.Get(), nullptr);
  EXPECT_EQ(tiny.GetUsed(), 0u);
  // The record fits, the bitmap of 12,500 bytes (block shift 0) does not.
  HeapManager small(sizeof(DatabaseFile) + 1000, "Small");
  DatabaseFileRef smallRef(&small);
  DatabaseFile::Open(smallRef, &small, path.c_str(), false, true, 0, 0);
  EXPECT_EQ(smallRef.Get(), nullptr);
  EXPECT_EQ(small.GetUsed(), 0u);
}

// A file of 100,000 bytes in blocks of 64 KiB: two blocks in a bitmap of one
// byte, and a countdown of floor(1 x 7 / 8) = 0, so tracking never stops.
TEST_F(DatabaseFileTest, SmallFileTrackingNeverStops) {
  DatabaseFile* file = Open(files.Write("t.md", content), false, true, 16);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetBitmap().Count(), 1u);
  EXPECT_EQ(file->GetBitmap()[0], 0u);
  EXPECT_EQ(file->GetBlocksBeforeTrackingStops(), 0u);
  uint8_t byte = 0;
  file->ReadAt(10, &byte, 1, false);
  EXPECT_EQ(file->GetBitmap()[0], 1u);
  file->ReadAt(70000, &byte, 1, false);
  EXPECT_EQ(file->GetBitmap()[0], 3u);
  EXPECT_TRUE(file->IsTracking());
}

// 1,000,000 bytes in blocks of 64 KiB: 15 whole blocks give a countdown of
// 13; the thirteenth newly touched block switches tracking off.
TEST_F(DatabaseFileTest, TrackingStopsAfterSevenEighthsOfTheBlocks) {
  const std::vector<uint8_t> big = PatternBytes(1000000);
  DatabaseFile* file = Open(files.Write("big.md", big), false, true, 16);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetBitmap().Count(), 2u);  // 16 blocks
  EXPECT_EQ(file->GetBlocksBeforeTrackingStops(), 13u);
  uint8_t byte = 0;
  for (uint64_t block = 0; block < 13; ++block) {
    file->ReadAt(block * 65536 + 5, &byte, 1, false);
    file->ReadAt(block * 65536 + 9, &byte, 1, false);  // same block: no count
    EXPECT_EQ(byte, big[block * 65536 + 9]);
    EXPECT_EQ(file->IsTracking(), block < 12) << block;
  }
  EXPECT_EQ(file->GetBlocksBeforeTrackingStops(), 0u);
  file->ReadAt(15 * 65536, &byte, 1, false);
  EXPECT_EQ(file->GetBitmap()[1] & 0x80, 0) << "touched after tracking stopped";
}

// ---- Reads -------------------------------------------------------------------

TEST_F(DatabaseFileTest, ReadAtPastTheEndFailsOrIsClamped) {
  DatabaseFile* file = Open(files.Write("t.md", content));
  ASSERT_NE(file, nullptr);
  uint8_t out[16] = {};
  ExpectFileException([&] { file->ReadAt(99995, out, 10, false); },
                      "Read 10 bytes at offset 99995", "errno code: 0");
  EXPECT_EQ(file->ReadAt(99995, out, 10, true), 5u);
  EXPECT_EQ(0, std::memcmp(out, content.data() + 99995, 5));
  // The file stays usable after a failed read.
  EXPECT_EQ(file->ReadAt(0, out, 16, false), 16u);
  EXPECT_EQ(0, std::memcmp(out, content.data(), 16));
}

// With clamping, an offset at or beyond the end reads nothing (never a
// negative count), and offset + size never wraps.
TEST_F(DatabaseFileTest, ClampedReadsNeverGoNegativeOrWrap) {
  DatabaseFile* file = Open(files.Write("t.md", content));
  ASSERT_NE(file, nullptr);
  uint8_t out[8];
  std::memset(out, 0xAA, sizeof out);
  struct Case { uint64_t offset; uint64_t size; uint64_t expected; };
  const Case cases[] = {
      {100000, 8, 0}, {100001, 8, 0}, {UINT64_MAX, 8, 0}, {UINT64_MAX - 3, 8, 0},
      {99996, UINT64_MAX, 4},  // offset + size wraps: still clamped at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(file->ReadAt(c.offset, out, c.size, true), c.expected);
    EXPECT_EQ(file->ReadUntracked(c.offset, out, c.size, true), c.expected);
  }
  EXPECT_EQ(0, std::memcmp(out, content.data() + 99996, 4));
  EXPECT_EQ(out[4], 0xAA);
}

TEST_F(DatabaseFileTest, UnclampedRangesBeyondTheFileOrOffsetsFail) {
  DatabaseFile* file = Open(files.Write("t.md", content));
  ASSERT_NE(file, nullptr);
  uint8_t out[8];
  ExpectFileException([&] { file->ReadAt(UINT64_MAX - 3, out, 8, false); },
                      "Read 8 bytes at offset 18446744073709551612", "errno code: 22");
  ExpectFileException([&] { file->ReadAt(uint64_t{1} << 63, out, 1, false); },
                      "Read 1 bytes at offset 9223372036854775808", "errno code: 22");
  ExpectFileException([&] { file->ReadAt(100000, out, 1, false); },
                      "Read 1 bytes at offset 100000", "errno code: 0");
}

TEST_F(DatabaseFileTest, ValueReadsAreBigEndianAndAdvance) {
  DatabaseFile* file = Open(files.Write("v.md", std::string("\x12\x34\x56\x78\x9A\xBC\xDE", 7)));
  ASSERT_NE(file, nullptr);
  uint64_t offset = 0;
  EXPECT_EQ(file->ReadU16BE(&offset), 0x1234);
  EXPECT_EQ(offset, 2u);
  EXPECT_EQ(file->ReadU8(&offset), 0x56);
  EXPECT_EQ(offset, 3u);
  EXPECT_EQ(file->ReadU32BE(&offset), 0x789ABCDEu);
  EXPECT_EQ(offset, 7u);
  // Past the end: the exception leaves the offset where it was.
  offset = 5;
  EXPECT_THROW(file->ReadU32BE(&offset), Exception::FileException);
  EXPECT_EQ(offset, 5u);
  uint8_t two[2];
  EXPECT_EQ(file->ReadAdvance(&offset, two, 2), 2u);
  EXPECT_EQ(offset, 7u);
  EXPECT_EQ(two[0], 0xBC);
  EXPECT_THROW(file->ReadAdvance(&offset, two, 1), Exception::FileException);
  EXPECT_EQ(offset, 7u);
}

TEST_F(DatabaseFileTest, OnlyTheOffsetsBlockIsTouched) {
  DatabaseFile* file = Open(files.Write("t.md", content), false, true, 10);  // 1 KiB blocks
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetBitmap().Count(), 13u);  // 98 blocks
  std::vector<uint8_t> out(5000);
  file->ReadUntracked(0, out.data(), 10, false);
  EXPECT_EQ(file->GetBitmap()[0], 0u);
  file->ReadAt(1024 * 3 + 100, out.data(), 5000, false);  // spans blocks 3..8
  EXPECT_EQ(0, std::memcmp(out.data(), content.data() + 3172, 5000));
  EXPECT_EQ(file->GetBitmap()[0], 0x08);
  EXPECT_EQ(file->GetBitmap()[1], 0u);
  file->TouchBlock(1024 * 9);
  EXPECT_EQ(file->GetBitmap()[1], 0x02);
}

// With tracking on, an offset whose block lies beyond the bitmap fails with
// the operation "Read" before any read; inside the last bitmap byte but past
// the last block there is nothing to prefetch.
TEST_F(DatabaseFileTest, BlockBeyondTheBitmapFailsBeforeReading) {
  DatabaseFile* file = Open(files.Write("t.md", content), false, true, 16);
  ASSERT_NE(file, nullptr);
  uint8_t out[4];
  ExpectFileException([&] { file->ReadAt(600000, out, 4, true); }, "Read",
                      "Read 65536 bytes at offset 600000");
  ExpectFileException([&] { file->TouchBlock(uint64_t{1} << 40); }, "Read",
                      "Read 65536 bytes at offset 1099511627776");
  EXPECT_EQ(file->GetBitmap()[0], 0u);
  EXPECT_EQ(file->ReadAt(131072, out, 4, true), 0u);  // block 2 of 2
  EXPECT_EQ(file->GetBitmap()[0], 0u);
  EXPECT_EQ(file->ReadAt(100000, out, 4, true), 0u);  // end of block 1
  EXPECT_EQ(file->GetBitmap()[0], 2u);
}

// A short prefetch (the file shrank after opening) reports the block.
TEST_F(DatabaseFileTest, ShortPrefetchReportsTheBlock) {
  const std::string path = files.Write("t.md", content);
  DatabaseFile* file = Open(path, false, true, 16);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(truncate(path.c_str(), 10), 0);
  uint8_t out[4];
  ExpectFileException([&] { file->ReadAt(70000, out, 4, false); },
                      "Read 65536 bytes at offset 65536", "errno code: 0");
}

TEST_F(DatabaseFileTest, ConcurrentReadersPrefetchEachBlockOnce) {
  const std::vector<uint8_t> big = PatternBytes(1 << 20);
  DatabaseFile* file = Open(files.Write("big.md", big), false, true, 12);  // 256 blocks
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->GetBlocksBeforeTrackingStops(), 224u);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (uint64_t i = 0; i < 4096; ++i) {
        const uint64_t offset = (i * 2654435761u + t * 97) % (big.size() - 16);
        uint8_t out[16];
        file->ReadAt(offset, out, 16, false);
        if (std::memcmp(out, big.data() + offset, 16) != 0) ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_FALSE(file->IsTracking());
  EXPECT_EQ(file->GetBlocksBeforeTrackingStops(), 0u);
  int touched = 0;
  for (uint64_t i = 0; i < file->GetBitmap().Count(); ++i) {
    touched += __builtin_popcount(file->GetBitmap()[i]);
  }
  // Readers that saw tracking on just before it stopped may still set a bit.
  EXPECT_GE(touched, 224);
}

// Threads read through openings of their own (as many as kReadDescriptors
// in all, the one of Open included) and get the file's bytes through each;
// CloseDescriptor closes them all, and a read after it fails in any thread.
TEST_F(DatabaseFileTest, ThreadsReadThroughOwnOpeningsClosedWithTheFile) {
  DatabaseFile* file = Open(files.Write("spread.md", content));
  ASSERT_NE(file, nullptr);
  auto readEverywhere = [&](int threadCount) {
    std::atomic<int> wrong{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
      threads.emplace_back([&, t] {
        for (uint64_t i = 0; i < 64; ++i) {
          const uint64_t offset = (i * 7919 + t * 131) % (content.size() - 8);
          uint8_t out[8];
          try {
            file->ReadUntracked(offset, out, 8, false);
          } catch (const Exception::FileException&) {
            ++failed;
            continue;
          }
          if (std::memcmp(out, content.data() + offset, 8) != 0) ++wrong;
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    return std::pair<int, int>(wrong.load(), failed.load());
  };
  // Eight new threads cover every opening.
  EXPECT_EQ(readEverywhere(DatabaseFile::kReadDescriptors), std::make_pair(0, 0));
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore + DatabaseFile::kReadDescriptors);
  EXPECT_EQ(file->CloseDescriptor(), 0);
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
  EXPECT_EQ(readEverywhere(DatabaseFile::kReadDescriptors),
            std::make_pair(0, 64 * DatabaseFile::kReadDescriptors));
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
}

// ---- Aligned copies ----------------------------------------------------------

TEST_F(DatabaseFileTest, ReadAlignedGivesA256ByteBoundary) {
  DatabaseFile* file = Open(files.Write("t.md", content), false, true, 16);
  ASSERT_NE(file, nullptr);
  HeapManager tables(1 << 20, "Tables");
  uint64_t held = 0;
  uint8_t* data = file->ReadAligned(&tables, 1000, 5000, &held);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(data) % 256, 0u);
  EXPECT_EQ(held, 5263u);
  EXPECT_EQ(tables.GetUsed(), 5263u);
  EXPECT_EQ(0, std::memcmp(data, content.data() + 1000, 5000));
  EXPECT_EQ(file->GetBitmap()[0], 1u);  // touched through TouchBlock
  void* block;
  std::memcpy(&block, data - 8, sizeof block);
  EXPECT_LE(static_cast<uint8_t*>(block) + 8, data);
  EXPECT_LE(data + 5000, static_cast<uint8_t*>(block) + 5263);
  DatabaseFile::FreeAligned(&tables, data, 5000);
  EXPECT_EQ(tables.GetUsed(), 0u);
}

TEST_F(DatabaseFileTest, FailedReadAlignedGivesTheBlockBack) {
  DatabaseFile* file = Open(files.Write("t.md", content));
  ASSERT_NE(file, nullptr);
  HeapManager tables(1 << 20, "Tables");
  uint64_t held = 99;
  EXPECT_THROW(file->ReadAligned(&tables, 99000, 5000, &held), Exception::FileException);
  EXPECT_EQ(held, 0u);
  EXPECT_EQ(tables.GetUsed(), 0u);

  held = 99;
  HeapManager tiny(100, "Tiny");
  EXPECT_THROW(file->ReadAligned(&tiny, 0, 5000, &held), Exception::OutOfMemoryException);
  EXPECT_EQ(held, 0u);
  // size + 263 would wrap to a small block.
  EXPECT_THROW(file->ReadAligned(&tables, 0, UINT64_MAX - 100, &held),
               Exception::OutOfMemoryException);
  EXPECT_EQ(tables.GetUsed(), 0u);
}

// ---- Mapped ranges -------------------------------------------------------------

TEST_F(DatabaseFileTest, MapRangeMapsWholePagesAroundTheRange) {
  DatabaseFile* file = Open(files.Write("t.md", content));
  ASSERT_NE(file, nullptr);
  const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  struct Case { uint64_t offset; uint64_t length; };
  const Case cases[] = {{0, 1}, {5000, 10000}, {page, page}, {99999, 1}, {0, 100000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    uint64_t held = 0;
    const uint8_t* data = file->MapRange(c.offset, c.length, &held);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(0, std::memcmp(data, content.data() + c.offset, c.length));
    const uint64_t mapped = c.length + c.offset % page;
    EXPECT_EQ(held, (mapped + page - 1) / page * page);
    EXPECT_EQ(DatabaseFile::UnmapRange(data, c.length), 0);
  }
}

// A range that ends beyond the file is never mapped: touching a page past the
// end would raise SIGBUS.
TEST_F(DatabaseFileTest, MapRangeRefusesRangesBeyondTheFile) {
  DatabaseFile* file = Open(files.Write("t.md", content));
  ASSERT_NE(file, nullptr);
  struct Case { uint64_t offset; uint64_t length; };
  const Case cases[] = {{0, 100001}, {99999, 2}, {100000, 1}, {200000, 4096},
                        {8, UINT64_MAX - 4}, {0, 0}};
  for (const Case& c : cases) {
    uint64_t held = 12345;
    EXPECT_EQ(file->MapRange(c.offset, c.length, &held), nullptr) << c.offset << "+" << c.length;
    EXPECT_EQ(held, 12345u);
  }
}

// ---- Closing -----------------------------------------------------------------

TEST_F(DatabaseFileTest, CloseDescriptorThenClose) {
  DatabaseFile* file = Open(files.Write("t.md", content), false, true, 0);
  ASSERT_NE(file, nullptr);
  const uint64_t withBitmap = heap.GetUsed();
  EXPECT_EQ(file->CloseDescriptor(), 0);
  EXPECT_EQ(file->GetDescriptor(), -1);
  EXPECT_EQ(file->CloseDescriptor(), -1);
  uint8_t out;
  EXPECT_THROW(file->ReadUntracked(0, &out, 1, false), Exception::FileException);
  file->Close();
  EXPECT_EQ(file->GetBitmap().Count(), 0u);
  EXPECT_EQ(heap.GetUsed(), withBitmap - 12500 * 5 / 4) << "bitmap given back";
  ref.Close();
  EXPECT_EQ(ref.Get(), nullptr);
}

// ---- ReadWholeFile -------------------------------------------------------------

TEST_F(DatabaseFileTest, ReadWholeFileEndsWithAZeroByte) {
  GrowableBuffer<uint8_t> buffer(&heap, 1);
  ASSERT_TRUE(ReadWholeFile(buffer, &heap, files.Write("doc.xml", "<a>text</a>").c_str()));
  EXPECT_EQ(buffer.Count(), 12u);
  EXPECT_STREQ(reinterpret_cast<const char*>(buffer.Items()), "<a>text</a>");

  ASSERT_TRUE(ReadWholeFile(buffer, &heap, files.Write("empty.xml", "").c_str()));
  EXPECT_EQ(buffer.Count(), 1u);
  EXPECT_EQ(buffer[0], 0);
}

TEST_F(DatabaseFileTest, ReadWholeFileReportsFailure) {
  HeapManager small(sizeof(DatabaseFile) + 1000, "Small");
  {
    GrowableBuffer<uint8_t> buffer(&small, 1);
    EXPECT_FALSE(ReadWholeFile(buffer, &small, files.PathOf("missing.xml").c_str()));
    // The record fits, the buffer for 100,001 bytes does not.
    EXPECT_FALSE(ReadWholeFile(buffer, &small, files.Write("t.md", content).c_str()));
    EXPECT_EQ(buffer.Count(), 0u);
  }
  EXPECT_EQ(small.GetUsed(), 0u);
}

}  // namespace
}  // namespace QV::ZBRL
