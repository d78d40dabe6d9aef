// The delivery-point key and the delivery-point bit tables: the key's
// number normalisation and packing, the add-on mapping through
// "USA5C116.MD", the nine-window probe and the presence of the tables.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "refdata/CassSlot.h"
#include "refdata/DatabaseManager.h"
#include "support/ModelTestSupport.h"
#include "support/TempFile.h"
#include "support/usa/UsReferenceWriter.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"
#include "usa/CassTables.h"
#include "usa/MessageDigest.h"
#include "usa/checks/DeliveryPointTables.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;
using Testing::TempFiles;

// The seven delivery-point tables, in slot order.
const char* const kTableFiles[7] = {"USA5C113.MD", "USA5C114.MD", "USA5C126.MD", "USA5C127.MD",
                                    "USA5C128.MD", "USA5C120.MD", "USA5C121.MD"};

std::uint64_t KeyValue(const std::uint8_t k[8]) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | k[i];
  return v;
}

struct Window {
  std::uint32_t index;
  std::uint8_t mask;
};

// The nine byte indexes and masks that the probe of `key` reads in a table
// of `size` bytes.
std::vector<Window> Windows(const std::uint8_t key[8], std::uint32_t size) {
  Digest20 d;
  DigestSha256PrefixOf8(&d, key);
  std::vector<Window> out;
  for (int k = 0; k <= 16; k += 2) {
    const std::uint32_t w = (std::uint32_t{d.bytes[k]} << 24) | (d.bytes[k + 1] << 16) |
                            (d.bytes[k + 2] << 8) | d.bytes[k + 3];
    out.push_back({w & (size - 1), static_cast<std::uint8_t>(0x80u >> (d.bytes[k] >> 5))});
  }
  return out;
}

void SetKey(std::vector<std::uint8_t>* table, const std::uint8_t key[8]) {
  for (const Window& w : Windows(key, static_cast<std::uint32_t>(table->size()))) {
    (*table)[w.index] |= w.mask;
  }
}

class DeliveryPointTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { m_manager.Construct(m_region.get(), m_region.get(), false); }
  void TearDown() override { m_manager.Destroy(); }

  ByteString B(const char* text) { return ByteString(m_region.get(), text); }

  // The key of the four texts through `tables`.
  std::uint64_t Key(const DeliveryPointTables& tables, const char* zip4, const char* number,
                    const char* designator, const char* unit, std::uint8_t* mapped) {
    std::uint8_t key[8];
    EXPECT_EQ(tables.BuildKey(m_region.get(), nullptr, B(zip4), B(number), B(designator),
                              B(unit), mapped, key),
              0);
    return KeyValue(key);
  }

  // Writes "USA5C116.MD" mapping each ZIP+4 to its add-on text ("" for a
  // first id of 0, "-" for a record without ids) and opens it.
  void WriteAddOnFile(const std::vector<std::pair<std::string, std::string>>& rows) {
    Testing::UsReferenceWriter w;
    for (const auto& [zip4, addOn] : rows) {
      std::uint32_t count = 1, id = 0;
      if (addOn == "-") count = 0;
      if (addOn == "!") {  // a damaged record: its id list lies past the file
        w.AddZip(zip4, {1, 0x7FFFFFF0u, 0, 0});
        continue;
      }
      if (!addOn.empty() && addOn != "-") id = w.AddText(DeliveryPointRoles::kAddOnTexts, addOn);
      w.AddZip(zip4, {count, w.Words({id}), 0, 0});
    }
    w.Write(m_files, "USA5C116.MD");
    ASSERT_EQ(m_manager.OpenCassUsFile(Wide(m_files.Root() + "/"), 2, true, false, false), 0);
  }

  static UniString Wide(const std::string& s) {
    return UniString::ConstructFromText(s.c_str(), kCharsetLatin1);
  }

  // Opens the table set over the files written so far.
  const CassTableSet& OpenSet() {
    m_set.Open(&m_manager, B((m_files.Root() + "/").c_str()), false, false);
    return m_set;
  }

  TempFiles m_files;
  TestRegion m_region{16u << 20};
  DatabaseManager m_manager;
  CassTableSet m_set;
};

// The digit text of ZIP+4 123456789 with the seven number digits, as the
// key's value before the letters.
std::uint64_t Zip4Value(std::uint64_t digits) { return 123456789ull * 10000000ull + digits; }

