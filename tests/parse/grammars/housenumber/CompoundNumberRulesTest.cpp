// The house-number rules of compound numbers (13-24) on real tokens: a
// number with a kilometre or unit word, with a sub-building number before
// or after a "/" or "-", chains of parts, number-letter groups, fractions,
// short words and the Singapore unit number.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;
using rulelisttest::kAny;

// Makes a text fit for failure messages: each UTF-16 unit from 0x80 up turns into one question
// mark, so distinct texts may print alike.
std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t u : s) out += u < 0x80 ? static_cast<char>(u) : '?';
  return out;
}

// Hints are compared for equality, so a row with this mask fails if either bit is missing or a
// further one is set.
constexpr ElementHintMask kUnit = D_NR | D_SBLDG;

// The list starts with the rule under test; further entries are rules that may match beside it, as
// 7 does for rule 15. Hints of 0 stand for a refusal, and then score and weight aren't looked at.
struct Case {
  std::int32_t country;
  std::initializer_list<std::int32_t> list;  // the rule first
  std::u16string text;
  ElementHintMask hints;  // 0: refused
  std::int32_t score = 100;
  std::int32_t weight = -1;
};

// Matches each text with a grammar list cut down to the row's rules, so no other rule can take the
// text first.
void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(HouseNumberGrammar, c.list);
    TextSegment s = p.AddText(c.text);
    // The list must not be empty, because its first entry is read without a check.
    const std::int32_t rule = *c.list.begin();
    // A match alone isn't enough, the rule that won must also be the first in the list. With the
    // list 15, 7 a plain 1234 therefore counts as refused even if rule 7 takes it.
    const bool ok = s.MatchSubGrammar10(1, true) && s.GetRuleId() == rule;
    EXPECT_EQ(ok, c.hints != 0) << rule << " " << Narrow(c.text);
    // A wrong outcome is already reported above, and the hints and score of a refused text have no
    // expected value to compare with.
    if (!ok || c.hints == 0) continue;
    EXPECT_EQ(s.GetHintMask(), c.hints) << rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), c.score) << rule << " " << Narrow(c.text);
    if (c.weight >= 0) {
      EXPECT_EQ(s.GetWeight(), c.weight) << rule << " " << Narrow(c.text);
    }
  }
}

// Accepted texts stand next to near misses that mark a rule's limits. Rule 14 takes 12/3 but
// neither 12345/6 nor a second slash, and rule 24 stops between 1234 and 12345. Rule 22 needs the
// slash, yet allows a dash in the range behind it, as in 2/15-17. The country matters too: rule 23
// takes A 12 for New Zealand and refuses it for India.
TEST(CompoundNumberRulesTest, Recognises) {
  Check({
      {Country::kESP, {13}, u"12 KM", D_NR, 100, 1},  // Km: a number word of value bit 8
      {Country::kESP, {13}, u"12A KM", 0},
      {Country::kITA, {20}, u"12 LTD", D_NR},        // a word of class 0x100
      {Country::kCHE, {14}, u"12/3", kUnit, 100, 2},
      {Country::kCHE, {14}, u"12345/6", 0},
      {Country::kCHE, {14}, u"12 / 3 / 4", 0},
      {Country::kDEU, {15, 7}, u"1234/5", D_NR | D_SBLDG, 90, 2},  // (90 + 90) / 2
      {Country::kDEU, {15, 7}, u"1234/5/6", D_NR | D_SBLDG, 100},  // two later parts
      {Country::kDEU, {15, 7}, u"1234", 0},
      {Country::kDEU, {16}, u"12-3/4", kUnit},
      {Country::kUSA, {17}, u"12-3", kUnit, 100, 2},
      {Country::kUSA, {17}, u"12-", kUnit},
      {Country::kUSA, {17}, u"12-A", 0},
      {Country::kUSA, {17}, u"12", 0},
      {Country::kUSA, {18}, u"3-12", kUnit},
      {Country::kGBR, {19}, u"12/3", D_NR},
      {Country::kGBR, {19}, u"12A/3", D_NR},
      {Country::kGBR, {19}, u"1/2B", D_NR},
      {Country::kGBR, {19}, u"12\\3", D_NR},
      {Country::kGBR, {19}, u"ABC/1", 0},
      {Country::kGBR, {19}, u"A/B", 0},
      {Country::kGBR, {19}, u"12/3/4", 0},
      {Country::kDEU, {21}, u"12 1/2", D_NR},
      {Country::kDEU, {21}, u"1/2", 0},
      {Country::kNZL, {22}, u"2/15", kUnit, 100, 1},
      {Country::kNZL, {22}, u"2A/15", kUnit},
      {Country::kNZL, {22}, u"2/15-17", kUnit},
      {Country::kNZL, {22}, u"2-15", 0},
      {Country::kIND, {23}, u"A/12", D_NR},
      {Country::kIND, {23}, u"B,7", D_NR},
      {Country::kIND, {23}, u"A 12", 0},
      {Country::kNZL, {23}, u"A 12", D_NR},
      {Country::kNZL, {23}, u"A12", D_NR},
      {Country::kSGP, {24}, u"# 12", 0},
      {Country::kSGP, {24}, u"12A", D_NR},
      {Country::kSGP, {24}, u"1234", D_NR},
      {Country::kSGP, {24}, u"12345", 0},
  });
}

