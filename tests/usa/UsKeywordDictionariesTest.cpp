// US keyword dictionaries: the lookup rule on tiny sets built by the test,
// and the built-in sets with the words and state keys they must hold.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/usa/UsTableBuilders.h"
#include "text/UniStringTestSupport.h"
#include "usa/EmbeddedTables.h"
#include "usa/UsKeywordDictionaries.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;
using UsTableTesting::TinyKeySet;

// The pointer is only good while the string lives. A temporary such as B("MAIN") lasts until the
// end of the full expression, so it can be passed straight into a call but must not be stored.
const std::uint8_t* B(const std::string& s) {
  return reinterpret_cast<const std::uint8_t*>(s.data());
}

// Builds a fresh four-key set before each test, so a test may damage the tables, as
// MissesAndRefusals does with c16, without touching the others.
class TinySetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entry numbers follow the order of the list and start at 1, which leaves 0 free to mean a
    // miss. The classes run parallel to the keys: AVE is entry 2 with class 0x82.
    ASSERT_TRUE(m_tiny.Build({"MAIN", "AVE", std::string(28, 'K'), std::string(30, 'L')},
                             {0x80, 0x82, 0x10, 0x400}, 0x7C3C1176u, false));
  }
  TinyKeySet m_tiny;
};

TEST_F(TinySetTest, KeysAreFoundByTheirEntryNumbers) {
  EXPECT_EQ(FindUsKey(m_tiny.set, B("MAIN"), 4, true), 1u);
  EXPECT_EQ(FindUsKey(m_tiny.set, B("AVE"), 3, true), 2u);
  EXPECT_EQ(FindUsKey(m_tiny.set, B(std::string(28, 'K')), 28, true), 3u);
  // A key over 28 bytes is hashed and checked over its first 28 bytes with
  // its full length: the find functions still find it...
  const std::string longKey(30, 'L');
  EXPECT_EQ(FindUsKey(m_tiny.set, B(longKey), 30, true), 4u);
  // ...and a key that differs only after byte 28 is the same key to them.
  EXPECT_EQ(FindUsKey(m_tiny.set, B(std::string(28, 'L') + "XY"), 30, false), 4u);
  // Starts at a value no lookup here can give, so the 0 expected below shows that a refused lookup
  // writes the entry number too.
  std::uint32_t entry = 99;
  // The class lookup is stricter than FindUsKey: the same 30-byte key that was just found as entry
  // 4 gives class 0 here, not its stored 0x400.
  EXPECT_EQ(LookupUsWordClass(m_tiny.set, longKey.data(), 30, &entry), 0);
  EXPECT_EQ(entry, 0u);
  EXPECT_EQ(LookupUsWordClass(m_tiny.set, "AVE", 3, &entry), 0x82);
  EXPECT_EQ(entry, 2u);
}

TEST_F(TinySetTest, MissesAndRefusals) {
  // Near misses: MAIM differs from a stored key in its last letter, MAINS is a stored key with one
  // letter more.
  EXPECT_EQ(FindUsKey(m_tiny.set, B("MAIM"), 4, true), 0u);
  EXPECT_EQ(FindUsKey(m_tiny.set, B("MAINS"), 5, true), 0u);
  std::uint32_t entry = 99;
  EXPECT_EQ(LookupUsWordClass(m_tiny.set, "", 0, &entry), 0);
  EXPECT_EQ(entry, 0u);
  // An index beyond the entry count is a miss, not a read past the tables.
  TinyKeySet one;
  // With a single entry, most slots a foreign word can hash to have no key behind them, which is
  // what the words below try out.
  ASSERT_TRUE(one.Build({"ST"}, {0x80}, 1, false));
  for (const char* word : {"A", "B", "RD", "LANE", "COURT", "XYZZY"}) {
    EXPECT_EQ(FindUsKey(one.set, B(word), std::strlen(word), true), 0u) << word;
  }
  // A key that passes the 32-bit check but not the 16-bit one: refused by
  // the lookups (both checks), found by a find that tests one check.
  m_tiny.c16[1] ^= 1;
  // Slot 1 of c16 belongs to MAIN, entry 1. Flipping its lowest bit breaks the 16-bit check and
  // leaves the 32-bit one intact.
  EXPECT_EQ(LookupUsWordClass(m_tiny.set, "MAIN", 4, &entry), 0);
  EXPECT_EQ(entry, 0u);
  EXPECT_EQ(FindUsKey(m_tiny.set, B("MAIN"), 4, false), 1u);
  // An empty set holds nothing.
  UsKeySet empty{1, 0, 0xFF, 24, nullptr, nullptr, nullptr, nullptr, nullptr, false};
  // The count is 0 and the table pointers are null, so the miss has to be decided before a table
  // is read.
  EXPECT_EQ(FindUsKey(empty, B("MAIN"), 4, true), 0u);
}

