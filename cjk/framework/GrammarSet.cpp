// The element scanners of a CJK machine.

#include "cjk/framework/GrammarSet.h"

#include "cjk/framework/GrammarRun.h"

namespace QV {

// Binds one element grammar to the shared scan routine: construction builds the grammar and visits
// its start rules, and Run hands over its rule stack with the line array switched on. The stack
// and hint methods forward to the held grammar and do nothing when there is none.
GrammarSet::GrammarSet(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
                       std::int32_t country, std::int32_t elementId, std::int32_t tokenClass)
    : m_ruleAllocator(ruleAllocator),
      m_contextAllocator(contextAllocator),
      m_grammar(ruleAllocator),
      m_country(country),
      m_elementId(elementId),
      m_tokenClass(tokenClass) {
  BuildGrammar();
  // Without a grammar the stack is null and the visit returns at once, so the result of the build
  // needs no test here.
  VisitStartRules(GetRuleStack());
}

bool GrammarSet::BuildGrammar() {
  // The old grammar goes before the new one is made, so a failed rebuild cannot fall back on it.
  m_grammar.Release();
  ElementGrammarFactory factory(m_ruleAllocator);
  return factory.CreateElementGrammar(m_grammar, m_country, m_elementId);
}

RuleStack* GrammarSet::GetRuleStack() {
  return m_grammar.IsEmpty() ? nullptr : m_grammar.Get()->GetRuleStack();
}

void GrammarSet::SetRuleStack(const RuleStack& stack) {
  if (!m_grammar.IsEmpty()) m_grammar.Get()->SetRuleStack(stack);
}

void GrammarSet::RegisterHints(KeywordRegistry& registry) {
  if (!m_grammar.IsEmpty()) m_grammar.Get()->RegisterHints(registry);
}

bool GrammarSet::Run(ScanState& state, const UniString& text) {
  // A set without a grammar scans as one whose every rule fails.
  if (m_grammar.IsEmpty()) return true;
  RunGrammarStack(GetRuleStack(), state, text, m_contextAllocator, m_tokenClass, true);
  return true;
}

}  // namespace QV
