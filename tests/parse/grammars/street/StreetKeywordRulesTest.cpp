// The street rules built around a street keyword (30, 112, 124, 125, 126,
// 158, 381), run one at a time on real tokens with each country's own
// house-number rules.
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/KeywordRecogniserSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"
#include "text/constants/CountryIndex.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using streettest::StreetLine;

constexpr std::uint32_t kStreetOrigin = 0x100;

TEST(StreetKeywordRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      StreetGrammar,
      {{125, 4, kAny, 2, kAny, 1}, {126, 7, kAny, 4, kAny, 1}, {30, 3, 30, 1, 4, 1},
       {124, 4, kAny, 2, kAny, 1}, {158, 4, kAny, 3, kAny, 2}, {381, 4, 20, 2, 5, 2},
       {112, 7, 18, 2, 3, 1}});
}

struct LineCase {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  std::int32_t score;  // in the rule's own pass; 0: refused
  ElementHintMask hints;
  std::int32_t weight;
  // The build's street texts, Attribute and pushed values.
  const char* preDescriptor;
  const char* name;
  const char* postDescriptor;
  std::int32_t attribute;
  const char* pushed;
};

void ExpectLines(std::initializer_list<LineCase> cases) {
  for (const LineCase& c : cases) {
    StreetLine line(c.country);
    const TextSegment s = line.Add(c.text);
    const std::string label = std::to_string(c.rule) + " " + keywordtest::Narrow(c.text);
    const std::uint32_t pass = line.Rule(c.rule).passMode;
    const StreetLine::Outcome o = line.Recognise(c.rule, s, pass);
    ASSERT_EQ(o.accepted, c.score != 0) << label;
    if (!o.accepted) continue;
    EXPECT_EQ(o.score, c.score) << label;
    EXPECT_EQ(o.hints, c.hints) << label;
    EXPECT_EQ(o.weight, c.weight) << label;
    const StreetLine::Built b = line.Build(c.rule, s);
    EXPECT_TRUE(b.built) << label;
    EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
    EXPECT_EQ(b.name, c.name) << label;
    EXPECT_EQ(b.postDescriptor, c.postDescriptor) << label;
    EXPECT_EQ(b.attribute, c.attribute) << label;
    EXPECT_EQ(b.pushed, c.pushed) << label;
  }
}

TEST(StreetKeywordRulesTest, KeywordAndHouseNumber) {
  const ElementHintMask street = D_ST, number = D_ST | D_NR;
  ExpectLines({
      // A keyword and a trailing number: pre-descriptor, number linked to
      // the street, bit 0x40.
      {Country::kKEN, 125, u"ESPLANADE 12", 90, number, 1, "ESPLANADE", "", "", 0x40,
       "NR:12@7/80000000"},
      {Country::kDEU, 125, u"PROMENADE 7", 90, number, 1, "PROMENADE", "", "", 0x40,
       "NR:7@7/80000000"},
      {Country::kKEN, 125, u"12", 0, 0, 0, "", "", "", 0, ""},            // all number
      {Country::kKEN, 125, u"MAIN 12", 0, 0, 0, "", "", "", 0, ""},       // not a keyword
      {Country::kKEN, 125, u"12 ESPLANADE", 0, 0, 0, "", "", "", 0, ""},  // number first
      // The number first: bit 0x80.
      {Country::kKEN, 124, u"12 ESPLANADE", 90, number, 1, "ESPLANADE", "", "", 0x80,
       "NR:12@7/80000000"},
      {Country::kKEN, 124, u"12", 0, 0, 0, "", "", "", 0, ""},
      {Country::kKEN, 124, u"ESPLANADE 12", 0, 0, 0, "", "", "", 0, ""},
      {Country::kKEN, 124, u"12 MAIN", 0, 0, 0, "", "", "", 0, ""},
      // BRA: a numbered street with a keyword, then the house number; the
      // whole street part is the name.
      {Country::kBRA, 126, u"12 RUA DAS FLORES 45", 100, number, 1, "", "12 RUA DAS FLORES",
       "", 0x40, "NR:45@7/80000000"},
      {Country::kBRA, 126, u"12 A RUA FLORES 45", 0, 0, 0, "", "", "", 0, ""},  // blank
      {Country::kBRA, 126, u"RUA DAS FLORES 45", 0, 0, 0, "", "", "", 0, ""},
      {Country::kBRA, 126, u"12 FLORES BRANCAS 45", 0, 0, 0, "", "", "", 0, ""},
      // KWT: a keyword and a street number, and optionally a house number
      // cut off the line itself.
      {Country::kKWT, 30, u"STREET 12", 90, street, 1, "", "STREET 12", "", 0, ""},
      {Country::kKWT, 30, u"STREET 12 5", 90, number, 1, "", "STREET 12", "", 0,
       "NR:5@7/80000000"},
      {Country::kKWT, 30, u"STREET 12 X 5", 0, 0, 0, "", "", "", 0, ""},
      {Country::kKWT, 30, u"STREET BLOCK", 0, 0, 0, "", "", "", 0, ""},
      {Country::kKWT, 30, u"STREET", 0, 0, 0, "", "", "", 0, ""},
      // GTM: a house number, CALLE and the street's number.
      {Country::kGTM, 112, u"12 CALLE 5", 100, number, 0, "CALLE", "5", "", 0x80,
       "NR:12@7/80000000"},
      // "12 C" reads as a house number with its letter, so nothing is left
      // for the CALLE word.
      {Country::kGTM, 112, u"12 C/ 5", 0, 0, 0, "", "", "", 0, ""},
      {Country::kGTM, 112, u"12 CALLE 5 B", 0, 0, 0, "", "", "", 0, ""},
      {Country::kGTM, 112, u"12 CALLE B", 0, 0, 0, "", "", "", 0, ""},
      {Country::kGTM, 112, u"CALLE 5", 0, 0, 0, "", "", "", 0, ""},
  });
}

