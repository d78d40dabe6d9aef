// The house-number rules 25-36 on real tokens: Indian marker words, a
// sub-building part after "M", "/" or "-" chains, short codes, numbers kept
// together, and the builds that split a number from its sub-building levels.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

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

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Masks are compared for equality, so a row with this value fails if either bit is missing or if a
// further one is set.
constexpr ElementHintMask kUnit = D_NR | D_SBLDG;

// A row may stop after the hints, but the defaults differ in effect: an omitted score still
// demands exactly 100 from an accepted text, while an omitted weight stays at -1 and is not
// checked.
struct Case {
  std::int32_t country;
  // An initializer_list does not own its elements, so rows are meant to live only as long as the
  // call to Check that they are written in.
  std::initializer_list<std::int32_t> list;  // the rule first
  std::u16string text;
  ElementHintMask hints;  // 0: refused
  std::int32_t score = 100;
  std::int32_t weight = -1;
};

// Replaces the country's house-number list with the row's own, so the outcome does not hang on the
// default trial order. A text counts as recognised only if the first rule of that list took it.
// With {35, 7}, a match by rule 7 is a refusal, which is what the row "12/3A/4" allows for.
void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    p.SetList(HouseNumberGrammar, c.list);
    TextSegment s = p.AddText(c.text);
    const std::int32_t rule = *c.list.begin();
    const bool ok = s.MatchSubGrammar10(1, true) && s.GetRuleId() == rule;
    EXPECT_EQ(ok, c.hints != 0) << rule << " " << Narrow(c.text);
    // Without a match by the wanted rule there are no results worth comparing, and a wrong verdict
    // has already been reported just above.
    if (!ok || c.hints == 0) continue;
    EXPECT_EQ(s.GetHintMask(), c.hints) << rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), c.score) << rule << " " << Narrow(c.text);
    if (c.weight >= 0) {
      EXPECT_EQ(s.GetWeight(), c.weight) << rule << " " << Narrow(c.text);
    }
  }
}

// The same text can fare differently under each rule: "12/3" scores 100 under rule 27 and 95 under
// rule 36, and rule 30 refuses it. Blanks matter as well, since rule 32 takes "5/12" but not "5 /
// 12", which rule 33 accepts.
TEST(SecondPartNumberRulesTest, Recognises) {
  Check({
      {Country::kIND, {25}, u"H NO 12", D_NR, 100, 1},
      {Country::kIND, {25}, u"HOUSE NO 12", D_NR},
      {Country::kIND, {25}, u"12 A", D_NR, 70},
      {Country::kIND, {25}, u"12TH", 0},  // an ordinal
      {Country::kIND, {25}, u"12 AB 5", 0},
      {Country::kIND, {25}, u"NO.", 0},
      {Country::kPOL, {26}, u"12 M 5", kUnit, 100, 2},
      {Country::kPOL, {26}, u"12 MM 5", 0},
      {Country::kBEL, {27}, u"12/3", kUnit, 100, 2},
      {Country::kBEL, {27}, u"12/A/3", kUnit},
      {Country::kBEL, {27}, u"12/AB/3", 0},
      {Country::kRUS, {28}, u"12-A-5", kUnit},
      {Country::kRUS, {28}, u"12-A", 0},
      {Country::kESP, {29}, u"12/3A", D_NR, 100, 1},
      {Country::kESP, {29}, u"12/3 A", 0},
      {Country::kESP, {29}, u"12/34", 0},
      {Country::kHRV, {30}, u"12/3", 0},  // no sub-building phrase after the slash
      {Country::kCHN, {32}, u"5/12", D_NR, 100, 1},
      {Country::kCHN, {32}, u"5 / 12", 0},
      {Country::kTHA, {33}, u"5 / 12", D_NR},
      {Country::kTHA, {33}, u"12-14", D_NR},
      {Country::kRUS, {34, 7}, u"12 - A - 5", kUnit, 95, 2},
      {Country::kAUT, {35, 7}, u"12/3/4", kUnit, 95, 3},
      {Country::kAUT, {35, 7}, u"12/3A/4", 0},
      {Country::kDEU, {36}, u"12/3", kUnit, 95, 2},
      {Country::kDEU, {36}, u"12-3", kUnit, 95},
      {Country::kDEU, {36}, u"12/3/4", 0},
  });
}

// Gathers output from two places. Marker, number, separator and attribute come from the value;
// units, levels and houseNumber come from the result set. Units and levels run in parallel, so the
// same index means the same sub-building entry. An empty houseNumber can mean that the result set
// held no house number.
struct Built {
  std::u16string marker, number, separator;
  std::int32_t attribute = 0;
  std::vector<std::u16string> units;
  std::vector<std::uint32_t> levels;
  std::u16string houseNumber;
};

