// The term-pattern, candidate-set and delegating slots reach their base
// bodies: which texts of an input term get variant patterns, which rows
// give the default search tokens, the candidate-set flags and sets after
// the ranking, and the result steps handed to the result building.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/processors/results/ValueWriterTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class PatternProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bStreetPatternFlag;
  using CountryProcessor::m_bThaiPatternFlag;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_results;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tokenRows;
  using CountryProcessor::m_ui16ReferenceOptions;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_ui8CandidateSetFlags;
};

using TermPatternHookSlotsTest = CountryProcessorFixture;

// The texts of a term as the pattern choice reads them: text 0 the entry
// text, text 1 the full text, text 2 the normalised text, text 3 the key.
struct TermTexts {
  const char* text0;
  const char* text1;
  const char* text2;
  const char* text3;
};

void SetTexts(InputTerm& term, const TermTexts& t) {
  TermText(term) = Text(t.text0);
  FullText(term) = Text(t.text1);
  NormalizedText(term) = Text(t.text2);
  NormalizedKey(term) = Text(t.text3);
}

// Patterns of the rows 0, 2 and 3 of multi-word texts, Korean texts of one
// word from text 2, and the street-row rules of Taiwan, Armenia and
// Thailand; the pattern flags record the street row.
TEST_F(TermPatternHookSlotsTest, InputTermPatternsByCountryAndRow) {
  struct Case {
    Country::Index country;
    std::int64_t row;
    TermTexts texts;
    const char* pattern;
    std::uint8_t streetFlag;
    std::uint8_t thaiFlag;
  };
  const Case cases[] = {
      {Country::kGBR, kTermStreet, {"X", "FIFTH AVENUE", "", ""}, "5", 1, 0},
      {Country::kGBR, kTermBuilding, {"X", "FIFTH AVENUE", "", ""}, "5", 0, 0},
      {Country::kGBR, kTermOrganization, {"X", "FIFTH AVENUE", "", ""}, "", 0, 0},
      {Country::kGBR, kTermStreet, {"X", "AVENUE5", "FIFTH AVENUE", ""}, "", 0, 0},
      {Country::kGBR, kTermStreet, {"X", "", "FIFTH AVENUE", ""}, "5", 1, 0},
      {Country::kGBR, kTermStreet, {"X", "", "AVENUE5", ""}, "", 0, 0},
      {Country::kKOR, kTermSubBuilding, {"X", "SEJONGRO12", "SEJONGRO34", ""}, "34", 0, 0},
      {Country::kKOR, kTermStreet, {"X", "", "SEJONGRO34", ""}, "34", 1, 0},
      {Country::kTWN, kTermStreet, {"X", "ZHONGSHAN 12", "", ""}, "12", 1, 0},
      {Country::kTWN, kTermBuilding, {"X", "ZHONGSHAN 12", "", ""}, "", 0, 0},
      {Country::kARM, kTermStreet, {"X", "MASHTOTS 12", "", ""}, "12", 1, 0},
      {Country::kARM, kTermStreet, {"X", "12", "", ""}, "", 0, 0},
      {Country::kTHA, kTermStreet, {"123/45 MOO 6", "SUKHUMVIT 34", "", ""}, "123/45", 0, 1},
      {Country::kTHA, kTermStreet, {"123/45 MOO 6", "SUKHUMVIT", "", ""}, "", 0, 0},
      {Country::kDEU, kTermStreet, {"X", "ERSTE STRASSE 5", "", ""}, "", 0, 0},
  };
  for (const Case& c : cases) {
    PatternProbe p(Arguments(c.country, kProcessBatch));
    InputTerm term(&allocator);
    SetTexts(term, c.texts);
    p.InputTermVariantPatterns(term, c.row);
    const std::string label = std::to_string(c.country) + "/" + std::to_string(c.row) + " " +
                              c.texts.text1 + "|" + c.texts.text2;
    EXPECT_EQ(Narrow(term.m_usPattern1), c.pattern) << label;
    EXPECT_EQ(p.m_bStreetPatternFlag, c.streetFlag) << label;
    EXPECT_EQ(p.m_bThaiPatternFlag, c.thaiFlag) << label;
  }
}

