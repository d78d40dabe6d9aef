// The French, Canadian, Australian, New Zealand and Thai house-number rule
// families on real tokens: which texts each rule takes alone, with which
// hints and weight, what its build writes and which unit parts it hands to
// the sub-building list; and their rule records.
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

// Used for failure messages only: units from 0x80 up print as question marks, so a text with a
// degree sign or an en dash stays readable as plain ASCII.
std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t u : s) out += u < 0x80 ? static_cast<char>(u) : '?';
  return out;
}

// The mask for a number with a unit part. French rules 405 and 408 report D_BLDG beside D_NR
// instead, so their rows spell the mask out.
constexpr ElementHintMask kUnit = D_NR | D_SBLDG;

// Each row names a single rule and is run with that rule alone. A rule that looks up others in the
// list, such as 718, can't be tested by a row that should succeed.
struct Case {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  ElementHintMask hints;    // 0: refused
  std::int32_t weight = -1; // -1: not checked
  std::int32_t score = 100;
};

// The pass flags apply to the whole table, so rules meant for another pass need a call of their
// own: 100606 and 100801 are run with 2, all other tables with the default 1.
void Check(std::initializer_list<Case> cases, std::uint32_t passFlags = 1) {
  for (const Case& c : cases) {
    ParserOnRegion p(c.country);
    // Listing just the one rule shows what it takes by itself. In a fuller list a refused text
    // such as 12 BIS for rule 407 could still match through rule 410.
    p.SetList(HouseNumberGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar10(passFlags, true);
    EXPECT_EQ(ok, c.hints != 0) << c.rule << " " << Narrow(c.text);
    if (!ok || c.hints == 0) continue;
    EXPECT_EQ(s.GetHintMask(), c.hints) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
    // The unchecked mark is -1 because 0 is a real weight here, expected for instance from rule
    // 604.
    if (c.weight >= 0) {
      EXPECT_EQ(s.GetWeight(), c.weight) << c.rule << " " << Narrow(c.text);
    }
  }
}

// The texts are owned copies, so they stay valid after the parser and result set in Build are
// gone.
struct Built {
  std::u16string marker, number, unit;
  std::uint64_t units = 0;
};

// Builds the value with one listed rule and gathers what ExpectBuild compares. The number and
// marker come from the value itself, the unit from the sub-building list that the rule fills in
// the result set.
Built Build(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  ParserOnRegion p(country);
  p.SetList(HouseNumberGrammar, {rule});
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  HouseNumberValue value(a, s);
  Built out;
  EXPECT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  // Confirms that the number was recorded under the requested rule, so that a text built by some
  // other rule can't pass unnoticed.
  EXPECT_EQ(value.GetRuleId(D_NR), rule) << Narrow(text);
  out.marker = Units(MarkerText(value));
  out.number = Units(NumberText(value));
  out.units = results.SubBuildingList.Count();
  if (out.units > 0) {
    out.unit = Units(results.SubBuildingList[0].range.GetText(0));
    // Units built here all carry the top bit of the 32-bit level and no other, which sets them
    // apart from units with small levels such as 1 or 2.
    EXPECT_EQ(results.SubBuildingList[0].Level, 0x80000000u) << Narrow(text);
  }
  return out;
}

// The marker and number written, and the one unit handed on (none when
// `unit` is empty).
void ExpectBuild(std::int32_t country, std::int32_t rule, const std::u16string& text,
                 const std::u16string& marker, const std::u16string& number,
                 const std::u16string& unit = u"") {
  // Building once and comparing the copies afterwards lets all four checks report, since a failed
  // EXPECT doesn't end the function.
  const Built got = Build(country, rule, text);
  EXPECT_EQ(got.marker, marker) << rule << " " << Narrow(text);
  EXPECT_EQ(got.number, number) << rule << " " << Narrow(text);
  EXPECT_EQ(got.unit, unit) << rule << " " << Narrow(text);
  EXPECT_EQ(got.units, unit.empty() ? 0u : 1u) << rule << " " << Narrow(text);
}

// Several rules share a shape and differ in one detail. A plain number after the slash adds the
// building hint, as in 12/3 and 12B/3, but a letter there leaves D_NR alone, as in 12/B and 12/3B.
// A letter after a blank is split by its value: B and BIS belong to rule 410, C to rule 407. Rule
// 411 takes many single joining signs but no slash and no doubled dash, and rule 420 takes IV but
// not the equally long XI.
TEST(FrenchHouseNumberRulesTest, Recognises) {
  const std::int32_t F = Country::kFRA;
  Check({
      {F, 400, u"12", D_NR, 1},
      {F, 400, u"# 12", D_NR},
      {F, 400, u"N\u00B012", D_NR, 1},  // "N°" is one word unit: sign and number
      {F, 400, u"n\u00BA12", D_NR, 1},
      {F, 400, u"N \u00B012", 0},  // a sign apart from its letter: three units
      {F, 400, u"#", 0},  // a lone sign
      {F, 405, u"12/3", D_BLDG | D_NR, 2},
      {F, 405, u"12-3", 0},
      {F, 406, u"12/B", D_NR, 1},
      {F, 408, u"12B/3", D_BLDG | D_NR, 2},
      {F, 415, u"12/3B", D_NR, 1},
      {F, 416, u"12A/3B", D_NR, 1},
      {F, 410, u"12 BIS", D_NR, 1},
      {F, 410, u"12B", D_NR, 1},
      {F, 407, u"12 BIS", 0},  // left to rule 410
      {F, 407, u"12B", 0},
      {F, 407, u"12 C", D_NR, 1},
      {F, 407, u"12-C", D_NR},
      {F, 407, u"12/C", 0},
      {F, 411, u"12-14", D_NR, 1},
      {F, 411, u"12\u201314", D_NR},
      {F, 411, u"12+14", D_NR},
      {F, 411, u"12,14", D_NR},
      {F, 411, u"12&14", D_NR},
      {F, 411, u"12/14", 0},
      {F, 411, u"12--14", 0},
      {F, 417, u"12 ET 14", D_NR, 1},
      {F, 417, u"12 \u00E0 14", D_NR},
      {F, 417, u"12 AU 14", 0},
      {F, 420, u"IV", D_NR, 1},
      {F, 420, u"X", D_NR},
      {F, 420, u"XI", 0},
  });
}

// Only a leading sign is taken off, into the marker; everything else stays in the number as it was
// written. That holds for rule 405 too: its match reports a building hint, yet the build writes
// 12/3 undivided and adds no sub-building.
TEST(FrenchHouseNumberRulesTest, BuildsKeepTheGroupWhole) {
  const std::int32_t F = Country::kFRA;
  ExpectBuild(F, 400, u"# 12", u"#", u"12");
  ExpectBuild(F, 400, u"N\u00B012", u"N\u00B0", u"12");
  ExpectBuild(F, 405, u"12/3", u"", u"12/3");
  ExpectBuild(F, 410, u"12 BIS", u"", u"12 BIS");
  ExpectBuild(F, 417, u"12 ET 14", u"", u"12 ET 14");
  ExpectBuild(F, 411, u"12-14", u"", u"12-14");
}

// A suffix letter must stand alone: 12A and 12 A pass rule 501, while 12 AB and 12 A. don't.
// Fractions are divided by spacing, with 12 1/2 for rule 502 and the closed-up 121/2 or a fraction
// character for rule 520, and neither takes a bare fraction. Rules 503 to 505 and 507 need the
// dash between unit and number; rule 503 refuses a slash or a mere blank there.
TEST(CanadianHouseNumberRulesTest, Recognises) {
  const std::int32_t C = Country::kCAN;
  Check({
      {C, 500, u"12", D_NR, 1},
      {C, 501, u"12A", D_NR, 1},
      {C, 501, u"12 A", D_NR},
      {C, 501, u"12 AB", 0},
      {C, 501, u"12 A.", 0},
      {C, 502, u"12 1/2", D_NR, 1},
      {C, 502, u"1/2", 0},
      {C, 520, u"12\u00BD", D_NR, 1},
      {C, 520, u"121/2", D_NR},
      {C, 520, u"\u00BD", 0},
      {C, 503, u"12-345", kUnit, 2},
      {C, 503, u"# 12-345", kUnit},
      {C, 503, u"12 - 345", kUnit},
      {C, 503, u"12/345", 0},
      {C, 503, u"12 345", 0},
      {C, 504, u"12-345A", kUnit, 2},
      {C, 504, u"12-345AB", 0},
      {C, 505, u"12-345 1/2", kUnit, 2},
      {C, 506, u"# 12", D_NR, 1},
      {C, 506, u"12", 0},
      {C, 507, u"12A-345", kUnit, 2},
      {C, 507, u"A12-345", kUnit},
      {C, 507, u"12ABCD-345", 0},
  });
}

// The unit comes first in this notation: 12-345 gives number 345 and unit 12. The number keeps its
// inner blank, so 345 A isn't closed up to 345A. A leading sign is dropped by rule 503 but kept as
// the marker by rule 506.
TEST(CanadianHouseNumberRulesTest, BuildsCivicNumberAndUnit) {
  const std::int32_t C = Country::kCAN;
  ExpectBuild(C, 503, u"12-345", u"", u"345", u"12");
  ExpectBuild(C, 503, u"# 12-345", u"", u"345", u"12");
  ExpectBuild(C, 504, u"12-345A", u"", u"345A", u"12");
  ExpectBuild(C, 504, u"12-345 A", u"", u"345 A", u"12");
  ExpectBuild(C, 505, u"12-345 1/2", u"", u"345 1/2", u"12");
  ExpectBuild(C, 506, u"# 12", u"#", u"12");
  ExpectBuild(C, 507, u"12A-345", u"", u"345", u"12A");
  ExpectBuild(C, 502, u"12 1/2", u"", u"12 1/2");
}

// Rules 604 and 614 divide the ranges between them: 604 takes 12-14 and allows blanks around the
// dash, 614 wants a letter on at least one side and no blanks. Behind a slash, rule 616 reports a
// unit for 2/12A-14B but not for 2/12A-14. Rule 606 scores 90 where the other rows expect 100.
TEST(AustralianHouseNumberRulesTest, Recognises) {
  const std::int32_t A = Country::kAUS;
  Check({
      {A, 600, u"12/345", kUnit, 2},
      {A, 600, u"3A/45", kUnit},
      {A, 600, u"12/34-36", kUnit},
      {A, 600, u"12/34 36", 0},
      {A, 600, u"12/34/36", 0},
      {A, 601, u"12 345", kUnit, 2},
      {A, 601, u"12, 345", 0},
      {A, 602, u"12/A", kUnit, 2},
      {A, 602, u"12/AB", 0},
      {A, 603, u"12/345A", kUnit, 2},
      {A, 603, u"12/345 A", 0},
      {A, 603, u"12/345AB", 0},
      {A, 604, u"12-14", D_NR, 0},
      {A, 604, u"12 - 14", D_NR},
      {A, 604, u"12+14", D_NR},
      {A, 604, u"12/14", 0},
      {A, 606, u"12", D_NR, 0, 90},
      {A, 606, u"12A", D_NR, 0, 90},
      {A, 606, u"12 A", 0},
      {A, 606, u"12A.", 0},
      {A, 614, u"12A-14", D_NR, 0},
      {A, 614, u"12-14B", D_NR},
      {A, 614, u"12A-14B", D_NR},
      {A, 614, u"12-14", 0},
      {A, 614, u"12A - 14", 0},
      {A, 614, u"12AB-14", 0},
      {A, 616, u"2/12A-14", D_NR, 0},
      {A, 616, u"2/12A-14B", kUnit, 0},
  });
  // This id is 606 plus 100000 and runs with pass flag 2. It takes the same text 12 with the same
  // hints and weight, but scores 50 instead of 90.
  Check({{A, 100606, u"12", D_NR, 0, 50}}, 2);
}

// What stands before the slash or blank is the unit, even if only a letter follows: 12/A gives
// number A and unit 12. A range isn't split, so 12/34-36 yields the number 34-36, and without a
// slash 12-14 is one number with no unit.
TEST(AustralianHouseNumberRulesTest, BuildsStreetNumberAndUnit) {
  const std::int32_t A = Country::kAUS;
  ExpectBuild(A, 600, u"12/345", u"", u"345", u"12");
  ExpectBuild(A, 600, u"12/34-36", u"", u"34-36", u"12");
  ExpectBuild(A, 601, u"12 345", u"", u"345", u"12");
  ExpectBuild(A, 602, u"12/A", u"", u"A", u"12");
  ExpectBuild(A, 603, u"12/345A", u"", u"345A", u"12");
  ExpectBuild(A, 604, u"# 12-14", u"#", u"12-14");
  ExpectBuild(A, 616, u"2/12A-14B", u"", u"12A-14B", u"2");
}

// Rules 700, 702, 704 and 714 repeat the Australian rules numbered 100 lower and are expected to
// give the same hints on the same texts. Rule 718 has no such twin: it wants the letter in front,
// so 12/A is refused and A/12 accepted.
TEST(NewZealandHouseNumberRulesTest, TwinsAndLetteredFlat) {
  const std::int32_t N = Country::kNZL;
  Check({
      {N, 700, u"12/345", kUnit, 2},
      {N, 704, u"12-14", D_NR, 0},
      {N, 714, u"12A-14B", D_NR},
      {N, 702, u"12/A", kUnit},
      {N, 718, u"12/A", 0},
  });
  // Rule 718 asks this grammar's list for the number after the slash.
  for (const auto& c : {std::pair<std::u16string, bool>{u"A/12", true},
                        {u"B/12A", true},
                        {u"A/", false},
                        {u"A/XYZ", false}}) {
    ParserOnRegion p(N);
    // Rule 706 supplies the number behind the slash, 12 or 12A. For A/ there is no text left to
    // look up and XYZ isn't a number, so rule 718 fails as well.
    p.SetList(HouseNumberGrammar, {718, 706});
    TextSegment s = p.AddText(c.first);
    EXPECT_EQ(s.MatchSubGrammar10(1, true), c.second) << Narrow(c.first);
    if (c.second) {
      EXPECT_EQ(s.GetHintMask(), kUnit) << Narrow(c.first);
      EXPECT_EQ(s.GetWeight(), 2) << Narrow(c.first);
    }
  }
  // The build is written out here because Build and ExpectBuild list a single rule, and rule 718
  // needs 706 beside it.
  ParserOnRegion p(N);
  p.SetList(HouseNumberGrammar, {718, 706});
  TextSegment s = p.AddText(u"A/12");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  HouseNumberValue value(a, s);
  ASSERT_TRUE(StartSubGrammar10(*p.parser, s, value, nullptr, &results));
  // The value is recorded under the outer rule 718, although the lookup of the number went through
  // rule 706.
  EXPECT_EQ(value.GetRuleId(D_NR), 718);
  EXPECT_EQ(Units(NumberText(value)), u"12");
  // The unit is read by index next, so a wrong count has to end the test here.
  ASSERT_EQ(results.SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetText(0)), u"A");
}

