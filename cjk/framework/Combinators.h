// Combinators: the rules that hold other rules and decide from their
// operands' results whether they match.
//
//   AndMatch        left then right
//   OrMatch         left optionally followed by right, or else right alone
//   ExOrMatch       the first operand that matches
//   DiffMatch       left, unless right matches there at least as long
//   NotMatch        one character where the operand does not match
//   OptMatch        the operand or nothing
//   LookaheadMatch  the operand matches here; nothing is consumed
//   SkipMatch       consumes the operand's match without keeping its text
//   RepeatMatch     one or more repetitions, or (until-first-match) a search
//                   forward for the first place where the operand matches
//   ExtractMaxWordUntil  the longest run of step matches, at most so many
//                   characters (a step of NotMatch(stop) takes text up to
//                   where the stop rule matches)
//
// Each operand is held through a counted RuleHandle made by cloning the
// operand on the construction allocator; a clone or copy of a combinator
// shares its operand handles, so clones are shallow. Backtracking takes
// snapshots of the MatchContext and restores them.
//
// The Make* functions build one combinator on the default allocator and
// return a new handle of count 1 to it, which the caller releases:
//
//     RuleHandle digits = MakeAndMatch_RuleRule(digit, digit);
//     RuleHandle code = MakeAndMatch_HandleRule(digits, hyphen);
//     digits.Release();
//
// Thread-safety: as Rule; Parse changes only the context it is given.

#ifndef QV_CJK_FRAMEWORK_COMBINATORS_H
#define QV_CJK_FRAMEWORK_COMBINATORS_H

#include <cstdint>
#include <new>

#include "base/Allocator.h"
#include "cjk/framework/Rule.h"

namespace QV {

// Base of the two-operand combinators: {allocator, left, right}.
class BinaryCombinator : public Rule {
 public:
  ~BinaryCombinator() override {
    m_right.Release();
    m_left.Release();
  }
  const Rule* GetLeft() const override { return m_left.node; }
  const Rule* GetRight() const override { return m_right.node; }

 protected:
  BinaryCombinator(ZBRL::Allocator* allocator, const Rule& left, const Rule& right);
  // Keeps the other's id and shares its operands; stores `allocator`.
  BinaryCombinator(ZBRL::Allocator* allocator, const BinaryCombinator& other)
      : Rule(other.GetId()),
        m_allocator(allocator),
        m_left(other.m_left.Share()),
        m_right(other.m_right.Share()) {}

  ZBRL::Allocator* m_allocator;
  RuleHandle m_left;
  RuleHandle m_right;
};

// Base of the one-operand combinators: {allocator, operand}.
class UnaryCombinator : public Rule {
 public:
  ~UnaryCombinator() override { m_operand.Release(); }
  const Rule* GetLeft() const override { return m_operand.node; }

 protected:
  UnaryCombinator(ZBRL::Allocator* allocator, const Rule& operand);
  // Clones the handle's node (the shared null rule for an empty handle).
  UnaryCombinator(ZBRL::Allocator* allocator, const RuleHandle& operand);
  UnaryCombinator(ZBRL::Allocator* allocator, const UnaryCombinator& other)
      : Rule(other.GetId()), m_allocator(allocator), m_operand(other.m_operand.Share()) {}

  ZBRL::Allocator* m_allocator;
  RuleHandle m_operand;
};

// Size, clone and visit of a concrete combinator. A clone keeps the
// allocator of its original.
template <typename Derived, typename Base>
class CombinatorNode : public Base {
 public:
  std::uint64_t GetSize() const override { return sizeof(Derived); }
  Rule* CloneInto(void* storage) const override {
    if (storage == nullptr) return nullptr;
    const auto& self = static_cast<const Derived&>(*this);
    return new (storage) Derived(self.m_allocator, self);
  }
  void Accept(RuleVisitor& visitor) const override { visitor.Visit(*this); }

