// The building rules of listed names and unit numbers, of lines that
// combine a building with other elements, and of building and sub-building
// combinations: what each reads, the hints and weight it marks, and what
// its build writes and hands on.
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

// Pins the table entries of the rules that the later tests exercise. The other tests fetch the
// same entries through BuiltInGrammarRuleTables, and Read even takes its default pass from there,
// so an edited entry can change their results as well. A deliberate change to a rule's record
// needs its row here changed with it.
TEST(CombinedBuildingRulesTest, Records) {
  using rulelisttest::kAny;
  // Each row begins with the rule id, the same number the later tables put after the country. Rows
  // follow no numeric order, so look a rule up by that first number. Only rule 8 has a plain
  // number in third place, and only rules 8 and 17 have one in fifth; elsewhere kAny stands there.
  rulelisttest::ExpectRuleRecords(
      BuildingGrammar,
      {{8, 5, 100, 1, 3, 2},       {12, 1, kAny, 1, kAny, 1}, {13, 1, kAny, 1, kAny, 1},
       {14, 1, kAny, 1, kAny, 1},  {15, 4, kAny, 1, kAny, 1}, {16, 1, kAny, 2, kAny, 1},
       {17, 1, kAny, 2, 10, 1},    {18, 6, kAny, 3, kAny, 1}, {19, 6, kAny, 3, kAny, 2},
       {20, 6, kAny, 2, kAny, 1},  {6, 2, kAny, 2, kAny, 1},  {10, 2, kAny, 2, kAny, 1},
       {22, 1, kAny, 3, kAny, 1},  {23, 1, kAny, 3, kAny, 1}, {24, 1, kAny, 3, kAny, 1},
       {25, 1, kAny, 3, kAny, 1},  {26, 1, kAny, 3, kAny, 1}, {27, 1, kAny, 3, kAny, 1},
       {49, 8, kAny, 6, kAny, 1},  {50, 4, kAny, 2, kAny, 1}, {51, 2, kAny, 2, kAny, 1},
       {52, 6, kAny, 4, kAny, 1},  {53, 2, kAny, 1, kAny, 1}, {54, 4, kAny, 2, kAny, 1},
       {55, 4, kAny, 2, kAny, 1},  {56, 4, kAny, 2, kAny, 1}, {151, 6, kAny, 6, kAny, 1},
       {152, 8, kAny, 10, kAny, 1}, {154, 10, kAny, 6, kAny, 1}, {156, 8, kAny, 6, kAny, 1},
       {158, 8, kAny, 2, kAny, 1}, {157, 1, kAny, 1, kAny, 1}, {160, 8, kAny, 2, kAny, 1},
       {222, 1, kAny, 3, kAny, 1}, {431, 4, kAny, 2, kAny, 1}, {432, 2, kAny, 2, kAny, 1},
       {433, 6, kAny, 2, kAny, 1}, {455, 4, kAny, 2, kAny, 2},
       {621, 4, kAny, 2, kAny, 1}, {721, 4, kAny, 2, kAny, 1},
       {620, 2, kAny, 2, kAny, 1}, {720, 2, kAny, 2, kAny, 1}, {623, 6, kAny, 3, kAny, 1},
       {435, 4, kAny, 2, kAny, 1}});
}

