// The single-country and shared sub-building rules 160 to 260: block and
// lot forms, "DD" pairs, unit codes before a building, the Austrian HAUS
// and HOF, the Canadian dotted forms, letters between markers, words with
// markers, a house number or building name beside a designation.
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"
#include "UnitRuleTesting.h"

namespace QV {
namespace {

using unittest::Build;
using unittest::Narrow;
using unittest::Read;
using unittest::ScoreOf;

TEST(SharedSubBuildingRulesTest, Records) {
  using rulelisttest::kAny;
  // The last value of a record is the pass. The rules with 2 there are the ones that score 60 in
  // the recognition table, or 30 in the case of 201; the pass 1 rules score 100, apart from 162
  // with its 90.
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{160, 6, kAny, 3, 10, 1}, {161, 1, kAny, 1, kAny, 2}, {162, 4, kAny, 1, 4, 1},
       {163, 3, kAny, 1, 4, 1}, {165, 4, kAny, 2, kAny, 1}, {170, 3, kAny, 1, kAny, 1},
       {171, 5, kAny, 1, 3, 1}, {172, 5, kAny, 2, 4, 1}, {173, 5, kAny, 2, 3, 1},
       {174, 5, kAny, 2, 3, 1}, {175, 6, 25, 3, 3, 1}, {176, 2, 20, 1, 4, 1},
       {201, 1, kAny, 1, kAny, 2}, {210, 6, kAny, 3, kAny, 2}, {215, 4, kAny, 1, 2, 2},
       {240, 3, kAny, 2, kAny, 2}, {250, 4, kAny, 2, kAny, 2}, {251, 4, kAny, 2, kAny, 2},
       {256, 7, 20, 3, 3, 1}, {260, 2, kAny, 1, 4, 2}});
}

