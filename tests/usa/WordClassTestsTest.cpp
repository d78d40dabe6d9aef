// The word-class tests and converting routines of the US path, over the
// built-in dictionaries and a fixture lexicon record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/UsTablesFixture.h"
#include "text/UniStringTestSupport.h"
#include "usa/UsKeywordDictionaries.h"
#include "usa/WordClassTests.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;
using UsTableTesting::PackTable;
using UsTableTesting::TableBlob;
using UsTableTesting::Text;

std::uint32_t Classes(const char* word, std::uint32_t mask) {
  const ParseString w(word);
  return TestWordClasses(&w, mask);
}

std::uint32_t Class(const char* word, std::uint32_t mask) {
  return ParseString(word).TestWordClass(mask);
}

TEST(WordClassTestsTest, KeywordSetsAnswerFirst) {
  EXPECT_EQ(TestWordClasses(nullptr, 0x80), 0u);
  EXPECT_EQ(Class("", 0x80), 0u);
  for (std::uint32_t mask : {0x2u, 0x10u, 0x80u, 0xD0u}) {
    EXPECT_EQ(Classes("C", mask), 0u) << mask;
    EXPECT_EQ(Class("C", mask), 0u) << mask;
  }
  EXPECT_EQ(Classes("CMN", 0x10), 1u);
  EXPECT_EQ(Classes("c.m.n", 0x10), 1u);
  EXPECT_EQ(Classes("#", 0x2), 2u);
  EXPECT_EQ(Classes("#12", 0x2), 2u);
  EXPECT_EQ(Class("#12", 0x2), 2u);
  EXPECT_EQ(Classes("apt", 0x2), 2u);
  EXPECT_EQ(Class("MANOR", 0x2), 0u);
  EXPECT_EQ(Class("CAPE", 0x2), 0u);
  EXPECT_EQ(Classes("BLVD", 0x80), 0x80u);
  EXPECT_EQ(Class("BLVD", 0x80), 0x80u);
  EXPECT_EQ(Classes("BLVD", 0x82), 0x80u);
  EXPECT_EQ(Classes("STREEET", 0x80), 0x80u);
}

// The dictionaries answer with the whole mask passed; the plain dictionary
// is asked only without a US-only class.
TEST(WordClassTestsTest, DictionariesAnswerWithTheWholeMask) {
  std::uint32_t entry = 0;
  ASSERT_EQ(LookupUsSuffixedWordClass("PARKUSA", 7, &entry) & 0x80, 0x80);
  ASSERT_EQ(LookupUsPlainWordClass("INC", 3, &entry) & 0x400, 0x400);
  EXPECT_EQ(Classes("PARK", 0x80), 0x80u);
  EXPECT_EQ(Classes("park", 0xC0), 0xC0u);
  EXPECT_EQ(Class("PARK", 0x82), 0x82u);
  EXPECT_EQ(Classes("INC", 0x400), 0x400u);
  EXPECT_EQ(Classes("INC", 0x401), 0x401u);
  // 0x10 is US-only: the plain dictionary's INC is not asked.
  EXPECT_EQ(Classes("INC", 0x410), 0u);
  EXPECT_EQ(Classes("QQXZY", 0x80), 0u);
  // A word whose key passes 28 bytes is in no dictionary class.
  EXPECT_EQ(Classes(std::string(26, 'A').c_str(), 0x80), 0u);
  EXPECT_EQ(Classes("PARK\x01", 0x80), 0x80u);
}

TEST(WordClassTestsTest, CommonWordPairs) {
  TestAllocator allocator;
  ByteString abbreviation(&allocator), full(&allocator);
  EXPECT_TRUE(FindAbbreviationOfFullForm(&allocator, ParseString(&allocator, "COMMONS"),
                                         &abbreviation, &full, 0x10, nullptr));
  EXPECT_EQ(Text(abbreviation), "CMNS");
  EXPECT_EQ(Text(full), "COMMONS");
  EXPECT_TRUE(FindFullFormOfAbbreviation(&allocator, ParseString(&allocator, "cmn"),
                                         &abbreviation, &full, 0x10, nullptr));
  EXPECT_EQ(Text(abbreviation), "CMN");
  EXPECT_EQ(Text(full), "COMMON");
  const ByteString text(&allocator, "COMMON");
  EXPECT_TRUE(FindAbbreviationOfFullFormText(&allocator, &text, nullptr, &full, 0x10, nullptr));
  EXPECT_EQ(Text(full), "COMMON");
  // With another mask the pair path is skipped.
  abbreviation.AssignCString("OLD");
  EXPECT_FALSE(FindAbbreviationOfFullForm(&allocator, ParseString(&allocator, "COMMONS"),
                                          &abbreviation, nullptr, 0x90, nullptr));
  EXPECT_EQ(Text(abbreviation), "OLD");
  EXPECT_FALSE(FindAbbreviationOfFullFormText(&allocator, nullptr, nullptr, nullptr, 0x10,
                                              nullptr));
}

