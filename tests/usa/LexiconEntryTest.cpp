// Reading word records of the built-in lexicon from fixture tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/UsTablesFixture.h"
#include "text/UniStringTestSupport.h"
#include "usa/LexiconEntry.h"
#include "usa/UsKeywordDictionaries.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;
using UsTableTesting::PackTable;
using UsTableTesting::TableBlob;
using UsTableTesting::Text;

// Builds small word tables in memory and checks that LexiconEntry finds the right record in them,
// then repeats the lookups on the built-in tables. LexiconFixture writes records, keys and a
// string pool, PackTable turns them into blobs, and the test fixture builds the tables that Load
// reads. A word position leads either to a plain record or to an index record, whose keys choose a
// sub-record by word class. Numbers inside records are stored high byte first, as PutU32 writes
// them, but keys are stored low byte first.
void PutU32(std::vector<std::uint8_t>& r, std::size_t at, std::uint32_t v) {
  r[at] = static_cast<std::uint8_t>(v >> 24);
  r[at + 1] = static_cast<std::uint8_t>(v >> 16);
  r[at + 2] = static_cast<std::uint8_t>(v >> 8);
  r[at + 3] = static_cast<std::uint8_t>(v);
}

// Builds the string pool and the record and key tables of both word sets.
struct LexiconFixture {
  // Holds the strings of both word sets one after another without separators. A record finds its
  // strings by offset and length alone.
  std::string pool;
  std::vector<std::uint8_t> usRecords, usKeys, generalRecords, generalKeys;

  // A plain record whose three strings are appended to the pool.
  void Plain(std::vector<std::uint8_t>& records, std::uint8_t flags, const std::string& s1,
             const std::string& s2, const std::string& s3) {
    // A record has 16 bytes: the flags, then three groups of a four-byte pool offset and a
    // one-byte length, 1 + 3 x 5 = 16.
    std::vector<std::uint8_t> r(16, 0);
    r[0] = flags;
    const std::string* strings[] = {&s1, &s2, &s3};
    for (int n = 0; n < 3; ++n) {
      // The offset must be taken before the string is appended, while the pool size is still the
      // place where the string will start.
      PutU32(r, 1 + 5 * n, static_cast<std::uint32_t>(pool.size()));
      // The length has one byte, so a fixture string may have at most 255 characters.
      r[5 + 5 * n] = static_cast<std::uint8_t>(strings[n]->size());
      pool += *strings[n];
    }
    records.insert(records.end(), r.begin(), r.end());
  }
  void Index(std::vector<std::uint8_t>& records, std::vector<std::uint8_t>& keys,
             const std::vector<std::uint16_t>& groupKeys, std::uint32_t subRecord) {
    std::vector<std::uint8_t> r(16, 0);
    // The top bit of the first byte marks an index record. Plain records in this fixture keep it
    // clear.
    r[0] = 0x80;
    // Counts keys, not bytes: each key takes two bytes, so with {5, 8} already stored the next
    // group starts at key 2.
    PutU32(r, 1, static_cast<std::uint32_t>(keys.size() / 2));
    PutU32(r, 6, static_cast<std::uint32_t>(groupKeys.size()));
    // Here the place is a byte offset. The argument counts records from 0, while Load counts
    // positions from 1, so 2 becomes byte 32, the third record.
    PutU32(r, 11, subRecord * 16);
    for (std::uint16_t k : groupKeys) {
      keys.push_back(static_cast<std::uint8_t>(k));
      keys.push_back(static_cast<std::uint8_t>(k >> 8));
    }
    records.insert(records.end(), r.begin(), r.end());
  }