TEST(CombinedBuildingRulesTest, Recognition) {
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    // ScoreOf also returns 0 for a line accepted with a score of 0, so this column cannot tell
    // that case from a refusal.
    std::int32_t score;  // in the rule's own pass; 0: refused
  } cases[] = {
      {Country::kNZL, 8, u"SKYTOWER", 60},
      {Country::kNZL, 8, u"SKYLINE", 0},
      {Country::kSGP, 12, u"APT 3 PEARL TOWER", 100},
      {Country::kSGP, 12, u"APT 3 PEARL TOWER B JADE COURT 2", 100},
      {Country::kSGP, 12, u"APT 3 QUX", 0},
      {Country::kNZL, 13, u"SKY TOWER", 100},
      {Country::kNZL, 13, u"QUX TOWER", 0},
      {Country::kSGP, 14, u"JADE COURT", 100},
      {Country::kSGP, 14, u"PEARL TOWER", 0},  // table 9, not 10
      {Country::kGBR, 15, u"RIVERSIDE", 0},     // one word without a hyphen
      {Country::kGBR, 15, u"RIVERSIDE 5", 100},
      {Country::kGBR, 15, u"RIVERSIDE # 5", 100},
      {Country::kGBR, 15, u"QUX 5", 0},
      {Country::kSGP, 15, u"PEARL TOWER", 100},
      {Country::kGBR, 16, u"12 RIVERSIDE", 100},
      {Country::kGBR, 16, u"12 QUX", 0},
      {Country::kSGP, 17, u"12 14 PEARL TOWER", 100},
      {Country::kSGP, 17, u"PEARL TOWER 12", 0},  // the name first
      {Country::kSGP, 17, u"12 14", 0},
      {Country::kSGP, 18, u"05-12 PEARL TOWER", 100},
      {Country::kSGP, 18, u"05/12 PEARL TOWER", 70},
      {Country::kSGP, 18, u"05 12 PEARL TOWER", 0},  // a blank between the numbers
      {Country::kSGP, 19, u"KELVIN #05-12", 50},
      {Country::kSGP, 19, u"SUNRISE TOWER #05-12", 0},  // a lexicon word in the name
      {Country::kSGP, 19, u"KELVIN 05 12", 0},
      {Country::kGBR, 20, u"RIVERSIDE 12-14", 100},
      {Country::kGBR, 20, u"RIVERSIDE # 12-14", 100},
      {Country::kGBR, 20, u"RIVERSIDE 12 14", 0},
      {Country::kSGP, 6, u"FLAT 5 SUNRISE TOWER", 100},
      {Country::kSGP, 6, u"FLAT 5 KELVIN HOUSE", 100},  // a building word
      {Country::kSGP, 6, u"FLAT 5 QUX", 0},
      {Country::kSGP, 10, u"BLOCK A SUNRISE TOWER", 100},
      {Country::kSGP, 10, u"BLOCK A QUX", 0},
      {Country::kIND, 22, u"SUNRISE TOWER, LOTUS COURT", 100},
      {Country::kIND, 22, u"SUNRISE TOWER LOTUS COURT", 100},
      {Country::kIND, 22, u"SUNRISE TOWER QUX", 0},
      {Country::kIND, 23, u"SUNRISE TOWER 12 MAIN ST", 90},
      {Country::kIND, 23, u"SUNRISE TOWER 12", 0},  // no street after the number
      {Country::kIND, 23, u"A/B TOWER 12 MAIN ST", 0},
      {Country::kIND, 24, u"12 SUNRISE TOWER", 100},
      {Country::kIND, 24, u"12 QUX TOWER", 0},
      {Country::kCHN, 25, u"FLAT 5 SUNRISE TOWER", 100},
      {Country::kCHN, 25, u"FLAT 5 TOWER", 0},  // no name before the building word
      {Country::kCHN, 26, u"TOWER A3, BLOCK 5, BEIJING CITY", 100},
      {Country::kCHN, 26, u"TOWER A3, QUX, BEIJING CITY", 0},
      {Country::kCHN, 27, u"SUNRISE TOWER BEIJING", 100},
      {Country::kCHN, 27, u"SUNRISE TOWER QUX", 0},
      {Country::kLBR, 49, u"ATLANTIC HOUSE FLOOR 2 ROOM 5", 100},
      {Country::kLBR, 49, u"ATLANTIC QUX FLOOR 2 ROOM 5", 0},
      {Country::kGBR, 50, u"SUNRISE TOWER FLAT 5", 100},
      {Country::kGBR, 50, u"FLAT 5 SUNRISE TOWER", 0},
      {Country::kGBR, 51, u"FLAT 5 SUNRISE TOWER", 100},
      // Both readings the rule tries put the sub-building first.
      {Country::kGBR, 51, u"SUNRISE TOWER FLAT 5", 0},
      {Country::kGBR, 51, u"FLAT 5 QUX", 0},
      {Country::kTUR, 52, u"BLOCK A SUNRISE TOWER FLAT 5", 100},
      {Country::kTUR, 52, u"QUX SUNRISE TOWER FLAT 5", 0},
      {Country::kKOR, 53, u"SUNRISE TOWER FLAT 5 FLOOR 2", 100},
      {Country::kKOR, 53, u"SUNRISE TOWER QUX FLAT 5", 0},
      {Country::kGBR, 54, u"FLAT 5 SUNRISE TOWER FLOOR 2", 100},
      {Country::kGBR, 54, u"FLAT 5 QUX FLOOR 2", 0},
      {Country::kCHN, 55, u"BLOCK A SUNRISE TOWER", 100},
      {Country::kCHN, 55, u"BLOCK A QUX", 0},
      {Country::kCHN, 56, u"SUNRISE TOWER, BLOCK A", 100},
      {Country::kCHN, 56, u"SUNRISE TOWER BLOCK A", 0},  // no comma
      {Country::kISR, 151, u"BLOCK A SUNRISE TOWER LOTUS COURT", 100},
      {Country::kISR, 151, u"BLOCK A SUNRISE QUX LOTUS COURT", 0},
      {Country::kTUR, 152, u"BLOCK A SUNRISE TOWER LOTUS COURT FLAT 5 FLOOR 2", 100},
      {Country::kTUR, 152, u"BLOCK A SUNRISE TOWER FLAT 5 FLOOR 2", 0},  // one building short
      {Country::kTUR, 156, u"BLOCK A SUNRISE TOWER FLAT 5 FLOOR 2", 100},
      {Country::kTUR, 156, u"BLOCK A SUNRISE TOWER FLAT 5", 0},
      {Country::kHKG, 154, u"FLAT 5 BLOCK A FLOOR 2 SUNRISE TOWER", 100},
      {Country::kHKG, 154, u"FLAT 5 BLOCK A FLOOR 2 QUX", 0},
      {Country::kBHR, 158, u"BLOCK A FLAT 5 SUNRISE TOWER", 100},
      {Country::kBHR, 158, u"BLOCK A FLAT 5 QUX SUNRISE TOWER", 0},  // text left over
      {Country::kCHN, 157, u"BLOCK A FLAT 5 SUNRISE TOWER", 100},
      {Country::kCHN, 157, u"BLOCK A QUX SUNRISE TOWER", 0},
      {Country::kARE, 160, u"SUNRISE TOWER QUX", 0},  // no district word after it
      {Country::kGBR, 222, u"BEIJING CITY APT", 90},
      {Country::kGBR, 222, u"BEIJING CITY QUX", 0},
      {Country::kTHA, 432, u"SUNRISE TOWER FLAT 5", 100},
      {Country::kTHA, 432, u"SUNRISE TOWER QUX FLAT 5", 0},  // text between the two
      {Country::kTHA, 432, u"FLAT 5 SUNRISE TOWER", 0},
      {Country::kTHA, 432, u"FLAT 5", 0},  // no building before it
      {Country::kTHA, 431, u"FLAT 5 SUNRISE TOWER", 100},
      {Country::kTHA, 431, u"FLAT 5 QUX SUNRISE TOWER", 0},
      {Country::kTHA, 431, u"SUNRISE TOWER FLAT 5", 0},
      {Country::kFRA, 433, u"SUNRISE TOWER BLOCK A", 100},
      {Country::kFRA, 433, u"QUX BLOCK A", 0},  // the first part no building
      {Country::kFRA, 433, u"SUNRISE TOWER QUX", 0},
      {Country::kFRA, 455, u"QUX BLOCK A", 60},  // any text before the building
      {Country::kFRA, 455, u"MAIN ST BLOCK A", 0},  // the text ends in a street
      {Country::kFRA, 455, u"SUNRISE TOWER QUX", 0},
      {Country::kGBR, 621, u"SUNRISE TOWER FLAT 5", 100},
      {Country::kGBR, 621, u"SUNRISE TOWER FLAT 5 QUX", 0},  // text after the unit
      {Country::kGBR, 721, u"SUNRISE TOWER FLAT 5", 100},
      {Country::kGBR, 721, u"FLAT 5 SUNRISE TOWER", 0},
      {Country::kGBR, 620, u"FLAT 5 SUNRISE TOWER", 100},
      // Both readings put the sub-building first: by its prefix, else by
      // the building suffix.
      {Country::kGBR, 620, u"SUNRISE TOWER FLAT 5", 0},
      {Country::kGBR, 620, u"FLAT 5 QUX", 0},
      {Country::kGBR, 720, u"FLAT 5 SUNRISE TOWER", 100},
      {Country::kGBR, 623, u"FLAT 5 SUNRISE TOWER BLOCK A", 100},
      {Country::kGBR, 623, u"FLAT 5 SUNRISE TOWER", 0},  // one building only
      {Country::kGBR, 623, u"FLAT 5 QUX BLOCK A", 0},
      {Country::kGBR, 435, u"ACME SUNRISE TOWER", 100},
      {Country::kGBR, 435, u"QUX SUNRISE TOWER", 0},  // no organisation
  };
  // Every row gets its own grammars and parser inside Read, so no row depends on an earlier one
  // and rows may be added or moved freely.
  for (const auto& c : cases) {
    // A non-fatal check, so one wrong score does not hide the rows after it. The value must match
    // exactly: rule 18 gives 100 for 05-12 PEARL TOWER but 70 when a slash joins the numbers, and
    // a mere test for acceptance would miss that difference.
    EXPECT_EQ(ScoreOf(c.country, c.rule, c.text), c.score)
        << "rule " << c.rule << " on " << Narrow(c.text);
  }
}

