// The combinator rules and their operator functions.

#include "cjk/framework/Combinators.h"

#include <typeinfo>

#include "cjk/framework/LeafSupport.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/StartShape.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV {

namespace {

const Rule& NodeOf(const RuleHandle& handle) {
  return handle.node != nullptr ? *handle.node : *GetSharedNullRule();
}

std::int32_t MatchedChars(const MatchContext& context) {
  return static_cast<std::int32_t>(context.GetMatchedText().GetCharLength());
}

// The combinators' snapshot: the context's state with the count of its
// tokens (a branch only appends tokens, so a restore drops what was
// appended after the snapshot).
struct Snapshot {
  explicit Snapshot(MatchContext& context) : state(context) {}
  // Takes the context's state as it is now.
  void Take() { state.Take(); }
  void RestoreInto(MatchContext&) const { state.RestoreInto(); }
  MatchContext::Saved state;
};

// A snapshot with the tokens themselves: the one a restore to an earlier
// snapshot may have dropped tokens of.
struct FullSnapshot {
  explicit FullSnapshot(const MatchContext& context) : state(context.GetAllocator(), context) {}
  MatchContext state;
};

// Builds a combinator on the stack and returns a handle to a copy of it on the
// default allocator; the copy shares the temporary's operands.
template <typename Combinator, typename... Operands>
RuleHandle MakeCombinator(const Operands&... operands) {
  ZBRL::Allocator* allocator = ZBRL::GetDefaultAllocator();
  const Combinator temporary(allocator, operands...);
  return RuleHandle::ConstructFromRule(allocator, temporary);
}

}  // namespace

BinaryCombinator::BinaryCombinator(ZBRL::Allocator* allocator, const Rule& left,
                                   const Rule& right)
    : Rule(NextId()), m_allocator(allocator) {
  m_left = RuleHandle::ConstructFromRule(allocator, left);
  try {
    m_right = RuleHandle::ConstructFromRule(allocator, right);
  } catch (...) {
    m_left.Release();
    throw;
  }
}

UnaryCombinator::UnaryCombinator(ZBRL::Allocator* allocator, const Rule& operand)
    : Rule(NextId()),
      m_allocator(allocator),
      m_operand(RuleHandle::ConstructFromRule(allocator, operand)) {}

UnaryCombinator::UnaryCombinator(ZBRL::Allocator* allocator, const RuleHandle& operand)
    : UnaryCombinator(allocator, NodeOf(operand)) {}

bool AndMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const Snapshot s(context);
  if (!AndMatch::ParseUnderSnapshot(context)) {
    s.RestoreInto(context);
    return false;
  }
  return true;
}

bool AndMatch::ParseUnderSnapshot(MatchContext& context) const {
  // A sequence's operands fail back to the same snapshot as the sequence, so
  // a chain a >> b >> c takes one snapshot, not one per link.
  if (context.HasFailed()) return false;
  return m_left.node->ParseUnderCallerSnapshot(context) &&
         m_right.node->ParseUnderCallerSnapshot(context);
}

bool OrMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const Snapshot s(context);
  if (m_left.node->ParseUnderCallerSnapshot(context)) {
    const Snapshot t(context);
    if (!m_right.node->ParseUnderCallerSnapshot(context)) t.RestoreInto(context);
    return true;
  }
  s.RestoreInto(context);
  if (m_right.node->ParseUnderCallerSnapshot(context)) return true;
  s.RestoreInto(context);
  return false;
}

namespace {

// The alternatives of `rule` from the state `entry` holds, the context in
// that state now; false leaves the context for the caller to restore.
// Nested alternatives (a ^ b) ^ c and a ^ (b ^ c) start from the same state
// as the outer ones and restore to the same snapshot.
// An alternative that cannot begin at the position fails unparsed.
bool ParseAlternatives(const ExOrMatch& rule, MatchContext& context, const Snapshot& entry,
                       const StartProbe& probe) {
  const bool left = rule.LeftIsAlternatives()
                        ? ParseAlternatives(static_cast<const ExOrMatch&>(rule.Left()), context,
                                            entry, probe)
                        : !probe.SkipsAsFailure(rule.Left(), context) &&
                              rule.Left().ParseUnderCallerSnapshot(context);
  if (left) return true;
  entry.RestoreInto(context);
  if (rule.RightIsAlternatives()) {
    // As the nested rule's own Parse begins: nothing while the flag is set.
    if (context.HasFailed()) return false;
    return ParseAlternatives(static_cast<const ExOrMatch&>(rule.Right()), context, entry, probe);
  }
  return !probe.SkipsAsFailure(rule.Right(), context) &&
         rule.Right().ParseUnderCallerSnapshot(context);
}

}  // namespace