// Scores in the rule's own pass (60 is the pass-2 score of a 100/60
// accept); 0: refused.
TEST(SharedSubBuildingRulesTest, Recognition) {
  // Many refusals differ from an accepted text by a single sign. Rule 171 needs the dot in "3.2"
  // and takes neither a hyphen nor a space, 176 needs the hyphen in "APT-B", and 170 takes a
  // number or a letter but not both. Rules 172 and 173 divide one form between them: "A 12.3" is
  // refused by 172, which wants a marker in front, and accepted by 173. For 215 the accent counts,
  // so "2 EME" is refused.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;
  } cases[] = {
      {Country::kSGP, 160, u"BLK 123 APT 5", 100},
      {Country::kSGP, 160, u"BLK A APT 5", 0},
      {Country::kSGP, 160, u"BLK 123 FOO", 0},
      {Country::kCHN, 161, u"APT 12", 60},
      {Country::kCHN, 161, u"APT 12#", 60},
      {Country::kCHN, 161, u"APT FOO", 0},
      {Country::kCHN, 161, u"12", 0},
      {Country::kMEX, 162, u"L 12 M 5", 90},
      {Country::kMEX, 162, u"LOTE 12 M 5", 0},
      {Country::kMEX, 162, u"L 12 M", 0},
      {Country::kIDN, 163, u"DD 12", 100},
      {Country::kIDN, 163, u"DD 12 DD 14", 100},  // the score left as it was
      {Country::kIDN, 163, u"DD 12 14", 0},
      {Country::kIDN, 163, u"DD 12 DD", 0},
      {Country::kCHN, 165, u"12A SUNSET TOWERS", 100},
      {Country::kCHN, 165, u"APT 5 SUNSET TOWERS", 0},  // begins with a designation
      {Country::kCHN, 165, u"ABCD SUNSET TOWERS", 0},    // no short unit code
      {Country::kAUT, 170, u"HAUS 3", 100},
      {Country::kAUT, 170, u"HAUS B", 100},
      {Country::kAUT, 170, u"HAUS 3 B", 0},
      {Country::kAUT, 170, u"HAUS 3B", 0},
      {Country::kAUT, 171, u"HOF 3.2", 100},
      {Country::kAUT, 171, u"HOF 3-2", 0},
      {Country::kAUT, 171, u"HOF 3 2", 0},
      {Country::kCAN, 172, u"APT A 12.3", 100},
      {Country::kCAN, 172, u"APT A 12.3-4", 100},
      {Country::kCAN, 172, u"APT A 12-3", 0},
      {Country::kCAN, 172, u"A 12.3", 0},  // no marker
      {Country::kCAN, 173, u"A 12.3", 100},
      {Country::kCAN, 173, u"B 12.3-4", 100},
      {Country::kCAN, 173, u"1 12.3", 0},
      {Country::kCAN, 173, u"B 12.3 4", 0},
      {Country::kCAN, 174, u"A1 2.3", 100},
      {Country::kCAN, 174, u"A1.2 3", 0},
      {Country::kITA, 175, u"APT B APT", 100},
      {Country::kITA, 175, u"APT 5 APT", 0},
      {Country::kITA, 175, u"APT BC APT", 0},
      {Country::kESP, 176, u"APT-B", 100},
      {Country::kESP, 176, u"APT B", 0},
      {Country::kESP, 176, u"APT-BC", 0},
      {Country::kGBR, 201, u"QUX APT", 30},
      {Country::kGBR, 201, u"APT", 0},
      {Country::kFRA, 210, u"QUX APT 12", 60},
      {Country::kFRA, 210, u"12 APT 12", 0},    // begins with a number
      {Country::kFRA, 210, u"FLAT APT 12", 0},  // a marker word among the words
      {Country::kFRA, 210, u"QUX ST APT 12", 0},
      {Country::kBEL, 215, u"2 \u00C8ME", 60},
      {Country::kBEL, 215, u"2 EME", 0},
      {Country::kBRA, 240, u"120 APT 5", 60},
      {Country::kBRA, 240, u"120 APT 5 QUX", 0},
      {Country::kBRA, 240, u"APT 5", 0},
      {Country::kGBR, 250, u"APT 5 KELVINGROVE", 60},
      {Country::kGBR, 250, u"APT 5 12", 0},       // the rest is a number
      {Country::kGBR, 250, u"APT 5 MAIN ST", 0},  // the rest is a street
      {Country::kGBR, 250, u"APT 5 PO BOX 5", 0},
      {Country::kGBR, 251, u"KELVINGROVE APT 5", 60},
      {Country::kGBR, 251, u"FLAT KELVINGROVE APT 5", 0},
      {Country::kCAN, 256, u"APT 12-34 AB", 100},
      {Country::kCAN, 256, u"APT 12 34 AB", 0},
      {Country::kPER, 260, u"# 12", 60},
      {Country::kPER, 260, u"# 12-3", 60},
      {Country::kPER, 260, u"# 12 3", 0},
      {Country::kPER, 260, u"#12A", 0},
  };
  for (const auto& c : cases) {
    // A refusal is compared as score 0, so a case fails both when the rule accepts too much and
    // when it accepts with another score.
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

// The hint words and weights that differ from a plain accept.
TEST(SharedSubBuildingRulesTest, HintsAndWeights) {
  // The hints name the kinds of value the rule will produce: 160 adds D_NR because the block goes
  // out as a house number, and 162 adds D_BLDG because "M 5" goes out as a building. The weight
  // need not follow: rule 165 weighs 1 although its text holds both a unit code and a building
  // name.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    ElementHintMask hints;
    std::int32_t weight;
  } cases[] = {
      {Country::kSGP, 160, u"BLK 123 APT 5", D_SBLDG | D_NR, 2},
      {Country::kMEX, 162, u"L 12 M 5", D_BLDG | D_SBLDG, 2},
      {Country::kIDN, 163, u"DD 12 DD 14", D_SBLDG, 2},
      {Country::kCHN, 165, u"12A SUNSET TOWERS", D_BLDG, 1},  // the building's hints only
      {Country::kITA, 175, u"APT B APT", D_SBLDG, 2},
      {Country::kBRA, 240, u"120 APT 5", D_NR | D_SBLDG, 2},
      {Country::kGBR, 250, u"APT 5 KELVINGROVE", D_SBLDG | D_BLDG, 2},
      {Country::kCAN, 256, u"APT 12-34 AB", D_SBLDG | X_RES, 2},
  };
  for (const auto& c : cases) {
    const auto r = Read(c.country, c.rule, c.text);
    // A refused text has no hints or weight worth comparing, so the test ends here in that case.
    ASSERT_TRUE(r.accepted) << c.rule;
    EXPECT_EQ(r.hints, c.hints) << "rule " << c.rule;
    EXPECT_EQ(r.weight, c.weight) << "rule " << c.rule;
  }
}

// Rule 201 scores 70 when it runs with both passes' flags (30 in its own
// second pass); in Malaysia a dictionary word may stand before the markers.
TEST(SharedSubBuildingRulesTest, TrailingMarkersScoreAndMalaysianWords) {
  unittest::UnitGrammars grammars(201);
  auto p = grammars.Parser(Country::kGBR, true);
  TextSegment s = p->AddText(u"QUX APT");
  // The rule is fetched to be called directly, because MatchSubGrammar8 in the other tests runs it
  // in one pass at a time.
  const GrammarRule& rule = rulelisttest::BuiltInRule(SubBuildingGrammar, 201);
  // The last argument, 3, is the flags of pass 1 and pass 2 together (1 | 2). The same text scores
  // 30 in the recognition table, where the rule runs in pass 2 alone, so 70 depends on this call.
  ASSERT_TRUE(rule.recognize(s, nullptr, *p->parser, p->State(), 3));
  EXPECT_EQ(s.GetScore(), 70);
  // Rule and text are the same in both calls and the country alone changes, so the different
  // result must come from the country.
  EXPECT_FALSE(Read(Country::kGBR, 201, u"NORTH APT").accepted);
  EXPECT_TRUE(Read(Country::kMYS, 201, u"NORTH APT").accepted);
}

