// The range letter and number of a matched candidate from the record-file
// pair: the key (ZIP, route, add-on less its last digit), the range texts
// of its entry, and the "D"/"0000" default.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseManager.h"
#include "usa/CassCheckTables.h"
#include "usa/LazyByteString.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/RefDbWriter.h"

namespace QV {
namespace {

using Testing::AddressFileWriter;
using Testing::ByteVector;

// Range texts per key; an id of 0 in `ids` stands for the empty text.
struct PairFixture {
  std::vector<std::string> keys;
  std::vector<std::vector<std::string>> texts;  // per key; "" is id 0
  bool noOffsetMarker = false;                  // first entry's offset stored as 0xFFFFFFFC
};

class RangeLookupTest : public ::testing::Test {
 protected:
  void Write(const PairFixture& f) {
    // Record file 1: the range texts as lookup strings.
    std::vector<std::string> pool;
    for (const auto& list : f.texts) {
      for (const auto& t : list) {
        if (!t.empty()) pool.push_back(t);
      }
    }
    AddressFileWriter first;
    first.headerBytes[315] = ByteVector{1};  // Latin-1
    first.SetIndex(0, Testing::BuildKeyIndex({"-"}, 1));
    auto fillFirst = [&](std::uint32_t base) {
      ByteVector slots, chars;
      for (const auto& t : pool) Testing::AddLookupText(slots, chars, base, t);
      first.Section(1008) = chars;
      first.Section(1020) = slots;
    };
    fillFirst(0);
    first.Build();
    fillFirst(first.OffsetOf(1008));
    first.Build();
    // Record file 2: the key index, one entry per key, the id lists.
    AddressFileWriter second;
    second.SetIndex(0, Testing::BuildKeyIndex(f.keys, 1));
    std::vector<std::uint32_t> ids;
    ByteVector entries;
    std::uint32_t next = 1;
    for (std::size_t k = 0; k < f.texts.size(); ++k) {
      const std::uint32_t offset = static_cast<std::uint32_t>(ids.size() * 4);
      for (const auto& t : f.texts[k]) ids.push_back(t.empty() ? 0 : next++);
      const std::uint32_t stored = (k == 0 && f.noOffsetMarker) ? 0xFFFFFFFCu : offset;
      Testing::Append(entries, Testing::U32s({0, static_cast<std::uint32_t>(f.texts[k].size()),
                                              stored, 0}));
    }
    if (ids.empty()) ids.push_back(0);
    second.Section(1012) = Testing::U32s(ids);
    second.Section(1040) = entries;
    m_first = Open(first, "USA5C124.MD");
    m_second = Open(second, "USA5C125.MD");
    m_pair = std::make_unique<RecordFilePair>(&m_manager);
    m_pair->m_pFirst = m_first.get();
    m_pair->m_pSecond = m_second.get();
  }

  std::unique_ptr<AddressDatabaseFile> Open(AddressFileWriter& w, const char* name) {
    const std::string path = w.Write(m_temp, name);
    m_refs.push_back(std::make_unique<ZBRL::DatabaseFileRef>(&m_files));
    ZBRL::DatabaseFile::Open(*m_refs.back(), &m_files, path.c_str(), false, false, 16,
                             static_cast<std::int32_t>(m_refs.size()));
    return std::make_unique<AddressDatabaseFile>(&m_tables, m_refs.back()->Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, false, false, false,
                                                 20u, "1;ENG");
  }

  // Looks the candidate up; the outputs start as "?" so that an untouched
  // output shows.
  bool Lookup(const char* zip, const char* addOn, const char* point, const char* route,
              const char* footnote) {
    letter.SetCString("?");
    number.SetCString("?");
    return m_pair->LookupRange(&m_working, nullptr, B(zip), B(addOn), B(point), B(route),
                               B(footnote), letter, number);
  }
  ByteString B(const char* s) { return ByteString(&m_working, s); }
  std::string Letter() const { return Text(letter); }
  std::string Number() const { return Text(number); }
  static std::string Text(const LazyByteString& s) {
    return std::string(s.Get().GetLength() != 0 ? s.Get().GetBuffer() : "", s.Get().GetLength());
  }

