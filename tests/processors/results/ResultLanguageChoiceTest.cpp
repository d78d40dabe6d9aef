// The result language of a multilingual country: the entry PreferredLanguage
// names (for PRESERVE_INPUT the language the street, locality and province
// matched in, narrowed by the reference's language codes), written as the
// result's ISO3 code with its flag.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class LanguageProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::ChooseInputLanguage;
  using CountryProcessor::ChooseResultLanguage;
  using CountryProcessor::m_results;
  using CountryProcessor::m_settings;
  using CountryProcessor::m_stLanguageChoice;

  void Languages(const char* list) {
    m_settings.m_lookupWordsB.Split(Text(m_pAllocator, list), Text(m_pAllocator, "|"));
    m_settings.m_u64LanguageCount = m_settings.m_lookupWordsB.GetCount();
  }
};

std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class ResultLanguageChoiceTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<LanguageProbe> Make() {
    AddParseCandidates(1);
    auto p = std::make_unique<LanguageProbe>(Arguments(Country::kBEL, kProcessBatch));
    p->m_results.AppendNew();
    return p;
  }
  static void Matched(ElementMatch& m, std::uint64_t language) {
    m.m_i32Kind = 4;
    m.m_u64Language = language;
  }
  MatchState state{&allocator};
  CandidateReference reference{&allocator};
};

TEST_F(ResultLanguageChoiceTest, TheNamedAlternativeGivesItsCodeAndFlag) {
  struct Case {
    std::int32_t preferred;
    const char* code;
    std::int32_t flag;
  };
  const Case cases[] = {
      {ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_1")), "NLD", 0},
      {ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_2")), "FRA", 1},
      // Two languages only: nothing is written.
      {ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_3")), "", 0},
      // No English entry.
      {ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH")), "", 0},
  };
  for (const Case& c : cases) {
    result.PreferredLanguage = c.preferred;
    auto p = Make();
    p->Languages("1;NLD|2;FRA");
    p->ChooseResultLanguage(0, state, reference, false);
    EXPECT_EQ(Narrow(p->m_results[0].resultTexts[kLanguageIso3]), c.code) << c.preferred;
    EXPECT_EQ(p->m_results[0].m_i32LanguageFlag, c.flag) << c.preferred;
  }
}

// Street in language 1 and locality in language 2: the street's codes rule
// language 2 out, so the street's language stands, and the province (in
// language 3) is weighed next; its codes leave only language 3.
TEST_F(ResultLanguageChoiceTest, AStreetLanguageChoiceGoesOnToTheProvince) {
  auto p = Make();
  state.Reset();
  Matched(state.m_rows[0].m_aMatches[kTermStreet], 1);
  Matched(state.m_rows[0].m_aMatches[kTermLocality], 2);
  Matched(state.m_rows[0].m_aMatches[kTermProvince], 3);
  reference.m_ausTexts[kReferenceValuesCodes] = Text("\xA4S1001A.32");
  reference.m_ausTexts[kReferenceValuesCodes + 1] = Text("\xA4P1.5");
  EXPECT_EQ(p->ChooseInputLanguage(state, reference), 3u);
  // Without the province the street's language is the choice.
  state.m_rows[0].m_aMatches[kTermProvince].m_i32Kind = 0;
  EXPECT_EQ(p->ChooseInputLanguage(state, reference), 1u);
  // Codes that leave both the street's and the locality's language give none.
  reference.m_ausTexts[kReferenceValuesCodes] = Text("");
  EXPECT_EQ(p->ChooseInputLanguage(state, reference), 0u);
}

}  // namespace
}  // namespace QV