void ExOrMatch::NoteNestedAlternatives() {
  const auto isAlternatives = [](const Rule* node) {
    return node != nullptr && typeid(*node) == typeid(ExOrMatch);
  };
  m_leftIsAlternatives = isAlternatives(m_left.node);
  m_rightIsAlternatives = isAlternatives(m_right.node);
}

bool ExOrMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const Snapshot s(context);
  if (ParseAlternatives(*this, context, s, StartProbe(context))) return true;
  s.RestoreInto(context);
  return false;
}

bool DiffMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const Snapshot s(context);
  if (!m_left.node->Parse(context)) return false;
  const FullSnapshot l(context);
  s.RestoreInto(context);
  // Both matches extend the same matched text from the same place, so the
  // text lengths compare the two matches.
  if (!m_right.node->ParseUnderCallerSnapshot(context) ||
      MatchedChars(context) < MatchedChars(l.state)) {
    context.Assign(l.state);
    return true;
  }
  s.RestoreInto(context);
  return false;
}

// NotMatch, OptMatch and LookaheadMatch: an operand that fails by its start
// leaves the context as it was but for the failure, so no snapshot is taken
// and given back for it.

bool NotMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (StartProbe(context).SkipsAsFailure(*m_operand.node, context)) {
    context.ClearFailed();
  } else {
    const Snapshot s(context);
    const bool matched = m_operand.node->ParseUnderCallerSnapshot(context);
    s.RestoreInto(context);
    if (matched) {
      context.SetFailed(true);
      return false;
    }
  }
  const std::int32_t p = context.GetPosition();
  if (p >= 0 && p < InputLength(context)) {
    // The character as the text counts it, copied unit for unit where the
    // text holds surrogates: a lone one that the count folds into the
    // character stays in the matched text.
    const UniString& text = *context.GetText();
    if ((text.GetClassFlags() & CC_SURROGATE) != 0) {
      // Its units: from its first one up to the next that is no low
      // surrogate, or the end.
      const char16_t* units = text.GetUnits();
      const std::uint32_t from = context.UnitOffsetOf(p);
      std::uint32_t to = from + 1;
      while (to < text.GetUnitLength() && IsLowSurrogate(units[to])) ++to;
      UniString character(text.GetAllocator());
      character.AssignUnits(units + from, to - from);
      context.AppendMatchedText(character);
    } else {
      UniString character;
      character.AppendCodePoint(text.CodePointAt(p));
      context.AppendMatchedText(character);
    }
    context.SetPosition(p + 1);
  }
  context.ClearFailed();
  return true;
}

bool OptMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (StartProbe(context).SkipsAsFailure(*m_operand.node, context)) {
    context.ClearFailed();
    return true;
  }
  const Snapshot s(context);
  if (!m_operand.node->ParseUnderCallerSnapshot(context)) {
    context.ClearFailed();
    s.RestoreInto(context);
  }
  return true;
}

bool LookaheadMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  bool matched = false;
  if (StartProbe(context).SkipsAsFailure(*m_operand.node, context)) {
    context.ClearFailed();
  } else {
    const Snapshot s(context);
    matched = m_operand.node->ParseUnderCallerSnapshot(context);
    s.RestoreInto(context);
  }
  if (!matched) {
    context.SetPosition(context.GetPosition() + 1);
    context.SetFailed(true);
    return false;
  }
  return true;
}

bool SkipMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const Snapshot s(context);
  const bool matched = m_operand.node->Parse(context);
  const std::int32_t position = context.GetPosition();
  const std::int32_t matchedLength = context.GetMatchInfo().matchedLength;
  const std::int32_t itemCount = context.GetMatchInfo().itemCount;
  s.RestoreInto(context);
  if (!matched) {
    context.SetPosition(context.GetPosition() + 1);
    context.SetFailed(true);
    return false;
  }
  context.SetPosition(position);
  context.GetMatchInfo().matchedLength = matchedLength;
  context.GetMatchInfo().SetItemCount(itemCount);
  return true;
}

