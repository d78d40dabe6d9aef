// The house-number rules 49-58 on real tokens: the Hungarian and Spanish
// sub-building levels, number pairs with a letter, the New Zealand unit and
// marker forms, glued letters, Bhutanese marker words and the Mexican BIS.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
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

// Runs one house-number rule at a time on tokenised text for a chosen country and compares the
// outcome with tables. Two helpers carry the tests: Check stops at matching and compares
// acceptance, hints, score and weight, while Build runs the grammar's start function and copies
// out what it wrote to the value and the result lists. Both create a parser for the country,
// install the rule list, and only then add the text and run. The first id in a list is the rule
// under test, and a match by a later id does not count for it. The last test pins the rules' table
// records, whose limits also decide which texts a rule accepts.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Hint masks are compared whole, so a row with kUnit demands both the number and the sub-building
// bit and tolerates no third one.
constexpr ElementHintMask kUnit = D_NR | D_SBLDG;

// One row of a Check table; the trailing defaults let a row stop after the hints. The list member
// does not own its ids: they live in an array tied to the braced call, so a Case must not be kept
// beyond the Check call it was written in.
struct Case {
  std::int32_t country;
  std::initializer_list<std::int32_t> list;  // the rule first
  std::u16string text;
  ElementHintMask hints;  // 0: refused
  // Compared on accepted rows only, so a refused row can leave it at 100.
  std::int32_t score = 100;
  // -1 leaves the weight uncompared. Zero is a real expectation, as for "12A-34", where the rule
  // must match with weight 0.
  std::int32_t weight = -1;
};

// Takes a mask of 0 as "must be refused", so a rule that matches without setting a hint cannot be
// written as a row here; such cases need a test of their own, as rule 62 has below.
void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // A new parser for each row keeps the rule list and tokens of one case out of the next.
    ParserOnRegion p(c.country);
    p.SetList(HouseNumberGrammar, c.list);
    TextSegment s = p.AddText(c.text);
    const std::int32_t rule = *c.list.begin();
    // The first argument is the pass, so rows cover first-pass rules only. The rule id is read
    // only after a match. With a list such as {49, 7}, a text taken by rule 7 gives ok == false,
    // which is what a refused row for rule 49 wants.
    const bool ok = s.MatchSubGrammar10(1, true) && s.GetRuleId() == rule;
    // Narrow cuts each UTF-16 unit to one char, so the en dash U+2013 appears as byte 0x13 in a
    // failure message. The comparisons use the full text and are not affected.
    EXPECT_EQ(ok, c.hints != 0) << rule << " " << Narrow(c.text);
    // A wrong acceptance or refusal has been reported just above; going on would compare the hints
    // and scores of a match that is absent or unwanted.
    if (!ok || c.hints == 0) continue;
    EXPECT_EQ(s.GetHintMask(), c.hints) << rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), c.score) << rule << " " << Narrow(c.text);
    if (c.weight >= 0) {
      EXPECT_EQ(s.GetWeight(), c.weight) << rule << " " << Narrow(c.text);
    }
  }
}

// Holds copies of the texts, not ranges, because the parser and its tokens are gone once Build
// returns. units and levels run in parallel: levels[i] belongs to units[i]. houseNumber stays
// empty when the build adds nothing to the house-number list.
struct Built {
  std::u16string marker, number, separator;
  std::int32_t attribute = 0;
  std::vector<std::u16string> units;
  std::vector<std::uint32_t> levels;
  std::u16string houseNumber;
};

