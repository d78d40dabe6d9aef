/*
 * Checks one street rule by calling its recogniser and builder directly on single lines, without
 * going through a parser's rule list. Each line is recognised in passes 1 and 2, and a refused
 * line ends there. An accepted line is then built into a street value, whose texts show where the
 * line was cut.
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

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::TokenText;
using keywordtest::Units;

const GrammarRule& Rule153() {
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(StreetGrammar, 153);
  EXPECT_NE(rule, nullptr);
  return *rule;
}

TEST(StreetRule153Test, RecordBounds) {
  const GrammarRule& r = Rule153();
  EXPECT_EQ(r.minChars, 4u);
  EXPECT_EQ(r.minUnits, 2u);
  EXPECT_EQ(r.maxUnits, GrammarRule::kNoLimit);
  EXPECT_EQ(r.kindMask, static_cast<std::uint32_t>(RULE_KIND_ANY));
  EXPECT_EQ(r.passMode, 2u);
}

TEST(StreetRule153Test, LeadingStreetTypeBeforeTheName) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool accepted;
    const char* preDescriptor;
    const char* name;
  };
  const Case cases[] = {
      {Country::kGBR, u"STREET MARY", true, "STREET", "MARY"},
      {Country::kGBR, u"ST MARY", false, "", ""},       // ST reads as SAINT
      {Country::kGBR, u"STREET", false, "", ""},        // no name left
      {Country::kGBR, u"MARY STREET", false, "", ""},   // type after the name
      {Country::kGBR, u"MARY LANE", false, "", ""},
  };
  // ST is a street-type word of its own: only the rule's test refuses it.
  TokenText st(Country::kGBR);
  st.Add(u"ST");
  ASSERT_TRUE(IsStreetKeywordToken(st.Whole(), nullptr, nullptr));
  GeneralParser parser(nullptr);
  for (const Case& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    // The record's passMode is 2, yet the recogniser also accepts in pass 1; the pass changes only
    // the score, 100 in the first and 60 in the second.
    for (std::uint32_t pass : {1u, 2u}) {
      // Recognising writes hint, weight and score into the segment, so each pass needs a fresh
      // one; otherwise the hint checks could see what pass 1 left.
      TextSegment s = t.Whole();
      GrammarRunState state{};
      ASSERT_EQ(Rule153().recognize(s, nullptr, parser, state, pass), c.accepted)
          << Narrow(c.text);
      if (!c.accepted) {
        EXPECT_EQ(s.GetHintMask(), 0u) << Narrow(c.text);
        continue;
      }
      EXPECT_EQ(s.GetHintMask() & D_ST, static_cast<ElementHintMask>(D_ST));
      EXPECT_EQ(s.GetWeight(), 1);
      EXPECT_EQ(s.GetScore(), pass == 2 ? 60 : 100);
    }
    if (!c.accepted) continue;
    // The builder gets a segment that was never recognised, so it must find the cut itself: STREET
    // MARY gives STREET as Text2 and MARY as Text1.
    TextSegment s = t.Whole();
    StreetValue street(parser.GetAllocator(), s);
    GrammarRunState state{};
    EXPECT_TRUE(Rule153().build(s, street, nullptr, nullptr, nullptr, parser, state));
    EXPECT_EQ(Narrow(Units(street.Text2())), c.preDescriptor);
    EXPECT_EQ(Narrow(Units(street.Text1())), c.name);
    EXPECT_TRUE(street.Text3().IsEmpty());
  }
}

}  // namespace
}  // namespace QV