  // The order of these calls is part of the data. Sub-records must follow in the order of their
  // keys, and the record numbers given to Index are fixed, so a record inserted in between would
  // shift what they refer to.
  LexiconFixture() {
    // UsWordSet: 1 plain; 2 index over classes 5 and 8 (records 3, 4); then a
    // group of the next word whose first key is 1 (record 5).
    Plain(usRecords, 0x5F, "Causeway", "CSWY", "CAUSEWAY");
    Index(usRecords, usKeys, {5, 8}, 2);
    Plain(usRecords, 0x0B, "Class5", "C5", "CLASS FIVE");
    Plain(usRecords, 0x2A, "Point", "PT#P T", "POINT#PARTNER");
    Index(usRecords, usKeys, {1}, 5);
    Plain(usRecords, 0x00, "Next", "", "");
    // GeneralWordSet: 1 index over keys 2 and 7,702 (records 2, 3).
    Index(generalRecords, generalKeys, {2, 7702}, 1);
    Plain(generalRecords, 0x41, "Neutral", "NTL", "NEUTRAL");
    Plain(generalRecords, 0x01, "Other", "OTH", "OTHER");
  }

  std::vector<TableBlob> Blobs() const {
    // The slots not filled below keep their default blobs. The numbers 5 to 9 are the places of
    // the pool and of the record and key tables.
    std::vector<TableBlob> blobs(kEmbeddedTableCount);
    blobs[5] = PackTable(std::vector<std::uint8_t>(pool.begin(), pool.end()), false);
    blobs[6] = PackTable(generalRecords, true);
    blobs[7] = PackTable(generalKeys, false);
    blobs[8] = PackTable(usRecords, false);
    blobs[9] = PackTable(usKeys, true);
    return blobs;
  }
};

class LexiconEntryTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { Build(LexiconFixture().Blobs()); }
};

TEST_F(LexiconEntryTest, PlainRecord) {
  LexiconEntry entry(&allocator_);
  // Position 1 is the first record. Its flags 0x5F give kind 2 and score 100.
  ASSERT_EQ(entry.Load(1, WordClass::kNameWord, true, &pointer_), 0);
  EXPECT_EQ(entry.found, 1);
  EXPECT_EQ(entry.kind, 2);
  EXPECT_EQ(entry.score, 100);
  EXPECT_EQ(Text(entry.dictionaryForm), "Causeway");
  EXPECT_EQ(Text(entry.abbreviations), "CSWY");
  EXPECT_EQ(Text(entry.fullForms), "CAUSEWAY");
}

TEST_F(LexiconEntryTest, IndexRecordSelectsTheClassSubRecord) {
  LexiconEntry entry(&allocator_);
  // The street type has class index 8, the second key of the group, so the second sub-record is
  // read.
  ASSERT_EQ(entry.Load(2, WordClass::kStreetType, true, &pointer_), 0);
  EXPECT_EQ(Text(entry.fullForms), "POINT#PARTNER");
  EXPECT_EQ(entry.kind, 1);
  // Class 0x10 is the fifth bit and so has index 5, the first key. Flags 0x0B then give kind 0 and
  // score 60.
  ASSERT_EQ(entry.Load(2, 0x10, true, &pointer_), 0);
  EXPECT_EQ(Text(entry.dictionaryForm), "Class5");
  EXPECT_EQ(entry.kind, 0);
  EXPECT_EQ(entry.score, 60);
  // Class index 1: absent from the group (the next group's key 1 is not
  // searched).
  EXPECT_EQ(entry.Load(2, 0x1, true, &pointer_), kLexiconNotFound);
  // The entry was filled by the load before, so a miss must reset the flag.
  EXPECT_EQ(entry.found, 0);
}

TEST_F(LexiconEntryTest, GeneralSetFallsBackToTheNeutralKey) {
  LexiconEntry entry(&allocator_);
  // Class 0x2 reads the sub-record under key 2, the first of the group.
  ASSERT_EQ(entry.Load(1, 0x2, false, &pointer_), 0);
  EXPECT_EQ(Text(entry.dictionaryForm), "Neutral");
  // Class 0x4 has index 3, which is neither 2 nor 7,702, so nothing is found.
  EXPECT_EQ(entry.Load(1, 0x4, false, &pointer_), kLexiconNotFound);
}