// Runs the build on the whole text and copies the outcome into plain strings and numbers, which
// stay valid after the parser is gone. A failed build is reported but does not stop the function,
// so later comparisons may fail as a consequence.
Built Build(std::int32_t country, std::initializer_list<std::int32_t> list,
            const std::u16string& text) {
  // Declared first so that it is destroyed last: the result set and the value below both use its
  // allocator.
  ParserOnRegion p(country);
  p.SetList(HouseNumberGrammar, list);
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  HouseNumberValue value(a, s);
  Built out;
  EXPECT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  // Makes sure the house number was built by the first rule and not by another one in the list.
  EXPECT_EQ(value.GetRuleId(D_NR), *list.begin()) << Narrow(text);
  out.marker = Units(MarkerText(value));
  out.number = Units(NumberText(value));
  out.separator = Units(SeparatorText(value));
  out.attribute = value.Attribute;
  for (std::uint64_t i = 0; i < results.SubBuildingList.Count(); ++i) {
    out.units.push_back(Units(results.SubBuildingList[i].range.GetText(0)));
    out.levels.push_back(results.SubBuildingList[i].Level);
  }
  // Keeps the first entry alone; a second house number in the result set would go unnoticed here.
  if (results.HouseNumberList.Count() > 0) {
    out.houseNumber = Units(results.HouseNumberList[0].range.GetText(0));
  }
  return out;
}

// Rules 29 and 32 hint at a number alone in the recognise test, yet their builds still yield a
// sub-building unit. For rules 34 to 36 the number is read from the result set instead of from the
// value.
TEST(SecondPartNumberRulesTest, Builds) {
  using U = std::vector<std::u16string>;
  using L = std::vector<std::uint32_t>;
  // The level expected of a unit that gets no depth. Only the top bit is set, so it cannot be
  // confused with small levels such as 1 or 2.
  constexpr std::uint32_t kUnstated = 0x80000000u;
  Built b = Build(Country::kIND, {25}, u"H NO 12");
  EXPECT_EQ(b.marker, u"H NO");
  EXPECT_EQ(b.number, u"12");
  b = Build(Country::kPOL, {26}, u"12 M 5");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"M 5"}));
  b = Build(Country::kBEL, {27}, u"12/3");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.separator, u"/");
  EXPECT_EQ(b.attribute, 1);
  EXPECT_EQ(b.units, (U{u"3"}));
  // The units come out in reverse of the text: "3", the last part, is first and "A" second.
  b = Build(Country::kBEL, {27}, u"12/A/3");
  EXPECT_EQ(b.units, (U{u"3", u"A"}));
  b = Build(Country::kESP, {29}, u"12/3A");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"3A"}));
  EXPECT_EQ(b.levels, (L{1}));
  // Here the unit stands in front: "5" becomes the level 1 unit and "12" the number.
  b = Build(Country::kCHN, {32}, u"5/12");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"5"}));
  EXPECT_EQ(b.levels, (L{1}));
  // Rule 33 keeps the whole text as the number, blanks and slash included, where rule 32 splits
  // it.
  b = Build(Country::kTHA, {33}, u"5 / 12");
  EXPECT_EQ(b.number, u"5 / 12");
  // Units and levels both run backwards: "4" is level 2, "3" is level 1, and "12" remains as the
  // house number.
  b = Build(Country::kAUT, {35, 7}, u"12/3/4");
  EXPECT_EQ(b.units, (U{u"4", u"3"}));
  EXPECT_EQ(b.levels, (L{2, 1}));
  EXPECT_EQ(b.houseNumber, u"12");
  b = Build(Country::kDEU, {36}, u"12/3");
  EXPECT_EQ(b.units, (U{u"3"}));
  EXPECT_EQ(b.levels, (L{kUnstated}));
  EXPECT_EQ(b.houseNumber, u"12");
  b = Build(Country::kRUS, {34, 7}, u"12 - A - 5");
  EXPECT_EQ(b.units, (U{u"5", u"A"}));
  EXPECT_EQ(b.levels, (L{2, 1}));
  EXPECT_EQ(b.houseNumber, u"12");
}

