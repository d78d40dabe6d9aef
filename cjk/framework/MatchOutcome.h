// MatchOutcome: what one successful parse of a named rule did to a match
// context, kept so that a later parse of the rule at the same position, from
// the same context state, takes the result without parsing again.
//
// It holds the state the parse began from (every field of the context a rule
// may read: the text, position, mark, matched text, token class, stored length, the
// failure and stored flags, the spare values and flags, the match
// attributes, the shared array and the saved-context list), the state it
// left, and the tokens the parse stored (class, match attributes, text).
// The context's earlier tokens are not part of the state: rules only append
// tokens, they never read them.
//
//     MatchOutcome::Start start(allocator, context);   // before the parse
//     if (rule.Parse(context)) {
//       MatchOutcome* outcome = MatchOutcome::Make(allocator, start, context);
//       ...
//     }
//     if (outcome->StartsFrom(later)) outcome->ApplyTo(later);
//
// Make gives null when the parse left the context in a form an outcome cannot
// reproduce (its earlier tokens replaced, another shared array or saved-context
// list); such a parse is simply never taken over.
//
// Errors: allocation failures throw OutOfMemoryException, nothing kept.
// Thread-safety: none; an outcome belongs to the memo of one scan state.

#ifndef QV_CJK_FRAMEWORK_MATCHOUTCOME_H
#define QV_CJK_FRAMEWORK_MATCHOUTCOME_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/MatchInfo.h"
#include "text/UniString.h"

namespace QV {

class MatchContext;

class MatchOutcome {
 public:
  // The readable state of a context: what decides how a rule parses.
  struct State {
    explicit State(ZBRL::Allocator* allocator) : matched(allocator) {}
    State(ZBRL::Allocator* allocator, const MatchContext& context);

    // Whether `context` is in this state.
    bool Matches(const MatchContext& context) const;

    const void* text = nullptr;
    const void* savedContexts = nullptr;
    const void* sharedArray = nullptr;
    UniString matched;
    std::int32_t tokenClass = 0;
    std::int32_t position = 0;
    std::int32_t mark = 0;
    std::int32_t storedLength = 0;
    bool failed = false;
    bool stored = false;
    std::int32_t spareValue1 = 0;
    std::int32_t spareValue2 = 0;
    bool spareFlag1 = false;
    bool spareFlag2 = false;
    MatchInfo info;
  };

  // The state before a parse and how many tokens the context held then.
  struct Start {
    Start(ZBRL::Allocator* allocator, const MatchContext& context);
    State state;
    std::uint64_t tokenCount;
    const void* lastToken;  // the last of them, which the parse must keep
  };

  MatchOutcome(const MatchOutcome&) = delete;
  MatchOutcome& operator=(const MatchOutcome&) = delete;

  // The outcome of a parse that began at `start` and left `context` as it is
  // now, on `allocator`; null when it cannot be reproduced (see above).
  static MatchOutcome* Make(ZBRL::Allocator* allocator, const Start& start,
                            const MatchContext& context);
  // Destroys an outcome made by Make; null does nothing.
  static void Destroy(MatchOutcome* outcome);

  // Whether `context` is in the state the recorded parse began from.
  bool StartsFrom(const MatchContext& context) const { return m_before.Matches(context); }
  // Leaves `context` as the recorded parse left it: its state set, and the
  // tokens the parse stored appended as new tokens of the same class, match
  // attributes and text.
  void ApplyTo(MatchContext& context) const;

  // The memo keeps its outcomes in a list of its own.
  MatchOutcome* next = nullptr;

 private:
  struct StoredToken {
    std::int32_t tokenClass;
    MatchInfo info;
    UniString text;
  };

  MatchOutcome(ZBRL::Allocator* allocator, const Start& start, const MatchContext& context);
  ~MatchOutcome();

  ZBRL::Allocator* m_allocator;
  State m_before;
  State m_after;
  StoredToken* m_tokens = nullptr;
  std::uint64_t m_tokenCount = 0;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_MATCHOUTCOME_H
