// State-name lookup over the built-in state dictionary and tables.

#include <gtest/gtest.h>

#include <string>

#include "usa/StateNameLookup.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/UsTablesFixture.h"

namespace QV {
namespace {

using UsTableTesting::Text;

// Checks the search that turns free text into a state. Each Lookup call fills the shared match m_
// and the table pointer, and Code and Form then read the abbreviation and the full name through
// them, so they describe the latest lookup. The search first tries the text as a whole, then
// variants and inner pieces, and the probe count shows how far it went. The built-in dictionary
// and tables are built in SetUp, before each test body.
class StateNameLookupTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { BuildBuiltIn(); }
  int Lookup(const char* text) { return LookupStateName(ByteString(&allocator_, text), m_, &pointer_); }
  std::string Code() { return Text(ReadStateAbbreviation(m_.entry, pointer_)); }
  std::string Form() {
    return Text(ReadStateForm(m_, pointer_->GetTable(4), pointer_->lengths[4]));
  }

  StateMatch m_;
};

TEST_F(StateNameLookupTest, RejectedBeforeAnyLookup) {
  // Text without a letter is turned away before the first probe, yet the country is already filled
  // in.
  for (const char* text : {"", "123-45", "--"}) {
    EXPECT_EQ(Lookup(text), kStateNotRecognised) << text;
    EXPECT_EQ(m_.probes, 0) << text;
    EXPECT_EQ(m_.entry, 0) << text;
    EXPECT_EQ(m_.country, 224);
  }
  // 29 characters get the single whole-text probe; 28 is the longest length here that goes on to
  // further probes.
  EXPECT_EQ(Lookup(std::string(29, 'Q').c_str()), kStateNotRecognised);
  EXPECT_EQ(m_.probes, 1);
  EXPECT_EQ(Lookup(std::string(28, 'Q').c_str()), kStateNotRecognised);
  EXPECT_GT(m_.probes, 1);
}

TEST_F(StateNameLookupTest, CarolinaAndDakotaNeedTheWordBefore) {
  // These words are not a state by themselves. The result is 0 but the entry stays 0, so a caller
  // must check the type or the entry before reading a name. The match covers the start of the text
  // and ignores case.
  for (const char* text : {"CAROLINA", "Dakota Ridge", "carolina-x"}) {
    EXPECT_EQ(Lookup(text), 0) << text;
    EXPECT_EQ(m_.type, 3) << text;
    EXPECT_EQ(m_.entry, 0) << text;
    EXPECT_EQ(m_.nameLength, 0u) << text;
  }
}

TEST_F(StateNameLookupTest, DirectHits) {
  ASSERT_EQ(Lookup("ny"), 0);
  EXPECT_EQ(m_.type, 21);
  EXPECT_EQ(m_.similarity, 100);
  EXPECT_EQ(m_.probes, 1);
  EXPECT_EQ(m_.nameLength, 2u);
  EXPECT_EQ(Code(), "NY");
  ASSERT_EQ(Lookup("New York"), 0);
  EXPECT_EQ(m_.type, 2);
  EXPECT_EQ(Code(), "NY");
  EXPECT_EQ(Form(), "NEW YORK");
  // The text keeps its blank, the form is compared without: 100 x 14 / 15.
  EXPECT_EQ(m_.similarity, 93);
  ASSERT_EQ(Lookup("Texas"), 0);
  EXPECT_EQ(m_.type, 1);
  EXPECT_EQ(Code(), "TX");
  // Four characters are stripped first; three are looked up as they are.
  ASSERT_EQ(Lookup("N.Y."), 0);
  EXPECT_EQ(Code(), "NY");
  // The periods stay in this three-character text, so the one probe misses and no further ones
  // follow.
  EXPECT_EQ(Lookup("N.Y"), kStateNotRecognised);
  EXPECT_EQ(m_.probes, 1);
}

TEST_F(StateNameLookupTest, LouisianaFormIsCorrected) {
  ASSERT_EQ(Lookup("LOUSIANA"), 0);
  EXPECT_EQ(Code(), "LA");
  EXPECT_EQ(Form(), "LOUISIANA");
  // The dictionary entry itself carries the misspelled name, while Form returns the corrected one;
  // the two readers are not interchangeable.
  EXPECT_EQ(Text(ReadStateName(m_.entry, pointer_)), "LOUSIANA");
}

TEST_F(StateNameLookupTest, MisspellingKeepsItsTypeAndScoresItsSimilarity) {
  ASSERT_EQ(Lookup("CALIFORNA"), 0);
  EXPECT_EQ(m_.type, 6);
  EXPECT_EQ(Code(), "CA");
  // The fraction is dropped, not rounded: 94.7 is stored as 94.
  EXPECT_EQ(m_.similarity, 94);  // 100 x 2 x 9 / 19
}

TEST_F(StateNameLookupTest, VariantKeysOfNamesOfSeveralWords) {
  struct Case {
    const char* text;
    int type;
    const char* code;
    const char* form;
  };
  // The input shortens or misspells part of a name, and the type records which kind of variant
  // matched. Code and Form must still give the proper state: New Hamp reads back as NEW HAMPSHIRE.
  const Case cases[] = {
      {"No. Carolina", 4, "NC", "NORTH CAROLINA"},
      {"Dist of Columbia", 4, "DC", "DISTRICT OF COLUMBIA"},
      {"New Hamp", 5, "NH", "NEW HAMPSHIRE"},
      {"Rhode Is", 5, "RI", "RHODE ISLAND"},
      {"West Virgina", 9, "WV", "WEST VIRGINIA"},
      {"New Jersy", 9, "NJ", "NEW JERSEY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(Lookup(c.text), 0);
    EXPECT_EQ(m_.type, c.type);
    EXPECT_EQ(Code(), c.code);
    EXPECT_EQ(Form(), c.form);
  }
}

TEST_F(StateNameLookupTest, ProbingCountsTheSurplusWords) {
  // NEW YORK is found inside the text, and the leftover MY is reported as one word before it.
  ASSERT_EQ(Lookup("MY NEW YORK"), 0);
  EXPECT_EQ(Code(), "NY");
  EXPECT_EQ(m_.wordsBefore, 1);
  EXPECT_EQ(m_.wordsAfter, 0);
  EXPECT_GT(m_.probes, 1);
  ASSERT_EQ(Lookup("NEW YORK XQ"), 0);
  EXPECT_EQ(Code(), "NY");
  EXPECT_EQ(m_.wordsBefore, 0);
  EXPECT_EQ(m_.wordsAfter, 1);
}

TEST_F(StateNameLookupTest, ExcludedCitiesAreNoState) {
  // INDIANA and KANSAS are contained in these city names, so probing pieces could find a state;
  // the entry must be back at 0 when the city is refused.
  EXPECT_EQ(Lookup("Indianapolis"), kStateNotRecognised);
  EXPECT_EQ(m_.entry, 0);
  EXPECT_GT(m_.probes, 1);
  EXPECT_EQ(Lookup("Kansas City"), kStateNotRecognised);
}

// Long texts of one letter probe far: an inner piece is never empty or
// negative, and the budget ends the search.
TEST_F(StateNameLookupTest, ProbingIsBounded) {
  EXPECT_EQ(Lookup(std::string(28, 'Z').c_str()), kStateNotRecognised);
  // The bound works out at 56 - 14 + 2 = 44 probes for 28 letters.
  EXPECT_LE(m_.probes, 2 * 28 - 14 + 2);
  const std::string spaced = "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z A B";
  EXPECT_EQ(Lookup(spaced.c_str()), kStateNotRecognised);
}

TEST_F(StateNameLookupTest, UnusableTablesAcceptWithoutReading) {
  // With the status set to damaged the lookup still returns 0 and sets an entry, but type, name
  // length and similarity stay 0 and the readers return empty text.
  tables_->status = EmbeddedTables::kStatusDamaged;
  ASSERT_EQ(Lookup("Texas"), 0);
  EXPECT_EQ(m_.type, 0);
  EXPECT_NE(m_.entry, 0);
  EXPECT_EQ(m_.nameLength, 0u);
  EXPECT_EQ(m_.similarity, 0);
  EXPECT_EQ(Code(), "");
  // The status is restored so that the null table is what makes the next read come back empty.
  tables_->status = 0;
  EXPECT_EQ(Text(ReadStateForm(m_, nullptr, 0)), "");
}

TEST(StateHelpersTest, CarolinaOrDakotaPrefix) {
  EXPECT_TRUE(StartsWithCarolinaOrDakota("CAROLINAS"));
  EXPECT_TRUE(StartsWithCarolinaOrDakota("DAKOTA"));
  // A text shorter than the word is no match, and neither is null.
  EXPECT_FALSE(StartsWithCarolinaOrDakota("DAKOT"));
  EXPECT_FALSE(StartsWithCarolinaOrDakota(nullptr));
}

TEST(StateHelpersTest, Similarity) {
  const auto s = [](const char* a, const char* b) {
    return UsTextComparer::SimilarityPercent(ByteString(nullptr, a), ByteString(nullptr, b));
  };
  // Two empty texts count as equal; the ratio used below would divide by zero.
  EXPECT_DOUBLE_EQ(s("", ""), 100.0);
  EXPECT_DOUBLE_EQ(s("TEXAS", "TEXAS"), 100.0);
  // Twice the 9 shared letters over the combined length of 9 + 10.
  EXPECT_DOUBLE_EQ(s("CALIFORNA", "CALIFORNIA"), 100.0 * 18 / 19);
  EXPECT_DOUBLE_EQ(s("ABCDEFGHI", "ABCDEFGHIJK"), 100.0 * 14 / 16);
  EXPECT_DOUBLE_EQ(s("ABCDEFGHIJ", "ABCDEFGHIX"), 100.0 * 19 / 20);
  EXPECT_DOUBLE_EQ(s("ABC", "XYZW"), 0.0);
  // A, B and D match in order: 2 x 3 over 8 characters gives 75.
  EXPECT_DOUBLE_EQ(s("ABCD", "ABXD"), 75.0);
}

}  // namespace
}  // namespace QV
