// Word rewrites of the US line parser.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "usa/UsKeywordDictionaries.h"
#include "usa/UsTablesFixture.h"
#include "usa/WordStandardForms.h"
#include "usa/WordRewrites.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Checks routines that rewrite the words of a US address line: ordinals between words and digits,
// Spanish street words, compass words, unit words and organisation words. The first three groups
// run without reference tables and are checked on the text they leave in their argument or output.
// The last two need dictionary records, so a fixture writes a text pool and a record table for two
// words before each test and passes the handle of the built tables to the routines.
std::string Text(const ParseString& s) { return std::string(s.GetText(), s.GetLength()); }

TEST(WordRewritesTest, OrdinalRewrites) {
  TestAllocator allocator;
  ParseString a(&allocator, "TWENTY FIRST ST");
  EXPECT_TRUE(RewriteOrdinalWordsAsDigits(&allocator, a));
  EXPECT_EQ(Text(a), "21ST ST");
  ParseString b(&allocator, "21ST ST");
  EXPECT_TRUE(RewriteOrdinalDigitsAsWords(&allocator, b));
  EXPECT_EQ(Text(b), "TWENTY FIRST ST");
  // A false answer must leave the text byte for byte: the full stop, the double space and the
  // hyphen all survive, so the line is not rebuilt from its words when nothing converts.
  ParseString c(&allocator, "N.  MAIN-ST");
  EXPECT_FALSE(RewriteOrdinalWordsAsDigits(&allocator, c));
  EXPECT_EQ(Text(c), "N.  MAIN-ST");
  // Cardinal runs are no ordinals for either member.
  ParseString d(&allocator, "TWENTY-FIVE OAKS");
  EXPECT_FALSE(RewriteOrdinalWordsAsDigits(&allocator, d));
  EXPECT_FALSE(RewriteOrdinalDigitsAsWords(&allocator, d));
  EXPECT_EQ(Text(d), "TWENTY-FIVE OAKS");
  ParseString e(&allocator, "W 3RD, 5TH AVE");
  // The run "3RD 5TH" does not classify: nothing converts, the text stays.
  EXPECT_FALSE(RewriteOrdinalDigitsAsWords(&allocator, e));
  EXPECT_EQ(Text(e), "W 3RD, 5TH AVE");
  ParseString f(&allocator, "W 3RD AVE");
  EXPECT_TRUE(RewriteOrdinalDigitsAsWords(&allocator, f));
  EXPECT_EQ(Text(f), "W THIRD AVE");
}

TEST(WordRewritesTest, SpanishWords) {
  TestAllocator allocator;
  // Normalising is no one-way shortening: CAM becomes CAMINO while CAMINO becomes CAM. Expanding
  // gives CAMINO for both. In the two-word case the hyphen comes out as a space.
  const struct {
    const char *in, *normalised, *expanded;
  } cases[] = {{"CLL", "CALLE", "CALLE"},
               {"CAM", "CAMINO", "CAMINO"},
               {"CAMINO", "CAM", "CAMINO"},
               {"AVENIDA-PONCE", "AVE PONCE", "AVENIDA PONCE"},
               {"", "", ""}};
  for (const auto& c : cases) {
    // The output starts non-empty so that the empty input proves old content is replaced, not kept
    // or appended to.
    ParseString out(&allocator, "OLD");
    NormaliseSpanishStreetWords(&allocator, out, ParseString(&allocator, c.in));
    EXPECT_EQ(Text(out), c.normalised) << c.in;
    ExpandSpanishStreetWords(&allocator, out, ParseString(&allocator, c.in));
    EXPECT_EQ(Text(out), c.expanded) << c.in;
  }
}

TEST(WordRewritesTest, CompassWords) {
  // Compass names are replaced inside longer words too, so NORTHFIELD becomes NFIELD. The inner
  // hyphen stays, while the full stop at the end goes.
  const struct {
    const char *in, *out;
  } cases[] = {{"NORTH-EAST ST.", "N-E ST"},
               {"northeast", "NE"},
               {"SOUTHWEST", "SW"},
               {"NORTHFIELD", "NFIELD"},
               {"", ""}};
  for (const auto& c : cases) {
    ByteString text(nullptr, c.in);
    AbbreviateCompassWords(text);
    EXPECT_EQ(UsTableTesting::Text(text), c.out) << c.in;
  }
}

