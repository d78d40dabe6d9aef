/*
 * Checks street rules 153 and 154, which split a British line into a street-type word and a name:
 * 153 wants the type word first, 154 last. Each text is recognised in passes 1 and 2, and an
 * accepted line is then built into a StreetValue whose text parts are compared. One parser serves
 * the whole table, while the segment and run state start fresh for each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::Units;

const GrammarRule& StreetRule(std::int32_t id) {
  return rulelisttest::BuiltInRule(StreetGrammar, id);
}

TEST(StreetTypeRulesTest, RecordBounds) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar,
                                  {{153, 4, kAny, 2, kAny, 2}, {154, 4, kAny, 1, kAny, 2}});
}

TEST(StreetTypeRulesTest, StreetTypeBeforeOrAfterTheName) {
  struct Case {
    std::int32_t rule;
    std::u16string text;
    bool accepted;
    const char* preDescriptor;
    const char* name;
    const char* postDescriptor;
  };
  const Case cases[] = {
      {153, u"STREET MARY", true, "STREET", "MARY", ""},
      {153, u"ST MARY", false, "", "", ""},      // ST reads as SAINT
      {153, u"STREET", false, "", "", ""},       // no name left
      {153, u"MARY STREET", false, "", "", ""},  // type after the name
      {154, u"MARY STREET", true, "", "MARY", "STREET"},
      {154, u"BAKER ST", true, "", "BAKER", "ST"},
      {154, u"HILL TOP STREET", true, "", "HILL TOP", "STREET"},
      {154, u"HILL OF STREET", false, "", "", ""},  // name ends in a particle
      {154, u"STREET", false, "", "", ""},
      {154, u"STREET MARY", false, "", "", ""},
  };
  // ST is a street-type word of its own: only rule 153's test refuses it.
  TokenText st(Country::kGBR);
  st.Add(u"ST");
  ASSERT_TRUE(IsStreetKeywordToken(st.Whole(), nullptr, nullptr));
  GeneralParser parser(nullptr);
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    TokenText t(Country::kGBR);
    t.Add(c.text);
    for (std::uint32_t pass : {1u, 2u}) {
      TextSegment s = t.Whole();
      GrammarRunState state{};
      // A mismatch here ends the whole test, so the remaining cases do not run.
      ASSERT_EQ(StreetRule(c.rule).recognize(s, nullptr, parser, state, pass), c.accepted)
          << label;
      if (!c.accepted) {
        // A refused line must leave no hint bits on the segment.
        EXPECT_EQ(s.GetHintMask(), 0u) << label;
        continue;
      }
      // Masked, so hint bits other than D_ST would not fail the case.
      EXPECT_EQ(s.GetHintMask() & D_ST, static_cast<ElementHintMask>(D_ST)) << label;
      EXPECT_EQ(s.GetWeight(), 1) << label;
      // Only the score depends on the pass: 100 in pass 1, 60 in pass 2.
      EXPECT_EQ(s.GetScore(), pass == 2 ? 60 : 100) << label;
    }
    if (!c.accepted) continue;
    // The build gets a new segment, without the hints and score that recognition set.
    TextSegment s = t.Whole();
    StreetValue street(parser.GetAllocator(), s);
    GrammarRunState state{};
    EXPECT_TRUE(StreetRule(c.rule).build(s, street, nullptr, nullptr, nullptr, parser, state));
    // Text1 is the name, between Text2 and Text3 in reading order: HILL TOP STREET gives an empty
    // Text2, HILL TOP and STREET.
    EXPECT_EQ(Narrow(Units(street.Text2())), c.preDescriptor) << label;
    EXPECT_EQ(Narrow(Units(street.Text1())), c.name) << label;
    EXPECT_EQ(Narrow(Units(street.Text3())), c.postDescriptor) << label;
  }
}

}  // namespace
}  // namespace QV
