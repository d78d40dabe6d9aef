// The white-space skipping leaf.

#include "cjk/framework/SkipSpaces.h"

#include <new>

#include "cjk/framework/MatchContext.h"
#include "cjk/framework/StartShape.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV {

// Moves a match context's position past a run of white space, and describes this to the start
// analysis as matching nothing elsewhere, so that a sequence can look through it to the rule that
// follows.
Rule* SkipSpaces::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) SkipSpaces(*this) : nullptr;
}

bool SkipSpaces::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const UniString& text = *context.GetText();
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  // A negative position, or one at or past the end, stops the loop at once and is stored back
  // unchanged.
  std::int32_t p = context.GetPosition();
  while (p >= 0 && p < length && IsWhiteSpaceCodePoint(context.CodePointAt(p))) ++p;
  context.SetPosition(p);
  return true;
}

void SkipSpaces::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

void SkipSpaces::DescribeStart(StartShape& shape, StartAnalysis&) const {
  shape.outcome = StartOutcome::kEmpty;
  shape.units = UnitSet::WhiteSpace();
}

}  // namespace QV