// Runs match and build together through the start function. A number can end up in either of two
// places, the value itself (number) or the first entry of HouseNumberList (houseNumber), and which
// one depends on the rule.
Built Build(std::int32_t country, std::initializer_list<std::int32_t> list,
            const std::u16string& text) {
  // Declared first, so it is destroyed last, after the results and the value that work with its
  // allocator.
  ParserOnRegion p(country);
  p.SetList(HouseNumberGrammar, list);
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  HouseNumberValue value(a, s);
  Built out;
  // EXPECT and not ASSERT, since a fatal gtest assertion needs a function returning void. After a
  // failed build the function goes on and the caller's comparisons fail as well.
  EXPECT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  // The rule id is filed under the number hint even when the number text went to the list: for "12
  // 3/4" the number is empty, yet rule 49 must be found here.
  EXPECT_EQ(value.GetRuleId(D_NR), *list.begin()) << Narrow(text);
  out.marker = Units(MarkerText(value));
  out.number = Units(NumberText(value));
  out.separator = Units(SeparatorText(value));
  out.attribute = value.Attribute;
  // Keeps the order in which the build added the units, which need not follow the levels: "12 3/4"
  // gives "4" at level 2 before "3" at level 1.
  for (std::uint64_t i = 0; i < results.SubBuildingList.Count(); ++i) {
    out.units.push_back(Units(results.SubBuildingList[i].range.GetText(0)));
    out.levels.push_back(results.SubBuildingList[i].Level);
  }
  if (results.HouseNumberList.Count() > 0) {
    out.houseNumber = Units(results.HouseNumberList[0].range.GetText(0));
  }
  return out;
}

// The matching side of rules 49 to 58; the test Builds at the end of the file covers how the same
// rules split their texts.
TEST(CountryNumberFormsTest, Recognises) {
  // Neighbouring rows mostly differ in one trait, which shows what the rule depends on. Rule 49
  // takes "12 3/4" but not "12/3/4", so the first separator matters; rule 50 takes "12-14,3-4" but
  // not the same text with blanks round the hyphen; rule 51 takes the letter B but not BC. The
  // hints need not announce each unit: rule 55 matches "2/12A-14" with the number hint alone,
  // though its build hands over the unit "2".
  Check({
      {Country::kHUN, {49, 7}, u"12 3/4", kUnit, 95, 2},
      {Country::kHUN, {49, 7}, u"12 3,4", kUnit, 95},
      {Country::kHUN, {49, 7}, u"12/3/4", 0},
      {Country::kHUN, {49, 7}, u"3/4", 0},
      {Country::kESP, {50}, u"12-14,3-4", kUnit, 95, 2},
      {Country::kESP, {50}, u"12 - 14,3-4", 0},
      {Country::kFIN, {51}, u"12/3 B", D_NR, 100, 1},
      {Country::kFIN, {51}, u"12-3 A", D_NR},
      {Country::kFIN, {51}, u"12/3 BC", 0},
      {Country::kFIN, {51}, u"12 3 B", 0},
      {Country::kCOL, {52}, u"12A-34", D_NR, 100, 0},
      {Country::kCOL, {52}, u"12A-34B", D_NR, 100, 1},
      {Country::kCOL, {52}, u"12A+3", D_NR},
      {Country::kCOL, {52}, u"12-34", 0},
      {Country::kNZL, {55}, u"2/12A-14", D_NR, 100, 0},
      {Country::kNZL, {53}, u"2/12A-14B", kUnit, 100, 2},
      {Country::kNZL, {56}, u"12A", D_NR, 90, 1},
      {Country::kNZL, {56}, u"12 A", 0},
      {Country::kNZL, {56}, u"12A.", 0},
      {Country::kBTN, {57}, u"H NO 12", D_NR, 100, 1},
      {Country::kBTN, {57}, u"PLOT NO 12 A", D_NR, 70},
      {Country::kBTN, {57}, u"12ST", 0},
      {Country::kBTN, {57}, u"12.", 0},
      {Country::kMEX, {58, 7}, u"12 BIS", D_NR, 100, 1},
      {Country::kMEX, {58, 7}, u"12-BIS", D_NR},
  });
}