TEST_F(DeliveryPointTablesTest, KeyNormalisesTheNumberFields) {
  struct Case {
    const char* number;
    const char* designator;
    const char* unit;
    std::uint64_t digits;
    std::uint32_t letters;  // 27 * code(second-last) + code(last)
  } const cases[] = {
      {"123", "", "", 123, 0},
      {"12A", "", "", 12, 1},
      {"12a", "", "", 12, 1},           // upper-cased first
      {"5", "", "", 500, 0},            // a single digit gets two zeros
      {"0012", "", "", 12, 0},
      {"000", "", "", 0, 0},            // only zeros: nothing left
      {"1111", "", "", 2345, 0},        // a repeated digit
      {"11112", "", "", 23452, 0},      // only the first four change
      {"9999", "", "", 5678, 0},
      {"10 1/2", "", "", 1099, 0},      // the fraction becomes 9/9
      {"BOX 12 BOX 3", "", "", 123, 0},
      {"NO 7 NO 1", "", "", 71, 0},
      {"123456789012", "", "", 3456789, 0},  // the first nine characters
      {"100", "APT", "0004", 1004, 0},
      {"100", "", "EAST", 100, 5},      // a whole unit word keeps its letter
      {"100", "", "EASTERN", 100, 27 * 18 + 14},  // ...R, N
      {"100", "", "1/2", 10099, 0},
      {"100", "APT", "5B", 1005, 2},    // the unit replaces the designator
      {"100", "PH", "", 100, 27 * 16 + 8},
      {"", "", "123456789", 1234567, 0},  // the first seven characters
  };
  const DeliveryPointTables none(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " / " + c.designator + " / " + c.unit);
    std::uint8_t mapped = 9;
    EXPECT_EQ(Key(none, "123456789", c.number, c.designator, c.unit, &mapped),
              Zip4Value(c.digits) * 1000 + c.letters);
    EXPECT_EQ(mapped, 0);
  }
}

TEST_F(DeliveryPointTablesTest, KeyOfShortOrNonDigitZip4) {
  const DeliveryPointTables none(nullptr);
  std::uint8_t mapped = 0;
  // Not all digits: the add-on "0000", mapped.
  EXPECT_EQ(Key(none, "12345ABCD", "123", "", "", &mapped),
            (123450000ull * 10000000ull + 123) * 1000);
  EXPECT_EQ(mapped, 1);
  // Five characters, not listed: its own last four stand for the add-on.
  EXPECT_EQ(Key(none, "62701", "123", "", "A", &mapped),
            (627012701ull * 10000000ull + 123) * 1000 + 1);
  EXPECT_EQ(mapped, 0);
  // Shorter than nine with the add-on: the ZIP text alone, no number digits.
  EXPECT_EQ(Key(none, "627", "123", "", "A", &mapped), 627627ull * 1000 + 1);
}

TEST_F(DeliveryPointTablesTest, AddOnMappedThroughTheDataFile) {
  WriteAddOnFile(
      {{"123456789", "1000"}, {"111112222", ""}, {"333334444", "-"}, {"555556666", "!"}});
  DeliveryPointTables tables(&OpenSet());
  ByteString addOn(m_region.get());
  EXPECT_TRUE(tables.LookupAddOn(m_region.get(), nullptr, B("123456789"), addOn));
  EXPECT_EQ(std::string(addOn.GetBuffer(), addOn.GetLength()), "1000");
  EXPECT_TRUE(tables.LookupAddOn(m_region.get(), nullptr, B("111112222"), addOn));
  EXPECT_TRUE(addOn.IsEmpty());
  // A record without ids maps like id 0.
  EXPECT_TRUE(tables.LookupAddOn(m_region.get(), nullptr, B("333334444"), addOn));
  EXPECT_TRUE(addOn.IsEmpty());
  // Not listed: false, with the ZIP+4's own add-on.
  EXPECT_FALSE(tables.LookupAddOn(m_region.get(), nullptr, B("987654321"), addOn));
  EXPECT_EQ(std::string(addOn.GetBuffer(), addOn.GetLength()), "4321");
  // A damaged offset is caught by the table view, never read.
  EXPECT_THROW(tables.LookupAddOn(m_region.get(), nullptr, B("555556666"), addOn),
               ZBRL::Exception::AssertException);

  std::uint8_t mapped = 0;
  EXPECT_EQ(Key(tables, "123456789", "7", "", "", &mapped),
            (123451000ull * 10000000ull + 700) * 1000);
  EXPECT_EQ(mapped, 1);
  // The empty add-on leaves the ZIP code alone in the digit text.
  EXPECT_EQ(Key(tables, "111112222", "7", "", "", &mapped), 11111ull * 1000);
  EXPECT_EQ(mapped, 1);
}

