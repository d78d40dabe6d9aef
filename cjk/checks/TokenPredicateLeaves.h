// The leaf predicates the check handlers and the evaluation rules combine:
// tests of one token's class, MatchInfo attributes and text, alone or
// against a token bound when the leaf is built, and the leaves that look
// only at a bound token or a constant.
//
// As token tests (Test) every leaf that judges the tested token is false for
// a token without a class, and every leaf that relates it to a bound token
// is false too when the bound token has none; the list's empty token thus
// fails them all. As evaluation steps the leaves that judge a tested token
// fail without touching the state; TokenPresent, TokenAbsentOrEmpty,
// TokenMarked, Constant and the two-token EndsBeforeToken answer as their
// test and consume nothing. CanMatch of every leaf is true.
//
// Ratios are computed in double precision with the length read unsigned;
// "x is definitely greater than r" means x - r > 1e-9 * max(|x|, |r|); a zero
// length or divisor gives no ratio and the test is false.
//
// Bound tokens are borrowed: the builder binds tokens of the current list
// (or its empty token) and keeps them alive while the predicate is used.
//
//     const ClassPredicate street(TOKEN_CLASS_STREET);
//     const EndsBeforeTokenPredicate before(&rest, 1);
//     MakeAnd(handleOf(street), handleOf(before));   // a street ending before rest
//
// Thread-safety: one command, one thread.

#ifndef QV_CJK_CHECKS_TOKENPREDICATELEAVES_H
#define QV_CJK_CHECKS_TOKENPREDICATELEAVES_H

#include <cmath>
#include <cstdint>
#include <new>

#include "cjk/framework/CjkToken.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {

// x is definitely greater than r (relative tolerance 1e-9); false when r is
// not a number or infinite.
inline bool DefinitelyGreater(double x, double r) {
  if (!std::isfinite(r)) return false;
  const double scale = std::fabs(x) > std::fabs(r) ? std::fabs(x) : std::fabs(r);
  return x - r > scale * 1e-9;
}

// GetSize and CloneInto of a copyable leaf.
#define QV_LEAF_COPY(Kind)                                           \
  std::uint64_t GetSize() const override { return sizeof(Kind); }   \
  void* CloneInto(void* storage) const override {                    \
    if (storage != nullptr) new (storage) Kind(*this);               \
    return storage;                                                  \
  }                                                                  \
  bool CanMatch(EvaluationState&) const override { return true; }

// A leaf that judges the tested token: Evaluate fails.
class TokenLeaf : public TokenPredicate {
 public:
  bool Evaluate(EvaluationState&) const override { return false; }
};

// A leaf that looks only at what it holds: every use gives Holds.
class HeldLeaf : public TokenPredicate {
 public:
  bool Test(const CjkToken&) const override { return Holds(); }
  bool Evaluate(EvaluationState&) const override { return Holds(); }
  virtual bool Holds() const = 0;
};

#define QV_TOKEN_LEAF(Kind, Field, FieldType, Condition)                   \
  class Kind final : public TokenLeaf {                                    \
   public:                                                                 \
    explicit Kind(FieldType value) : Field(value) {}                       \
    QV_LEAF_COPY(Kind)                                                     \
    bool Test(const CjkToken& t) const override {                          \
      if (!t.HasClass()) return false;                                     \
      const MatchInfo& m = t.GetMatchInfo();                               \
      (void)m;                                                             \
      return Condition;                                                    \
    }                                                                      \
                                                                           \
   private:                                                                \
    FieldType Field;                                                       \
  };

