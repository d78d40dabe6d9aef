// Test helper of the per-country rule lists: one grammar's list as a
// parser loads it.
#ifndef QV_TESTS_SUPPORT_RULELISTSUPPORT_H
#define QV_TESTS_SUPPORT_RULELISTSUPPORT_H

#include <cstdint>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/countries/RuleIdLists.h"

namespace QV {
namespace rulelisttest {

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
