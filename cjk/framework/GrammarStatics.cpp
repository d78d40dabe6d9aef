// The shared rule stacks of grammar classes.

#include "cjk/framework/GrammarStatics.h"

#include <memory>
#include <new>

#include "cjk/framework/RuleStack.h"

namespace QV {

// Ties one rule stack to a count of objects: it is made as the count leaves 0 and freed as the
// count returns there.
bool GrammarStatics::BeginInstance(ZBRL::Allocator* rules) {
  const bool first = instanceCount == 0;
  if (first) {
    void* storage = ZBRL::Allocate(rules, sizeof(RuleStack));
    stack = new (storage) RuleStack(rules);
    allocator = rules;
  }
  // Counting comes last, so after a throw above the next call is again the first.
  ++instanceCount;
  return first;
}

void GrammarStatics::FreeStack() {
  if (stack == nullptr || allocator == nullptr) return;
  std::destroy_at(stack);  // releases the handles from the top down
  allocator->Free(stack, sizeof(RuleStack));
  // Cleared pointers turn a repeated FreeStack into a no-op.
  stack = nullptr;
  allocator = nullptr;
}

void GrammarStatics::EndInstance() {
  if (instanceCount == 1) FreeStack();
  if (instanceCount != 0) --instanceCount;
}

void GrammarStatics::Destruct(GrammarStatics* statics) {
  if (statics != nullptr && statics->instanceCount == 1) statics->FreeStack();
}

}  // namespace QV
