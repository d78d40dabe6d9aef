// Building the word list and voting for reference records through the word
// index of a small Indian reference file.

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tests/altengine/AltEngineTestSupport.h"
#include "tests/support/refdb/IndReferenceWriter.h"

namespace QV {
namespace {

using AltEngineTesting::Narrow;
using Testing::IndReference;

class WordScoringTest : public AltEngineTesting::ReferenceFixture {
 protected:
  std::vector<std::string> WordTexts() {
    std::vector<std::string> out;
    FreeformWordList& words = Engine().Words();
    for (std::uint32_t i = 0; i < words.Count(); ++i) out.push_back(Narrow(words[i].m_usWord));
    return out;
  }
};

TEST_F(WordScoringTest, WordListWithAcronymsAndExclusions) {
  FreeformElementSet& in = Input();
  in.m_Locality.AddAlternative(Text("SECTOR 5"), 1, false, 1, false);
  in.m_Locality.AddAlternative(Text("Anand Nagar"), 1, false, 1, false);
  in.m_Street.AddAlternative(Text("Link Road West End"), 1, false, 1, false);
  in.m_SubBuilding.AddAlternative(Text("2nd Floor"), 1, false, 1, false);
  in.m_DeliveryService.AddAlternative(Text("GPO Box Office Fort"), 1, false, 1, false);
  in.m_Organization.AddAlternative(Text("India"), 1, false, 1, false);
  EXPECT_TRUE(Engine().BuildWordList());
  EXPECT_EQ(WordTexts(), (std::vector<std::string>{"ANAND", "NAGAR", "LINK", "ROAD", "WEST",
                                                   "END", "LRWE", "RWE", "GPO", "BOX", "OFFICE",
                                                   "FORT"}));
  EXPECT_EQ(Engine().Words()[0].m_i32ElementCode, 40);   // locality 2
  EXPECT_EQ(Engine().Words()[2].m_i32ElementCode, 54);   // street 1
  EXPECT_EQ(Engine().Words()[6].m_i32ElementCode, 87);   // its acronym
  EXPECT_EQ(Engine().Words()[8].m_i32ElementCode, 78);   // no acronym of a delivery service
}

TEST_F(WordScoringTest, SixtyFourWordCap) {
  std::string many;
  for (int i = 0; i < 70; ++i) many += "W" + std::to_string(i) + " ";
  FreeformWordList list(region_.get());
  UniString text = Text(many);
  EXPECT_TRUE(list.AddText(text, 39));
  EXPECT_EQ(list.Count(), 63u + 2u);  // 63 words and the two acronyms
  UniString more = Text("EXTRA WORD");
  EXPECT_TRUE(list.AddText(more, 39));  // the acronyms took it past 64
  UniString none = Text("");
  EXPECT_FALSE(list.AddText(none, 39));
}

TEST_F(WordScoringTest, WeightsOfJoinedWordsAndCodes) {
  IndReference r;
  r.words = {{"ANANDNAGAR", {3}}, {"LINKROADWEST", {4}}, {"LINKROADWESTEND", {5}},
             {"MUMBAI", {6}},     {"BANDRA", {7}}};
  FreeformPreparation& engine = With(r);
  const struct {
    const char* key;
    std::int32_t words;
    std::int32_t code;
    std::uint64_t record;
    int weight;
  } cases[] = {
      {"ANANDNAGAR", 2, 88, 3, 4},        // two words: 4
      {"LINKROADWEST", 3, 88, 4, 5},      // three: 5
      {"LINKROADWESTEND", 4, 88, 5, 7},   // four: 7
      {"MUMBAI", 1, 39, 6, 5},            // first locality: +4
      {"BANDRA", 1, 45, 7, 4},            // first postal code: +3
  };
  for (const auto& c : cases) {
    std::int32_t number = 0;
    std::uint8_t records = 0;
    EXPECT_TRUE(engine.ScoreWord(Text(c.key), number, c.words, records, c.code, false)) << c.key;
    EXPECT_NE(number, 0);
    EXPECT_EQ(records, 1);
    EXPECT_EQ(engine.RecordHits(c.record), c.weight) << c.key;
  }
  EXPECT_EQ(engine.HitRangeFirst(), 3u);
  EXPECT_EQ(engine.HitRangeLast(), 7u);
}

TEST_F(WordScoringTest, KeysThatAreNotLookedUpOrCastNoVote) {
  IndReference r;
  r.words = {{"MUMBAI", {2}}, {"AB", {2}}};
  FreeformPreparation& engine = With(r);
  std::int32_t number = 0;
  std::uint8_t records = 0;
  EXPECT_FALSE(engine.ScoreWord(Text("AB"), number, 1, records, 88, false));
  EXPECT_FALSE(engine.ScoreWord(Text(std::string(29, 'A')), number, 1, records, 88, false));
  // A street word that names a city: no vote, word number 0.
  EXPECT_FALSE(engine.ScoreWord(Text("MUMBAI"), number, 1, records, 54, false));
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(engine.ScoreWord(Text("MUMBAI"), number, 1, records, 60, true));  // look-up only
  EXPECT_NE(number, 0);
  EXPECT_EQ(engine.RecordHits(2), 0);
}

TEST_F(WordScoringTest, CountersWrapAt256) {
  IndReference r;
  r.words = {{"MUMBAI", {9}}};
  FreeformPreparation& engine = With(r);
  std::int32_t number = 0;
  std::uint8_t records = 0;
  // Acronym code with one word: the key's length (6) is the weight.
  int expected = 0;
  for (int i = 0; i < 43; ++i) {
    ASSERT_TRUE(engine.ScoreWord(Text("MUMBAI"), number, 1, records, 87, false));
    expected = (expected + 6) % 256;
  }
  EXPECT_EQ(engine.RecordHits(9), expected);
  EXPECT_EQ(expected, 2);  // 258 wrapped
}

TEST_F(WordScoringTest, ScoreWordListGroupsJoinedWords) {
  IndReference r;
  r.words = {{"ANANDNAGAR", {1}}, {"LINK", {2}}, {"WEST", {2}}};
  FreeformPreparation& engine = With(r);
  Input().m_Locality.AddAlternative(Text("Anand Nagar"), 1, false, 1, false);
  Input().m_Street.AddAlternative(Text("Link West"), 1, false, 1, false);
  engine.BuildWordList();
  engine.ScoreWordList();
  FreeformWordList& words = engine.Words();
  ASSERT_EQ(words.Count(), 4u);
  EXPECT_EQ(words[0].m_i32WordNumber, words[1].m_i32WordNumber);  // found as one key
  EXPECT_NE(words[0].m_i32WordNumber, 0);
  EXPECT_NE(words[2].m_i32WordNumber, 0);  // "LINKWEST" absent: each word alone
  EXPECT_NE(words[3].m_i32WordNumber, 0);
  EXPECT_EQ(engine.RecordHits(1), 4 + 4);  // two words, first locality
  EXPECT_EQ(engine.RecordHits(2), (1 + 2) * 2);  // each street word alone, first street
}

// Postings past the counters come from damaged data: skipped and counted
// instead of written past the table.
TEST_F(WordScoringTest, PostingsPastTheCountersAreSkipped) {
  IndReference r;
  r.words = {{"MUMBAI", {5, 1800000, 4000000000u}}};
  FreeformPreparation& engine = With(r);
  std::int32_t number = 0;
  std::uint8_t records = 0;
  EXPECT_TRUE(engine.ScoreWord(Text("MUMBAI"), number, 1, records, 88, false));
  EXPECT_EQ(engine.RecordHits(5), 1);
  EXPECT_EQ(engine.SkippedPostings(), 2u);
}

TEST_F(WordScoringTest, DamagedCountsAndOffsetsRaiseAssertions) {
  for (int damage = 0; damage < 2; ++damage) {
    IndReference r;
    r.words = {{"MUMBAI", {5}}};
    if (damage == 0) r.countOverride[0] = 1000000;
    if (damage == 1) r.offsetOverride[0] = 0x7FFFFFF0;
    FreeformPreparation& engine = With(r);
    std::int32_t number = 0;
    std::uint8_t records = 0;
    EXPECT_THROW(engine.ScoreWord(Text("MUMBAI"), number, 1, records, 88, false),
                 ZBRL::Exception::AssertException)
        << damage;
  }
}

}  // namespace
}  // namespace QV
