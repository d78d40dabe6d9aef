// Test helpers of the grammar rules: a built-in rule by grammar and id, the
// check of rule records against their bounds, and one grammar's per-country
// list as a parser loads it.
#ifndef QV_TESTS_SUPPORT_RULELISTSUPPORT_H
#define QV_TESTS_SUPPORT_RULELISTSUPPORT_H

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/countries/RuleIdLists.h"

namespace QV {
namespace rulelisttest {

// The built-in rule `id` of grammar g (a test failure when there is none).
inline const GrammarRule& BuiltInRule(std::int32_t g, std::int32_t id) {
  static const GrammarRule kNone{};
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(g, id);
  EXPECT_NE(rule, nullptr) << "grammar " << g << " rule " << id;
  return rule != nullptr ? *rule : kNone;
}

// The bounds and pass mode a rule record must carry; kAny is no limit.
constexpr std::uint32_t kAny = GrammarRule::kNoLimit;
struct RuleRecord {
  std::int32_t id;
  std::uint32_t minChars, maxChars, minUnits, maxUnits, passMode;
  std::uint32_t kindMask = RULE_KIND_ANY;  // the few rules of one token kind say so
};

// Checks each built-in rule of grammar g against its expected record.
inline void ExpectRuleRecords(std::int32_t g, std::initializer_list<RuleRecord> records) {
  for (const RuleRecord& c : records) {
    const GrammarRule& r = BuiltInRule(g, c.id);
    EXPECT_EQ(r.minChars, c.minChars) << "rule " << c.id;
    EXPECT_EQ(r.maxChars, c.maxChars) << "rule " << c.id;
    EXPECT_EQ(r.minUnits, c.minUnits) << "rule " << c.id;
    EXPECT_EQ(r.maxUnits, c.maxUnits) << "rule " << c.id;
    EXPECT_EQ(r.kindMask, c.kindMask) << "rule " << c.id;
    EXPECT_EQ(r.passMode, c.passMode) << "rule " << c.id;
  }
}

// Grammar g's list for the country: the standard one, or the certified one.
inline std::vector<std::int32_t> ListOf(std::int32_t country, std::int32_t g,
                                        bool certified = false) {
  GeneralParser p(nullptr);
  if (certified) {
    p.SelectCountryRuleLists(country);
  } else {
    p.LoadCountryRuleLists(country);
  }
  const std::int32_t* list = p.GetRuleIdList(g);
  std::vector<std::int32_t> out;
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) out.push_back(list[i]);
  return out;
}

}  // namespace rulelisttest
}  // namespace QV

#endif  // QV_TESTS_SUPPORT_RULELISTSUPPORT_H
