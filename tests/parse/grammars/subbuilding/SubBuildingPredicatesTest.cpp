// The sub-building rules' shared shape tests on real tokens.
#include <gtest/gtest.h>

#include <string>

#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::CheckPredicate;
using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::U16;
using keywordtest::Units;

// A row holds no country, because one country applies to a whole table. The rows given to
// CheckPredicate name theirs one by one.
struct RangeCase {
  std::u16string text;
  bool expected;
};

// Runs a range predicate over the whole of each text. It suits tests that need nothing around the
// range; predicates that look at neighbouring units are also called by hand on a partial span, as
// the dot-pair and unit-code tests do.
void CheckRangeTest(bool (*test)(const TokenRange&), std::initializer_list<RangeCase> cases,
                    std::int32_t country = Country::kGBR) {
  for (const RangeCase& c : cases) {
    // A new token text for each row keeps the units of earlier rows out of reach of a predicate
    // that looks beyond its range.
    TokenText t(country);
    t.Add(c.text);
    EXPECT_EQ(test(t.Range()), c.expected) << Narrow(c.text);
  }
}

TEST(SubBuildingPredicatesTest, RepairsLookAlikeDigits) {
  // The repair works character by character and depends on case: "b" becomes 6 but "B" becomes 8.
  // So "lOb" gives 1, 0, 6. Characters that resemble no digit stay as they are, as the "x" in
  // "oszx", which gives "052x", and the empty string stays empty.
  const struct {
    std::u16string in, out;
  } cases[] = {{u"lOb", u"106"}, {u"SZ", u"52"}, {u"B", u"8"},     {u"a#", u"a#"},
               {u"", u""},       {u"gGiIL", u"66111"}, {u"oszx", u"052x"}};
  for (const auto& c : cases) {
    const UniString repaired = RepairLookAlikeDigits(U16(c.in));
    EXPECT_EQ(Units(repaired), c.out) << Narrow(c.in);
  }
  // The class flags follow the repair: the result reads as digits.
  EXPECT_NE(RepairLookAlikeDigits(U16(u"lO")).GetClassFlags() & CC_DIGIT, 0u);
  // The input mixes a lower-case and an upper-case letter, so both letter flags would show up here
  // if the old flags were kept beside the new digit flag.
  EXPECT_EQ(RepairLookAlikeDigits(U16(u"lO")).GetClassFlags() & (CC_UPPER | CC_LOWER), 0u);
}

TEST(SubBuildingPredicatesTest, LookAlikeNumbers) {
  // One letter may touch the number on either side, but two may not, so "12A" passes and "12AB"
  // fails. Letters count as digits only if the whole token can be read that way: "lO" passes as
  // 10, while the "A" in "lOA" has no digit to stand for.
  CheckPredicate(IsLookAlikeNumber, {
                                        {Country::kGBR, u"12", true},
                                        {Country::kGBR, u"12A", true},
                                        {Country::kGBR, u"A12", true},
                                        {Country::kGBR, u"12 A", false},  // a separator after 12
                                        {Country::kGBR, u"lO", true},     // read as 10
                                        {Country::kGBR, u"lOA", false},
                                        {Country::kGBR, u"AB", false},
                                        {Country::kGBR, u"12AB", false},
                                        {Country::kGBR, u"12 14 16", false},
                                    });
  // Number signs depend on the country. Great Britain allows one before each number, while
  // Singapore accepts "# 12 14" and refuses "12 # 14".
  CheckPredicate(IsLookAlikeNumberPair, {
                                            {Country::kGBR, u"12 14", true},
                                            {Country::kGBR, u"# 12 # 14", true},
                                            {Country::kGBR, u"12A 14", true},
                                            {Country::kSGP, u"12 # 14", false},  // no second sign
                                            {Country::kSGP, u"# 12 14", true},
                                            {Country::kGBR, u"12", false},
                                            {Country::kGBR, u"12 14 16", false},
                                        });
}

TEST(SubBuildingPredicatesTest, NumberPairsAndGroups) {
  // A hyphen, a slash or a plain blank may stand between the two numbers, with or without blanks
  // around the slash. A comma or a dot refuses the pair, and so does a third number.
  CheckRangeTest(IsSeparatedNumberPair, {{u"12-14", true},
                                         {u"12 / 14", true},
                                         {u"12 14", true},
                                         {u"12, 14", false},
                                         {u"12.14", false},
                                         {u"12 A", false},
                                         {u"12 14 16", false}});
  // The text must split into exactly two groups, each starting with a number. "12A 34" works
  // because the letter belongs to the first group, "A 12" fails because a letter leads, and "1234"
  // fails because nothing splits it.
  CheckRangeTest(IsTwoNumberGroups, {{u"12 345", true},
                                     {u"12 34A", true},    // the letter joined to its number
                                     {u"12A 34", true},
                                     {u"12-34 56", false}, // a separator inside the second group
                                     {u"A 12", false},
                                     {u"1234", false},
                                     {u"12.3", false}});   // no blank, "-" or "/"
  // At most one slash is allowed: "12/3" passes, "1/2/3" does not, and a hyphen does not count as
  // a slash.
  CheckRangeTest(IsNumberOrSlashNumber,
                 {{u"12", true}, {u"12/3", true}, {u"12-3", false}, {u"A", false}, {u"1/2/3", false}});
}