TEST(StreetKeywordRulesTest, KeywordNameAndMarkerOrOrdinal) {
  const ElementHintMask street = D_ST;
  ExpectLines({
      // ARG (pass 2): keyword, name, marker word to a sub-building value.
      {Country::kARG, 158, u"AVENIDA CORRIENTES PISO", 60, street, 1, "AVENIDA", "CORRIENTES",
       "", 0, "SB:PISO/80000000"},
      // A hyphen after the keyword sets bit 0x10.
      {Country::kARG, 158, u"AVENIDA /- CORRIENTES PISO", 60, street, 1, "AVENIDA",
       "CORRIENTES", "", 0x10, "SB:PISO/80000000"},
      {Country::kARG, 158, u"ST CORRIENTES PISO", 0, 0, 0, "", "", "", 0, ""},
      {Country::kARG, 158, u"AVENIDA PISO", 0, 0, 0, "", "", "", 0, ""},
      {Country::kARG, 158, u"AVENIDA CORRIENTES", 0, 0, 0, "", "", "", 0, ""},
      {Country::kARG, 158, u"CORRIENTES NORTE PISO", 0, 0, 0, "", "", "", 0, ""},
      // TWN (pass 2): an ordinal and ST, STR or STREET.
      {Country::kTWN, 381, u"2ND ST", 60, street, 1, "", "2ND", "ST", 0, ""},
      {Country::kTWN, 381, u"3RD STREET", 60, street, 1, "", "3RD", "STREET", 0, ""},
      {Country::kTWN, 381, u"2ND AVE", 0, 0, 0, "", "", "", 0, ""},
      {Country::kTWN, 381, u"2ND MAIN ST", 0, 0, 0, "", "", "", 0, ""},
      {Country::kTWN, 381, u"MAIN ST", 0, 0, 0, "", "", "", 0, ""},
  });
}

TEST(StreetKeywordRulesTest, OrdinalStreetKeepsItsRoadSection) {
  StreetLine line(Country::kTWN);
  const TextSegment s = line.Add(u"2ND ST SEC 2");
  const StreetLine::Outcome o = line.Recognise(381, s, 2);
  ASSERT_TRUE(o.accepted);
  EXPECT_EQ(o.score, 60);
  EXPECT_EQ(line.Recognise(381, s, 3).score, 100);
  const StreetLine::Built b = line.Build(381, s);
  EXPECT_EQ(b.name, "2ND");
  EXPECT_EQ(b.postDescriptor, "ST");
  EXPECT_EQ(b.addInfo, "SEC 2");
  EXPECT_EQ(b.level, 2u);
}

// The level word of the street value: TWN's ordinal streets 2, GTM's
// CALLE streets gain 0x81 over the value's 1.
TEST(StreetKeywordRulesTest, LevelOfTheStreetValue) {
  struct Case {
    std::int32_t country, rule;
    std::u16string text;
    std::uint32_t level;
  };
  const Case cases[] = {{Country::kTWN, 381, u"2ND ST", 2},
                        {Country::kGTM, 112, u"12 CALLE 5", 0x81},
                        {Country::kKEN, 124, u"12 ESPLANADE", 1}};
  for (const Case& c : cases) {
    StreetLine line(c.country);
    EXPECT_EQ(line.Build(c.rule, line.Add(c.text)).level, c.level) << c.rule;
  }
}