 protected:
  using Base::Base;
};

class AndMatch : public CombinatorNode<AndMatch, BinaryCombinator> {
 public:
  AndMatch(ZBRL::Allocator* allocator, const Rule& left, const Rule& right)
      : CombinatorNode(allocator, left, right) {
    MarkSnapshotFreeParse();
  }
  AndMatch(ZBRL::Allocator* allocator, const AndMatch& other) : CombinatorNode(allocator, other) {
    MarkSnapshotFreeParse();
  }
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  // Left then right with no snapshot: the caller restores on failure.
  bool ParseUnderSnapshot(MatchContext& context) const override;
};

class OrMatch : public CombinatorNode<OrMatch, BinaryCombinator> {
 public:
  OrMatch(ZBRL::Allocator* allocator, const Rule& left, const Rule& right)
      : CombinatorNode(allocator, left, right) {}
  OrMatch(ZBRL::Allocator* allocator, const OrMatch& other) : CombinatorNode(allocator, other) {}
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
};

class ExOrMatch : public CombinatorNode<ExOrMatch, BinaryCombinator> {
 public:
  ExOrMatch(ZBRL::Allocator* allocator, const Rule& left, const Rule& right)
      : CombinatorNode(allocator, left, right) {
    NoteNestedAlternatives();
  }
  ExOrMatch(ZBRL::Allocator* allocator, const ExOrMatch& other)
      : CombinatorNode(allocator, other) {
    NoteNestedAlternatives();
  }
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;

  // For the alternatives of a chain a ^ b ^ c, which all start from the
  // state the chain starts from: the chain takes one snapshot for all.
  const Rule& Left() const { return *m_left.node; }
  const Rule& Right() const { return *m_right.node; }
  bool LeftIsAlternatives() const { return m_leftIsAlternatives; }
  bool RightIsAlternatives() const { return m_rightIsAlternatives; }

 private:
  void NoteNestedAlternatives();

  bool m_leftIsAlternatives = false;
  bool m_rightIsAlternatives = false;
};

class DiffMatch : public CombinatorNode<DiffMatch, BinaryCombinator> {
 public:
  DiffMatch(ZBRL::Allocator* allocator, const Rule& left, const Rule& right)
      : CombinatorNode(allocator, left, right) {}
  DiffMatch(ZBRL::Allocator* allocator, const DiffMatch& other)
      : CombinatorNode(allocator, other) {}
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
};

class NotMatch : public CombinatorNode<NotMatch, UnaryCombinator> {
 public:
  NotMatch(ZBRL::Allocator* allocator, const Rule& operand) : CombinatorNode(allocator, operand) {}
  NotMatch(ZBRL::Allocator* allocator, const NotMatch& other) : CombinatorNode(allocator, other) {}
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
};

class OptMatch : public CombinatorNode<OptMatch, UnaryCombinator> {
 public:
  OptMatch(ZBRL::Allocator* allocator, const Rule& operand) : CombinatorNode(allocator, operand) {}
  OptMatch(ZBRL::Allocator* allocator, const OptMatch& other) : CombinatorNode(allocator, other) {}
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
};

class LookaheadMatch : public CombinatorNode<LookaheadMatch, UnaryCombinator> {
 public:
  LookaheadMatch(ZBRL::Allocator* allocator, const Rule& operand)
      : CombinatorNode(allocator, operand) {}
  LookaheadMatch(ZBRL::Allocator* allocator, const RuleHandle& operand)
      : CombinatorNode(allocator, operand) {}
  LookaheadMatch(ZBRL::Allocator* allocator, const LookaheadMatch& other)
      : CombinatorNode(allocator, other) {}
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
};

class SkipMatch : public CombinatorNode<SkipMatch, UnaryCombinator> {
 public:
  SkipMatch(ZBRL::Allocator* allocator, const Rule& operand) : CombinatorNode(allocator, operand) {}
  SkipMatch(ZBRL::Allocator* allocator, const RuleHandle& operand)
      : CombinatorNode(allocator, operand) {}
  SkipMatch(ZBRL::Allocator* allocator, const SkipMatch& other)
      : CombinatorNode(allocator, other) {}
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
};

class RepeatMatch : public CombinatorNode<RepeatMatch, UnaryCombinator> {
 public:
  RepeatMatch(ZBRL::Allocator* allocator, const Rule& operand, bool repeatUntilFirstMatch)
      : CombinatorNode(allocator, operand), m_bRepeatUntilFirstMatch(repeatUntilFirstMatch) {}
  RepeatMatch(ZBRL::Allocator* allocator, const RuleHandle& operand, bool repeatUntilFirstMatch)
      : CombinatorNode(allocator, operand), m_bRepeatUntilFirstMatch(repeatUntilFirstMatch) {}
  RepeatMatch(ZBRL::Allocator* allocator, const RepeatMatch& other)
      : CombinatorNode(allocator, other), m_bRepeatUntilFirstMatch(other.m_bRepeatUntilFirstMatch) {}
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void WriteProperties(PropertyWriter& writer) const override;
  bool RepeatsUntilFirstMatch() const { return m_bRepeatUntilFirstMatch; }

