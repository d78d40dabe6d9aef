// AssignResult and RuleBaseInfo.

#include "cjk/framework/OutputRules.h"

#include <new>

#include "cjk/framework/MatchContext.h"
#include "cjk/framework/StartShape.h"

namespace QV {

// Two rules that act only on the match context and cannot fail. AssignResult hands the context a
// token class together with the force flag, while RuleBaseInfo copies its preset match attributes
// into the context's own. The RuleBaseInfo setters fill those attributes beforehand and return the
// rule, so calls can be chained.
AssignResult::AssignResult(ZBRL::Allocator*, std::int32_t tokenClass, bool force)
    : Rule(NextId()), m_eAssignTokenType(tokenClass), m_bForceStoreToken(force) {}

Rule* AssignResult::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) AssignResult(*this) : nullptr;
}

// Succeeds whatever the context does with the class, so this rule is never the step that makes a
// sequence fail.
bool AssignResult::Parse(MatchContext& context) const {
  context.AssignTokenClass(m_eAssignTokenType, m_bForceStoreToken);
  return true;
}

RuleBaseInfo::RuleBaseInfo(ZBRL::Allocator* allocator)
    : Rule(NextId()), m_sRuleName(allocator) {}

// The base part is not assigned, so the rule keeps the id it drew from NextId when it was built.
RuleBaseInfo& RuleBaseInfo::Assign(const RuleBaseInfo& other) {
  m_info = other.m_info;
  m_sRuleName = other.m_sRuleName;
  return *this;
}

Rule* RuleBaseInfo::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) RuleBaseInfo(*this) : nullptr;
}

// Only the attributes reach the context; the rule name stays with the rule.
bool RuleBaseInfo::Parse(MatchContext& context) const {
  context.GetMatchInfo().CopyAttributes(m_info);
  return true;
}

RuleBaseInfo& RuleBaseInfo::SetRuleName(const UniString& name) {
  m_sRuleName = name;
  return *this;
}

// Sets the weight and both limit values together and leaves the match flags alone. A later
// SetMatchingWeight replaces just the weight.
RuleBaseInfo& RuleBaseInfo::SetMatchInfo(std::int32_t weight, std::int32_t itemLimit,
                                         std::int32_t weightAtLimit) {
  m_info.MatchingWeight = weight;
  m_info.itemLimit = itemLimit;
  m_info.weightAtLimit = weightAtLimit;
  return *this;
}

RuleBaseInfo& RuleBaseInfo::SetMatchingWeight(std::int32_t level) {
  m_info.MatchingWeight = level;
  return *this;
}

// Each flag setter writes its own field, so setting right match does not clear left or middle
// match.
RuleBaseInfo& RuleBaseInfo::SetRightMatch(bool value) {
  m_info.RightMatch = value;
  return *this;
}

RuleBaseInfo& RuleBaseInfo::SetLeftMatch(bool value) {
  m_info.LeftMatch = value;
  return *this;
}

RuleBaseInfo& RuleBaseInfo::SetMiddleMatch(bool value) {
  m_info.MiddleMatch = value;
  return *this;
}

RuleBaseInfo& RuleBaseInfo::SetMachiFound(bool value) {
  m_info.MachiFound = value;
  return *this;
}

// Both consume nothing and match whatever the position holds.
void AssignResult::DescribeStart(StartShape& shape, StartAnalysis&) const {
  shape.outcome = StartOutcome::kEmpty;
}

// Only the outcome is written; the shape's other fields stay as the caller passed them.
void RuleBaseInfo::DescribeStart(StartShape& shape, StartAnalysis&) const {
  shape.outcome = StartOutcome::kEmpty;
}

}  // namespace QV