// A run's term preparation reaches the pattern choice: the stored street
// term carries the patterns of its text.
TEST_F(TermPatternHookSlotsTest, RegisteredStreetTermCarriesItsPatterns) {
  PatternProbe p(Arguments(Country::kGBR, kProcessBatch));
  InputTerm term(&allocator);
  SetTexts(term, {"FIFTH AVENUE", "FIFTH AVENUE", "FIFTH AVENUE", "FIFTH AVENUE"});
  term.m_i64Level = 1;
  const std::int64_t column = p.RegisterCandidateTerm(term, kTermStreet, 0);
  ASSERT_GE(column, 0);
  const InputTerm& stored = p.m_inputTermRows[kTermStreet][static_cast<std::uint64_t>(column)];
  EXPECT_EQ(Narrow(stored.m_usPattern1), "5");
  EXPECT_EQ(p.m_bStreetPatternFlag, 1);
}

// The street keyword patterns: multi-word texts (or text 2 when text 1 is
// empty), Armenian one-word texts, any Korean text, the Thai key.
TEST_F(TermPatternHookSlotsTest, StreetTermPatternsByCountry) {
  struct Case {
    Country::Index country;
    TermTexts texts;
    const char* pattern;
  };
  const Case cases[] = {
      {Country::kGBR, {"X", "FIFTH AVENUE", "", ""}, "5"},
      {Country::kGBR, {"X", "", "FIFTH AVENUE", ""}, "5"},
      {Country::kGBR, {"X", "AVENUE5", "FIFTH AVENUE", ""}, ""},
      {Country::kARM, {"X", "12", "", ""}, "12"},
      {Country::kARM, {"X", "MASHTOTS 12", "", ""}, ""},
      {Country::kKOR, {"X", "SEJONGRO12", "", ""}, "12"},
      {Country::kTHA, {"X", "SUKHUMVIT 34", "", "123/45 MOO 6"}, "123/45"},
      {Country::kDEU, {"X", "ERSTE STRASSE 5", "", ""}, ""},
  };
  for (const Case& c : cases) {
    PatternProbe p(Arguments(c.country, kProcessBatch));
    InputTerm term(&allocator);
    SetTexts(term, c.texts);
    p.KeywordTermVariantPatterns(term);
    EXPECT_EQ(Narrow(term.m_usPattern1), c.pattern) << c.country << " " << c.texts.text1;
  }
}

// The default search tokens come from the building row, from the street,
// sub-building and organisation rows by reference option, and from the
// street and organisation rows when nothing else gave a token.
TEST_F(TermPatternHookSlotsTest, DefaultSearchTokensByRowAndOption) {
  struct Case {
    std::uint16_t options;
    bool building;
    std::uint64_t rowMask;  // bit r: a token of row r
  };
  const Case cases[] = {
      {0, true, 1u << kTermBuilding},
      {0x40, true, (1u << kTermStreet) | (1u << kTermBuilding)},
      {0x200 | 0x400, true,
       (1u << kTermBuilding) | (1u << kTermSubBuilding) | (1u << kTermOrganization)},
      {0, false, (1u << kTermStreet) | (1u << kTermOrganization)},
  };
  for (const Case& c : cases) {
    PatternProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_ui16ReferenceOptions = c.options;
    p.AddInput(kTermStreet, "HAUPTSTRASSE");
    if (c.building) p.AddInput(kTermBuilding, "RATHAUS");
    p.AddInput(kTermSubBuilding, "WOHNUNG");
    p.AddInput(kTermOrganization, "STADTWERKE");
    p.AddCityStateTerms();
    std::uint64_t rows = 0;
    for (std::uint64_t i = 0; i < p.m_tokenRows.Count(); ++i) rows |= 1u << p.m_tokenRows[i];
    EXPECT_EQ(rows, c.rowMask) << c.options << " " << c.building;
    EXPECT_NE(p.m_tlSearchTokens.Count(), 0u);
  }
}

