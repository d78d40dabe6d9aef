/*
 * Exercises the predicates that recognise street keywords, house-number markers, number signs,
 * kilometre texts and similar short tokens, country by country. Plain cases go through
 * CheckPredicate as rows of country, text and expected answer; where the neighbouring characters
 * matter, a test cuts single tokens out of a longer text instead. Some tests lend a word the
 * dictionary entry of another through the shared Aliases() map, which the fixture empties around
 * each test.
 */
#include "parse/grammars/StreetKeywordPredicates.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Aliases;
using keywordtest::RealEntry;
using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;

class StreetKeywordPredicatesTest : public ::testing::Test {
 protected:
  // An alias left behind by other code would change what the dictionary answers, so each test
  // starts from an empty map.
  void SetUp() override { Aliases().clear(); }
  // GoogleTest runs TearDown even after a failed ASSERT in the test body, so aliases do not leak
  // into later tests.
  void TearDown() override { Aliases().clear(); }
};

// Several markers belong to a country: "F" counts in SGP but not in ARE, and the Cyrillic letter
// U+0414 in RUS but not in DEU. The ordinal and degree signs are no markers when they stand alone,
// at least in GBR.
TEST_F(StreetKeywordPredicatesTest, HouseNumberMarkerToken) {
  keywordtest::CheckPredicate(IsHouseNumberMarkerToken, {
                                      {Country::kSGP, u"#", true},
                                      {Country::kARE, u"#", true},
                                      {Country::kCHN, u"#", true},
                                      {Country::kSGP, u"F", true},
                                      {Country::kARE, u"F", false},
                                      {Country::kRUS, u"\u0414", true},
                                      {Country::kDEU, u"\u0414", false},
                                      {Country::kGBR, u"APT", true},
                                      {Country::kGBR, u"\u00BA", false},
                                      {Country::kGBR, u"\u00B0", false},
                                      {Country::kGBR, u"\u00AA", false},
                                      {Country::kGBR, u"MAIN", false},
                                  });
}

TEST_F(StreetKeywordPredicatesTest, OneCharacterMarkerWordsCountOnlyInAustraliaExceptOnRanges) {
  // "Q" gets the entry of APT, and the alias holds for both countries of the loop. The differing
  // answers below therefore come from the predicate's own rule for one-character words, not from
  // the dictionary.
  Aliases()["Q"] = RealEntry(u"APT", Country::kAUS);
  for (std::int32_t country : {Country::kAUS, Country::kGBR}) {
    TokenText t(country);
    t.Add(u"Q");
    EXPECT_EQ(IsHouseNumberMarkerToken(t.Whole(), nullptr, nullptr), country == Country::kAUS);
    // The range form has no such limit on one-character words, so GBR accepts "Q" here while the
    // token form refuses it.
    EXPECT_TRUE(IsHouseNumberMarkerRange(t.Range(), nullptr, nullptr));
  }
  TokenText russian(Country::kRUS);
  russian.Add(u"\u0414");
  // The two forms also differ on country letters: the token form takes U+0414 in RUS and the range
  // form does not, yet both take "F" in SGP. One cannot stand in for the other.
  EXPECT_FALSE(IsHouseNumberMarkerRange(russian.Range(), nullptr, nullptr));
  TokenText singapore(Country::kSGP);
  singapore.Add(u"F");
  EXPECT_TRUE(IsHouseNumberMarkerRange(singapore.Range(), nullptr, nullptr));
}

TEST_F(StreetKeywordPredicatesTest, StreetKeywordCountryCases) {
  // NR's street-type record has attribute 2 = 0: several units may read as it.
  Aliases()["RD"] = RealEntry(u"NR", Country::kNZL);
  // The keys are the joined spellings: "R D" and "RD S" are looked up without their blank, which
  // is how several units can read as one word.
  Aliases()["RDS"] = RealEntry(u"NR", Country::kNZL);
  // With the same record behind all the RD rows, the country decides. NZL refuses "R D", the very
  // text IsRDToken accepts there, while AUS takes it. "RD S" is refused in both and passes in GBR.
  keywordtest::CheckPredicate(IsStreetKeywordToken, {
                                  {Country::kGBR, u"STREET", true},
                                  {Country::kGBR, u"MAIN", false},
                                  {Country::kNZL, u"R D", false},
                                  {Country::kAUS, u"R D", true},
                                  {Country::kNZL, u"RD S", false},
                                  {Country::kAUS, u"RD S", false},
                                  {Country::kGBR, u"RD S", true},
                              });
}

