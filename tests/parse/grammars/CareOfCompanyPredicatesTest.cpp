/*
 * Runs the predicates that decide whether a stretch of tokens is a care-of marker, a company word
 * or the name of its own country, and checks the province word guard and the keys of keyword table
 * 14 beside them. Where tokens are needed, a text is loaded into a fresh TokenText built for one
 * country, and the predicate gets a segment or range of it. The predicate is told no country
 * itself, so the one given to TokenText decides the answer. The two further arguments of the token
 * predicates are null throughout.
 */
#include "parse/grammars/CareOfCompanyPredicates.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;

// The slash and the hyphen are separators, not tokens. "C/O SMITH" gives C, O and SMITH, so its
// marker is two tokens, while in "C/- SMITH" the marker is the one token C with the separators
// behind it. CO without a slash is refused, so a change that drops separators from the decision
// breaks these rows.
TEST(CareOfCompanyPredicatesTest, CareOfMarkers) {
  struct Case {
    std::u16string text;
    std::uint64_t tokens;  // the segment: the first tokens
    bool expected;
  } cases[] = {
      {u"C/O SMITH", 2, true},  {u"C\\O SMITH", 2, true}, {u"C/ SMITH", 1, true},
      {u"C/- SMITH", 1, true},  {u"C / - SMITH", 1, true},
      {u"CO SMITH", 1, false},  {u"ATTN SMITH", 1, true},  {u"SMITH", 1, false},
  };
  for (const Case& c : cases) {
    TokenText t(Country::kAUS);
    t.Add(c.text);
    // The segment stops before SMITH, so the marker is judged without the name that follows it.
    EXPECT_EQ(IsCareOfToken(t.Tokens(0, c.tokens), nullptr, nullptr), c.expected) << Narrow(c.text);
  }
}

// The two lists overlap but are asked separately: SA is in both, GMBH only in the company list.
// "C. O" is two tokens and still matches, because the comparison uses their joined text. HOSIPITAL
// and HOSPITAL are different words here, the first accepted and the second not, so one spelling
// cannot be swapped for the other.
TEST(CareOfCompanyPredicatesTest, AbbreviationAndCompanyListsCompareJoinedDictionaryTexts) {
  struct Case {
    std::u16string text;
    bool careOf;
    bool company;
  } cases[] = {{u"C. O", true, true},   {u"SA", true, true},   {u"GMBH", false, true},
               {u"PLC", false, true},   {u"HOSIPITAL", false, true}, {u"HOSPITAL", false, false},
               {u"SMITH", false, false}};
  for (const Case& c : cases) {
    TokenText t(Country::kGBR);
    t.Add(c.text);
    EXPECT_EQ(IsCareOfAbbreviationToken(t.Whole(), nullptr, nullptr), c.careOf) << Narrow(c.text);
    EXPECT_EQ(IsCompanyWordToken(t.Whole(), nullptr, nullptr), c.company) << Narrow(c.text);
    // The extra company words are a list of their own: even the rows that IsCompanyWordToken
    // accepts are refused here.
    EXPECT_FALSE(IsExtraCompanyWordToken(t.Whole(), nullptr, nullptr));
  }
}

// The guard goes by word and country together. For Saudi Arabia A1 and 12 are refused but 12-3
// passes, so a digit alone does not refuse a word. DO12 mixes letters and digits too and still
// passes for Germany.
TEST(CareOfCompanyPredicatesTest, ProvinceWordGuard) {
  struct Case {
    std::int32_t country;
    std::u16string word;
    bool allowed;
  } cases[] = {{Country::kBRA, u"DOURADOS", false}, {Country::kBRA, u"PARANA", true},
               {Country::kSAU, u"A1", false},       {Country::kSAU, u"12", false},
               {Country::kSAU, u"12-3", true},      {Country::kSAU, u"RIYADH", true},
               {Country::kDEU, u"DO12", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsProvinceWordAllowed(U16(c.word), c.country), c.allowed) << Narrow(c.word);
  }
}