QV_TOKEN_LEAF(ClassPredicate, m_class, std::int32_t, t.GetTokenClass() == m_class)
QV_TOKEN_LEAF(WeightEqualsPredicate, m_n, std::int32_t, m.GetMatchingWeight() == m_n)
QV_TOKEN_LEAF(WeightBelowPredicate, m_n, std::int32_t, m.GetMatchingWeight() < m_n)
QV_TOKEN_LEAF(GroupPredicate, m_n, std::int32_t, m.GetGroup() == m_n)
QV_TOKEN_LEAF(EndAtLeastPredicate, m_n, std::int32_t, m.GetEnd() >= m_n)
QV_TOKEN_LEAF(LengthAtMostPredicate, m_n, std::int32_t, m.GetLength() <= m_n)
QV_TOKEN_LEAF(KeywordCoverageBelowPredicate, m_x, double,
              DefinitelyGreater(m_x, m.GetCoverage()))
QV_TOKEN_LEAF(KeywordDensityBelowPredicate, m_x, double,
              DefinitelyGreater(m_x, m.GetPieceDensity()))
QV_TOKEN_LEAF(SameStartPredicate, m_b, const CjkToken*,
              m_b != nullptr && m_b->HasClass() && m.GetStart() == m_b->GetMatchInfo().GetStart())
QV_TOKEN_LEAF(SameLengthPredicate, m_b, const CjkToken*,
              m_b != nullptr && m_b->HasClass() &&
                  m.GetLength() == m_b->GetMatchInfo().GetLength())
QV_TOKEN_LEAF(SameOffsetPredicate, m_b, const CjkToken*,
              m_b != nullptr && m_b->HasClass() && m.GetBegin() == m_b->GetMatchInfo().GetBegin())
QV_TOKEN_LEAF(StrictlyBeforeTokenPredicate, m_b, const CjkToken*,
              m_b != nullptr && m_b->HasClass() && m.GetEnd() < m_b->GetMatchInfo().GetBegin())
QV_TOKEN_LEAF(StrictlyAfterTokenPredicate, m_b, const CjkToken*,
              m_b != nullptr && m_b->HasClass() && m_b->GetMatchInfo().GetEnd() < m.GetBegin())
QV_TOKEN_LEAF(StartsInsidePredicate, m_b, const CjkToken*,
              m_b != nullptr && m_b->HasClass() && m.GetBegin() <= m_b->GetMatchInfo().GetBegin() &&
                  m_b->GetMatchInfo().GetBegin() <= m.GetEnd())
QV_TOKEN_LEAF(FacingTokenPredicate, m_b, const CjkToken*,
              m_b != nullptr && m_b->HasClass() &&
                  ((m.GetEnd() < m_b->GetMatchInfo().GetBegin() && m.GetRightMatch() &&
                    m_b->GetMatchInfo().GetLeftMatch()) ||
                   (m.GetBegin() > m_b->GetMatchInfo().GetEnd() && m.GetLeftMatch() &&
                    m_b->GetMatchInfo().GetRightMatch())))

#undef QV_TOKEN_LEAF

// The token's length over a divisor (the line length) is definitely below
// the limit.
class LengthRatioBelowPredicate final : public TokenLeaf {
 public:
  LengthRatioBelowPredicate(std::int32_t divisor, double limit) : m_n(divisor), m_x(limit) {}
  QV_LEAF_COPY(LengthRatioBelowPredicate)
  bool Test(const CjkToken& t) const override {
    return t.HasClass() && m_n != 0 && DefinitelyGreater(m_x, t.GetMatchInfo().GetLengthRatio(m_n));
  }

 private:
  std::int32_t m_n;
  double m_x;
};

// The token's text holds a digit; the list is kept, not consulted.
class HasDigitPredicate final : public TokenLeaf {
 public:
  explicit HasDigitPredicate(const void* list) : m_list(list) {}
  QV_LEAF_COPY(HasDigitPredicate)
  bool Test(const CjkToken& t) const override;

 private:
  const void* m_list;
};