// The rules differ in the number before the village part and in how that part is written. Rule 800
// wants a range behind the slash, 801 a single number there, and 802 a number with no slash. Rules
// 805 to 807 take a name instead of a keyword with a number: 805 only as one word, while 807
// accepts it split in two.
TEST(ThaiHouseNumberRulesTest, Recognises) {
  const std::int32_t T = Country::kTHA;
  Check({
      {T, 800, u"99/1-2 MOO 15", D_NR, 1},
      {T, 800, u"99/1\u20132 MOO 15", D_NR},
      {T, 800, u"99/1/2 MOO 15", 0},
      {T, 801, u"99/1 MOO 15", D_NR, 1},
      {T, 801, u"99/1 M. 15", D_NR},
      {T, 801, u"99/1 M 15", D_NR},
      {T, 801, u"99/1 MOO 15 16", 0},  // exactly one number after the keyword
      {T, 802, u"1234 MOO 15", D_NR, 1},
      {T, 802, u"1234 15", D_NR},      // no keyword: seven characters reached
      {T, 805, u"99/1-2 Moobanthong", D_NR, 1},
      {T, 805, u"99/1-2 MOOBANTHONG", 0},  // the Latin comparison keeps case
      {T, 806, u"12345 Moobanthong", D_NR},
      {T, 807, u"99/1 Mooban thong", D_NR},
      {T, 805, u"99/1-2 Mooban thong", 0},  // one word only
  });
  // Id 100801 is 801 plus 100000, run with pass flag 2: the same text, hints and weight as rule
  // 801, but a score of 60 instead of 100.
  Check({{T, 100801, u"99/1 MOO 15", D_NR, 1, 60}}, 2);
}

