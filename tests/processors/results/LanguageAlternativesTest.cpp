// Language alternatives of coded values: the alternative in the chosen
// result language written instead of the value, and the origin marks when
// nothing is written (5: an alternative exists, 14: the chosen language has
// none).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

// The tests hand ApplyLanguageAlternative a coded value with its alternatives and check whether
// one of them is written in its place. SetUp offers three languages and picks ALTERNATIVE_1, and a
// test changes the probe or the setting before it calls Apply. Apply passes pair 0 as the value at
// hand. The outcome is then read from the written entries in Result(), the origin code of the
// match and the flags of the probe. These outlive an Apply call, so a second call in one test
// starts from what the first left.
constexpr std::int32_t kAlternative3 = ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_3"));
constexpr std::int32_t kDatabase = ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
constexpr std::int32_t kAlternative1 = ValueCode(NameValue(kPreferredLanguageNamesList, "ALTERNATIVE_1"));

class LanguageAlternativesTest : public ValueWriterFixture {
 protected:
  void SetUp() override {
    ValueWriterFixture::SetUp();
    probe->m_stLanguageAlternativeCount = 3;
    result.PreferredLanguage = kAlternative1;
  }
  // The pairs "value|code" in order; the first is the value written.
  bool Apply(std::int32_t kind, std::initializer_list<std::pair<const char*, const char*>> pairs) {
    // The lists are members, so a second Apply in the same test would otherwise still see the
    // pairs of the first.
    values.clear();
    codes.clear();
    for (const auto& p : pairs) {
      values.push_back(Text(p.first));
      codes.push_back(Text(p.second));
    }
    // values[0] is read here, so a call needs at least one pair.
    return probe->ApplyLanguageAlternative(state, values[0], values, codes, 0, kind, 0);
  }
  std::vector<UniString> values;
  std::vector<UniString> codes;
};

TEST_F(LanguageAlternativesTest, TooFewLanguagesAnswerFalseUnmarked) {
  probe->m_stLanguageChoice = 2;
  probe->m_stLanguageAlternativeCount = 1;
  EXPECT_FALSE(Apply(kTermLocality, {{"BIEL___", "L111"}, {"BIENNE", "A132"}}));
  // ALTERNATIVE_1 was refused with a count of 1. Now ALTERNATIVE_3 is refused with a count of 2,
  // so the count needed depends on the setting.
  probe->m_stLanguageAlternativeCount = 2;
  result.PreferredLanguage = kAlternative3;
  EXPECT_FALSE(Apply(kTermLocality, {{"BIEL___", "L111"}, {"BIENNE", "A132"}}));
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 0);
  EXPECT_EQ(Result().localityEntries.Count(), 0u);
}

TEST_F(LanguageAlternativesTest, ValueAlreadyInTheChosenLanguage) {
  probe->m_stLanguageChoice = 2;
  // The value's own code ends in 2 like the choice, so it stands although the RUE pair ends in 2
  // as well: the language counts as assigned and nothing is written.
  EXPECT_FALSE(Apply(kTermStreet, {{"__HAUPTSTRASSE__", "S1012"}, {"__RUE__", "A132"}}));
  EXPECT_EQ(probe->m_bLanguageAssigned, 1);
  EXPECT_EQ(Result().GetStreetCount(), 0u);
}

TEST_F(LanguageAlternativesTest, ChosenAlternativeIsWrittenForALocality) {
  probe->m_stLanguageChoice = 2;
  // BIEL_ _X under A131 is passed over and BIENNE under A132 taken, as the last digit has to equal
  // the choice of 2.
  EXPECT_TRUE(Apply(kTermLocality, {{"BIEL___", "L111"}, {"BIEL_ _X", "A131"}, {"BIENNE__", "A132"}}));
  ASSERT_EQ(Result().localityEntries.Count(), 1u);
  EXPECT_EQ(Narrow(Result().GetLocalityElementList(0, 1).JoinText()), "BIENNE");
  EXPECT_EQ(probe->m_stAssignedLanguage, 2u);  // the code passed on carries the language 2
  EXPECT_EQ(probe->m_bCorrectionApplied, 1);
}

TEST_F(LanguageAlternativesTest, MissingChosenLanguageMarksOrigin14) {
  probe->m_stLanguageChoice = 3;
  EXPECT_FALSE(Apply(kTermLocality, {{"BIEL___", "L111"}, {"BIENNE__", "A132"}}));
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 14);
  EXPECT_EQ(Result().localityEntries.Count(), 0u);
}

TEST_F(LanguageAlternativesTest, DatabaseLanguageOnlyMarksAlternatives) {
  result.PreferredLanguage = kDatabase;
  EXPECT_FALSE(Apply(kTermLocality, {{"BIEL___", "L111"}, {"BIENNE__", "A132"}}));
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 5);
  // Takes back the 5 of the first call, so that the 0 below is the answer of the second, whose
  // other pair has the code S11 and does not count as an alternative.
  Match(0, kTermLocality).m_i32OriginCode = 0;
  EXPECT_FALSE(Apply(kTermLocality, {{"BIEL___", "L111"}, {"X", "S11"}}));
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 0);
  EXPECT_EQ(Result().localityEntries.Count(), 0u);
}

TEST_F(LanguageAlternativesTest, ProvinceAndSubBuildingForms) {
  probe->m_stLanguageChoice = 2;
  EXPECT_TRUE(Apply(kTermProvince, {{"_NORTE__7", "P111"}, {"NORD__", "A132"}}));
  ASSERT_EQ(Result().provinceEntries.Count(), 1u);
  EXPECT_EQ(Narrow(Result().GetProvinceElementList(0, 5).JoinText()), "NORD");
  // NORD__ holds no 7, so this list comes from the replaced value _NORTE__7: the alternative gives
  // the name and the rest is kept.
  EXPECT_EQ(Narrow(Result().GetProvinceElementList(0, 2).JoinText()), "7");

  EXPECT_TRUE(Apply(kTermSubBuilding, {{"APT_1__", "U101"}, {"a_b_c_d_e", "A132"}}));
  ASSERT_EQ(Result().subBuildingEntries.Count(), 1u);
  // Of the five parts a_b_c_d_e the first goes to list 2, the middle three together to list 1 and
  // the last to list 3.
  EXPECT_EQ(Narrow(Result().GetSubBuildingElementList(0, 2).JoinText()), "a");
  EXPECT_EQ(Narrow(Result().GetSubBuildingElementList(0, 1).JoinText()), "bcd");
  EXPECT_EQ(Narrow(Result().GetSubBuildingElementList(0, 3).JoinText()), "e");
  EXPECT_EQ(probe->GetStatus(), 0);
}

}  // namespace
}  // namespace QV