TEST_F(DeliveryPointTablesTest, ProbeReadsNineWindowBits) {
  const std::uint8_t key[8] = {0, 0, 0, 1, 2, 3, 4, 5};
  for (std::uint32_t size : {2u, 1024u}) {
    SCOPED_TRACE(size);
    const std::vector<Window> windows = Windows(key, size);
    std::vector<std::uint8_t> set(size, 0);
    SetKey(&set, key);
    auto probe = [&](const std::vector<std::uint8_t>& bytes) {
      const ByteView view(nullptr, 0, bytes.data(), 0, bytes.size());
      return ProbeBitTable(nullptr, view, size, key);
    };
    EXPECT_TRUE(probe(set));
    // Every other bit of the table set, one of the nine bits clear: absent.
    for (const Window& w : windows) {
      std::vector<std::uint8_t> all(size, 0xFF);
      all[w.index] &= static_cast<std::uint8_t>(~w.mask);
      EXPECT_FALSE(probe(all)) << w.index << " " << int{w.mask};
    }
  }
}

TEST_F(DeliveryPointTablesTest, PresenceOfTheSevenTables) {
  for (const char* f : kTableFiles) m_files.Write(f, std::vector<std::uint8_t>(1024, 0));
  EXPECT_EQ(DeliveryPointTables(&OpenSet()).GetStatus(), 0);

  struct Case {
    std::vector<std::uint8_t> vacant;
    int status;
  } const cases[] = {{std::vector<std::uint8_t>(1000, 0xFF), 2},  // not a power of two
                     {{}, 2}};                                   // empty
  for (const Case& c : cases) {
    m_manager.Destroy();
    m_manager.Construct(m_region.get(), m_region.get(), false);
    m_files.Write("USA5C120.MD", c.vacant);
    const DeliveryPointTables t(&OpenSet());
    EXPECT_EQ(t.GetStatus(), c.status);
    EXPECT_FALSE(t.IsSlotPresent(DeliveryPointTables::kVacant));
    EXPECT_FALSE(t.TestAttribute(m_region.get(), nullptr, DeliveryPointTables::kVacant,
                                 B("123456789"), B("1"), B(""), B("")));
  }
  m_manager.Destroy();
  m_manager.Construct(m_region.get(), m_region.get(), false);
  for (const char* f : kTableFiles) std::remove((m_files.Root() + "/" + f).c_str());
  EXPECT_EQ(DeliveryPointTables(&OpenSet()).GetStatus(), 1);
  EXPECT_EQ(DeliveryPointTables(nullptr).GetStatus(), 1);
}

TEST_F(DeliveryPointTablesTest, DeliveryPointCodeOfAPresentKey) {
  WriteAddOnFile({{"123456789", "1000"}});
  // The keys as the tables build them: 98765 4321 is not listed, 12345
  // 6789 maps to 1000.
  const CassTableHandle* noTables[7] = {};
  const DeliveryPointTables keys(m_manager.GetCassUsFile(2), noTables);
  std::vector<std::uint8_t> table(4096, 0);
  for (const char* zip4 : {"987654321", "123456789"}) {
    for (const char* number : {"12", ""}) {
      std::uint8_t mapped = 0, key[8];
      keys.BuildKey(m_region.get(), nullptr, B(zip4), B(number), B(""), B(""), &mapped, key);
      SetKey(&table, key);
    }
  }
  for (const char* f : kTableFiles) m_files.Write(f, table);
  const DeliveryPointTables t(&OpenSet());
  ASSERT_EQ(t.GetStatus(), 0);
  struct Case {
    const char* zip4;
    const char* number;
    int code;
  } const cases[] = {
      {"987654321", "12", 4}, {"123456789", "12", 4},  // a number: 4 whatever the mapping
      {"987654321", "", 4},   {"123456789", "", 2},    // no number: 2 only when mapped
      {"987654321", "13", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zip4) + " " + c.number);
    EXPECT_EQ(t.TestDeliveryPoint(m_region.get(), nullptr, B(c.zip4), B(c.number), B(""), B("")),
              c.code);
  }
  EXPECT_TRUE(t.TestAttribute(m_region.get(), nullptr, DeliveryPointTables::kNoStats,
                              B("987654321"), B("12"), B(""), B("")));
}

}  // namespace
}  // namespace QV
