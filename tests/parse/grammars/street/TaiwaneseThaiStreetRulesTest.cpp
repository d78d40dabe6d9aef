// The Taiwanese and Thai street lines of rules 365, 804 and 805: a lane
// with its number before the street name, and Thai road words written
// against the name. House numbers are a stand-in accepting "12".
#include <gtest/gtest.h>

#include <string>

#include "parse/ElementHints.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleCaseTable.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::Units;
using streettest::kRefused;
using streettest::StreetLine;
using streettest::StreetRuleTable;

constexpr std::int32_t TWN = Country::kTWN;
constexpr std::int32_t THA = Country::kTHA;

// Thai road words (ถนน "road", ซอย "lane", ถ abbreviating ถนน) and names.
const std::u16string kThanon = u"\u0E16\u0E19\u0E19";
const std::u16string kThor = u"\u0E16";
const std::u16string kSoi = u"\u0E0B\u0E2D\u0E22";
const std::u16string kSukhumvit = u"\u0E2A\u0E38\u0E02\u0E38\u0E21\u0E27\u0E34\u0E17";
const std::u16string kAri = u"\u0E2D\u0E32\u0E23\u0E35\u0E22\u0E4C";

StreetRuleTable Table() {
  return StreetRuleTable({365, 804, 805, 382, 387, 375, 802, 166, 388, 373},
                         {{HouseNumberGrammar, {u"12", u"12 A"}, D_NR},
                          {SubBuildingGrammar, {u"FLAT 5"}, D_SBLDG}});
}

TEST(TaiwaneseThaiStreetRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {{365, 4, kAny, 2, kAny, 1},
                                                  {804, 8, kAny, 2, kAny, 1},
                                                  {805, 8, kAny, 2, kAny, 1},
                                                  {382, 4, kAny, 2, kAny, 2},
                                                  {387, 6, kAny, 2, 10, 2},
                                                  {375, 8, kAny, 4, kAny, 1},
                                                  {802, 4, kAny, 1, kAny, 1},
                                                  {166, 7, 100, 3, 15, 1},
                                                  {388, 8, kAny, 4, 15, 2},
                                                  {373, 6, kAny, 2, kAny, 1}});
}

