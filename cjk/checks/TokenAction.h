// TokenAction: what an evaluation rule does when its predicate holds (give a
// token a class, store it as an address element, set the status, remove
// it), and NoAction, the action that does nothing and reports false.
//
// Actions are polymorphic values: a holder copies one by asking its size
// and letting it construct its copy in storage of the holder's allocator.
// Apply receives the evaluation context of the rules being run (null where
// a caller runs a rule on its own).
//
//     const TokenAction& none = NoActionInstance;   // Apply: false
//
// Thread-safety: actions hold no state of a run; NoActionInstance is
// constant, built before main, and may be used by any thread.

#ifndef QV_CJK_CHECKS_TOKENACTION_H
#define QV_CJK_CHECKS_TOKENACTION_H

#include <cstdint>
#include <new>

namespace QV {

class EvaluationRuleList;

class TokenAction {
 public:
  constexpr TokenAction() = default;
  virtual ~TokenAction() = default;
  TokenAction(const TokenAction&) = default;
  TokenAction& operator=(const TokenAction&) = delete;

  virtual std::uint64_t GetSize() const = 0;
  // Constructs a copy in `storage` (of GetSize bytes) when it is not null;
  // returns the storage.
  virtual void* CloneInto(void* storage) const = 0;
  virtual bool Apply(EvaluationRuleList* context) const = 0;
};

class NoAction final : public TokenAction {
 public:
  constexpr NoAction() = default;
  std::uint64_t GetSize() const override { return sizeof(NoAction); }
  void* CloneInto(void* storage) const override {
    if (storage != nullptr) new (storage) NoAction();
    return storage;
  }
  bool Apply(EvaluationRuleList*) const override { return false; }
};

// The one shared NoAction, the default fallback of every rule.
extern const NoAction NoActionInstance;

}  // namespace QV

#endif  // QV_CJK_CHECKS_TOKENACTION_H
