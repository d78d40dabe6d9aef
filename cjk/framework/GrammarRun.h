// RunGrammarStack: one scan of a grammar's start rules over a text, shared
// by the line grammars and the grammar sets.
//
// The start rules are ordered alternatives from the scan state's position:
// before each one after a failure the context goes back to the mark and is
// reset; the first rule that matches (its failure flag clear) wins, its
// pending text is stored as a token and the rest are not tried. When one
// matched (or there were none), the scan state's position moves to where
// the match ended and the tokens go to ScanState::StoreTokens with
// `tokenClass`; when all failed, the scan state is left as it was.
//
// Thread-safety: reads the stack only; writes the scan state.

#ifndef QV_CJK_FRAMEWORK_GRAMMARRUN_H
#define QV_CJK_FRAMEWORK_GRAMMARRUN_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class RuleStack;
class ScanState;

// `withLineArray`: hand the current line's case-transition bits to the
// context (the element scanners do, the line grammars do not). A null
// stack counts as an empty one.
void RunGrammarStack(const RuleStack* stack, ScanState& state, const UniString& text,
                     ZBRL::Allocator* contextAllocator, std::int32_t tokenClass,
                     bool withLineArray);

// The program's rule visitor over every start rule, in order.
void VisitStartRules(const RuleStack* stack);

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_GRAMMARRUN_H
