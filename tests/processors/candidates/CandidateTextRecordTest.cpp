// Latin-1 text records and candidate text records: the byte copy, the joined
// text and the growth of the entries.

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

#include "processors/candidates/CandidateTextRecord.h"
#include "processors/search/ReferenceRecordView.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

TEST(LatinTextRecordTest, SetTextWritesTheLatinCopy) {
  TestAllocator allocator;
  LatinTextRecord record(&allocator);
  const char* end = record.SetText(UniString(&allocator));
  EXPECT_EQ(end, record.Latin());
  EXPECT_EQ(*end, 0);

  UniString text = UniString::ConstructFromUnitsCounted(u"1\u00BD-7\u0142", 5);
  end = record.SetText(text);
  EXPECT_EQ(std::string(record.Latin()), "1\xBD-7_");
  EXPECT_EQ(end - record.Latin(), 5);
  EXPECT_EQ(record.Text().GetUnits()[4], u'\u0142');

  record.SetParseMode(2);
  record.Clear();
  EXPECT_TRUE(record.Text().IsEmpty());
  EXPECT_EQ(record.LatinEnd(), record.Latin());
  EXPECT_EQ(record.ParseMode(), 2);
}

TEST(LatinTextRecordTest, ALongTextIsCutToTheCopy) {
  TestAllocator allocator;
  LatinTextRecord record(&allocator);
  const std::string long5000(5000, '7');
  const char* end = record.SetText(Text(&allocator, long5000.c_str()));
  EXPECT_EQ(end - record.Latin(), 4095);
  EXPECT_EQ(*end, 0);
  EXPECT_EQ(record.Text().GetCharLength(), 5000u);

  LatinTextRecord copy(&allocator, record);
  EXPECT_EQ(copy.LatinLength(), 4095u);
  EXPECT_EQ(*copy.LatinEnd(), 0);
}

// A record's copy is read only up to its zero byte, so every way of making
// or refilling a record must leave that byte right after its characters:
// records are built over storage full of other bytes, as a reused block
// would be.
TEST(LatinTextRecordTest, EveryRecordEndsItsCopyWithTheZeroByte) {
  TestAllocator allocator;
  struct Case {
    const char* name;
    const char* first;   // nullptr: the record stays as built
    const char* second;  // nullptr: no second text
    bool copied;         // read a copy of the record instead
    std::string expected;
  };
  const Case cases[] = {
      {"built", nullptr, nullptr, false, ""},
      {"copy of built", nullptr, nullptr, true, ""},
      {"shortened", "12345678", "9-1", false, "9-1"},
      {"copy of shortened", "12345678", "9-1", true, "9-1"},
      {"emptied", "12345678", "", false, ""},
      {"copy of emptied", "12345678", "", true, ""},
  };
  for (const Case& c : cases) {
    alignas(LatinTextRecord) unsigned char storage[2][sizeof(LatinTextRecord)];
    std::memset(storage, 'x', sizeof storage);
    auto* record = new (storage[0]) LatinTextRecord(&allocator);
    if (c.first != nullptr) record->SetText(Text(&allocator, c.first));
    if (c.second != nullptr) record->SetText(Text(&allocator, c.second));
    LatinTextRecord* read = record;
    if (c.copied) read = new (storage[1]) LatinTextRecord(&allocator, *record);
    EXPECT_EQ(std::string(read->Latin()), c.expected) << c.name;
    EXPECT_EQ(read->LatinLength(), c.expected.size()) << c.name;
    EXPECT_EQ(*read->LatinEnd(), 0) << c.name;
    if (read != record) read->~LatinTextRecord();
    record->~LatinTextRecord();
  }
}