TEST(StreetKeywordRulesTest, ScoresOfThePasses) {
  struct Case {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t pass1, pass2, direct;
  };
  const Case cases[] = {
      {Country::kKEN, 125, u"ESPLANADE 12", 90, 60, 90},
      {Country::kKEN, 124, u"12 ESPLANADE", 90, 60, 90},
      {Country::kBRA, 126, u"12 RUA DAS FLORES 45", 100, 60, 100},
      {Country::kGTM, 112, u"12 CALLE 5", 100, 60, 100},
      {Country::kARG, 158, u"AVENIDA CORRIENTES PISO", 100, 60, 100},
  };
  for (const Case& c : cases) {
    StreetLine line(c.country);
    const TextSegment s = line.Add(c.text);
    EXPECT_EQ(line.Recognise(c.rule, s, 1).score, c.pass1) << c.rule;
    EXPECT_EQ(line.Recognise(c.rule, s, 2).score, c.pass2) << c.rule;
    EXPECT_EQ(line.Recognise(c.rule, s, 3).score, c.direct) << c.rule;
  }
}

// With the house number given elsewhere, a line from the Street element may
// be the keyword alone; the builds then push no number.
TEST(StreetKeywordRulesTest, NumberGivenElsewhere) {
  struct Case {
    std::int32_t rule;
    std::u16string text;
    std::uint32_t origin;
    bool accepted;
    std::int32_t attribute;
  };
  const Case cases[] = {
      {125, u"ESPLANADE", kStreetOrigin, true, 0},
      {125, u"ESPLANADE", 1, false, 0},
      {125, u"ESPLANADE", kStreetOrigin | 1, false, 0},
      {124, u"ESPLANADE", kStreetOrigin, true, 0x80},
      {124, u"ESPLANADE", 1, false, 0},
      // The number is not looked for, so a line with one is refused.
      {125, u"ESPLANADE 12", kStreetOrigin, false, 0},
  };
  for (const Case& c : cases) {
    StreetLine line(Country::kKEN);
    line.state().SetRefused(16, true);
    const TextSegment s = line.Add(c.text, c.origin);
    const StreetLine::Outcome o = line.Recognise(c.rule, s, 1);
    ASSERT_EQ(o.accepted, c.accepted) << c.rule << " origin " << c.origin;
    if (!o.accepted) continue;
    EXPECT_EQ(o.hints, static_cast<ElementHintMask>(D_ST));
    const StreetLine::Built b = line.Build(c.rule, s);
    EXPECT_EQ(b.preDescriptor, "ESPLANADE");
    EXPECT_EQ(b.pushed, "");
    EXPECT_EQ(b.attribute, c.attribute);
  }
}

TEST(StreetKeywordRulesTest, GateIsNoKeywordStreetInNewZealand) {
  keywordtest::Aliases()["GATE"] = keywordtest::RealEntry(u"ESPLANADE", Country::kNZL);
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool accepted;
  };
  const Case cases[] = {{Country::kNZL, u"GATE 12", false},
                        {Country::kNZL, u"ESPLANADE 12", true},
                        {Country::kKEN, u"GATE 12", true}};
  for (const Case& c : cases) {
    StreetLine line(c.country);
    line.parser().GetTokenizer().SetLexicon(&keywordtest::AliasLexicon());
    const TextSegment s = line.Add(c.text);
    EXPECT_EQ(line.Recognise(125, s, 1).accepted, c.accepted) << keywordtest::Narrow(c.text);
  }
  keywordtest::Aliases().erase("GATE");
}

// Whatever the rule found before, these rules assign the weight 1.
TEST(StreetKeywordRulesTest, WeightIsAssignedNotAdded) {
  StreetLine line(Country::kKEN);
  TextSegment s = line.Add(u"ESPLANADE 12");
  s.AddHint(D_BLDG, 5);
  ASSERT_TRUE(line.Rule(125).recognize(s, nullptr, line.parser(), line.state(), 1));
  EXPECT_EQ(s.GetWeight(), 1);
  EXPECT_EQ(s.GetHintMask() & D_BLDG, static_cast<ElementHintMask>(D_BLDG));
}

// A full house-number list leaves the street value filled and pushes nothing.
TEST(StreetKeywordRulesTest, FullHouseNumberListTakesNoMore) {
  for (std::int32_t rule : {125, 124}) {
    StreetLine line(Country::kKEN);
    const TextSegment s = line.Add(rule == 125 ? u"ESPLANADE 12" : u"12 ESPLANADE");
    TextSegment whole(s);
    StreetValue street(line.parser().GetAllocator(), whole);
    GrammarResultSet results(line.parser().GetAllocator(), whole);
    for (int i = 0; i < 6; ++i) ASSERT_NE(results.AddValue(results.HouseNumberList, whole), nullptr);
    ASSERT_TRUE(line.Rule(rule).build(whole, street, nullptr, &results, nullptr, line.parser(),
                                      line.state()));
    EXPECT_EQ(results.HouseNumberList.Count(), 6u);
    EXPECT_EQ(streettest::Narrow(street.Text2()), "ESPLANADE");
    EXPECT_EQ(street.Attribute, rule == 125 ? 0x40 : 0x80);
  }
}

}  // namespace
}  // namespace QV
