// Every rule id that a country's standard or certified trial order names
// for the locality-line, building and sub-building grammars has a rule.
// The building rules still to be written are named here, so that the test
// also fails once one of them lands without leaving this list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "parse/GrammarRule.h"
#include "parse/countries/RuleIdLists.h"

namespace QV {
namespace {

const std::set<std::int32_t> kBuildingRulesNotYetWritten = {};

// The rule ids of grammar g named by any country's lists, second variants
// folded to their rules.
std::set<std::int32_t> ListedIds(std::int32_t g) {
  std::set<std::int32_t> ids;
  for (const bool certified : {false, true}) {
    for (std::int32_t country = 0; country < kRuleIdCountryRows; ++country) {
      RuleIdListSet set{};
      if (certified) {
        CopyCertifiedRuleIdLists(country, set);
      } else {
        CopyStandardRuleIdLists(country, set);
      }
      for (const std::int32_t id : set.lists[RuleIdBlockOf(g)]) {
        if (id == 0) break;
        ids.insert(FoldRuleId(id));
      }
    }
  }
  return ids;
}

TEST(ListedLineBuildingRuleIdsTest, EveryListedIdHasARule) {
  const GrammarRuleTables& tables = BuiltInGrammarRuleTables();
  for (const std::int32_t g : {LocalityLineGrammar, BuildingGrammar, SubBuildingGrammar}) {
    const std::set<std::int32_t> ids = ListedIds(g);
    ASSERT_FALSE(ids.empty()) << "grammar " << g;
    for (const std::int32_t id : ids) {
      const bool pending = g == BuildingGrammar && kBuildingRulesNotYetWritten.count(id) != 0;
      EXPECT_EQ(tables.Find(g, id) != nullptr, !pending) << "grammar " << g << " rule " << id;
    }
  }
}

}  // namespace
}  // namespace QV