TEST_F(LexiconEntryTest, NameScoreClassAndMisses) {
  LexiconEntry entry(&allocator_);
  // For this class the score from the flags goes to nameScore, and the ordinary score stays 0.
  ASSERT_EQ(entry.Load(1, WordClass::kNameWordScored, true, &pointer_), 0);
  EXPECT_EQ(entry.nameScore, 100);
  EXPECT_EQ(entry.score, 0);
  // The three misses are a position below the first, a class above the 16 class bits and a
  // position past the end of the table.
  EXPECT_EQ(entry.Load(0, 0x80, true, &pointer_), kLexiconNotFound);
  EXPECT_EQ(entry.Load(1, 0x10000, true, &pointer_), kLexiconNotFound);
  EXPECT_EQ(entry.Load(99, 0x80, true, &pointer_), kLexiconNotFound);
}

TEST_F(LexiconEntryTest, AbsentTablesAreNotRead) {
  LexiconEntry entry(&allocator_);
  // A status of damaged must stop the lookup before a record is read, even though this position
  // was found in the tests above.
  tables_->status = EmbeddedTables::kStatusDamaged;
  EXPECT_EQ(entry.Load(1, 0x80, true, &pointer_), kLexiconNotFound);
  const EmbeddedTables* none = nullptr;
  // A handle to a null table pointer and a null handle are both reported as not found.
  EXPECT_EQ(entry.Load(1, 0x80, true, &none), kLexiconNotFound);
  EXPECT_EQ(entry.Load(1, 0x80, true, nullptr), kLexiconNotFound);
  tables_->status = 0;
}

TEST_F(LexiconEntryTest, CopyLexiconFormsWritesAbbreviationsAndFullForms) {
  char abbreviations[16];
  char fullForms[16];
  // Starts at a value that no result here has, so a length that is not written shows up.
  std::uint32_t abbreviationLength = 99;
  std::uint32_t fullLength = 99;
  // Each target is a buffer, its capacity and the place for the length.
  ASSERT_EQ(CopyLexiconForms(2, WordClass::kStreetType, true, &pointer_,
                             {abbreviations, sizeof abbreviations, &abbreviationLength},
                             {fullForms, sizeof fullForms, &fullLength}),
            0);
  EXPECT_STREQ(abbreviations, "PT#P T");
  EXPECT_EQ(abbreviationLength, 6u);
  EXPECT_STREQ(fullForms, "POINT#PARTNER");
  EXPECT_EQ(fullLength, 13u);
  // A buffer shorter than the text gets its first capacity - 1 bytes; the
  // length still reports the stored one.
  char small[6];
  // An empty target means that form is not wanted, and the call still succeeds. Of the 13
  // characters the first five fit beside the terminator.
  ASSERT_EQ(CopyLexiconForms(2, WordClass::kStreetType, true, &pointer_, {},
                             {small, sizeof small, &fullLength}),
            0);
  EXPECT_STREQ(small, "POINT");
  EXPECT_EQ(fullLength, 13u);
  // Zero position or class, and a class without a sub-record.
  EXPECT_EQ(CopyLexiconForms(0, 0x80, true, &pointer_, {}, {}), kLexiconNotFound);
  EXPECT_EQ(CopyLexiconForms(2, 0, true, &pointer_, {}, {}), kLexiconNotFound);
  EXPECT_EQ(CopyLexiconForms(2, 0x1, true, &pointer_, {}, {}), kLexiconNotFound);
  EXPECT_EQ(CopyLexiconForms(1, 0x80, true, nullptr, {}, {}), kLexiconNotFound);
}

// The built-in tables: the forms of the word lists, per class.
class BuiltInLexiconTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { BuildBuiltIn(); }
};

