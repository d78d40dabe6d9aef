// The two rules that shape a grammar's token output: AssignResult closes the
// token being built and starts one of its class; RuleBaseInfo stamps fixed
// match attributes onto the token being built. Both consume nothing and
// always return true.
//
// A grammar puts a RuleBaseInfo right after each AssignResult (joined by the
// alternative operator, which runs its second operand also when the first
// succeeds), so that the attributes land on the freshly reset MatchInfo.
//
// Thread-safety: as Rule.

#ifndef QV_CJK_FRAMEWORK_OUTPUTRULES_H
#define QV_CJK_FRAMEWORK_OUTPUTRULES_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/MatchInfo.h"
#include "cjk/framework/Rule.h"
#include "text/UniString.h"

namespace QV {

class AssignResult : public Rule {
 public:
  // The allocator is not kept.
  AssignResult(ZBRL::Allocator* allocator, std::int32_t tokenClass, bool force);
  AssignResult(const AssignResult& other)
      : Rule(other.GetId()),
        m_eAssignTokenType(other.m_eAssignTokenType),
        m_bForceStoreToken(other.m_bForceStoreToken) {}

  std::uint64_t GetSize() const override { return sizeof(AssignResult); }
  Rule* CloneInto(void* storage) const override;
  // MatchContext::AssignTokenClass; true (the context ignores it while the
  // failure flag is set).
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override { visitor.Visit(*this); }
  void WriteProperties(PropertyWriter& writer) const override;

  std::int32_t GetTokenClass() const { return m_eAssignTokenType; }
  bool GetForce() const { return m_bForceStoreToken; }

 private:
  std::int32_t m_eAssignTokenType;
  bool m_bForceStoreToken;
};

class RuleBaseInfo : public Rule {
 public:
  explicit RuleBaseInfo(ZBRL::Allocator* allocator);
  RuleBaseInfo(const RuleBaseInfo& other)
      : Rule(other.GetId()), m_info(other.m_info), m_sRuleName(other.m_sRuleName) {}

  // Copies the attributes and the name.
  RuleBaseInfo& Assign(const RuleBaseInfo& other);

  std::uint64_t GetSize() const override { return sizeof(RuleBaseInfo); }
  Rule* CloneInto(void* storage) const override;
  // Copies the weight, weight at limit, the six flags and the item limit
  // into the context's MatchInfo; true, whatever the failure flag says.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override { visitor.Visit(*this); }
  void WriteProperties(PropertyWriter& writer) const override;

  // Setters for building a grammar; each returns the rule.
  RuleBaseInfo& SetRuleName(const UniString& name);
  RuleBaseInfo& SetMatchInfo(std::int32_t weight, std::int32_t itemLimit,
                             std::int32_t weightAtLimit);
  RuleBaseInfo& SetMatchingWeight(std::int32_t level);
  RuleBaseInfo& SetRightMatch(bool value);
  RuleBaseInfo& SetLeftMatch(bool value);
  RuleBaseInfo& SetMiddleMatch(bool value);
  RuleBaseInfo& SetMachiFound(bool value);
  const MatchInfo& GetMatchInfo() const { return m_info; }
  const UniString& GetRuleName() const { return m_sRuleName; }

 private:
  MatchInfo m_info;
  UniString m_sRuleName;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_OUTPUTRULES_H