// Matches and builds side by side for rules 59 to 67, with rule 62 tested apart because of its
// missing hint.
TEST(CountryNumberFormsTest, MoreCountryForms) {
  // Separators and their order decide here. Rule 63 wants blanks, one or two, and refuses "12/3"
  // and "12-3"; rule 65 wants the slash before the dash, so "12/3-4" passes and "12-3/4" does not,
  // while an en dash counts like a hyphen.
  Check({
      {Country::kESP, {59, 7}, u"12 3", kUnit, 100, 2},  // the digit token stands in
      {Country::kESP, {59, 7}, u"12-14 3", 0},
      {Country::kAUT, {63}, u"12 3", kUnit, 95, 2},
      {Country::kAUT, {63}, u"12  3", kUnit, 95},
      {Country::kAUT, {63}, u"12/3", 0},
      {Country::kAUT, {63}, u"12-3", 0},
      {Country::kTHA, {65}, u"12/3-4", D_NR, 100, 1},
      {Country::kTHA, {65}, u"12 / 3 - 4", D_NR},
      {Country::kTHA, {65}, u"12/3\u20134", D_NR},
      {Country::kTHA, {65}, u"12-3/4", 0},
      {Country::kTHA, {65}, u"12/3-4A", 0},
      {Country::kBRA, {67}, u"12/13-4", kUnit, 100, 2},
      {Country::kUSA, {66}, u"BOX 12", D_NR, 100, 1},
      {Country::kUSA, {66}, u"PO BOX 12", 0},
  });
  // Rules 62 and 66 may succeed without a hint.
  for (const std::u16string text : {u"12 HAO", u"12#"}) {
    // Uses TestSubGrammar10 instead of Check, which would read a mask of 0 as a refusal.
    ParserOnRegion p(Country::kCHN);
    p.SetList(HouseNumberGrammar, {62});
    TextSegment s = p.AddText(text);
    EXPECT_TRUE(s.TestSubGrammar10(1, true)) << Narrow(text);
  }
  // "12# HAO" is three word units, one above the record's two.
  for (const std::u16string text : {u"12A HAO", u"HAO", u"12# HAO"}) {
    // The other two refusals come from the text's shape: a letter glued to the number in "12A
    // HAO", and no number at all in "HAO".
    ParserOnRegion p(Country::kCHN);
    p.SetList(HouseNumberGrammar, {62});
    TextSegment s = p.AddText(text);
    EXPECT_FALSE(s.TestSubGrammar10(1, true)) << Narrow(text);
  }
  using U = std::vector<std::u16string>;
  using L = std::vector<std::uint32_t>;
  // The blank is the boundary: what follows it becomes a unit at level 1.
  Built b = Build(Country::kAUT, {63}, u"12 3");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"3"}));
  EXPECT_EQ(b.levels, (L{1}));
  // Rule 67 splits by comparing the first two numbers. In "12/13-4" the second is one higher, so
  // "12/13" is the number and 4 the unit.
  b = Build(Country::kBRA, {67}, u"12/13-4");
  EXPECT_EQ(b.number, u"12/13");
  EXPECT_EQ(b.units, (U{u"4"}));
  // Here 3 lies below 12, so the number ends at the slash and "3-4" stays together as one unit.
  b = Build(Country::kBRA, {67}, u"12/3-4");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"3-4"}));
  // Rising is not enough: 22 is 10 above 12, and the pair is not joined.
  b = Build(Country::kBRA, {67}, u"12/22-4");
  EXPECT_EQ(b.number, u"12");
  b = Build(Country::kUSA, {66}, u"BOX 12");
  EXPECT_EQ(b.marker, u"BOX");
  EXPECT_EQ(b.number, u"12");
  // Rule 59 puts the 12 in the house-number list, so houseNumber is checked.
  b = Build(Country::kESP, {59, 7}, u"12 3");
  EXPECT_EQ(b.houseNumber, u"12");
  EXPECT_EQ(b.units, (U{u"3"}));
}

