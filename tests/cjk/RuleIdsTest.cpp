// Rule ids on a fresh counter: this binary builds no rule before the test.

#include <gtest/gtest.h>

#include "base/Allocator.h"
#include "cjk/framework/PlainRules.h"

namespace QV {
namespace {

TEST(RuleIds, NamedRulesTakeIdsBeforeTheirNopRules) {
  ZBRL::Allocator* allocator = ZBRL::GetDefaultAllocator();
  NamedRule first(allocator, "First");
  NamedRule second(allocator, "Second");
  EXPECT_EQ(first.GetId(), 1u);
  EXPECT_EQ(first.GetLeft()->GetId(), 2u);
  EXPECT_EQ(second.GetId(), 3u);
  EXPECT_EQ(second.GetLeft()->GetId(), 4u);
  EXPECT_EQ(NullRule(allocator).GetId(), 0u);  // takes no id
  EXPECT_EQ(Rule::NextId(), 5u);
}

}  // namespace
}  // namespace QV
