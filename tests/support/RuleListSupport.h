// Test helpers of the grammar rules: a built-in rule by grammar and id, and
// one grammar's per-country list as a parser loads it.
#ifndef QV_TESTS_SUPPORT_RULELISTSUPPORT_H
#define QV_TESTS_SUPPORT_RULELISTSUPPORT_H

#include <cstdint>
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