// Holds copies of the texts, because the parser, value and result set they are read from end with
// the call to Build.
struct Built {
  std::u16string marker, number, remainder, unit;
  std::int32_t attribute = 0;
  std::uint64_t units = 0;
};

// Takes the build path instead of the bare match: StartSubGrammar10 writes the number into the
// value and puts unit parts into the result set's sub-building list. Only one rule is listed, so
// the chain rule 15, which is run together with 7, has a test of its own.
Built Build(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  ParserOnRegion p(country);
  p.SetList(HouseNumberGrammar, {rule});
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  HouseNumberValue value(a, s);
  Built out;
  EXPECT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  EXPECT_EQ(value.GetRuleId(D_NR), rule) << Narrow(text);
  out.marker = Units(MarkerText(value));
  out.number = Units(NumberText(value));
  out.remainder = Units(RemainderText(value));
  out.attribute = value.Attribute;
  out.units = results.SubBuildingList.Count();
  // Only the first unit's text is kept, and the count guards the access when the rule made none.
  if (out.units > 0) out.unit = Units(results.SubBuildingList[0].range.GetText(0));
  return out;
}

// The rules differ in which side is the unit: 17 reads 12-3 as number 12 with unit 3, while 18
// reads 3-12 as the same pair and 22 also puts the unit first. Rule 16 splits at the slash only,
// so 12-3/4 keeps 12-3 as its number.
TEST(CompoundNumberRulesTest, Builds) {
  Built b = Build(Country::kESP, 13, u"12 KM");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.marker, u"KM");
  // The 8 is the value bit of the word KM, which the build hands on as the attribute.
  EXPECT_EQ(b.attribute, 8);
  b = Build(Country::kITA, 20, u"12 LTD");
  EXPECT_EQ(b.number, u"12");
  // LTD lands in the remainder, whereas KM under rule 13 goes to the marker.
  EXPECT_EQ(b.remainder, u"LTD");
  b = Build(Country::kCHE, 14, u"12/3");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.unit, u"3");
  b = Build(Country::kUSA, 17, u"12-3");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.unit, u"3");
  b = Build(Country::kUSA, 18, u"3-12");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.unit, u"3");
  b = Build(Country::kNZL, 22, u"2/15");
  EXPECT_EQ(b.number, u"15");
  EXPECT_EQ(b.unit, u"2");
  b = Build(Country::kSGP, 24, u"12A");
  EXPECT_EQ(b.number, u"12A");
  b = Build(Country::kDEU, 16, u"12-3/4");
  EXPECT_EQ(b.number, u"12-3");
  EXPECT_EQ(b.unit, u"4");
}

// The first part of the chain is the house number and each later part becomes a unit, in text
// order: 1234/5/6 gives 5 at level 1 and 6 at level 2.
TEST(CompoundNumberRulesTest, ChainBuildNumbersTheLaterParts) {
  ParserOnRegion p(Country::kDEU);
  p.SetList(HouseNumberGrammar, {15, 7});
  TextSegment s = p.AddText(u"1234/5/6");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  HouseNumberValue value(a, s);
  ASSERT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(NumberText(value)), u"1234");
  // This has to be an ASSERT, since the entries 0 and 1 are read right after it.
  ASSERT_EQ(results.SubBuildingList.Count(), 2u);
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetText(0)), u"5");
  EXPECT_EQ(results.SubBuildingList[0].Level, 1u);
  EXPECT_EQ(results.SubBuildingList[1].Level, 2u);
}

TEST(CompoundNumberRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  // Rule 19 is the exception among these twelve records, with 2 and 5 where the others have 1 and
  // kAny.
  rulelisttest::ExpectRuleRecords(
      HouseNumberGrammar,
      {R{13, 1, kAny, 1, kAny, 1}, R{14, 1, kAny, 1, kAny, 1}, R{15, 1, kAny, 1, kAny, 1},
       R{16, 1, kAny, 1, kAny, 1}, R{17, 1, kAny, 1, kAny, 1}, R{18, 1, kAny, 1, kAny, 1},
       R{19, 2, kAny, 1, 5, 1}, R{20, 1, kAny, 1, kAny, 1}, R{21, 1, kAny, 1, kAny, 1},
       R{22, 1, kAny, 1, kAny, 1}, R{23, 1, kAny, 1, kAny, 1}, R{24, 1, kAny, 1, kAny, 1}});
}

}  // namespace
}  // namespace QV