TEST_F(TinySetTest, OneTo28OnlySetsRefuseOtherLengths) {
  TinyKeySet limited;
  // The last argument turns on the length limit. The 30-byte key still takes entry number 1, so OK
  // stays entry 2 although its neighbour can't be found.
  ASSERT_TRUE(limited.Build({std::string(30, 'L'), "OK"}, {}, 5, true));
  EXPECT_EQ(FindUsKey(limited.set, B(std::string(30, 'L')), 30, false), 0u);
  EXPECT_EQ(FindUsKey(limited.set, B("OK"), 2, false), 2u);
}

TEST(UsWordDictionaryTest, BuiltInWordsCarryTheirClasses) {
  const struct {
    const char* word;
    // Class expected for the bare word; 0 means the plain dictionary doesn't hold it.
    std::uint16_t plain;
    // Class expected for the word with USA appended, which is how the second dictionary spells its
    // keys: ST is looked up as STUSA.
    std::uint16_t suffixed;
  } cases[] = {
      {"APT", 0x2, 0},      {"SUITE", 0x2, 0},   {"BLDG", 0x2, 0},    {"FL", 0x2, 0},
      {"ST", 0, 0x80},      {"STREET", 0, 0x80}, {"AVE", 0, 0x80},    {"HEIGHTS", 0, 0x80},
      {"HTS", 0, 0x80},     {"PARK", 0, 0x80},   {"MDW", 0, 0x80},    {"CMN", 0, 0x90},
      {"CSWY", 0, 0x90},    {"NORTH", 0, 0x40},  {"N", 0, 0x40},      {"INC", 0x400, 0},
      {"QWERTY", 0, 0},
  };
  for (const auto& c : cases) {
    std::uint32_t entry = 0;
    EXPECT_EQ(LookupUsPlainWordClass(c.word, std::strlen(c.word), &entry), c.plain) << c.word;
    // Class and entry number must agree: both are zero on a miss and both nonzero on a hit.
    EXPECT_EQ(entry != 0, c.plain != 0) << c.word;
    const std::string suffixed = std::string(c.word) + "USA";
    // The entry number is optional: a null pointer is accepted when only the class is wanted.
    EXPECT_EQ(LookupUsSuffixedWordClass(suffixed.data(), suffixed.size(), nullptr), c.suffixed)
        << c.word;
    EXPECT_EQ(FindUsPlainWord(c.word, std::strlen(c.word)) != 0, c.plain != 0) << c.word;
  }
  TestAllocator allocator;
  ByteString word(&allocator, "apt");
  std::uint32_t entry = 0;
  // With true the word is prepared in place before the lookup, so the caller's own buffer changes
  // from "apt" to "APT".
  EXPECT_EQ(word.LookupUsPlainWordClass(true, &entry), 0x2);
  EXPECT_NE(entry, 0u);
  EXPECT_STREQ(word.GetBuffer(), "APT");
  ByteString blanks(&allocator, "S TE");
  // Preparing also drops inner blanks: "S TE" becomes "STE" and is then found.
  EXPECT_EQ(blanks.LookupUsPlainWordClass(true, &entry), 0x2);
  EXPECT_STREQ(blanks.GetBuffer(), "STE");
  // One byte over the 28-byte limit. The lookup must refuse it and reset the entry number left by
  // the previous call.
  ByteString tooLong(&allocator, std::string(29, 'A').c_str());
  EXPECT_EQ(tooLong.LookupUsPlainWordClass(false, &entry), 0);
  EXPECT_EQ(entry, 0u);
}