// The hints of the pieces joined, with their weights summed (rule 53: the
// number of pieces; rule 26: all six locality levels besides).
TEST(CombinedBuildingRulesTest, HintsAndWeights) {
  // Only accepted lines belong in this table, since the loop below stops at a refused one.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    // The complete mask, not a minimum: a missing bit and an extra bit both fail. In the row of
    // rule 26, 0xFC is binary 11111100, the six locality bits, which are set although the line
    // names just one locality.
    ElementHintMask hints;
    std::int32_t weight;
  } cases[] = {
      {Country::kSGP, 12, u"APT 3 PEARL TOWER", D_SBLDG | D_BLDG, 2},
      {Country::kSGP, 18, u"05-12 PEARL TOWER", D_SBLDG | D_BLDG, 2},
      {Country::kSGP, 6, u"FLAT 5 SUNRISE TOWER", D_SBLDG | D_BLDG, 2},
      {Country::kIND, 23, u"SUNRISE TOWER 12 MAIN ST", D_ST | D_BLDG, 2},
      {Country::kIND, 24, u"12 SUNRISE TOWER", D_NR | D_BLDG, 2},
      {Country::kCHN, 26, u"TOWER A3, BLOCK 5, BEIJING CITY", D_BLDG | 0xFC, 3},
      {Country::kCHN, 27, u"SUNRISE TOWER BEIJING", D_BLDG | C_LO1, 2},
      {Country::kLBR, 49, u"ATLANTIC HOUSE FLOOR 2 ROOM 5", D_BLDG | D_SBLDG, 3},
      {Country::kTUR, 52, u"BLOCK A SUNRISE TOWER FLAT 5", D_BLDG | D_SBLDG, 3},
      {Country::kKOR, 53, u"SUNRISE TOWER FLAT 5 FLOOR 2", D_BLDG | D_SBLDG, 3},
      {Country::kGBR, 54, u"FLAT 5 SUNRISE TOWER FLOOR 2", D_BLDG | D_SBLDG, 3},
      {Country::kISR, 151, u"BLOCK A SUNRISE TOWER LOTUS COURT", D_BLDG, 3},
      {Country::kTUR, 152, u"BLOCK A SUNRISE TOWER LOTUS COURT FLAT 5 FLOOR 2",
       D_BLDG | D_SBLDG, 5},
      {Country::kCHN, 157, u"BLOCK A FLAT 5 SUNRISE TOWER", D_BLDG | D_SBLDG, 3},
      {Country::kTHA, 432, u"SUNRISE TOWER FLAT 5", D_BLDG | D_SBLDG, 2},
      {Country::kTHA, 431, u"FLAT 5 SUNRISE TOWER", D_BLDG | D_SBLDG, 2},
      {Country::kFRA, 433, u"SUNRISE TOWER BLOCK A", D_BLDG, 2},
      {Country::kFRA, 455, u"QUX BLOCK A", D_BLDG, 1},
      {Country::kGBR, 721, u"SUNRISE TOWER FLAT 5", D_BLDG | D_SBLDG, 2},
      {Country::kGBR, 620, u"FLAT 5 SUNRISE TOWER", D_BLDG | D_SBLDG, 2},
      {Country::kGBR, 623, u"FLAT 5 SUNRISE TOWER BLOCK A", D_BLDG, 2},
      {Country::kGBR, 435, u"ACME SUNRISE TOWER", D_BLDG | R_ORG, 2},
  };
  for (const auto& c : cases) {
    // Read instead of ScoreOf, because the mask and the weight are wanted along with the
    // acceptance.
    const auto r = Read(c.country, c.rule, c.text);
    // Fatal on purpose: a refused Reading keeps its zero defaults, and comparing those would only
    // add misleading failures. The rows after a refused one are therefore not run.
    ASSERT_TRUE(r.accepted) << c.rule;
    EXPECT_EQ(r.hints, c.hints) << "rule " << c.rule;
    EXPECT_EQ(r.weight, c.weight) << "rule " << c.rule;
  }
}