// A postal code three characters short of the country's length asks for
// the prefix sets; India never uses the sets after the ranking; Singapore
// builds the postal-code sets unless street-side terms were given.
TEST_F(TermPatternHookSlotsTest, CandidateSetsAfterTheRanking) {
  struct Case {
    Country::Index country;
    const char* postal;
    std::uint32_t summary;
    std::uint8_t flags;
    bool answer;
  };
  const Case cases[] = {
      {Country::kDEU, "12", 0, 2, false},
      {Country::kDEU, "123", 0, 1, false},
      {Country::kDEU, nullptr, 0, 1, false},
      {Country::kIND, "12", 0, 1, false},
      {Country::kSGP, "12", 0x1, 2, false},
      {Country::kSGP, "12", 0, 2, true},
  };
  for (const Case& c : cases) {
    PatternProbe p(Arguments(c.country, kProcessBatch));
    p.m_bPostalCodeLength = 5;
    p.m_ui8CandidateSetFlags = 1;
    p.m_ui32TermSummary = c.summary;
    if (c.postal != nullptr) p.AddInput(kTermPostalCode, c.postal);
    EXPECT_EQ(p.SkipsResultMerging(), c.answer) << c.country << " " << (c.postal ? c.postal : "-");
    EXPECT_EQ(p.m_ui8CandidateSetFlags, c.flags) << c.country;
  }
}

// Colombia hands its multi-word street keywords, and after the ranking
// every street input term, to the Colombian street-term preparation; the
// other countries never do, and the sets answer stays false.
class ColombianProbe : public PatternProbe {
 public:
  using PatternProbe::PatternProbe;
  int prepared = 0;
  void PrepareColombianStreetTerm(InputTerm& /*term*/) override { ++prepared; }
};

TEST_F(TermPatternHookSlotsTest, ColombianStreetTermsArePrepared) {
  struct Case {
    Country::Index country;
    const char* text1;
    int keyword;
  };
  const Case cases[] = {
      {Country::kCOL, "CALLE 26", 1},
      {Country::kCOL, "CALLE26", 0},
      {Country::kGBR, "FIFTH AVENUE", 0},
  };
  for (const Case& c : cases) {
    ColombianProbe p(Arguments(c.country, kProcessBatch));
    InputTerm term(&allocator);
    SetTexts(term, {"X", c.text1, "", ""});
    p.KeywordTermVariantPatterns(term);
    EXPECT_EQ(p.prepared, c.keyword) << c.country << " " << c.text1;
  }
  for (const Country::Index country : {Country::kCOL, Country::kGBR}) {
    ColombianProbe p(Arguments(country, kProcessBatch));
    p.AddInput(kTermStreet, "CALLE 26");
    p.AddInput(kTermStreet, "CARRERA 7");
    p.AddInput(kTermBuilding, "TORRE A");
    EXPECT_FALSE(p.SkipsResultMerging()) << country;
    EXPECT_EQ(p.prepared, country == Country::kCOL ? 2 : 0) << country;
  }
}

class DelegatingSlotsTest : public ProcessorTesting::ValueWriterFixture {};

// Result slot 0 is prepared from the state's current candidate,
// and only Italy releases the upper street
// levels of a result.
TEST_F(DelegatingSlotsTest, ResultSlotAndItalianStreetLevels) {
  probe->m_results.Clear();
  state.m_stCurrentCandidate = 0;
  probe->PrepareResult(state);
  ASSERT_EQ(probe->m_results.Count(), 1u);
  ASSERT_EQ(Result().GetStreetCount(), 1u);
  EXPECT_EQ(Narrow(Result().GetStreetElementList(0, 2).JoinText()), "STREET 0");

  for (const auto& [country, streets] :
       {std::pair{Country::kITA, 1u}, std::pair{Country::kDEU, 2u}}) {
    Make(country);
    for (std::uint32_t level : {0x1u, 0x2u}) {
      Result().SetStreetElementListText(Result().AddStreetEntry(level, 0, 0), 2, Text("VIA ROMA"));
    }
    CandidateAttributes snapshot(&allocator);
    probe->PrepareStreetLevels(Result(), state, snapshot);
    EXPECT_EQ(Result().GetStreetCount(), streets) << country;
    EXPECT_EQ(Result().residueEntries.Count(), 2u - streets) << country;
  }
}

}  // namespace
}  // namespace QV