TEST(ThaiHouseNumberRulesTest, BuildKeepsTheWholeGroup) {
  // The slash doesn't split off a unit here, and MOO 15 stays in the number instead of going to
  // the marker.
  ExpectBuild(Country::kTHA, 801, u"99/1 MOO 15", u"", u"99/1 MOO 15");
}

TEST(CountryFamilyRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  // These fill the optional seventh field of a record, which only rules 411 and 420 set in this
  // table; the other records leave it at its default.
  const std::uint32_t kDigits = RULE_KIND_DIGITS;
  const std::uint32_t kLetters = RULE_KIND_LETTERS;
  // The records of 700 to 720 equal those of 600 to 620 one by one, apart from 718, which has no
  // counterpart. A change to one of the shared pairs therefore has to be made in both rows. Rule
  // 821 is the only record with 2 in its sixth field.
  rulelisttest::ExpectRuleRecords(
      HouseNumberGrammar,
      {R{400, 1, kAny, 1, 2, 1}, R{405, 1, kAny, 1, 3, 1}, R{406, 1, kAny, 1, 3, 1},
       R{407, 1, kAny, 1, 3, 1}, R{408, 1, kAny, 1, 3, 1}, R{410, 1, kAny, 1, 3, 1},
       R{411, 2, kAny, 1, kAny, 1, kDigits}, R{415, 4, 8, 1, 3, 1}, R{416, 4, 10, 1, 4, 1},
       R{417, 4, kAny, 3, 3, 1}, R{420, 1, 5, 1, 2, 1, kLetters},
       R{500, 1, kAny, 1, 1, 1}, R{501, 1, kAny, 1, 2, 1}, R{502, 3, kAny, 1, 3, 1},
       R{503, 3, kAny, 1, 3, 1}, R{504, 4, kAny, 1, 3, 1}, R{505, 1, kAny, 1, kAny, 1},
       R{506, 2, kAny, 2, kAny, 1}, R{507, 3, 20, 1, 3, 1}, R{520, 3, kAny, 1, 1, 1},
       R{600, 1, kAny, 1, kAny, 1}, R{601, 2, kAny, 2, 2, 1}, R{602, 1, kAny, 1, 1, 1},
       R{603, 1, kAny, 1, 3, 1}, R{604, 2, kAny, 1, kAny, 1}, R{606, 1, 18, 1, 3, 1},
       R{610, 2, kAny, 1, kAny, 1}, R{614, 3, kAny, 1, 4, 1}, R{616, 3, kAny, 1, 5, 1},
       R{620, 4, kAny, 2, 5, 1},
       R{700, 1, kAny, 1, kAny, 1}, R{701, 2, kAny, 2, 2, 1}, R{702, 1, kAny, 1, 1, 1},
       R{703, 1, kAny, 1, 3, 1}, R{704, 2, kAny, 1, kAny, 1}, R{706, 1, 18, 1, 3, 1},
       R{710, 2, kAny, 1, kAny, 1}, R{714, 3, kAny, 1, 4, 1}, R{716, 3, kAny, 1, 5, 1},
       R{718, 1, kAny, 1, 1, 1}, R{720, 4, kAny, 2, 5, 1},
       R{800, 7, kAny, 2, kAny, 1}, R{801, 7, kAny, 2, kAny, 1}, R{802, 7, kAny, 2, kAny, 1},
       R{805, 5, kAny, 2, kAny, 1}, R{806, 7, kAny, 2, kAny, 1}, R{807, 7, kAny, 2, kAny, 1},
       R{821, 7, kAny, 3, kAny, 2}});
}

}  // namespace
}  // namespace QV
