// The building rules of named buildings with a building word, of numbered
// building forms, and of building words with numbers and designators:
// what each reads and what its build writes and hands on.
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"
#include "CombinedBuildingTesting.h"

namespace QV {
namespace {

using buildingtest::Build;
using buildingtest::Narrow;
using buildingtest::Read;
using buildingtest::ScoreOf;

// Checks building rules by country, rule id and a short input line, going from the static rule
// records to scores, then hints and weights, then the values a build produces. The table tests go
// through the shared helpers: ScoreOf for the score, Read for hints and weight, Build for the
// written fields and the parts handed on. Two tests drive a parser themselves, because one needs
// an earlier input part and the other a different rule list. A match has to succeed before its
// rule id, hints or built fields mean anything, so those tests assert acceptance first.
TEST(BuildingWordRulesTest, Records) {
  using rulelisttest::kAny;
  // Each row starts with the rule id, and a change to a rule's record needs the same change here.
  // The last number agrees with the pass used further down: 750 ends in 2 and is matched with pass
  // 2.
  rulelisttest::ExpectRuleRecords(
      BuildingGrammar,
      {{59, 4, kAny, 2, kAny, 1},   {62, 6, kAny, 3, kAny, 2},   {105, 5, kAny, 1, 6, 1},
       {115, 4, kAny, 2, kAny, 1},  {116, 3, kAny, 2, kAny, 1},  {57, 4, kAny, 2, kAny, 1},
       {58, 4, kAny, 3, kAny, 1},   {90, 7, 20, 3, 3, 1},        {103, 1, kAny, 1, kAny, 1},
       {204, 6, kAny, 3, kAny, 2},  {216, 6, kAny, 3, kAny, 2},  {217, 4, kAny, 2, kAny, 2},
       {218, 1, kAny, 1, kAny, 2},  {219, 4, kAny, 2, kAny, 2},  {220, 4, kAny, 2, kAny, 2},
       {221, 4, kAny, 2, kAny, 2},  {230, 4, kAny, 2, kAny, 2},  {650, 5, kAny, 2, 4, 2},
       {750, 5, kAny, 2, 4, 2},     {652, 1, kAny, 1, kAny, 2},  {752, 1, kAny, 1, kAny, 2},
       {400, 4, kAny, 2, kAny, 1},  {401, 4, kAny, 2, kAny, 1},  {402, 4, kAny, 2, kAny, 1},
       {451, 4, kAny, 3, kAny, 2},  {452, 4, kAny, 2, kAny, 2},  {503, 4, kAny, 2, kAny, 1},
       {507, 1, kAny, 1, kAny, 1},  {600, 4, kAny, 2, kAny, 1},  {700, 4, kAny, 2, kAny, 1},
       {651, 1, kAny, 1, kAny, 2},  {751, 1, kAny, 1, kAny, 2},  {501, 2, kAny, 2, kAny, 2},
       {502, 2, kAny, 2, kAny, 2},  {513, 1, kAny, 1, kAny, 1},  {613, 1, kAny, 2, kAny, 1},
       {614, 1, kAny, 1, kAny, 1},  {713, 3, 60, 1, 6, 1},       {625, 4, kAny, 2, kAny, 1},
       {725, 4, kAny, 2, kAny, 1}});
}

// Accepted lines stand beside near misses that differ in one respect, which pins the boundary of a
// rule. Rule 217 takes "TOWER 12A" but refuses "TOWER 12", "TOWER A" and "TOWER 12 A", so digits
// and letter must both be there and in one word. When a rule is loosened, the zero rows are the
// ones that show it.
TEST(BuildingWordRulesTest, Recognition) {
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    // One rule can give more than one score: 652 gives 45 for "TOWER 2", where the building word
    // opens the line, and 35 for "SUNRISE TOWER #2", where a name comes first.
    std::int32_t score;  // in the rule's own pass; 0: refused
  } cases[] = {
      {Country::kARE, 59, u"SUNRISE TOWER FLAT 5", 100},
      {Country::kARE, 59, u"QUX FLAT 5", 0},  // no building word
      {Country::kARE, 62, u"SUNRISE TOWER FLOOR 2 FLAT 5", 60},
      {Country::kARE, 62, u"KELVIN HOUSE FLOOR 2 FLAT 5", 60},  // a building word only
      {Country::kARE, 62, u"QUX FLOOR 2 FLAT 5", 0},
      {Country::kHKG, 105, u"GOLDEN PLAZA FLAT 5", 100},
      {Country::kHKG, 105, u"PLAZA FLAT 5", 0},  // no name
      {Country::kESP, 115, u"SUNRISE COURT 12", 90},
      {Country::kESP, 115, u"SUNRISE COURT # 12", 90},
      {Country::kESP, 115, u"SUNRISE 2 COURT 12", 0},      // a digit in the name
      {Country::kESP, 115, u"SUNRISE TOWER COURT 12", 0},  // the name is a building
      {Country::kISR, 116, u"AL REEM TOWER", 90},
      {Country::kISR, 116, u"COURT HOUSE TOWER", 0},  // a building word in the name
      {Country::kISR, 116, u"12 TOWER", 0},
      {Country::kCHN, 57, u"12 APT 3 SUNRISE TOWER", 100},
      {Country::kCHN, 57, u"12 APT 3", 0},  // no building in the first pass
      {Country::kKOR, 58, u"101DONG FLAT 5", 100},
      {Country::kKOR, 58, u"DONG FLAT 5", 0},
      {Country::kKOR, 58, u"101 FLAT 5", 0},
      {Country::kPRT, 90, u"12 PORTA 3", 90},
      {Country::kPRT, 90, u"12 PORTAS 3", 0},
      {Country::kCHN, 103, u"A 12", 0},  // the first token has a match text
      {Country::kIDN, 204, u"SINAR TOWER UTAMA", 50},
      {Country::kIDN, 204, u"TOWER UTAMA", 0},
      {Country::kIDN, 204, u"SINAR 2 TOWER UTAMA", 0},
      {Country::kCHN, 216, u"SUNRISE TOWER A", 60},
      {Country::kCHN, 216, u"SUNRISE TOWER AB", 0},
      {Country::kCHN, 216, u"SUNRISE TOWER 5", 0},
      {Country::kGBR, 217, u"TOWER 12A", 60},
      {Country::kGBR, 217, u"TOWER #12A", 60},
      {Country::kGBR, 217, u"TOWER 12", 0},
      {Country::kGBR, 217, u"TOWER A", 0},
      {Country::kGBR, 217, u"TOWER 12 A", 0},  // the designator in two words
      {Country::kGBR, 218, u"12A SUNRISE TOWER", 60},
      {Country::kGBR, 218, u"B2 TOWER", 60},
      {Country::kGBR, 218, u"12A SUNRISE 3 TOWER", 0},
      {Country::kGBR, 219, u"12 SUNRISE TOWER", 60},
      {Country::kGBR, 219, u"12, SUNRISE TOWER", 0},
      {Country::kGBR, 219, u"12A SUNRISE TOWER", 0},
      {Country::kESP, 220, u"EDIFICIO SOL 2", 60},
      {Country::kESP, 220, u"EDIFICIO 2", 0},
      {Country::kESP, 220, u"EDIFICIO SOL", 0},
      {Country::kZAF, 221, u"12 TOWER NORTE", 60},
      {Country::kZAF, 221, u"12 TOWER", 0},
      {Country::kZAF, 221, u"TOWER NORTE 12", 0},
      {Country::kSGP, 230, u"SUNRISE TOWER FLAT 5", 60},
      {Country::kSGP, 230, u"TOWER 2 FLAT 5", 60},
      {Country::kSGP, 230, u"SUNRISE TOWER", 0},  // the building word ends the line
      {Country::kSGP, 230, u"SUNRISE, KELVIN TOWER FLAT 5", 0},
      {Country::kGBR, 650, u"SUNRISE TOWER", 60},
      {Country::kGBR, 650, u"SUNRISE 2 TOWER", 0},
      {Country::kGBR, 750, u"SUNRISE TOWER", 0},  // from the first input part
      {Country::kGBR, 652, u"TOWER 2", 45},
      {Country::kGBR, 652, u"SUNRISE TOWER #2", 35},
      {Country::kGBR, 652, u"SUNRISE TOWER 2A", 0},
      {Country::kGBR, 652, u"3 SUNRISE TOWER 2", 0},
      {Country::kGBR, 752, u"TOWER 2", 45},
      {Country::kFRA, 402, u"BATIMENT A1", 90},
      {Country::kFRA, 402, u"BATIMENT 1A", 0},   // the letter first
      {Country::kFRA, 402, u"BATIMENT AB1", 0},  // three characters
      {Country::kFRA, 402, u"BATIMENT A", 0},
      {Country::kFRA, 402, u"BATIMENT A 1", 0},  // two word units
      {Country::kFRA, 451, u"RESIDENCE LES PINS 12", 20},
      {Country::kFRA, 451, u"RESIDENCE 12", 0},  // no name
      {Country::kFRA, 451, u"RESIDENCE LES PINS APT 12", 0},
      {Country::kFRA, 452, u"RESIDENCE LES PINS", 20},
      {Country::kFRA, 452, u"RESIDENCE DU", 0},  // a name particle
      {Country::kFRA, 400, u"BATIMENT 12", 90},
      {Country::kFRA, 400, u"BATIMENT 12 - 14", 90},
      {Country::kFRA, 400, u"BATIMENT 12 14", 0},
      {Country::kFRA, 400, u"BATIMENT A 14", 0},
      {Country::kFRA, 401, u"BATIMENT C", 90},
      {Country::kFRA, 401, u"BATIMENT CD", 0},
      {Country::kFRA, 503, u"BATIMENT 1.2", 90},
      {Country::kFRA, 503, u"BATIMENT 12/3", 0},
      {Country::kFRA, 600, u"BATIMENT 12", 90},
      {Country::kFRA, 700, u"BATIMENT 12", 90},
      {Country::kFRA, 651, u"RESIDENCE LES PINS", 60},
      {Country::kFRA, 651, u"RESIDENCE APT", 0},  // a marker at the end
      {Country::kFRA, 751, u"RESIDENCE LES PINS", 60},
      {Country::kFRA, 507, u"RESIDENCE TOUR", 100},
      {Country::kFRA, 507, u"TOUR 12", 0},
      {Country::kCAN, 501, u"SUNRISE TOWER", 60},
      {Country::kCAN, 501, u"SUNRISE 2 TOWER", 0},
      {Country::kCAN, 502, u"TOWER NORTH", 60},
      {Country::kCAN, 502, u"TOWER 2", 0},
      {Country::kNZL, 513, u"SKY TOWER #12", 100},
      {Country::kNZL, 513, u"SKY TOWER 12", 0},  // no "#"
      {Country::kNZL, 613, u"SKY TOWER", 100},
      {Country::kSGP, 614, u"JADE COURT", 100},
      {Country::kNZL, 713, u"SKY TOWER", 100},
      {Country::kNZL, 625, u"SUNRISE TOWER SKY TOWER", 100},
      {Country::kNZL, 625, u"SUNRISE TOWER QUX SKY TOWER", 0},
      {Country::kNZL, 725, u"SUNRISE TOWER SKY TOWER", 100},
  };
  // A wrong score does not end the loop, so one run lists every failing row with its rule and
  // text.
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

// Hints tell which kinds of element a line covers, while the weight can be higher than the number
// of hint bits. "SUNRISE TOWER FLOOR 2 FLAT 5" sets two bits but weighs 3, since the floor and the
// flat share D_SBLDG and the building adds one more.
TEST(BuildingWordRulesTest, HintsAndWeights) {
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    // Compared as a whole mask, so an extra bit fails the row just as a lost one does.
    ElementHintMask hints;
    std::int32_t weight;
  } cases[] = {
      {Country::kARE, 62, u"SUNRISE TOWER FLOOR 2 FLAT 5", D_SBLDG | D_BLDG, 3},
      {Country::kHKG, 105, u"GOLDEN PLAZA FLAT 5", D_SBLDG | D_BLDG, 2},
      {Country::kCHN, 57, u"12 APT 3 SUNRISE TOWER", D_NR | D_SBLDG | D_BLDG, 3},
      {Country::kKOR, 58, u"101DONG FLAT 5", D_SBLDG | D_BLDG, 2},
      {Country::kSGP, 230, u"SUNRISE TOWER FLAT 5", D_BLDG | D_SBLDG, 2},
  };
  for (const auto& c : cases) {
    const auto r = Read(c.country, c.rule, c.text);
    // Ends the test on a refused line, since its hints and weight would say nothing about the
    // rule.
    ASSERT_TRUE(r.accepted) << c.rule;
    EXPECT_EQ(r.hints, c.hints) << "rule " << c.rule;
    EXPECT_EQ(r.weight, c.weight) << "rule " << c.rule;
  }
}

// Rule 750 reads a line of any input part but the first.
TEST(BuildingWordRulesTest, NameAndWordAfterTheFirstPart) {
  buildingtest::CombinedGrammars grammars(750);
  auto p = grammars.Parser(Country::kGBR);
  // Only takes the place of the first input part, so its segment is not kept. Without it "SUNRISE
  // TOWER" would itself be the first part, which rule 750 refuses with score 0 in the Recognition
  // table.
  p->AddText(u"12 MAIN ST");
  TextSegment s = p->AddText(u"SUNRISE TOWER");
  ASSERT_TRUE(s.MatchSubGrammar0(2, true));
  // Acceptance alone would not show which rule matched, so the id is checked too.
  EXPECT_EQ(s.GetRuleId(), 750);
}

// Rule 501 in Canada: "SUNRISE TOWER" is the name SUNRISE and the building
// word TOWER, scoring 60 in its pass.
TEST(BuildingWordRulesTest, CanadianNameAndBuildingWord) {
  EXPECT_EQ(ScoreOf(Country::kCAN, 501, u"SUNRISE TOWER"), 60);
  // The Builds table calls Build without this fourth argument, which is why rule 501 has its build
  // checked here and has no row there.
  const auto b = Build(Country::kCAN, 501, u"SUNRISE TOWER", true);
  ASSERT_TRUE(b.built);
  EXPECT_EQ(b.postDescriptor, u"TOWER");
  EXPECT_EQ(b.name, u"SUNRISE");
}

// Listed as its second variant, rule 57 takes a line without a building in
// the second pass and marks the building itself.
TEST(BuildingWordRulesTest, SecondVariantWithoutBuilding) {
  buildingtest::CombinedGrammars grammars(57);
  auto p = grammars.Parser(Country::kCHN);
  // The listed id is 100000 + 57. Under the plain id the same line "12 APT 3" scores 0 in the
  // Recognition table, so the list has to be set before matching.
  p->SetList(BuildingGrammar, {100057});
  TextSegment s = p->AddText(u"12 APT 3");
  // Both passes run on the same segment, in this order: the refusal in pass 1 must leave it fit to
  // match in pass 2.
  EXPECT_FALSE(s.MatchSubGrammar0(1, true));
  ASSERT_TRUE(s.MatchSubGrammar0(2, true));
  // D_BLDG is set although the line names no building. Mask and weight equal those of "12 APT 3
  // SUNRISE TOWER" under the plain id, so these two figures cannot tell the two lines apart.
  EXPECT_EQ(s.GetHintMask(), D_NR | D_SBLDG | D_BLDG);
  EXPECT_EQ(s.GetWeight(), 3);
}

// A build either fills its own fields or passes parts on, and some do both. Rules 59, 62 and 57
// leave their fields empty and hand on the building as a BL part, while 105 and 230 keep the
// building in their own fields and hand on just the SB part.
TEST(BuildingWordRulesTest, Builds) {
  const struct {
    std::int32_t country, rule;
    // The building word goes to the pre-descriptor when it stands before the name, as in "EDIFICIO
    // SOL # 2", and to the post-descriptor when it follows, as in "SUNRISE COURT # 12". The number
    // keeps its sign: "# 12", not "12". Rule 230 splits by what surrounds the word: "TOWER 2 FLAT
    // 5" gives pre-descriptor TOWER, but "SUNRISE TOWER 2 FLAT 5" keeps "SUNRISE TOWER" whole as
    // the name and leaves both descriptors empty.
    std::u16string text, name, number, preDescriptor, postDescriptor;
    // Nonzero in the rows of rules 204 and 650, which give 1, and 614, which gives 2.
    std::uint32_t level;
    // In these rows 0x20 goes with a number after the building word and 0x10 with one before it,
    // but a number alone does not imply a flag: rule 219 sets 0x10 for "# 12 SUNRISE TOWER", while
    // 218 leaves 0 for "12A SUNRISE TOWER".
    std::int32_t entryFlags;
    // Handed parts in one string, each as kind, colon and text, separated by spaces; BL and SB
    // parts also carry a hex number after a slash. The order is not that of the line: rule 62
    // lists FLAT 5 before FLOOR 2, and rule 57 puts HN:12 last although 12 opens the line.
    std::string handed;
  } cases[] = {
      {Country::kARE, 59, u"SUNRISE TOWER FLAT 5", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kARE, 62, u"SUNRISE TOWER FLOOR 2 FLAT 5", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000 SB:FLOOR 2/0x80000000"},
      {Country::kHKG, 105, u"GOLDEN PLAZA FLAT 5", u"GOLDEN", u"", u"", u"PLAZA", 0, 0,
       "SB:FLAT 5/0x80000000"},
      {Country::kESP, 115, u"SUNRISE COURT # 12", u"SUNRISE", u"# 12", u"", u"COURT", 0, 0x20,
       ""},
      {Country::kISR, 116, u"AL REEM TOWER", u"AL REEM", u"", u"", u"TOWER", 0, 0, ""},
      {Country::kCHN, 57, u"12 APT 3 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:APT 3/0x80000000 HN:12"},
      {Country::kKOR, 58, u"101DONG FLAT 5", u"DONG", u"101", u"", u"", 0, 0,
       "SB:FLAT 5/0x80000000"},
      {Country::kPRT, 90, u"12 PORTA 3", u"", u"3", u"12 PORTA", u"", 0, 0, ""},
      {Country::kIDN, 204, u"SINAR TOWER UTAMA", u"SINAR TOWER UTAMA", u"", u"", u"", 1, 0, ""},
      {Country::kCHN, 216, u"SUNRISE TOWER A", u"SUNRISE", u"A", u"", u"TOWER", 0, 0x20, ""},
      {Country::kGBR, 217, u"SUNRISE TOWER #12A", u"SUNRISE", u"#12A", u"", u"TOWER", 0, 0x20,
       ""},
      {Country::kGBR, 218, u"12A SUNRISE TOWER", u"SUNRISE", u"12A", u"", u"TOWER", 0, 0, ""},
      {Country::kGBR, 219, u"# 12 SUNRISE TOWER", u"SUNRISE", u"# 12", u"", u"TOWER", 0, 0x10,
       ""},
      {Country::kESP, 220, u"EDIFICIO SOL # 2", u"SOL", u"# 2", u"EDIFICIO", u"", 0, 0x20, ""},
      {Country::kZAF, 221, u"12 TOWER NORTE", u"NORTE", u"12", u"TOWER", u"", 0, 0, ""},
      {Country::kSGP, 230, u"SUNRISE TOWER FLAT 5", u"SUNRISE", u"", u"", u"TOWER", 0, 0,
       "SB:FLAT 5/0x80000000"},
      {Country::kSGP, 230, u"TOWER 2 FLAT 5", u"", u"2", u"TOWER", u"", 0, 0,
       "SB:FLAT 5/0x80000000"},
      {Country::kSGP, 230, u"SUNRISE TOWER 2 FLAT 5", u"SUNRISE TOWER", u"2", u"", u"", 0, 0,
       "SB:FLAT 5/0x80000000"},
      {Country::kGBR, 650, u"KELVIN TOWER", u"KELVIN", u"", u"", u"TOWER", 1, 0, ""},
      {Country::kGBR, 652, u"SUNRISE TOWER #2", u"SUNRISE", u"#2", u"", u"TOWER", 0, 0x20, ""},
      {Country::kFRA, 402, u"BATIMENT A1", u"", u"A1", u"BATIMENT", u"", 0, 0x20, ""},
      {Country::kFRA, 451, u"RESIDENCE LES PINS 12", u"LES PINS", u"12", u"RESIDENCE", u"", 0,
       0x20, ""},
      {Country::kFRA, 452, u"RESIDENCE LES PINS", u"LES PINS", u"", u"RESIDENCE", u"", 0, 0, ""},
      {Country::kFRA, 600, u"BATIMENT 12", u"", u"12", u"BATIMENT", u"", 0, 0x20, ""},
      {Country::kFRA, 507, u"RESIDENCE TOUR", u"RESIDENCE", u"", u"", u"TOUR", 0, 0, ""},
      {Country::kCAN, 502, u"TOWER NORTH", u"NORTH", u"", u"TOWER", u"", 0, 0, ""},
      {Country::kNZL, 513, u"SKY TOWER #12", u"SKY TOWER", u"", u"", u"", 0, 0,
       "SB:#12/0x80000000"},
      {Country::kSGP, 614, u"JADE COURT", u"JADE COURT", u"", u"", u"", 2, 0, ""},
  };
  for (const auto& c : cases) {
    // The text is part of the label because a rule can have several rows, as 230 does.
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    const auto b = Build(c.country, c.rule, c.text);
    // A failed build ends the whole test, so rows after it go unchecked until it is mended.
    ASSERT_TRUE(b.built) << label;
    EXPECT_EQ(b.name, c.name) << label;
    EXPECT_EQ(b.number, c.number) << label;
    EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
    EXPECT_EQ(b.postDescriptor, c.postDescriptor) << label;
    EXPECT_EQ(b.level, c.level) << label;
    EXPECT_EQ(b.entryFlags, c.entryFlags) << label;
    // The whole string is compared, so the order of the parts counts, and an empty expectation
    // also proves that nothing was handed on.
    EXPECT_EQ(b.handed, c.handed) << label;
  }
}

}  // namespace
}  // namespace QV
