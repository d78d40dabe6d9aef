// Expr: owns the counted handle of one predicate expression while a check
// builds and uses it; && is And, || is Or, ! is Not.
//
//     const Expr street(allocator, ClassPredicate(TOKEN_CLASS_STREET));
//     const Expr before(allocator, EndsBeforeTokenPredicate(&rest, 1));
//     FindTokenFromEnd((street && before).Node(), record, 1);
//
// Thread-safety: one check, one thread.

#ifndef QV_CJK_CHECKS_PREDICATEEXPR_H
#define QV_CJK_CHECKS_PREDICATEEXPR_H

#include "base/Allocator.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {

class Expr {
 public:
  Expr(ZBRL::Allocator* allocator, const TokenPredicate& leaf)
      : m_handle(PredicateHandle::MakeFrom(allocator, leaf)) {}
  explicit Expr(PredicateHandle handle) : m_handle(handle) {}
  Expr(const Expr& other) : m_handle(other.m_handle.Share()) {}
  Expr& operator=(const Expr&) = delete;
  ~Expr() { m_handle.Release(); }
  Expr operator&&(const Expr& b) const { return Expr(MakeAnd(m_handle, b.m_handle)); }
  Expr operator||(const Expr& b) const { return Expr(MakeOr(m_handle, b.m_handle)); }
  Expr operator!() const { return Expr(MakeNot(m_handle)); }
  const TokenPredicate& Node() const { return *m_handle.node; }

 private:
  PredicateHandle m_handle;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_PREDICATEEXPR_H
