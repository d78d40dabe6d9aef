/*
 * Checks how ordinal suffixes are recognised at a given position, as a word of their own and
 * behind a number, and which words mark a unit. Suffixes and markers depend on the country, so
 * many rows repeat a text with another country and the opposite answer. The last test ties this to
 * tokenizing: a suffix known to the country stays joined to its number.
 */
#include "parse/grammars/OrdinalSuffixWords.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Aliases;
using keywordtest::Narrow;
using keywordtest::RealEntry;
using keywordtest::TokenText;
using keywordtest::U16;

TEST(OrdinalSuffixWordsTest, SuffixAt) {
  struct Case {
    std::int32_t country;
    std::u16string word;
    // Index of the character where the suffix must begin: in "21ST" the digits fill 0 and 1, so it
    // is 2. A start beyond the end, such as 5 in "ST", gives false.
    std::uint32_t from;
    bool expected;
  } cases[] = {
      {Country::kGBR, u"21ST", 2, true},       {Country::kGBR, u"21ST.", 2, true},
      {Country::kGBR, u"21STE", 2, false},     {Country::kUSA, u"2ND", 1, true},
      {Country::kGBR, u"2ND", 1, true},        {Country::kFRA, u"2ND", 1, false},
      {Country::kFRA, u"3EME", 1, true},       {Country::kGBR, u"3EME", 1, false},
      {Country::kDEU, u"5TE", 1, true},        {Country::kAUT, u"5TE", 1, true},
      {Country::kCHE, u"5TER", 1, true},       {Country::kBRA, u"1O.", 1, true},
      {Country::kPRT, u"1\u00BA", 1, true},    {Country::kESP, u"1\u00AA", 1, true},
      {Country::kGBR, u"1\u00AA", 1, true},    {Country::kPRT, u"1\u00AA", 1, false},
      {Country::kMEX, u"1PRIMER", 1, true},    {Country::kBEL, u"2E", 1, true},
      {Country::kGBR, u"", 0, false},          {Country::kGBR, u"ST", 5, false},
      // The suffix must stand at `from`, not further on.
      {Country::kBRA, u"1XO.", 1, false},      {Country::kGBR, u"2XST", 1, false},
  };
  for (const Case& c : cases) {
    // The suffix must also end the word, apart from a closing dot: "21ST." passes and "21STE"
    // fails.
    EXPECT_EQ(IsOrdinalSuffixAt(U16(c.word), c.country, c.from), c.expected)
        << Narrow(c.word) << " " << c.country;
  }
}

TEST(OrdinalSuffixWordsTest, SuffixWordAndNumbers) {
  for (std::int32_t country : {Country::kGBR, Country::kFRA, Country::kTHA}) {
    // A lone dot is a suffix in all three countries, and the last argument, 0 or 7, makes no
    // difference to it.
    EXPECT_TRUE(IsOrdinalSuffixWord(U16(u"."), country, 0));
    EXPECT_TRUE(IsOrdinalSuffixWord(U16(u"."), country, 7));
    EXPECT_FALSE(IsOrdinalSuffixWord(U16(u""), country, 0));
  }
  EXPECT_TRUE(IsOrdinalSuffixWord(U16(u"TH"), Country::kIRL, 0));
  EXPECT_FALSE(IsOrdinalSuffixWord(U16(u"TH"), Country::kFRA, 0));

  // Both parts are needed: "123" lacks a suffix and "ST" lacks a number. U+FF12 and U+FF11 are the
  // fullwidth digits 2 and 1, so the last row reads as 21ST.
  struct Case {
    std::int32_t country;
    std::u16string word;
    bool expected;
  } cases[] = {{Country::kARG, u"12BIS", true}, {Country::kESP, u"12BIS", true},
               {Country::kFRA, u"12BIS", false}, {Country::kGBR, u"123", false},
               {Country::kGBR, u"ST", false},    {Country::kGBR, u"", false},
               {Country::kGBR, u"21ST", true},   {Country::kGBR, u"\uFF12\uFF11ST", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumberWithOrdinalSuffix(U16(c.word), c.country), c.expected) << Narrow(c.word);
  }
}

TEST(OrdinalSuffixWordsTest, UnitMarkers) {
  // A single letter marks a unit only in some countries: Z passes for AUT and CHE but not DEU, M
  // for POL but not AUS.
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool expected;
  } cases[] = {{Country::kAUT, u"Z", true},   {Country::kCHE, u"Z", true},
               {Country::kDEU, u"Z", false},  {Country::kHKG, u"F", true},
               {Country::kPOL, u"M", true},   {Country::kAUS, u"M", false},
               {Country::kAUS, u"VLLA", true}, {Country::kALB, u"P", true},
               {Country::kGBR, u"APT", true},  {Country::kSGP, u"#", true}};
  for (const Case& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    EXPECT_EQ(IsUnitMarkerToken(t.Whole(), nullptr, nullptr), c.expected)
        << Narrow(c.text) << " " << c.country;
  }
}

TEST(OrdinalSuffixWordsTest, TheTokenizerJoinsANumberAndItsSuffix) {
  // EME is a French suffix, so "3EME" stays one unit and the text has two. For GBR it splits into
  // 3, EME and ETAGE.
  TokenText fra(Country::kFRA);
  fra.Add(u"3EME ETAGE");
  EXPECT_EQ(fra.Whole().GetUnitCount(), 2u);
  TokenText gbr(Country::kGBR);
  gbr.Add(u"3EME ETAGE");
  EXPECT_EQ(gbr.Whole().GetUnitCount(), 3u);
}

}  // namespace
}  // namespace QV
