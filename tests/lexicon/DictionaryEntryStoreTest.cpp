// Entry records: the example records of the store read byte for byte, the
// per-class redirect, the guards on entry numbers and selectors.

#include "lexicon/DictionaryEntryStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "lexicon/WordClassDictionary.h"
#include "LexiconTestSupport.h"

namespace QV {
namespace {

// A store of 60,216 entries and 1,698 slots holding the example records at
// their own entry numbers and slots, with their texts at their offsets.
class ExampleStore {
 public:
  ExampleStore() : records_(60216 * 16, 0), pool_(300000, 'x'), classes_(25 * 1698 * 16, 0) {
    Record(13, "00 00 04 0a e0 04 08 02 00 04 00 00 00 40 00 01");
    Text(264928, "Road....Rd");
    Record(19691, "1f 00 00 00 1b 02 00 02 10 12 00 00 00 08 00 00");
    Text(27, "AGENCE..........Aktiengesellschaft");
    Record(32939, "80 00 00 06 a2 00 02 48 00 00 00 00 00 00 00 00");
    Class(0x800, 1698, "1f 00 04 16 0d 07 00 03 00 07 00 00 00 40 00 01");
    Text(267789, "Stra\xC3\x9F" "e");
    Class(0x4000, 1698, "00 00 04 4f b7 05 05 03 00 05 00 00 04 00 00 00");
    Text(282551, "StockSt.");
    Class(0x20000, 1698, "00 00 04 58 e1 02 00 02 02 05 00 00 02 00 00 00");
    Text(284897, "StSankt");
    // NR: a redirect to slot 1 with the mask 0x1100901.
    Record(60216, "80 00 00 00 01 01 10 09 01 00 00 00 00 00 00 00");
    Class(0x1, 1, "1f 00 00 27 10 02 00 02 00 02 00 00 40 00 00 00");
    Class(0x800, 1, "1f 00 00 27 10 02 00 02 02 10 00 00 00 40 00 00");
    Text(10000, "NRNorthern Railway");
    Class(0x1000000, 1, "1f 00 00 4e 20 04 04 02 00 04 00 00 00 01 00 00");
    Text(20000, "NearNr");
    store_ = DictionaryEntryStore{records_.data(), 60216, pool_.data(),
                                  static_cast<std::uint32_t>(pool_.size()), classes_.data(), 1698};
  }
  const DictionaryEntryStore& Store() const { return store_; }

