// The department rules on real tokens: the dictionary's department words
// (DEPARTMENT, DEPT, SECRETARIAT, FACULTY: class 0x200) alone, at the back
// or the front of a range, before a box number, and as Canadian phrases;
// the build, the trial orders and the records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;
using rulelisttest::kAny;

// Narrows unit by unit, which keeps the text intact only for ASCII such as the inputs here. The
// result goes into failure messages and no expectation depends on it.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Rules 50 and 51 mirror each other: 51 takes SALES DEPARTMENT and refuses DEPARTMENT SALES's
// order reversed for it only through the bare word case, while 50 takes DEPARTMENT SALES and
// refuses SALES DEPARTMENT. Rule 52 needs the number after the word, so SALES DEPT 12 matches and
// SALES DEPT does not. Rule 501 still accepts six words before the department word.
TEST(DepartmentRulesTest, Recognises) {
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    std::int32_t score;  // 0: refused
  } cases[] = {
      {Country::kGBR, 51, u"SALES DEPARTMENT", 50},
      {Country::kGBR, 51, u"DEPARTMENT", 0},  // nothing before it
      {Country::kGBR, 50, u"DEPARTMENT SALES", 50},
      {Country::kGBR, 50, u"SALES DEPARTMENT", 0},
      {Country::kGBR, 52, u"SALES DEPT 12", 50},
      {Country::kGBR, 52, u"SALES DEPT", 0},
      {Country::kISR, 1, u"SECRETARIAT", 100},  // no score of its own
      {Country::kISR, 1, u"SALES SECRETARIAT", 0},
      {Country::kCAN, 500, u"DEPARTMENT SALES", 50},
      {Country::kCAN, 500, u"DEPARTMENT", 0},
      {Country::kCAN, 501, u"SALES DEPARTMENT", 70},
      {Country::kCAN, 501, u"ONE TWO THREE FOUR FIVE SIX DEPARTMENT", 70},
      {Country::kCAN, 501, u"DEPARTMENT", 0},
  };
  for (const auto& c : cases) {
    ParserOnRegion p(c.country);
    // The list is cut down to the one rule under test, so a match or a refusal cannot come from a
    // neighbouring rule.
    p.SetList(DepartmentGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    // The pass is read from the rule's own built-in record, so the loop needs no pass number in
    // its table.
    const std::uint32_t pass = rulelisttest::BuiltInRule(DepartmentGrammar, c.rule).passMode;
    const bool ok = s.MatchSubGrammar5(pass, true);
    EXPECT_EQ(ok, c.score != 0) << c.rule << " " << Narrow(c.text);
    // A wrong verdict has already been reported above. Hint and score are compared only for a
    // match that was also expected, because a refused row has no values to compare.
    if (!ok || c.score == 0) continue;
    EXPECT_EQ(s.GetHintMask(), static_cast<ElementHintMask>(R_DEP)) << Narrow(c.text);
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
  }
}

TEST(DepartmentRulesTest, BuildsTheText) {
  ParserOnRegion p(Country::kGBR);
  p.SetList(DepartmentGrammar, {51});
  TextSegment s = p.AddText(u"SALES DEPARTMENT");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  // The result set and the value are built on the same segment, and with the same allocator, as
  // the build call that receives them.
  GrammarResultSet results(a, s);
  DepartmentValue value(a, s);
  // The match must succeed before the text is read, hence the assertion instead of an expectation.
  ASSERT_TRUE(StartSubGrammar5(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text1()), u"SALES DEPARTMENT");
}

TEST(DepartmentRulesTest, ListsAndRecords) {
  using V = std::vector<std::int32_t>;
  // Order counts here too: Canada tries 501 before 500, whereas Italy tries 50 before 51. Israel
  // puts rule 1 in front of the common pair, and Britain appends 52 to it.
  EXPECT_EQ(rulelisttest::ListOf(Country::kITA, DepartmentGrammar), (V{50, 51}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kISR, DepartmentGrammar), (V{1, 50, 51}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kCAN, DepartmentGrammar), (V{501, 500}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kGBR, DepartmentGrammar), (V{50, 51, 52}));
  EXPECT_EQ(rulelisttest::ListOf(Country::kNone, DepartmentGrammar), (V{1}));
  using R = rulelisttest::RuleRecord;
  // The records also cover ids that none of the five lists above contains, such as 450, 650 and
  // 751.
  rulelisttest::ExpectRuleRecords(
      DepartmentGrammar,
      {R{1, 1, kAny, 1, kAny, 1},   R{500, 1, kAny, 1, kAny, 2}, R{501, 1, kAny, 1, kAny, 2},
       R{50, 4, kAny, 2, kAny, 2},  R{51, 4, kAny, 2, kAny, 2},  R{52, 4, kAny, 2, kAny, 2},
       R{450, 4, kAny, 2, kAny, 2}, R{451, 4, kAny, 2, kAny, 2}, R{650, 4, kAny, 2, kAny, 2},
       R{651, 4, kAny, 2, kAny, 2}, R{750, 4, kAny, 2, kAny, 2}, R{751, 4, kAny, 2, kAny, 2}});
}

}  // namespace
}  // namespace QV