  ZBRL::MemoryRegion m_working = ZBRL::MemoryRegion::ConstructFromHeap(4u << 20, "Context");
  LazyByteString letter{&m_working};
  LazyByteString number{&m_working};
  Testing::TempFiles m_temp;
  ZBRL::HeapManager m_files{16 << 20, "Files"};
  ZBRL::HeapManager m_tables{16 << 20, "Tables"};
  std::vector<std::unique_ptr<ZBRL::DatabaseFileRef>> m_refs;
  DatabaseManager m_manager;
  std::unique_ptr<AddressDatabaseFile> m_first;
  std::unique_ptr<AddressDatabaseFile> m_second;
  std::unique_ptr<RecordFilePair> m_pair;
};

TEST_F(RangeLookupTest, FirstFittingRangeGivesLetterAndNumber) {
  // The key drops the add-on's last digit: 62701 + C001 + 123.
  Write({{"62701C001123"}, {{"130013990199B0001", "120012990199A0042", "120012990099C0043"}}});
  struct Case {
    const char* addOn;
    const char* point;
    bool found;
    const char* letter;
    const char* number;
  };
  const Case cases[] = {
      {"1234", "05", true, "A", "0042"},  // the first range starts at 1300
      {"1230", "99", true, "A", "0042"},
      {"1239", "00", true, "C", "0043"},  // only the third range holds delivery point 00
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.addOn) + "/" + c.point);
    EXPECT_EQ(Lookup("62701", c.addOn, c.point, "C001", ""), c.found);
    EXPECT_EQ(Letter(), c.letter);
    EXPECT_EQ(Number(), c.number);
  }
}

TEST_F(RangeLookupTest, AddOnOutsideEveryRangeTakesTheDefault) {
  Write({{"62701C001123"}, {{"124012490199A0042"}}});
  EXPECT_TRUE(Lookup("62701", "1235", "05", "C001", ""));
  EXPECT_EQ(Letter(), "D");
  EXPECT_EQ(Number(), "0000");
}

TEST_F(RangeLookupTest, KeyWithoutEntryTakesTheDefaultOnlyForListedFootnotes) {
  Write({{"62701C001123"}, {{"120012990199A0042"}}});
  for (const char* footnote : {"F1", "U1", "G1", "BB", "CC", "N1"}) {
    SCOPED_TRACE(footnote);
    EXPECT_TRUE(Lookup("62702", "1234", "05", "C001", footnote));
    EXPECT_EQ(Letter(), "D");
    EXPECT_EQ(Number(), "0000");
  }
  for (const char* footnote : {"", "AA", "M3"}) {
    SCOPED_TRACE(footnote);
    EXPECT_FALSE(Lookup("62702", "1234", "05", "C001", footnote));
    EXPECT_EQ(Letter(), "?");
    EXPECT_EQ(Number(), "?");
  }
  // An empty key is never found.
  EXPECT_FALSE(Lookup("", "", "", "", ""));
}

TEST_F(RangeLookupTest, EntryWithoutIdsTakesTheDefaultWhateverTheFootnote) {
  Write({{"62701C001123"}, {{}}});
  EXPECT_TRUE(Lookup("62701", "1234", "05", "C001", "AA"));
  EXPECT_EQ(Letter(), "D");
  EXPECT_EQ(Number(), "0000");
}

TEST_F(RangeLookupTest, IdZeroIsTheEmptyRangeOfValueZero) {
  Write({{"62701C001000"}, {{""}}});
  // Add-on 0000 and delivery point 0 fit the empty text, which writes empty
  // values.
  EXPECT_TRUE(Lookup("62701", "0000", "00", "C001", ""));
  EXPECT_EQ(Letter(), "");
  EXPECT_EQ(Number(), "");
  EXPECT_TRUE(Lookup("62701", "0001", "00", "C001", ""));
  EXPECT_EQ(Letter(), "D");
}

TEST_F(RangeLookupTest, OffsetMarkerStartsAtTheFirstId) {
  Write({{"62701C001123"}, {{"120012990199A0042"}}, true});
  EXPECT_TRUE(Lookup("62701", "1234", "05", "C001", ""));
  EXPECT_EQ(Letter(), "A");
}

TEST_F(RangeLookupTest, DamagedIdCountEndsWithAnAssertion) {
  Write({{"62701C001123"}, {{"120012990199A0042"}}});
  // The entry claims more ids than the id table has.
  AddressFileWriter second;
  second.SetIndex(0, Testing::BuildKeyIndex({"62701C001123"}, 1));
  second.Section(1012) = Testing::U32s({1});
  second.Section(1040) = Testing::U32s({0, 1000, 0, 0});
  m_second = Open(second, "damaged.MD");
  m_pair->m_pSecond = m_second.get();
  // Delivery point 00 fits no range, so the walk reads past the one id.
  EXPECT_THROW(Lookup("62701", "1234", "00", "C001", ""), ZBRL::Exception::AssertException);
}

}  // namespace
}  // namespace QV