 private:
  static void Hex(std::uint8_t* out, const char* hex) {
    for (int i = 0; i < 16; ++i) out[i] = static_cast<std::uint8_t>(std::stoul(std::string(hex + 3 * i, 2), nullptr, 16));
  }
  void Record(std::uint32_t n, const char* hex) { Hex(&records_[(n - 1) * 16], hex); }
  void Class(std::uint32_t bit, std::uint32_t slot, const char* hex) {
    std::uint32_t k = 0;
    while ((1u << k) != bit) ++k;
    Hex(&classes_[((24 - k) * 1698 + slot - 1) * 16], hex);
  }
  void Text(std::uint32_t offset, const char* text) {
    std::memcpy(&pool_[offset - 1], text, std::strlen(text));
  }
  std::vector<std::uint8_t> records_;
  std::vector<std::uint8_t> pool_;
  std::vector<std::uint8_t> classes_;
  DictionaryEntryStore store_{};
};

const ExampleStore& Example() {
  static const ExampleStore store;
  return store;
}

using test::Utf8;

TEST(DictionaryRecordTest, DecodesTheFirstExampleByteForByte) {
  std::uint8_t bytes[16];
  const char* hex = "00 00 04 0a e0 04 08 02 00 04 00 00 00 40 00 01";
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(std::stoul(std::string(hex + 3 * i, 2), nullptr, 16));
  DecodedDictionaryRecord r{};
  const std::uint8_t* table = bytes;
  EXPECT_TRUE(DecodeDictionaryRecord(r, 1, table));
  EXPECT_EQ(r.textOffset, 264928u);  // the bytes 00 04 0a e0
  EXPECT_EQ(r.wordLength, 4);
  EXPECT_EQ(r.shortPosition, 8);
  EXPECT_EQ(r.shortLength, 2);
  EXPECT_EQ(r.longPosition, 0);
  EXPECT_EQ(r.longLength, 4);
  EXPECT_EQ(r.value, 0x40u);
  EXPECT_EQ(r.attribute1, 0);
  EXPECT_EQ(r.attribute2, 1);
}

struct Golden {
  std::int32_t entry;
  std::uint32_t selector;
  const char* word;
  const char* shortForm;
  const char* longForm;
  int code;
  std::uint32_t value;
  int attribute2;
  int redirect;
  int wordLength;
};

TEST(DictionaryEntryTest, ReadsEachExampleForEachSelector) {
  const Golden cases[] = {
      {13, 0x800, "Road", "Rd", "Road", 38, 0x40, 1, 0, 4},
      {13, 0x4000, "Road", "Rd", "Road", 38, 0x40, 1, 0, 4},  // a direct record for every class
      {19691, 0x100, "AG", "AG", "Aktiengesellschaft", 100, 0x8, 0, 0, 2},
      {32939, 0x800, "Stra\xC3\x9F" "e", "Str", "Stra\xC3\x9F" "e", 100, 0x40, 1, 128, 7},
      {32939, 0x4000, "Stock", "St.", "Stock", 38, 0x400, 0, 128, 5},
      {32939, 0x20000, "St", "St", "Sankt", 38, 0x200, 0, 128, 2},
      {32939, 0x2, "", "", "", 38, 0, 0, 128, 0},  // a class the entry lacks
      {60216, 0x1, "NR", "NR", "NR", 100, 0x4000, 0, 128, 2},
      {60216, 0x800, "NR", "NR", "Northern Railway", 100, 0x40, 0, 128, 2},
      {60216, 0x1000000, "Near", "Nr", "Near", 100, 0x1, 0, 128, 4},
      {60216, 3, "NR", "NR", "NR", 100, 0x4000, 0, 128, 2},  // not a single bit: bit 0
  };
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  for (const Golden& g : cases) {
    SCOPED_TRACE(std::to_string(g.entry) + " " + std::to_string(g.selector));
    ASSERT_EQ(ReadDictionaryEntry(Example().Store(), e, g.entry, g.selector), 0);
    EXPECT_EQ(Utf8(e.m_usWord), g.word);
    EXPECT_EQ(Utf8(e.m_usShortForm), g.shortForm);
    EXPECT_EQ(Utf8(e.m_usLongForm), g.longForm);
    EXPECT_EQ(e.m_ui8Code, g.code);
    EXPECT_EQ(e.m_ui32Value, g.value);
    EXPECT_EQ(e.m_ui8Attribute2, g.attribute2);
    EXPECT_EQ(e.m_ui8Redirect, g.redirect);
    EXPECT_EQ(e.m_i32WordLength, g.wordLength);
    EXPECT_EQ(GetDictionaryEntryCode(Example().Store(), g.entry, g.selector), g.code);
    EXPECT_EQ(GetDictionaryEntryValue(Example().Store(), g.entry, g.selector), g.value);
    EXPECT_EQ(GetDictionaryEntryAttribute2(Example().Store(), g.entry, g.selector), g.attribute2);
    EXPECT_EQ(HasDictionaryEntryValue(Example().Store(), g.entry, g.selector), g.value != 0);
  }
  // "Straße" is 7 bytes but 6 characters.
  ASSERT_EQ(ReadDictionaryEntry(Example().Store(), e, 32939, 0x800), 0);
  EXPECT_EQ(e.m_usWord.GetCharLength(), 6u);
}

TEST(DictionaryEntryTest, RefusedNumbersAndSelectorsLeaveTheEntryAlone) {
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  ASSERT_EQ(ReadDictionaryEntry(Example().Store(), e, 13, 0x800), 0);
  const std::int32_t entries[] = {0, -1, -5, 60217, 0x7FFFFFFF};
  for (std::int32_t n : entries) {
    EXPECT_EQ(ReadDictionaryEntry(Example().Store(), e, n, 0x800), kDictionaryEntryNone) << n;
    EXPECT_EQ(GetDictionaryEntryCode(Example().Store(), n, 0x800), 0) << n;
    EXPECT_EQ(GetDictionaryEntryAttribute1(Example().Store(), n, 0x800), 0) << n;
    EXPECT_EQ(GetDictionaryEntryAttribute2(Example().Store(), n, 0x800), 0) << n;
    EXPECT_EQ(GetDictionaryEntryValue(Example().Store(), n, 0x800), 0u) << n;
    EXPECT_EQ(GetDictionaryEntryValueUnguarded(Example().Store(), n, 0x800), 0u) << n;
    EXPECT_FALSE(HasDictionaryEntryValue(Example().Store(), n, 0x800)) << n;
  }
  for (std::uint32_t selector : {0u, 0x80000000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(ReadDictionaryEntry(Example().Store(), e, 13, selector), kDictionaryEntryNone);
    EXPECT_EQ(GetDictionaryEntryCode(Example().Store(), 13, selector), 0);
  }
  EXPECT_TRUE(e.m_usWord.EqualsAscii("Road"));
  EXPECT_EQ(e.m_ui32Value, 0x40u);
}

TEST(DictionaryEntryTest, RedirectToASlotBeyondTheTablesReadsNothing) {
  std::vector<std::uint8_t> records(16, 0);
  records[0] = 0x80;
  records[4] = 9;  // slot 9 of 2
  std::vector<std::uint8_t> classes(25 * 2 * 16, 0xFF);
  const DictionaryEntryStore s{records.data(), 1, nullptr, 0, classes.data(), 2};
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  EXPECT_EQ(ReadDictionaryEntry(s, e, 1, 0x800), 0);
  EXPECT_EQ(e.m_ui32Value, 0u);
  EXPECT_TRUE(e.m_usWord.IsEmpty());
  EXPECT_EQ(e.m_ui8Redirect, 128);
}

TEST(DictionaryEntryTest, TextsOutsideThePoolReadEmpty) {
  std::vector<std::uint8_t> records = {0, 0, 0, 0, 3, 4, 0, 4, 250, 4, 0, 0, 0, 1, 0, 0};
  const char pool[] = "ABCDE";
  const DictionaryEntryStore s{records.data(), 1, reinterpret_cast<const std::uint8_t*>(pool), 5,
                               nullptr, 0};
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  ASSERT_EQ(ReadDictionaryEntry(s, e, 1, 0x800), 0);
  EXPECT_TRUE(e.m_usWord.IsEmpty());  // 3..6 passes the pool's end
  EXPECT_TRUE(e.m_usLongForm.IsEmpty());
}

TEST(DictionaryRecordTest, CodeAndKindOfTheFlagsByte) {
  const struct { std::uint8_t flags; int code; int kind; } cases[] = {
      {0x1F, 100, 0}, {0x00, 38, 0}, {0x3F, 100, 1}, {0x5F, 100, 2}, {0x7F, 100, 3}, {0x23, 44, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(DictionaryRecordCode(c.flags), c.code);
    EXPECT_EQ(DictionaryRecordKind(c.flags), c.kind);
  }
}

TEST(DictionaryEntryTest, ShortFormPosition255StartsThatFarOn) {
  std::vector<std::uint8_t> pool(300, '.');
  pool[0] = 'W';
  pool[255] = 'S';
  std::vector<std::uint8_t> records = {0, 0, 0, 0, 1, 1, 255, 1, 0, 1, 0, 0, 0, 1, 0, 0};
  const DictionaryEntryStore s{records.data(), 1, pool.data(), 300, nullptr, 0};
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  ASSERT_EQ(ReadDictionaryEntry(s, e, 1, 0x800), 0);
  EXPECT_TRUE(e.m_usShortForm.EqualsAscii("S"));
}

}  // namespace
}  // namespace QV