 private:
  bool ParseUntilFirstMatch(MatchContext& context) const;

  bool m_bRepeatUntilFirstMatch;
};

class ExtractMaxWordUntil : public Rule {
 public:
  ExtractMaxWordUntil(ZBRL::Allocator* allocator, const Rule& step, std::int32_t maxLen,
                      bool skipSpaces)
      : Rule(NextId()),
        m_step(RuleHandle::ConstructFromRule(allocator, step)),
        m_i32MaxLen(maxLen),
        m_bSkipSpaces(skipSpaces) {}
  ExtractMaxWordUntil(ZBRL::Allocator* allocator, const RuleHandle& step, std::int32_t maxLen,
                      bool skipSpaces);
  // Keeps the other's id and shares its step rule.
  ExtractMaxWordUntil(const ExtractMaxWordUntil& other)
      : Rule(other.GetId()),
        m_step(other.m_step.Share()),
        m_i32MaxLen(other.m_i32MaxLen),
        m_bSkipSpaces(other.m_bSkipSpaces) {}
  ~ExtractMaxWordUntil() override { m_step.Release(); }

  std::uint64_t GetSize() const override { return sizeof(ExtractMaxWordUntil); }
  Rule* CloneInto(void* storage) const override;
  // Repeats the step while it matches and moves on; succeeds when it matched
  // at least once and added at most the maximum of characters, keeping the
  // text up to the last successful step.
  bool Parse(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void WriteProperties(PropertyWriter& writer) const override;
  const Rule* GetLeft() const override { return m_step.node; }

 private:
  RuleHandle m_step;
  std::int32_t m_i32MaxLen;
  bool m_bSkipSpaces;
};

// Operator functions; the first operand is the left one. Each returns a new
// handle of count 1 on the default allocator.
RuleHandle MakeAndMatch(const RuleHandle& left, const RuleHandle& right);
RuleHandle MakeAndMatch_RuleHandle(const Rule& left, const RuleHandle& right);
RuleHandle MakeAndMatch_HandleRule(const RuleHandle& left, const Rule& right);
RuleHandle MakeAndMatch_RuleRule(const Rule& left, const Rule& right);
RuleHandle MakeOrMatch(const RuleHandle& left, const RuleHandle& right);
RuleHandle MakeOrMatch_HandleRule(const RuleHandle& left, const Rule& right);
RuleHandle MakeOrMatch_RuleRule(const Rule& left, const Rule& right);
RuleHandle MakeExOrMatch(const RuleHandle& left, const RuleHandle& right);
RuleHandle MakeExOrMatch_RuleHandle(const Rule& left, const RuleHandle& right);
RuleHandle MakeExOrMatch_HandleRule(const RuleHandle& left, const Rule& right);
RuleHandle MakeExOrMatch_RuleRule(const Rule& left, const Rule& right);
RuleHandle MakeOptMatch(const RuleHandle& operand);
RuleHandle MakeOptMatch_Rule(const Rule& operand);
RuleHandle MakeNotMatch(const RuleHandle& operand);
RuleHandle MakeNotMatch_Rule(const Rule& operand);
RuleHandle MakeLookaheadMatch(const RuleHandle& operand);

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_COMBINATORS_H