bool RepeatMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bRepeatUntilFirstMatch) return ParseUntilFirstMatch(context);
  Snapshot s(context);
  bool matched = false;
  for (;;) {
    const std::int32_t before = context.GetPosition();
    if (!m_operand.node->ParseUnderCallerSnapshot(context)) break;
    s.Take();
    matched = true;
    if (context.GetPosition() == before) break;
  }
  s.RestoreInto(context);
  if (matched) {
    context.ClearFailed();
    return true;
  }
  context.SetFailed(true);
  return false;
}

bool RepeatMatch::ParseUntilFirstMatch(MatchContext& context) const {
  const Snapshot s(context);
  if (m_operand.node->Parse(context)) return true;
  // The position rises by at least one per attempt, so the search ends.
  for (;;) {
    if (context.GetPosition() >= InputLength(context)) {
      s.RestoreInto(context);
      context.SetFailed(true);
      return false;
    }
    context.ClearFailed();
    context.ClearMatchedText();
    context.GetMatchInfo().ResetMatch();
    const std::int32_t b = context.GetPosition();
    if (m_operand.node->Parse(context)) return true;
    if (!context.GetMatchedText().IsEmpty()) {
      context.SetPosition(context.GetMatchInfo().start + MatchedChars(context));
    }
    if (context.GetPosition() <= b) context.SetPosition(b + 1);
  }
}

ExtractMaxWordUntil::ExtractMaxWordUntil(ZBRL::Allocator* allocator, const RuleHandle& step,
                                         std::int32_t maxLen, bool skipSpaces)
    : ExtractMaxWordUntil(allocator, NodeOf(step), maxLen, skipSpaces) {}

Rule* ExtractMaxWordUntil::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractMaxWordUntil(*this) : nullptr;
}

bool ExtractMaxWordUntil::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bSkipSpaces) SkipSpaces().Parse(context);
  const UniString before = context.CopyMatchedText();
  const std::int32_t start = context.GetPosition();
  std::int32_t last = start;
  std::int32_t cut = 0;
  bool found = false;
  while (context.GetPosition() < InputLength(context)) {
    if (!m_step.node->Parse(context) || context.GetPosition() <= last) break;
    last = context.GetPosition();
    cut = MatchedChars(context);
    found = true;
    // Past the maximum the run can only fail: stop reading.
    if (std::int64_t{cut} - before.GetCharLength() > m_i32MaxLen) break;
  }
  const std::int64_t added = std::int64_t{MatchedChars(context)} - before.GetCharLength();
  if (found && added <= m_i32MaxLen) {
    // Drops what a final failed step appended.
    context.TruncateMatchedText(static_cast<std::uint32_t>(cut));
    context.ClearFailed();
    context.NoteMatchStart(start);
    context.CountMatchedItem();
    context.SetPosition(last);
    context.SetMatchEnd(last);
    return true;
  }
  context.ClearMatchedText();
  context.AppendMatchedText(before);
  context.SetPosition(start + 1);
  context.SetFailed(true);
  return false;
}

void ExtractMaxWordUntil::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- Start shapes ----------------------------------------------------------
//
// Each follows its Parse above for a position whose unit is outside the
// operands' start units, where every operand does what its shape says.

void AndMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& left = analysis.Describe(*m_left.node);
  shape.Sequence(left, analysis.Describe(*m_right.node));
}

void OrMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& left = analysis.Describe(*m_left.node);
  const StartShape& right = analysis.Describe(*m_right.node);
  if (left.outcome == StartOutcome::kFails) {
    shape.FirstOf(left, right);
  } else if (left.outcome == StartOutcome::kEmpty && right.outcome != StartOutcome::kUnknown) {
    // The right operand follows at the same position and may fail: the
    // empty match of the left one stands.
    shape = left;
    shape.Join(right);
    if (right.outcome == StartOutcome::kTakesOne) shape.outcome = StartOutcome::kTakesOne;
  }
}

void ExOrMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& left = analysis.Describe(*m_left.node);
  shape.FirstOf(left, analysis.Describe(*m_right.node));
}

void DiffMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& left = analysis.Describe(*m_left.node);
  if (left.outcome == StartOutcome::kFails) shape = left;
}

void NotMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& operand = analysis.Describe(*m_operand.node);
  if (operand.outcome == StartOutcome::kUnknown) return;
  shape = operand;
  shape.outcome = operand.outcome == StartOutcome::kFails ? StartOutcome::kTakesOne
                                                          : StartOutcome::kFails;
}

void OptMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& operand = analysis.Describe(*m_operand.node);
  if (operand.outcome == StartOutcome::kUnknown) return;
  shape = operand;
  if (operand.outcome == StartOutcome::kFails) shape.outcome = StartOutcome::kEmpty;
}

void LookaheadMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& operand = analysis.Describe(*m_operand.node);
  if (operand.outcome == StartOutcome::kUnknown) return;
  shape = operand;
  if (operand.outcome != StartOutcome::kFails) shape.outcome = StartOutcome::kEmpty;
}

void SkipMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  shape = analysis.Describe(*m_operand.node);
}

void RepeatMatch::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  // A search forward reads past the position.
  if (m_bRepeatUntilFirstMatch) return;
  const StartShape& operand = analysis.Describe(*m_operand.node);
  if (operand.outcome == StartOutcome::kFails || operand.outcome == StartOutcome::kEmpty) {
    shape = operand;
  }
}

void ExtractMaxWordUntil::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  // A step that fails or takes nothing ends the run with no match.
  const StartShape& step = analysis.Describe(*m_step.node);
  if (step.outcome != StartOutcome::kFails && step.outcome != StartOutcome::kEmpty) return;
  shape = step;
  shape.outcome = StartOutcome::kFails;
  if (m_bSkipSpaces) shape.units.AddSet(UnitSet::WhiteSpace());
}

RuleHandle MakeAndMatch(const RuleHandle& left, const RuleHandle& right) {
  return MakeCombinator<AndMatch>(NodeOf(left), NodeOf(right));
}
RuleHandle MakeAndMatch_RuleHandle(const Rule& left, const RuleHandle& right) {
  return MakeCombinator<AndMatch>(left, NodeOf(right));
}
RuleHandle MakeAndMatch_HandleRule(const RuleHandle& left, const Rule& right) {
  return MakeCombinator<AndMatch>(NodeOf(left), right);
}
RuleHandle MakeAndMatch_RuleRule(const Rule& left, const Rule& right) {
  return MakeCombinator<AndMatch>(left, right);
}
RuleHandle MakeOrMatch(const RuleHandle& left, const RuleHandle& right) {
  return MakeCombinator<OrMatch>(NodeOf(left), NodeOf(right));
}
RuleHandle MakeOrMatch_HandleRule(const RuleHandle& left, const Rule& right) {
  return MakeCombinator<OrMatch>(NodeOf(left), right);
}
RuleHandle MakeOrMatch_RuleRule(const Rule& left, const Rule& right) {
  return MakeCombinator<OrMatch>(left, right);
}
RuleHandle MakeExOrMatch(const RuleHandle& left, const RuleHandle& right) {
  return MakeCombinator<ExOrMatch>(NodeOf(left), NodeOf(right));
}
RuleHandle MakeExOrMatch_RuleHandle(const Rule& left, const RuleHandle& right) {
  return MakeCombinator<ExOrMatch>(left, NodeOf(right));
}
RuleHandle MakeExOrMatch_HandleRule(const RuleHandle& left, const Rule& right) {
  return MakeCombinator<ExOrMatch>(NodeOf(left), right);
}
RuleHandle MakeExOrMatch_RuleRule(const Rule& left, const Rule& right) {
  return MakeCombinator<ExOrMatch>(left, right);
}
RuleHandle MakeOptMatch(const RuleHandle& operand) {
  return MakeCombinator<OptMatch>(NodeOf(operand));
}
RuleHandle MakeOptMatch_Rule(const Rule& operand) { return MakeCombinator<OptMatch>(operand); }
RuleHandle MakeNotMatch(const RuleHandle& operand) {
  return MakeCombinator<NotMatch>(NodeOf(operand));
}
RuleHandle MakeNotMatch_Rule(const Rule& operand) { return MakeCombinator<NotMatch>(operand); }
RuleHandle MakeLookaheadMatch(const RuleHandle& operand) {
  return MakeCombinator<LookaheadMatch>(NodeOf(operand));
}

}  // namespace QV
