// Street-word rewriting over the built-in tables and fixture lexicon records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/StreetWordRewriting.h"
#include "usa/UsKeywordDictionaries.h"
#include "usa/UsTablesFixture.h"

namespace QV {
namespace {

using UsTableTesting::Text;

// Tests the rewriting of street words in both directions. Standardising and expanding turn short
// forms into full words over the built-in tables, while abbreviating runs on a small lexicon
// packed by its own fixture, so that the expected short forms are known. Some functions edit their
// argument and return whether anything was replaced, others return a new string. Str reads
// ParseString results and the imported Text reads ByteString results.
std::string Str(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

class StreetWordRewritingTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { BuildBuiltIn(); }
  // The standardised text, with "=" before it when nothing changed.
  std::string Standardise(const char* text) {
    ParseString s(&allocator_, text);
    const bool changed = StandardiseStreetWords(&allocator_, s, &pointer_);
    // The mark follows the returned flag and not a comparison of texts, so a word replaced by
    // itself can be told from one left alone.
    return (changed ? "" : "=") + Str(s);
  }
};

// The same word can go different ways by position and neighbours: ST becomes SAINT before JOHN but
// STREET at the end of "main st.", and ROAD stays before 7 but becomes RD before ABC.
TEST_F(StreetWordRewritingTest, StandardiseStreetWords) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"C R 5", "COUNTY ROAD 5"},
      // ROUTE is a street type whose full form is itself: a replacement too.
      {"US ROUTE", "US ROUTE"},
      {"US 1", "US HIGHWAY 1"},
      {"ROAD", "=ROAD"},
      {"ROAD 7", "=ROAD 7"},
      {"ROAD ABC", "RD ABC"},
      {"MAIN N", "MAIN NORTH"},
      {"ST JOHN", "SAINT JOHN"},
      {"ST RT 5", "STAR RTE ROUTE 5"},
      {"WASHINGTON AVE", "WASHINGTON AVENUE"},
      {"TEXAS AVE", "TX AVENUE"},
      {"NY", "NEW YORK"},
      {"DR KING", "=DR KING"},
      {"MR ED", "=MR ED"},
      {"TWENTY FIRST ST", "21ST STREET"},
      {"XIV", "=XIV"},
      {"123", "=123"},
      {"main st.", "MAIN STREET"},
      {"main xq.", "=main xq."},
      {"M.L.K. BLVD", "MARTIN LUTHER KING BOULEVARD"},
      {"", "="},
  };
  // Text is normalised only along with a replacement: "main st." comes back in upper case without
  // its period, while "main xq." keeps its case and period.
  for (const auto& c : cases) EXPECT_EQ(Standardise(c.in), c.out) << c.in;
}

// Only a cut-off spelling is shortened, so NORT becomes N while NORTH stays. The letter is
// followed by a blank even when no word comes after it, which is why EAS gives "E " with a
// trailing blank.
TEST_F(StreetWordRewritingTest, AbbreviateLeadingDirectional) {
  const struct {
    const char *in, *out;
  } cases[] = {{"NORT MAIN ST", "N MAIN ST"}, {"SOU X", "S X"},       {"WES 5TH", "W 5TH"},
               {"NORTH MAIN", "NORTH MAIN"},  {"EAS", "E "},          {"MAIN", "MAIN"},
               {"", ""}};
  for (const auto& c : cases) {
    ByteString line(&allocator_, c.in);
    AbbreviateLeadingDirectional(line);
    EXPECT_EQ(Text(line), c.out) << c.in;
  }
}

TEST_F(StreetWordRewritingTest, ExpandStreetWords) {
  // N HAVEN is found as a place key and gives NEW HAVEN, while the N before O'BRIEN falls back to
  // NORTH. The apostrophe is dropped from JAMES'S but kept in O'BRIEN.
  const struct {
    const char *in, *out;
  } cases[] = {{"N HAVEN RD", "NEW HAVEN ROAD"},
               // Only the first two words are tried as a leading place key.
               {"N H P CT", "NORTH H P COURT"},
               {"ST JAMES'S CT", "SAINT JAMESS COURT"},
               {"N O'BRIEN ST", "NORTH O'BRIEN SAINT"},
               {"SPNGFIELD XRDS", "SPRINGFIELD CROSSROADS"},
               {"", ""}};
  const ByteString unused(&allocator_);
  for (const auto& c : cases) {
    const ByteString street(&allocator_, c.in);
    EXPECT_EQ(Text(ExpandStreetWords(&allocator_, street, unused, &pointer_)), c.out) << c.in;
  }
}

// Records for PARK (abbreviation "PK") and WALK (abbreviation "WALK").
class AbbreviateStreetWordsTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override {
    // PARK lies at offset 0, PK at 4 and WALK at 6. The offsets in the word list below depend on
    // this layout and must change with it.
    const std::string pool = "PARKPKWALK";
    std::vector<std::uint8_t> records;
    const struct {
      const char* key;
      std::uint8_t abbreviationOffset, abbreviationLength, fullOffset;
    } words[] = {{"PARKUSA", 4, 2, 0}, {"WALKUSA", 6, 4, 6}};
    // The middle slot, bytes 9 and 10, holds the abbreviation, and the slots around it hold the
    // full form. WALK points all three at the same four bytes, which makes its abbreviation equal
    // to the word.
    for (const auto& w : words) {
      std::uint32_t entry = 0;
      LookupUsSuffixedWordClass(w.key, 7, &entry);
      ASSERT_NE(entry, 0u);
      if (records.size() < entry * 16) records.resize(entry * 16, 0);
      std::uint8_t* r = &records[(entry - 1) * 16];
      r[0] = 0x1F;
      r[4] = w.fullOffset;
      r[5] = 4;
      r[9] = w.abbreviationOffset;
      r[10] = w.abbreviationLength;
      r[14] = w.fullOffset;
      r[15] = 4;
    }
    std::vector<UsTableTesting::TableBlob> blobs(kEmbeddedTableCount);
    blobs[5] = UsTableTesting::PackTable(std::vector<std::uint8_t>(pool.begin(), pool.end()), true);
    blobs[8] = UsTableTesting::PackTable(records, false);
    Build(std::move(blobs));
  }
};

TEST_F(AbbreviateStreetWordsTest, ReplacesFullFormsAndRebuilds) {
  // One replacement rebuilds the whole line with single blanks, so the hyphen, the comma and the
  // double blank go too, although OAK and LANE are not replaced.
  ParseString a(&allocator_, "OAK-PARK,  LANE");
  EXPECT_TRUE(AbbreviateStreetWords(&allocator_, a, Handle()));
  EXPECT_EQ(Str(a), "OAK PK LANE");
  // An abbreviation equal to the word counts as a replacement.
  ParseString b(&allocator_, "WALK-WAY");
  EXPECT_TRUE(AbbreviateStreetWords(&allocator_, b, Handle()));
  EXPECT_EQ(Str(b), "WALK WAY");
  // With nothing to replace, the line is not rebuilt and keeps its punctuation.
  ParseString c(&allocator_, "MAIN - ST, N");
  EXPECT_FALSE(AbbreviateStreetWords(&allocator_, c, Handle()));
  EXPECT_EQ(Str(c), "MAIN - ST, N");
  ByteString d(&allocator_, "PARK AVE");
  EXPECT_TRUE(AbbreviateStreetWordsInByteString(&allocator_, d, Handle()));
  EXPECT_EQ(Text(d), "PK AVE");
}

}  // namespace
}  // namespace QV