TEST(SubBuildingPredicatesTest, DotNumberPairLooksAtWhatFollows) {
  TokenText t(Country::kMYS);
  t.Add(u"3 12 A");
  // The span covers only "3 12", yet the answer depends on the unit behind it. With "A" following
  // in the same part, the two numbers are not taken as a pair.
  EXPECT_FALSE(IsDotNumberPair(TokenRange::ConstructSpan(t.tokenizer(), 0, 2)));  // A follows
  TokenText u(Country::kMYS);
  u.Add(u"3 12").Add(u"A");
  // The second Add starts a new part, so "A" no longer counts as following and the same "3 12" is
  // accepted. Rule 10 depends on this when it reads "UNIT 3 12".
  EXPECT_TRUE(IsDotNumberPair(TokenRange::ConstructSpan(u.tokenizer(), 0, 2)));  // another part
  // The dot has to touch both numbers, so "3. 12" fails on its blank. Malaysia is passed because
  // the helper would otherwise run the rows for Great Britain.
  CheckRangeTest(IsDotNumberPair, {{u"3.12", true}, {u"3,12", false}, {u"3. 12", false}},
                 Country::kMYS);
}

TEST(SubBuildingPredicatesTest, ShortLeadingUnitCodes) {
  // The letter part may have up to two letters on either side of the number, so "12 AB" and "AB
  // 12" pass while "12 ABC" and "ABC 12" fail. A number alone is enough, but a sign alone is not.
  CheckRangeTest(IsShortLeadingUnitCode, {{u"12 A", true},
                                          {u"12 AB", true},
                                          {u"12 ABC", false},
                                          {u"AB 12", true},
                                          {u"ABC 12", false},
                                          {u"12", true},
                                          {u"#", false},
                                          {u"1 2 3", false}});
  TokenText t(Country::kGBR);
  t.Add(u"X 12 A");
  // The span is "12 A", which passes in the table above. It fails here because "X" stands before
  // it, so the code is no longer the leading one.
  EXPECT_FALSE(IsShortLeadingUnitCode(TokenRange::ConstructSpan(t.tokenizer(), 1, 2)));
}

TEST(SubBuildingPredicatesTest, OrdinalEndingsRomanNumeralsAndListedWords) {
  // Only the last unit decides, so "2ND FLOOR" fails although it contains an ordinal.
  CheckPredicate(EndsWithOrdinalNumber, {{Country::kGBR, u"FLOOR 2ND", true},
                                         {Country::kGBR, u"2ND FLOOR", false},
                                         {Country::kGBR, u"FLOOR 2", false}});
  // An English ordinal ending may follow the numeral: "IIND" is II with ND and "VTH" is V with TH.
  // The ending alone is not enough, so "ST" fails, and neither are Arabic digits, so "4TH" fails.
  // The numeral must be a single token, which rules out "XI V".
  CheckPredicate(IsRomanNumeralSegment, {{Country::kGBR, u"XIV", true},
                                         {Country::kGBR, u"IIND", true},
                                         {Country::kGBR, u"VTH", true},
                                         {Country::kGBR, u"ST", false},
                                         {Country::kGBR, u"IIIA", false},
                                         {Country::kGBR, u"4TH", false},
                                         {Country::kGBR, u"XI V", false}});
  // Single letters count only in certain countries: "Z" passes for Austria and Switzerland but not
  // for Germany, and "F" passes for Hong Kong but not for Great Britain.
  CheckPredicate(IsHouseNumberMarkerOrListedWordToken, {{Country::kHKG, u"F", true},
                                                        {Country::kGBR, u"F", false},
                                                        {Country::kPOL, u"M", true},
                                                        {Country::kAUT, u"Z", true},
                                                        {Country::kCHE, u"Z", true},
                                                        {Country::kALB, u"P", true},
                                                        {Country::kAUS, u"VLLA", true},
                                                        {Country::kDEU, u"Z", false},
                                                        {Country::kGBR, u"APT", true}});
}

TEST(SubBuildingPredicatesTest, UnitNumberPairs) {
  // A number is needed, and a second one must be tied to it by a hyphen: "12 - 14" passes and "12
  // 14" fails. A leading sign or letter does no harm, but neither can stand without a number.
  CheckPredicate(IsUnitNumberPairSegment, {{Country::kGBR, u"12", true},
                                           {Country::kGBR, u"# 12", true},
                                           {Country::kGBR, u"A 12", true},  // the letter counts
                                           {Country::kGBR, u"12 - 14", true},
                                           {Country::kGBR, u"A 12 - 14", true},
                                           {Country::kGBR, u"12 14", false},
                                           {Country::kGBR, u"#", false},
                                           {Country::kGBR, u"A", false},
                                           {Country::kGBR, u"1 2 3 4 5 6", false}});
}

}  // namespace
}  // namespace QV
