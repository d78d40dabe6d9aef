// Every rule id that a standard or a certified list of the locality,
// postal-code, organisation, function, contact, department, province,
// delivery-service and house-number grammars names has a rule, and the
// grammars hold the number of rules they are built with.
#include <gtest/gtest.h>

#include <string>

#include "parse/GrammarRule.h"
#include "parse/countries/RuleIdLists.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

struct GrammarRules {
  std::int32_t grammar;
  const char* name;
  std::int32_t rules;
};

constexpr GrammarRules kGrammars[] = {
    {LocalityGrammar, "locality", 67},         {PostalCodeGrammar, "postal code", 43},
    {OrganizationGrammar, "organisation", 22}, {FunctionGrammar, "function", 5},
    {ContactGrammar, "contact", 23},           {DepartmentGrammar, "department", 12},
    {ProvinceGrammar, "province", 28},         {DeliveryServiceGrammar, "delivery service", 82},
    {HouseNumberGrammar, "house number", 151},
};

TEST(ListedRuleIdsTest, EveryListedIdHasARule) {
  const GrammarRuleTables& tables = BuiltInGrammarRuleTables();
  for (const bool certified : {false, true}) {
    for (std::int32_t country = 0; country < kRuleIdCountryRows; ++country) {
      for (const GrammarRules& g : kGrammars) {
        for (std::int32_t id : rulelisttest::ListOf(country, g.grammar, certified)) {
          EXPECT_NE(tables.Find(g.grammar, id), nullptr)
              << g.name << " rule " << id << " of country " << country
              << (certified ? " (certified)" : "");
        }
      }
    }
  }
}

TEST(ListedRuleIdsTest, RuleCounts) {
  const GrammarRuleTables& tables = BuiltInGrammarRuleTables();
  for (const GrammarRules& g : kGrammars) {
    std::int32_t count = 0;
    for (std::uint32_t id = 1; id < tables.slots[g.grammar]; ++id) {
      count += tables.Find(g.grammar, id) != nullptr;
    }
    EXPECT_EQ(count, g.rules) << g.name;
  }
}

}  // namespace
}  // namespace QV
