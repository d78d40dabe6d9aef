// The plain rule classes: NullRule (id 0, always matches, never visited),
// NopRule (always matches) and NamedRule (a non-terminal standing for the
// expression assigned to it, with a memo of where it failed and succeeded).
//
// A NamedRule refers to a NopRule until something is assigned to it. Its
// expression is cloned when assigned and copied deeply with the rule; every
// copy keeps the same id, so memo entries recorded by one copy are found by
// all of them.
//
//     NamedRule province(allocator, "Province");
//     province.AssignRule(SomeExpression);
//
// Thread-safety: as Rule.

#ifndef QV_CJK_FRAMEWORK_PLAINRULES_H
#define QV_CJK_FRAMEWORK_PLAINRULES_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/Rule.h"

namespace QV {

class NullRule : public Rule {
 public:
  explicit NullRule(ZBRL::Allocator* allocator) : Rule(0), m_allocator(allocator) {}
  NullRule(ZBRL::Allocator* allocator, const NullRule& other)
      : Rule(other.GetId()), m_allocator(allocator) {}

  std::uint64_t GetSize() const override { return sizeof(NullRule); }
  Rule* CloneInto(void* storage) const override;
  // True, consuming nothing, whatever the failure flag says.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;

 private:
  ZBRL::Allocator* m_allocator;
};

class NopRule : public Rule {
 public:
  explicit NopRule(ZBRL::Allocator* allocator) : Rule(NextId()), m_allocator(allocator) {}
  NopRule(ZBRL::Allocator* allocator, const NopRule& other)
      : Rule(other.GetId()), m_allocator(allocator) {}

  std::uint64_t GetSize() const override { return sizeof(NopRule); }
  Rule* CloneInto(void* storage) const override;
  // True, consuming nothing, whatever the failure flag says.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;

 private:
  ZBRL::Allocator* m_allocator;
};

class NamedRule : public Rule {
 public:
  // Takes a new id, then refers to a fresh NopRule (which takes the next).
  // The name is not kept.
  NamedRule(ZBRL::Allocator* allocator, const char* name);
  // A deep copy on `allocator`, keeping the other's id.
  NamedRule(ZBRL::Allocator* allocator, const NamedRule& other);
  ~NamedRule() override { m_handle.Release(); }

  std::uint64_t GetSize() const override { return sizeof(NamedRule); }
  Rule* CloneInto(void* storage) const override;
  // Makes a clone of `rule` this rule's expression (the old one is released);
  // assigning the rule to itself changes nothing.
  Rule& AssignRule(const Rule& rule) override;
  Rule& AssignHandle(const RuleHandle& handle) override;
  // Parses the expression, consulting the context's memo: a failure recorded
  // for (id, position) fails again at once without parsing; a success is
  // parsed again so that its effects on the context happen again, unless a
  // later parse there recorded its outcome (MatchOutcome) and the context is
  // in the state that parse began from: then the outcome is applied instead,
  // with the same effects. Id 0 parses without the memo.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  // As Parse, the expression parsed under the caller's snapshot as well.
  bool ParseUnderSnapshot(MatchContext& context) const override;
  void Accept(RuleVisitor& visitor) const override;
  const Rule* GetLeft() const override { return m_handle.node; }

  const RuleHandle& GetHandle() const { return m_handle; }

 private:
  bool ParseWithMemo(MatchContext& context, bool underSnapshot) const;

  ZBRL::Allocator* m_allocator;
  RuleHandle m_handle;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_PLAINRULES_H
