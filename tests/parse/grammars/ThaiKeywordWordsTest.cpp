/*
 * Checks the Thai address keyword tests, which come in two kinds. The prefix tests take plain
 * text, answer with a bool and, for most designator kinds, write a keyword code to an out
 * parameter. The village number and area tests take token ranges, so their inputs go through
 * TokenText first. The same inputs are tried under other countries too, since the keywords count
 * for Thailand and not for Laos or Germany.
 */
#include "parse/grammars/ThaiKeywordWords.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;

// Thai words whose pass-38 forms are keywords of the lists.
const std::u16string kTambon = u"\u0E15\u0E33\u0E1A\u0E25";      // ta°bl, district 1
const std::u16string kAmphoe = u"\u0E2D\u0E33\u0E40\u0E20\u0E2D";  // xa°ep¸hx, district 2
const std::u16string kThanon = u"\u0E16\u0E19\u0E19";             // t¯hnn, road 3
const std::u16string kBorisat = u"\u0E1A\u0E23\u0E34\u0E29\u0E31\u0E17";  // organisation 4
const std::u16string kChangwat = u"\u0E08\u0E31\u0E07\u0E2B\u0E27\u0E31\u0E14";  // province
const std::u16string kMoo = u"\u0E2B\u0E21\u0E39\u0E48";         // h¯mu¯`, village number

TEST(ThaiKeywordWordsTest, PrefixTestsReportTheLongestKeyword) {
  std::int32_t matched = 0;
  std::int32_t code = 0;
  // Road: t¯h (1) and t¯hnn (3) both begin the word: the longer reports.
  EXPECT_TRUE(MatchThaiRoadPrefix(U16(kThanon + u"\u0E2A\u0E38\u0E02"), Country::kTHA, matched, code));
  EXPECT_EQ(matched, 1);
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(MatchThaiDistrictPrefix(U16(kTambon), Country::kTHA, code));
  EXPECT_EQ(code, 1);
  // The blank in front and the name glued on behind do not hinder the match, and the code is still
  // 2.
  EXPECT_TRUE(MatchThaiDistrictPrefix(U16(u" " + kAmphoe + u"\u0E40\u0E21\u0E37\u0E2D\u0E07"),
                                      Country::kTHA, code));
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(MatchThaiOrganisationPrefix(U16(kBorisat), Country::kTHA, matched, code));
  EXPECT_EQ(code, 4);
  EXPECT_TRUE(HasThaiProvincePrefix(U16(kChangwat), Country::kTHA));
  // Latin organisation keywords: "bck" (3) after "bc" (2).
  EXPECT_TRUE(MatchThaiOrganisationPrefix(U16(u"bck x"), Country::kTHA, matched, code));
  EXPECT_EQ(code, 3);
  // A Latin spelling in mixed case passes, with another word following it.
  EXPECT_TRUE(HasThaiVillagePrefix(U16(u"Mooban Sukhothai"), Country::kTHA));
  EXPECT_TRUE(MatchThaiBuildingPrefix(U16(u"khxnod"), Country::kTHA, matched, code));
  EXPECT_EQ(code, 5);
}

TEST(ThaiKeywordWordsTest, OtherCountriesAndMissesLeaveOutputs) {
  // Both outputs start at 7, a value that neither a hit above nor a reset to 0 would leave, so the
  // checks after the three misses prove that nothing was written.
  std::int32_t matched = 7;
  std::int32_t code = 7;
  EXPECT_FALSE(MatchThaiRoadPrefix(U16(kThanon), Country::kLAO, matched, code));
  EXPECT_FALSE(MatchThaiRoadPrefix(U16(u"xyz"), Country::kTHA, matched, code));
  EXPECT_FALSE(MatchThaiRoadPrefix(U16(u""), Country::kTHA, matched, code));
  EXPECT_EQ(matched, 7);
  EXPECT_EQ(code, 7);
  EXPECT_FALSE(HasThaiProvincePrefix(U16(kChangwat), Country::kDEU));
}

TEST(ThaiKeywordWordsTest, VillageNumberWords) {
  // The range has to be the village word alone: "MOO" passes, while "MOO 5" fails because of the
  // number after it.
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool expected;
  } cases[] = {{Country::kTHA, u"\u0E21.", true}, {Country::kTHA, kMoo, true},
               {Country::kTHA, u"MOO", true},     {Country::kTHA, u"moo", true},
               {Country::kTHA, u"M00", false},    // digits with letters
               {Country::kTHA, u"12", false},     {Country::kTHA, u"MOO 5", false},
               {Country::kLAO, u"MOO", false},    {Country::kTHA, u"SOI", false}};
  for (const Case& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    // The word test and the range test must agree on each case.
    EXPECT_EQ(IsThaiVillageNumberWord(t.Range(), nullptr, nullptr), c.expected) << Narrow(c.text);
    EXPECT_EQ(IsThaiVillageNumberRange(t.Range(), nullptr, nullptr), c.expected) << Narrow(c.text);
  }
}

TEST(ThaiKeywordWordsTest, AreaClassification) {
  TokenText district(Country::kTHA);
  district.Add(kTambon + u"\u0E1A\u0E32\u0E07");
  // The district word is recognised with a name glued to it and gives 1, the code that the
  // district prefix test reports for the same word. The Latin spelling below gives 0.
  EXPECT_EQ(ClassifyThaiAreaRange(district.Range()), 1);
  TokenText latin(Country::kTHA);
  latin.Add(u"TAMBON");
  EXPECT_EQ(ClassifyThaiAreaRange(latin.Range()), 0);
}

}  // namespace
}  // namespace QV