// The predicate is handed the first token alone, so the "/", "." or "\" after it lies outside the
// segment and has to be read from the surrounding text. "K/" counts in ESP and ARG but not in GBR,
// and "CX/" shows that the letter must be the whole token. "C MAYOR" passes in ESP with a plain
// blank.
TEST_F(StreetKeywordPredicatesTest, CalleAbbreviationNeedsItsSeparator) {
  struct SepCase {
    std::int32_t country;
    std::u16string text;
    bool keyword;
  } cases[] = {
      {Country::kESP, u"C/ MAYOR", true},   {Country::kMEX, u"C. JUAREZ", true},
      {Country::kARG, u"K\\ ALSINA", true}, {Country::kESP, u"C.\\ SOL", true},
      {Country::kESP, u"C MAYOR", true},    {Country::kGBR, u"K/ ALSINA", false},
      {Country::kESP, u"K/ ALSINA", true},
      {Country::kESP, u"CALLE SOL", true},  {Country::kESP, u"CX/ MAYOR", false},
  };
  // K is no street type of the dictionary: only the list makes "K/ " one.
  ASSERT_EQ(RealEntry(u"K", Country::kARG).second & 0x800, 0u);
  // These checks guard the premise of the K rows. Were K a street type in the dictionary, the ARG
  // row could pass without the list, so the test stops here instead of going on.
  ASSERT_EQ(RealEntry(u"K", Country::kGBR).second & 0x800, 0u);
  for (const SepCase& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    EXPECT_EQ(IsStreetKeywordToken(t.Tokens(0, 1), nullptr, nullptr), c.keyword) << Narrow(c.text);
  }
  // Elsewhere "C/ " is a street keyword only as the dictionary's word.
  TokenText t(Country::kFRA);
  t.Add(u"C/ MAYOR");
  // The abbreviation test accepts "C/" in FRA as well, so it is the street-keyword test that
  // limits the list by country.
  EXPECT_TRUE(IsCalleAbbreviationToken(t.Tokens(0, 1), nullptr, nullptr));
  // The expected value is computed from the dictionary, so this check holds whether or not the
  // French entry of C is a street type.
  EXPECT_EQ(IsStreetKeywordToken(t.Tokens(0, 1), nullptr, nullptr),
            (RealEntry(u"C", Country::kFRA).second & 0x800) != 0);
}

TEST_F(StreetKeywordPredicatesTest, StreetKeywordRefusedBeforeAHyphenOrGluedToTheWordBefore) {
  TokenText t(Country::kGBR);
  t.Add(u"STREET-SMITH HIGHSTREET");
  // The token is "STREET" itself, a keyword on its own; the hyphen behind it makes it part of a
  // name.
  EXPECT_FALSE(IsStreetKeywordToken(t.Tokens(0, 1), nullptr, nullptr));
  Aliases()["HIGH"] = RealEntry(u"MAIN", Country::kGBR);
  // A glued token: "12" then "STREET" without a separator.
  TokenText glued(Country::kGBR);
  glued.Add(u"12STREET");
  TokenText kuwait(Country::kKWT);
  kuwait.Add(u"12STREET");
  // "12STREET" is split into the tokens "12" and "STREET", so index 1 is a street word with no
  // separator before it. GBR refuses that in both predicates, while KWT accepts the same token as
  // a keyword.
  EXPECT_FALSE(IsStreetKeywordToken(glued.Tokens(1, 1), nullptr, nullptr));
  EXPECT_FALSE(IsStreetTypeToken(glued.Tokens(1, 1), nullptr, nullptr));
  EXPECT_TRUE(IsStreetKeywordToken(kuwait.Tokens(1, 1), nullptr, nullptr));
}

// LTD is a word but no street type, and "RD S" is refused here with no alias set. The span
// predicate has to say no to a street word.
TEST_F(StreetKeywordPredicatesTest, StreetTypeTokenAndSpanFlag) {
  keywordtest::CheckPredicate(IsStreetTypeToken, {{Country::kGBR, u"STREET", true},
                            {Country::kGBR, u"RD S", false},
                            {Country::kGBR, u"LTD", false}});
  keywordtest::CheckPredicate(IsStreetTypeTokenAlias, {{Country::kGBR, u"ROAD", true}});
  keywordtest::CheckPredicate(IsNonKeywordSpanToken, {{Country::kGBR, u"STREET", false}});
}

