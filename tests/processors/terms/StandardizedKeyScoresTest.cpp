// Standardised-key scores: the key cascade, the cache of the other term's
// forms and the country adjustments of the alternate-key score.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/base/WideTextSupport.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;
using ProcessorTesting::Wide;

// Scores pairs of terms by their standardised keys, where 1,000,000 means exact, and opens the
// processor's word lists so that their counts show how often a term's forms were read. The plain
// key fills the first list and the alternate key the second. Scores also depend on the country and
// on texts beside the keys, so equal keys can still score less than exact.
class ScoreProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_firstMeasureWords;
  using CountryProcessor::m_secondMeasureHigherWords;
  using CountryProcessor::m_secondMeasureWords;
};

class StandardizedKeyScoresTest : public CountryProcessorFixture {
 protected:
  // Runs before each test body, so the parse candidate is in place when the processors are
  // constructed.
  void SetUp() override { AddParseCandidates(1); }
};

TEST_F(StandardizedKeyScoresTest, EqualKeysAreExactAndTheOtherFormIsCached) {
  ScoreProbe p(Arguments(Country::kDEU, kProcessBatch));
  SearchTerm search(&allocator, Country::kDEU, kTermStreet, 0);
  search.m_usKey = Text("HAUPT_STRASSE");
  InputTerm other(&allocator);
  other.m_usKey = Text("HAUPT_STRASSE");
  EXPECT_EQ(p.ScoreStandardizedKeys(search, other, kTermStreet), 1000000);
  EXPECT_EQ(p.ScoreStandardizedKeys(search, other, kTermStreet), 1000000);
  EXPECT_EQ(p.m_firstMeasureWords.Count(), 1u);  // read once
  // Another term with another key brings its own form: the count goes from 1 to 2.
  InputTerm different(&allocator);
  different.m_usKey = Text("BAHNHOF_WEG");
  EXPECT_LT(p.ScoreStandardizedKeys(search, different, kTermStreet), 1000000);
  EXPECT_EQ(p.m_firstMeasureWords.Count(), 2u);
}

TEST_F(StandardizedKeyScoresTest, ThaiScriptScoresNothing) {
  ScoreProbe p(Arguments(Country::kTHA, kProcessBatch));
  SearchTerm search(&allocator, Country::kTHA, kTermStreet, 0);
  search.m_usKey = Text("SUKHUMVIT");
  // The keys are equal, so only the script of the working text can bring the score to zero.
  search.m_usWorkingText = Wide(u"\u0E2A\u0E38\u0E02");
  InputTerm other(&allocator);
  other.m_usKey = Text("SUKHUMVIT");
  EXPECT_EQ(p.ScoreStandardizedKeys(search, other, kTermStreet), 0);
  // The same two terms then score as exact, so the earlier zero must not be kept for the pair.
  search.m_usWorkingText = Text("SUKHUMVIT");
  EXPECT_EQ(p.ScoreStandardizedKeys(search, other, kTermStreet), 1000000);
}

// Japan: an exact alternate key names another place when only one of the
// two entry texts ends with the town character.
TEST_F(StandardizedKeyScoresTest, JapaneseTownNames) {
  struct Case {
    const char16_t* searchText;
    const char16_t* otherText;
    std::int32_t score;
  };
  // U+753A is the town character. The third row scores 1,000,000 although the names before it
  // differ, because both texts end with it and the alternate keys are equal; the first two rows
  // have it on one side only and drop to 900,000.
  const Case cases[] = {
      {u"\u6771\u753A", u"\u6771", 900000},
      {u"\u6771", u"\u6771\u753A", 900000},
      {u"\u6771\u753A", u"\u897F\u753A", 1000000},
      {u"\u6771", u"\u897F", 1000000},
  };
  for (const Case& k : cases) {
    // A new processor for each case starts with empty word lists, which the count of 1 below
    // relies on.
    ScoreProbe p(Arguments(Country::kJPN, kProcessBatch));
    SearchTerm search(&allocator, Country::kJPN, kTermLocality, 0);
    search.m_usAltKey = Text("HIGASHI");
    search.m_usEntryText = Wide(k.searchText);
    InputTerm other(&allocator);
    other.m_usAltKey = Text("HIGASHI");
    other.m_usEntryText = Wide(k.otherText);
    EXPECT_EQ(p.ScoreStandardizedAltKeys(search, other, kTermLocality), k.score);
    EXPECT_EQ(p.m_secondMeasureWords.Count(), 1u);
    EXPECT_EQ(p.m_secondMeasureHigherWords.Count(), 0u);  // kind 5 is a lower kind
  }
}

}  // namespace
}  // namespace QV