TEST(CandidateTextRecordTest, EntriesGrowOneAtATimeBeyondFive) {
  TestAllocator allocator;
  {
    CandidateTextRecord record(&allocator);
    EXPECT_EQ(record.EntryCapacity(), 5u);
    for (int i = 0; i < 7; ++i) {
      record.AddText(Text(&allocator, std::to_string(i + 1).c_str()), i);
      if (i == 5) {
        EXPECT_EQ(record.EntryCapacity(), 6u);
      }
    }
    EXPECT_EQ(record.EntryCapacity(), 7u);
    EXPECT_EQ(record.Entry(6).m_i64Id, 6);
    EXPECT_EQ(Narrow(record.Entry(6).m_usText), "7");
    EXPECT_EQ(record.Entry(6).m_range.m_low.m_i32Parity, 2);
    EXPECT_EQ(record.Entry(6).m_range.m_low.m_bSingle, 0);
    EXPECT_EQ(Narrow(record.Text()), "1\xAC" "2\xAC" "3\xAC" "4\xAC" "5\xAC" "6\xAC" "7");
    record.SetText(record.Text());
    EXPECT_EQ(std::string(record.Latin()), "1\xAC" "2\xAC" "3\xAC" "4\xAC" "5\xAC" "6\xAC" "7");
  }
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(CandidateTextRecordTest, JoinFollowsTheSeparatorRule) {
  TestAllocator allocator;
  CandidateTextRecord record(&allocator);
  record.AddText(Text(&allocator, "12\xAC"), 0);
  record.AddText(Text(&allocator, "3"), 1);
  record.AddText(UniString(&allocator), 2);
  record.AddText(Text(&allocator, "\xAC" "4"), 3);
  EXPECT_EQ(Narrow(record.Text()), "12\xAC" "3\xAC" "4");
  EXPECT_EQ(record.EntryCount(), 4u);
  EXPECT_TRUE(record.Entry(2).m_usText.IsEmpty());
}

TEST(CandidateTextRecordTest, CopyOfAnEmptyRecordHasNoArray) {
  TestAllocator allocator;
  CandidateTextRecord empty(&allocator);
  empty.SetParseMode(3);
  CandidateTextRecord copy(&allocator, empty);
  EXPECT_EQ(copy.EntryCapacity(), 0u);
  EXPECT_EQ(copy.ParseMode(), 3);
  copy.AddText(Text(&allocator, "5"), 0);
  EXPECT_EQ(copy.EntryCapacity(), 1u);

  CandidateTextRecord full(&allocator);
  full.AddText(Text(&allocator, "9"), 4);
  full.AddText(Text(&allocator, "10"), 5);
  CandidateTextRecord copy2(&allocator, full);
  EXPECT_EQ(copy2.EntryCapacity(), 2u);
  EXPECT_EQ(copy2.Entry(1).m_i64Id, 5);

  full.Clear();
  EXPECT_EQ(full.EntryCount(), 0u);
  EXPECT_EQ(full.EntryCapacity(), 5u);
  EXPECT_TRUE(full.Text().IsEmpty());
}

TEST(CandidateTextRecordTest, ARefusedGrowthLeavesTheRecordAsItWas) {
  TestAllocator allocator;
  CandidateTextRecord record(&allocator);
  for (int i = 0; i < 5; ++i) record.AddText(Text(&allocator, "1"), i);
  allocator.FailAfter(1);
  EXPECT_THROW(record.AddText(Text(&allocator, "2"), 5), ZBRL::Exception::OutOfMemoryException);
  allocator.StopFailing();
  EXPECT_EQ(record.EntryCount(), 5u);
  EXPECT_EQ(Narrow(record.Text()), "1\xAC" "1\xAC" "1\xAC" "1\xAC" "1");
}

TEST(ReferenceRecordViewTest, ClearEmptiesTheSectionsAndKeepsTheParseMode) {
  TestAllocator allocator;
  ReferenceRecordView view(&allocator);
  EXPECT_EQ(view.m_aSections[3].m_range.m_low.m_i32Parity, 0);
  view.SetText(Text(&allocator, "2-40"));
  view.SetParseMode(4);
  view.m_aSections[0].m_pBegin = view.Latin();
  view.m_aSections[0].m_pEnd = view.LatinEnd();
  view.m_aSections[0].m_range.m_i32Form = 4;
  view.m_aSections[0].m_bHasSubParts = 1;
  ReferenceRecordView copy(&allocator, view);
  EXPECT_EQ(copy.m_aSections[0].m_pBegin, view.Latin());
  EXPECT_EQ(std::string(copy.Latin()), "2-40");
  view.Clear();
  EXPECT_EQ(view.m_aSections[0].m_pBegin, nullptr);
  EXPECT_EQ(view.m_aSections[0].m_range.m_i32Form, 0);
  EXPECT_EQ(view.m_aSections[0].m_bHasSubParts, 0);
  EXPECT_EQ(view.ParseMode(), 4);
}

}  // namespace
}  // namespace QV
