// ScanGrammar: the interface of the scanners of a CJK machine. The line
// grammars (LineGrammarCJK, LineGrammarHKG) and the element scanners
// (GrammarSet) implement it; the scan state keeps one per scan command.
//
// Run parses the text from the scan state's position with the grammar's
// start rules as ordered alternatives and hands the tokens of the first
// that matches to the scan state. It always answers true: whether anything
// was found shows only in the scan state's position and parse items.
//
// Thread-safety: a scanner is used by the thread that holds its address
// object; the rule stacks behind it are shared read-only after start-up.

#ifndef QV_CJK_FRAMEWORK_SCANGRAMMAR_H
#define QV_CJK_FRAMEWORK_SCANGRAMMAR_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

class KeywordRegistry;
class RuleStack;
class ScanState;

class ScanGrammar {
 public:
  virtual ~ScanGrammar() = default;
  virtual bool Run(ScanState& state, const UniString& text) = 0;
  // The grammar's start rules (shared by every object of its class).
  virtual RuleStack* GetRuleStack() = 0;
  // Makes the class's start rules an equal copy of `stack`.
  virtual void SetRuleStack(const RuleStack& stack) = 0;
  // Builds the grammar again (appending to the start rules).
  virtual bool Rebuild() = 0;
  // Enters the keyword constants and word lists the grammar uses.
  virtual void RegisterHints(KeywordRegistry& registry) = 0;
  virtual std::int32_t GetCountry() const = 0;
  virtual bool BuildGrammar() = 0;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_SCANGRAMMAR_H
