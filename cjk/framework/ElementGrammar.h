// ElementGrammar: the base of the element grammars of the CJK countries
// (one class per country and element, StreetGrammarJPN and so on), and
// ElementGrammarOf, which gives each class its shared rule stack.
//
// An object holds only its allocator. Its class holds one rule stack of
// start rules, built by the first object of the class (BuildRules of the
// class, which pushes the start rules in the order they are to be tried)
// and destroyed with the last one; every later object shares it.
//
//     class StreetGrammarJPN : public ElementGrammarOf<StreetGrammarJPN> {
//      public:
//       explicit StreetGrammarJPN(ZBRL::Allocator* a) : ElementGrammarOf(a) {}
//       static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
//       static void RegisterWords(KeywordRegistry& registry);
//     };
//
// Thread-safety: objects are made and destroyed only while the engine
// builds or tears down its address objects; afterwards the stacks are only
// read.

#ifndef QV_CJK_FRAMEWORK_ELEMENTGRAMMAR_H
#define QV_CJK_FRAMEWORK_ELEMENTGRAMMAR_H

#include "base/Allocator.h"
#include "cjk/framework/GrammarStatics.h"
#include "cjk/framework/RuleStack.h"

namespace QV {

class KeywordRegistry;

class ElementGrammar {
 public:
  virtual ~ElementGrammar() = default;
  ElementGrammar(const ElementGrammar&) = delete;
  ElementGrammar& operator=(const ElementGrammar&) = delete;

  // The class's start rules (null only between a failed build and the end
  // of the failed construction).
  virtual RuleStack* GetRuleStack() const = 0;
  // Makes the class's start rules an equal copy of `stack` (handles
  // shared); every object of the class sees the change.
  virtual void SetRuleStack(const RuleStack& stack) = 0;
  // Enters the keyword constants and word lists the grammar uses.
  virtual void RegisterHints(KeywordRegistry& registry) = 0;
  // Builds the grammar again, appending its start rules to the stack.
  virtual bool BuildGrammar() = 0;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 protected:
  explicit ElementGrammar(ZBRL::Allocator* allocator) : m_allocator(allocator) {}

 private:
  ZBRL::Allocator* m_allocator;
};

template <class Derived>
class ElementGrammarOf : public ElementGrammar {
 public:
  // The first object of the class makes the stack on `allocator` and builds
  // the rules into it; a build that throws leaves no stack behind.
  explicit ElementGrammarOf(ZBRL::Allocator* allocator) : ElementGrammar(allocator) {
    if (s_statics.BeginInstance(allocator)) {
      try {
        Derived::BuildRules(*s_statics.stack, allocator);
      } catch (...) {
        s_statics.EndInstance();
        throw;
      }
    }
  }
  ~ElementGrammarOf() override { s_statics.EndInstance(); }

  RuleStack* GetRuleStack() const override { return s_statics.stack; }
  void SetRuleStack(const RuleStack& stack) override {
    if (s_statics.stack != nullptr) s_statics.stack->Assign(stack);
  }
  void RegisterHints(KeywordRegistry& registry) override { Derived::RegisterWords(registry); }
  bool BuildGrammar() override {
    return s_statics.stack != nullptr && Derived::BuildRules(*s_statics.stack, GetAllocator());
  }

  static const GrammarStatics& Statics() { return s_statics; }

 private:
  static inline GrammarStatics s_statics;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_ELEMENTGRAMMAR_H