// Covers signs before a number, letters after it, and pairs whose second half may be a unit.
TEST(CountryNumberFormsTest, LetterSignsPairsAndFlats) {
  // Rule 82 reads a pair by its gap: 12 to 14 is one range with weight 1, 12 to 30 is a number and
  // a unit with weight 2. A falling pair, 14-12, also becomes a unit, and equal numbers are
  // refused.
  Check({
      {Country::kKWT, {68}, u"H 12", D_NR, 100, 1},
      {Country::kKWT, {68}, u"H A", 0},
      {Country::kSWE, {70}, u"12 A", D_NR, 100, 1},
      {Country::kSWE, {70}, u"12A", D_NR},
      {Country::kSWE, {70}, u"12 AB", D_NR},
      {Country::kSWE, {70}, u"12-A", 0},
      {Country::kSWE, {70}, u"12 ABC", 0},
      {Country::kSWE, {70}, u"12 BIS", 0},  // a number and a suffix word: left to others
      {Country::kNZL, {80}, u"14/A", kUnit, 100, 2},
      {Country::kNZL, {81}, u"2 14", kUnit, 100, 2},
      {Country::kBEL, {82}, u"12-14", D_NR, 100, 1},   // a range of house numbers
      {Country::kBEL, {82}, u"12-30", kUnit, 100, 2},  // more than 10 apart: a unit
      {Country::kBEL, {82}, u"14-12", kUnit},
      {Country::kBEL, {82}, u"12-12", 0},
      {Country::kBEL, {82}, u"12/3", kUnit},
      {Country::kNZL, {83}, u"2/14A", kUnit, 100, 2},
      {Country::kDEU, {85}, u"12A/12B", D_NR, 100, 1},
      {Country::kDEU, {85}, u"3A-3C", D_NR},
      {Country::kPOL, {86}, u"12/14 M. 5", kUnit, 100, 2},
  });
  using U = std::vector<std::u16string>;
  using L = std::vector<std::uint32_t>;
  Built b = Build(Country::kKWT, {68}, u"H 12");
  EXPECT_EQ(b.marker, u"H");
  EXPECT_EQ(b.number, u"12");
  // The sign moves to the marker, while the blank before the letter stays in the number.
  b = Build(Country::kSWE, {70}, u"# 12 A");
  EXPECT_EQ(b.marker, u"#");
  EXPECT_EQ(b.number, u"12 A");
  // The unit comes first in this form, so "14/A" gives the letter A as the number and 14 as the
  // unit.
  b = Build(Country::kNZL, {80}, u"14/A");
  EXPECT_EQ(b.number, u"A");
  EXPECT_EQ(b.units, (U{u"14"}));
  b = Build(Country::kBEL, {82}, u"12-30");  // the number 12, the unit 30
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"30"}));
  // No unit may be added for a range, or the 14 would be reported twice.
  b = Build(Country::kBEL, {82}, u"12-14");
  EXPECT_EQ(b.number, u"12-14");
  EXPECT_TRUE(b.units.empty());
  // Two units come from one text: 14 after the slash at level 1 and "M. 5" at level 2, which keeps
  // its marker word and full stop.
  b = Build(Country::kPOL, {86}, u"12/14 M. 5");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"14", u"M. 5"}));
  EXPECT_EQ(b.levels, (L{1, 2}));
}

