// Every street rule id that a standard or a certified list of any country
// names has a rule, and the street grammar holds the number of rules it is
// built with.
#include <gtest/gtest.h>

#include "parse/GrammarRule.h"
#include "parse/countries/RuleIdLists.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

constexpr std::int32_t kStreetRules = 251;

TEST(ListedStreetRuleIdsTest, EveryListedIdHasARule) {
  const GrammarRuleTables& tables = BuiltInGrammarRuleTables();
  for (const bool certified : {false, true}) {
    for (std::int32_t country = 0; country < kRuleIdCountryRows; ++country) {
      for (std::int32_t id : rulelisttest::ListOf(country, StreetGrammar, certified)) {
        EXPECT_NE(tables.Find(StreetGrammar, id), nullptr)
            << "street rule " << id << " of country " << country
            << (certified ? " (certified)" : "");
      }
    }
  }
}

TEST(ListedStreetRuleIdsTest, RuleCount) {
  const GrammarRuleTables& tables = BuiltInGrammarRuleTables();
  std::int32_t count = 0;
  for (std::uint32_t id = 1; id < tables.slots[StreetGrammar]; ++id) {
    count += tables.Find(StreetGrammar, id) != nullptr;
  }
  EXPECT_EQ(count, kStreetRules);
}

}  // namespace
}  // namespace QV