// Both the local and the English name count, so DEUTSCHLAND and GERMANY pass for Germany. The
// codes DEU and FR are refused because they are no names, and DEUTSCHLAND fails for France because
// only the name of the text's own country is taken.
TEST(CareOfCompanyPredicatesTest, OwnCountryName) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool expected;
  } cases[] = {{Country::kDEU, u"DEUTSCHLAND", true}, {Country::kDEU, u"GERMANY", true},
               {Country::kFRA, u"DEUTSCHLAND", false}, {Country::kDEU, u"DEU", false},
               {Country::kFRA, u"FR", false},          {Country::kDEU, u"BERLIN", false}};
  for (const Case& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    EXPECT_EQ(IsOwnCountryNameToken(t.Whole(), nullptr, nullptr), c.expected) << Narrow(c.text);
  }
}

TEST(CareOfCompanyPredicatesTest, OwnCountryNamePrefixCountsLeadingWords) {
  StringList words(nullptr);
  words.Split(U16(u"UNITED KINGDOM"), U16(u" "));
  std::int32_t count = 0;
  EXPECT_TRUE(IsOwnCountryNamePrefix(words, Country::kGBR, count));
  EXPECT_EQ(count, 2);
  // Recognition reads the country in all three words; the English name has
  // only two, so three leading words are too many.
  StringList longer(nullptr);
  longer.Split(U16(u"UNITED KINGDOM LONDON"), U16(u" "));
  EXPECT_FALSE(IsOwnCountryNamePrefix(longer, Country::kGBR, count));
  // A refusal can still leave a count behind, here 3, so success must be read from the return
  // value and not from the count.
  EXPECT_EQ(count, 3);
  // The 7 is a marker that shows whether the call writes the count: a list that does not begin
  // with the country's name sets it to 0, while the empty list below leaves the 7 in place.
  count = 7;
  EXPECT_FALSE(IsOwnCountryNamePrefix(words, Country::kDEU, count));
  EXPECT_EQ(count, 0);
  StringList empty(nullptr);
  count = 7;
  EXPECT_FALSE(IsOwnCountryNamePrefix(empty, Country::kGBR, count));
  EXPECT_EQ(count, 7);
}

TEST(CareOfCompanyPredicatesTest, KeywordTable14KeysAndLookUp) {
  EXPECT_EQ(Units(BuildKeywordTable14Key(U16(u"Takapuna"), Country::kNZL)), u"TAKAPUNANZL");
  // More than 57 characters: the first 55 and the number of the others.
  const std::u16string longName(60, u'A');
  EXPECT_EQ(Units(BuildKeywordTable14Key(U16(longName), Country::kNZL)),
            std::u16string(55, u'A') + u"5NZL");
  // 57 characters is the longest name kept whole, which makes a key of 60 with the country code.
  // The name of 60 above shrinks to 55 letters, the digit 5 and NZL, 59 in all.
  const std::u16string limit(57, u'B');
  EXPECT_EQ(Units(BuildKeywordTable14Key(U16(limit), Country::kNZL)), limit + u"NZL");
  // Only characters the filter removes: the converted text stands.
  EXPECT_EQ(Units(BuildKeywordTable14Key(U16(u"%&"), Country::kNZL)), u"%&NZL");

  // The same word is found for New Zealand and not for Australia. No argument names the country,
  // so it has to come with the range.
  TokenText nz(Country::kNZL);
  nz.Add(u"TAKAPUNA");
  EXPECT_TRUE(IsKeywordTable14Range(nz.Range(), nullptr, nullptr));
  TokenText au(Country::kAUS);
  au.Add(u"TAKAPUNA");
  EXPECT_FALSE(IsKeywordTable14Range(au.Range(), nullptr, nullptr));
  // A range that starts behind the only token and holds none is refused.
  EXPECT_FALSE(IsKeywordTable14Range(TokenRange::ConstructSpan(au.tokenizer(), 1, 0), nullptr,
                                     nullptr));
}

}  // namespace
}  // namespace QV