TEST(SharedSubBuildingRulesTest, Builds) {
  // Handed entries do not follow the order of the text: the sub-building comes first even when it
  // stands last, so "120 APT 5" gives "SB:APT 5 HN:120". Some rules cut inside a token: 172 keeps
  // "A 12.3" of "A 12.3-4" and hands over "4", and 256 keeps "12" of "12-34 AB" and hands over "34
  // AB". In both the hyphen is dropped, whereas 176 keeps it in "-B".
  const struct {
    std::int32_t country, rule;
    // Descriptor and marker are separate columns because the rules differ in where they put the
    // same word: "APT" is the descriptor under 161 and 172, but the marker under 176, 201, 210 and
    // 256.
    std::u16string text, qualifier, number, descriptor, marker;
    std::int32_t attribute;
    std::string handed;
  } cases[] = {
      {Country::kSGP, 160, u"BLK 123 APT 5", u"", u"", u"", u"", 0, "SB:APT 5 HN:BLK 123"},
      {Country::kCHN, 161, u"APT 12#", u"", u"12#", u"APT", u"", 0, ""},
      {Country::kMEX, 162, u"L 12 M 5", u"", u"12", u"L", u"", 0, "BL:M 5/0x80000000"},
      {Country::kIDN, 163, u"DD 12 DD 14", u"", u"12", u"DD", u"", 0, "SB:DD 14"},
      {Country::kCHN, 165, u"12A SUNSET TOWERS", u"", u"12A", u"", u"", 0,
       "BL:SUNSET TOWERS/0x1"},
      {Country::kAUT, 170, u"HAUS B", u"", u"B", u"HAUS", u"", 0x1000, ""},
      {Country::kAUT, 171, u"HOF 3.2", u"", u"3.2", u"HOF", u"", 0x1000, ""},
      {Country::kCAN, 172, u"APT A 12.3-4", u"", u"A 12.3", u"APT", u"", 0x1000, "HN:4"},
      {Country::kCAN, 173, u"A 12.3", u"", u"A 12.3", u"", u"", 0x1000, ""},
      {Country::kCAN, 174, u"A1 2.3", u"A1 2.3", u"", u"", u"", 0x1000, ""},
      {Country::kITA, 175, u"APT B APT", u"", u"B", u"", u"APT", 0x1000, "SB:APT"},
      {Country::kESP, 176, u"APT-B", u"", u"-B", u"", u"APT", 0x1000, ""},
      {Country::kGBR, 201, u"QUX APT", u"QUX", u"", u"", u"APT", 0, ""},
      {Country::kFRA, 210, u"QUX APT 12", u"QUX", u"12", u"", u"APT", 0, ""},
      {Country::kBEL, 215, u"2 \u00C8ME", u"", u"2 \u00C8ME", u"", u"", 0, ""},
      {Country::kBRA, 240, u"120 APT 5", u"", u"", u"", u"", 0, "SB:APT 5 HN:120"},
      {Country::kGBR, 250, u"APT 5 KELVINGROVE", u"", u"", u"", u"", 0,
       "SB:APT 5 BL:KELVINGROVE/0x80000000"},
      {Country::kGBR, 251, u"KELVINGROVE APT 5", u"", u"", u"", u"", 0,
       "SB:APT 5 BL:KELVINGROVE/0x80000000"},
      {Country::kCAN, 256, u"APT 12-34 AB", u"", u"12", u"", u"APT", 0x1000, "RS:34 AB"},
      {Country::kPER, 260, u"# 12-3", u"", u"# 12-3", u"", u"", 0, ""},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    const auto b = Build(c.country, c.rule, c.text);
    // The fields are read after this, so a value that was not built ends the test and the later
    // cases do not run.
    ASSERT_TRUE(b.built) << label;
    EXPECT_EQ(b.qualifier, c.qualifier) << label;
    EXPECT_EQ(b.number, c.number) << label;
    EXPECT_EQ(b.descriptor, c.descriptor) << label;
    EXPECT_EQ(b.marker, c.marker) << label;
    EXPECT_EQ(b.attribute, c.attribute) << label;
    // Checked as one string, which also catches an extra entry or a change of order. The rules
    // that pass nothing on expect it to be empty.
    EXPECT_EQ(b.handed, c.handed) << label;
  }
}

}  // namespace
}  // namespace QV
