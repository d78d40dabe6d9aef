// Operator notation over the combinators.

#include "cjk/framework/RuleExpr.h"

namespace QV {

// Takes the new use before dropping the old one: if both expressions already share a node, its
// count goes 2, 3, 2 and never touches 0.
RuleExpr& RuleExpr::operator=(const RuleExpr& other) {
  if (this == &other) return *this;
  const RuleHandle shared = other.m_handle.Share();
  m_handle.Release();
  // A plain field copy moves the use counted by Share into the member; releasing `shared` too
  // would drop it twice.
  m_handle = shared;
  return *this;
}

RuleExpr operator>>(const RuleExpr& left, const RuleExpr& right) {
  return RuleExpr(MakeAndMatch(left.Handle(), right.Handle()));
}
// C++ precedence still groups the notation: a || b >> c means a || (b >> c).
RuleExpr operator||(const RuleExpr& left, const RuleExpr& right) {
  return RuleExpr(MakeOrMatch(left.Handle(), right.Handle()));
}
RuleExpr operator^(const RuleExpr& left, const RuleExpr& right) {
  return RuleExpr(MakeExOrMatch(left.Handle(), right.Handle()));
}
RuleExpr operator~(const RuleExpr& operand) { return RuleExpr(MakeNotMatch(operand.Handle())); }
RuleExpr operator!(const RuleExpr& operand) { return RuleExpr(MakeOptMatch(operand.Handle())); }
RuleExpr operator++(const RuleExpr& operand) {
  return RuleExpr(MakeLookaheadMatch(operand.Handle()));
}
// The SkipMatch is a temporary; the expression owns the clone Of makes.
RuleExpr Skip(const RuleExpr& operand) {
  return RuleExpr::Of(SkipMatch(ZBRL::GetDefaultAllocator(), operand.Handle()));
}
RuleExpr Repeat(const RuleExpr& operand, bool repeatUntilFirstMatch) {
  return RuleExpr::Of(
      RepeatMatch(ZBRL::GetDefaultAllocator(), operand.Handle(), repeatUntilFirstMatch));
}

}  // namespace QV