TEST(UsStateDictionaryTest, SpellingsLeadToTheirRecords) {
  TestAllocator allocator;
  EmbeddedTables tables(&allocator);
  ASSERT_EQ(tables.status, 0);
  const std::uint8_t* records = tables.GetTable(1);
  const std::uint8_t* names = tables.GetTable(2);
  const std::uint8_t* codes = tables.GetTable(3);
  const std::uint8_t* forms = tables.GetTable(4);
  ASSERT_NE(records, nullptr);
  // Offsets in the records are big-endian: bytes 00 00 01 02 give 258. The first byte is widened
  // to unsigned before the shift by 24, since a set top bit would not fit a signed int.
  auto be32 = [](const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
  };
  const struct {
    const char* key;
    int type;
    const char* code;
    const char* form;
  } cases[] = {
      {"NEWYORKUSA", 2, "NY", "NEW YORK"},     {"NYORKUSA", 2, "NY", "N YORK"},
      {"NYUSA", 21, "NY", "NEW YORK"},         {"ALASKAUSA", 1, "AK", "ALASKA"},
      {"GUAMUSA", 1, "GU", "GUAM"},            {"YORKUSA", 3, "NY", "NEW YORK"},
      {"CALIFORNAUSA", 6, "CA", "CALIFORNIA"}, {"NDAKUSA", 8, "ND", "NORTH DAKOTA"},
      {"LOUSIANAUSA", 1, "LA", "LOUSIANA"},    {"PRUSA", 21, "PR",
                                                "COMMONWEALTH OF PUERTO RICO GREATER ANTILLES"},
  };
  for (const auto& c : cases) {
    const std::uint32_t entry = FindUsStateSpelling(c.key, std::strlen(c.key));
    // Must stop the test on a miss, because entry - 1 would wrap around for 0 and point far
    // outside the records.
    ASSERT_NE(entry, 0u) << c.key;
    // Records are 16 bytes long and entries count from 1, so entry 3 starts at byte 32.
    const std::uint8_t* r = records + (entry - 1) * 16;
    EXPECT_EQ(r[0], c.type) << c.key;
    EXPECT_EQ(r[5], 0) << c.key;
    EXPECT_EQ(r[7], 9) << c.key;
    // One offset serves two parallel tables: the name and the two-letter code of a state start at
    // the same position.
    const std::uint32_t nameOffset = be32(r + 1);
    const std::uint32_t formOffset = be32(r + 8);
    ASSERT_LT(nameOffset + 2, tables.lengths[3]) << c.key;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(codes + nameOffset), 2), c.code);
    EXPECT_NE(names[nameOffset], ' ') << c.key;
    // The form has no terminator; byte 13 holds its length, 8 for NEW YORK. Its end may coincide
    // with the end of the table, hence LE.
    ASSERT_LE(formOffset + r[13], tables.lengths[4]) << c.key;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(forms + formOffset), r[13]), c.form);
    // In these rows type 21 marks the keys made of the two-letter code itself, NYUSA and PRUSA.
    if (c.type == 21) {
      EXPECT_EQ(r[6], 2) << c.key;
    }
  }
  // Puerto Rico and Micronesia have no spelled key; exclusions are apart.
  EXPECT_EQ(FindUsStateSpelling("PUERTORICOUSA", 13), 0u);
  // The USA ending is part of the key, so the bare state name is a miss.
  EXPECT_EQ(FindUsStateSpelling("NEWYORK", 7), 0u);
  EXPECT_NE(FindUsStateExtra("INDIANAPOLISUSA", 15), 0u);
  EXPECT_EQ(FindUsStateExtra("INDIANAUSA", 10), 0u);
  EXPECT_EQ(FindUsStateExtra(std::string(29, 'A').data(), 29), 0u);
}

TEST(UsKeySetTest, EmptyBuiltInSetsAndPrimitives) {
  TestAllocator allocator;
  // These built-in sets have no entries, so even an ordinary word must come back as 0.
  EXPECT_EQ(FindUsWordKindPrimary("MAIN", 4), 0u);
  EXPECT_EQ(FindUsWordKindSecondary("MAIN", 4), 0u);
  EXPECT_EQ(FindUsWordKindPrefixed("MAIN", 4), 0u);
  EXPECT_EQ(FindUsPairKey(ByteString(&allocator, "A"), ByteString(&allocator, "B")), 0u);
  const ByteString abc(&allocator, "abc");
  // The overload for ByteString must hash the same bytes as the one taking pointer and length; an
  // empty string hashes to 0.
  EXPECT_EQ(UsPearsonHash8(abc), UsPearsonHash8(B("abc"), 3));
  EXPECT_EQ(UsPearsonHash8(ByteString(&allocator)), 0);
  // The additive lane is the high byte of PearsonHash16.
  EXPECT_EQ(UsPearsonLane101(abc), (ZBRL::PearsonHash16(B("abc"), 3) >> 8) & 0xFF);
  EXPECT_EQ(UsLookup2Hash(abc, 7), ZBRL::JenkinsLookup2Hash(B("abc"), 3, 7, true));
}

}  // namespace
}  // namespace QV
