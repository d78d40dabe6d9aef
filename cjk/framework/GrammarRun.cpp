// One scan of a grammar's start rules.

#include "cjk/framework/GrammarRun.h"

#include "cjk/framework/MatchContext.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/StartShape.h"

namespace QV {

// Tries the start rules one after another on a single match context seeded from the scan state,
// and writes back to that state only after a match. Failure travels in the context's flag, so each
// turn first undoes what the previous rule left behind. VisitStartRules walks the same kind of
// stack without a text.
void RunGrammarStack(const RuleStack* stack, ScanState& state, const UniString& text,
                     ZBRL::Allocator* contextAllocator, std::int32_t tokenClass,
                     bool withLineArray) {
  MatchContext context(contextAllocator, &text, &state.Memo());
  context.SetSavedContexts(state.SavedContexts());
  context.SetPosition(state.position);
  if (withLineArray && state.HasLine(state.lineIndex)) {
    SharedWordArrayHandle words = state.GetLineArray(state.lineIndex);
    context.SetSharedArray(words);
    words.Release();
  }
  context.GetMatchInfo().tokenStart = state.position;
  context.GetMatchInfo().group = state.lineIndex;
  context.SetMark();
  const std::uint64_t count = stack != nullptr ? stack->GetCount() : 0;
  // Every start rule begins at the scan state's position: one that cannot
  // begin with the character there fails without being parsed.
  const StartProbe probe(context);
  for (std::uint64_t i = 0; i < count; ++i) {
    if (context.HasFailed()) {
      // GoToMark has to come first: Reset is given the position it restores.
      context.GoToMark();
      context.Reset(context.GetPosition());
    }
    const Rule* rule = stack->At(i).node;
    // The null test guards the dereference passed to the probe, and the probe runs before Parse to
    // spare the parse. With three rules where the first fails and the second matches, the flag is
    // set, cleared on the next turn, and the third is never reached.
    if (rule == nullptr || probe.SkipsAsFailure(*rule, context) || !rule->Parse(context)) {
      context.SetFailed(true);
    }
    if (!context.HasFailed()) {
      context.StoreToken();
      break;
    }
  }
  if (context.HasFailed()) return;
  state.position = context.GetPosition();
  state.StoreTokens(context.TakeTokens(), tokenClass);
}

void VisitStartRules(const RuleStack* stack) {
  if (stack == nullptr) return;
  RuleVisitor visitor;
  for (std::uint64_t i = 0; i < stack->GetCount(); ++i) {
    const Rule* rule = stack->At(i).node;
    if (rule != nullptr) rule->Accept(visitor);
  }
}

}  // namespace QV