// Checks where a build puts what it read. A rule can write into the value it was given, hand parts
// on to the result lists, or do both. Rule 16 fills the name and number and hands on nothing; rule
// 6 leaves the value's texts empty and hands on a building and a sub-building; rule 49 keeps
// ATLANTIC and HOUSE for itself and hands on the floor and the room.
TEST(CombinedBuildingRulesTest, Builds) {
  const struct {
    std::int32_t country, rule;
    // The four expected texts after the input are Text1 to Text4 of the value, in that order. How
    // a name is divided can depend on the country: rule 13 keeps SKY TOWER whole for New Zealand,
    // but splits MARINA COURT for Ireland into the name MARINA and the trailing word COURT.
    std::u16string text, name, number, preDescriptor, postDescriptor;
    // The level of the value itself, separate from the levels printed in the handed string. It is
    // nonzero only in the rows of rules 12, 14 and 17.
    std::uint32_t level;
    // Compared with the value's Attribute. It is 0x20 in the rows of rules 15 and 20, where a
    // number sign stands apart from the number; the same rows show the blank closed up, from # 5
    // to #5.
    std::int32_t entryFlags;
    // Entries are grouped by list, buildings first, then sub-buildings, house numbers, streets and
    // localities, so 12 SUNRISE TOWER gives BL before HN. Within a group they keep the order of
    // the list, which need not be that of the text: rule 151 has LOTUS COURT first although it
    // ends the line. Rule 18 splits #05-12 into two sub-buildings, while rule 19 hands it on as
    // one.
    std::string handed;
  } cases[] = {
      {Country::kNZL, 8, u"SKYTOWER", u"SKYTOWER", u"", u"", u"", 0, 0, ""},
      {Country::kSGP, 12, u"APT 3 PEARL TOWER B", u"PEARL TOWER", u"B", u"", u"", 1, 0,
       "SB:APT 3/0x80000000"},
      // Two names: the first keeps its designator, the second goes on once
      // with its own.
      {Country::kSGP, 12, u"APT 3 PEARL TOWER B JADE COURT 2", u"PEARL TOWER", u"B", u"", u"", 1,
       0, "BL:JADE COURT 2/0x80000000 SB:APT 3/0x80000000"},
      {Country::kNZL, 13, u"SKY TOWER", u"SKY TOWER", u"", u"", u"", 0, 0, ""},
      {Country::kIRL, 13, u"MARINA COURT", u"MARINA", u"", u"", u"COURT", 0, 0, ""},
      {Country::kSGP, 14, u"JADE COURT", u"JADE COURT", u"", u"", u"", 2, 0, ""},
      {Country::kGBR, 15, u"RIVERSIDE # 5", u"RIVERSIDE", u"#5", u"", u"", 0, 0x20, ""},
      {Country::kGBR, 16, u"12 RIVERSIDE", u"RIVERSIDE", u"12", u"", u"", 0, 0, ""},
      {Country::kSGP, 17, u"12 14 PEARL TOWER", u"PEARL TOWER", u"12 14", u"", u"", 1, 0, ""},
      {Country::kSGP, 18, u"#05-12 PEARL TOWER", u"PEARL TOWER", u"", u"", u"", 0, 0,
       "SB:#05/0x80000000 SB:12/0x80000000"},
      {Country::kSGP, 19, u"KELVIN #05-12", u"", u"", u"", u"", 0, 0,
       "BL:KELVIN/0x80000000 SB:#05-12/0x80000000"},
      {Country::kGBR, 20, u"RIVERSIDE # 12-14", u"RIVERSIDE", u"#12-14", u"", u"", 0, 0x20, ""},
      {Country::kSGP, 6, u"FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kSGP, 10, u"BLOCK A SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 BL:BLOCK A/0x80000000"},
      {Country::kIND, 22, u"SUNRISE TOWER, LOTUS COURT", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x1 BL:LOTUS COURT/0x2"},
      {Country::kIND, 23, u"SUNRISE TOWER 12 MAIN ST", u"SUNRISE TOWER 12", u"", u"", u"", 0, 0,
       "ST:MAIN ST"},
      {Country::kIND, 24, u"12 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 HN:12"},
      {Country::kCHN, 25, u"FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      // The locality after the last comma keeps every token of the joined
      // unit before it.
      {Country::kCHN, 26, u"TOWER A3, BLOCK 5, BEIJING CITY", u"", u"", u"", u"", 0, 0,
       "BL:TOWER A3/0x1 BL:BLOCK 5/0x2 LO:BEIJING CITY"},
      {Country::kCHN, 27, u"SUNRISE TOWER BEIJING", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 LO:BEIJING"},
      {Country::kLBR, 49, u"ATLANTIC HOUSE FLOOR 2 ROOM 5", u"ATLANTIC", u"", u"", u"HOUSE", 0, 0,
       "SB:ROOM 5/0x80000000 SB:FLOOR 2/0x80000000"},
      {Country::kGBR, 50, u"SUNRISE TOWER FLAT 5", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kGBR, 51, u"FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x1 SB:FLAT 5/0x1"},
      {Country::kTUR, 52, u"BLOCK A SUNRISE TOWER FLAT 5", u"", u"", u"", u"", 0, 0,
       "BL:BLOCK A/0x80000000 BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kKOR, 53, u"FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x1 SB:FLAT 5/0x1"},
      {Country::kGBR, 54, u"FLAT 5 SUNRISE TOWER FLOOR 2", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000 SB:FLOOR 2/0x80000000"},
      {Country::kCHN, 55, u"BLOCK A SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:BLOCK A/0x80000000 BL:SUNRISE TOWER/0x80000000"},
      {Country::kCHN, 56, u"SUNRISE TOWER, BLOCK A", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x1 BL:BLOCK A/0x2"},
      {Country::kISR, 151, u"BLOCK A SUNRISE TOWER LOTUS COURT", u"", u"", u"", u"", 0, 0,
       "BL:LOTUS COURT/0x80000000 BL:BLOCK A/0x80000000 BL:SUNRISE TOWER/0x80000000"},
      {Country::kTUR, 152, u"BLOCK A SUNRISE TOWER LOTUS COURT FLAT 5 FLOOR 2", u"", u"", u"",
       u"", 0, 0,
       "BL:LOTUS COURT/0x80000000 BL:SUNRISE TOWER/0x80000000 BL:BLOCK A/0x80000000 "
       "SB:FLOOR 2/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kHKG, 154, u"FLAT 5 BLOCK A FLOOR 2 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:BLOCK A/0x80000000 BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000 "
       "SB:FLOOR 2/0x80000000"},
      {Country::kBHR, 158, u"BLOCK A FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:BLOCK A/0x80000000 BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kCHN, 157, u"BLOCK A FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 BL:BLOCK A/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kGBR, 222, u"BEIJING CITY APT", u"BEIJING CITY", u"", u"", u"APT", 0, 0, ""},
      {Country::kTHA, 432, u"SUNRISE TOWER FLAT 5", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kTHA, 431, u"FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kFRA, 433, u"SUNRISE TOWER BLOCK A", u"", u"", u"", u"", 0, 0,
       "BL:BLOCK A/0x80000000 BL:SUNRISE TOWER/0x80000000"},
      {Country::kFRA, 455, u"QUX BLOCK A", u"", u"", u"", u"", 0, 0,
       "BL:BLOCK A/0x80000000 BL:QUX/0x80000000"},
      {Country::kGBR, 621, u"SUNRISE TOWER FLAT 5", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x80000000"},
      {Country::kGBR, 620, u"FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x1 SB:FLAT 5/0x1"},
      {Country::kGBR, 720, u"FLAT 5 SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x1 SB:FLAT 5/0x1"},
      {Country::kGBR, 623, u"FLAT 5 SUNRISE TOWER BLOCK A", u"", u"", u"", u"", 0, 0,
       "BL:BLOCK A/0x80000000 BL:SUNRISE TOWER/0x80000000 SB:FLAT 5/0x1"},
      {Country::kGBR, 435, u"ACME SUNRISE TOWER", u"", u"", u"", u"", 0, 0,
       "BL:SUNRISE TOWER/0x1 BL:ACME/0x2"},
  };
  for (const auto& c : cases) {
    // Both parts are needed to find a failing row: several rules share the text FLAT 5 SUNRISE
    // TOWER, and rules 12 and 13 have two rows each.
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    const auto b = Build(c.country, c.rule, c.text);
    ASSERT_TRUE(b.built) << label;
    // An empty name is a real expectation: it shows that the rule handed its building on and did
    // not also write it here. Rule 23 keeps the number in the name, SUNRISE TOWER 12, and hands on
    // only the street.
    EXPECT_EQ(b.name, c.name) << label;
    EXPECT_EQ(b.number, c.number) << label;
    // Empty in every row, so this catches a descriptor written in front of the name when it
    // belongs after it.
    EXPECT_EQ(b.preDescriptor, c.preDescriptor) << label;
    EXPECT_EQ(b.postDescriptor, c.postDescriptor) << label;
    EXPECT_EQ(b.level, c.level) << label;
    EXPECT_EQ(b.entryFlags, c.entryFlags) << label;
    // One comparison covers the texts, the levels, the order and the count of the parts, so a part
    // handed on twice fails as well.
    EXPECT_EQ(b.handed, c.handed) << label;
  }
}

// Rules 26, 27 and 157 read only a line that is one whole input part.
TEST(CombinedBuildingRulesTest, TwoInputPartsRefused) {
  // China is the country under which the Recognition table has all three rules accept a line. Rule
  // 27 scores 100 there on these same words given as a single text, so for that rule the split
  // into two parts is the only difference.
  for (const std::int32_t rule : {26, 27, 157}) {
    buildingtest::CombinedGrammars grammars(rule);
    auto p = grammars.Parser(Country::kCHN);
    TextSegment first = p->AddText(u"SUNRISE TOWER");
    TextSegment second = p->AddText(u"BEIJING");
    // The joined span grows in a copy, which leaves the first segment covering its own part only.
    TextSegment both(first);
    both = first;
    // Without a successful join the match below would run on SUNRISE TOWER alone, and the refusal
    // would say nothing about lines made of two parts.
    ASSERT_TRUE(both.AppendAdjacent(second));
    // The match as a whole may succeed through another listed rule, so the test fails only when
    // the rule under test is the one that read the span. The id is looked at only after a match.
    EXPECT_FALSE(both.MatchSubGrammar0(1, true) && both.GetRuleId() == rule) << rule;
  }
}

}  // namespace
}  // namespace QV