// UsWordSet records where the suffixed dictionary's entry for PARK holds
// a record of the given texts.
class WordClassRecordTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override {
    std::uint32_t entry = 0;
    LookupUsSuffixedWordClass("PARKUSA", 7, &entry);
    ASSERT_NE(entry, 0u);
    const std::string pool = "ParkPARK#PKPark#Parkway";
    std::vector<std::uint8_t> records(entry * 16, 0);
    std::uint8_t* r = &records[(entry - 1) * 16];
    r[0] = 0x5F;
    const std::uint32_t fields[3][2] = {{0, 4}, {4, 7}, {11, 12}};
    for (int n = 0; n < 3; ++n) {
      r[1 + 5 * n + 3] = static_cast<std::uint8_t>(fields[n][0]);
      r[5 + 5 * n] = static_cast<std::uint8_t>(fields[n][1]);
    }
    std::vector<TableBlob> blobs(kEmbeddedTableCount);
    blobs[5] = PackTable(std::vector<std::uint8_t>(pool.begin(), pool.end()), true);
    blobs[8] = PackTable(records, false);
    Build(std::move(blobs));
  }
};

TEST_F(WordClassRecordTest, Converters) {
  ByteString abbreviation(&allocator_), full(&allocator_);
  EXPECT_TRUE(FindAbbreviationOfFullForm(&allocator_, ParseString(&allocator_, "Park"),
                                         &abbreviation, &full, 0x80, &pointer_));
  EXPECT_EQ(Text(abbreviation), "PARK#PK");
  EXPECT_EQ(Text(full), "PARK");
  EXPECT_TRUE(FindFullFormOfAbbreviation(&allocator_, ParseString(&allocator_, "P.A.R.K."),
                                         &abbreviation, &full, 0x80, &pointer_));
  EXPECT_EQ(Text(abbreviation), "PARK");
  EXPECT_EQ(Text(full), "PARK");
  // The text routine wants the word to equal the whole full-form text
  // ("PARK#PARKWAY"), and that text is no dictionary key itself.
  const ByteString whole(&allocator_, "PARK#PARKWAY");
  EXPECT_FALSE(FindAbbreviationOfFullFormText(&allocator_, &whole, &abbreviation, &full, 0x80,
                                              &pointer_));
  const ByteString part(&allocator_, "PARK");
  EXPECT_FALSE(FindAbbreviationOfFullFormText(&allocator_, &part, nullptr, nullptr, 0x80,
                                              &pointer_));
  // Null outputs are skipped with the same answer.
  EXPECT_TRUE(FindAbbreviationOfFullForm(&allocator_, ParseString(&allocator_, "PARK"), nullptr,
                                         nullptr, 0x80, &pointer_));
  // Unusable tables: the record is not read and nothing is found.
  tables_->status = EmbeddedTables::kStatusDamaged;
  EXPECT_FALSE(FindAbbreviationOfFullForm(&allocator_, ParseString(&allocator_, "PARK"),
                                          &abbreviation, &full, 0x80, &pointer_));
  tables_->status = 0;
}

TEST(WordClassTestsTest, ShortWordsAllocateNothing) {
  TestAllocator allocator;
  const ParseString word(&allocator, std::string(49, 'B').c_str());
  TestWordClasses(&word, 0x82);
  word.TestWordClass(0x80);
  const ParseString park(&allocator, "PARK");
  EXPECT_EQ(TestWordClasses(&park, 0x80), 0x80u);
  EXPECT_EQ(allocator.Allocations(), 0);
}

}  // namespace
}  // namespace QV
