// Tests of the evaluation rule: the predicate clone shared by copies and
// freed with the last, actions only on a match, the fallback after a failed
// match or failed actions, and the default rule.

#include "cjk/checks/EvaluationRule.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddTokens;

// Counts its applications and answers as told.
class CountingAction final : public TokenAction {
 public:
  explicit CountingAction(bool result) : m_result(result) {}
  std::uint64_t GetSize() const override { return sizeof(CountingAction); }
  void* CloneInto(void* storage) const override {
    if (storage != nullptr) new (storage) CountingAction(m_result);
    return storage;
  }
  bool Apply(EvaluationRuleList*) const override {
    ++applied;
    return m_result;
  }
  mutable int applied = 0;

 private:
  bool m_result;
};

class EvaluationRuleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    tokens.Clear();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  ZBRL::HeapManager heap{1u << 20, "Rules"};
  ParseItemList tokens{&heap, &heap};
};

TEST_F(EvaluationRuleTest, CopiesShareThePredicateCloneUntilTheLast) {
  auto* first = new EvaluationRule(&heap, TruePredicate(), nullptr);
  const std::uint64_t withOne = heap.GetUsed();
  EXPECT_GT(withOne, 0u);
  EvaluationRule* copies[3];
  for (auto& c : copies) c = new EvaluationRule(&heap, *first);
  EXPECT_EQ(heap.GetUsed(), withOne);  // no second clone
  EXPECT_EQ(*first->Predicate().count, 4);
  delete first;
  delete copies[0];
  delete copies[1];
  EXPECT_EQ(heap.GetUsed(), withOne);  // the last copy keeps it
  EXPECT_EQ(*copies[2]->Predicate().count, 1);
  delete copies[2];
  EXPECT_EQ(heap.GetUsed(), 0u);
}

TEST_F(EvaluationRuleTest, ActionsOnAMatchFallbackOtherwise) {
  AddTokens(tokens, {{TOKEN_CLASS_PC, 0}, {TOKEN_CLASS_STREET, 0}});
  CountingAction succeeds(true);
  CountingAction fails(false);
  CountingAction fallback(true);
  EvaluationState state(&tokens, &heap);
  {
    // A true predicate with failing actions: false, the fallback once.
    EvaluationRule rule(&heap, TruePredicate(), &fails, &fallback);
    EXPECT_FALSE(rule.Evaluate(state, nullptr));
    EXPECT_EQ(fails.applied, 1);
    EXPECT_EQ(fallback.applied, 1);
    EXPECT_EQ(state.position, 0);  // TruePredicate does not move
  }
  {
    // The predicate built on the stack is gone; the rule uses its clone.
    EvaluationRule* rule;
    {
      TokenClassPredicate street(TOKEN_CLASS_STREET);
      rule = new EvaluationRule(&heap, street, &succeeds, &fallback);
    }
    EXPECT_TRUE(rule->Evaluate(state, nullptr));
    EXPECT_EQ(succeeds.applied, 1);
    EXPECT_EQ(fallback.applied, 1);
    EXPECT_EQ(state.position, 2);
    delete rule;
  }
  {
    // No match: the actions never run, the default fallback does nothing.
    TokenClassPredicate hno(TOKEN_CLASS_HNO);
    EvaluationRule rule(&heap, hno, &succeeds);
    EvaluationState fresh(&tokens, &heap);
    EXPECT_FALSE(rule.Evaluate(fresh, nullptr));
    EXPECT_EQ(succeeds.applied, 1);
    EXPECT_EQ(rule.Fallback(), &NoActionInstance);
  }
  EvaluationRule byDefault(&heap);
  EXPECT_FALSE(byDefault.Evaluate(state, nullptr));  // NoAction yields false
  EXPECT_FALSE(NoActionInstance.Apply(nullptr));
  EXPECT_TRUE(TruePredicate().Test(tokens.TokenAt(-1)));
}

}  // namespace
}  // namespace QV
