// RuleExpr: writes grammars in the operator notation of the combinators.
//
//   a >> b   AndMatch         a || b   OrMatch        a ^ b   ExOrMatch
//   ~a       NotMatch         !a       OptMatch       ++a     LookaheadMatch
//   Skip(a)  SkipMatch        Repeat(a, untilFirst)   RepeatMatch
//
// A RuleExpr owns one use of a rule node (a RuleHandle on the default
// allocator); copies share the node, and the destructor releases the use.
// Every operator builds a new combinator node over its operands, so every
// occurrence in a composition is a node of its own, as with the Make*
// functions.
//
//     RuleExpr digits = RuleExpr::Of(ExtractNumber(3, false, false));
//     RuleExpr code = digits >> RuleExpr::Of(ExtractHyphen(...)) >> four;
//     named.AssignHandle(code.Handle());
//
// Thread-safety: as RuleHandle; used while grammars are built.

#ifndef QV_CJK_FRAMEWORK_RULEEXPR_H
#define QV_CJK_FRAMEWORK_RULEEXPR_H

#include "base/Allocator.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/Rule.h"

namespace QV {

class RuleExpr {
 public:
  // Takes over the use that `handle` holds.
  explicit RuleExpr(RuleHandle handle) : m_handle(handle) {}
  // A clone of `rule` on the default allocator.
  template <class R>
  static RuleExpr Of(const R& rule) {
    return RuleExpr(RuleHandle::ConstructFromRule(ZBRL::GetDefaultAllocator(), rule));
  }

  RuleExpr(const RuleExpr& other) : m_handle(other.m_handle.Share()) {}
  RuleExpr& operator=(const RuleExpr& other);
  ~RuleExpr() { m_handle.Release(); }

  const RuleHandle& Handle() const { return m_handle; }
  const Rule& Node() const { return *m_handle.node; }

 private:
  RuleHandle m_handle;
};

RuleExpr operator>>(const RuleExpr& left, const RuleExpr& right);
RuleExpr operator||(const RuleExpr& left, const RuleExpr& right);
RuleExpr operator^(const RuleExpr& left, const RuleExpr& right);
RuleExpr operator~(const RuleExpr& operand);
RuleExpr operator!(const RuleExpr& operand);
RuleExpr operator++(const RuleExpr& operand);
RuleExpr Skip(const RuleExpr& operand);
RuleExpr Repeat(const RuleExpr& operand, bool repeatUntilFirstMatch);

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_RULEEXPR_H