// The rows for rule 43 show how its score is made up: "# 12" gets 100, leaving out the sign costs
// 10 ("12" gets 90), and a letter after the number costs another 10 ("# 12 B" gets 90, "12 B" gets
// 80). Rule 37 depends on the comma, so "12 3" and "12/3" are both refused.
TEST(SecondPartNumberRulesTest, SuffixesRangesAndUnitsAfterTheNumber) {
  Check({
      {Country::kESP, {37}, u"12, 3", kUnit, 95, 2},
      {Country::kESP, {37}, u"12 , 3", kUnit, 95},
      {Country::kESP, {37}, u"12 3", 0},
      {Country::kESP, {37}, u"12/3", 0},
      {Country::kDNK, {38, 7}, u"12 3", kUnit, 95},
      {Country::kDNK, {38, 7}, u"12/3", 0},
      {Country::kBRA, {38, 7}, u"R 12 3", 0},
      {Country::kHRV, {39}, u"12 A/3", kUnit, 100, 2},
      {Country::kHRV, {39}, u"12 AB/3", kUnit},
      {Country::kHRV, {39}, u"12 A-3", 0},
      {Country::kROU, {41}, u"12/14", D_NR, 100, 1},
      {Country::kROU, {41}, u"12A/14", D_NR},
      {Country::kROU, {41}, u"12ABC/14", 0},
      {Country::kBEL, {43}, u"12", D_NR, 90, 1},
      {Country::kBEL, {43}, u"# 12", D_NR, 100},
      {Country::kBEL, {43}, u"# 12 B", D_NR, 90},
      {Country::kBEL, {43}, u"12 B", D_NR, 80},
      {Country::kBEL, {43}, u"N 12", D_NR, 100},  // the number-sign test takes "N"
      {Country::kBEL, {43}, u"12 B.", 0},
      {Country::kBEL, {43}, u"12, B", 0},
      {Country::kBEL, {43}, u"12 ABC", 0},
      {Country::kITA, {44}, u"12 A/B", D_NR},
      {Country::kITA, {45, 7}, u"12 - B", kUnit, 70, 2},
      {Country::kITA, {45, 7}, u"12 - 3", 0},
      {Country::kFIN, {47}, u"12/3", kUnit, 100, 2},
      {Country::kFIN, {47}, u"12/3 AB", kUnit},
      {Country::kFIN, {47}, u"12/3 ABC", 0},
      {Country::kFIN, {47}, u"12345/6", 0},
      {Country::kRUS, {48}, u"12 14/3", kUnit, 100, 2},
      {Country::kRUS, {48}, u"12/3 B", kUnit},
      {Country::kRUS, {48}, u"12/3", 0},  // one word unit: below the record's two
      {Country::kRUS, {48}, u"12 A/3", 0},
  });
  using U = std::vector<std::u16string>;
  using L = std::vector<std::uint32_t>;
  Built b = Build(Country::kESP, {37}, u"12, 3");
  EXPECT_EQ(b.units, (U{u"3"}));
  EXPECT_EQ(b.houseNumber, u"12");
  // The letter before the slash stays with the number and only the part after it becomes a unit.
  b = Build(Country::kHRV, {39}, u"12 A/3");
  EXPECT_EQ(b.number, u"12 A");
  EXPECT_EQ(b.marker, u"");
  EXPECT_EQ(b.units, (U{u"3"}));
  EXPECT_EQ(b.levels, (L{1}));
  // The "N" has to land in the marker, not in the number.
  b = Build(Country::kBEL, {43}, u"N 12");
  EXPECT_EQ(b.marker, u"N");
  EXPECT_EQ(b.number, u"12");
  // The letters after the slash belong to the unit, so "3 AB" stays in one piece.
  b = Build(Country::kFIN, {47}, u"12/3 AB");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"3 AB"}));
  // Only the slash splits: both numbers in front of it stay together as "12 14".
  b = Build(Country::kRUS, {48}, u"12 14/3");
  EXPECT_EQ(b.number, u"12 14");
  EXPECT_EQ(b.units, (U{u"3"}));
}

// Covers rules 25 to 48 without a gap. For rules 31, 40, 42 and 46 this is the only check in these
// tests, as no text above is run against them. A deliberate change to a rule's record has to be
// repeated in its row here.
TEST(SecondPartNumberRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  rulelisttest::ExpectRuleRecords(
      HouseNumberGrammar,
      {R{25, 1, kAny, 1, kAny, 1}, R{26, 1, kAny, 1, kAny, 1}, R{27, 1, kAny, 1, kAny, 1},
       R{28, 1, kAny, 1, kAny, 1}, R{29, 1, kAny, 1, kAny, 1}, R{30, 1, kAny, 1, kAny, 1},
       R{31, 1, kAny, 3, kAny, 1}, R{32, 2, kAny, 1, kAny, 1}, R{33, 1, kAny, 1, 2, 1},
       R{34, 3, kAny, 3, kAny, 1}, R{35, 3, kAny, 1, kAny, 1}, R{36, 1, kAny, 1, kAny, 1},
       R{37, 1, kAny, 1, kAny, 1}, R{38, 2, kAny, 2, kAny, 1}, R{39, 1, kAny, 1, 3, 1},
       R{40, 2, kAny, 2, kAny, 1}, R{41, 1, kAny, 1, 4, 1},    R{42, 1, kAny, 1, kAny, 1},
       R{43, 1, 18, 1, 3, 1},      R{44, 3, kAny, 1, 4, 1},    R{45, 3, kAny, 1, 300, 1},
       R{46, 2, kAny, 2, kAny, 1}, R{47, 1, kAny, 1, kAny, 1}, R{48, 2, kAny, 2, kAny, 1}});
}

}  // namespace
}  // namespace QV
