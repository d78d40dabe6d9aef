// The ranking-window, Taiwanese street-term and Irish snapshot slots reach
// their base bodies: the window by mode, scores and country, the section
// numbers and range of a street, the kept texts of the level-1 street term, and the
// reference names written otherwise than the input.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class HookProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_ausDefaultStreetTexts;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_rankingSwitches;
  using CountryProcessor::m_referenceNameRecords;
  using CountryProcessor::ReferenceNameRecord;

  int marked = 0;
  void MarkIrishSnapshots() override { ++marked; }
};

using RankingAndTaiwaneseHookSlotsTest = CountryProcessorFixture;

// The ranking window: 200,000 unless a ranked candidate was dropped; an
// exact current or best total closes it to 0 outside FASTCOMPLETION, except
// for Egypt with a level-1 province match of kind 3 and China with
// place-only candidates. The base never rejects the candidate.
TEST_F(RankingAndTaiwaneseHookSlotsTest, RankingWindowByModeScoresAndCountry) {
  struct Case {
    Country::Index country;
    std::int32_t mode;
    bool dropped;
    std::int32_t current;
    std::int32_t best;
    std::int32_t provinceKind;
    bool placeOnly;
    std::int32_t window;
  };
  const Case cases[] = {
      {Country::kDEU, kProcessBatch, false, 0, 0, 0, false, 200000},
      {Country::kDEU, kProcessBatch, true, 0, 0, 0, false, 7},
      {Country::kDEU, kProcessBatch, false, 999999, 999999, 0, false, 200000},
      {Country::kDEU, kProcessBatch, false, 0, 1000000, 0, false, 0},
      {Country::kDEU, kProcessBatch, true, 1000000, 0, 0, false, 0},
      {Country::kDEU, kProcessFastCompletion, false, 1000000, 0, 0, false, 200000},
      {Country::kEGY, kProcessBatch, false, 1000000, 0, 3, false, 200000},
      {Country::kEGY, kProcessBatch, false, 1000000, 0, 2, false, 0},
      {Country::kCHN, kProcessBatch, false, 0, 1000000, 0, true, 200000},
      {Country::kCHN, kProcessBatch, false, 0, 1000000, 0, false, 0},
  };
  for (const Case& c : cases) {
    HookProbe p(Arguments(c.country, c.mode));
    p.m_matchState.m_i32Score = c.current;
    p.m_i32BestScore = c.best;
    p.Match(kTermProvince, 0).m_i32Kind = c.provinceKind;
    p.m_rankingSwitches.m_bPlaceOnlyCandidates = c.placeOnly ? 1 : 0;
    std::int32_t window = 7;
    EXPECT_FALSE(p.RankD(window, c.dropped));
    EXPECT_EQ(window, c.window) << c.country << " mode " << c.mode << " dropped " << c.dropped
                                << " " << c.current << "/" << c.best;
  }
}

// Only an Irish run marks its snapshots.
TEST_F(RankingAndTaiwaneseHookSlotsTest, OnlyIrelandMarksItsSnapshots) {
  for (const Country::Index country : {Country::kIRL, Country::kGBR}) {
    HookProbe p(Arguments(country, kProcessBatch));
    p.AdjustResultCount();
    EXPECT_EQ(p.marked, country == Country::kIRL ? 1 : 0) << country;
  }
}

// Taiwan: a section inside the reference's range (a lone lower number is a
// range of one) gives the input term quality 13; outside it, without a
// section on either side, or in another country, the quality stays.
TEST_F(RankingAndTaiwaneseHookSlotsTest, SectionInsideTheReferenceRangeGivesQuality13) {
  struct Case {
    Country::Index country;
    std::int64_t section;
    std::int64_t low;
    std::int64_t high;
    std::int32_t quality;
  };
  const Case cases[] = {
      {Country::kTWN, 2, 1, 3, 13}, {Country::kTWN, 1, 1, 3, 13}, {Country::kTWN, 3, 1, 3, 13},
      {Country::kTWN, 4, 1, 3, 0},  {Country::kTWN, 2, 2, 0, 13}, {Country::kTWN, 3, 2, 0, 0},
      {Country::kTWN, 0, 1, 3, 0},  {Country::kTWN, 2, 0, 3, 0},  {Country::kCHN, 2, 1, 3, 0},
  };
  for (const Case& c : cases) {
    HookProbe p(Arguments(c.country, kProcessBatch));
    InputTerm input(&allocator);
    input.m_i64SectionLow = c.section;
    SearchTerm& reference = p.Term(kTermStreet, 0, "ZHONGSHAN RD");
    reference.m_i64SectionLow = c.low;
    reference.m_i64SectionHigh = c.high;
    p.PostBoxKind(input, reference);
    EXPECT_EQ(input.m_i32QualityCode, c.quality)
        << c.country << " " << c.section << " in " << c.low << "-" << c.high;
  }
}

// The section numbers of a Taiwanese street text: after "SEC" its last
// word, with or without an upper number; the section word at the end.
TEST_F(RankingAndTaiwaneseHookSlotsTest, SectionNumbersOfAStreetText) {
  struct Case {
    Country::Index country;
    const char16_t* text;
    std::int64_t low;
    std::int64_t high;
  };
  const Case cases[] = {
      {Country::kTWN, u"ZHONGSHAN RD SEC 2-3", 2, 3},
      {Country::kTWN, u"zhongshan rd sec 2", 2, 0},
      {Country::kTWN, u"ZHONGSHAN RD SEC 2A", 0, 0},
      {Country::kTWN, u"ZHONGSHAN RD SEC", 0, 0},
      {Country::kTWN, u"3\u6BB5", 3, 0},
      {Country::kTWN, u"\u6BB5", 0, 0},
      {Country::kTWN, u"ZHONGSHAN RD 2-3", 0, 0},
      {Country::kCHN, u"ZHONGSHAN RD SEC 2-3", 0, 0},
  };
  for (const Case& c : cases) {
    HookProbe p(Arguments(c.country, kProcessBatch));
    InputTerm term(&allocator);
    p.ParseSectionNumber(term, ProcessorTesting::Wide(c.text));
    const auto row = &c - cases;
    EXPECT_EQ(term.m_i64SectionLow, c.low) << "row " << row;
    EXPECT_EQ(term.m_i64SectionHigh, c.high) << "row " << row;
  }
}