// Covers units written before the number, ranges with and without a required order, and longer
// runs of numbers.
TEST(CountryNumberFormsTest, UnitsRangesAndRuns) {
  // Rules 110 and 111 differ over order: 110 refuses "14-12" and "12-12", 111 takes "14-12". Rule
  // 93 needs one glued letter and then a blank, so "12A 5" passes while "12A5" and "12AB 5" fail.
  // Rule 113 needs a plain number on both sides of the tilde.
  Check({
      {Country::kAUS, {91, 7}, u"A/12", kUnit, 100, 2},
      {Country::kAUS, {93, 7}, u"12A 5", kUnit, 100, 2},
      {Country::kAUS, {93, 7}, u"12A5", 0},
      {Country::kAUS, {93, 7}, u"12AB 5", 0},
      {Country::kHUN, {96}, u"12/3", kUnit, 95, 2},
      {Country::kHUN, {96}, u"12-3", 0},
      {Country::kCHN, {97}, u"1 2 301", D_NR, 100, 1},
      {Country::kCHN, {97}, u"1 2", 0},
      {Country::kCAN, {103}, u"A-12", kUnit, 100, 2},
      {Country::kCAN, {103}, u"AB-12", 0},
      {Country::kCAN, {103}, u"A 12", 0},
      {Country::kGTM, {110}, u"12-14", D_NR, 100, 1},
      {Country::kGTM, {110}, u"12+14", D_NR},
      {Country::kGTM, {110}, u"12&14", D_NR},
      {Country::kGTM, {110}, u"14-12", 0},
      {Country::kGTM, {110}, u"12-12", 0},
      {Country::kNLD, {111}, u"14-12", D_NR, 100, 1},  // no order needed
      {Country::kCHN, {112, 7}, u"12-3-401", D_NR, 95, 1},
      {Country::kCHN, {112, 7}, u"12/3-401", 0},
      {Country::kCHN, {112, 7}, u"12-3", 0},
      {Country::kUKR, {113}, u"12~14", D_NR, 100, 1},
      {Country::kUKR, {113}, u"~14", 0},
      {Country::kUKR, {113}, u"12~", 0},
      {Country::kUKR, {113}, u"12~1A", 0},
  });
  // Rule 100 runs in the second pass.
  for (const auto& c : {std::pair<std::u16string, bool>{u"12/3/4", true},
                        {u"12-14/3", true},
                        {u"12/", false},
                        {u"1-2-3-4-5/6", false}}) {
    // Check runs pass 1, so rule 100 needs its own loop with pass 2. "12/" fails for want of a
    // second number; "1-2-3-4-5/6" has six numbers, one more than the limit of five in the rule's
    // record.
    ParserOnRegion p(Country::kAUT);
    p.SetList(HouseNumberGrammar, {100});
    TextSegment s = p.AddText(c.first);
    EXPECT_EQ(s.MatchSubGrammar10(2, true), c.second) << Narrow(c.first);
    if (c.second) {
      EXPECT_EQ(s.GetScore(), 60) << Narrow(c.first);
    }
  }
  using U = std::vector<std::u16string>;
  using L = std::vector<std::uint32_t>;
  // The part before the slash is the unit, even when it is a letter.
  Built b = Build(Country::kAUS, {91, 7}, u"A/12");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"A"}));
  // The last number is the house number here: 5, with "12A" before it as the unit.
  b = Build(Country::kAUS, {93, 7}, u"12A 5");
  EXPECT_EQ(b.number, u"5");
  EXPECT_EQ(b.units, (U{u"12A"}));
  b = Build(Country::kHUN, {96}, u"12/3");
  EXPECT_EQ(b.units, (U{u"3"}));
  EXPECT_EQ(b.houseNumber, u"12");
  b = Build(Country::kCAN, {103}, u"A-12");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"A"}));
  // The hyphen stays inside the number and must not turn up as a marker.
  b = Build(Country::kGTM, {110}, u"12-14");
  EXPECT_EQ(b.number, u"12-14");
  EXPECT_EQ(b.marker, u"");
  // Only the last of the three parts is split off: "12-3" stays whole and 401 becomes the unit at
  // level 1.
  b = Build(Country::kCHN, {112, 7}, u"12-3-401");
  EXPECT_EQ(b.number, u"12-3");
  EXPECT_EQ(b.units, (U{u"401"}));
  EXPECT_EQ(b.levels, (L{1}));
  b = Build(Country::kUKR, {113}, u"12~14");
  EXPECT_EQ(b.number, u"12~14");
}