// GeneralWordSet records for the plain dictionary's APARTMENT (unit word)
// and CORP (organisation word).
class WordRewritesRecordTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override {
    struct Word {
      const char* key;
      const char* abbreviations;
      const char* fullForms;
    } words[] = {{"APARTMENT", "APT#AP", "APARTMENT"}, {"CORP", "CORP", "CORPORATION#CORPORATE"}};
    std::string pool;
    std::vector<std::uint8_t> records;
    for (const Word& w : words) {
      std::uint32_t entry = 0;
      LookupUsPlainWordClass(w.key, std::strlen(w.key), &entry);
      ASSERT_NE(entry, 0u) << w.key;
      // Entry numbers start at 1, so entry n owns bytes (n-1)*16 to n*16-1. Growing only when
      // needed lets the words come in any entry order, and the pointer below is taken after the
      // resize because that may move the buffer.
      if (records.size() < entry * 16) records.resize(entry * 16, 0);
      std::uint8_t* r = &records[(entry - 1) * 16];
      r[0] = 0x1F;
      const char* strings[] = {w.key, w.abbreviations, w.fullForms};
      for (int n = 0; n < 3; ++n) {
        // The pool size before the append is the string's offset, stored high byte first and
        // followed by a one-byte length. For APARTMENT the three fields are offset 0 length 9,
        // offset 9 length 6 and offset 15 length 9; CORP then starts at 24.
        r[3 + 5 * n] = static_cast<std::uint8_t>(pool.size() >> 8);
        r[4 + 5 * n] = static_cast<std::uint8_t>(pool.size());
        r[5 + 5 * n] = static_cast<std::uint8_t>(std::strlen(strings[n]));
        pool += strings[n];
      }
    }
    std::vector<UsTableTesting::TableBlob> blobs(kEmbeddedTableCount);
    blobs[5] = UsTableTesting::PackTable(std::vector<std::uint8_t>(pool.begin(), pool.end()), true);
    blobs[6] = UsTableTesting::PackTable(records, false);
    Build(std::move(blobs));
  }
  std::string Unit(const char* text) {
    ByteString s(&allocator_, text);
    return UsTableTesting::Text(AbbreviateUnitWord(&allocator_, s, Handle()));
  }
};

TEST_F(WordRewritesRecordTest, AbbreviateUnitWord) {
  // The whole abbreviation text comes back, with both alternatives and their separator.
  // Punctuation at the ends is dropped; within the word a hyphen stays but a slash goes.
  EXPECT_EQ(Unit("APARTMENT."), "APT#AP");
  EXPECT_EQ(Unit("-APT"), "APT");
  EXPECT_EQ(Unit("APT-"), "APT");
  EXPECT_EQ(Unit("A-1"), "A-1");
  EXPECT_EQ(Unit("."), "");
  EXPECT_EQ(Unit("1/2"), "12");
  ParseString text(&allocator_, "APARTMENT");
  EXPECT_TRUE(AbbreviateUnitWordInPlace(&allocator_, text, Handle()));
  EXPECT_EQ(Text(text), "APT#AP");
  ParseString empty(&allocator_);
  EXPECT_FALSE(AbbreviateUnitWordInPlace(&allocator_, empty, Handle()));
}

TEST_F(WordRewritesRecordTest, ExpandDictionaryWords) {
  // The comma and double space collapse to one space, ACME stays as it is, and only the first of
  // CORP's two full forms is used.
  ByteString text(&allocator_, "ACME,  CORP");
  ExpandDictionaryWords(&allocator_, text, Handle());
  EXPECT_EQ(UsTableTesting::Text(text), "ACME CORPORATION");
  ByteString empty(&allocator_);
  EXPECT_EQ(ExpandDictionaryWords(&allocator_, empty, Handle()).GetLength(), 0u);
}

TEST_F(WordRewritesRecordTest, WordFullForms) {
  ParseString a(&allocator_), b(&allocator_), c(&allocator_);
  // The full-form text is split at its separator, one part to each output in order; the output
  // left over stays empty.
  EXPECT_TRUE(StandardiseWordLong(&allocator_, ParseString(&allocator_, "corp"), 0x400, &a, &b, &c,
                                nullptr, Handle()));
  EXPECT_EQ(Text(a), "CORPORATION");
  EXPECT_EQ(Text(b), "CORPORATE");
  EXPECT_EQ(Text(c), "");
  // With the second and third outputs taken, the second part goes to the
  // fourth.
  ParseString d(&allocator_);
  a.Clear();
  b.AssignCString("X");
  c.AssignCString("Y");
  EXPECT_TRUE(StandardiseWordLong(&allocator_, ParseString(&allocator_, "CORP"), 0x400, &a, &b,
                                  &c, &d, Handle()));
  EXPECT_EQ(Text(a), "CORPORATION");
  EXPECT_EQ(Text(b), "X");
  EXPECT_EQ(Text(d), "CORPORATE");
  // Unit words fall back to the unit pairs.
  EXPECT_TRUE(StandardiseWordLong(&allocator_, ParseString(&allocator_, "STE"), 0x2, &a, nullptr,
                                nullptr, nullptr, Handle()));
  EXPECT_EQ(Text(a), "SUITE");
  // A word that yields no form under either class of the mask gives false, as does an empty word.
  EXPECT_FALSE(StandardiseWordLong(&allocator_, ParseString(&allocator_, "MAPLE"), 0x402, &a,
                                 nullptr, nullptr, nullptr, Handle()));
  EXPECT_FALSE(StandardiseWordLong(&allocator_, ParseString(&allocator_, ""), 0x2, &a, nullptr,
                                 nullptr, nullptr, Handle()));
}

}  // namespace
}  // namespace QV