// Taiwan keeps texts 0 to 3 of the level-1 street term; without one the
// kept texts are emptied; other countries keep nothing.
TEST_F(RankingAndTaiwaneseHookSlotsTest, TaiwanKeepsTheLevelOneStreetTermTexts) {
  HookProbe p(Arguments(Country::kTWN, kProcessBatch));
  SearchTerm& street = p.Term(kTermStreet, 0, "X");
  TermText(street) = Text("ZHONGSHAN N RD");
  FullText(street) = Text("ZHONGSHAN NORTH ROAD");
  NormalizedText(street) = Text("ZHONGSHAN N");
  NormalizedKey(street) = Text("ZHONGSHANN");
  p.Term(kTermStreet, 1, "OTHER");
  p.RankC();
  EXPECT_EQ(Narrow(p.m_ausDefaultStreetTexts[0]), "ZHONGSHAN N RD");
  EXPECT_EQ(Narrow(p.m_ausDefaultStreetTexts[1]), "ZHONGSHAN NORTH ROAD");
  EXPECT_EQ(Narrow(p.m_ausDefaultStreetTexts[2]), "ZHONGSHAN N");
  EXPECT_EQ(Narrow(p.m_ausDefaultStreetTexts[3]), "ZHONGSHANN");

  HookProbe none(Arguments(Country::kTWN, kProcessBatch));
  none.m_ausDefaultStreetTexts[0] = Text("OLD");
  none.Term(kTermStreet, 1, "LEVEL TWO");
  none.RankC();
  EXPECT_TRUE(none.m_ausDefaultStreetTexts[0].IsEmpty());

  HookProbe other(Arguments(Country::kCHN, kProcessBatch));
  other.Term(kTermStreet, 0, "ZHONGSHAN");
  other.RankC();
  EXPECT_TRUE(other.m_ausDefaultStreetTexts[0].IsEmpty());
}

// Taiwan: an exact street term linked to a row-0 input term loses 5,000
// when a reference name record (last field 0) names the input text and is
// written otherwise than the term; records written as the term are passed
// over, and the conditions on the term each keep the score.
TEST_F(RankingAndTaiwaneseHookSlotsTest, ReferenceNameWrittenOtherwiseLowersAnExactTerm) {
  struct Case {
    const char* label;
    Country::Index country;
    std::int32_t score;
    const char* termText;
    std::int64_t row;
    bool linked;
    std::int64_t last;
    const char* recordText;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"written otherwise", Country::kTWN, 1000000, "ZHONGSHAN", 0, true, 0, "CHUNGSHAN", 995000},
      {"longer writing", Country::kTWN, 1000000, "ZHONGSHAN", 0, true, 0, "ZHONGSHAN1", 995000},
      {"same writing", Country::kTWN, 1000000, "ZHONGSHAN", 0, true, 0, "ZHONGSHAN", 1000000},
      {"last field set", Country::kTWN, 1000000, "ZHONGSHAN", 0, true, 7, "CHUNGSHAN", 1000000},
      {"not exact", Country::kTWN, 999999, "ZHONGSHAN", 0, true, 0, "CHUNGSHAN", 999999},
      {"empty text", Country::kTWN, 1000000, "", 0, true, 0, "CHUNGSHAN", 1000000},
      {"other row", Country::kTWN, 1000000, "ZHONGSHAN", 5, true, 0, "CHUNGSHAN", 1000000},
      {"not linked", Country::kTWN, 1000000, "ZHONGSHAN", 0, false, 0, "CHUNGSHAN", 1000000},
      {"other country", Country::kCHN, 1000000, "ZHONGSHAN", 0, true, 0, "CHUNGSHAN", 1000000},
  };
  for (const Case& c : cases) {
    HookProbe p(Arguments(c.country, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, "JHONGSHAN");
    SearchTerm& term = p.Term(kTermStreet, 0, c.termText);
    term.m_i32Score = c.score;
    if (c.linked) {
      term.m_pInputTerm = &input;
      term.m_i64InputTermRow = c.row;
      term.m_i64InputTermColumn = 0;
    }
    // A record of another name comes first and is not taken.
    p.m_referenceNameRecords.push_back({Text("OTHER"), Text("CHUNGSHAN"), 0});
    p.m_referenceNameRecords.push_back({Text("JHONGSHAN"), Text(c.recordText), c.last});
    p.IsNameParticle(term);
    EXPECT_EQ(term.m_i32Score, c.expected) << c.label;
  }
  // No records: the score stays.
  HookProbe p(Arguments(Country::kTWN, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "JHONGSHAN");
  SearchTerm& term = p.Term(kTermStreet, 0, "ZHONGSHAN");
  term.m_i32Score = 1000000;
  term.m_pInputTerm = &input;
  term.m_i64InputTermRow = 0;
  p.IsNameParticle(term);
  EXPECT_EQ(term.m_i32Score, 1000000);
}

}  // namespace
}  // namespace QV