TEST_F(StreetKeywordPredicatesTest, FixedWordPredicates) {
  // The two letters must stand apart: the joined "RD" is not accepted.
  keywordtest::CheckPredicate(IsRDToken, {{Country::kNZL, u"R D", true}, {Country::kNZL, u"RD", false}});
  // The keyword closes the segment and may have up to three words before it: "A B C MAH" passes
  // and "A B C D MAH" does not. An ordinary name such as MERKEZ is refused.
  keywordtest::CheckPredicate(IsMahalleToken, {{Country::kTUR, u"MAHALLESI", true},
                         {Country::kTUR, u"YENI MAH", true},
                         {Country::kTUR, u"A B C D MAH", false},
                         {Country::kTUR, u"A B C MAH", true},
                         {Country::kTUR, u"KOEYUE", true},
                         {Country::kTUR, u"MERKEZ", false}});
  // Dots and letter case do not matter, but both words are needed and nothing may follow them.
  keywordtest::CheckPredicate(IsIndustrialZoneToken, {{Country::kMEX, u"ZONA INDUSTRIAL", true},
                                {Country::kMEX, u"Z. IND.", true},
                                {Country::kMEX, u"z ind", true},
                                {Country::kMEX, u"ZONA INDUSTRIAL NORTE", false},
                                {Country::kMEX, u"ZONA", false}});
  // Length and token count both limit this one: "1234" is too long, and "12 3" is short but has
  // two parts.
  keywordtest::CheckPredicate(IsShortNonLetterToken, {{Country::kGBR, u"12", true},
                                {Country::kGBR, u"1234", false},
                                {Country::kGBR, u"12 3", false},
                                {Country::kGBR, u"A", false}});
}

TEST_F(StreetKeywordPredicatesTest, NumberSigns) {
  // "N" may be followed by the degree sign or by the ordinal sign, which look alike but are
  // different characters. "N." counts in TUR and not in DEU, and BIS in FRA and not in DEU.
  keywordtest::CheckPredicate(IsNumberSignToken, {{Country::kESP, u"N\u00B0", true},
                            {Country::kESP, u"N\u00BA", true},
                            {Country::kESP, u"n\u00BA", true},
                            {Country::kDEU, u"#", true},
                            {Country::kRUS, u"\u2116", true},
                            {Country::kTUR, u"NR", true},
                            {Country::kDEU, u"NX", false},
                            {Country::kTUR, u"N.", true},
                            {Country::kDEU, u"N.", false},
                            {Country::kDEU, u"$", false},
                            {Country::kGBR, u"NUMBER", true},
                            {Country::kFRA, u"BIS", true},
                            {Country::kDEU, u"BIS", false}});
}

TEST_F(StreetKeywordPredicatesTest, KilometreAndMarkedNumbers) {
  // A number must follow KM, glued or after a blank. Four digits pass and six fail, and a trailing
  // letter as in "KM 5A" refuses the text.
  keywordtest::CheckPredicate(IsKilometreToken, {{Country::kESP, u"KM12", true},
                           {Country::kESP, u"KM 5", true},
                           {Country::kESP, u"KM1234", true},
                           {Country::kESP, u"KM", false},
                           {Country::kESP, u"KM123456", false},
                           {Country::kESP, u"KM 5A", false}});
  // Both parts are needed, so "#" and "NO" fail without digits. A bare "N" is not enough of a
  // marker, and a letter after the digits refuses "#12A".
  keywordtest::CheckPredicate(IsMarkedNumberToken, {{Country::kGBR, u"#12", true},
                              {Country::kGBR, u"NO 5", true},
                              {Country::kGBR, u"NO5", true},
                              {Country::kGBR, u"#", false},
                              {Country::kGBR, u"NO", false},
                              {Country::kGBR, u"N12", false},
                              {Country::kGBR, u"#12A", false}});
}

TEST_F(StreetKeywordPredicatesTest, DigitGroups) {
  // A dot or a single blank may stand between the groups, whereas a slash, a bracket or a spaced
  // hyphen breaks them.
  keywordtest::CheckPredicate(IsDigitGroupsToken, {{Country::kDEU, u"12.345", true},
                             {Country::kDEU, u"12 345", true},
                             {Country::kDEU, u"12 / 345", false},
                             {Country::kDEU, u"12 (345", false},
                             {Country::kDEU, u"12 - 345", false},
                             {Country::kDEU, u"12 A", false}});
  TokenText t(Country::kDEU);
  t.Add(u"12");
  // A segment of no tokens counts as digit groups but as neither a number sign nor a street
  // keyword. A caller that needs real digits has to rule out the empty segment itself.
  EXPECT_TRUE(IsDigitGroupsToken(t.Tokens(1, 0), nullptr, nullptr));
  EXPECT_FALSE(IsNumberSignToken(t.Tokens(1, 0), nullptr, nullptr));
  EXPECT_FALSE(IsStreetKeywordToken(t.Tokens(1, 0), nullptr, nullptr));
}

}  // namespace
}  // namespace QV
