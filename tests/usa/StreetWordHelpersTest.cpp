// Street-word helpers of the key builders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/StreetWordHelpers.h"
#include "usa/UsKeywordDictionaries.h"
#include "usa/UsTablesFixture.h"

namespace QV {
namespace {

// Tests the helpers that the key builders use to take street words apart. Directional splitting
// and token counting run on plain ParseStrings with no tables. Plural stripping, compound
// splitting and full-form lookup need a lexicon, so their fixture packs a text pool and a record
// table holding just PARK and WALK, then builds the tables from them. The helpers report through a
// return value and rewrite their output strings, and the tests check both.
std::string Text(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

TEST(StreetWordHelpersTest, SplitDirectionalPair) {
  const struct {
    const char *pair, *first, *second;
  } cases[] = {{"SO", "S", "W"}, {"NO", "N", "W"}, {"NE", "N", "E"}, {"WS", "W", "S"},
               {"EE", "E", "E"}};
  // An O in second place is read as W after N or S, so SO gives S and W, yet EO in the refused
  // list shows that this does not hold after E. A doubled letter such as EE is accepted.
  for (const auto& c : cases) {
    ParseString first("OLD"), second("OLD");
    const ParseString pair(c.pair);
    EXPECT_EQ(SplitDirectionalPair(&pair, &first, &second), 0) << c.pair;
    EXPECT_EQ(Text(first), c.first) << c.pair;
    EXPECT_EQ(Text(second), c.second) << c.pair;
  }
  // Both outputs start as OLD to prove that a refused pair leaves them untouched.
  for (const char* bad : {"NX", "NOR", "EO", "N", ""}) {
    ParseString first("OLD"), second("OLD");
    const ParseString pair(bad);
    EXPECT_EQ(SplitDirectionalPair(&pair, &first, &second), -1) << bad;
    EXPECT_EQ(Text(first), "OLD");
    EXPECT_EQ(Text(second), "OLD");
  }
  ParseString first;
  EXPECT_EQ(SplitDirectionalPair(nullptr, &first, &first), -1);
}

// Runs of separators make no empty tokens: " MAIN,, ST. " counts 2, and "--" counts 0.
TEST(StreetWordHelpersTest, CountTokens) {
  EXPECT_EQ(CountTokens(ParseString("A-B C")), 3u);
  EXPECT_EQ(CountTokens(ParseString("")), 0u);
  EXPECT_EQ(CountTokens(ParseString("MAIN")), 1u);
  EXPECT_EQ(CountTokens(ParseString(" MAIN,, ST. ")), 2u);
  EXPECT_EQ(CountTokens(ParseString("--")), 0u);
}

// Lexicon records for PARK and WALK (street types of the built-in
// dictionary), their full forms being the words themselves.
class StreetWordRecordsTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override {
    const std::string pool = "PARKWALK";
    std::vector<std::uint8_t> records;
    const char* words[] = {"PARKUSA", "WALKUSA"};
    for (int w = 0; w < 2; ++w) {
      std::uint32_t entry = 0;
      // The key is the word with USA appended, 7 characters in all. A lookup that finds nothing
      // leaves entry at 0, and the assertion then stops before entry - 1 can wrap around.
      LookupUsSuffixedWordClass(words[w], 7, &entry);
      ASSERT_NE(entry, 0u);
      // Entry numbers start at 1 and records take 16 bytes, so entry 3 needs 48 bytes and starts
      // at byte 32. The vector only grows, because the second word may have the lower entry.
      if (records.size() < entry * 16) records.resize(entry * 16, 0);
      std::uint8_t* r = &records[(entry - 1) * 16];
      r[0] = 0x1F;
      for (int n = 0; n < 3; ++n) {
        // Each of the three form slots is an offset and a length into the pool. WALK has w = 1, so
        // its offset is 4.
        r[4 + 5 * n] = static_cast<std::uint8_t>(4 * w);
        r[5 + 5 * n] = 4;
      }
    }
    std::vector<UsTableTesting::TableBlob> blobs(kEmbeddedTableCount);
    blobs[5] = UsTableTesting::PackTable(std::vector<std::uint8_t>(pool.begin(), pool.end()), true);
    blobs[8] = UsTableTesting::PackTable(records, false);
    Build(std::move(blobs));
  }
};

TEST_F(StreetWordRecordsTest, StripPluralEnding) {
  // Only PARK and WALK have records here, and only their forms lose an ending. KINGS and STING end
  // the same way but must come back unchanged with false.
  const struct {
    const char *in, *out;
    bool result;
  } cases[] = {{"PARKS", "PARK", true}, {"PARKING", "PARK", true}, {"BOSS", "BOSS", false},
               {"WALKING", "WALK", true}, {"KINGS", "KINGS", false}, {"PS", "PS", false},
               {"STING", "STING", false}};
  for (const auto& c : cases) {
    ParseString word(&allocator_, c.in);
    EXPECT_EQ(StripPluralEnding(&allocator_, word, Handle()), c.result) << c.in;
    EXPECT_EQ(Text(word), c.out) << c.in;
  }
}

TEST_F(StreetWordRecordsTest, SplitCompoundStreetWord) {
  ParseString left(&allocator_), right(&allocator_);
  EXPECT_TRUE(SplitCompoundStreetWord(&allocator_, ParseString(&allocator_, "PARKWALK"), &left,
                                      &right, Handle()));
  EXPECT_EQ(Text(left), "PARK");
  EXPECT_EQ(Text(right), "WALK");
  EXPECT_FALSE(SplitCompoundStreetWord(&allocator_, ParseString(&allocator_, "PARK"), &left,
                                       &right, Handle()));
  // The X belongs to neither half, so two known words are not enough: they must cover the whole
  // input.
  EXPECT_FALSE(SplitCompoundStreetWord(&allocator_, ParseString(&allocator_, "PARKXWALK"), &left,
                                       &right, Handle()));
}

TEST_F(StreetWordRecordsTest, DepluralizeAndLongestFullForm) {
  ParseString word(&allocator_, "PARKS");
  EXPECT_EQ(Text(DepluralizeKnownWord(&allocator_, word, Handle())), "PARK");
  ParseString other(&allocator_, "BOSS");
  EXPECT_EQ(Text(DepluralizeKnownWord(&allocator_, other, Handle())), "BOSS");
  ParseString out(&allocator_);
  // All three slots of the PARK record hold PARK, so the longest form equals the input.
  EXPECT_EQ(Text(LongestFullForm(&allocator_, ParseString(&allocator_, "PARK"), out, Handle())),
            "PARK");
}

}  // namespace
}  // namespace QV
