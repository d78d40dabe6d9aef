// The country step before a reference sub-entry is matched, through its
// slot: the post-office value and its care-of exception, the Swiss
// "POSTFACH" reset, the second street score.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class FetchProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bPostBoxReferenceFlag;
  using CountryProcessor::m_i32PostOfficeValue;
  using CountryProcessor::m_i32SecondStreetScore;
  using CountryProcessor::RecordReferenceMatch;
};

using CountryReferenceFetchTest = CountryProcessorFixture;

// A post-office value becomes the postal match's score (20,000 less at
// quality 7) with the locality result's kind and quality; an Australian
// or New Zealand care-of text drops the value instead.
TEST_F(CountryReferenceFetchTest, PostOfficeValueScoresThePostalMatch) {
  struct Case {
    Country::Index country;
    const char* text;
    std::int32_t quality;
    std::int32_t value;
    std::int32_t score;
    std::int32_t kind;
    std::int32_t quality2;
    std::int32_t valueAfter;
  };
  const Case cases[] = {
      {Country::kDEU, "10115", 9, 700000, 700000, 3, 11, 700000},
      {Country::kDEU, "10115", 7, 700000, 680000, 3, 11, 700000},
      {Country::kDEU, "10115", 7, 20000, 20000, 3, 11, 20000},
      {Country::kDEU, "10115", 9, 0, 5, 1, 9, 0},
      {Country::kAUS, "CARE PO BOX", 9, 700000, 5, 1, 9, 0},
      {Country::kNZL, "CPA 12", 9, 700000, 5, 1, 9, 0},
      {Country::kNZL, "CMA", 9, 700000, 5, 1, 9, 0},
      {Country::kAUS, "PO BOX 12", 9, 700000, 700000, 3, 11, 700000},
      {Country::kDEU, "CARE PO BOX", 9, 700000, 700000, 3, 11, 700000},
  };
  for (const Case& c : cases) {
    FetchProbe p(Arguments(c.country, kProcessBatch));
    p.EnsureMatchRows(0);
    ElementMatch& postal = p.m_matchState.m_emPostalCode;
    postal.m_usText = Text(c.text);
    postal.m_i32Quality = c.quality;
    postal.m_i32Kind = 1;
    postal.m_i32Score = 5;
    ElementResult& area = p.m_matchState.m_aResults[2];
    area.m_i32Kind = 3;
    area.m_i32Quality = 11;
    p.m_i32PostOfficeValue = c.value;
    p.ReadCareOfWords(0);
    EXPECT_EQ(postal.m_i32Score, c.score) << c.country << " " << c.text << " " << c.value;
    EXPECT_EQ(postal.m_i32Kind, c.kind) << c.country << " " << c.text;
    EXPECT_EQ(postal.m_i32Quality, c.score == 5 ? c.quality : c.quality2) << c.country;
    EXPECT_EQ(p.m_i32PostOfficeValue, c.valueAfter) << c.country << " " << c.text;
  }
}

// CHE: "POSTFACH" under the post-box flag, with a postal match of quality
// above 6 and kind above 2 and no locality reference, resets the locality
// result; each condition missing keeps it.
TEST_F(CountryReferenceFetchTest, SwissPostBoxResetsTheLocalityResult) {
  struct Case {
    const char* label;
    Country::Index country;
    std::uint8_t flag;
    const char* text;
    std::int32_t quality;
    std::int32_t kind;
    std::int32_t localityIndex;
    bool reset;
  };
  const Case cases[] = {
      {"all hold", Country::kCHE, 1, "POSTFACH 12", 7, 3, -1, true},
      {"no flag", Country::kCHE, 0, "POSTFACH 12", 7, 3, -1, false},
      {"other text", Country::kCHE, 1, "8001", 7, 3, -1, false},
      {"quality 6", Country::kCHE, 1, "POSTFACH 12", 6, 3, -1, false},
      {"kind 2", Country::kCHE, 1, "POSTFACH 12", 7, 2, -1, false},
      {"locality reference", Country::kCHE, 1, "POSTFACH 12", 7, 3, 4, false},
      {"other country", Country::kAUT, 1, "POSTFACH 12", 7, 3, -1, false},
  };
  for (const Case& c : cases) {
    FetchProbe p(Arguments(c.country, kProcessBatch));
    p.EnsureMatchRows(0);
    p.m_bPostBoxReferenceFlag = c.flag;
    ElementMatch& postal = p.m_matchState.m_emPostalCode;
    postal.m_usText = Text(c.text);
    postal.m_i32Quality = c.quality;
    postal.m_i32Kind = c.kind;
    p.Match(kTermLocality, 0).m_i32Index = c.localityIndex;
    ElementResult& area = p.m_matchState.m_aResults[2];
    area.m_i32Kind = 3;
    area.m_i32Quality = 11;
    p.ReadCareOfWords(0);
    EXPECT_EQ(area.m_i32Quality, c.reset ? 0 : 11) << c.label;
    EXPECT_EQ(area.m_i32Kind, c.reset ? 0 : 3) << c.label;
  }
}

// A second street score goes to the street of row 1 when the state has it.
TEST_F(CountryReferenceFetchTest, SecondStreetScoreGoesToRowOne) {
  FetchProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.EnsureMatchRows(1);
  p.Match(kTermStreet, 0).m_i32Score = 1;
  p.Match(kTermStreet, 1).m_i32Score = 2;
  p.m_i32SecondStreetScore = 640000;
  p.ReadCareOfWords(0);
  EXPECT_EQ(p.Match(kTermStreet, 0).m_i32Score, 1);
  EXPECT_EQ(p.Match(kTermStreet, 1).m_i32Score, 640000);

  FetchProbe single(Arguments(Country::kDEU, kProcessBatch));
  single.EnsureMatchRows(0);
  single.m_i32SecondStreetScore = 640000;
  single.ReadCareOfWords(0);
  EXPECT_EQ(single.m_matchState.m_rows.Count(), 1u);
  EXPECT_EQ(single.Match(kTermStreet, 0).m_i32Score, 0);
}

// The recording of a reference match runs the step first: the recorded
// state carries the post-office score.
TEST_F(CountryReferenceFetchTest, RecordingAMatchAppliesThePostOfficeValue) {
  FetchProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.EnsureMatchRows(0);
  ElementMatch& postal = p.m_matchState.m_emPostalCode;
  postal.m_usText = Text("10115");
  postal.m_i32Quality = 9;
  postal.m_i32Score = 5;
  p.m_matchState.m_aResults[2].m_i32Kind = 3;
  p.m_matchState.m_aResults[2].m_i32Quality = 11;
  p.m_i32PostOfficeValue = 700000;
  ProcessorSnapshot snapshot(&allocator);
  p.RecordReferenceMatch(snapshot, 0);
  EXPECT_EQ(postal.m_i32Score, 700000);
  EXPECT_EQ(postal.m_i32Quality, 11);
}

}  // namespace
}  // namespace QV