// Adds forms whose second number names a building, and texts with two levels of unit.
TEST(CountryNumberFormsTest, BuildingNumbersLevelsAndSuffixGroups) {
  // The counterpart of kUnit for rules that report a building instead of a sub-building.
  constexpr ElementHintMask kBuilding = D_NR | D_BLDG;
  // In rule 137 one letter changes the reading: "1234/5" gives a unit, "1234/5A" a building. Its
  // first number may have four digits but not five. Rule 138 wants full stops throughout, with a
  // Roman numeral allowed in the middle, and rule 353 wants commas.
  Check({
      {Country::kESP, {129}, u"12-4B", D_NR, 100, 1},
      {Country::kESP, {129}, u"12-B4", D_NR},
      {Country::kESP, {129}, u"12-34", 0},
      {Country::kESP, {129}, u"1-2-3", 0},
      {Country::kCHN, {133}, u"1-2/3,4", kUnit, 95, 2},
      {Country::kCHN, {133}, u"1-2/3,A", 0},
      {Country::kCZE, {136}, u"12/3", kBuilding, 95, 2},
      {Country::kCZE, {136}, u"12/#3", kBuilding, 95},
      {Country::kCZE, {136}, u"N\u00B012/3", kBuilding, 95},
      {Country::kCZE, {137}, u"1234/5", kUnit, 100, 2},
      {Country::kCZE, {137}, u"1234/5A", kBuilding, 100, 2},
      {Country::kCZE, {137}, u"12345/6", 0},
      {Country::kHUN, {138, 7}, u"12.4.3", D_NR | D_SBLDG, 95, 3},
      {Country::kHUN, {138, 7}, u"12.IV.3", D_NR | D_SBLDG, 95},
      {Country::kHUN, {138, 7}, u"12.4/3", 0},
      {Country::kCZE, {139}, u"12A/3", kBuilding, 95, 2},
      {Country::kTWN, {140}, u"N 5", D_NR, 100, 1},
      {Country::kTWN, {140}, u"N\u00B05", D_NR, 100, 1},  // "N°" one unit, then the number
      {Country::kTWN, {140}, u"N 5 6", 0},
      {Country::kQAT, {148}, u"12B", D_NR, 100, 1},
      {Country::kQAT, {148}, u"12 B", 0},
      {Country::kAUT, {150}, u"12-3-4-5", kUnit, 95, 2},
      {Country::kESP, {353}, u"12,3,B", D_NR | D_SBLDG, 100, 3},
      {Country::kESP, {353}, u"12-3-B", 0},
  });
  using U = std::vector<std::u16string>;
  using L = std::vector<std::uint32_t>;
  // The match reports the number hint alone, yet the build splits off "4B" as a unit at level 1.
  Built b = Build(Country::kESP, {129}, u"12-4B");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"4B"}));
  EXPECT_EQ(b.levels, (L{1}));
  // Everything after the first hyphen stays one unit, "2/3,4", although the text has four numbers.
  b = Build(Country::kCHN, {133}, u"1-2/3,4");
  EXPECT_EQ(b.houseNumber, u"1");
  EXPECT_EQ(b.units, (U{u"2/3,4"}));
  b = Build(Country::kHUN, {138, 7}, u"12.4.3");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"3", u"4."}));  // the floor's text keeps its full stop
  EXPECT_EQ(b.levels, (L{2, 1}));
  // The first two numbers form the house number "12-3"; the other two become units at levels 1 and
  // 2, in text order.
  b = Build(Country::kAUT, {150}, u"12-3-4-5");
  EXPECT_EQ(b.houseNumber, u"12-3");
  EXPECT_EQ(b.units, (U{u"4", u"5"}));
  EXPECT_EQ(b.levels, (L{1, 2}));
  b = Build(Country::kESP, {353}, u"12,3,B");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.units, (U{u"3", u"B"}));
}

TEST(CountryNumberFormsTest, Builds) {
  using U = std::vector<std::u16string>;
  using L = std::vector<std::uint32_t>;
  // The deeper level is added first: "4" at level 2, then "3" at level 1. The number goes to the
  // list, so the value's own number text is empty.
  Built b = Build(Country::kHUN, {49, 7}, u"12 3/4");
  EXPECT_EQ(b.units, (U{u"4", u"3"}));
  EXPECT_EQ(b.levels, (L{2, 1}));
  EXPECT_EQ(b.houseNumber, u"12");
  EXPECT_EQ(b.number, u"");
  // The same two levels as above but in text order, so code reading the units must go by Level and
  // not by position.
  b = Build(Country::kESP, {50}, u"12-14,3-4");
  EXPECT_EQ(b.houseNumber, u"12-14");
  EXPECT_EQ(b.units, (U{u"3", u"4"}));
  EXPECT_EQ(b.levels, (L{1, 2}));
  b = Build(Country::kFIN, {51}, u"# 12/3 B");
  EXPECT_EQ(b.marker, u"#");
  EXPECT_EQ(b.number, u"12/3 B");
  b = Build(Country::kCOL, {52}, u"12A-34");
  EXPECT_EQ(b.number, u"12A-34");
  // The slash separates the unit 2, while the pair "12A-14" remains one number.
  b = Build(Country::kNZL, {55}, u"2/12A-14");
  EXPECT_EQ(b.number, u"12A-14");
  EXPECT_EQ(b.units, (U{u"2"}));
  // Both marker words are kept as a single marker text.
  b = Build(Country::kBTN, {57}, u"H NO 12");
  EXPECT_EQ(b.marker, u"H NO");
  EXPECT_EQ(b.number, u"12");
  // Blank or hyphen, the separator before BIS stays in the number as it was written.
  b = Build(Country::kMEX, {58, 7}, u"12 BIS");
  EXPECT_EQ(b.number, u"12 BIS");
  b = Build(Country::kMEX, {58, 7}, u"12-BIS");
  EXPECT_EQ(b.number, u"12-BIS");
}