// The token ends at or before the bound token's begin. The adjacency flag
// is kept and copied; it does not change the answer. The two-token form
// asks the same of `a` and is usable as an evaluation step.
class EndsBeforeTokenPredicate final : public TokenPredicate {
 public:
  EndsBeforeTokenPredicate(const CjkToken* b, std::uint8_t flag) : m_b(b), m_flag(flag) {}
  EndsBeforeTokenPredicate(const CjkToken* a, const CjkToken* b, std::uint8_t flag)
      : m_a(a), m_b(b), m_flag(flag) {}
  QV_LEAF_COPY(EndsBeforeTokenPredicate)
  bool Test(const CjkToken& t) const override { return Before(t); }
  bool Evaluate(EvaluationState&) const override { return m_a != nullptr && Before(*m_a); }
  bool Holds() const { return m_a != nullptr && Before(*m_a); }

 private:
  bool Before(const CjkToken& t) const {
    return t.HasClass() && m_b != nullptr && m_b->HasClass() &&
           t.GetMatchInfo().GetEnd() <= m_b->GetMatchInfo().GetBegin();
  }
  const CjkToken* m_a = nullptr;
  const CjkToken* m_b;
  std::uint8_t m_flag;
};

// One text is a prefix (suffix) of the other: the shorter by MatchInfo
// length (unsigned; the tested token only when strictly shorter) against
// the longer. The list is kept, not consulted.
class PrefixRelationPredicate final : public TokenLeaf {
 public:
  PrefixRelationPredicate(const void* list, const CjkToken* b) : m_list(list), m_b(b) {}
  QV_LEAF_COPY(PrefixRelationPredicate)
  bool Test(const CjkToken& t) const override;

 private:
  const void* m_list;
  const CjkToken* m_b;
};

class SuffixRelationPredicate final : public TokenLeaf {
 public:
  SuffixRelationPredicate(const void* list, const CjkToken* b) : m_list(list), m_b(b) {}
  QV_LEAF_COPY(SuffixRelationPredicate)
  bool Test(const CjkToken& t) const override;

 private:
  const void* m_list;
  const CjkToken* m_b;
};

// The bound token, at least as long, ends with the tested token's text.
class BoundEndsWithPredicate final : public TokenLeaf {
 public:
  BoundEndsWithPredicate(const void* list, const CjkToken* b) : m_list(list), m_b(b) {}
  QV_LEAF_COPY(BoundEndsWithPredicate)
  bool Test(const CjkToken& t) const override;

 private:
  const void* m_list;
  const CjkToken* m_b;
};

class TokenPresentPredicate final : public HeldLeaf {
 public:
  explicit TokenPresentPredicate(const CjkToken* b) : m_b(b) {}
  QV_LEAF_COPY(TokenPresentPredicate)
  bool Holds() const override { return m_b != nullptr && m_b->HasClass(); }

 private:
  const CjkToken* m_b;
};

class TokenAbsentOrEmptyPredicate final : public HeldLeaf {
 public:
  explicit TokenAbsentOrEmptyPredicate(const CjkToken* b) : m_b(b) {}
  QV_LEAF_COPY(TokenAbsentOrEmptyPredicate)
  bool Holds() const override {
    return m_b == nullptr || !m_b->HasClass() || m_b->GetText().GetCharLength() == 0;
  }

 private:
  const CjkToken* m_b;
};

class TokenMarkedPredicate final : public HeldLeaf {
 public:
  explicit TokenMarkedPredicate(const CjkToken* b) : m_b(b) {}
  QV_LEAF_COPY(TokenMarkedPredicate)
  bool Holds() const override { return m_b != nullptr && m_b->HasClass() && m_b->IsMarked(); }

 private:
  const CjkToken* m_b;
};

class ConstantPredicate final : public HeldLeaf {
 public:
  explicit ConstantPredicate(bool value) : m_value(value ? 1 : 0) {}
  QV_LEAF_COPY(ConstantPredicate)
  bool Holds() const override { return m_value != 0; }

 private:
  std::uint8_t m_value;
};

#undef QV_LEAF_COPY

}  // namespace QV

#endif  // QV_CJK_CHECKS_TOKENPREDICATELEAVES_H
