// The Spanish floor-and-door sub-building rules 350 to 363: the floor stays
// in the value, the door is a pending value with a level of its own.
#include <gtest/gtest.h>

#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "SubBuildingStartSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

// The fourth and fifth numbers of a row bound how many units a rule reads: 350 to 352 take two or
// three, which is why the feminine-door test at the end of the file has to call its rule directly.
TEST(SpanishFloorDoorRulesTest, Records) {
  rulelisttest::ExpectRuleRecords(
      SubBuildingGrammar,
      {{350, 3, 10, 2, 3, 1}, {351, 3, 10, 2, 3, 1}, {352, 3, 10, 2, 3, 1},
       {360, 2, 20, 1, 2, 1}, {361, 2, 20, 1, 2, 1}, {362, 2, 20, 1, 2, 1},
       {363, 4, 20, 2, 3, 1}});
}

TEST(SpanishFloorDoorRulesTest, Recognition) {
  // The refused texts are near misses that fix the border of a rule. 360 wants the hyphen, so "3
  // A" fails, and 361 wants the letter first, so "3-A" fails. 362 takes two letters on each side,
  // so "ABC-D" fails. 352 wants a feminine ending on the door, so the bare "3º 2" is left to 351.
  const struct {
    std::int32_t rule;
    std::u16string text;
    bool accepted;
  } cases[] = {
      {350, u"3\u00BA A", true},      {350, u"3\u00BA AB", false},
      {351, u"3\u00BA 2", true},      {351, u"3\u00BA 2 3", false},
      {352, u"3o 2\u00AA", true},
      {352, u"3\u00BA 2a", true},     {352, u"3\u00BA 2", false},
      {360, u"3-A", true},            {360, u"3 A", false},
      {361, u"A-3", true},            {361, u"3-A", false},
      {362, u"AB-CD", true},          {362, u"ABC-D", false},
      {363, u"APT AB-CD", true},      {363, u"AB-CD", false},
  };
  for (const auto& c : cases) {
    ParserOnRegion p(Country::kESP);
    // With one rule listed, a match can only come from that rule. Listing several would let a
    // neighbour accept the text and hide a refusal.
    p.SetList(SubBuildingGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool accepted = s.MatchSubGrammar8(1, true);
    EXPECT_EQ(accepted, c.accepted) << c.rule << " " << Narrow(c.text);
    // A refused segment has no result to check, so hints, weight and score are read only after a
    // match.
    if (!accepted) continue;
    EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(D_SBLDG));
    EXPECT_EQ(s.GetWeight(), 2) << c.rule;
    EXPECT_EQ(s.GetScore(), 100) << c.rule;
  }
}

TEST(SpanishFloorDoorRulesTest, FloorAndPendingDoor) {
  // The levels come in two patterns. An ordinal floor gets 0x400 and its door 0x100, while in the
  // hyphenated forms the door takes twice the level of the first part: 1 and 2 for "3-A", 2 and 4
  // for "AB-CD".
  const struct {
    std::int32_t rule;
    std::u16string text, number, descriptor;
    std::uint32_t level;
    std::u16string door;
    std::uint32_t doorLevel;
  } cases[] = {
      {350, u"3\u00BA A", u"3\u00BA", u"", 0x400, u"A", 0x100},
      {351, u"3\u00BA 2", u"3\u00BA", u"", 0x400, u"2", 0x100},
      {352, u"3\u00BA 2a", u"3\u00BA", u"", 0x400, u"2A", 0x100},  // match text
      {360, u"3-A", u"3", u"", 1, u"A", 2},
      {361, u"A-3", u"A", u"", 1, u"3", 2},
      {362, u"AB-CD", u"AB", u"", 2, u"CD", 4},
      {363, u"APT AB-CD", u"AB", u"APT", 2, u"CD", 4},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    subbuildingtest::StartedValue built(Country::kESP, {c.rule}, c.text);
    ASSERT_TRUE(built.started) << label;
    const SubBuildingValue& value = *built.value;
    const GrammarResultSet& results = *built.results;
    EXPECT_EQ(Units(value.Text2()), c.number) << label;
    EXPECT_EQ(Units(value.Text3()), c.descriptor) << label;
    // The mask drops the top bit, so this check holds whether or not the build sets it. The door
    // level below is compared whole and must not carry that bit.
    EXPECT_EQ(value.Level & 0x7FFFFFFFu, c.level) << label;
    // This has to stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(results.SubBuildingList.Count(), 1u) << label;
    EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), c.door) << label;
    EXPECT_EQ(results.SubBuildingList[0].Level, c.doorLevel) << label;
  }
}

// The tokenizer gives the ordinal signs units of their own, so "3º 2ª" has
// four units, more than the rule's record lets through; the rule itself
// reads it.
TEST(SpanishFloorDoorRulesTest, FeminineDoorReadByTheRule) {
  ParserOnRegion p(Country::kESP);
  TextSegment s = p.AddText(u"3\u00BA 2\u00AA");
  const GrammarRule& r = rulelisttest::BuiltInRule(SubBuildingGrammar, 352);
  // Calling the recogniser directly passes by the unit limits of the record, which would refuse
  // these four units in a normal match.
  ASSERT_TRUE(r.recognize(s, nullptr, *p.parser, p.State(), 1));
  EXPECT_EQ(s.GetWeight(), 2);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  // The build gets a segment of its own, so it cannot lean on the weight that recognition wrote
  // into the first one.
  TextSegment line = p.AddText(u"3\u00BA 2\u00AA");
  GrammarResultSet results(a, line);
  SubBuildingValue value(a, line);
  ASSERT_TRUE(r.build(line, value, nullptr, &results, nullptr, *p.parser, p.State()));
  EXPECT_EQ(Units(value.Text2()), u"3\u00BA");
  ASSERT_EQ(results.SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), u"2\u00AA");
}

}  // namespace
}  // namespace QV