TEST(CountryNumberFormsTest, Records) {
  using R = rulelisttest::RuleRecord;
  // In each record the first field is the rule id, the fifth the upper limit of word units (2 for
  // rule 62, hence the refusal of "12# HAO") and the sixth the pass, which is 2 for rule 100
  // alone. Changing a limit in the rule table can turn accepted texts above into refused ones, so
  // both must be kept in step.
  rulelisttest::ExpectRuleRecords(
      HouseNumberGrammar,
      {R{49, 3, kAny, 1, kAny, 1}, R{50, 3, kAny, 2, 4, 1},  R{51, 1, 18, 1, 3, 1},
       R{52, 3, kAny, 1, 4, 1},    R{53, 3, kAny, 1, 5, 1},  R{54, 2, kAny, 1, kAny, 1},
       R{55, 3, kAny, 1, 5, 1},    R{56, 1, 18, 1, 3, 1},    R{57, 1, kAny, 1, kAny, 1},
       R{58, 3, 20, 2, 6, 1},      R{59, 3, 20, 2, 7, 1},    R{60, 3, kAny, 3, 5, 1},
       R{61, 2, kAny, 2, kAny, 1}, R{62, 1, 10, 1, 2, 1},    R{63, 2, 10, 2, 2, 1},
       R{64, 1, kAny, 2, kAny, 1}, R{65, 3, kAny, 1, 3, 1},  R{66, 3, kAny, 1, 3, 1},
       R{67, 3, kAny, 1, 3, 1},    R{68, 2, 10, 1, 2, 1},    R{70, 1, kAny, 1, 3, 1},
       R{71, 1, 18, 1, 3, 1},      R{80, 1, kAny, 1, 1, 1},  R{81, 2, 18, 2, 10, 1},
       R{82, 3, 16, 1, 3, 1},      R{83, 1, kAny, 1, 3, 1},  R{85, 1, kAny, 1, 3, 1},
       R{86, 1, kAny, 2, 4, 1},    R{90, 2, kAny, 1, 1, 1},  R{91, 1, kAny, 1, 1, 1},
       R{92, 1, kAny, 3, kAny, 1}, R{93, 3, 20, 2, 5, 1},    R{96, 2, kAny, 1, 2, 1, RULE_KIND_DIGITS},
       R{97, 3, kAny, 1, kAny, 1}, R{100, 1, 18, 1, 5, 2},   R{103, 3, kAny, 1, 3, 1},
       R{110, 2, kAny, 1, kAny, 1}, R{111, 2, kAny, 1, 3, 1}, R{112, 3, kAny, 1, kAny, 1},
       R{113, 2, kAny, 1, kAny, 1}, R{129, 2, 15, 1, 3, 1},  R{133, 3, kAny, 1, 4, 1},
       R{134, 5, kAny, 2, 3, 1},    R{135, 3, kAny, 1, kAny, 1}, R{136, 3, 15, 1, 4, 1},
       R{137, 1, kAny, 1, kAny, 1}, R{138, 3, kAny, 1, kAny, 1}, R{139, 4, 15, 1, 4, 1},
       R{140, 1, kAny, 1, 2, 1},    R{148, 1, 18, 1, 3, 1},     R{150, 3, kAny, 1, 4, 1},
       R{213, 4, kAny, 3, 5, 1},    R{300, 1, kAny, 2, kAny, 1}, R{350, 4, 20, 1, kAny, 1},
       R{353, 3, 15, 3, 4, 1}});
}

}  // namespace
}  // namespace QV