// A lane (class 2) or alley (class 4) word with its number after the house
// number, no second street word after that number, a street word at the
// end. The section comes from the end of the line, else from the start of
// the name; the build fails after appending the house number when the lane
// is not found.
TEST(TaiwaneseThaiStreetRulesTest, LaneBeforeName365) {
  constexpr ElementHintMask kHints = D_ST | D_NR;
  Table().Expect(
      365, {
               {TWN, u"12 LANE 5 ZHONGSHAN N ROAD SEC 2", 1, 100, kHints, 2,
                "||ZHONGSHAN|ROAD|N|SEC 2|80|1", "NR:12@7/80000000 ST:LANE 5@0/0"},
               {TWN, u"12 ALLEY 3 SEC 2 ZHONGSHAN ROAD", 2, 60, kHints, 2,
                "||ZHONGSHAN|ROAD||SEC 2|80|1", "NR:12@7/80000000 ST:ALLEY 3@0/0"},
               {TWN, u"12 ROAD 5 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
               {TWN, u"12 LANE ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
               {TWN, u"12 LANE 5 ALLEY ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
               {TWN, u"12 LANE 5 ZHONGSHAN", 1, kRefused, 0, 0, nullptr, ""},
               {TWN, u"LANE 5 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
               {TWN, u"12 ZHONGSHAN ROAD", 1, kRefused, 0, 0, "-", "NR:12@7/80000000"},
           });
}

// A name and a keyword (382), behind a unit (387), or a house number, name,
// directional and keyword (375); a trailing section is additional
// information, else one at the front of the name. A leading ordinal word
// refuses every form.
TEST(TaiwaneseThaiStreetRulesTest, KeywordStreetsWithSection) {
  StreetRuleTable table = Table();
  table.Expect(382, {
                        {TWN, u"ZHONGSHAN ROAD SEC 2", 2, 60, D_ST, 1,
                         "||ZHONGSHAN|ROAD||SEC 2|0|1", ""},
                        {TWN, u"SEC 2 ZHONGSHAN ROAD", 3, 100, D_ST, 1,
                         "||ZHONGSHAN|ROAD||SEC 2|0|1", ""},
                        {TWN, u"ZHONGXIAO LANE", 2, 60, D_ST, 1, "||ZHONGXIAO|LANE|||0|2", ""},
                        {TWN, u"ZHONGXIAO ALLEY", 2, 60, D_ST, 1, "||ZHONGXIAO|ALLEY|||0|4", ""},
                        {TWN, u"FLAT 5 ZHONGSHAN ROAD", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"2ND ZHONGSHAN ROAD", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"ROAD SEC 2", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"DE ROAD", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"ZHONGSHAN SEC 2", 2, kRefused, 0, 0, nullptr, ""},
                    });
  table.Expect(387, {
                        {TWN, u"FLAT 5 ZHONGSHAN ROAD SEC 2", 2, 60, D_ST | D_NR, 1,
                         "||ZHONGSHAN|ROAD||SEC 2|80|77", "SB:FLAT 5/80000000"},
                        {Country::kGBR, u"FLAT 5 HIGH - ROAD", 3, 100, D_ST | D_NR, 1,
                         "||HIGH|ROAD|||a0|77", "SB:FLAT 5/80000000"},
                        {TWN, u"ZHONGSHAN ROAD", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"FLAT 5", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"FLAT 5 ROAD", 2, kRefused, 0, 0, nullptr, ""},
                    });
  table.Expect(375, {
                        {TWN, u"12 ZHONGSHAN N ROAD SEC 2", 1, 100, D_ST | D_NR, 1,
                         "||ZHONGSHAN|ROAD|N|SEC 2|80|77", "NR:12@7/80000000"},
                        {TWN, u"12 A ZHONGSHAN N ROAD", 2, 60, D_ST | D_NR, 1,
                         "||A ZHONGSHAN|ROAD|N||80|77", "NR:12@7/80000000"},
                        {TWN, u"12 N ROAD SEC 2", 1, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"12 ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"ZHONGSHAN N ROAD", 1, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"2ND 12 ZHONGSHAN N ROAD", 1, kRefused, 0, 0, nullptr, ""},
                    });
}

// A name, a directional and a keyword, a unit allowed in front (388); a
// house number, a name and a keyword without a directional (373). With
// house numbers switched off, 373 takes only a line of the Street element.
TEST(TaiwaneseThaiStreetRulesTest, DirectionalOrNumberedKeywordStreets) {
  StreetRuleTable table = Table();
  table.Expect(388, {
                        {TWN, u"FLAT 5 ZHONGSHAN N ROAD SEC 2", 2, 60, D_ST | D_NR, 1,
                         "||ZHONGSHAN|ROAD|N|SEC 2|80|77", "SB:FLAT 5/80000000"},
                        {TWN, u"SEC 2 ZHONGSHAN N ROAD", 3, 100, D_ST | D_NR, 1,
                         "||ZHONGSHAN|ROAD|N|SEC 2|80|77", ""},
                        {TWN, u"ZHONGSHAN ROAD SEC 2", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"ZHONGSHAN ROAD N", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"2ND ZHONGSHAN N ROAD", 2, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"FLAT 5 N ROAD", 2, kRefused, 0, 0, nullptr, ""},
                    });
  table.Expect(373, {
                        {TWN, u"12 ZHONGSHAN ROAD SEC 2", 1, 100, D_NR | D_ST, 1,
                         "||ZHONGSHAN|ROAD||SEC 2|80|77", "NR:12@7/80000000"},
                        {TWN, u"12 SEC 2 ZHONGSHAN ROAD", 2, 60, D_NR | D_ST, 1,
                         "||ZHONGSHAN|ROAD||SEC 2|80|77", "NR:12@7/80000000"},
                        {TWN, u"ZHONGSHAN ROAD", 1, 100, D_ST, 1, "||ZHONGSHAN|ROAD|||0|77", "",
                         true, kStreetElementOrigin},
                        {TWN, u"ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, "", true},
                        {TWN, u"ZHONGSHAN ROAD", 1, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"12 ZHONGSHAN ROAD N", 1, kRefused, 0, 0, nullptr, ""},
                        {TWN, u"12 ROAD", 1, kRefused, 0, 0, nullptr, ""},
                    });
}

struct ThaiCase {
  std::int32_t country;
  std::u16string text;
  std::int32_t score;  // kRefused: refused
  ElementHintMask hints;
  // The build: pre-descriptor, name, join flags, and the second street's
  // text (empty: none).
  std::u16string preDescriptor, name;
  std::int32_t join;
  std::u16string second;
  bool build = true;
  std::uint32_t level = 0;  // checked when not 0
};

void ExpectThai(std::int32_t rule, std::initializer_list<ThaiCase> cases) {
  StreetRuleTable table = Table();
  for (const ThaiCase& c : cases) {
    auto line = table.Line(c.country, rule);
    const TextSegment s = line->Add(c.text);
    const std::string label = std::to_string(rule) + " case " + std::to_string(&c - cases.begin());
    const StreetLine::Outcome o = line->Recognise(rule, s, 1);
    ASSERT_EQ(o.accepted, c.score != kRefused) << label;
    if (o.accepted) {
      EXPECT_EQ(o.score, c.score) << label;
      EXPECT_EQ(o.hints, c.hints) << label;
      // Rule 802 weighs 1 without a house number.
      EXPECT_EQ(o.weight, rule == 802 && (c.hints & D_NR) == 0 ? 1 : 2) << label;
    }
    if (!c.build) continue;
    TextSegment whole(s);
    StreetValue street(line->parser().GetAllocator(), whole);
    GrammarResultSet results(line->parser().GetAllocator(), whole);
    ASSERT_TRUE(line->Rule(rule).build(whole, street, nullptr, &results,
                                       line->parser().GetWorkspace(), line->parser(),
                                       line->state()))
        << label;
    EXPECT_EQ(Units(street.Text2()), c.preDescriptor) << label;
    EXPECT_EQ(Units(street.Text1()), c.name) << label;
    EXPECT_EQ(street.JoinFlags(), c.join) << label;
    if (c.level != 0) {
      EXPECT_EQ(street.Level, c.level) << label;
    }
    ASSERT_EQ(results.StreetList.Count(), c.second.empty() ? 0u : 1u) << label;
    if (!c.second.empty()) {
      EXPECT_EQ(Units(results.StreetList[0].range.GetText(0)), c.second) << label;
      EXPECT_EQ(results.StreetList[0].Level, rule == 805 ? 1u : 0u) << label;
    }
    EXPECT_EQ(results.HouseNumberList.Count(), (c.join & 0x80) != 0 ? 1u : 0u) << label;
  }
}

// A road word glued to the name and a second road word: the first is the
// pre-descriptor (a one-letter abbreviation only with its full stop, which
// it keeps), the second road goes to the street list.
TEST(TaiwaneseThaiStreetRulesTest, GluedRoadWord805) {
  const std::u16string road = kThanon + kSukhumvit;
  const std::u16string lane = kSoi + kAri;
  ExpectThai(805, {
                      {THA, road + u" " + lane, 90, D_ST, kThanon, kSukhumvit, 0x1, lane},
                      {THA, u"12 " + road + u" " + lane, 90, D_ST | D_NR, kThanon, kSukhumvit,
                       0x81, lane},
                      {THA, kThor + u"." + kSukhumvit + u" " + lane, 90, D_ST, kThor + u".",
                       kSukhumvit, 0x1, lane},
                      // One road word only: refused, but the build still
                      // splits it off and appends no second street.
                      {THA, road + u" " + kAri, kRefused, 0, kThanon, kSukhumvit + u" " + kAri,
                       0x1, u""},
                      // No road word first, a one-letter word without its
                      // full stop, outside THA, without Thai letters.
                      {THA, kSukhumvit + u" " + lane, kRefused, 0, u"", u"", 0, u"", false},
                      {THA, kThor + u" " + kSukhumvit + u" " + lane, kRefused, 0, u"", u"", 0,
                       u"", false},
                      {TWN, road + u" " + lane, kRefused, 0, u"", u"", 0, u"", false},
                      {THA, u"THANON SUKHUMVIT SOI ARI", kRefused, 0, u"", u"", 0, u"", false},
                  });
}

// Without a listed Thai street name at the front the line is refused; the
// build then names nothing and hands the line on as a second street.
TEST(TaiwaneseThaiStreetRulesTest, ListedThaiStreetName804) {
  const std::u16string line = kThanon + kAri + u" " + kSoi + kAri;
  ExpectThai(804, {
                      {THA, line, kRefused, 0, u"", u"", 0, line},
                      {THA, u"12 " + line, kRefused, 0, u"", u"", 0x80, line},
                      {TWN, line, kRefused, 0, u"", u"", 0, u"", false},
                      {THA, u"THANON ARI SOI ARI", kRefused, 0, u"", u"", 0, u"", false},
                  });
}

// An optional house number, then a Thai street word at the start of the
// street text: the word is the pre-descriptor (the longest listed word
// decides), its kind the level; a name written against it is not trimmed
// and marked glued.
TEST(TaiwaneseThaiStreetRulesTest, ThaiStreetWordFirst802) {
  ExpectThai(802, {
                      {THA, kThanon + kSukhumvit, 90, D_ST, kThanon, kSukhumvit, 0x1, u"", true, 1},
                      {THA, kThanon + u" " + kSukhumvit, 90, D_ST, kThanon, kSukhumvit, 0, u"",
                       true, 1},
                      {THA, kSoi + kAri, 90, D_ST, kSoi, kAri, 0x1, u"", true, 2},
                      {THA, u"12 " + kSoi + u" " + kAri, 90, D_ST | D_NR, kSoi, kAri, 0x80, u"",
                       true, 2},
                      {THA, kThor + u"." + kSukhumvit, 90, D_ST, kThor + u".", kSukhumvit, 0x1,
                       u"", true, 1},
                      {THA, kSukhumvit, kRefused, 0, u"", u"", 0, u"", false},
                      {TWN, kThanon + kSukhumvit, kRefused, 0, u"", u"", 0, u"", false},
                      {THA, u"THANON SUKHUMVIT", kRefused, 0, u"", u"", 0, u"", false},
                  });
}

// RURAL (or THANON RURAL), words, a number and HWY last: HWY as written is
// the post-descriptor, the words between the house number and it the name.
TEST(TaiwaneseThaiStreetRulesTest, RuralHighway166) {
  Table().Expect(166, {
                          {THA, u"12 RURAL ROAD 1234 HWY", 1, 90, D_NR | D_ST, 1,
                           "||RURAL ROAD 1234|HWY|||80|77", "NR:12@7/80000000"},
                          {THA, u"THANON RURAL 1234 Hwy", 2, 60, D_ST, 1,
                           "||THANON RURAL 1234|Hwy|||0|77", ""},
                          {THA, u"RURAL ROAD HWY 1234", 1, kRefused, 0, 0, nullptr, ""},
                          {THA, u"THANON ROAD 1234 HWY", 1, kRefused, 0, 0, nullptr, ""},
                          {THA, u"12 RURAL HWY", 1, kRefused, 0, 0, nullptr, ""},
                      });
}

}  // namespace
}  // namespace QV