TEST_F(BuiltInLexiconTest, WordsGiveTheirFormsPerClass) {
  struct Case {
    const char* word;
    std::uint32_t wordClass;
    const char* abbreviations;
    const char* fullForms;
  };
  const Case cases[] = {
      {"AV", WordClass::kStreetType, "AVE", "AVENUE"},
      {"ALLEY", WordClass::kStreetType, "ALY", "ALLEY"},
      // One word of two classes: an index record with a sub-record each.
      {"CAUSEWAY", WordClass::kStreetType, "CSWY", "CAUSEWAY"},
      {"CAUSEWAY", WordClass::kNameWord, "CSWY", "CAUSEWAY"},
      {"CLUB", WordClass::kStreetType, "CLB", "CLUB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    LexiconEntry entry(&allocator_);
    // Takes the word itself instead of a position, and returns true just when the word has the
    // class asked for.
    ASSERT_TRUE(entry.LookupUsWord(ParseString(&allocator_, c.word), c.wordClass, Handle()));
    EXPECT_EQ(entry.found, 1);
    EXPECT_EQ(entry.score, 100);
    EXPECT_EQ(Text(entry.dictionaryForm), c.word);
    EXPECT_EQ(Text(entry.abbreviations), c.abbreviations);
    EXPECT_EQ(Text(entry.fullForms), c.fullForms);
  }
  // A class the word does not have: not looked up, the word stays.
  LexiconEntry entry(&allocator_);
  EXPECT_FALSE(entry.LookupUsWord(ParseString(&allocator_, "AV"), WordClass::kDirectional,
                                  Handle()));
  // After a failed lookup the forms hold the word itself, so a caller can use them without a
  // special case.
  EXPECT_EQ(Text(entry.fullForms), "AV");
}

TEST_F(BuiltInLexiconTest, PlainWordsReadFromTheGeneralSet) {
  std::uint32_t position = 0;
  // Returns the class bits of the word and stores its position, which Load then reads with false
  // to choose the general set.
  const std::uint16_t bits = LookupUsPlainWordClass("APT", 3, &position);
  ASSERT_NE(bits & WordClass::kUnitDesignator, 0);
  LexiconEntry entry(&allocator_);
  ASSERT_EQ(entry.Load(position, WordClass::kUnitDesignator, false, Handle()), 0);
  EXPECT_EQ(Text(entry.abbreviations), "APT");
  EXPECT_EQ(Text(entry.fullForms), "APARTMENT");
}

// The kind is held in the flag bits 0x60: 0x5F has 0x40 set and gives 2, and 0x60 gives 3. A class
// index is the number of the single set bit counted from 1, so 0x80 gives 8, while 0x82 with two
// bits and 0 with none give 0.
TEST(LexiconHelpersTest, Derivations) {
  EXPECT_EQ(LexiconKindOfFlags(0x5F), 2);
  EXPECT_EQ(LexiconScoreOfFlags(0x5F), 100);
  EXPECT_EQ(LexiconKindOfFlags(0x0B), 0);
  EXPECT_EQ(LexiconScoreOfFlags(0x0B), 60);
  EXPECT_EQ(LexiconKindOfFlags(0x20), 1);
  EXPECT_EQ(LexiconKindOfFlags(0x60), 3);
  EXPECT_EQ(WordClassIndex(0x1), 1u);
  EXPECT_EQ(WordClassIndex(0x80), 8u);
  EXPECT_EQ(WordClassIndex(0x8000), 16u);
  EXPECT_EQ(WordClassIndex(0x82), 0u);
  EXPECT_EQ(WordClassIndex(0), 0u);
  const std::uint16_t keys[] = {1, 4, 9, 22401};
  EXPECT_EQ(FindKey16(9, keys, 0, 4), 2);
  // The result counts from the start of the searched part: 9 stands at place 2 of the array, which
  // is 1 when the search starts at place 1.
  EXPECT_EQ(FindKey16(9, keys, 1, 4), 1);
  EXPECT_EQ(FindKey16(5, keys, 0, 4), -1);
  EXPECT_EQ(FindKey16(4, keys, 1, 1), 0);
  EXPECT_EQ(FindKey16(1, keys, 2, 1), -1);
}

TEST(LexiconHelpersTest, LookupUsWordOfAnUnknownWordYieldsTheWord) {
  TestAllocator allocator;
  LexiconEntry entry(&allocator);
  // Neither lookup needs tables, since an empty or unknown word is settled before they would be
  // read.
  EXPECT_FALSE(entry.LookupUsWord(ParseString(&allocator, ""), 0x40, nullptr));
  EXPECT_FALSE(entry.LookupUsWord(ParseString(&allocator, "QQXZY"), 0x40, nullptr));
  EXPECT_EQ(Text(entry.dictionaryForm), "QQXZY");
  EXPECT_EQ(Text(entry.abbreviations), "QQXZY");
  EXPECT_EQ(Text(entry.fullForms), "QQXZY");
}

}  // namespace
}  // namespace QV
