// Predicate leaves that test tokens a check holds (by reference) rather
// than the tokens at the match position: a fixed truth value, whether a
// held token is marked or the empty token, and whether one held token ends
// before another begins. None of them moves the state.
//
// The tokens are borrowed: the check that builds a rule keeps them alive
// while its rules run.
//
// Stand-in: the Chinese, Hong Kong, Macanese and Korean check handlers
// replace these with their full set of predicate leaves (coverage, weight,
// length-ratio and text tests).
//
// Thread-safety: one evaluation, one thread.

#ifndef QV_CJK_CHECKS_REFERENCEPREDICATES_H
#define QV_CJK_CHECKS_REFERENCEPREDICATES_H

#include <cstdint>

#include "cjk/framework/CjkToken.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {

// Defines GetSize and CloneInto of a copyable leaf, and its Evaluate and
// CanMatch as the leaf's Holds.
#define QV_PREDICATE_LEAF(Kind)                                              \
  std::uint64_t GetSize() const override { return sizeof(Kind); }           \
  void* CloneInto(void* storage) const override {                            \
    if (storage != nullptr) new (storage) Kind(*this);                       \
    return storage;                                                          \
  }                                                                          \
  bool Test(const CjkToken&) const override { return Holds(); }            \
  bool Evaluate(EvaluationState&) const override { return Holds(); }       \
  bool CanMatch(EvaluationState&) const override { return Holds(); }

class ConstantPredicate final : public TokenPredicate {
 public:
  explicit ConstantPredicate(bool value) : m_value(value) {}
  QV_PREDICATE_LEAF(ConstantPredicate)
  bool Holds() const { return m_value; }

 private:
  bool m_value;
};

// The held token has a class and is marked.
class MarkedReferencePredicate final : public TokenPredicate {
 public:
  explicit MarkedReferencePredicate(const CjkToken* token) : m_token(token) {}
  QV_PREDICATE_LEAF(MarkedReferencePredicate)
  bool Holds() const { return m_token != nullptr && m_token->HasClass() && m_token->IsMarked(); }

 private:
  const CjkToken* m_token;
};

// The held token is the empty token (no class).
class EmptyReferencePredicate final : public TokenPredicate {
 public:
  explicit EmptyReferencePredicate(const CjkToken* token) : m_token(token) {}
  QV_PREDICATE_LEAF(EmptyReferencePredicate)
  bool Holds() const { return m_token == nullptr || !m_token->HasClass(); }

 private:
  const CjkToken* m_token;
};

// Both held tokens have classes and the first ends at or before the
// second's Begin.
class EndsBeforePredicate final : public TokenPredicate {
 public:
  EndsBeforePredicate(const CjkToken* first, const CjkToken* second)
      : m_first(first), m_second(second) {}
  QV_PREDICATE_LEAF(EndsBeforePredicate)
  bool Holds() const {
    return m_first != nullptr && m_second != nullptr && m_first->HasClass() &&
           m_second->HasClass() &&
           m_first->GetMatchInfo().GetEnd() <= m_second->GetMatchInfo().GetBegin();
  }

 private:
  const CjkToken* m_first;
  const CjkToken* m_second;
};

#undef QV_PREDICATE_LEAF

}  // namespace QV

#endif  // QV_CJK_CHECKS_REFERENCEPREDICATES_H
